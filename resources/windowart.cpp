#include "windowart.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <utility>

#include "version.h"
#include "windowart_faces.h"

// The skin is a panel of midnight lacquer, brushed along its length and lit from the top left.
// Everything the player reads sits in a sunken, darker bed; the only bright things the skin
// carries are thin brass lines and its engraved captions, so the well and the buttons lead.

using namespace windowart;

namespace {

// The skin is one column wider than the window it backs; the controls' places come from the
// window's design.
constexpr QSize kSkinSize(290, 370);

constexpr QRgb kLacquerLit = 0xFF2C2F50;
constexpr QRgb kLacquerDeep = 0xFF101122;
constexpr QRgb kLacquerSheen = 0xFF444A74;
constexpr QRgb kBed = 0xFF07080F;
constexpr QRgb kWallDark = 0xFF05060C;
constexpr QRgb kWallLit = 0xFF5A6088;
constexpr QRgb kBrass = 0xFFB89A5E;
constexpr QRgb kBrassDeep = 0xFF5E4C2C;

// ------------------------------------------------------------------------------------------------
// The lacquer

quint32 scramble(quint32 x, quint32 y) {
    quint32 h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Value noise along a row: the brush ran left to right, so the grain streaks sideways.
qreal streak(int x, int row, qreal period, quint32 seed) {
    const qreal u = x / period;
    const int i = int(std::floor(u));
    const qreal f = u - i, s = f * f * (3 - 2 * f);
    auto at = [&](int k) { return (scramble(quint32(k) + seed, quint32(row)) & 0xFFFF) / 65535.0; };
    return (at(i) + (at(i + 1) - at(i)) * s) * 2 - 1;
}

QRgb lacquerAt(int x, int y) {
    const qreal diagonal =
        (x * 0.45 + y * 0.55) / (kSkinSize.width() * 0.45 + kSkinSize.height() * 0.55);
    QRgb c = mix(kLacquerLit, kLacquerDeep, std::pow(diagonal, 0.85));
    // The lacquer's sheen: a broad soft band where the light glances off near the top left.
    const qreal band = (diagonal - 0.2) / 0.11;
    c = mix(c, kLacquerSheen, 0.35 * std::exp(-band * band));
    const qreal grain = 0.6 * streak(x, y, 29, 7) + 0.4 * streak(x, y, 6, 91);
    const int lift = int(std::lround(grain * 3.2));
    return qRgb(std::clamp(qRed(c) + lift, 0, 255), std::clamp(qGreen(c) + lift, 0, 255),
                std::clamp(qBlue(c) + lift + lift / 2, 0, 255));
}

QImage lacquer(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, lacquerAt(x, y));
    return image;
}

// ------------------------------------------------------------------------------------------------
// Bevels, drawn pixel-exact: at 1x a soft edge only looks blurred.

void line(QPainter& p, int x1, int y1, int x2, int y2, QRgb colour) {
    p.setPen(QColor::fromRgba(colour));
    p.drawLine(x1, y1, x2, y2);
}

// Rings from the outside in: `lit` on the top and left walls, `shaded` on the bottom and right.
void bevelRings(QPainter& p, QRect outer, const std::vector<std::pair<QRgb, QRgb>>& rings) {
    QRect r = outer;
    for (const auto& [lit, shaded] : rings) {
        line(p, r.left(), r.top(), r.right() - 1, r.top(), lit);
        line(p, r.left(), r.top(), r.left(), r.bottom() - 1, lit);
        line(p, r.left(), r.bottom(), r.right(), r.bottom(), shaded);
        line(p, r.right(), r.top(), r.right(), r.bottom(), shaded);
        r.adjust(1, 1, -1, -1);
    }
}

// A bed sunk into the panel around `inner`: its top and left walls are in shadow, the bottom and
// right ones catch the light, and a brass line runs round its lip.
void sunken(QPainter& p, QRect inner, QRgb floor, bool brass = true) {
    const QRect outer = inner.adjusted(-3, -3, 3, 3);
    if (brass) {
        p.setPen(QColor::fromRgba(mix(kBrassDeep, kLacquerDeep, 0.15)));
        p.drawRect(outer.adjusted(-2, -2, 1, 1));
    }
    bevelRings(p, outer.adjusted(-1, -1, 1, 1), {{0xFF0E0F1C, 0xFF3E4362}});
    bevelRings(p, outer, {{kWallDark, kWallLit}, {0xFF0A0B14, 0xFF2E3250}, {kBed, 0xFF161828}});
    p.fillRect(inner, QColor::fromRgba(floor));
}

// A plate raised off the panel, for the controls to stand on.
void raised(QPainter& p, QRect outer, QRgb face) {
    p.fillRect(outer, QColor::fromRgba(face));
    bevelRings(p, outer.adjusted(-1, -1, 1, 1), {{0xFF0A0B14, 0xFF06070C}});
    bevelRings(p, outer, {{0xFF5C628A, 0xFF0C0D18}, {0xFF3A3E5C, 0xFF1A1C2E}});
}

// ------------------------------------------------------------------------------------------------
// Ornaments

// A domed brass rivet holding the panel at each corner.
void rivet(QPainter& p, QPointF at) {
    QRadialGradient dome(at + QPointF(-0.9, -0.9), 3.0);
    dome.setColorAt(0, QColor(0xF0, 0xDC, 0xA4));
    dome.setColorAt(0.5, QColor(0x9C, 0x80, 0x4C));
    dome.setColorAt(1, QColor(0x3A, 0x2C, 0x16));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x05, 0x06, 0x0C), 0.8));
    p.setBrush(dome);
    p.drawEllipse(at, 2.3, 2.3);
    p.setRenderHint(QPainter::Antialiasing, false);
}

// ------------------------------------------------------------------------------------------------
// The skin

constexpr QRgb kPlate = 0xFF262943;

// The window shows fewer columns than the skin has; its edge is drawn where the player sees it.
void panelEdge(QPainter& p, QRect window) {
    bevelRings(p, window,
               {{0xFF02030A, 0xFF02030A}, {0xFF60668E, 0xFF0A0B16}, {0xFF3A3E60, 0xFF16182A}});
    const qreal left = window.left() + 5.5, right = window.right() - 4.5;
    const qreal top = window.top() + 5.5, bottom = window.bottom() - 4.5;
    for (QPointF at :
         {QPointF(left, top), QPointF(right, top), QPointF(left, bottom), QPointF(right, bottom)})
        rivet(p, at);
}

// The counters' captions above them are engraved by the window itself, in the player's language.
void counters(QPainter& p, const SkinPlaces& places) {
    for (const QRect& counter : {places.score, places.level, places.lines})
        sunken(p, counter, 0xFF000000);
}

// A brass rule with a diamond at its middle, inlaid between the counters and the buttons.
void ornament(QPainter& p, int left, int right, int y) {
    const int middle = (left + right) / 2;
    line(p, left, y - 1, right, y - 1, 0xFF07080F);
    line(p, left, y, right, y, kBrassDeep);
    line(p, left, y + 1, right, y + 1, 0xFF3C4062);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF diamond({QPointF(middle + 0.5, y - 3.5), QPointF(middle + 4.5, y + 0.5),
                             QPointF(middle + 0.5, y + 4.5), QPointF(middle - 3.5, y + 0.5)});
    p.setPen(QPen(QColor(0x07, 0x08, 0x0F), 1.0));
    p.setBrush(QColor::fromRgba(kBrass));
    p.drawPolygon(diamond);
    p.setRenderHint(QPainter::Antialiasing, false);
}

void startPlate(QPainter& p, const SkinPlaces& places) {
    raised(p,
           QRect(QPoint(places.start.left() - 5, places.start.top() - 5),
                 QPoint(places.startKey.right() + 5, places.pause.bottom() + 4)),
           kPlate);
    // A shallow groove under each button row keeps the face, caption and key label together.
    const std::pair<QRect, QRect> rows[] = {{places.start, places.startKey},
                                            {places.pause, places.pauseKey}};
    for (const auto& [row, key] : rows) {
        const QRect bed(row.left() - 1, row.top() - 1, key.right() - row.left() + 4,
                        row.height() + 2);
        bevelRings(p, bed, {{0xFF15172A, 0xFF3A3E5E}});
        p.fillRect(bed.adjusted(1, 1, -1, -1), QColor(0x1A, 0x1C, 0x30));
    }
}

// A sunken dish for the four move buttons, with a socket under each.
void movePad(QPainter& p, const SkinPlaces& places) {
    const QRect buttons = places.rotate | places.left | places.right | places.drop;
    sunken(p, buttons.adjusted(-2, -2, 3, 3), 0xFF0E0F1C, false);
    p.setRenderHint(QPainter::Antialiasing);
    for (const QRect& button : {places.rotate, places.left, places.right, places.drop}) {
        const QPointF c = QRectF(button).center();
        QLinearGradient wall(c - QPointF(7, 9), c + QPointF(6, 9));
        wall.setColorAt(0, QColor(0x04, 0x05, 0x0A));
        wall.setColorAt(1, QColor(0x36, 0x3A, 0x58));
        p.setPen(Qt::NoPen);
        p.setBrush(wall);
        p.drawEllipse(c, 9.8, 9.8);
        p.setBrush(QColor(0x0A, 0x0B, 0x16));
        p.drawEllipse(c, 8.6, 8.6);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

// The about medallion rests in a round socket.
void aboutSocket(QPainter& p, QRect about) {
    const QPointF c = QRectF(about).center();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wall(c - QPointF(18, 26), c + QPointF(18, 26));
    wall.setColorAt(0, QColor(0x04, 0x05, 0x0A));
    wall.setColorAt(1, QColor(0x50, 0x56, 0x7C));
    p.setPen(QPen(QColor::fromRgba(mix(kBrassDeep, kLacquerDeep, 0.15)), 1.0));
    p.setBrush(wall);
    p.drawEllipse(c, 31, 31);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0A, 0x0B, 0x16));
    p.drawEllipse(c, 28.2, 28.2);
    p.setRenderHint(QPainter::Antialiasing, false);
}

QImage makeSkin(const SkinPlaces& places) {
    QImage skin = lacquer(kSkinSize);
    QPainter p(&skin);
    panelEdge(p, places.window);
    bevelRings(p, places.titleStrip.adjusted(-1, -1, 1, 1), {{0xFF05060C, 0xFF50567A}});
    sunken(p, places.well, 0xFF000000);
    counters(p, places);
    ornament(p, places.start.left(), places.message.right() + 1, places.level.bottom() + 15);
    startPlate(p, places);
    sunken(p, places.message, 0xFF090A14);
    movePad(p, places);
    aboutSocket(p, places.about);
    sunken(p, places.status, kBed);
    return skin;
}

// ------------------------------------------------------------------------------------------------
// The title strip: a glossy ruby bar in a groove of the panel; greyed and flat while the window
// is not the active one.

struct StripColours {
    QRgb top, middle, bottom, edge;
    int gloss;  // alpha of the sheen on the upper half
};

const StripColours kActive{0xFFD8404F, 0xFFA01A30, 0xFF640A1C, 0xFF2A040C, 90};
const StripColours kInactive{0xFF5E6070, 0xFF4C4E5C, 0xFF3E404C, 0xFF16171E, 0};

QImage titleStrip(const QImage& skin, QRect place, const StripColours& colours) {
    QImage strip = skin.copy(place);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(0.5, 0.5, strip.width() - 1, strip.height() - 1);
    QLinearGradient body(0, 0, 0, strip.height());
    body.setColorAt(0, QColor::fromRgba(colours.top));
    body.setColorAt(0.5, QColor::fromRgba(colours.middle));
    body.setColorAt(1, QColor::fromRgba(colours.bottom));
    p.setPen(QPen(QColor::fromRgba(colours.edge), 1.0));
    p.setBrush(body);
    p.drawRoundedRect(bar, 5, 5);
    if (colours.gloss > 0) {
        QLinearGradient sheen(0, 1, 0, 10);
        sheen.setColorAt(0, QColor(255, 255, 255, colours.gloss));
        sheen.setColorAt(1, QColor(255, 255, 255, colours.gloss / 5));
        p.setPen(Qt::NoPen);
        p.setBrush(sheen);
        p.drawRoundedRect(QRectF(2, 1.5, strip.width() - 4, 8.5), 4, 4);
    }
    p.setPen(QPen(QColor(255, 255, 255, colours.gloss > 0 ? 120 : 40), 1.0));
    p.drawLine(QPointF(5, 1.5), QPointF(strip.width() - 5, 1.5));
    return strip;
}

}  // namespace

std::vector<NamedImage> makeSkinArt(const SkinPlaces& places) {
    const QImage skin = makeSkin(places);
    return {{"SKIN", skin},
            {"TITLE_ACTIVE", titleStrip(skin, places.titleStrip, kActive)},
            {"TITLE_INACTIVE", titleStrip(skin, places.titleStrip, kInactive)}};
}

std::vector<NamedImage> makeWindowArt(const SkinPlaces& places) {
    std::vector<NamedImage> art = makeSkinArt(places);
    for (auto* make : {makeAboutFaces, makeButtonFaces, makeCursors, makeIcons})
        for (NamedImage& named : make()) art.push_back(std::move(named));
    return art;
}

// ------------------------------------------------------------------------------------------------
// The contact sheet: every picture magnified, and the window put together from them.

namespace {

const QImage& imageNamed(const std::vector<NamedImage>& art, const QString& name) {
    static const QImage none;
    const auto it = std::find_if(art.begin(), art.end(),
                                 [&](const NamedImage& named) { return named.name == name; });
    return it == art.end() ? none : it->image;
}

// What a picture button shows: its face with the key colour taken out.
QImage keyedOut(const QImage& face, QRgb key) {
    QImage out = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if ((out.pixel(x, y) | 0xFF000000) == (key | 0xFF000000)) out.setPixel(x, y, 0);
    return out;
}

QFont sampleFont(int pixels, bool bold, const QString& family = QStringLiteral("Liberation Sans")) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void text(QPainter& p, QRect box, const QString& s, QRgb colour, const QFont& font,
          int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    p.setFont(font);
    p.setPen(QColor::fromRgba(colour));
    p.drawText(box, flags, s);
}

// What the board does: keep the picture where the mask is white, then lay the tile in.
void stamp(QImage& well, QPoint at, const QImage& tile, const QImage& mask) {
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb keep = mask.isNull() ? 0 : mask.pixel(x, y);
            well.setPixel(at + QPoint(x, y),
                          (well.pixel(at + QPoint(x, y)) & keep) | tile.pixel(x, y));
        }
    }
}

// The well's own picture with a ragged heap of gems.
QImage mockWell(QSize size) {
    QImage well = makeDefaultBackground().convertToFormat(QImage::Format_RGB32);
    const std::vector<NamedImage> tiles = makeTileArt();
    std::vector<const NamedImage*> gems;
    for (const NamedImage& t : tiles)
        if (t.name.startsWith(QStringLiteral("GEMS_")) && !t.name.endsWith(QStringLiteral("_MASK")))
            gems.push_back(&t);
    if (gems.empty() || well.size() != size) return well;
    const int heights[9] = {3, 5, 2, 4, 6, 3, 2, 4, 3};
    for (int column = 0; column < 9; ++column) {
        for (int row = 0; row < heights[column]; ++row) {
            const NamedImage& gem = *gems[(column * 5 + row * 3) % gems.size()];
            stamp(well, QPoint(column * 16, (17 - row) * 16), gem.image,
                  imageNamed(tiles, gem.name + QStringLiteral("_MASK")));
        }
    }
    return well;
}

void mockTexts(QPainter& p, const SkinPlaces& places) {
    const QString product = QStringLiteral("Tumblor " TUMBLOR_VERSION);
    text(p, places.titleText, product, 0xFFFFFF00, sampleFont(12, true));
    const QFont digits = sampleFont(12, true, QStringLiteral("Liberation Mono"));
    text(p, places.score, QStringLiteral("000001250"), 0xFFE8E8E8, digits, Qt::AlignCenter);
    text(p, places.level, QStringLiteral("003"), 0xFFE8E8E8, digits, Qt::AlignCenter);
    text(p, places.lines, QStringLiteral("0042"), 0xFFE8E8E8, digits, Qt::AlignCenter);
    text(p, places.start.adjusted(19, 0, 0, 0), QStringLiteral("Start"), 0xFFFFFFFF,
         sampleFont(12, false));
    text(p, places.pause.adjusted(23, 0, 0, 0), QStringLiteral("Pause"), 0xFFFFFFFF,
         sampleFont(12, false));
    text(p, places.startKey, QStringLiteral("[F2]"), 0xFF00FFFF, sampleFont(12, false));
    text(p, places.pauseKey, QStringLiteral("[F3]"), 0xFF00FFFF, sampleFont(12, false));
    text(p, places.message, QStringLiteral("Press F2 to Start"), 0xFF00FF00, sampleFont(15, true),
         Qt::AlignCenter | Qt::TextWordWrap);
    text(p, places.status, product + QStringLiteral(" - tiles that tumble"), 0xFFFFFFFF,
         sampleFont(12, false));
}

// The window as the player sees it, with every button in one look.
QImage mockWindow(const std::vector<NamedImage>& art, const SkinPlaces& places, const QString& look,
                  const QString& title) {
    QImage window = imageNamed(art, QStringLiteral("SKIN")).copy(places.window);
    QPainter p(&window);
    p.drawImage(places.titleStrip.topLeft(), imageNamed(art, title));
    p.drawImage(places.well.topLeft(), mockWell(places.well.size()));
    const std::pair<QPoint, const char*> faces[] = {
        {places.about.topLeft(), "BTN_ABOUT"},
        {places.start.topLeft() + QPoint(0, 1), "BTN_START"},
        {places.pause.topLeft() + QPoint(0, 1), "BTN_PAUSE"},
        {places.rotate.topLeft(), "BTN_ROTATE"},
        {places.left.topLeft(), "BTN_LEFT"},
        {places.right.topLeft(), "BTN_RIGHT"},
        {places.drop.topLeft(), "BTN_DROP"},
        {places.menu.topLeft(), "BTN_MENU"},
        {places.minimize.topLeft(), "BTN_MINIMIZE"},
        {places.close.topLeft(), "BTN_CLOSE"}};
    for (const auto& [at, name] : faces) {
        const QImage& face = imageNamed(art, name + look);
        p.drawImage(at, keyedOut(face, face.width() == 16 ? facekeys::MoveKey : facekeys::GreyKey));
    }
    mockTexts(p, places);
    return window;
}

struct Cell {
    QString label;
    QImage image;
    int zoom;
};

void checker(QPainter& p, QRect box) {
    for (int y = box.top(); y <= box.bottom(); y += 8)
        for (int x = box.left(); x <= box.right(); x += 8)
            p.fillRect(QRect(x, y, 8, 8) & box, ((x - box.left()) / 8 + (y - box.top()) / 8) % 2
                                                    ? QColor(0xC8, 0xC8, 0xC8)
                                                    : QColor(0x5A, 0x5A, 0x5A));
}

// Lays cells left to right, wrapping at `width`; returns the y below the last row.
int flow(QPainter& p, const std::vector<Cell>& cells, int x0, int y, int width) {
    int x = x0, rowHeight = 0;
    for (const Cell& cell : cells) {
        const QSize size = cell.image.size() * cell.zoom;
        const int w = std::max(size.width(), 100);
        if (x + w > x0 + width) x = x0, y += rowHeight + 8, rowHeight = 0;
        const QRect box(QPoint(x, y), size);
        if (cell.image.hasAlphaChannel()) checker(p, box);
        p.drawImage(box, cell.image);
        text(p, QRect(x, y + size.height() + 2, w + 40, 12), cell.label, 0xFFDADAE0,
             sampleFont(10, false));
        x += w + 14;
        rowHeight = std::max(rowHeight, size.height() + 16);
    }
    return y + rowHeight + 8;
}

void heading(QPainter& p, int y, const QString& s) {
    text(p, QRect(16, y, 1200, 18), s, 0xFFF0F0F4, sampleFont(14, true));
}

// The buttons' three looks and both title strips where they sit, so each can be judged in place.
int drawInPlace(QPainter& p, const std::vector<NamedImage>& art, const SkinPlaces& places, int y) {
    heading(
        p, y,
        QStringLiteral("In place at 2x: up, down and over; the title strip active and inactive"));
    y += 24;
    const QRect controls(165, 122, 122, 205);
    const QString looks[] = {QStringLiteral("_UP"), QStringLiteral("_DOWN"),
                             QStringLiteral("_OVER")};
    for (int i = 0; i < 3; ++i) {
        const QImage window = mockWindow(art, places, looks[i], QStringLiteral("TITLE_ACTIVE"));
        p.drawImage(QRect(16 + i * 258, y, 244, 410), window.copy(controls));
    }
    const QString titles[] = {QStringLiteral("TITLE_ACTIVE"), QStringLiteral("TITLE_INACTIVE")};
    for (int i = 0; i < 2; ++i) {
        const QImage window = mockWindow(art, places, looks[0], titles[i]);
        p.drawImage(QRect(806, y + i * 80, 578, 64), window.copy(0, 0, window.width(), 32));
    }
    return y + 410 + 16;
}

}  // namespace

QImage makeWindowContactSheet(const std::vector<NamedImage>& art, const SkinPlaces& places) {
    QImage sheet(1540, 3000, QImage::Format_RGB32);
    sheet.fill(QColor(0x3C, 0x3D, 0x44));
    QPainter p(&sheet);
    const QImage window =
        mockWindow(art, places, QStringLiteral("_UP"), QStringLiteral("TITLE_ACTIVE"));
    heading(p, 10, QStringLiteral("The window at 1x, at 2x, and its skin at 2x"));
    p.drawImage(16, 36, window);
    p.drawImage(QRect(329, 36, 578, 740), window);
    p.drawImage(QRect(931, 36, 580, 740), imageNamed(art, QStringLiteral("SKIN")));
    int y = drawInPlace(p, art, places, 792);
    std::vector<Cell> large, faces, small;
    for (const NamedImage& named : art) {
        const QSize size = named.image.size();
        if (named.name == QStringLiteral("SKIN")) continue;
        if (size.width() > 32)
            large.push_back({named.name, named.image, 3});
        else if (named.name.startsWith(QStringLiteral("BTN_")))
            faces.push_back({named.name, named.image, 4});
        else
            small.push_back({named.name, named.image, 4});
    }
    heading(p, y, QStringLiteral("Title strips and the about button, 3x"));
    y = flow(p, large, 16, y + 24, 1508);
    heading(p, y, QStringLiteral("Button faces, 4x"));
    y = flow(p, faces, 16, y + 24, 1508);
    heading(p, y, QStringLiteral("Cursors and icons, 4x"));
    y = flow(p, small, 16, y + 24, 1508);
    p.end();
    return sheet.copy(0, 0, sheet.width(), y + 8);
}
