#pragma once

#include <QRect>
#include <QString>

#include "tgraphiccontrol.h"

enum TCounterType : quint8 {
    ctSmall,
    ctTraditional,
    ctTypographical,
    ctGold,
    ctUserDefined,
    ctRedLed,
    ctGreenLed
};

// A number shown as a row of digit pictures, right-aligned in a fixed count of positions with
// "0" pictures to its left. The pictures come from a strip of ten glyphs "0" to "9": one of the
// built-in styles, or a strip of the owner's own, which always wins once it is given.
class TCounter : public TGraphicControl {
public:
    static constexpr int MaxValueLength = 20;
    static constexpr int MinDigits = 1;
    static constexpr int MaxDigits = 20;

    explicit TCounter(QWidget* owner = nullptr);
    ~TCounter() override;

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    TCounterType CounterType() const { return FCounterType; }
    void SetCounterType(TCounterType type);
    int NumDigits() const { return FNumDigits; }
    void SetNumDigits(int count);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch);
    // The owner may load straight into the strip; it takes effect at the next paint.
    TBitmap& UserBitmap() { return FUserBitmap; }
    void SetUserBitmap(const TBitmap& strip);
    const QString& Value() const { return FValue; }
    void SetValue(const QString& value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show) { FShowHint = show; }
    // Fills positions that show no glyph, and any part of the control beyond the face.
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    // While designing a form, a new strip sizes the control to fit it.
    void SetDesigning(bool designing) { FDesigning = designing; }

    int GlyphWidth() const { return GlyphRect.width(); }
    int GlyphHeight() const { return GlyphRect.height(); }

    // After the control's stored properties have been read back.
    void Loaded();
    void Paint() override;

protected:
    bool event(QEvent* event) override;

private:
    void LoadDigitStrip();
    void DrawLeadingZeros(int zeros);
    void DrawValueDigits(int zeros);
    void showFace();
    int faceWidth() const { return GlyphWidth() * FNumDigits; }

    bool FAutoSize = true;
    TCounterType FCounterType = ctSmall;
    int FNumDigits = 8;
    bool FStretch = false;
    QString FValue = QStringLiteral("0");
    bool FShowHint = false;
    TColor FColor = clBlack;
    bool FDesigning = false;

    TBitmap DigitStrip;
    TBitmap FaceBuffer;
    TBitmap FUserBitmap;
    QRect GlyphRect;
};
