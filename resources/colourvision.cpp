#include "colourvision.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace colourvision {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

Linear times(const Matrix& m, const Linear& v) {
    return {m[0][0] * v.r + m[0][1] * v.g + m[0][2] * v.b,
            m[1][0] * v.r + m[1][1] * v.g + m[1][2] * v.b,
            m[2][0] * v.r + m[2][1] * v.g + m[2][2] * v.b};
}

// Machado, Oliveira and Fernandes (2009), table of severity 1.0: each row sums to one, so the
// greys, and the black of an empty cell, stay as they are.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};

// Linear sRGB to CIE XYZ, D65 (IEC 61966-2-1).
constexpr Matrix kToXyz = {{{0.4124564, 0.3575761, 0.1804375},
                            {0.2126729, 0.7151522, 0.0721750},
                            {0.0193339, 0.1191920, 0.9503041}}};

int channel(double linear) {
    return int(std::lround(toEncoded(std::clamp(linear, 0.0, 1.0)) * 255));
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double square(double v) {
    return v * v;
}

// The CIELAB companding of one of X/Xn, Y/Yn, Z/Zn.
double labCurve(double t) {
    constexpr double delta = 6.0 / 29;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29;
}

}  // namespace

std::string_view nameOf(Vision vision) {
    switch (vision) {
        case Vision::Full:
            return "full";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
    }
    return "?";
}

double toLinear(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double toEncoded(double linear) {
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

Linear linearOf(QRgb colour) {
    return {toLinear(qRed(colour) / 255.0), toLinear(qGreen(colour) / 255.0),
            toLinear(qBlue(colour) / 255.0)};
}

QRgb encodedOf(const Linear& light) {
    return qRgb(channel(light.r), channel(light.g), channel(light.b));
}

Linear seenWith(Vision vision, const Linear& light) {
    Linear seen = light;
    switch (vision) {
        case Vision::Full:
            break;
        case Vision::Protanopia:
            seen = times(kProtanopia, light);
            break;
        case Vision::Deuteranopia:
            seen = times(kDeuteranopia, light);
            break;
        case Vision::Tritanopia:
            seen = times(kTritanopia, light);
            break;
    }
    // A saturated colour may land outside the screen's gamut; the screen shows the nearest it can.
    return {std::clamp(seen.r, 0.0, 1.0), std::clamp(seen.g, 0.0, 1.0),
            std::clamp(seen.b, 0.0, 1.0)};
}

QRgb seenWith(Vision vision, QRgb colour) {
    return encodedOf(seenWith(vision, linearOf(colour)));
}

QImage seenWith(Vision vision, const QImage& image) {
    QImage seen = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            seen.setPixel(x, y, seenWith(vision, seen.pixel(x, y)));
    return seen;
}

Lab labOf(const Linear& light) {
    const Linear xyz = times(kToXyz, light);
    // The white point is the matrix's own white, so that the screen's white is exactly L 100,
    // a 0, b 0.
    const Linear white = times(kToXyz, {1, 1, 1});
    const double fx = labCurve(xyz.r / white.r), fy = labCurve(xyz.g / white.g),
                 fz = labCurve(xyz.b / white.b);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Sharma, Wu and Dalal (2005), with kL = kC = kH = 1. The hue angles and their mean follow the
// paper's notes to the letter: that is where implementations go wrong, on pairs either side of a
// hue of 0 degrees or with one colour grey.
double deltaE2000(const Lab& one, const Lab& other) {
    const double pow25to7 = std::pow(25.0, 7);
    const double meanC = (std::hypot(one.a, one.b) + std::hypot(other.a, other.b)) / 2;
    const double g = 0.5 * (1 - std::sqrt(std::pow(meanC, 7) / (std::pow(meanC, 7) + pow25to7)));
    auto prime = [g](const Lab& c) {
        const double a = (1 + g) * c.a, chroma = std::hypot(a, c.b);
        double hue = chroma == 0 ? 0 : degrees(std::atan2(c.b, a));
        if (hue < 0) hue += 360;
        return std::pair{chroma, hue};
    };
    const auto [c1, h1] = prime(one);
    const auto [c2, h2] = prime(other);

    const double dL = other.L - one.L, dC = c2 - c1;
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));

    const double meanL = (one.L + other.L) / 2, meanCp = (c1 + c2) / 2;
    double meanH = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            meanH = (h1 + h2) / 2;
        else
            meanH = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) +
                     0.24 * std::cos(radians(2 * meanH)) + 0.32 * std::cos(radians(3 * meanH + 6)) -
                     0.20 * std::cos(radians(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-square((meanH - 275) / 25));
    const double rc = 2 * std::sqrt(std::pow(meanCp, 7) / (std::pow(meanCp, 7) + pow25to7));
    const double sl = 1 + 0.015 * square(meanL - 50) / std::sqrt(20 + square(meanL - 50));
    const double sc = 1 + 0.045 * meanCp, sh = 1 + 0.015 * meanCp * t;
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    return std::sqrt(square(dL / sl) + square(dC / sc) + square(dH / sh) +
                     rt * (dC / sc) * (dH / sh));
}

}  // namespace colourvision
