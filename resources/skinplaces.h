#pragma once

#include <QRect>
#include <optional>

#include "formgeometry.h"

// Where the main window's design puts the controls the skin is painted around.
struct SkinPlaces {
    QRect window;
    QRect titleStrip, titleText, menu, minimize, close;
    QRect well, score, level, lines, message, status;
    QRect start, pause, startKey, pauseKey;
    QRect rotate, left, right, drop, about;
};

// The places from the main window's design; nullopt, with the reason in `error`, if the design
// lacks one of the controls.
std::optional<SkinPlaces> skinPlaces(const FormGeometry& form, QString* error = nullptr);
