// Build-time program: draws every picture the game carries and writes them, with the Qt resource
// list that bundles them into the program, the default background beside the program, and
// contact sheets to look at the art as a whole.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "digitart.h"
#include "rawimage.h"
#include "tileart.h"
#include "windowart.h"

namespace {

bool writeImage(const QImage& image, const QString& path) {
    if (image.save(path)) return true;
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
    return false;
}

bool writeBundled(const QImage& image, const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(rawimage::encode(image)) > 0)
        return true;
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
    return false;
}

bool writeResourceList(const std::vector<NamedImage>& images, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&file);
    out << "<RCC>\n  <qresource prefix=\"/res\">\n";
    for (const NamedImage& named : images) out << "    <file>" << named.name << ".img</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: artgen RESOURCE_DIR GAME_DIR SHEET_DIR\n");
        return 2;
    }
    const QString resourceDir = argv[1], gameDir = argv[2], sheetDir = argv[3];
    for (const QString& dir : {resourceDir, gameDir + "/Graphics", sheetDir}) QDir().mkpath(dir);

    const std::vector<NamedImage> tiles = makeTileArt();
    const std::vector<NamedImage> window = makeWindowArt();
    std::vector<NamedImage> images = tiles;
    images.insert(images.end(), window.begin(), window.end());
    for (NamedImage& strip : makeDigitStrips()) images.push_back(std::move(strip));
    bool ok = true;
    for (const NamedImage& named : images)
        ok = writeBundled(named.image, resourceDir + "/" + named.name + ".img") && ok;

    // The icon a desktop's menu shows for the installed game.
    for (const NamedImage& named : window)
        if (named.name == QLatin1String("MAINICON"))
            ok = writeImage(named.image, gameDir + "/tumblor.png") && ok;

    const QImage background = makeDefaultBackground();
    ok = background.save(gameDir + "/Graphics/DefaultBack.jpg", "JPG", 92) && ok;
    ok = writeImage(makeTileContactSheet(tiles, background), sheetDir + "/tiles.png") && ok;
    ok = writeImage(makeWindowContactSheet(window), sheetDir + "/window.png") && ok;

    if (!writeResourceList(images, resourceDir + "/tumblor.qrc")) ok = false;
    return ok ? 0 : 1;
}
