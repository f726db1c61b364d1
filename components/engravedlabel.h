#pragma once

#include <QFont>
#include <QLabel>

// A caption engraved into the window's skin, as the skin's own captions would be drawn: cut into
// the lacquer and filled with brass. Drawn by the window rather than baked into the skin, so it
// reads in the player's language and is set at the size the window is shown at, crisp at every
// size. The text stands on the label's bottom edge, so a taller label leaves room above for
// accents and taller scripts; a text that does not fit its place is set tighter, then smaller,
// rather than cut.
class EngravedLabel : public QLabel {
public:
    explicit EngravedLabel(QWidget* parent = nullptr);

    // The font at the window's design size; the label grows it with the window.
    void SetDesignFont(const QFont& font);
    // The font the text is drawn in now: the design's at the window's size, fitted to the place.
    QFont drawnFont() const;
    // Where the text is drawn in that font, the cut's walls included, in the label's pixels.
    QRect inkRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_designFont;
};
