/*
 * Turns a picture file into a TBitmap: the extension picks the format, the file's bytes are
 * checked against it, and only then is the picture decoded. A step that fails throws an Exception.
 */
#include "picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "guard.h"
#include "picturefile.h"

namespace {

// Only the part after the last dot counts, in lower case: "Photo.JPG" gives "jpeg", and an unknown
// or absent extension gives an empty array.
QByteArray decoderFor(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) return "jpeg";
    for (const char* format : {"png", "webp", "gif", "bmp"})
        if (extension == QLatin1String(format)) return format;
    return {};
}

}  // namespace

TBitmap LoadPicture(const QString& path) {
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    const QByteArray format = decoderFor(path);
    // An empty format has to stop here, as checkPictureFile takes a name it does not know for a
    // bitmap.
    if (format.isEmpty())
        throw Exception(QCoreApplication::translate("Files",
                                                    "The picture %1 cannot be read: the "
                                                    "game reads JPEG, PNG, WebP, GIF and "
                                                    "bitmap pictures")
                            .arg(info.fileName()));
    if (info.isDir())
        throw Exception(
            QCoreApplication::translate("Files", "Cannot open file \"%1\". It is a folder.")
                .arg(shown));
    if (!info.exists())
        throw Exception(
            QCoreApplication::translate("Files", "Cannot open file \"%1\". No such file.")
                .arg(shown));
    checkPictureFile(path, format);
    const std::unique_ptr<QImageReader> reader = checkedPictureReader(path);
    // A single read yields an animation's first frame; a null image means that decoding failed
    // although the checks passed.
    const QImage image = reader->read();
    if (image.isNull())
        throw Exception(QCoreApplication::translate("Files", "The picture %1 cannot be read: %2")
                            .arg(info.fileName(), reader->errorString()));
    return TBitmap(image);
}
