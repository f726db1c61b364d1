#include "mainform.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWindow>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "credits.h"
#include "facekeys.h"
#include "filenames.h"
#include "fructixwell.h"
#include "guard.h"
#include "guideform.h"
#include "hiscoreform.h"
#include "picture.h"
#include "program.h"
#include "resources.h"
#include "settingslocation.h"
#include "tcooltrayicon.h"
#include "tdanhint.h"
#include "windowcover.h"
#include "windowsize.h"

namespace {

// The pause that lets the first frame reach the display before start-up's scratch memory is given
// back: the window system's output is only sent on when the event loop waits.
constexpr int FrameFlushMs = 50;
// How long the tray icon waits for the window's first frame at most.
constexpr int TrayIconLatestMs = 1000;

QPixmap pictureOf(const QString& name) {
    return QPixmap::fromImage(LoadBitmapResource(name).image());
}

void setFaces(TBI_ImageButton* button, const QString& prefix, TColor transparent) {
    loadFaces(button, prefix);
    button->SetTransparentColor(transparent);
    button->SetTransparent(true);
    button->SetFlat(true);
    button->SetBevelWidth(0);
    button->SetGrayedInactive(true);
    button->SetHint(button->toolTip());  // the design's hint
    button->Repaint();
}

// The strip first: the count of digits then sizes the counter by the strip's own glyphs.
void setCounter(TCounter* counter, int digits, const QString& value) {
    counter->SetAutoSize(true);
    counter->SetStretch(false);
    counter->SetUserBitmap(LoadBitmapResource(QStringLiteral("COUNTER_DIGITS")));
    counter->SetNumDigits(digits);
    counter->SetValue(value);
}

// The captions above the counters, engraved in the skin's small bold capitals with their letters
// spaced out; each window size draws them anew at its own size.
void engraveCaptions(std::initializer_list<TEngravedLabel*> captions) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
    font.setHintingPreference(QFont::PreferFullHinting);
    for (TEngravedLabel* caption : captions) caption->SetDesignFont(font);
}

}  // namespace

void setFontColor(QWidget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    widget->setPalette(palette);
}

void loadFaces(TBI_ImageButton* button, const QString& prefix) {
    button->DownImage() = LoadBitmapResource(prefix + QStringLiteral("_DOWN"));
    button->MouseOverImage() = LoadBitmapResource(prefix + QStringLiteral("_OVER"));
    button->UpImage() = LoadBitmapResource(prefix + QStringLiteral("_UP"));
    button->Repaint();
}

TMainForm1::TMainForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      Timer1(new TTimer(this)),
      Timer2(new TTimer(this)),
      Timer3(new TTimer(this)),
      CoolTrayIcon1(nullptr),
      DanHint1(new TDanHint(this)),
      PopupMenu1(new QMenu(this)),
      Commands1(new CommandActions(this)),
      m_clock(currentClock()) {
    // Before any control exists: Qt keeps the first role it finds for a widget.
    installAccessibility();
    ui.setupUi(this);
    m_well = std::make_unique<FructixWell>(*ui.Fructix1);
    m_well->onChange = [this] {
        m_wellAnnouncer.wellChanged(*ui.Fructix1);
        ui.NextPiece1->SetColors(ui.Fructix1->NextColors());
    };
    GameSessionListener& view = *this;
    m_session = std::make_unique<GameSession>(*m_well, m_store, view);
    applyDesign();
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

void TMainForm1::applyDesign() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    setFont(font);
    setFixedSize(289, 370);
    setFocusPolicy(Qt::StrongFocus);
    setWindowIcon(QIcon(pictureOf(QStringLiteral("MAINICON"))));
    setWindowTitle(ProductName);

    ui.Image1->setPixmap(pictureOf(QStringLiteral("SKIN")));
    ui.Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.ActiveImage1->setPixmap(pictureOf(QStringLiteral("TITLE_ACTIVE")));
    ui.InactiveImage1->setPixmap(pictureOf(QStringLiteral("TITLE_INACTIVE")));
    ui.CaptionImage1->setPixmap(ui.ActiveImage1->pixmap());
    ui.CaptionImage1->setCursor(Qt::SizeAllCursor);

    setFontColor(ui.TitleLabel1, clYellow);
    setFontColor(ui.StatusbarLabel1, clWhite);
    setFontColor(ui.Label1, clAqua);
    setFontColor(ui.Label2, clAqua);
    ui.MsgPanel1->SetTextColor(toQColor(clLime));
    // The message lies on the skin alone; its looks are made from the skin's own pixels.
    ui.MsgPanel1->SetBackdrop(LoadBitmapResource(QStringLiteral("SKIN")).image(),
                              ui.MsgPanel1->pos() - ui.Image1->pos());
    m_messageFont = ui.MsgPanel1->font();
    m_messageFont.setPixelSize(15);
    ui.MsgPanel1->setFont(m_messageFont);

    for (const ButtonRow& row : Buttons) {
        setFaces(ui.*row.button, QString::fromLatin1(row.faces), fromRgb(row.seeThrough));
        if (row.name) (ui.*row.button)->setAccessibleName(tr(row.name));
    }
    ui.Fructix1->setAccessibleName(tr("Well"));
    ui.NextPiece1->setAccessibleName(tr("Next piece"));
    for (auto [button, caption, spacing] : {std::tuple{ui.StartButton1, QT_TR_NOOP("Start"), 5},
                                            std::tuple{ui.PauseButton1, QT_TR_NOOP("Pause"), 9}}) {
        button->SetCaption(tr(caption));
        button->SetSpacing(spacing);
        TFont captionFont;
        captionFont.Name = QStringLiteral("Arial");
        captionFont.Height = -12;
        captionFont.Color = clWhite;
        button->SetFont(captionFont);
    }

    setCounter(ui.ScoreCounter1, 9, QStringLiteral("0"));
    setCounter(ui.LevelCounter1, 3, QStringLiteral("1"));
    setCounter(ui.ColsCounter1, 4, QStringLiteral("0"));
    engraveCaptions({ui.ScoreCaption1, ui.LevelCaption1, ui.LinesCaption1});

    ui.Fructix1->SetBlockType(btGems);
    ui.Fructix1->SetBackGroundType(btPicture);
    ui.NextPiece1->SetBlockType(btGems);
    ui.NextPiece1->SetColors(ui.Fructix1->NextColors());

    Timer1->SetEnabled(false);
    Timer1->SetInterval(EasyFallPeriod);
    Timer2->SetEnabled(false);  // until a message is seen
    Timer3->SetEnabled(false);
    Timer3->SetInterval(ReplayFramePeriod);

    // The balloons keep their own look (shadow, radius, width, pause, font: tdanhint.h); only
    // their colour is the desktop's tooltip colour as the window shows it.
    DanHint1->SetHintColor(fromQColor(QApplication::palette().color(QPalette::ToolTipBase)));

    PictureDialog1.Title = tr("Open Background Image (144x288 pixels)");
    PictureDialog1.Filter =
        tr("All Supported Files|*.jpg;*.jpeg;*.png;*.webp;*.gif;*.bmp|JPEG (*.jpg;*.jpeg)|"
           "*.jpg;*.jpeg|PNG (*.png)|*.png|WebP (*.webp)|*.webp|GIF (*.gif)|*.gif|"
           "Windows or OS/2 Bitmaps (*.bmp)|*.bmp");
}

namespace {

// The options menu from top to bottom: the commands' own items, the submenus of choices and the
// lines between them.
enum class MenuPart { Volumes, Speeds, TileSets, Sizes, Separator };
using MenuLine = std::variant<GameCommand, WindowCommand, MenuPart>;

constexpr MenuLine OptionsMenu[] = {
    GameCommand::StartOrReset, GameCommand::PauseOrResume, GameCommand::ToggleSound,
    MenuPart::Volumes,         MenuPart::Speeds,           WindowCommand::Background,
    MenuPart::TileSets,        WindowCommand::Keys,        MenuPart::Sizes,
    WindowCommand::FullScreen, WindowCommand::Animations,  WindowCommand::Preview,
    MenuPart::Separator,       GameCommand::ShowHiScores,  WindowCommand::About,
    WindowCommand::Help,       MenuPart::Separator,        WindowCommand::Quit};

}  // namespace

const TMainForm1::ButtonRow TMainForm1::Buttons[10] = {
    {&Ui::TMainForm1::StartButton1, "BTN_START", facekeys::GreyKey, GameCommand::StartOrReset,
     QT_TR_NOOP("Start/Reset Game"), nullptr},
    {&Ui::TMainForm1::PauseButton1, "BTN_PAUSE", facekeys::GreyKey, GameCommand::PauseOrResume,
     QT_TR_NOOP("Pause/Resume Game"), nullptr},
    {&Ui::TMainForm1::RotateButton1, "BTN_ROTATE", facekeys::MoveKey, GameCommand::Rotate,
     QT_TR_NOOP("Rotate Piece"), QT_TR_NOOP("Rotate")},
    {&Ui::TMainForm1::LeftButton1, "BTN_LEFT", facekeys::MoveKey, GameCommand::MoveLeft,
     QT_TR_NOOP("Move Piece Left"), QT_TR_NOOP("Move Left")},
    {&Ui::TMainForm1::RightButton1, "BTN_RIGHT", facekeys::MoveKey, GameCommand::MoveRight,
     QT_TR_NOOP("Move Piece Right"), QT_TR_NOOP("Move Right")},
    {&Ui::TMainForm1::DropButton1, "BTN_DROP", facekeys::MoveKey, GameCommand::Drop,
     QT_TR_NOOP("Drop Piece"), QT_TR_NOOP("Drop")},
    {&Ui::TMainForm1::MenuBtn1, "BTN_MENU", facekeys::MoveKey, std::nullopt,
     QT_TR_NOOP("Options Menu"), QT_TR_NOOP("Options menu")},
    {&Ui::TMainForm1::MinimizeBtn1, "BTN_MINIMIZE", facekeys::MoveKey, WindowCommand::Minimize,
     QT_TR_NOOP("Minimize Window"), QT_TR_NOOP("Minimize")},
    {&Ui::TMainForm1::CloseBtn1, "BTN_CLOSE", facekeys::MoveKey, WindowCommand::Quit,
     QT_TR_NOOP("Close Program"), QT_TR_NOOP("Close")},
    {&Ui::TMainForm1::BtnAbout1, "BTN_ABOUT", facekeys::GreyKey, WindowCommand::About,
     QT_TR_NOOP("Game Instructions"), QT_TR_NOOP("About")}};

// The menu's items for the choices of the tables: a new choice is one more line.
QAction* TMainForm1::*const TMainForm1::SpeedItems[std::size(GameSpeeds)] = {
    &TMainForm1::Easy1, &TMainForm1::Medium1, &TMainForm1::Hard1};

const TMainForm1::TileSetChoice TMainForm1::TileSetItems[9] = {
    {&TMainForm1::Gems1, btGems, "Gems", QT_TR_NOOP("&Gems")},
    {&TMainForm1::Pyramids1, btPyramids, "Pyramids", QT_TR_NOOP("&Pyramids")},
    {&TMainForm1::RoundTiles1, btRoundTiles, "RoundTiles", QT_TR_NOOP("&Round Tiles")},
    {&TMainForm1::Fruits1, btFruits, "Fruits", QT_TR_NOOP("&Fruits")},
    {&TMainForm1::Balls1, btBalls, "Balls", QT_TR_NOOP("&Balls")},
    {&TMainForm1::Donuts1, btDonuts, "Donuts", QT_TR_NOOP("&Donuts")},
    {&TMainForm1::Octagons1, btOctagons, "Octagons", QT_TR_NOOP("&Octagons")},
    {&TMainForm1::Hexagons1, btHexagons, "Hexagons", QT_TR_NOOP("&Hexagons")},
    {&TMainForm1::Symbols1, btSymbols, "Symbols", QT_TR_NOOP("&Symbols")}};

void TMainForm1::createMenu() {
    // The choices' items first: each submenu takes its place in the menu below.
    std::vector<QAction*> volumes, speeds, tileSets;
    for (size_t i = 0; i < std::size(Volumes); ++i) {
        VolumeItems1[i] = new QAction(tr("%1 %").arg(Volumes[i]), this);
        volumes.push_back(VolumeItems1[i]);
    }
    for (size_t i = 0; i < std::size(GameSpeeds); ++i) {
        this->*SpeedItems[i] = new QAction(tr(GameSpeeds[i].caption), this);
        speeds.push_back(this->*SpeedItems[i]);
    }
    for (const TileSetChoice& choice : TileSetItems) {
        this->*choice.item = new QAction(tr(choice.caption), this);
        tileSets.push_back(this->*choice.item);
    }
    for (const MenuLine& line : OptionsMenu) {
        if (const auto* game = std::get_if<GameCommand>(&line)) {
            PopupMenu1->addAction(action(*game));
        } else if (const auto* window = std::get_if<WindowCommand>(&line)) {
            PopupMenu1->addAction(action(*window));
        } else {
            switch (std::get<MenuPart>(line)) {
                case MenuPart::Volumes:
                    addChoices(tr("&Volume"), volumes)->setDefaultAction(volumes.back());
                    volumes.back()->setChecked(true);
                    break;
                case MenuPart::Speeds:
                    addChoices(tr("&Game Speed"), speeds);
                    break;
                case MenuPart::TileSets:
                    addChoices(tr("&Tiles Set"), tileSets);
                    break;
                case MenuPart::Sizes:
                    WindowSize1 = new WindowSize(this, PopupMenu1, action(WindowCommand::Larger),
                                                 action(WindowCommand::Smaller),
                                                 action(WindowCommand::FullScreen),
                                                 action(WindowCommand::LeaveFullScreen));
                    break;
                case MenuPart::Separator:
                    PopupMenu1->addSeparator();
                    break;
            }
        }
    }
    QAction* pause = action(GameCommand::PauseOrResume);
    pause->setEnabled(false);
    for (Command command : {Command(GameCommand::ToggleSound), Command(WindowCommand::Animations),
                            Command(WindowCommand::Preview)}) {
        action(command)->setCheckable(true);
        action(command)->setChecked(true);
    }
    WindowSize1->onChange = [this] {
        m_store.setWindowSize(WindowSize1->setting());
        m_store.setFullScreen(WindowSize1->isFullScreen());
        showTitleGrip();
        guarded([this] { m_store.save(); });
    };
}

// A submenu of choices of which one is ticked; the first is ticked until one is chosen.
QMenu* TMainForm1::addChoices(const QString& caption, const std::vector<QAction*>& items) {
    QMenu* menu = PopupMenu1->addMenu(caption);
    auto* group = new QActionGroup(menu);
    for (QAction* item : items) {
        item->setParent(menu);
        item->setCheckable(true);
        group->addAction(item);
        menu->addAction(item);
    }
    items.front()->setChecked(true);
    menu->setDefaultAction(items.front());
    return menu;
}

void TMainForm1::wireHandlers() {
    Timer1->OnTimer = [this](QObject*) { Timer1Timer(); };
    Timer2->OnTimer = [this](QObject*) { Timer2Timer(); };
    Timer3->OnTimer = [this](QObject*) { Timer3Timer(); };

    Commands1->onTriggered = [this](Command command) { guarded([&] { run(command); }); };
    for (const ButtonRow& row : Buttons) {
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

    for (QAction* TMainForm1::*item : SpeedItems) {
        QAction* speed = this->*item;
        connect(speed, &QAction::triggered, this,
                [this, speed] { guarded([&] { ChangeGameSpeedClick(speed); }); });
    }
    for (const TileSetChoice& choice : TileSetItems) {
        QAction* set = this->*choice.item;
        connect(set, &QAction::triggered, this,
                [this, set] { guarded([&] { ChangeTilesSetClick(set); }); });
    }
    for (size_t i = 0; i < std::size(Volumes); ++i)
        connect(VolumeItems1[i], &QAction::triggered, this,
                [this, percent = Volumes[i]] { m_session->chooseVolume(percent); });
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
    // Each piece seeds its own colours from the clock.
    const QString exeDir = GetExeDir(ProgramFilePath());
    m_dataDir = ProgramDataDir();
    // Data kept apart from the program is an install for everyone.
    m_store.setPath(SettingsFilePath(exeDir, QStringLiteral("Tumblor.ini"),
                                     QStringLiteral("tumblor"),
                                     QDir::cleanPath(m_dataDir) != QDir::cleanPath(exeDir)));
    // A settings file that cannot be read or written is reported, and start-up goes on.
    guarded([this] { m_store.read(); });
    WindowSize1->readSetting(m_store.windowSize());
    m_store.setWindowSize(WindowSize1->setting());
    WindowSize1->setFullScreen(m_store.fullScreen());
    applyStoredChoices();
    action(WindowCommand::Animations)->setChecked(m_store.animations());
    action(WindowCommand::Preview)->setChecked(m_store.preview());
    DanHint1->SetHintActive(true);
    ui.TitleLabel1->setText(ProductName);
    ui.StatusbarLabel1->setText(creditLine());
    for (TCounter* counter : {ui.ScoreCounter1, ui.LevelCounter1, ui.ColsCounter1})
        counter->SetCounterType(ctUserDefined);
    guarded([this] { loadCursors(); });
    guarded([this] { loadBackgroundPicture(); });
    m_session->showIdle();
}

void TMainForm1::loadCursors() {
    const std::pair<int, const char*> cursors[] = {{1, "CURSOR_NORMAL"},   {3, "CURSOR_INFO"},
                                                   {4, "CURSOR_MINIMIZE"}, {5, "CURSOR_MOVE"},
                                                   {6, "CURSOR_OPTIONS"},  {2, "CURSOR_CLOSE"}};
    for (auto [index, name] : cursors)
        Screen.Cursors[index] = LoadCursorResource(QString::fromLatin1(name));
    const std::pair<QWidget*, int> uses[] = {{ui.MenuBtn1, 6},    {ui.MinimizeBtn1, 4},
                                             {ui.CloseBtn1, 2},   {ui.CaptionImage1, 5},
                                             {ui.TitleLabel1, 5}, {this, 1},
                                             {ui.BtnAbout1, 3}};
    for (auto [widget, index] : uses) widget->setCursor(Screen.Cursors.value(index));
    showTitleGrip();
}

// The title strip moves the window, except where the window covers the screen: there it has
// nowhere to move to.
bool TMainForm1::titleMovesWindow() const {
    return !WindowSize1->isFullScreen();
}

void TMainForm1::showTitleGrip() {
    const QCursor cursor = Screen.Cursors.value(titleMovesWindow() ? 5 : 1);
    for (QLabel* grip : {ui.CaptionImage1, ui.TitleLabel1}) grip->setCursor(cursor);
}

void TMainForm1::loadBackgroundPicture() {
    TFructix* board = ui.Fructix1;
    const QString path = m_store.backgroundPath(m_dataDir + QLatin1String(PicturesFolder));
    // Until a picture is in place the well shows its colour, also when loading fails.
    board->SetBackGroundType(btColor);
    // A folder is no picture file: a stored name that is empty or "." or ".." names one.
    if (QFileInfo(path).isFile()) {
        try {
            board->backPicture() = LoadPicture(path);
        } catch (const Exception& error) {
            // Said at start, with nothing chosen: the player is told where the choice is kept.
            throw Exception(tr("The background picture kept in %1 is not shown. %2")
                                .arg(QDir::toNativeSeparators(m_store.path()), error.Message()));
        }
        board->SetBackGroundType(btPicture);
    }
    board->Redraw();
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

void TMainForm1::run(Command command) {
    if (const auto* game = std::get_if<GameCommand>(&command)) {
        m_session->perform(*game);
        return;
    }
    switch (std::get<WindowCommand>(command)) {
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
            WindowSize1->step(+1);
            break;
        case WindowCommand::Smaller:
            WindowSize1->step(-1);
            break;
        case WindowCommand::FullScreen:
            WindowSize1->chooseFullScreen(!WindowSize1->isFullScreen());
            break;
        case WindowCommand::LeaveFullScreen:
            WindowSize1->chooseFullScreen(false);
            break;
        case WindowCommand::Minimize:
            MinimizeBtn1Click();
            break;
        case WindowCommand::OptionsMenu:
            openOptionsMenu();
            break;
        case WindowCommand::Animations:
            m_session->setAnimations(action(WindowCommand::Animations)->isChecked());
            break;
        case WindowCommand::Preview:
            m_store.setPreview(action(WindowCommand::Preview)->isChecked());
            showNextPiece();
            guarded([this] { m_store.save(); });
            break;
    }
}

void TMainForm1::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
    const std::optional<Command> command =
        Commands1->keyMap().commandOfKey(QKeyCombination(shift, Qt::Key(key)));
    if (!command) return;
    if (const auto* game = std::get_if<GameCommand>(&*command))
        m_session->press(*game);
    else
        action(*command)->trigger();
}

void TMainForm1::FormKeyUp(int key) {
    const std::optional<Command> command = Commands1->keyMap().commandOfKey(Qt::Key(key));
    if (!command) return;
    if (const auto* game = std::get_if<GameCommand>(&*command)) m_session->release(*game);
}

void TMainForm1::keyPressEvent(QKeyEvent* event) {
    guarded([&] { FormKeyDown(event->key(), event->modifiers()); });
}

void TMainForm1::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats its press; only letting go of it counts as a release.
    if (event->isAutoRepeat()) return;
    guarded([&] { FormKeyUp(event->key()); });
}

void TMainForm1::afterFirstFrame() {
#if defined(__GLIBC__)
    // Start-up leaves its scratch memory (font configuration, decoded pictures) freed but
    // scattered through the heap, where it would stay resident while the game runs.
    malloc_trim(0);
#endif
    // The first frame need not wait for the controllers: with one plugged in, starting SDL takes
    // some 20 ms.
    const auto give = [this](GameCommand command, bool down) {
        if (down)
            m_session->press(command);
        else
            m_session->release(command);
    };
    m_pads = std::make_unique<PadControl>(give, [this] {
        return isActiveWindow() && isVisible() && !QApplication::activeModalWidget() &&
               !QApplication::activePopupWidget();
    });
    m_pads->start();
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
        m_guideForm->showKeys(Commands1->keyMap());
    }
    return *m_guideForm;
}

THiScoreForm1& TMainForm1::hiScoreForm() {
    if (!m_hiScoreForm) m_hiScoreForm = std::make_unique<THiScoreForm1>(this);
    return *m_hiScoreForm;
}
