#pragma once
// The writer's document as lines for the report tests: paragraphs as
// "P[b] text", table rows as "<height>: cell|cell|…", a cell as
// "<width>[m<merge>][B<borders>][*] <text>" (borders only when not all 10,
// * for bold). Runs as SectionDesign's test dump writes them.

#include <string>
#include <variant>

#include <calcframe/rtf.h>

#include "support/doc_dump.h"

namespace crtest {

inline std::string ReportDump(const CRTF& rtf) {
    std::string out;
    for (const calcframe::doc::Block& block : rtf.GetDocument().blocks) {
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) {
            const bool bold = !p->runs.empty() && p->runs.front().bold;
            out += std::string(bold ? "Pb " : "P ") + sdtest::DumpRuns(*p) + "\n";
            continue;
        }
        out += "T\n";
        for (const calcframe::doc::Row& row : std::get<calcframe::doc::Table>(block).rows) {
            out += "  " + std::to_string(row.minHeightTwips) + ":";
            for (const calcframe::doc::Cell& cell : row.cells) {
                out += " " + std::to_string(cell.widthTwips);
                if (cell.vmerge) out += "m" + std::to_string(cell.vmerge);
                const int* b = cell.borders;
                if (b[0] != 10 || b[1] != 10 || b[2] != 10 || b[3] != 10)
                    out += "B" + std::to_string(b[0]) + "," + std::to_string(b[1]) + "," + std::to_string(b[2]) +
                           "," + std::to_string(b[3]);
                const bool bold = !cell.paragraphs.empty() && !cell.paragraphs.front().runs.empty() &&
                                  cell.paragraphs.front().runs.front().bold;
                out += bold ? "* " : " ";
                for (const calcframe::doc::Paragraph& p : cell.paragraphs) out += sdtest::DumpRuns(p);
                out += "|";
            }
            out += "\n";
        }
    }
    return out;
}

// The bold paragraphs of a document, one a line.
inline std::string BoldLines(const CRTF& rtf) {
    std::string out;
    for (const calcframe::doc::Block& block : rtf.GetDocument().blocks) {
        const auto* p = std::get_if<calcframe::doc::Paragraph>(&block);
        if (p && !p->runs.empty() && p->runs.front().bold) out += sdtest::DumpRuns(*p) + "\n";
    }
    return out;
}

}  // namespace crtest
