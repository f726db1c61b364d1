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

quint32 bigEndian32(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | uchar(bytes[at + i]);
    return value;
}

// A PNG is whole when its chunks, each skipped by its length, lead to the end chunk.
bool pngComplete(const QByteArray& bytes) {
    qint64 at = 8;
    while (at + 8 <= bytes.size()) {
        const qint64 length = bigEndian32(bytes, at);
        if (bytes.mid(at + 4, 4) == "IEND") return true;
        at += 12 + length;
    }
    return false;
}

// A WebP is whole when its container holds as many bytes as it says.
bool webpComplete(const QByteArray& bytes) {
    return bytes.size() >= 12 && littleEndian(bytes, 4, 4) + 8 <= bytes.size();
}

// Blocks of data, each led by its length, up to an empty one; the place after it, or -1.
qint64 skipSubBlocks(const QByteArray& bytes, qint64 at) {
    while (at < bytes.size()) {
        const int length = uchar(bytes[at]);
        at += 1 + length;
        if (length == 0) return at;
    }
    return -1;
}

// The game shows a GIF's first frame: whole when the file holds that frame to its end.
bool gifComplete(const QByteArray& bytes) {
    if (bytes.size() < 13) return false;
    const auto colourTable = [](uchar flags) { return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0; };
    qint64 at = 13 + colourTable(uchar(bytes[10]));
    while (at >= 0 && at < bytes.size()) {
        const uchar block = uchar(bytes[at]);
        if (block == 0x21) {  // an extension: its label, then its data
            at = skipSubBlocks(bytes, at + 2);
        } else if (block == 0x2C && at + 10 < bytes.size()) {  // the frame: its header, its pixels
            at += 10 + colourTable(uchar(bytes[at + 9])) + 1;
            return skipSubBlocks(bytes, at) > 0;
        } else {
            return false;
        }
    }
    return false;
}

// How each format's files begin, what a file that does not is called, and when one is whole.
struct PictureFormat {
    const char* name;
    QByteArray start;
    const char* notIt;
    bool (*complete)(const QByteArray&);
};

const PictureFormat& formatOf(const QByteArray& name) {
    static const PictureFormat formats[] = {
        {"jpeg", QByteArray("\xFF\xD8\xFF"), QT_TRANSLATE_NOOP("Files", "it is not a JPEG picture"),
         jpegComplete},
        {"png", QByteArray("\x89PNG\r\n\x1A\n"),
         QT_TRANSLATE_NOOP("Files", "it is not a PNG picture"), pngComplete},
        {"webp", QByteArray("RIFF"), QT_TRANSLATE_NOOP("Files", "it is not a WebP picture"),
         webpComplete},
        {"gif", QByteArray("GIF8"), QT_TRANSLATE_NOOP("Files", "it is not a GIF picture"),
         gifComplete},
        {"bmp", QByteArray("BM"), QT_TRANSLATE_NOOP("Files", "it is not a Windows bitmap"),
         nullptr}};
    for (const PictureFormat& format : formats)
        if (name == format.name) return format;
    return formats[std::size(formats) - 1];
}

bool startsAs(const QByteArray& bytes, const PictureFormat& format) {
    if (!bytes.startsWith(format.start)) return false;
    if (format.start == "RIFF") return bytes.mid(8, 4) == "WEBP";
    if (format.start == "GIF8") return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
    return true;
}

// The size the file declares, read from its header alone. Qt's bitmap reader gives none for a
// size it would not decode, so a bitmap's own header is read here.
QSize declaredSize(const QString& path, const std::optional<BitmapHeader>& bitmap) {
    if (!bitmap) return checkedPictureReader(path)->size();
    const auto clamp = [](qint64 n) { return int(qMin(qAbs(n), qint64(INT_MAX))); };
    return {clamp(bitmap->width), clamp(bitmap->height)};
}

QByteArray readSmallFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        refuse(path, QCoreApplication::translate("Files", "it is not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QCoreApplication::translate("Files", "Cannot open file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    if (file.size() == 0) refuse(path, QCoreApplication::translate("Files", "the file is empty"));
    if (file.size() > maxFileBytes)
        refuse(path, QCoreApplication::translate("Files", "the file is too large"));
    return file.readAll();
}

}  // namespace

void checkPictureFile(const QString& path, const QByteArray& formatName) {
    const QByteArray bytes = readSmallFile(path);
    const PictureFormat& format = formatOf(formatName);
    const bool bmp = format.complete == nullptr;
    if (!startsAs(bytes, format)) refuse(path, QCoreApplication::translate("Files", format.notIt));
    const std::optional<BitmapHeader> bitmap = bmp ? bitmapHeader(bytes) : std::nullopt;
    const QSize size = declaredSize(path, bitmap);
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > maxPictureBytes)
        refuse(path, QCoreApplication::translate("Files", "at %1 x %2 pixels it is too large")
                         .arg(size.width())
                         .arg(size.height()));
    const bool complete = bmp ? bitmap && bitmapComplete(bytes, *bitmap) : format.complete(bytes);
    if (!complete) refuse(path, QCoreApplication::translate("Files", "the file is cut short"));
}

std::unique_ptr<QImageReader> checkedPictureReader(const QString& path) {
    auto reader = std::make_unique<QImageReader>(path);
    // Decoding is always full size, full colour, best quality: the reader's defaults.
    reader->setAutoTransform(false);
    return reader;
}
