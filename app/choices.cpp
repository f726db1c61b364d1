/*
 * Holds the table of the player's choices and answers lookups in it. The value lists come first,
 * and the rows refer to them both for the allowed values and for the defaults. A stored text
 * becomes an index through valueIndex, and that index becomes a caption in the player's language
 * through valueCaption.
 */
#include "choices.h"

#include <QCoreApplication>
#include <iterator>

namespace {

// The captions are only marked for translation here and are translated when valueCaption is
// called; the stored texts stay the same in every language.
constexpr ChoiceValue Speeds[] = {{"Easy", QT_TRANSLATE_NOOP("Choices", "&Easy")},
                                  {"Medium", QT_TRANSLATE_NOOP("Choices", "&Medium")},
                                  {"Hard", QT_TRANSLATE_NOOP("Choices", "&Hard")}};
// Without captions of their own, these are put into the Volume row's pattern: "75" reads "75 %".
constexpr ChoiceValue Volumes[] = {
    {"25", nullptr}, {"50", nullptr}, {"75", nullptr}, {"100", nullptr}};
// The order must stay that of TileSetLooks in fructixwell.cpp, which is read by a value's place
// here: Fruits is 3 in both.
constexpr ChoiceValue TileSets[] = {{"Gems", QT_TRANSLATE_NOOP("Choices", "&Gems")},
                                    {"Pyramids", QT_TRANSLATE_NOOP("Choices", "&Pyramids")},
                                    {"RoundTiles", QT_TRANSLATE_NOOP("Choices", "&Round Tiles")},
                                    {"Fruits", QT_TRANSLATE_NOOP("Choices", "&Fruits")},
                                    {"Balls", QT_TRANSLATE_NOOP("Choices", "&Balls")},
                                    {"Donuts", QT_TRANSLATE_NOOP("Choices", "&Donuts")},
                                    {"Octagons", QT_TRANSLATE_NOOP("Choices", "&Octagons")},
                                    {"Hexagons", QT_TRANSLATE_NOOP("Choices", "&Hexagons")},
                                    {"Symbols", QT_TRANSLATE_NOOP("Choices", "&Symbols")}};
// A switch is kept as 1 or 0.
constexpr ChoiceValue Switch[] = {{"0", nullptr}, {"1", nullptr}};

// Defaults are picked by position, so a value inserted ahead of one changes the default:
// Volumes[3] is "100" only while three values stand before it.
const ChoiceRow Rows[] = {
    {Choice::Volume, "Volume", Volumes, Volumes[3].stored, ChoiceItems::OneOf,
     QT_TRANSLATE_NOOP("Choices", "&Volume"), QT_TRANSLATE_NOOP("Choices", "%1 %")},
    {Choice::Speed, "Speed", Speeds, Speeds[0].stored, ChoiceItems::OneOf,
     QT_TRANSLATE_NOOP("Choices", "&Game Speed")},
    {Choice::Background, "Background", {}, "DefaultBack.jpg", ChoiceItems::ByCommand, nullptr},
    {Choice::Keys, "Keys", {}, "", ChoiceItems::ByCommand, nullptr},
    {Choice::TileSet, "TileSet", TileSets, TileSets[0].stored, ChoiceItems::OneOf,
     QT_TRANSLATE_NOOP("Choices", "&Tiles Set")},
    // None yet: the window takes the size that fits the screen, and keeps it.
    {Choice::Size, "Size", {}, "", ChoiceItems::ByCommand, nullptr},
    // Off unless the file says 1: a screen covered by surprise is worse than a window.
    {Choice::FullScreen, "FullScreen", Switch, Switch[0].stored, ChoiceItems::ByCommand, nullptr},
    {Choice::Animations, "Animations", Switch, Switch[1].stored, ChoiceItems::Switch,
     QT_TRANSLATE_NOOP("Choices", "Ani&mations")},
    {Choice::Preview, "Preview", Switch, Switch[1].stored, ChoiceItems::Switch,
     QT_TRANSLATE_NOOP("Choices", "Show next &piece")},
    // A game left unfinished comes back at the next start.
    {Choice::Resume, "Resume", Switch, Switch[1].stored, ChoiceItems::Switch,
     QT_TRANSLATE_NOOP("Choices", "&Resume unfinished game")},
};

}  // namespace

std::span<const ChoiceRow> choiceRows() {
    return Rows;
}

const ChoiceRow& choiceRow(Choice choice) {
    // The rows stand in menu order, not in the enum's, so a choice is searched for and never used
    // as an index.
    for (const ChoiceRow& row : Rows)
        if (row.choice == choice) return row;
    // Every choice has its row.
    Q_UNREACHABLE();
}

std::optional<int> valueIndex(Choice choice, const QString& stored) {
    const std::span<const ChoiceValue> values = choiceRow(choice).values;
    // The match is exact, case included: "50" is 1 for Volume, but "easy" is nothing for Speed. A
    // choice that lists no values always gives nothing.
    for (size_t i = 0; i < values.size(); ++i)
        if (stored == QLatin1String(values[i].stored)) return int(i);
    return std::nullopt;
}

QString valueCaption(const ChoiceRow& row, int index) {
    // The index is not checked, so it must be a place among this row's own values, as valueIndex
    // returns.
    const ChoiceValue& value = row.values[size_t(index)];
    if (value.caption) return QCoreApplication::translate(ChoicesContext, value.caption);
    return QCoreApplication::translate(ChoicesContext, row.valueCaption)
        .arg(QString::fromLatin1(value.stored));
}

QString switchText(bool on) {
    // Relies on "0" standing before "1" in Switch; the switches' defaults count on the same order.
    return QString::fromLatin1(Switch[on ? 1 : 0].stored);
}
