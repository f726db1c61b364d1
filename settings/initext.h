#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A settings file's bytes as lines of text, and back. Files come from many editors: UTF-8, the
// Windows Western code page, or UTF-16 with a byte order mark; lines end in CR LF, LF or CR
// alone; an old editor may end the file with Ctrl-Z. Going back, every line whose text did not
// change is written exactly as it was read, so a save never garbles what it was not about.
enum class IniEncoding { EightBit, Utf16LE, Utf16BE };

struct IniLine {
    QString text;
    QString lineBreak;     // "\r\n", "\n", "\r", or empty for a last line without one
    qsizetype from = 0;    // where its text stands in the bytes read
    qsizetype size = -1;   // how many bytes; -1 when the text is new or changed
    bool removed = false;  // taken out: written no more
};

struct IniText {
    IniEncoding encoding = IniEncoding::EightBit;
    QByteArray bytes;  // as read
    QByteArray head;   // the byte order mark written back in front
    QList<IniLine> lines;
    QByteArray tail;  // the Ctrl-Z bytes after the last line, and half a UTF-16 unit if any
};

IniText decodeIni(const QByteArray& bytes);
// One line as the file is written: unchanged text as the bytes it was read from, other text in
// the file's encoding. A line without a break gets "\r\n" when `followed` by another.
void appendIniLine(QByteArray& out, const IniText& text, const IniLine& line, bool followed);
