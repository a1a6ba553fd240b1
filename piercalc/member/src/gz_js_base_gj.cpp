// The member base record, the member's note and the library folder.

#include "piercalc/gz_js_base_gj.h"

#include <string>
#include <string_view>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/messages.h>
#include <winport/encoding.h>

namespace {

constexpr int kBaseLineBytes = 290;
constexpr std::size_t kInlineNoteBytes = 1000;
constexpr int kNoteLineBytes = 1001;
constexpr int kNoteFlagInline = 1;
constexpr int kNoteFlagWritten = 2;  // the note lives in its own file
constexpr int kNoteVersion = 2;

void TrimLineBreaks(std::string& text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
}

// The result points into the caller's bytes and owns nothing. ReadInlineNote passes a temporary in
// its first test, which works because the comparison ends within the same expression.
std::string_view WithoutLineBreak(std::string_view bytes) {
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.remove_suffix(1);
    return bytes;
}

// The inline note of the older records, read with plain line reads.
bool ReadInlineNote(calcframe::TextFile* f, std::string& note) {
    // The markers start with "##" like the title lines that the comment-skipping reader passes
    // over, hence the plain reads.
    note.clear();
    std::string bytes;
    if (!f->ReadPhysicalLine(bytes) || WithoutLineBreak(bytes.substr(0, kInlineNoteBytes)) != "##NOTE") {
        tell_error1(1, "数据错误!");
        return false;
    }
    while (f->ReadPhysicalLine(bytes)) {
        bytes = bytes.substr(0, kInlineNoteBytes);
        if (WithoutLineBreak(bytes) == "##NOTE_END") break;
        std::string line(WithoutLineBreak(bytes));
        // The file holds GBK, the note in memory UTF-8, so each line is converted as it is added.
        note += winport::GbkToUtf8(line).text + "\n";
    }
    TrimLineBreaks(note);
    if (note.empty()) note = "补充说明:";
    return true;
}

}  // namespace

// Always writes the flag for a note in its own file, so LoadData looks for no inline note
// afterwards. The note itself is not written here; SaveNote has to be called for it.
int CGzJsBase_GJ::SaveData(calcframe::TextFile* f) {
    if (!f) return 0;
    f->Puts("##CGzJsBase_GJ\n");
    f->Printf("%d,%f,%f,%f,%f,%d,%d,%d,%d,%d\n", m_nGrade, m_fImportance, m_dValueD1, m_dValueD2, m_dValueD3,
              m_nStored1, m_nStored2, m_bSelected, m_bCalculated, kNoteFlagWritten);
    return m_PJ.SaveData(f);
}

int CGzJsBase_GJ::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!fgets_skip_comment(line, kBaseLineBytes, f)) return 0;
    // Seeded with the present values, so fields missing from a short line keep them. A missing
    // note flag counts as 0, no inline note.
    int grade = m_nGrade, stored1 = m_nStored1, stored2 = m_nStored2, selected = m_bSelected,
        calculated = m_bCalculated, noteFlag = 0;
    float importance = m_fImportance;
    double d1 = m_dValueD1, d2 = m_dValueD2, d3 = m_dValueD3;
    // Must exist before the scan. It is asked twice: after this record's line and after the
    // settings block.
    calcframe::NonFiniteWatch nonFinite;
    calcframe::vsscanf(line, "%d,%f,%g,%g,%g,%d,%d,%d,%d,%d", &grade, &importance, &d1, &d2, &d3, &stored1, &stored2,
                       &selected, &calculated, &noteFlag);
    if (!nonFinite.First().empty()) return 0;
    // A copy is needed although the settings load protects itself: the inline note after the block
    // can still fail.
    CGz_GouJian_PJ settings(m_PJ);
    if (!settings.LoadData(f) || !nonFinite.First().empty()) return 0;
    // A record whose inline note is damaged is refused whole.
    std::string note = m_strNote;
    if (noteFlag == kNoteFlagInline && !ReadInlineNote(f, note)) return 0;
    // Nothing can refuse the record from here on, so the members change together.
    m_nGrade = grade;
    m_fImportance = importance;
    m_dValueD1 = d1;
    m_dValueD2 = d2;
    m_dValueD3 = d3;
    m_nStored1 = stored1;
    m_nStored2 = stored2;
    m_bSelected = selected;
    m_bCalculated = calculated;
    m_PJ = settings;
    m_strNote = note;
    return 1;
}

int CGzJsBase_GJ::SaveNote(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kNoteVersion);
    // The length is counted in GBK, not in the UTF-8 bytes held in memory, and before escaping.
    // LoadNote measures in the same way.
    f->Printf("%d\n", static_cast<int>(winport::GbkLength(m_strNote)));
    // A note line that looks like a comment line is kept as text.
    std::string text;
    std::size_t start = 0;
    // With "a\n" the second round starts at 2, equal to the size, and adds an empty last piece;
    // the loop then leaves by the break.
    while (start <= m_strNote.size()) {
        const std::size_t end = m_strNote.find('\n', start);
        const std::string_view piece =
            std::string_view(m_strNote).substr(start, end == std::string::npos ? std::string::npos : end - start);
        text += calcframe::EscapeLineStart(piece);
        if (end == std::string::npos) break;
        text += '\n';
        start = end + 1;
    }
    f->Printf("%s\n", text);
    return 1;
}

// An empty file or an unknown version also returns 1 and leaves the note as it is.
int CGzJsBase_GJ::LoadNote(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!fgets_skip_comment(line, kNoteLineBytes, f)) return 1;
    int version = 0;
    calcframe::vsscanf(line, "%d", &version);
    if (version == 1) {
        m_strNote.clear();
        while (fgets_skip_comment(line, kNoteLineBytes, f)) {
            m_strNote += line;
            if (line.empty() || line.back() != '\n') m_strNote += '\n';
        }
    } else if (version == 2) {
        // For "ab\ncd" the length is 5: after "ab\n" 3 are read, after "cd\n" 6, and reading
        // stops. A length of 0 reads nothing, so the default caption appears.
        int length = 0;
        if (fgets_skip_comment(line, kNoteLineBytes, f)) calcframe::vsscanf(line, "%d", &length);
        m_strNote.clear();
        while (static_cast<long long>(winport::GbkLength(m_strNote)) < length &&
               fgets_skip_comment(line, kNoteLineBytes, f)) {
            m_strNote += line;
            if (line.empty() || line.back() != '\n') m_strNote += '\n';
        }
    } else {
        return 1;
    }
    TrimLineBreaks(m_strNote);
    if (m_strNote.empty()) m_strNote = "补充说明：";
    return 1;
}

// A closing separator uses up one cut: "D:/lib/a/b/c/" becomes "D:/lib/a" after three cuts and
// gives "D:/lib/".
std::string CGzJsBase_GJ::GetLibWorkPath(const std::string& path) {
    // Both separators count; a path with fewer than four has no library
    // folder.
    std::string copy = path;
    for (int cut = 0; cut < 3; ++cut) {
        const std::size_t at = copy.find_last_of("\\/");
        if (at == std::string::npos) return "";
        copy.erase(at);
    }
    const std::size_t at = copy.find_last_of("\\/");
    if (at == std::string::npos) return "";
    return copy.substr(0, at + 1);
}

std::string GetWorkPath(const std::string& path) { return CGzJsBase_GJ::GetLibWorkPath(path); }
