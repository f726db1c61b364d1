#pragma once
#include <QImage>
#include <QRgb>

#include <array>
#include <string_view>

// How far apart two colours look to a player with full colour vision and to one who lacks one of
// the three kinds of cone. The tiles are checked with it and their colours were chosen with it:
// sRGB as the screen shows it, the deficiencies as Machado, Oliveira and Fernandes (2009) model
// them at full severity, and differences as CIEDE2000 (Sharma, Wu and Dalal 2005).
namespace colourvision {

// Light as the screen emits it: sRGB primaries, linear, 0..1 per channel.
struct Linear {
    double r = 0, g = 0, b = 0;
};

// CIELAB under D65, the sRGB white.
struct Lab {
    double L = 0, a = 0, b = 0;
};

enum class Vision { Full, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> Visions = {Vision::Full, Vision::Protanopia,
                                                  Vision::Deuteranopia, Vision::Tritanopia};
std::string_view nameOf(Vision vision);

// The sRGB transfer curve, one channel, 0..1.
double toLinear(double encoded);
double toEncoded(double linear);

Linear linearOf(QRgb colour);
QRgb encodedOf(const Linear& light);

// What a player with `vision` sees of `light`, kept inside what a screen can show.
Linear seenWith(Vision vision, const Linear& light);
QRgb seenWith(Vision vision, QRgb colour);
QImage seenWith(Vision vision, const QImage& image);

Lab labOf(const Linear& light);
double deltaE2000(const Lab& one, const Lab& other);

}  // namespace colourvision
