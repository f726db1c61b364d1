#include "picture.h"

#include <QFileInfo>
#include <QImageReader>

#include "guard.h"

namespace {

QByteArray decoderFor(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) return "jpeg";
    if (extension == QLatin1String("bmp")) return "bmp";
    return {};
}

}  // namespace

TBitmap LoadPicture(const QString& path) {
    const QByteArray format = decoderFor(path);
    const QString name = QFileInfo(path).fileName();
    if (format.isEmpty())
        throw Exception(
            QStringLiteral("Unknown picture file extension (.%1)").arg(QFileInfo(path).suffix()));
    if (!QFileInfo(path).isFile())
        throw Exception(QStringLiteral("Cannot open file \"%1\". No such file.").arg(path));
    QImageReader reader(path, format);
    // Decoding is always full size, full colour, best quality: the reader's defaults.
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull())
        throw Exception(
            QStringLiteral("The picture %1 cannot be read: %2").arg(name, reader.errorString()));
    return TBitmap(image);
}
