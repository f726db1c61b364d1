#include "picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "guard.h"
#include "picturefile.h"

namespace {

QByteArray decoderFor(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) return "jpeg";
    if (extension == QLatin1String("bmp")) return "bmp";
    return {};
}

}  // namespace

TBitmap LoadPicture(const QString& path) {
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    const QByteArray format = decoderFor(path);
    if (format.isEmpty())
        throw Exception(QCoreApplication::translate("Files", "Unknown picture file extension (.%1)")
                            .arg(info.suffix()));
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
    const QImage image = reader->read();
    if (image.isNull())
        throw Exception(QCoreApplication::translate("Files", "The picture %1 cannot be read: %2")
                            .arg(info.fileName(), reader->errorString()));
    return TBitmap(image);
}
