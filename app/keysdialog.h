#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <optional>

#include "keymap.h"

class QLabel;
class QTreeWidget;

// The keys window: each of the game's commands with its keys. A row chosen and a key pressed
// gives that command the key; a key that moves about the list (an arrow, Space, Enter) is taken
// after Enter, a double click or "Change key" first. A key another command holds is refused,
// naming that command; "Defaults" gives every command its keys of a fresh game. Nothing changes
// in the game until OK.
class KeysDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(KeysDialog)

public:
    KeysDialog(const KeyMap& inForce, QWidget* parent);

    // The keys as the window shows them, every command's.
    KeyMap chosen() const { return m_chosen; }
    // What the window tells the player below the list.
    QString message() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Between the commands and their keys, in design pixels.
    static constexpr int ColumnGap = 12;

    void fitColumns(int scale);
    void waitForKey();
    void takeKey(QKeyCombination pressed);
    void restoreDefaults();
    void showKeys();
    std::optional<GameCommand> currentCommand() const;

    KeyMap m_chosen;  // the keys chosen so far, beside the window's own, fixed ones
    QTreeWidget* m_list;
    QLabel* m_message;
    bool m_waiting = false;
};
