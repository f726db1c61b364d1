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
    // A game controller's Start: starts a game, and in one pauses or resumes it.
    StartOrPause,
    // Pauses a game that runs, and does nothing else: a pad pulled out mid-game gives it.
    Pause,
};
