#include "picturefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <climits>
#include <optional>

#include "guard.h"

namespace {

// What a decoded picture may take in memory, as 32-bit pixels; the decoders' own default limit.
// A file larger than that, with room for a bitmap's headers, cannot hold a picture we take.
constexpr qint64 maxPictureBytes = 128LL * 1024 * 1024;
constexpr qint64 maxFileBytes = maxPictureBytes + 64 * 1024;

[[noreturn]] void refuse(const QString& path, const QString& reason) {
    throw Exception(QCoreApplication::translate("Files", "The picture %1 cannot be read: %2")
                        .arg(QFileInfo(path).fileName(), reason));
}

qint64 littleEndian(const QByteArray& bytes, qsizetype at, int size) {
    qint64 value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | uchar(bytes[at + i]);
    return value;
}

// A JPEG ends with its end-of-image marker. Segments are skipped by their length, so that a
// thumbnail inside one does not count; in the compressed data a 0xFF byte is followed by 0
// or by a restart marker, and neither has a length.
bool jpegComplete(const QByteArray& bytes) {
    qsizetype at = 2;
    for (;;) {
        at = bytes.indexOf('\xFF', at);
        if (at < 0 || at + 1 >= bytes.size()) return false;
        const uchar marker = uchar(bytes[at + 1]);
        if (marker == 0xD9) return true;
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (at + 1 >= bytes.size()) return false;
        at += uchar(bytes[at]) << 8 | uchar(bytes[at + 1]);
    }
}

struct BitmapHeader {
    qint64 width = 0, height = 0, bits = 0, compression = 0, pixelsAt = 0;
};

// The old OS/2 header has 16-bit sizes; every later one starts with the Windows fields.
std::optional<BitmapHeader> bitmapHeader(const QByteArray& bytes) {
    if (bytes.size() < 30) return std::nullopt;
    const bool core = littleEndian(bytes, 14, 4) == 12;
    if (!core && bytes.size() < 34) return std::nullopt;
    BitmapHeader header;
    header.width = core ? littleEndian(bytes, 18, 2) : qint32(littleEndian(bytes, 18, 4));
    header.height = core ? littleEndian(bytes, 20, 2) : qint32(littleEndian(bytes, 22, 4));
    header.bits = littleEndian(bytes, core ? 24 : 28, 2);
    header.compression = core ? 0 : littleEndian(bytes, 30, 4);
    header.pixelsAt = littleEndian(bytes, 10, 4);
    return header;
}

// Uncompressed rows have a fixed size, so the pixels the header promises must all be there.
// Run-length packed rows have none; their decoder stops at the end of the data by itself.
bool bitmapComplete(const QByteArray& bytes, const BitmapHeader& header) {
    constexpr qint64 plain = 0, bitFields = 3, alphaBitFields = 6;
    if (header.compression != plain && header.compression != bitFields &&
        header.compression != alphaBitFields)
        return true;
    const qint64 rowBytes = (qAbs(header.width) * header.bits + 31) / 32 * 4;
    const qint64 pixelBytes = bytes.size() - header.pixelsAt;
    return rowBytes == 0 || (pixelBytes >= 0 && qAbs(header.height) <= pixelBytes / rowBytes);
}

// The size the file declares, read from its header alone. Qt's bitmap reader gives none for a
// size it would not decode, so a bitmap's own header is read here.
QSize declaredSize(const QString& path, const std::optional<BitmapHeader>& bitmap) {
    if (!bitmap) return checkedPictureReader(path)->size();
    const auto clamp = [](qint64 n) { return int(qMin(qAbs(n), qint64(INT_MAX))); };
    return {clamp(bitmap->width), clamp(bitmap->height)};
}

QByteArray readSmallFile(const QString& path) {
    if (!QFileInfo(path).isFile()) refuse(path, QStringLiteral("it is not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QCoreApplication::translate("Files", "Cannot open file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    if (file.size() == 0) refuse(path, QStringLiteral("the file is empty"));
    if (file.size() > maxFileBytes) refuse(path, QStringLiteral("the file is too large"));
    return file.readAll();
}

}  // namespace

void checkPictureFile(const QString& path, const QByteArray& format) {
    const QByteArray bytes = readSmallFile(path);
    const bool jpeg = format == "jpeg";
    if (!bytes.startsWith(jpeg ? QByteArray("\xFF\xD8\xFF") : QByteArray("BM")))
        refuse(path, jpeg ? QStringLiteral("it is not a JPEG picture")
                          : QStringLiteral("it is not a Windows bitmap"));
    const std::optional<BitmapHeader> bitmap = jpeg ? std::nullopt : bitmapHeader(bytes);
    const QSize size = declaredSize(path, bitmap);
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > maxPictureBytes)
        refuse(path, QStringLiteral("at %1 x %2 pixels it is too large")
                         .arg(size.width())
                         .arg(size.height()));
    const bool complete = jpeg ? jpegComplete(bytes) : bitmap && bitmapComplete(bytes, *bitmap);
    if (!complete) refuse(path, QStringLiteral("the file is cut short"));
}

std::unique_ptr<QImageReader> checkedPictureReader(const QString& path) {
    auto reader = std::make_unique<QImageReader>(path);
    // Decoding is always full size, full colour, best quality: the reader's defaults.
    reader->setAutoTransform(false);
    return reader;
}
