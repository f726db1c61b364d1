#pragma once

// What the player can tell the game itself, by a key, a button or a menu item.
enum class GameCommand {
    StartOrReset,
    PauseOrResume,
    ToggleSound,
    MoveLeft,
    MoveRight,
    Rotate,
    Drop,
    StepDown,  // one row down now, as a tick of the fall
    ShowHiScores,
};
