#include "tcounter.h"

#include <QEvent>

#include "resources.h"

namespace {

constexpr int kGlyphs = 10;

QString stripResource(TCounterType type) {
    switch (type) {
        case ctSmall:
            return QStringLiteral("SMALL");
        case ctTraditional:
            return QStringLiteral("TRAD");
        case ctTypographical:
            return QStringLiteral("TYPO");
        case ctGold:
            return QStringLiteral("GOLD");
        case ctRedLed:
            return QStringLiteral("REDLED");
        case ctGreenLed:
            return QStringLiteral("GREENLED");
        case ctUserDefined:
            break;
    }
    return {};
}

int digitOf(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : -1;
}

}  // namespace

TCounter::TCounter(QWidget* owner) : TGraphicControl(owner) {
    SetCounterType(ctTraditional);
    LoadDigitStrip();
    // A counter made in code starts the size of its face; an owner with a design sizes it after.
    SetSize(faceWidth(), GlyphHeight());
}

TCounter::~TCounter() = default;

void TCounter::SetAutoSize(bool autoSize) {
    if (autoSize == FAutoSize) return;
    FAutoSize = autoSize;
    if (FAutoSize && FValue.size() > FNumDigits) SetNumDigits(FValue.size());
}

void TCounter::SetCounterType(TCounterType type) {
    if (type == FCounterType || type > ctGreenLed) return;
    if (type == ctUserDefined && FUserBitmap.Empty()) return;
    FCounterType = type;
    LoadDigitStrip();
    Paint();
}

void TCounter::SetNumDigits(int count) {
    if (count < MinDigits || count > MaxDigits || count == FNumDigits) return;
    if (FAutoSize && count < FValue.size()) count = FValue.size();
    FNumDigits = count;
    // The face changed even where the control keeps its size (stretched, or already as wide as
    // the new face), so it is drawn anew either way, once.
    if (FStretch || !SetSize(faceWidth(), Height())) Paint();
}

void TCounter::SetStretch(bool stretch) {
    if (stretch == FStretch) return;
    FStretch = stretch;
    if (!FStretch && SetSize(faceWidth(), GlyphHeight())) return;
    Paint();
}

void TCounter::SetUserBitmap(const TBitmap& strip) {
    FUserBitmap = strip;
    if (FUserBitmap.Empty()) return;
    FCounterType = ctUserDefined;
    LoadDigitStrip();
    Paint();
}

void TCounter::SetValue(const QString& value) {
    const QString cut = value.left(MaxValueLength);
    if (cut == FValue) return;
    FValue = cut;
    // Growing the positions draws the new face already.
    if (FAutoSize && FValue.size() > FNumDigits) {
        SetNumDigits(FValue.size());
        return;
    }
    Paint();
}

void TCounter::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    Paint();
}

void TCounter::LoadDigitStrip() {
    if (FCounterType == ctUserDefined)
        DigitStrip = FUserBitmap;
    else
        DigitStrip = LoadBitmapResource(stripResource(FCounterType));
    GlyphRect = QRect(0, 0, DigitStrip.Width() / kGlyphs, DigitStrip.Height());
    // At run time the owner's layout decides the size; a style change keeps it.
    if (FDesigning && !FStretch) SetSize(faceWidth(), DigitStrip.Height());
}

void TCounter::Loaded() {
    LoadDigitStrip();
    Paint();
}

void TCounter::Paint() {
    // A strip of the owner's own always wins over the built-in styles.
    if (!FUserBitmap.Empty() && FCounterType != ctUserDefined) {
        SetCounterType(ctUserDefined);
        return;
    }
    FaceBuffer.SetSize(faceWidth(), GlyphHeight());
    FaceBuffer.Canvas().Brush.Color = FColor;
    FaceBuffer.Canvas().FillRect(FaceBuffer.image().rect());
    const int zeros = FNumDigits - int(FValue.size());
    DrawLeadingZeros(zeros);
    DrawValueDigits(zeros);
    showFace();
}

void TCounter::DrawLeadingZeros(int zeros) {
    for (int p = 0; p < zeros; ++p)
        FaceBuffer.Canvas().CopyRect(GlyphRect.translated(p * GlyphWidth(), 0), DigitStrip,
                                     GlyphRect);
}

void TCounter::DrawValueDigits(int zeros) {
    for (int i = 0; i < FValue.size(); ++i) {
        const int position = zeros + i;
        const int digit = digitOf(FValue.at(i));
        // Positions off the left edge keep the rightmost digits in view; a character that is
        // not a digit leaves its position blank in the control's colour.
        if (position < 0 || digit < 0) continue;
        FaceBuffer.Canvas().CopyRect(GlyphRect.translated(position * GlyphWidth(), 0), DigitStrip,
                                     GlyphRect.translated(digit * GlyphWidth(), 0));
    }
}

void TCounter::showFace() {
    TCanvas& canvas = Canvas();
    const QRect area(0, 0, Width(), Height());
    if (FaceBuffer.Empty()) {
        canvas.Brush.Color = FColor;
        canvas.FillRect(area);
        return;
    }
    // Digits are pixel art: scaled, they grow or shrink as blocks rather than blur.
    if (FStretch) {
        canvas.CopyRect(area, FaceBuffer, FaceBuffer.image().rect());
        return;
    }
    // A control larger than its face (a style with smaller glyphs, chosen at run time) shows the
    // control's colour beyond it rather than what an older face left there.
    canvas.Brush.Color = FColor;
    if (Width() > FaceBuffer.Width())
        canvas.FillRect(QRect(FaceBuffer.Width(), 0, Width() - FaceBuffer.Width(), Height()));
    if (Height() > FaceBuffer.Height())
        canvas.FillRect(
            QRect(0, FaceBuffer.Height(), FaceBuffer.Width(), Height() - FaceBuffer.Height()));
    canvas.Draw(0, 0, FaceBuffer);
}

bool TCounter::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !FShowHint) {
        event->ignore();
        return true;
    }
    return TGraphicControl::event(event);
}
