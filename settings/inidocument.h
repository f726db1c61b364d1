#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "initext.h"

// The blanks of C's isspace: what the Windows profile functions skip around names and values.
bool isIniBlank(QChar c);
QStringView trimIniBlanks(QStringView s);

// A settings file's lines as sections and keys, the way the Windows profile functions see them:
// names match without regard to case, only the first section of a name counts and in it the
// first key of a name; a new key goes after the last key of its section, a new section at the
// end. Every line keeps its place and its bytes unless it is the one changed.
//
// Each section's keys are found through an index made the first time the section is asked for,
// and lines are never moved: a taken-out line is marked, and new lines wait beside the line they
// follow until the file is written. So a file of a million lines costs one pass to read and one
// to write, however many of its values are read or written in between.
class IniDocument {
public:
    explicit IniDocument(const QByteArray& bytes);

    // The value's text as it stands after '=' (the blanks after '=' skipped), or nothing when the
    // section or the key is missing. Names are given without blanks around them.
    std::optional<QString> value(QStringView section, QStringView key) const;
    // The section's keys, each once, in the file's order: the name as its first line gives it,
    // and that line's value as value() gives it.
    struct Key {
        QString name;
        QString value;
    };
    std::vector<Key> keys(QStringView section) const;
    // Replaces the value where it stands, or adds the key (and its section).
    void setValue(QStringView section, QStringView key, const QString& value);
    void removeKey(QStringView section, QStringView key);
    QByteArray encode() const;

private:
    struct Section;
    Section* section(QStringView name) const;
    void index(Section& section) const;
    IniLine* find(Section& section, QStringView key) const;
    qsizetype anchorOf(Section& section) const;

    // The indexes are made as sections are first asked for, reads included.
    mutable IniText m_text;
    mutable std::vector<Section> m_sections;  // the first of each name, then the new ones
    QHash<QString, size_t> m_sectionByName;   // by folded name
};

// Out of line so that the class above reads as its interface.
struct IniDocument::Section {
    QString name;                        // as a new section's header gives it
    qsizetype header = -1;               // its header line, or -1 for a new section
    qsizetype end = 0;                   // one past its last line in the file
    bool indexed = false;                // firstKey, nextSame and keyLines made
    qsizetype anchor = -1;               // the line the new keys follow, while any of them is live
    std::vector<IniLine> added;          // the new keys, in the order they came
    QHash<QString, qsizetype> firstKey;  // folded name: its first line in the file
    std::vector<qsizetype> nextSame;     // by line after the header: the next of that name
    std::vector<qsizetype> keyLines;     // every key line, in order (taken-out ones dropped)
    std::vector<qsizetype> firstLines;   // the first line of each name, as the file was read
    QHash<QString, qsizetype> addedKey;  // folded name: its live line in `added`
};
