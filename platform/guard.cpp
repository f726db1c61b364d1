/*
 * Runs a handler and turns whatever it throws into one message for a report function, by default
 * the standard error box.
 */
#include "guard.h"

#include <QCoreApplication>

#include "dialogs.h"

namespace {

// The text the standard error box shows for an exception.
QString errorMessage(const std::exception& error) {
    // An Exception keeps its text as a QString; its what() is UTF-8, which fromLocal8Bit would
    // garble under another local encoding.
    if (auto* own = dynamic_cast<const Exception*>(&error)) return own->Message();
    return QString::fromLocal8Bit(error.what());
}

}  // namespace

void guarded(const std::function<void()>& handler) {
    guarded(handler, ShowError);
}

void guarded(const std::function<void()>& handler,
             const std::function<void(const QString&)>& report) {
    try {
        handler();
    } catch (const std::exception& error) {
        report(errorMessage(error));
    } catch (...) {
        report(QCoreApplication::translate("Errors", "Unknown error"));
    }
}
