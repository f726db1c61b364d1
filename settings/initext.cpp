#include "initext.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString lf = QStringLiteral("\n");
const QString cr = QStringLiteral("\r");
const QByteArray utf8Mark("\xEF\xBB\xBF");
constexpr char16_t ctrlZ = 0x1A;

// The file's code units: bytes, or UTF-16 units in the order its byte order mark gives.
struct Units {
    const char* data;
    qsizetype count;
    IniEncoding encoding;

    int width() const { return encoding == IniEncoding::EightBit ? 1 : 2; }
    char16_t operator[](qsizetype i) const {
        if (encoding == IniEncoding::EightBit) return uchar(data[i]);
        const auto first = uchar(data[2 * i]);
        const auto second = uchar(data[2 * i + 1]);
        return encoding == IniEncoding::Utf16BE ? char16_t(first << 8 | second)
                                                : char16_t(second << 8 | first);
    }
};

// Settings files from before UTF-8 are in the Windows Western code page. Qt has that code page
// only through ICU, which not every build carries; only 0x80-0x9F differ from Latin-1 anyway.
// The five bytes the code page leaves undefined map to the control characters of the same
// number, as Windows maps them.
QString fromWindows1252(QByteArrayView bytes) {
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<uchar>(bytes[i]);
        text[i] = byte >= 0x80 && byte < 0xA0 ? QChar(high[byte - 0x80]) : QChar(byte);
    }
    return text;
}

bool isAscii(QByteArrayView bytes) {
    for (const char byte : bytes)
        if (uchar(byte) >= 0x80) return false;
    return true;
}

// Decided line by line: a player's name typed in UTF-8 stays itself even when a comment
// further down was saved by an editor in the old code page.
QString decodeEightBit(QByteArrayView bytes) {
    if (isAscii(bytes)) return QString::fromLatin1(bytes);
    // Stateless, so that a lone lead byte at the end of the line counts as an error too.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

QString decodeLine(const Units& units, qsizetype begin, qsizetype end) {
    const qsizetype width = units.width();
    if (width == 1) return decodeEightBit(QByteArrayView(units.data + begin, end - begin));
    QString text(end - begin, Qt::Uninitialized);
    for (qsizetype i = begin; i < end; ++i) text[i - begin] = QChar(units[i]);
    return text;
}

void addLine(IniText& text, const Units& units, qsizetype begin, qsizetype end,
             const QString& lineBreak) {
    const qsizetype width = units.width();
    const qsizetype from = units.data - text.bytes.constData() + begin * width;
    text.lines.emplaceBack(
        IniLine{decodeLine(units, begin, end), lineBreak, from, (end - begin) * width});
}

void splitLines(IniText& text, const Units& units, qsizetype end) {
    qsizetype begin = 0;
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t unit = units[i];
        if (unit != u'\n' && unit != u'\r') continue;
        const bool pair = unit == u'\r' && i + 1 < end && units[i + 1] == u'\n';
        addLine(text, units, begin, i, pair ? crlf : unit == u'\r' ? cr : lf);
        if (pair) ++i;
        begin = i + 1;
    }
    if (begin < end) addLine(text, units, begin, end, QString());
}

IniEncoding encodingOf(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE")) return IniEncoding::Utf16LE;
    if (bytes.startsWith("\xFE\xFF")) return IniEncoding::Utf16BE;
    return IniEncoding::EightBit;
}

void append(QByteArray& out, QStringView text, IniEncoding encoding) {
    if (encoding == IniEncoding::EightBit) {
        out += text.toUtf8();
        return;
    }
    const bool big = encoding == IniEncoding::Utf16BE;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        out.append(big ? high : low).append(big ? low : high);
    }
}

}  // namespace

IniText decodeIni(const QByteArray& bytes) {
    IniText text;
    text.bytes = bytes;
    text.encoding = encodingOf(bytes);
    qsizetype start = 0;
    if (text.encoding != IniEncoding::EightBit) {
        start = 2;
        text.head = bytes.first(2);
    }
    // A UTF-8 mark is left out when written: the Windows profile functions would take it for
    // part of the first line. Two editors in turn can each have put one in front.
    while (text.encoding == IniEncoding::EightBit &&
           QByteArrayView(bytes).sliced(start).startsWith(utf8Mark))
        start += utf8Mark.size();
    Units units{bytes.constData() + start, 0, text.encoding};
    units.count = (bytes.size() - start) / units.width();
    qsizetype end = units.count;
    // Old editors mark the end of a text with Ctrl-Z; it belongs to no line.
    while (end > 0 && units[end - 1] == ctrlZ) --end;
    text.tail = bytes.sliced(start + end * units.width());
    // Room for the lines at once: a file of a million lines is not copied over and over.
    text.lines.reserve(bytes.count('\n') + 1);
    splitLines(text, units, end);
    return text;
}

void appendIniLine(QByteArray& out, const IniText& text, const IniLine& line, bool followed) {
    if (line.size >= 0)
        out.append(QByteArrayView(text.bytes).sliced(line.from, line.size));
    else
        append(out, line.text, text.encoding);
    append(out, line.lineBreak.isEmpty() && followed ? crlf : line.lineBreak, text.encoding);
}
