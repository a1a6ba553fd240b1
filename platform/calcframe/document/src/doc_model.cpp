/*
 * Small helpers on the document model: conversions between millimetres and twips, a palette
 * lookup, the plain text of a document and a format comparison. PlainTextLines walks the blocks in
 * document order, tables row by row, and builds its lines through PlainText.
 */
#include "calcframe/doc_model.h"

#include <cmath>
#include "calcframe/numerics/clamp_to_int.h"

namespace calcframe::doc {

int MmToTwips(double mm) { return calcframe::RoundToInt(mm * kTwipsPerMm); }

double TwipsToMm(int twips) { return twips / kTwipsPerMm; }

// Counts from 1: index 2 reads kColours[1], 0x008000, and 0 or an index past the count gives
// black.
int StandardColour(int index) {
    static constexpr int kColours[kStandardColourCount] = {0x000000, 0x008000, 0x0000FF,
                                                           0x808080, 0xFF8000, 0xFF0000};
    return index >= 1 && index <= kStandardColourCount ? kColours[index - 1] : 0x000000;
}

std::string PlainText(const Paragraph& p) {
    std::string text;
    for (const Run& run : p.runs) text += run.text;
    return text;
}

std::vector<std::string> PlainTextLines(const Document& document) {
    std::vector<std::string> lines;
    for (const Block& block : document.blocks) {
        if (const auto* p = std::get_if<Paragraph>(&block)) {
            lines.push_back(PlainText(*p));
            continue;
        }
        // A block that is no Paragraph must hold a Table, or std::get throws.
        for (const Row& row : std::get<Table>(block).rows)
            for (const Cell& cell : row.cells)
                for (const Paragraph& p : cell.paragraphs) lines.push_back(PlainText(p));
    }
    return lines;
}

bool Run::SameFormat(const Run& other) const {
    return font == other.font && halfPoints == other.halfPoints && bold == other.bold &&
           italic == other.italic && underline == other.underline && rgb == other.rgb &&
           valign == other.valign;
}

}  // namespace calcframe::doc
