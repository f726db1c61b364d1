#pragma once

// Stand-ins for the session's well and window: a well that does what it is told and a listener
// that writes down every report, one line each.
#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gamesessionlistener.h"
#include "gamewell.h"

// Does what it is told, and reports to the session as the real well would.
class FakeWell : public GameWell {
public:
    void newGame() override { calls.push_back("new"); }
    void stopGame() override { calls.push_back("stop"); }
    WellStep stepDown(bool replay) override {
        calls.push_back("step");
        replayAsked = replay;
        return std::exchange(next, WellStep{});
    }
    void showPass(int pass, PassFrame frame) override {
        const char* frames[] = {"lit", "plain", "gone", "settled"};
        calls.push_back("pass " + std::to_string(pass) + " " + frames[int(frame)]);
    }
    void endReplay() override { calls.push_back("end replay"); }
    bool rotate() override { return call("rotate"); }
    bool moveLeft() override { return call("left"); }
    bool moveRight() override { return call("right"); }
    bool drop() override {
        calls.push_back("drop");
        return dropMoves;
    }

    WellState state() const override {
        calls.push_back("state");
        return well;
    }
    void resume(const WellState& state) override {
        calls.push_back("resume");
        well = state;
    }

    bool call(const char* name) {
        calls.push_back(name);
        return true;
    }

    // state() is asked of a const well, and is written down all the same.
    mutable std::vector<std::string> calls;
    WellStep next;  // what the next step returns
    bool dropMoves = true;
    bool replayAsked = false;
    WellState well;  // what state() returns and resume() keeps
};

// Every report of the session, one line each.
class RecordingListener : public GameSessionListener {
public:
    void showScore(int score) override { add("score " + std::to_string(score)); }
    void showLevel(int level) override { add("level " + std::to_string(level)); }
    void showLines(int lines) override { add("lines " + std::to_string(lines)); }
    void showMessage(const QString& text) override { add("message " + text.toStdString()); }
    void hideMessage() override { add("no message"); }
    void showRunning(bool running) override { add(running ? "running" : "idle"); }
    void showPaused(bool paused) override { add(paused ? "paused" : "unpaused"); }
    void showKeyHeld(MoveButton button, bool held) override {
        const char* names[] = {"left", "rotate", "right", "drop"};
        add(std::string("key ") + names[int(button)] + (held ? " down" : " up"));
    }
    void showSoundOn(bool on) override { add(on ? "sound on" : "sound off"); }
    void playSound(const QString& fileName) override { add("play " + fileName.toStdString()); }
    void setFallEnabled(bool on) override { add(on ? "fall on" : "fall off"); }
    void setFallPeriod(int milliseconds) override { add("period " + std::to_string(milliseconds)); }
    void setReplayEnabled(bool on) override { add(on ? "replay on" : "replay off"); }
    // The name box, as the controller opens it once the session has returned.
    std::optional<QString> askName(int rank, const QString& suggested) {
        add("ask " + std::to_string(rank) + " " + suggested.toStdString());
        if (names.empty()) return std::nullopt;
        const QString name = names.front();
        names.pop_front();
        return name;
    }
    void showHiScores(const THiScoreTable& table, int rank) override {
        add("table " + std::to_string(rank) + " " + table[0].Name.text().toStdString() + " " +
            table[0].Score.text().toStdString());
        if (whileTableShown) whileTableShown();
    }
    void showError(const QString& message) override { add("error " + message.toStdString()); }

    void add(std::string line) { log.push_back(std::move(line)); }
    // The reports of one kind, in their order.
    std::vector<std::string> only(const std::string& kind) const {
        std::vector<std::string> lines;
        for (const std::string& line : log)
            if (line.rfind(kind, 0) == 0) lines.push_back(line);
        return lines;
    }

    std::vector<std::string> log;
    std::deque<QString> names;
    std::function<void()> whileTableShown;
};

using Lines = std::vector<std::string>;
