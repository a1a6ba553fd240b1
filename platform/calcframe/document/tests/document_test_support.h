#pragma once
// Helpers of the document tests: run traces and the drawing tests' folder
// and fonts.

#include <string>
#include <vector>

#include <winport/format.h>

#include "../../drawing/tests/drawing_test_support.h"
#include "calcframe/doc_model.h"
#include "calcframe/rtf.h"

namespace document_test {

using drawing_test::LoadInstalledFonts;
using drawing_test::TempFolder;

// Runs as "text" with marks: "_" subscript, "^" superscript, "#RRGGBB"
// colour other than black, "[pict]" for a picture; runs separated by '|'.
inline std::string Trace(const calcframe::doc::Paragraph& p) {
    std::string out;
    for (const auto& run : p.runs) {
        if (!out.empty()) out += "|";
        if (run.IsPicture()) {
            out += "[pict]";
            continue;
        }
        if (run.rgb != 0) out += winport::Format("#%06X", run.rgb);
        if (run.valign == calcframe::doc::VAlign::Sub) out += "_";
        if (run.valign == calcframe::doc::VAlign::Super) out += "^";
        out += run.text;
    }
    return out;
}

// Traces of every paragraph block, "¶" after each.
inline std::string Trace(const calcframe::doc::Document& d) {
    std::string out;
    for (const auto& block : d.blocks)
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) out += Trace(*p) + "¶";
        else out += "[table]";
    return out;
}

inline std::string DxfFixture() { return drawing_test::FixtureFolder() + "all_entities.dxf"; }
inline std::string Fixture(const std::string& name) { return std::string(QB_DOCUMENT_FIXTURES) + name; }

}  // namespace document_test
