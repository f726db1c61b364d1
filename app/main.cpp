#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "credits.h"
#include "dialogs.h"
#include "displayopening.h"
#include "fontwarmup.h"
#include "guard.h"
#include "guideform.h"
#include "help.h"
#include "hiscoreform.h"
#include "mainform.h"
#include "program.h"

namespace {

// Runs a piece of work once, just after a window has put its first frame on the screen. The pause
// lets the frame reach the display first: the window system's output is only sent on when the
// event loop waits, and building windows would hold it back for tens of milliseconds.
constexpr int FrameFlushMs = 50;

class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget* window, std::function<void()> work) : m_work(std::move(work)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        watched->removeEventFilter(this);
        QTimer::singleShot(FrameFlushMs, this, m_work);
        return false;
    }

private:
    std::function<void()> m_work;
};

}  // namespace

int main(int argc, char** argv) {
    FontWarmUp fonts;
    DisplayOpening opening(
        QStringLiteral("Tumblor needs a graphical desktop: no display could be opened"));
    QApplication app(argc, argv);
    opening.opened();
    fonts.applicationCreated();
    Application.Title = ProductName;
    HelpEngine().SetHelpFile(QStringLiteral("Tumblor.hlp"));

    TMainForm1 mainForm;
    centreOnScreen(mainForm);
    mainForm.show();
    fonts.finish();
    // The about and high-score windows are built once the game is on the screen: their fonts and
    // the style's button icon would otherwise hold back its first frame.
    std::unique_ptr<TGuideForm1> guideForm;
    std::unique_ptr<THiScoreForm1> hiScoreForm;
    AfterFirstFrame buildTheOtherWindows(&mainForm, [&] {
        guarded([&] {
            guideForm = std::make_unique<TGuideForm1>(&mainForm);
            hiScoreForm = std::make_unique<THiScoreForm1>(&mainForm);
        });
#if defined(__GLIBC__)
        // Start-up leaves its scratch memory (font configuration, decoded pictures) freed but
        // scattered through the heap, where it would stay resident while the game runs.
        malloc_trim(0);
#endif
    });

    const int result = app.exec();
    HelpEngine().Quit();
    return result;
}
