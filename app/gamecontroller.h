#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "choices.h"
#include "commands.h"
#include "gamecommand.h"
#include "keptgame.h"

class GameSession;
class GameStore;
class GameView;
class GameWell;
class PadControl;
class QAction;

// The one way into the game. Every command comes here, however it is given: keys and pad buttons
// pressed and let go of, buttons and menu items triggered, choices made in the window's boxes.
// The game's commands go to the session, the window's own back to the window; the player's
// choices are kept here, in the settings file, and shown. It owns the settings, the session, the
// commands' actions and the pads, and knows the window only as a view.
class GameController : public QObject {
    Q_DECLARE_TR_FUNCTIONS(GameController)

public:
    GameController(GameWell& well, GameView& view, QObject* parent);
    ~GameController() override;

    // Reads the settings file and shows what it keeps: the choices, the keys and the invitation
    // to start. A file that cannot be read or written is reported, and start-up goes on.
    void start();
    // Looks for game controllers from now on; none before, so that the first frame need not wait.
    void startPads();

    QAction* action(Command command) const { return m_actions->action(command); }
    // A choice's menu items: one per value of a choice of one of several, one for a switch.
    const QList<QAction*>& choiceItems(Choice choice) const { return m_choiceItems.at(choice); }
    const KeyMap& keys() const { return m_actions->keyMap(); }
    const QString& settingsPath() const;

    // Input.
    void keyPressed(QKeyCombination key);
    void keyReleased(Qt::Key key);
    void fallTick();
    void replayTick();
    // The window losing the focus or being hidden to the tray holds the game until it is back.
    void focusLost();
    void focusBack();
    void hiddenToTray();
    void backFromTray();
    // The player's choices: made in the menu, and in the window's own boxes, each kept at once.
    void choose(Choice choice, const QString& value);
    void chooseBackground(const QString& path);
    void chooseKeys(const KeyMap& keys);
    // Choices the window has made and shows already (its size and full screen), to keep.
    void keepShown(const std::vector<std::pair<Choice, QString>>& choices);

    // Holds the game while the window shows a box of its own.
    class Hold {
    public:
        explicit Hold(GameController& controller);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        GameController& m_controller;
    };

    // Where the game in progress is kept for the next start: beside the settings file.
    const QString& keptGamePath() const { return m_keptPath; }
    // The game in progress kept now, as the player leaves it (quitting, the desktop ending).
    void keepGameAtExit();

private:
    friend class GameControllerTestAccess;

    void makeChoiceItems();
    void apply(Choice choice);
    void keysChanged();
    void give(GameCommand command, bool pressed);
    // A call into the session, and the end of a game it brought: the name is asked and the table
    // shown once the session has returned, never from within a tick or a key.
    void toSession(const std::function<void()>& call);
    void save();
    void reportingErrors(const std::function<void()>& work);
    void resumeKeptGame();
    // After each call into the session: a new landing or a pause is kept, an ended game forgotten.
    void keepChanges();
    void keepGame();
    void forgetKeptGame();

    GameView& m_view;
    std::unique_ptr<GameStore> m_store;
    std::unique_ptr<GameSession> m_session;
    CommandActions* m_actions;
    std::map<Choice, QList<QAction*>> m_choiceItems;
    std::unique_ptr<PadControl> m_pads;
    QString m_picturesFolder;  // the game's own, with its trailing separator
    bool m_starting = false;   // the choices read at start are saved once, at its end
    QString m_keptPath;
    std::optional<KeptGame> m_kept;  // as the file holds it; none when there is no file
    int m_landingsKept = 0;
    bool m_pausedKept = false;
    bool m_keepFailing = false;  // the last write of the kept game failed, and was said
};
