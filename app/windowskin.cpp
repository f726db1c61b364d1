/*
 * Dresses the main form in its skin: pictures, faces, fonts, colours, counters and cursors, loaded
 * from resources by name. The button table drives applyButtons and is also handed out through
 * pictureButtons. The form's controls must exist before applySkin runs, as it works on them
 * directly. Cursors pass through the shared Screen.Cursors table: applyCursors fills it, and
 * showTitleCursor reads it, so the title strip's cursor comes after.
 */
#include "windowskin.h"

#include <QCoreApplication>
#include <QPixmap>

#include "credits.h"
#include "facekeys.h"
#include "program.h"
#include "resources.h"

namespace {

// The buttons are pointers to members of the form, so the table needs no window and serves
// whichever form it is applied to. QT_TRANSLATE_NOOP only marks a text for translation and leaves
// it in the source language; whoever shows a status or name must translate it then. Start and
// Pause carry no name because applyButtons gives them captions.
const PictureButton Buttons[] = {
    {&Ui::TMainForm1::StartButton1, "BTN_START", facekeys::GreyKey, GameCommand::StartOrReset,
     QT_TRANSLATE_NOOP("TMainForm1", "Start/Reset Game"), nullptr},
    {&Ui::TMainForm1::PauseButton1, "BTN_PAUSE", facekeys::GreyKey, GameCommand::PauseOrResume,
     QT_TRANSLATE_NOOP("TMainForm1", "Pause/Resume Game"), nullptr},
    {&Ui::TMainForm1::RotateButton1, "BTN_ROTATE", facekeys::MoveKey, GameCommand::Rotate,
     QT_TRANSLATE_NOOP("TMainForm1", "Rotate Piece"), QT_TRANSLATE_NOOP("TMainForm1", "Rotate")},
    {&Ui::TMainForm1::LeftButton1, "BTN_LEFT", facekeys::MoveKey, GameCommand::MoveLeft,
     QT_TRANSLATE_NOOP("TMainForm1", "Move Piece Left"),
     QT_TRANSLATE_NOOP("TMainForm1", "Move Left")},
    {&Ui::TMainForm1::RightButton1, "BTN_RIGHT", facekeys::MoveKey, GameCommand::MoveRight,
     QT_TRANSLATE_NOOP("TMainForm1", "Move Piece Right"),
     QT_TRANSLATE_NOOP("TMainForm1", "Move Right")},
    {&Ui::TMainForm1::DropButton1, "BTN_DROP", facekeys::MoveKey, GameCommand::Drop,
     QT_TRANSLATE_NOOP("TMainForm1", "Drop Piece"), QT_TRANSLATE_NOOP("TMainForm1", "Drop")},
    {&Ui::TMainForm1::MenuBtn1, "BTN_MENU", facekeys::MoveKey, std::nullopt,
     QT_TRANSLATE_NOOP("TMainForm1", "Options Menu"),
     QT_TRANSLATE_NOOP("TMainForm1", "Options menu")},
    {&Ui::TMainForm1::MinimizeBtn1, "BTN_MINIMIZE", facekeys::MoveKey, WindowCommand::Minimize,
     QT_TRANSLATE_NOOP("TMainForm1", "Minimize Window"),
     QT_TRANSLATE_NOOP("TMainForm1", "Minimize")},
    {&Ui::TMainForm1::CloseBtn1, "BTN_CLOSE", facekeys::MoveKey, WindowCommand::Quit,
     QT_TRANSLATE_NOOP("TMainForm1", "Close Program"), QT_TRANSLATE_NOOP("TMainForm1", "Close")},
    {&Ui::TMainForm1::BtnAbout1, "BTN_ABOUT", facekeys::GreyKey, WindowCommand::About,
     QT_TRANSLATE_NOOP("TMainForm1", "Game Instructions"),
     QT_TRANSLATE_NOOP("TMainForm1", "About")}};

QString translated(const char* text) {
    // The context must match the one in the QT_TRANSLATE_NOOP marks; otherwise the lookup fails
    // and the untranslated text comes back.
    return QCoreApplication::translate("TMainForm1", text);
}

QPixmap pictureOf(const QString& name) {
    // A QPixmap needs the application object, so this can be called only once that exists.
    return QPixmap::fromImage(LoadBitmapResource(name).image());
}

void setFaces(TBI_ImageButton* button, const QString& prefix, TColor transparent) {
    loadFaces(button, prefix);
    button->SetTransparentColor(transparent);
    button->SetTransparent(true);
    button->SetFlat(true);
    button->SetBevelWidth(0);
    button->SetGrayedInactive(true);
    // Copied from the tooltip, which must therefore be set before the faces are.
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
    counter->SetCounterType(ctUserDefined);
}

// The captions above the counters, engraved in the skin's small bold capitals with their letters
// spaced out; each window size draws them anew at its own size.
void engraveCaptions(std::initializer_list<EngravedLabel*> captions) {
    QFont font(QStringLiteral("Liberation Sans"));
    // In pixels rather than points, so that the screen's DPI does not change the lettering's size
    // against the skin.
    font.setPixelSize(9);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
    font.setHintingPreference(QFont::PreferFullHinting);
    for (EngravedLabel* caption : captions) caption->SetDesignFont(font);
}

void applyButtons(Ui::TMainForm1& ui) {
    for (const PictureButton& row : Buttons) {
        // The row's member pointer picks the control out of this form.
        setFaces(ui.*row.button, QString::fromLatin1(row.faces), fromRgb(row.seeThrough));
        if (row.name) (ui.*row.button)->setAccessibleName(translated(row.name));
    }
    // The two buttons whose rows have no name: their caption is translated here, each with a
    // spacing of its own.
    for (auto [button, caption, spacing] :
         {std::tuple{ui.StartButton1, QT_TRANSLATE_NOOP("TMainForm1", "Start"), 5},
          std::tuple{ui.PauseButton1, QT_TRANSLATE_NOOP("TMainForm1", "Pause"), 9}}) {
        button->SetCaption(translated(caption));
        button->SetSpacing(spacing);
        TFont captionFont;
        captionFont.Name = QStringLiteral("Arial");
        captionFont.Height = -12;
        captionFont.Color = clWhite;
        button->SetFont(captionFont);
    }
}

}  // namespace

std::span<const PictureButton> pictureButtons() {
    // A view of the static table, not a copy: it stays valid as long as the program runs.
    return Buttons;
}

void setFontColor(QWidget* widget, TColor color) {
    // Changed on a copy of the widget's palette, so that its other colours stay as they are.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    widget->setPalette(palette);
}

void loadFaces(TBI_ImageButton* button, const QString& prefix) {
    // The prefix completes the resource names: BTN_LEFT loads BTN_LEFT_DOWN, BTN_LEFT_OVER and
    // BTN_LEFT_UP.
    button->DownImage() = LoadBitmapResource(prefix + QStringLiteral("_DOWN"));
    button->MouseOverImage() = LoadBitmapResource(prefix + QStringLiteral("_OVER"));
    button->UpImage() = LoadBitmapResource(prefix + QStringLiteral("_UP"));
    button->Repaint();
}

void applySkin(QWidget& window, Ui::TMainForm1& ui) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    window.setFont(font);
    window.setFixedSize(289, 370);
    window.setFocusPolicy(Qt::StrongFocus);
    window.setWindowIcon(QIcon(pictureOf(QStringLiteral("MAINICON"))));
    window.setWindowTitle(ProductName);

    ui.Image1->setPixmap(pictureOf(QStringLiteral("SKIN")));
    // Keeps the skin's first pixel at the label's top left corner. The message's backdrop offset
    // below is measured from that corner, and would pick the wrong pixels if the picture were
    // centred.
    ui.Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.ActiveImage1->setPixmap(pictureOf(QStringLiteral("TITLE_ACTIVE")));
    ui.InactiveImage1->setPixmap(pictureOf(QStringLiteral("TITLE_INACTIVE")));
    // The title strip starts out with the active look, so ActiveImage1 must have its picture by
    // now.
    ui.CaptionImage1->setPixmap(ui.ActiveImage1->pixmap());
    // Stands until showTitleCursor puts one of the skin's cursors here.
    ui.CaptionImage1->setCursor(Qt::SizeAllCursor);
    ui.TitleLabel1->setText(ProductName);
    ui.StatusbarLabel1->setText(creditLine());

    setFontColor(ui.TitleLabel1, clYellow);
    setFontColor(ui.StatusbarLabel1, clWhite);
    setFontColor(ui.Label1, clAqua);
    setFontColor(ui.Label2, clAqua);
    ui.MsgPanel1->SetTextColor(toQColor(clLime));
    // The message lies on the skin alone; its looks are made from the skin's own pixels.
    ui.MsgPanel1->SetBackdrop(LoadBitmapResource(QStringLiteral("SKIN")).image(),
                              ui.MsgPanel1->pos() - ui.Image1->pos());
    // Starts from the panel's present font, so only the size differs.
    QFont messageFont = ui.MsgPanel1->font();
    messageFont.setPixelSize(15);
    ui.MsgPanel1->setFont(messageFont);
    applyButtons(ui);
    ui.Fructix1->setAccessibleName(translated(QT_TRANSLATE_NOOP("TMainForm1", "Well")));
    ui.NextPiece1->setAccessibleName(translated(QT_TRANSLATE_NOOP("TMainForm1", "Next piece")));

    // The digits match the tops in scoring.h: 999999999 takes nine, level 999 three and 9999 lines
    // four. Raising a top there needs a wider counter here.
    setCounter(ui.ScoreCounter1, 9, QStringLiteral("0"));
    setCounter(ui.LevelCounter1, 3, QStringLiteral("1"));
    setCounter(ui.ColsCounter1, 4, QStringLiteral("0"));
    engraveCaptions({ui.ScoreCaption1, ui.LevelCaption1, ui.LinesCaption1});
}

void applyCursors(QWidget& window, Ui::TMainForm1& ui) {
    // The numbers are keys into Screen.Cursors, shared with the table of uses below and with
    // showTitleCursor; renumbering one means changing them all. Number 5 has no use below, since
    // the title strip gets it from showTitleCursor.
    const std::pair<int, const char*> cursors[] = {{1, "CURSOR_NORMAL"},   {3, "CURSOR_INFO"},
                                                   {4, "CURSOR_MINIMIZE"}, {5, "CURSOR_MOVE"},
                                                   {6, "CURSOR_OPTIONS"},  {2, "CURSOR_CLOSE"}};
    for (auto [index, name] : cursors)
        Screen.Cursors[index] = LoadCursorResource(QString::fromLatin1(name));
    // The window's own cursor also shows over child controls that have set none.
    const std::pair<QWidget*, int> uses[] = {
        {ui.MenuBtn1, 6}, {ui.MinimizeBtn1, 4}, {ui.CloseBtn1, 2}, {&window, 1}, {ui.BtnAbout1, 3}};
    for (auto [widget, index] : uses) widget->setCursor(Screen.Cursors.value(index));
}

// The title strip moves the window, except where the window covers the screen: there it has
// nowhere to move to.
void showTitleCursor(Ui::TMainForm1& ui, bool movesWindow) {
    // CURSOR_MOVE where a drag moves the window, else CURSOR_NORMAL. Both must have been loaded by
    // applyCursors.
    const QCursor cursor = Screen.Cursors.value(movesWindow ? 5 : 1);
    // The strip's picture and its text change together, so the pointer stays the same across them.
    for (QLabel* grip : {ui.CaptionImage1, ui.TitleLabel1}) grip->setCursor(cursor);
}
