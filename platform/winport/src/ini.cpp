/*
 * Reads and edits INI files through functions that follow the Windows profile calls. ParseLines
 * turns the bytes into a vector of IniLine, each holding both the raw line and its decoded
 * meaning; lookups search that vector, and writers change it and pass it to Save, which joins the
 * raw lines again. Nothing is cached between calls: the functions that take a path load the file
 * anew each time. Decoded text is UTF-8 while the raw lines are GBK, and names are compared
 * without regard to ASCII case.
 */
#include "winport/ini.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "winport/encoding.h"
#include "winport/format.h"
#include "winport/text_file.h"

namespace winport {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string_view TrimTrailingBlanks(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Strips one matching pair only, so "a' stays as it is. The size test keeps a lone quote character
// from counting as both its opening and its closing quote.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'')) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only A to Z are folded. The bytes of a multi-byte UTF-8 character are all 0x80 or above, so
// other letters must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// One line of the file: its bytes as they are on disk (rewritten unchanged
// unless the line itself is edited) and what it means.
struct IniLine {
    enum class Type { Other, Section, Entry };
    std::string raw;
    Type type = Type::Other;
    std::string name;   // section or key name
    std::string value;  // entries: trimmed, quotes removed
};

// Blank lines and lines starting with ';' keep the type Other, so lookups pass over them while
// Save still writes them. The line must come without its line ending, since Save adds one.
IniLine ParseLine(std::string raw) {
    IniLine line;
    // Decoded before any searching, because the second byte of a GBK character can equal ']'
    // (0x5D) and a search of the raw bytes could cut a character in half.
    const std::string text = GbkToUtf8(raw).text;
    line.raw = std::move(raw);
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty() || trimmed.front() == ';') return line;
    if (trimmed.front() == '[') {
        const std::string_view inside = trimmed.substr(1);
        line.type = IniLine::Type::Section;
        // Text after the ']' is ignored, and without a ']' the rest of the line is the name: "[
        // Main ] x" and "[Main" both give "Main".
        line.name = TrimBlanks(inside.substr(0, inside.find(']')));
        return line;
    }
    line.type = IniLine::Type::Entry;
    // A line without '=' becomes an entry whose whole text is the name and whose value is empty,
    // so a lookup finds it and doesn't fall back to the default.
    const auto equals = trimmed.find('=');
    line.name = TrimBlanks(trimmed.substr(0, equals));
    // Trimming comes before unquoting, so blanks inside quotes survive: k = " a " gives a value of
    // three characters.
    if (equals != std::string_view::npos) line.value = Unquote(TrimBlanks(trimmed.substr(equals + 1)));
    return line;
}

IniLine SectionLine(std::string_view section) {
    std::string text(1, '[');
    text += section;
    text += ']';
    return ParseLine(Utf8ToGbk(text).text);
}

// Built as text and parsed again, so that the new line's name and value in memory are the ones a
// later load would read, with outer blanks and quotes already removed.
IniLine EntryLine(std::string_view key, std::string_view value) {
    std::string text(key);
    text += '=';
    text += value;
    return ParseLine(Utf8ToGbk(text).text);
}

enum class LoadResult { Loaded, Missing, Failed };

// Splits the undecoded bytes, which works because the second byte of a GBK character is 0x40 or
// above and so can't be a line feed. A final line needs no line feed, and a closing one adds no
// empty line: "a\nb" and "a\nb\n" both give two lines. The '\r' of a CRLF ending is dropped here,
// so Save ends such lines with '\n' alone.
std::vector<IniLine> ParseLines(std::string_view bytes) {
    std::vector<IniLine> lines;
    for (std::size_t pos = 0; pos < bytes.size();) {
        auto newline = bytes.find('\n', pos);
        if (newline == std::string_view::npos) newline = bytes.size();
        std::string raw(bytes.substr(pos, newline - pos));
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        lines.push_back(ParseLine(std::move(raw)));
        pos = newline + 1;
    }
    return lines;
}

// Missing is told apart from Failed so that a writer can start a new file from no lines, yet stops
// when a file exists but can't be read; saving then would replace its content with just the new
// lines.
LoadResult Load(const std::string& path, std::vector<IniLine>& lines) {
    lines.clear();
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        struct stat info {};
        return ::stat(path.c_str(), &info) != 0 && errno == ENOENT ? LoadResult::Missing : LoadResult::Failed;
    }
    lines = ParseLines(bytes);
    return LoadResult::Loaded;
}

bool Save(const std::string& path, const std::vector<IniLine>& lines) {
    std::string bytes;
    for (const IniLine& line : lines) {
        bytes += line.raw;
        bytes += '\n';
    }
    return WriteFileAtomic(path, bytes);
}

// The largest std::size_t, which no line index reaches. Test for it before using a result as a
// header, since kNone + 1 wraps to 0 and a search would start at the top of the file.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The first header of `section` at or after `from`, or kNone.
std::size_t FindSection(const std::vector<IniLine>& lines, std::string_view section, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].type == IniLine::Type::Section && SameName(lines[i].name, section)) return i;
    }
    return kNone;
}

// One past the last line of the section whose header is at `header`.
std::size_t SectionEnd(const std::vector<IniLine>& lines, std::size_t header) {
    std::size_t i = header + 1;
    while (i < lines.size() && lines[i].type != IniLine::Type::Section) ++i;
    return i;
}

// The first match wins when a key is repeated. The search ends at the next header, so a later
// section of the same name isn't looked at.
std::size_t FindKey(const std::vector<IniLine>& lines, std::size_t header, std::string_view key) {
    const std::size_t end = SectionEnd(lines, header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (lines[i].type == IniLine::Type::Entry && SameName(lines[i].name, key)) return i;
    }
    return kNone;
}

// The value the first section of that name gives the key, if any.
bool Lookup(const char* section, const char* key, const std::string& path, std::string& value) {
    if (!section || !key) return false;
    std::vector<IniLine> lines;
    if (Load(path, lines) != LoadResult::Loaded) return false;
    const std::size_t header = FindSection(lines, section);
    if (header == kNone) return false;
    const std::size_t entry = FindKey(lines, header, key);
    if (entry == kNone) return false;
    value = lines[entry].value;
    return true;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Removes every section of that name with all its lines.
bool DeleteSection(std::vector<IniLine>& lines, std::string_view section) {
    bool changed = false;
    for (std::size_t header = FindSection(lines, section); header != kNone;
         header = FindSection(lines, section, header)) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(header),
                    lines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(lines, header)));
        changed = true;
    }
    return changed;
}

// Removes the key from every section of that name.
bool DeleteKey(std::vector<IniLine>& lines, std::string_view section, std::string_view key) {
    bool changed = false;
    for (std::size_t header = FindSection(lines, section); header != kNone;
         header = FindSection(lines, section, header + 1)) {
        // Searches again after each erase, so repeated keys all go; otherwise the next duplicate
        // would become the value that lookups find. The erased lines lie below the header, so its
        // index stays valid.
        for (std::size_t entry = FindKey(lines, header, key); entry != kNone; entry = FindKey(lines, header, key)) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(entry));
            changed = true;
        }
    }
    return changed;
}

// Changes the first match in the first section of that name, the same one Lookup reads, and leaves
// later duplicates alone. A missing section is added at the end of the file.
void SetKey(std::vector<IniLine>& lines, std::string_view section, std::string_view key, std::string_view value) {
    const std::size_t header = FindSection(lines, section);
    if (header == kNone) {
        lines.push_back(SectionLine(section));
        lines.push_back(EntryLine(key, value));
        return;
    }
    if (const std::size_t entry = FindKey(lines, header, key); entry != kNone) {
        // The key keeps the spelling it has in the file.
        lines[entry] = EntryLine(lines[entry].name, value);
        return;
    }
    // A new key goes after the section's last entry (or its header), so
    // comments and blank lines before the next section stay there.
    std::size_t insertAt = header + 1;
    // With the header at 0, one entry at 1, a comment at 2 and the next header at 3, insertAt
    // becomes 2 and the new key lands above the comment.
    for (std::size_t i = header + 1; i < SectionEnd(lines, header); ++i) {
        if (lines[i].type == IniLine::Type::Entry) insertAt = i + 1;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), EntryLine(key, value));
}

// A line break or a '=' in a key, or a line break anywhere else, would
// write lines that read back as other sections or keys.
bool BreaksLines(const char* section, const char* key, const char* value) {
    return HasLineBreak(section) ||
           (key && (HasLineBreak(key) || std::string_view(key).find('=') != std::string_view::npos)) ||
           (value && HasLineBreak(value));
}

}  // namespace

// As in the Windows call, `size` counts a terminating null, so 16 leaves 15 bytes for the text.
// Zero returns early because size - 1 would wrap round. The default loses its trailing blanks but
// keeps its leading ones.
std::string GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                    const std::string& path, std::size_t size) {
    if (size == 0) return {};
    std::string value;
    if (!Lookup(section, key, path, value)) value = TrimTrailingBlanks(defaultValue ? defaultValue : "");
    return CutToGbkBytes(value, size - 1);
}

// The default stands in only for a key that isn't found; a key with an empty value still goes
// through Atoi.
int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const std::string& path) {
    std::string value;
    if (!Lookup(section, key, path, value)) return defaultValue;
    return Atoi(value);
}

// A null key deletes the section and a null value deletes the key. When there was nothing to
// delete the call succeeds without saving, so the file isn't rewritten or created.
bool WritePrivateProfileString(const char* section, const char* key, const char* value, const std::string& path) {
    if (!section || BreaksLines(section, key, value)) return false;

    std::vector<IniLine> lines;
    if (Load(path, lines) == LoadResult::Failed) return false;
    if (!key) {
        if (!DeleteSection(lines, section)) return true;
    } else if (!value) {
        if (!DeleteKey(lines, section, key)) return true;
    } else {
        SetKey(lines, section, key, value);
    }
    return Save(path, lines);
}

// Checks every entry before loading, so one bad entry leaves the file untouched, and saves once
// for the whole list. Names that differ only in case overwrite each other: A=1 followed by a=2
// leaves A=2. The check and SetKey both take c_str(), so text after an embedded null is neither
// checked nor written.
bool WritePrivateProfileStrings(const char* section, const std::vector<std::pair<std::string, std::string>>& entries,
                                const std::string& path) {
    if (!section) return false;
    for (const auto& [key, value] : entries)
        if (BreaksLines(section, key.c_str(), value.c_str())) return false;
    std::vector<IniLine> lines;
    if (Load(path, lines) == LoadResult::Failed) return false;
    for (const auto& [key, value] : entries) SetKey(lines, section, key.c_str(), value.c_str());
    return Save(path, lines);
}

// Names come in file order, with the first spelling kept for repeated ones. A missing or
// unreadable file gives an empty list.
std::vector<std::string> GetPrivateProfileSectionNames(const std::string& path) {
    std::vector<IniLine> lines;
    std::vector<std::string> names;
    if (Load(path, lines) != LoadResult::Loaded) return names;
    for (const IniLine& line : lines) {
        if (line.type != IniLine::Type::Section) continue;
        const bool seen =
            std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameName(n, line.name); });
        if (!seen) names.push_back(line.name);
    }
    return names;
}

// Lists the first section of that name only, so each key returned is one that Lookup can find.
std::vector<std::string> GetPrivateProfileKeys(const char* section, const std::string& path) {
    std::vector<IniLine> lines;
    std::vector<std::string> keys;
    if (!section || Load(path, lines) != LoadResult::Loaded) return keys;
    const std::size_t header = FindSection(lines, section);
    if (header == kNone) return keys;
    for (std::size_t i = header + 1; i < SectionEnd(lines, header); ++i) {
        if (lines[i].type != IniLine::Type::Entry) continue;
        const bool seen =
            std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return SameName(k, lines[i].name); });
        if (!seen) keys.push_back(lines[i].name);
    }
    return keys;
}

// Unlike the lookups, this merges nothing: repeated sections and keys are all kept in file order.
// Entries before the first header have no section to join and are dropped.
std::vector<ProfileSection> ReadProfileBytes(std::string_view bytes) {
    std::vector<ProfileSection> sections;
    for (const IniLine& line : ParseLines(bytes)) {
        if (line.type == IniLine::Type::Section) sections.push_back({line.name, {}});
        else if (line.type == IniLine::Type::Entry && !sections.empty())
            sections.back().entries.emplace_back(line.name, line.value);
    }
    return sections;
}

}  // namespace winport
