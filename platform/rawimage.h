#pragma once

#include <QByteArray>
#include <QImage>
#include <cstring>

// The game's pictures are bundled as raw 32-bit pixels behind a small header, so that loading
// one is a look at memory already in the program: no decoder, no image plugins at start-up.
//   "TIMG", width, height, QImage::Format (each a 32-bit integer in the machine's order), pixels.
namespace rawimage {

inline constexpr char Magic[4] = {'T', 'I', 'M', 'G'};
inline constexpr qsizetype HeaderSize = 16;

inline QByteArray encode(const QImage& picture) {
    const QImage image = picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_ARGB32)
                                                   : picture.convertToFormat(QImage::Format_RGB32);
    const qint32 header[3] = {image.width(), image.height(), qint32(image.format())};
    QByteArray bytes(Magic, 4);
    bytes.append(reinterpret_cast<const char*>(header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return bytes;
}

// A picture over the given bytes, without a copy: they must outlive it (the program's own
// resources do). A null picture when the bytes are no such picture.
inline QImage decode(const uchar* data, qsizetype size) {
    if (size < HeaderSize || std::memcmp(data, Magic, 4) != 0) return {};
    qint32 header[3];
    std::memcpy(header, data + 4, sizeof header);
    const auto [width, height, format] = header;
    const bool known = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    if (!known || width <= 0 || height <= 0 || size - HeaderSize < qsizetype(width) * height * 4)
        return {};
    return QImage(data + HeaderSize, width, height, width * 4, QImage::Format(format));
}

}  // namespace rawimage
