#include "inidocument.h"

#include <algorithm>

namespace {

const QString crlf = QStringLiteral("\r\n");

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QStringView name;
    qsizetype valueStart = 0;  // for a key: where its value begins, blanks after '=' skipped
};

ParsedLine parseLine(QStringView text) {
    const QStringView line = trimIniBlanks(text);
    if (line.isEmpty() || line.front() == u';') return {};
    if (line.front() == u'[') {
        const qsizetype close = line.lastIndexOf(u']');
        if (close > 0) return {LineKind::Section, trimIniBlanks(line.sliced(1, close - 1)), 0};
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) return {};
    qsizetype valueStart = equals + 1;
    while (valueStart < text.size() && isIniBlank(text[valueStart])) ++valueStart;
    return {LineKind::Key, trimIniBlanks(text.first(equals)), valueStart};
}

// Only a line that begins with '[' can open a section; every other line is passed over without a
// closer look, which keeps the first pass over a large file short.
bool maySection(QStringView text) {
    for (const QChar c : text)
        if (!isIniBlank(c)) return c == u'[';
    return false;
}

// A name as the hash tables hold it: two names get the same key exactly when Qt's comparison
// without regard to case finds them equal. That comparison folds each UTF-16 unit, and a low
// surrogate after a high one as the pair's code point; each folded value goes in as one unit when
// it is below the surrogates, and as two (a unit from 0xD800 up, then the low 16 bits) otherwise,
// so no two sequences give the same key.
QString folded(QStringView name) {
    QString key;
    key.reserve(name.size());
    char16_t last = 0;
    for (const QChar c : name) {
        char32_t unit = c.unicode();
        if (c.isLowSurrogate() && QChar::isHighSurrogate(last))
            unit = QChar::surrogateToUcs4(last, c.unicode());
        last = c.unicode();
        const char32_t value = unit < 0x80 ? (unit >= 'A' && unit <= 'Z' ? unit + 32 : unit)
                                           : QChar::toCaseFolded(unit);
        if (value < 0xD800) {
            key += QChar(char16_t(value));
        } else {
            key += QChar(char16_t(0xD800 + (value >> 16)));
            key += QChar(char16_t(value & 0xFFFF));
        }
    }
    return key;
}

}  // namespace

bool isIniBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

QStringView trimIniBlanks(QStringView s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isIniBlank(s[begin])) ++begin;
    while (end > begin && isIniBlank(s[end - 1])) --end;
    return s.sliced(begin, end - begin);
}

IniDocument::IniDocument(const QByteArray& bytes) : m_text(decodeIni(bytes)) {
    const QList<IniLine>& lines = m_text.lines;
    Section* open = nullptr;  // the section whose lines are being passed, when it counts
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!maySection(lines[i].text)) continue;
        const ParsedLine parsed = parseLine(lines[i].text);
        if (parsed.kind != LineKind::Section) continue;
        if (open) open->end = i;
        open = nullptr;
        const QString name = folded(parsed.name);
        if (m_sectionByName.contains(name)) continue;
        m_sectionByName.insert(name, m_sections.size());
        open = &m_sections.emplace_back();
        open->header = i;
    }
    if (open) open->end = lines.size();
}

IniDocument::Section* IniDocument::section(QStringView name) const {
    const auto found = m_sectionByName.constFind(folded(name));
    return found == m_sectionByName.cend() ? nullptr : &m_sections[*found];
}

// Backwards, so that each line of a name learns the next one and the table keeps the first.
void IniDocument::index(Section& section) const {
    if (section.indexed) return;
    section.indexed = true;
    if (section.header < 0) return;
    const qsizetype first = section.header + 1;
    section.nextSame.assign(size_t(section.end - first), -1);
    for (qsizetype i = section.end - 1; i >= first; --i) {
        const ParsedLine parsed = parseLine(m_text.lines[i].text);
        if (parsed.kind != LineKind::Key) continue;
        section.keyLines.push_back(i);
        const QString name = folded(parsed.name);
        if (const auto later = section.firstKey.find(name); later != section.firstKey.end()) {
            section.nextSame[size_t(i - first)] = *later;
            *later = i;
        } else {
            section.firstKey.insert(name, i);
        }
    }
    std::reverse(section.keyLines.begin(), section.keyLines.end());
    section.firstLines.reserve(size_t(section.firstKey.size()));
    for (const qsizetype line : std::as_const(section.firstKey)) section.firstLines.push_back(line);
    std::sort(section.firstLines.begin(), section.firstLines.end());
}

IniLine* IniDocument::find(Section& section, QStringView key) const {
    index(section);
    const QString name = folded(key);
    QList<IniLine>& lines = m_text.lines;
    if (const auto found = section.firstKey.find(name); found != section.firstKey.end()) {
        qsizetype line = *found;
        while (line >= 0 && lines[line].removed)
            line = section.nextSame[size_t(line - section.header - 1)];
        if (line >= 0) {
            *found = line;
            return &lines[line];
        }
        section.firstKey.erase(found);
    }
    const auto added = section.addedKey.constFind(name);
    return added == section.addedKey.cend() ? nullptr : &section.added[size_t(*added)];
}

std::optional<QString> IniDocument::value(QStringView sectionName, QStringView key) const {
    Section* found = section(sectionName);
    const IniLine* line = found ? find(*found, key) : nullptr;
    if (!line) return std::nullopt;
    return line->text.sliced(parseLine(line->text).valueStart);
}

// Each name once: where its first line was taken out, the next line of that name stands in for
// it, in its own place.
std::vector<IniDocument::Key> IniDocument::keys(QStringView sectionName) const {
    std::vector<Key> keys;
    Section* found = section(sectionName);
    if (!found) return keys;
    index(*found);
    std::vector<qsizetype> lines;
    lines.reserve(found->firstLines.size());
    for (qsizetype line : found->firstLines) {
        while (line >= 0 && m_text.lines[line].removed)
            line = found->nextSame[size_t(line - found->header - 1)];
        if (line >= 0) lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    const auto take = [&](const IniLine& line) {
        const ParsedLine parsed = parseLine(line.text);
        if (!line.removed && !parsed.name.isEmpty())
            keys.push_back({parsed.name.toString(), line.text.sliced(parsed.valueStart)});
    };
    for (const qsizetype line : lines) take(m_text.lines[line]);
    for (const IniLine& line : found->added) take(line);
    return keys;
}

// New keys follow the section's last key, or its header; once placed they stay, and the next
// ones follow them, as long as any of them is still there.
qsizetype IniDocument::anchorOf(Section& section) const {
    const bool live = std::any_of(section.added.begin(), section.added.end(),
                                  [](const IniLine& line) { return !line.removed; });
    if (live) return section.anchor;
    section.added.clear();
    section.addedKey.clear();
    while (!section.keyLines.empty() && m_text.lines[section.keyLines.back()].removed)
        section.keyLines.pop_back();
    return section.keyLines.empty() ? section.header : section.keyLines.back();
}

void IniDocument::setValue(QStringView sectionName, QStringView key, const QString& value) {
    Section* found = section(sectionName);
    if (!found) {
        m_sectionByName.insert(folded(sectionName), m_sections.size());
        found = &m_sections.emplace_back();
        found->name = sectionName.toString();
        found->indexed = true;
    }
    if (IniLine* line = find(*found, key)) {
        const QString written = line->text.first(parseLine(line->text).valueStart) + value;
        // A value that stays as it was leaves its line alone, line break and all.
        if (written == line->text) return;
        line->text = written;
        line->size = -1;
        line->lineBreak = crlf;
        return;
    }
    found->anchor = anchorOf(*found);
    found->addedKey.insert(folded(key), qsizetype(found->added.size()));
    found->added.push_back({key.toString() + u'=' + value, crlf});
}

void IniDocument::removeKey(QStringView sectionName, QStringView key) {
    Section* found = section(sectionName);
    IniLine* line = found ? find(*found, key) : nullptr;
    if (!line) return;
    line->removed = true;
    found->addedKey.remove(folded(key));
}

QByteArray IniDocument::encode() const {
    // The new keys of each section of the file, after the line they follow.
    std::vector<std::pair<qsizetype, const Section*>> blocks;
    for (const Section& section : m_sections)
        if (section.header >= 0 && !section.added.empty())
            blocks.push_back({section.anchor, &section});
    std::sort(blocks.begin(), blocks.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QByteArray out = m_text.head;
    out.reserve(m_text.bytes.size() + 4096);
    const IniLine* pending = nullptr;  // the last line, written once it is known what follows
    const auto put = [&](const IniLine& line) {
        if (line.removed) return;
        if (pending) appendIniLine(out, m_text, *pending, true);
        pending = &line;
    };
    auto block = blocks.begin();
    for (qsizetype i = 0; i < m_text.lines.size(); ++i) {
        put(m_text.lines[i]);
        for (; block != blocks.end() && block->first == i; ++block)
            for (const IniLine& line : block->second->added) put(line);
    }
    // New sections, at the end in the order they came.
    std::vector<IniLine> headers;
    headers.reserve(m_sections.size());
    for (const Section& section : m_sections) {
        if (section.header >= 0 || section.added.empty()) continue;
        headers.push_back({u'[' + section.name + u']', crlf});
        put(headers.back());
        for (const IniLine& line : section.added) put(line);
    }
    if (pending) appendIniLine(out, m_text, *pending, false);
    return out + m_text.tail;
}
