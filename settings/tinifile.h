#pragma once

#include <QString>
#include <QStringList>

#include "inidocument.h"

// The settings file in the Windows profile format, so that a file made on Windows reads here and
// ours reads there: names match without regard to case, blanks around names and values and a
// pair of quotes around a value do not count, and a write changes only the one line it is about
// (a new key goes to the end of its section, a new section to the end of the file). Everything
// else in the file, comments and hand-made keys included, is left as it was, byte for byte.
//
// The file is read once, when the object is made; writes change that copy, and UpdateFile puts
// all of them on disk in one atomic replace. So a save of many values is never half done on
// disk, whatever stops it, and a large file costs one read and one write per save.
class TIniFile {
public:
    explicit TIniFile(QString fileName);

    const QString& FileName() const { return m_fileName; }

    // The value, or defaultValue when the file, the section or the key is missing; a key with an
    // empty value reads as empty.
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // The names of the section's keys, in the file's order, each once.
    QStringList ReadSection(const QString& section) const;
    // The same names, each with the value ReadString gives it, in one pass over the section.
    QList<std::pair<QString, QString>> ReadSectionValues(const QString& section) const;
    // Changes the value in this object's copy of the file; UpdateFile writes it.
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Takes the key's line out of this object's copy of the file, if there is one.
    void DeleteKey(const QString& section, const QString& key);
    // Replaces the file by the changed copy, unless nothing changed. Throws Exception "Unable to
    // write to <full path>" when it cannot; the file on disk is then the one it was before.
    void UpdateFile();

private:
    QString m_fileName;
    QString m_path;      // absolute, as the player reads it in a message
    bool m_read = true;  // false when the file exists but could not be read
    IniDocument m_text;
    QByteArray m_onDisk;  // what the file holds as far as this object knows
};
