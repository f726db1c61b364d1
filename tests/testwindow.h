#pragma once

#include <QCoreApplication>
#include <QKeyEvent>

#include "mainform.h"

// The game window with its handlers, design and controller within a test's reach. Keys reach it
// as key events, commands as their actions' triggers, time as its timers' ticks.
class TestMainForm1 : public TMainForm1 {
public:
    using TMainForm1::action;
    using TMainForm1::BtnAbout1Click;
    using TMainForm1::Close1Click;
    using TMainForm1::controller;
    using TMainForm1::CoolTrayIcon1;
    using TMainForm1::CoolTrayIcon1Click;
    using TMainForm1::DanHint1;
    using TMainForm1::FormActivate;
    using TMainForm1::FormDeactivate;
    using TMainForm1::guideForm;
    using TMainForm1::Help1Click;
    using TMainForm1::hiScoreForm;
    using TMainForm1::m_replayTimer;
    using TMainForm1::m_windowSize;
    using TMainForm1::MinimizeBtn1Click;
    using TMainForm1::PopupMenu1;
    using TMainForm1::Timer1;
    using TMainForm1::Timer2;
    using TMainForm1::Timer2Timer;
    using TMainForm1::ui;

    // A command given by its button or its menu item.
    void run(Command command) { action(command)->trigger(); }
    void keyDown(int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(this, &event);
    }
    void keyUp(int key) {
        QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &event);
    }
    void Timer1Timer() { Timer1->OnTimer(this); }
    void replayTick() { m_replayTimer->OnTimer(this); }
    // A choice's menu item: the value at `index`, or a switch's one item.
    QAction* choiceItem(Choice choice, int index = 0) {
        return controller().choiceItems(choice).at(index);
    }
};
