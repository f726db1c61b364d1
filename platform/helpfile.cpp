#include "helpfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace {

// The help pages together are some tens of kilobytes; a file of megabytes is no help page.
constexpr qint64 largestHelpFile = 4 * 1024 * 1024;

bool isUtf8Text(const QByteArray& bytes) {
    if (bytes.contains('\0')) return false;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8(bytes);
    return !utf8.hasError();
}

// A page begins with its markup: "<html", a document type or a comment, after blanks.
bool beginsWithMarkup(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    while (!bytes.isEmpty() && QChar::isSpace(uchar(bytes.front()))) bytes = bytes.sliced(1);
    return bytes.startsWith("<");
}

}  // namespace

QString helpFileProblem(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("Help", "Cannot open the help file %1: %2")
            .arg(shown, file.errorString());
    const bool sized = file.size() > 0 && file.size() <= largestHelpFile;
    const QByteArray bytes = sized ? file.readAll() : QByteArray();
    if (!sized || !isUtf8Text(bytes) || !beginsWithMarkup(bytes))
        return QCoreApplication::translate("Help",
                                           "The help file %1 is damaged: it is not a help page. "
                                           "Installing the game again mends it.")
            .arg(shown);
    return {};
}
