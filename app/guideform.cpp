#include "guideform.h"

#include "credits.h"
#include "pixelscale.h"
#include "resources.h"
#include "textfit.h"

namespace {

QFont pixelFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// What a pad button does, in a word: the column beside the pad's buttons is narrow.
QString padAction(GameCommand command) {
    switch (command) {
        case GameCommand::MoveLeft:
        case GameCommand::MoveRight:
            return TGuideForm1::tr("move");
        case GameCommand::Rotate:
            return TGuideForm1::tr("rotate");
        case GameCommand::Drop:
            return TGuideForm1::tr("drop");
        case GameCommand::StepDown:
            return TGuideForm1::tr("step");
        case GameCommand::StartOrPause:
            return TGuideForm1::tr("start/pause");
        case GameCommand::ToggleSound:
            return TGuideForm1::tr("sound");
        default:
            return displayName(command).toLower();
    }
}

// The texts in order, each once.
QString joinedOnce(const QStringList& texts) {
    QStringList once;
    for (const QString& text : texts)
        if (!once.contains(text)) once << text;
    return once.join(QStringLiteral(", "));
}

}  // namespace

TGuideForm1::TGuideForm1(QWidget* parent) : TOkDialog(parent) {
    setObjectName(QStringLiteral("GuideForm1"));
    ui.setupUi(this);
    setFont(pixelFont(11, false));
    setFixedSize(277, 351);
    ui.Image1->setPixmap(QPixmap::fromImage(LoadImageResource(QStringLiteral("MAINICON"))));
    ui.Label10->setText(VersionHeading);
    ui.Label10->setFont(pixelFont(24, true));
    QPalette blue = ui.Label10->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    ui.Label10->setPalette(blue);
    for (QLabel* key : {ui.Key1, ui.Key2, ui.Key3, ui.Key4, ui.Key5, ui.Key6, ui.Key7, ui.Key8,
                        ui.Key9, ui.Key10, ui.Key11, ui.Key12, ui.Key13, ui.Key14})
        key->setFont(pixelFont(9, true));
    showPadButtons();
    ui.Label9->setText(authorCredit());
    ui.mdURLLabel1->SetCaption(tr("email to: %1").arg(ContactAddress));
    ui.mdURLLabel1->SetURL(ContactAddress);
    ui.mdURLLabel1->SetLinkType(ltMailto);
    ui.mdURLLabel2->SetCaption(tr("Visit: %1").arg(WebAddress));
    ui.mdURLLabel2->SetURL(WebAddress);
    ui.mdURLLabel2->SetLinkType(ltHttp);
    for (TmdURLLabel* link : {ui.mdURLLabel1, ui.mdURLLabel2}) {
        link->SetURLAsHint(true);
        link->setAlignment(Qt::AlignCenter);
    }
    // A translation longer than the design's English is set a little smaller rather than cut.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label == ui.Label10 || label->text().isEmpty()) continue;
        m_fitted.emplace_back(label, label->font());
        fitLabel(label, label->font());
    }
    setOkButton(ui.BitBtn1);
}

void TGuideForm1::sizeChanged() {
    for (const auto& [label, font] : m_fitted) fitLabel(label, rescaled(font, 1, pixelScale(this)));
}

std::vector<TGuideForm1::KeyRow> TGuideForm1::keyRows() {
    return {{ui.Key1, {GameCommand::MoveLeft}},
            {ui.Key2, {GameCommand::MoveRight}},
            {ui.Key3, {GameCommand::Drop}},
            {ui.Key4, {GameCommand::StepDown}},
            {ui.Key5, {GameCommand::Rotate}},
            {ui.Key6, {GameCommand::StartOrReset}},
            {ui.Key7, {GameCommand::PauseOrResume}},
            {ui.Key8, {GameCommand::ToggleSound}},
            {ui.Key9, {WindowCommand::OptionsMenu}},
            {ui.Key10, {WindowCommand::Larger, WindowCommand::Smaller}},
            {ui.Key11, {WindowCommand::Quit}}};
}

// The pad's buttons, and beside them what they do, as the command table has them: a button that
// gives no command is left out. A line of buttons named by their print alone ("A, B, X") says that
// they are the pad's, not the keyboard's keys.
void TGuideForm1::showPadButtons() {
    struct PadRow {
        QLabel* buttons;
        QLabel* actions;
        std::vector<PadButton> pads;
        bool printed;
    };
    const PadRow rows[] = {
        {ui.Key12,
         ui.Action12,
         {PadButton::Left, PadButton::Right, PadButton::Up, PadButton::Down, PadButton::StickLeft,
          PadButton::StickRight},
         false},
        {ui.Key13, ui.Action13, {PadButton::South, PadButton::East, PadButton::West}, true},
        {ui.Key14, ui.Action14, {PadButton::Start, PadButton::Back}, true}};
    for (const PadRow& row : rows) {
        QStringList names, actions;
        for (PadButton pad : row.pads)
            if (const std::optional<GameCommand> command = commandOfPadButton(pad)) {
                names << padButtonName(pad);
                actions << padAction(*command);
            }
        const QString buttons = joinedOnce(names);
        row.buttons->setText(row.printed ? tr("Pad %1").arg(buttons) : buttons);
        row.actions->setText(joinedOnce(actions));
    }
}

// Every key as Qt names it in the player's language, as the menu, the keys window and the help
// name it: a command's keys ("F2 or Return"), or the first key of each of several ("Ctrl++,
// Ctrl+-").
void TGuideForm1::showKeys(const KeyMap& keys) {
    for (const KeyRow& row : keyRows()) {
        QString text;
        if (row.commands.size() == 1) {
            text = KeyMap::shownText(keys.keys(row.commands.front()));
        } else {
            QStringList names;
            for (Command command : row.commands)
                names << KeyMap::keyName(keys.keys(command).first());
            text = names.join(QStringLiteral(", "));
        }
        if (text == row.label->text()) continue;
        row.label->setText(text);
        fitLabel(row.label, rescaled(pixelFont(9, true), 1, pixelScale(this)));
    }
}
