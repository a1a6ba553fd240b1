// Document → RTF.
#include <algorithm>
#include <cstdint>

#include <winport/encoding.h>
#include <winport/format.h>

#include "calcframe/doc_rtf.h"
#include "calcframe/numerics/clamp_to_int.h"
#include "number_runs.h"
#include "picture_bytes.h"

namespace calcframe::doc {
namespace {

// Writes a Document as RTF text. WriteRtf first gathers the colours of the text runs, because the
// runs refer to them by index, then puts out the header and tables, and lets Writer append the
// blocks in order. Writer breaks lines between the pieces it is given, where RTF ignores a line
// end, and encloses each run in a group of its own so that its format ends with it.
constexpr std::size_t kLineLength = 200;
constexpr std::size_t kHexLine = 128;

// The standard colours come first and so keep their indexes in each document; other colours follow
// in the order they are first met.
class ColourTable {
public:
    ColourTable() {
        for (int i = 1; i <= kStandardColourCount; ++i) colours_.push_back(StandardColour(i));
    }
    void Collect(const Document& document) {
        for (const Block& block : document.blocks) {
            if (const auto* p = std::get_if<Paragraph>(&block)) Collect(*p);
            else
                for (const Row& row : std::get<Table>(block).rows)
                    for (const Cell& cell : row.cells)
                        for (const Paragraph& p2 : cell.paragraphs) Collect(p2);
        }
    }
    // Counts from 1, since entry 0 is the default colour. The document must have been collected
    // first: an unknown colour gives an index past the table.
    int Index(int rgb) const {
        return static_cast<int>(std::find(colours_.begin(), colours_.end(), rgb) - colours_.begin()) + 1;
    }
    std::string Rtf() const {
        // The semicolon right after the name makes the empty entry 0.
        std::string out = "{\\colortbl;";
        for (int rgb : colours_)
            out += winport::Format("\\red%d\\green%d\\blue%d;", (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
        return out + "}\n";
    }

private:
    void Collect(const Paragraph& p) {
        for (const Run& run : p.runs)
            if (!run.IsPicture() && std::find(colours_.begin(), colours_.end(), run.rgb) == colours_.end())
                colours_.push_back(run.rgb);
    }
    std::vector<int> colours_;
};

class Writer {
public:
    // Keeps a reference, so the colour table must outlive the writer.
    explicit Writer(const ColourTable& colours) : colours_(colours) {}

    void Paragraph(const doc::Paragraph& p, bool inTable) {
        Put(inTable ? "\\pard\\intbl" : "\\pard");
        Put(winport::Format("\\li%d", p.leftTwips));
        if (p.keepWithNext) Put("\\keepn");
        // RTF has no tab step, so the stops are written out one by one over the text width. A step
        // of 0 would keep the loop from ending.
        if (p.tabStepTwips > 0)
            for (int x = p.tabStepTwips; x <= kTextWidthTwips; x += p.tabStepTwips) Put(winport::Format("\\tx%d", x));
        for (const Run& run : p.runs) RunGroup(run);
    }

    void ParagraphEnd() { Line("\\par"); }

    void TableRow(const Row& row) {
        Put(winport::Format("\\trowd\\trgaph57\\trleft%d", row.leftTwips));
        if (row.minHeightTwips > 0) Put(winport::Format("\\trrh%d", row.minHeightTwips));
        if (row.header) Put("\\trhdr");
        if (row.keepTogether) Put("\\trkeep");
        // \cellx wants right edges, so the widths are summed: left 100 with widths 1000 and 1400
        // gives 1100 and 2500.
        long long right = row.leftTwips;
        for (const Cell& cell : row.cells) {
            if (cell.vmerge == 1) Put("\\clvmgf");
            if (cell.vmerge == 2) Put("\\clvmrg");
            static constexpr const char* kSides[4] = {"l", "t", "r", "b"};
            for (int side = 0; side < 4; ++side)
                if (cell.borders[side] > 0)
                    Put(winport::Format("\\clbrdr%s\\brdrs\\brdrw%d", kSides[side], std::min(cell.borders[side], 255)));
            right += cell.widthTwips;
            Put(winport::Format("\\cellx%d", right));
        }
        Line("");
        for (const Cell& cell : row.cells) {
            // A cell without paragraphs still needs the table mark before its \cell.
            if (cell.paragraphs.empty()) Put("\\pard\\intbl");
            for (std::size_t i = 0; i < cell.paragraphs.size(); ++i) {
                // \par stands between paragraphs and \cell ends the last one; a \par there too
                // would add an empty paragraph on reading.
                if (i > 0) Line("\\par");
                Paragraph(cell.paragraphs[i], true);
            }
            Line("\\cell");
        }
        Line("\\row");
    }

    // Moves the text out, so it is called once, after the last block.
    std::string Take() { return std::move(out_); }

private:
    void RunGroup(const Run& run) {
        if (run.IsPicture()) {
            PictureGroup(*run.picture);
            return;
        }
        std::string group = winport::Format("{\\f%d\\fs%d", run.font, run.halfPoints);
        if (run.bold) group += "\\b";
        if (run.italic) group += "\\i";
        if (run.underline) group += "\\ul";
        group += winport::Format("\\cf%d", colours_.Index(run.rgb));
        if (run.valign == VAlign::Sub) group += "\\sub";
        if (run.valign == VAlign::Super) group += "\\super";
        // The blank ends \cf and is not text. Without it a run starting with a digit would change
        // the index: \cf1 and "5" would read as \cf15.
        Put(group + " " + EscapeRtfText(run.text) + "}");
    }

    void PictureGroup(const Picture& picture) {
        std::string head;
        if (picture.kind == Picture::Kind::Wmf) {
            // picw/pich of a metafile are its size in 0.01 mm.
            head = winport::Format("{\\pict\\wmetafile8\\picw%d\\pich%d", HundredthsMm(picture.widthTwips),
                                   HundredthsMm(picture.heightTwips));
        } else {
            int w = 0, h = 0;
            PngSize(picture.bytes, w, h);
            head = winport::Format("{\\pict\\pngblip\\picw%d\\pich%d", w, h);
        }
        head += winport::Format("\\picwgoal%d\\pichgoal%d", picture.widthTwips, picture.heightTwips);
        // Lowered (in half points) so that its base line is the text's.
        const int lowered = (picture.baselineTwips + 5) / 10;
        // Twips are rounded to half points, so 47 becomes (47 + 5) / 10 = 5. The extra group
        // opened here is closed by the second brace after the data.
        if (lowered > 0) head = winport::Format("{\\dn%d", lowered) + head;
        // The line end also separates \pichgoal from the data, whose first digits would otherwise
        // join its number.
        Line(head);
        static constexpr char kHex[] = "0123456789abcdef";
        std::string line;
        for (unsigned char c : picture.bytes) {
            line.push_back(kHex[c >> 4]);
            line.push_back(kHex[c & 15]);
            // Tested after both digits, so a line holds 64 whole bytes.
            if (line.size() >= kHexLine) {
                Line(line);
                line.clear();
            }
        }
        Line(line + (lowered > 0 ? "}}" : "}"));
    }

    static int HundredthsMm(int twips) { return calcframe::RoundToInt(TwipsToMm(twips) * 100); }

    void Put(std::string_view text) {
        // A piece longer than the limit stays whole on a line of its own, because a break inside
        // it could split a control word.
        if (column_ + text.size() > kLineLength && column_ > 0) Line("");
        out_.append(text);
        column_ += text.size();
    }
    void Line(std::string_view text) {
        out_.append(text);
        out_.push_back('\n');
        column_ = 0;
    }

    const ColourTable& colours_;
    std::string out_;
    std::size_t column_ = 0;
};

}  // namespace

std::string EscapeRtfText(std::string_view utf8) {
    std::string out;
    const std::u16string units = winport::Utf8ToUtf16(utf8).text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        // A number keeps its sign and its unit on its line: a wrapped minus
        // would make the value read as positive.
        if (detail::IsMinusSign(units, i)) {
            // Comes back from the reader as an ordinary hyphen.
            out += "\\_";
        } else if (detail::IsUnitBlank(units, i)) {
            out += "\\~";
        } else if (u == '\\' || u == '{' || u == '}') {
            out.push_back('\\');
            out.push_back(static_cast<char>(u));
        } else if (u == '\t') {
            // The blank belongs to the control word, so the text after it cannot lengthen its
            // name.
            out += "\\tab ";
        } else if (u < 0x20 || u == 0x7F) {
            // Line feeds go too: "a\nb" is written as "ab", so a line break has to be a separate
            // paragraph.
            continue;  // control characters are not text
        } else if (u < 0x80) {
            out.push_back(static_cast<char>(u));
        } else {
            out += winport::Format("\\u%d?", static_cast<int>(static_cast<std::int16_t>(u)));
        }
    }
    return out;
}

std::string WriteRtf(const Document& document) {
    ColourTable colours;
    colours.Collect(document);
    std::string out = "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\n";
    out += "{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}{\\f1\\froman\\fcharset0 Times New Roman;}}\n";
    out += colours.Rtf();
    out += winport::Format("\\paperw%d\\paperh%d\\margl%d\\margr%d\\margt%d\\margb%d\n", kPaperWidthTwips,
                           kPaperHeightTwips, kMarginTwips, kMarginTwips, kMarginTwips, kMarginTwips);
    Writer writer(colours);
    bool endsWithTable = false;
    for (const Block& block : document.blocks) {
        if (const auto* p = std::get_if<Paragraph>(&block)) {
            writer.Paragraph(*p, false);
            writer.ParagraphEnd();
            endsWithTable = false;
        } else {
            // Nothing is written between tables, so two in a row read back as one.
            for (const Row& row : std::get<Table>(block).rows) writer.TableRow(row);
            endsWithTable = !std::get<Table>(block).rows.empty();
        }
    }
    out += writer.Take();
    // A document cannot end inside a table: the readers want a paragraph after it.
    if (endsWithTable) out += "\\pard\\li0\n";
    return out + "}\n";
}

}  // namespace calcframe::doc
