/*
 * Copies the rectangles of a fixed table of named controls from a parsed form into one struct,
 * giving up at the first name the form lacks.
 */
#include "skinplaces.h"

#include <utility>

namespace {

// The design's name for each control the skin makes room for.
const std::pair<QRect SkinPlaces::*, const char*> kControls[] = {
    {&SkinPlaces::titleStrip, "CaptionImage1"},
    {&SkinPlaces::titleText, "TitleLabel1"},
    {&SkinPlaces::menu, "MenuBtn1"},
    {&SkinPlaces::minimize, "MinimizeBtn1"},
    {&SkinPlaces::close, "CloseBtn1"},
    {&SkinPlaces::well, "Fructix1"},
    {&SkinPlaces::score, "ScoreCounter1"},
    {&SkinPlaces::level, "LevelCounter1"},
    {&SkinPlaces::lines, "ColsCounter1"},
    {&SkinPlaces::message, "MsgPanel1"},
    {&SkinPlaces::status, "StatusbarLabel1"},
    {&SkinPlaces::start, "StartButton1"},
    {&SkinPlaces::pause, "PauseButton1"},
    {&SkinPlaces::startKey, "Label1"},
    {&SkinPlaces::pauseKey, "Label2"},
    {&SkinPlaces::rotate, "RotateButton1"},
    {&SkinPlaces::left, "LeftButton1"},
    {&SkinPlaces::right, "RightButton1"},
    {&SkinPlaces::drop, "DropButton1"},
    {&SkinPlaces::about, "BtnAbout1"},
};

}  // namespace

std::optional<SkinPlaces> skinPlaces(const FormGeometry& form, QString* error) {
    // Touches the caller's string only on failure, so on success it keeps whatever text it had.
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    // Checked first: a form that broke off midway may still hold some controls, and the lookup
    // below would then blame a missing name.
    if (!form.error.isEmpty()) return fail(form.error);
    SkinPlaces places;
    places.window = form.window;
    for (const auto& [place, name] : kControls) {
        const std::optional<QRect> rect = form.control(QLatin1String(name));
        // A widget without a geometry rectangle also ends here, since readWidgets records only
        // those that have one.
        if (!rect) return fail(QStringLiteral("the window's design has no %1").arg(name));
        places.*place = *rect;
    }
    return places;
}
