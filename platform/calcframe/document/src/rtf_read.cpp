// RTF → document: the subset the writer produces, read without recursion
// and bounded by the bytes given.
#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <winport/encoding.h>

#include "calcframe/doc_rtf.h"

namespace calcframe::doc {
namespace {

// Scans RTF bytes once from front to back and builds a Document. Run splits the input into braces,
// control words and characters; a stack of group states says where characters go and how they
// look, while paragraph and row properties live outside the stack. Text gathers in an open
// paragraph, paragraphs in cells, cells in rows and rows in a pending table, which becomes a block
// when a paragraph outside a table follows or the input ends. Pictures gather separately and join
// the open paragraph when their group closes.
constexpr int kMaxDepth = 256;
constexpr std::size_t kMaxWordLength = 32;
constexpr int kMaxTwips = 1000000;  // lengths beyond 17 m are cut there

// The bound keeps differences of two lengths, such as the cell widths in EndRow, far inside the
// range of int.
int Length(int twips) { return std::clamp(twips, -kMaxTwips, kMaxTwips); }

enum class Dest { Text, FontTable, ColourTable, Picture, Skip };

// Character format of a group; the defaults, which \plain restores, mean 12 pt since 24 counts
// half points.
struct CharFormat {
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;  // index into the colour table
    VAlign valign = VAlign::Base;
    int loweredTwips = 0;  // \dn (a picture's base line below the text's)
};

// What a brace saves and restores. Indents, tabs and table flags are not here, so a closing brace
// leaves them as they are.
struct GroupState {
    CharFormat format;
    Dest dest = Dest::Text;
    int uc = 1;
};

// The picture being read. FinishPicture drops it if the kind is still below 0.
struct PictureState {
    int kind = -1;  // 0 WMF, 1 PNG, -1 another format
    int widthGoal = 0, heightGoal = 0;
    std::string bytes;
    // First hex digit of a byte whose second has not come yet, or -1. It is kept here because line
    // breaks may come between the two digits.
    int pendingNibble = -1;
};

// A cell's definition, completed by \cellx. The borders go left, top, right, bottom; right is an
// edge on the row's scale, not a width; vmerge is 1 for the first cell of a vertical merge and 2
// for those below.
struct CellDef {
    int vmerge = 0;
    std::array<int, 4> borders{0, 0, 0, 0};
    int right = 0;
};

// Names of destinations whose content is not document text.
bool IsSkippedDestination(std::string_view word) {
    static constexpr std::string_view kSkipped[] = {
        "stylesheet", "info",      "header",      "headerl",   "headerr",     "headerf",
        "footer",     "footerl",   "footerr",     "footerf",   "listtable",   "listoverridetable",
        "rsidtbl",    "generator", "xmlnstbl",    "themedata", "colorschememapping",
        "latentstyles", "datastore", "fldinst",   "objdata",   "nonshppict",  "revtbl",
        "filetbl",    "footnote",  "annotation"};
    return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

class Reader {
public:
    // Keeps a view and copies nothing, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : in_(bytes) {}

    Document Run() {
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                // Bytes waiting in gbk_ belong to the format in force before the brace, so they
                // are decoded before the stack changes.
                FlushGbk();
                ++pos_;
                OpenGroup();
            } else if (c == '}') {
                FlushGbk();
                ++pos_;
                CloseGroup();
            } else if (c == '\\') {
                // No flush here: a two-byte character may come as two escapes, as in \'d6\'d0, and
                // must stay together in gbk_.
                ControlWord();
            } else {
                ++pos_;
                if (c == '\r' || c == '\n') continue;
                Character(static_cast<unsigned char>(c));
            }
        }
        FlushGbk();
        // Text without a final \par still becomes a paragraph, but an empty one is not added.
        // EndParagraph puts out the pending table first; the call after it serves input that ends
        // with a row.
        if (paragraph_ && !paragraph_->runs.empty()) EndParagraph();
        FlushTable();
        return std::move(document_);
    }

private:
    GroupState& State() { return stack_.back(); }

    void OpenGroup() {
        // SkipGroup also consumes the closing brace, so CloseGroup is not called for a group that
        // was never pushed.
        if (stack_.size() >= kMaxDepth) {
            SkipGroup();
            return;
        }
        // The copy hands down format and destination, so groups inside a skipped group are skipped
        // as well.
        stack_.push_back(stack_.back());
        starred_ = false;
        groupStart_ = true;
    }

    void CloseGroup() {
        // The bottom state stays even when there are too many closing braces, so State() has an
        // element to return.
        if (stack_.size() <= 1) return;
        // A group nested inside \pict inherits its destination and must not end the picture; only
        // leaving the outermost one does. This comes before the pop because FinishPicture reads
        // the format of the closing group.
        if (State().dest == Dest::Picture && (stack_.end() - 2)->dest != Dest::Picture) FinishPicture();
        stack_.pop_back();
    }

    // Skips a group nested too deep: braces counted, escapes honoured.
    void SkipGroup() {
        int depth = 1;
        while (pos_ < in_.size() && depth > 0) {
            const char c = in_[pos_++];
            // Jumps over the escaped character, so that \{ and \} do not change the depth.
            if (c == '\\') ++pos_;
            else if (c == '{') ++depth;
            else if (c == '}') --depth;
        }
    }

    void ControlWord() {
        ++pos_;  // backslash
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            Symbol(c);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < in_.size() && pos_ - start < kMaxWordLength && std::isalpha(static_cast<unsigned char>(in_[pos_]))) ++pos_;
        const std::string_view word = in_.substr(start, pos_ - start);
        bool hasParam = false;
        long long param = 0;
        bool negative = false;
        if (pos_ < in_.size() && in_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        std::size_t digits = 0;
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            // Ten digits are enough to pass the range of int and cannot overflow long long;
            // further digits are consumed without effect. 9999999999 ends as 2147483647 after the
            // clamp.
            if (digits++ < 10) param = param * 10 + (in_[pos_] - '0');
            ++pos_;
            hasParam = true;
        }
        // A single blank ends the control word and is not text; a second one is.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        if (negative) param = -param;
        param = std::clamp<long long>(param, INT_MIN, INT_MAX);
        // Destination names other than \pict count only as the first word of a group, so the flag
        // is taken and cleared before the word is handled.
        const bool first = groupStart_;
        groupStart_ = false;
        if (word != "u" && word != "bin") FlushGbk();
        Word(word, hasParam, static_cast<int>(param), first);
    }

    void Symbol(char c) {
        const bool first = groupStart_;
        groupStart_ = false;
        switch (c) {
        case '\'': {
            if (pos_ + 2 > in_.size()) return;
            const int hi = Hex(in_[pos_]), lo = Hex(in_[pos_ + 1]);
            pos_ += 2;
            if (hi < 0 || lo < 0) return;
            if (skip_ > 0) {
                --skip_;
                return;
            }
            if (State().dest == Dest::Text) gbk_.push_back(static_cast<char>(hi * 16 + lo));
            return;
        }
        case '*':  // the destination's name follows
            starred_ = first;
            // Keeps the next word first in its group, as it would be without the star.
            groupStart_ = first;
            return;
        case '\\': case '{': case '}':
            Character(static_cast<unsigned char>(c));
            return;
        case '~':
            FlushGbk();
            Text("\u00A0");
            return;
        case '_':
            FlushGbk();
            Text("-");
            return;
        // A backslash before a line end means the same as \par.
        case '\n': case '\r':
            FlushGbk();
            if (State().dest == Dest::Text) ParagraphBreak();
            return;
        default:
            return;
        }
    }

    void Word(std::string_view w, bool hasParam, int p, bool first) {
        GroupState& s = State();
        if (s.dest == Dest::Skip || s.dest == Dest::FontTable) {
            // Binary data may hold braces and backslashes, so it is jumped over even where the
            // content is ignored.
            if (w == "bin") SkipBinary(hasParam ? p : 0);
            return;
        }
        if (s.dest == Dest::ColourTable) {
            // Colours are packed as 0xRRGGBB, each word replacing its own byte: red 255, green
            // 128, blue 0 gives 0xFF8000.
            if (w == "red") colour_ = (colour_ & 0x00FFFF) | ((p & 255) << 16);
            else if (w == "green") colour_ = (colour_ & 0xFF00FF) | ((p & 255) << 8);
            else if (w == "blue") colour_ = (colour_ & 0xFFFF00) | (p & 255);
            return;
        }
        if (s.dest == Dest::Picture) {
            PictureWord(w, hasParam, p);
            return;
        }
        // The destination stays as it was, so that \pict inside is seen. Its twin \nonshppict is
        // on the skipped list, which keeps the picture from being read twice.
        if (first && starred_ && w == "shppict") return;  // the picture inside is read
        // A starred destination is one that a reader may ignore if it does not know it.
        if (first && (starred_ || IsSkippedDestination(w))) {
            s.dest = Dest::Skip;
            return;
        }
        if (first && w == "fonttbl") { s.dest = Dest::FontTable; return; }
        if (first && w == "colortbl") {
            s.dest = Dest::ColourTable;
            colours_.clear();
            colour_ = 0;
            return;
        }
        if (w == "pict") {
            s.dest = Dest::Picture;
            picture_ = PictureState{};
            return;
        }
        CharFormat& f = s.format;
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParam || p != 0;
        if (w == "u") {
            Unicode(p);
        } else if (w == "uc") {
            s.uc = std::clamp(p, 0, 10);
        } else if (w == "bin") {
            SkipBinary(hasParam ? p : 0);
        } else if (w == "par" || w == "line") {
            ParagraphBreak();
        } else if (w == "tab") {
            Text("\t");
        } else if (w == "plain") {
            f = CharFormat{};
        } else if (w == "f") {
            f.font = p;
        } else if (w == "fs") {
            f.halfPoints = hasParam ? std::clamp(p, 1, 3276) : 24;
        } else if (w == "b") {
            f.bold = on;
        } else if (w == "i") {
            f.italic = on;
        } else if (w == "ul") {
            f.underline = on;
        } else if (w == "ulnone") {
            f.underline = false;
        } else if (w == "cf") {
            f.colour = p;
        } else if (w == "sub") {
            f.valign = VAlign::Sub;
        } else if (w == "super") {
            f.valign = VAlign::Super;
        } else if (w == "nosupersub") {
            f.valign = VAlign::Base;
        } else if (w == "dn") {
            // \dn counts half points, 10 twips each; without a number it means 6, so 60 twips.
            f.loweredTwips = std::clamp(hasParam ? p : 6, 0, 32767) * 10;
        } else if (w == "up") {
            f.loweredTwips = 0;
        } else if (w == "pard") {
            // This also leaves the table: a cell paragraph needs \intbl after its \pard, or its
            // \par would end up outside the cell.
            left_ = 0;
            tabStep_ = 0;
            keepWithNext_ = false;
            inTable_ = false;
        } else if (w == "keepn") {
            keepWithNext_ = true;
        } else if (w == "li") {
            left_ = Length(p);
        } else if (w == "tx") {
            // The first positive tab stop is taken as the step and later ones are ignored:
            // \tx420\tx840\tx1260 gives 420.
            if (tabStep_ == 0 && p > 0) tabStep_ = Length(p);
        } else if (w == "intbl") {
            inTable_ = true;
        } else if (w == "cell") {
            EndCell();
        } else if (w == "row") {
            EndRow();
        } else if (w == "trowd") {
            // Row properties and cell definitions last until the next \trowd, so a row without its
            // own takes those of the row before.
            rowLeft_ = 0;
            rowHeight_ = 0;
            rowHeader_ = false;
            rowKeep_ = false;
            cellDefs_.clear();
            pendingCell_ = CellDef{};
        } else if (w == "trleft") {
            rowLeft_ = Length(p);
        } else if (w == "trhdr") {
            rowHeader_ = true;
        } else if (w == "trkeep") {
            rowKeep_ = true;
        } else if (w == "trrh") {
            // A negative height means an exact one in RTF; here its size serves as the minimum
            // height.
            rowHeight_ = std::abs(Length(p));
        } else if (w == "clvmgf") {
            pendingCell_.vmerge = 1;
        } else if (w == "clvmrg") {
            pendingCell_.vmerge = 2;
        } else if (w.size() == 7 && w.substr(0, 6) == "clbrdr") {
            static constexpr std::string_view kSides = "ltrb";
            const std::size_t side = kSides.find(w[6]);
            borderSide_ = side == std::string_view::npos ? -1 : static_cast<int>(side);
            // A side that is named gets 10 twips until \brdrw or \brdrnone says otherwise.
            if (borderSide_ >= 0) pendingCell_.borders[static_cast<std::size_t>(borderSide_)] = 10;
        } else if (w == "brdrw") {
            if (borderSide_ >= 0) pendingCell_.borders[static_cast<std::size_t>(borderSide_)] = std::clamp(p, 0, 255);
        } else if (w == "brdrnone") {
            if (borderSide_ >= 0) pendingCell_.borders[static_cast<std::size_t>(borderSide_)] = 0;
        } else if (w == "cellx") {
            // \cellx comes after the properties of its cell, so it stores them and starts a fresh
            // definition.
            pendingCell_.right = Length(p);
            cellDefs_.push_back(pendingCell_);
            pendingCell_ = CellDef{};
            borderSide_ = -1;
        }
    }

    void PictureWord(std::string_view w, bool hasParam, int p) {
        if (w == "wmetafile") picture_.kind = 0;
        else if (w == "pngblip") picture_.kind = 1;
        else if (w == "emfblip" || w == "jpegblip" || w == "dibitmap" || w == "wbitmap" || w == "macpict")
            picture_.kind = -2;
        else if (w == "picwgoal") picture_.widthGoal = std::clamp(p, 0, kMaxTwips);
        else if (w == "pichgoal") picture_.heightGoal = std::clamp(p, 0, kMaxTwips);
        else if (w == "bin") {
            // The count comes from the input and is cut to the bytes left, so neither the copy nor
            // pos_ goes past the end.
            const std::size_t n = std::min<std::size_t>(hasParam && p > 0 ? static_cast<std::size_t>(p) : 0, in_.size() - pos_);
            picture_.bytes.append(in_.substr(pos_, n));
            pos_ += n;
        }
    }

    void SkipBinary(int n) { pos_ += std::min<std::size_t>(n > 0 ? static_cast<std::size_t>(n) : 0, in_.size() - pos_); }

    void FinishPicture() {
        if (picture_.kind < 0 || picture_.bytes.empty()) return;
        Picture picture;
        picture.kind = picture_.kind == 0 ? Picture::Kind::Wmf : Picture::Kind::Png;
        picture.bytes = std::move(picture_.bytes);
        picture.widthTwips = picture_.widthGoal;
        picture.heightTwips = picture_.heightGoal;
        // The picture's group inherited the lowering from the group around it, as in {\dn5{\pict,
        // which gives 50 twips. The base line is not put lower than the picture is high.
        picture.baselineTwips = std::min(State().format.loweredTwips, picture.heightTwips);
        // Qualified because the method Run hides the type inside this class.
        doc::Run run;
        run.picture = std::move(picture);
        Para().runs.push_back(std::move(run));
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    void Character(unsigned char c) {
        GroupState& s = State();
        if (s.dest == Dest::Picture) {
            const int v = Hex(static_cast<char>(c));
            // Line breaks and blanks between the hex digits are passed over.
            if (v < 0) return;
            if (picture_.pendingNibble < 0) {
                picture_.pendingNibble = v;
            } else {
                picture_.bytes.push_back(static_cast<char>(picture_.pendingNibble * 16 + v));
                picture_.pendingNibble = -1;
            }
            return;
        }
        if (s.dest == Dest::ColourTable) {
            // The semicolon ends an entry. One right after \colortbl stores entry 0, the default
            // colour, so that \cf1 finds the first real colour at index 1.
            if (c == ';') {
                colours_.push_back(colour_);
                colour_ = 0;
            }
            return;
        }
        if (s.dest != Dest::Text) return;
        if (skip_ > 0) {
            --skip_;
            return;
        }
        if (c >= 0x80) {
            gbk_.push_back(static_cast<char>(c));
            return;
        }
        FlushGbk();
        if (c < 0x20) return;
        Text(std::string(1, static_cast<char>(c)));
    }

    void Unicode(int p) {
        const char16_t unit = static_cast<char16_t>(p < 0 ? p + 65536 : p);
        // Set before the returns below, because each half of a surrogate pair brings its own
        // fallback.
        skip_ = State().uc;
        // A high half gives no text by itself; it waits for the low half, and a low half without
        // one is dropped.
        if (unit >= 0xD800 && unit < 0xDC00) {
            highSurrogate_ = unit;
            return;
        }
        std::u16string units;
        if (unit >= 0xDC00 && unit < 0xE000) {
            if (!highSurrogate_) return;
            units = {highSurrogate_, unit};
        } else {
            units = {unit};
        }
        highSurrogate_ = 0;
        Text(winport::Utf16ToUtf8(units).text);
    }

    // Decodes the gathered bytes in one go, since a character can take two of them.
    void FlushGbk() {
        if (gbk_.empty()) return;
        const std::string text = winport::GbkToUtf8(gbk_).text;
        gbk_.clear();
        Text(text);
    }

    void Text(std::string_view text) {
        if (State().dest != Dest::Text || text.empty()) return;
        const CharFormat& f = State().format;
        doc::Run format;
        format.font = f.font;
        format.halfPoints = f.halfPoints;
        format.bold = f.bold;
        format.italic = f.italic;
        format.underline = f.underline;
        // Index 0 and indexes outside the table give black.
        format.rgb = f.colour >= 1 && static_cast<std::size_t>(f.colour) < colours_.size() ? colours_[static_cast<std::size_t>(f.colour)] : 0;
        format.valign = f.valign;
        Paragraph& p = Para();
        // Equal neighbours are joined, so text split over several groups does not break into many
        // runs.
        if (!p.runs.empty() && !p.runs.back().IsPicture() && p.runs.back().SameFormat(format)) {
            p.runs.back().text.append(text);
        } else {
            format.text = std::string(text);
            p.runs.push_back(std::move(format));
        }
    }

    Paragraph& Para() {
        if (!paragraph_) paragraph_ = std::make_unique<Paragraph>();
        return *paragraph_;
    }

    // Ends the open paragraph with the properties in force at its end. They stay for the next one
    // until \pard, and without an open paragraph the result is an empty one, so a lone \par makes
    // a blank line.
    Paragraph TakeParagraph() {
        Paragraph p = paragraph_ ? std::move(*paragraph_) : Paragraph{};
        paragraph_.reset();
        p.leftTwips = left_;
        p.tabStepTwips = tabStep_;
        p.keepWithNext = keepWithNext_;
        return p;
    }

    void ParagraphBreak() {
        if (inTable_) cellParagraphs_.push_back(TakeParagraph());
        else EndParagraph();
    }

    void EndParagraph() {
        // The table must go out before the paragraph that follows it, or the blocks would change
        // places.
        FlushTable();
        document_.blocks.emplace_back(TakeParagraph());
    }

    void EndCell() {
        // The last paragraph of a cell ends with \cell instead of \par, so even an empty cell gets
        // one paragraph.
        cellParagraphs_.push_back(TakeParagraph());
        cells_.push_back(std::move(cellParagraphs_));
        cellParagraphs_.clear();
    }

    void EndRow() {
        Row row;
        row.leftTwips = rowLeft_;
        row.minHeightTwips = rowHeight_;
        row.header = rowHeader_;
        row.keepTogether = rowKeep_;
        int left = rowLeft_;
        for (std::size_t i = 0; i < cellDefs_.size(); ++i) {
            Cell cell;
            // Edges become widths: a row starting at 100 with edges 1100 and 2500 has cells of
            // 1000 and 1400. An edge that runs backwards gives 0.
            cell.widthTwips = std::max(cellDefs_[i].right - left, 0);
            left = cellDefs_[i].right;
            cell.vmerge = cellDefs_[i].vmerge;
            for (std::size_t k = 0; k < 4; ++k) cell.borders[k] = cellDefs_[i].borders[k];
            // The definitions decide the number of cells: a missing content leaves the cell empty,
            // a surplus one is dropped below.
            if (i < cells_.size()) cell.paragraphs = std::move(cells_[i]);
            row.cells.push_back(std::move(cell));
        }
        cells_.clear();
        cellParagraphs_.clear();
        // Text between the last \cell and \row belongs to no cell and is dropped.
        paragraph_.reset();
        if (!row.cells.empty()) table_.rows.push_back(std::move(row));
    }

    void FlushTable() {
        if (table_.rows.empty()) return;
        document_.blocks.emplace_back(std::move(table_));
        table_ = Table{};
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<GroupState> stack_{GroupState{}};
    bool starred_ = false;
    bool groupStart_ = false;
    int skip_ = 0;
    std::string gbk_;
    char16_t highSurrogate_ = 0;
    std::vector<int> colours_;
    int colour_ = 0;
    PictureState picture_;
    int left_ = 0, tabStep_ = 0;
    bool keepWithNext_ = false;
    bool inTable_ = false;
    std::unique_ptr<Paragraph> paragraph_;
    std::vector<Paragraph> cellParagraphs_;
    std::vector<std::vector<Paragraph>> cells_;
    int rowLeft_ = 0, rowHeight_ = 0;
    bool rowHeader_ = false;
    bool rowKeep_ = false;
    std::vector<CellDef> cellDefs_;
    CellDef pendingCell_;
    int borderSide_ = -1;
    Table table_;
    Document document_;
};

}  // namespace

// Only the opening mark is checked, and out is untouched when it is missing. Anything after it is
// read as far as it makes sense and still returns 1.
int ReadRtf(std::string_view bytes, Document& out) {
    if (bytes.substr(0, 5) != "{\\rtf") return 0;
    out = Reader(bytes).Run();
    return 1;
}

}  // namespace calcframe::doc
