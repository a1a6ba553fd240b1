#pragma once
// The calculation document as the writer builds it, before it becomes RTF
// or HTML: paragraphs of formatted runs, tables and inline pictures. Every
// size is kept in the unit RTF stores, so a document read back from its RTF
// compares equal to the one written.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calcframe_export.h"

namespace calcframe::doc {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr double kTwipsPerMm = kTwipsPerInch / 25.4;

// The page every document is written on: A4 with 25 mm margins.
inline constexpr int kPaperWidthTwips = 11906;
inline constexpr int kPaperHeightTwips = 16838;
inline constexpr int kMarginTwips = 1417;
inline constexpr int kTextWidthTwips = kPaperWidthTwips - 2 * kMarginTwips;

// Millimetres (or 0.01 mm) to twips, rounded.
CALCFRAME_EXPORT int MmToTwips(double mm);
CALCFRAME_EXPORT double TwipsToMm(int twips);

struct Picture {
    enum class Kind { Wmf, Png };
    Kind kind = Kind::Wmf;
    // WMF: the metafile without its placeable header; PNG: the file.
    std::string bytes;
    int widthTwips = 0;   // shown size
    int heightTwips = 0;
    // How far the picture reaches below the text's base line (a formula's
    // descent), so that its own base line sits on the text's.
    int baselineTwips = 0;
    bool operator==(const Picture&) const = default;
};

enum class VAlign { Base, Sub, Super };

// A piece of text in one format, or one inline picture (text empty, format
// fields left at their defaults).
struct Run {
    std::string text;       // UTF-8
    int font = 0;           // 0 SimSun, 1 Times New Roman
    int halfPoints = 21;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int rgb = 0x000000;
    VAlign valign = VAlign::Base;
    std::optional<Picture> picture;
    bool IsPicture() const { return picture.has_value(); }
    // Same format (runs of one format are merged).
    bool SameFormat(const Run& other) const;
    bool operator==(const Run&) const = default;
};

struct Paragraph {
    int leftTwips = 0;
    int tabStepTwips = 0;   // tab stops every step; 0: the reader's default stops
    bool keepWithNext = false;  // on the same page as the next paragraph (headings, captions)
    std::vector<Run> runs;
    bool operator==(const Paragraph&) const = default;
};

struct Cell {
    int widthTwips = 0;
    int vmerge = 0;         // 0 none, 1 first of a vertical merge, 2 merged with the cell above
    int borders[4] = {10, 10, 10, 10};  // left, top, right, bottom in twips; 0 none
    std::vector<Paragraph> paragraphs;
    bool operator==(const Cell&) const = default;
};

struct Row {
    int leftTwips = 0;      // from the text margin
    int minHeightTwips = 0;
    bool header = false;    // repeated at the top of each page the table reaches
    bool keepTogether = false;  // never split across two pages
    std::vector<Cell> cells;
    bool operator==(const Row&) const = default;
};

struct Table {
    std::vector<Row> rows;
    bool operator==(const Table&) const = default;
};

using Block = std::variant<Paragraph, Table>;

struct Document {
    std::vector<Block> blocks;
    bool operator==(const Document&) const = default;
};

// A paragraph's text without its formats (pictures add nothing).
CALCFRAME_EXPORT std::string PlainText(const Paragraph& p);
// Every paragraph of the document as plain text, one entry each; those of
// a table's cells in row and cell order.
CALCFRAME_EXPORT std::vector<std::string> PlainTextLines(const Document& document);

// The colours of the colour marks and SetCurColor: 1 black, 2 green,
// 3 blue, 4 grey, 5 orange, 6 red (0xRRGGBB); black for other indices.
CALCFRAME_EXPORT int StandardColour(int index);
inline constexpr int kStandardColourCount = 6;

}  // namespace calcframe::doc
