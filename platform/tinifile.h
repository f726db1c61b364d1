#pragma once

#include <QString>

// The settings file in the Windows profile format, so that a file made on Windows reads here and
// ours reads there: names match without regard to case, blanks around names and values and a
// pair of quotes around a value do not count, and a write changes only the one line it is about
// (a new key goes to the end of its section, a new section to the end of the file). Everything
// else in the file, comments and hand-made keys included, is left as it was.
//
// Each call opens the file afresh, so a file edited while the game runs is seen at once. A write
// replaces the whole file atomically, so a crash or a full disk never leaves half a file behind.
class TIniFile {
public:
    explicit TIniFile(QString fileName);

    const QString& FileName() const { return m_fileName; }

    // The value, or defaultValue when the file, the section or the key is missing; a key with an
    // empty value reads as empty.
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // Throws Exception "Unable to write to <full path>" when the file or its folder cannot be
    // written; the file on disk is then the one from before the call.
    void WriteString(const QString& section, const QString& key, const QString& value);

private:
    QString m_fileName;
};
