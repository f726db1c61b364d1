// Build-time program: draws every picture the game carries and writes them, with the Qt resource
// list that bundles them into the program, the default background beside the program, and
// contact sheets to look at the art as a whole, and the icon at the sizes of a desktop's icon
// theme. The skin is painted around the controls where the main window's design places them.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "digitart.h"
#include "rawimage.h"
#include "themeicons.h"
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

// The theme's layout, ICON_DIR/hicolor/48x48/apps/tumblor.png and so on, ready to be installed.
bool writeThemeIcons(const std::vector<NamedImage>& window, const QString& iconDir) {
    QImage icon16, icon32, icon48;
    for (const NamedImage& named : window) {
        if (named.name == QLatin1String("MAINICON")) icon32 = named.image;
        if (named.name == QLatin1String("MAINICON_16")) icon16 = named.image;
        if (named.name == QLatin1String("MAINICON_48")) icon48 = named.image;
    }
    bool ok = true;
    for (const ThemeIcon& icon : makeThemeIcons(icon16, icon32, icon48)) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(iconDir).arg(icon.size);
        ok = QDir().mkpath(dir) && writeImage(icon.image, dir + "/tumblor.png") && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: artgen RESOURCE_DIR GAME_DIR SHEET_DIR ICON_DIR MAIN_FORM_UI\n");
        return 2;
    }
    const QString resourceDir = argv[1], gameDir = argv[2], sheetDir = argv[3], iconDir = argv[4];
    QString error;
    const std::optional<SkinPlaces> places = skinPlaces(readFormGeometry(argv[5]), &error);
    if (!places) {
        std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
        return 1;
    }
    for (const QString& dir : {resourceDir, gameDir + "/Graphics", sheetDir}) QDir().mkpath(dir);

    const std::vector<NamedImage> tiles = makeTileArt();
    const std::vector<NamedImage> window = makeWindowArt(*places);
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
    ok = writeThemeIcons(window, iconDir) && ok;

    const QImage background = makeDefaultBackground();
    ok = background.save(gameDir + "/Graphics/DefaultBack.jpg", "JPG", 92) && ok;
    ok = writeImage(makeTileContactSheet(tiles, background), sheetDir + "/tiles.png") && ok;
    ok = writeImage(makeWindowContactSheet(window, *places), sheetDir + "/window.png") && ok;

    if (!writeResourceList(images, resourceDir + "/tumblor.qrc")) ok = false;
    return ok ? 0 : 1;
}
