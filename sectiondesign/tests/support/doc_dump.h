#pragma once
// The document model of a writer as readable lines, for golden files of the
// calculation documents and prompts: per paragraph its height, bold and
// left margin, then its runs with subscript `…~, superscript ^…~ and
// colour {#rrggbb …} marks; tables row by row, cells separated by " | ";
// pictures as their kind and shown size.

#include <cstdio>
#include <string>
#include <variant>

#include <calcframe/doc_model.h>
#include <calcframe/rtf.h>

namespace sdtest {

inline std::string DumpRuns(const calcframe::doc::Paragraph& p) {
    using calcframe::doc::VAlign;
    std::string out;
    for (const calcframe::doc::Run& run : p.runs) {
        std::string text;
        if (run.IsPicture()) {
            char size[96];
            std::snprintf(size, sizeof size, "[%s %.1fx%.1fmm]",
                          run.picture->kind == calcframe::doc::Picture::Kind::Png ? "png" : "wmf",
                          calcframe::doc::TwipsToMm(run.picture->widthTwips),
                          calcframe::doc::TwipsToMm(run.picture->heightTwips));
            text = size;
        } else {
            text = run.text;
        }
        if (run.valign == VAlign::Sub) text = "`" + text + "~";
        if (run.valign == VAlign::Super) text = "^" + text + "~";
        if (run.rgb != 0) {
            char colour[16];
            std::snprintf(colour, sizeof colour, "{#%06x ", run.rgb);
            text = colour + text + "}";
        }
        out += text;
    }
    return out;
}

inline std::string DumpParagraph(const calcframe::doc::Paragraph& p) {
    const int height = p.runs.empty() ? 0 : p.runs.front().halfPoints;
    const bool bold = !p.runs.empty() && p.runs.front().bold;
    char head[64];
    std::snprintf(head, sizeof head, "P h%d%s l%d: ", height, bold ? " b" : "", p.leftTwips);
    return head + DumpRuns(p);
}

inline std::string DocumentDump(const CRTF& rtf) {
    std::string out;
    const calcframe::doc::Document doc = rtf.GetDocument();
    for (const calcframe::doc::Block& block : doc.blocks) {
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) {
            out += DumpParagraph(*p) + "\n";
            continue;
        }
        const auto& table = std::get<calcframe::doc::Table>(block);
        out += "T\n";
        for (const calcframe::doc::Row& row : table.rows) {
            out += "  R:";
            for (const calcframe::doc::Cell& cell : row.cells) {
                out += " |";
                for (const calcframe::doc::Paragraph& p : cell.paragraphs) out += " " + DumpRuns(p);
            }
            out += "\n";
        }
    }
    return out;
}

}  // namespace sdtest
