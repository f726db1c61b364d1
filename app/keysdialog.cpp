#include "keysdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <variant>

#include "dialogs.h"
#include "pixelscale.h"

namespace {

// The keys the list itself moves and acts on; they are a command's only after Enter.
bool movesInTheList(Qt::Key key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return true;
        default:
            return false;
    }
}

}  // namespace

KeysDialog::KeysDialog(const KeyMap& inForce, QWidget* parent)
    : QDialog(parent), m_chosen(inForce) {
    setObjectName(QStringLiteral("KeysDialog"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Keys"));

    auto* layout = new QVBoxLayout(this);
    // The keys named as Qt names them in the player's language, as the list names them.
    const QString space = KeyMap::keyName(Qt::Key_Space);
    const QString enter = KeyMap::keyName(Qt::Key_Return);
    auto* help = new QLabel(
        tr("Choose a command and press its new key. For an arrow key, %1 or %2, press %2 first.")
            .arg(space, enter),
        this);
    help->setWordWrap(true);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("KeyList"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Command"), tr("Keys")});
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setAccessibleName(tr("Keys"));
    for (GameCommand command : KeyMap::playerKeyCommands())
        new QTreeWidgetItem(m_list, {displayName(command), QString()});
    m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { waitForKey(); });
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] {
        m_waiting = false;
        m_message->clear();
    });

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("KeyMessage"));
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* change = buttons->addButton(tr("&Change key"), QDialogButtonBox::ActionRole);
    QPushButton* defaults = buttons->addButton(tr("&Defaults"), QDialogButtonBox::ResetRole);
    for (QPushButton* button : {change, defaults}) button->setAutoDefault(false);
    connect(change, &QPushButton::clicked, this, [this] {
        m_list->setFocus();
        waitForKey();
    });
    connect(defaults, &QPushButton::clicked, this, &KeysDialog::restoreDefaults);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    layout->addWidget(help);
    layout->addWidget(m_list);
    layout->addWidget(m_message);
    layout->addWidget(buttons);
    showKeys();
    followProgramScale(this);
    const int scale = programPixelScale();
    fitColumns(scale);
    // Every row in view, and no empty room below them.
    m_list->setFixedHeight(m_list->header()->sizeHint().height() +
                           m_list->sizeHintForRow(0) * m_list->topLevelItemCount() +
                           2 * m_list->frameWidth());
    setMinimumWidth(qMax(380 * scale, titleBarWidth(windowTitle())));
    // The message takes the room of two lines from the start: the window does not jump.
    m_message->setMinimumHeight(2 * m_message->fontMetrics().lineSpacing());
}

// The commands' column as wide as its longest name and a gap, grown with the window: the style's
// own margin is a few pixels at any size, and at 3x a name would touch its keys. The keys' column
// takes the rest, at least as much as the keys shown now need.
void KeysDialog::fitColumns(int scale) {
    const int gap = ColumnGap * scale;
    m_list->resizeColumnToContents(0);
    const int names = m_list->columnWidth(0) + gap;
    m_list->setColumnWidth(0, names);
    const QFontMetrics metrics = m_list->fontMetrics();
    int keys = m_list->header()->sectionSizeHint(1);
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        keys = qMax(keys, metrics.horizontalAdvance(m_list->topLevelItem(row)->text(1)));
    m_list->setMinimumWidth(names + keys + gap + 2 * m_list->frameWidth());
}

QString KeysDialog::message() const {
    return m_message->text();
}

std::optional<GameCommand> KeysDialog::currentCommand() const {
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    const std::vector<GameCommand> commands = KeyMap::playerKeyCommands();
    if (row < 0 || row >= int(commands.size())) return std::nullopt;
    return commands[size_t(row)];
}

void KeysDialog::waitForKey() {
    const std::optional<GameCommand> command = currentCommand();
    if (!command) return;
    m_waiting = true;
    m_message->setText(tr("Press the new key for %1. %2 keeps its keys.")
                           .arg(displayName(*command), KeyMap::keyName(Qt::Key_Escape)));
}

bool KeysDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const auto pressed = Qt::Key(key->key());
    if (m_waiting) {
        if (pressed == Qt::Key_Escape) {
            m_waiting = false;
            m_message->clear();
        } else {
            takeKey(key->keyCombination());
        }
        return true;
    }
    // Enter on a row waits for its key; it must not reach the window's OK button.
    if (pressed == Qt::Key_Return || pressed == Qt::Key_Enter) {
        waitForKey();
        return true;
    }
    if (movesInTheList(pressed) || !KeyMap::isPlayerKey(pressed) ||
        key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QDialog::eventFilter(watched, event);
    takeKey(key->keyCombination());
    return true;
}

void KeysDialog::takeKey(QKeyCombination pressed) {
    Qt::Key key = pressed.key();
    if (key == Qt::Key_Enter) key = Qt::Key_Return;
    // A modifier alone is no key yet: the one it goes with is.
    if (!KeyMap::isPlayerKey(key)) return;
    const std::optional<GameCommand> command = currentCommand();
    if (!command) return;
    const QString keyName = QKeySequence(key).toString(QKeySequence::NativeText);
    if (const std::optional<Command> holder = m_chosen.commandUsing(key, *command)) {
        // The window's own keys (help, the menu) cannot be changed here: the player is told
        // only what can be done.
        const QString refusal =
            std::holds_alternative<GameCommand>(*holder)
                ? tr("%1 is already the key of %2. Choose another key, or give %2 another key "
                     "first.")
                : tr("%1 is the key of %2, which keeps it. Choose another key.");
        m_message->setText(refusal.arg(keyName, displayName(*holder)));
        return;
    }
    m_waiting = false;
    m_chosen.setKeys(*command, {QKeyCombination(key)});
    m_message->setText(tr("%1: %2").arg(displayName(*command), keyName));
    showKeys();
}

void KeysDialog::restoreDefaults() {
    m_chosen = KeyMap();
    m_waiting = false;
    m_message->setText(tr("Every command has its first keys again."));
    showKeys();
}

void KeysDialog::showKeys() {
    const std::vector<GameCommand> commands = KeyMap::playerKeyCommands();
    for (size_t row = 0; row < commands.size(); ++row)
        m_list->topLevelItem(int(row))->setText(1, KeyMap::shownText(m_chosen.keys(commands[row])));
}
