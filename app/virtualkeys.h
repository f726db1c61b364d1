#pragma once

#include <QKeyEvent>

// The keyboard codes the game's keys are known by, whatever the window system calls them.
enum VirtualKey : int {
    VK_RETURN = 13,
    VK_SPACE = 32,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_P = 80,
    VK_Q = 81,
    VK_S = 83,
    VK_F1 = 112,
    VK_F2 = 113,
    VK_F3 = 114,
    VK_F4 = 115,
};

// The code of a pressed key; letters by their capital, so case and Caps Lock do not matter.
// 0 for a key the game has no use for.
int virtualKey(const QKeyEvent& event);
