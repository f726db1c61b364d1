#include "mainform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWindow>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "credits.h"
#include "fructixwell.h"
#include "guard.h"
#include "guideform.h"
#include "hiscoreform.h"
#include "optionsmenu.h"
#include "program.h"
#include "tcooltrayicon.h"
#include "tdanhint.h"
#include "windowcover.h"
#include "windowsize.h"
#include "windowskin.h"

namespace {

// The pause that lets the first frame reach the display before start-up's scratch memory is given
// back: the window system's output is only sent on when the event loop waits.
constexpr int FrameFlushMs = 50;
// How long the tray icon waits for the window's first frame at most.
constexpr int TrayIconLatestMs = 1000;

}  // namespace

TMainForm1::TMainForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      Timer1(new TTimer(this)),
      Timer2(new TTimer(this)),
      CoolTrayIcon1(nullptr),
      DanHint1(new TDanHint(this)),
      PopupMenu1(new QMenu(this)),
      m_replayTimer(new TTimer(this)),
      m_clock(currentClock()) {
    // Before any control exists: Qt keeps the first role it finds for a widget.
    installAccessibility();
    ui.setupUi(this);
    m_well = std::make_unique<FructixWell>(*ui.Fructix1, *ui.NextPiece1);
    describeWith(ui.Fructix1, [this] { return m_well->description(); });
    describeWith(ui.NextPiece1, [this] { return m_well->nextPieceDescription(); });
    m_well->onChange = [this] { descriptionChanged(ui.Fructix1); };
    m_controller = new GameController(*m_well, *this, this);
    applySkin(*this, ui);
    m_messageFont = ui.MsgPanel1->font();

    Timer1->SetEnabled(false);
    Timer1->SetInterval(EasyFallPeriod);
    Timer2->SetEnabled(false);  // until a message is seen
    m_replayTimer->SetEnabled(false);
    m_replayTimer->SetInterval(ReplayFramePeriod);
    // The balloons keep their own look (shadow, radius, width, pause, font: tdanhint.h); only
    // their colour is the desktop's tooltip colour as the window shows it.
    DanHint1->SetHintColor(fromQColor(QApplication::palette().color(QPalette::ToolTipBase)));
    PictureDialog1.Title = tr("Open Background Image (144x288 pixels)");
    PictureDialog1.Filter =
        tr("All Supported Files|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|"
           "*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|"
           "Windows or OS/2 Bitmaps (*.bmp)|*.bmp");
    createMenu();
    // Docking an icon in a notification area takes several round trips to the window system and
    // its panel, 5 ms and more on a desktop that has one, so the window's first frame comes first.
    // A window not painted by then (started on another desktop, say) gets its icon all the same.
    CoolTrayIcon1 = new TCoolTrayIcon(this);
    QTimer::singleShot(TrayIconLatestMs, this, [this] { showTrayIcon(); });
    CoolTrayIcon1->SetHint(ProductName + QStringLiteral(" - ") + creditLine());
    CoolTrayIcon1->SetShowHint(true);
    CoolTrayIcon1->SetPopupMenu(PopupMenu1);
    // Before the window shows: a window wholly covered by others needs no blink either.
    m_cover = new WindowCoverWatch(this, [this] { blinkWhileSeen(); });
    wireHandlers();
    guarded([this] { FormCreate(); });
}

TMainForm1::~TMainForm1() = default;

void TMainForm1::createMenu() {
    m_windowSize = fillOptionsMenu(*PopupMenu1, *m_controller, *this);
    m_windowSize->onChange = [this] {
        showTitleCursor(ui, titleMovesWindow());
        m_controller->keepShown({{Choice::Size, m_windowSize->setting()},
                                 {Choice::FullScreen, switchText(m_windowSize->isFullScreen())}});
    };
}

void TMainForm1::wireHandlers() {
    Timer1->OnTimer = [this](QObject*) { guarded([this] { m_controller->fallTick(); }); };
    Timer2->OnTimer = [this](QObject*) { Timer2Timer(); };
    m_replayTimer->OnTimer = [this](QObject*) { m_controller->replayTick(); };
    for (const PictureButton& row : pictureButtons()) {
        TBI_ImageButton* button = ui.*row.button;
        if (const std::optional<Command> command = row.click)
            button->OnClick = [this, command](auto&&...) { action(*command)->trigger(); };
        const char* text = row.status;
        button->OnMouseMove = [this, text](auto&&...) { setStatusText(tr(text)); };
    }
    ui.MenuBtn1->SetDropDownMenu(PopupMenu1);
    for (QLabel* label : {ui.Image1, ui.CaptionImage1, ui.TitleLabel1}) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
    CoolTrayIcon1->OnClick = [this](auto&&...) { CoolTrayIcon1Click(); };
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive && isActiveWindow())
                    guarded([this] { FormActivate(); });
                else if (state != Qt::ApplicationActive)
                    guarded([this] { FormDeactivate(); });
            });
}

void TMainForm1::FormCreate() {
    m_dataDir = ProgramDataDir();
    m_controller->start();
    DanHint1->SetHintActive(true);
    guarded([this] {
        applyCursors(*this, ui);
        showTitleCursor(ui, titleMovesWindow());
    });
}

bool TMainForm1::titleMovesWindow() const {
    return !m_windowSize->isFullScreen();
}

void TMainForm1::setStatusText(const QString& text) {
    ui.StatusbarLabel1->setText(text);
}

bool TMainForm1::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            // The window system tells the window, not the widget, when it is mapped or unmapped.
            if (windowHandle()) windowHandle()->installEventFilter(this);
            [[fallthrough]];
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            blinkWhileSeen();
            break;
        default:
            break;
    }
    if (event->type() == QEvent::Paint && !m_firstFrameSeen) {
        m_firstFrameSeen = true;
        QTimer::singleShot(0, this, [this] { showTrayIcon(); });
        QTimer::singleShot(FrameFlushMs, this, [this] { afterFirstFrame(); });
    }
    // A modal box of the game's own takes the focus without the window losing it.
    if (event->type() == QEvent::WindowActivate)
        guarded([this] { FormActivate(); });
    else if (event->type() == QEvent::WindowDeactivate && !QApplication::activeModalWidget())
        guarded([this] { FormDeactivate(); });
    return QWidget::event(event);
}

bool TMainForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) {
        if (event->type() == QEvent::Expose) blinkWhileSeen();
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        const bool onTitle =
            (watched == ui.CaptionImage1 || watched == ui.TitleLabel1) && titleMovesWindow();
        setStatusText(onTitle ? tr("Move Window") : creditLine());
    }
    if (watched == ui.CaptionImage1 || watched == ui.TitleLabel1) return dragWindow(event);
    return false;
}

void TMainForm1::runWindowCommand(WindowCommand command) {
    switch (command) {
        case WindowCommand::Help:
            Help1Click();
            break;
        case WindowCommand::Quit:
            Close1Click();
            break;
        case WindowCommand::About:
            BtnAbout1Click();
            break;
        case WindowCommand::Background:
            Background1Click();
            break;
        case WindowCommand::Keys:
            Keys1Click();
            break;
        case WindowCommand::Larger:
            m_windowSize->step(+1);
            break;
        case WindowCommand::Smaller:
            m_windowSize->step(-1);
            break;
        case WindowCommand::FullScreen:
            m_windowSize->chooseFullScreen(!m_windowSize->isFullScreen());
            break;
        case WindowCommand::LeaveFullScreen:
            m_windowSize->chooseFullScreen(false);
            break;
        case WindowCommand::Minimize:
            MinimizeBtn1Click();
            break;
        case WindowCommand::OptionsMenu:
            openOptionsMenu();
            break;
    }
}

void TMainForm1::keyPressEvent(QKeyEvent* event) {
    guarded([&] { m_controller->keyPressed(event->keyCombination()); });
}

void TMainForm1::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats its press; only letting go of it counts as a release.
    if (event->isAutoRepeat()) return;
    guarded([&] { m_controller->keyReleased(Qt::Key(event->key())); });
}

bool TMainForm1::takesInput() const {
    return isActiveWindow() && isVisible() && !QApplication::activeModalWidget() &&
           !QApplication::activePopupWidget();
}

void TMainForm1::afterFirstFrame() {
#if defined(__GLIBC__)
    // Start-up leaves its scratch memory (font configuration, decoded pictures) freed but
    // scattered through the heap, where it would stay resident while the game runs.
    malloc_trim(0);
#endif
    // The first frame need not wait for the controllers: with one plugged in, starting SDL takes
    // some 20 ms.
    m_controller->startPads();
}

// Opened from the keyboard, the menu shows where its button opens it, its first item chosen, so
// that the arrows and Return go on from there.
void TMainForm1::openOptionsMenu() {
    ui.MenuBtn1->Click();
    PopupMenu1->setActiveAction(PopupMenu1->actions().value(0));
}

void TMainForm1::showTrayIcon() {
    if (CoolTrayIcon1->Icon().isNull()) CoolTrayIcon1->SetIcon(windowIcon());
}

TGuideForm1& TMainForm1::guideForm() {
    if (!m_guideForm) {
        m_guideForm = std::make_unique<TGuideForm1>(this);
        m_guideForm->showKeys(m_controller->keys());
    }
    return *m_guideForm;
}

THiScoreForm1& TMainForm1::hiScoreForm() {
    if (!m_hiScoreForm) m_hiScoreForm = std::make_unique<THiScoreForm1>(this);
    return *m_hiScoreForm;
}
