#pragma once
// Helpers of the settlement tool's tests: the closed-form example, the
// lines of a document and the texts of a drawing.

#include <string>
#include <variant>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>

#include "subsidence/cj_tool_data.h"

namespace cj_test {

// Natural ground = ground = 0, water −50, B 4, P0 = P1 = 100, τ 0, ratio
// 0.2, ms 1, point x 2 (the borehole's place), no side loads, layers to −5
// and −20 of γ 18 with the default e-p curve.
inline subsidence::CChenJiangToolData ClosedFormExample() {
    subsidence::CChenJiangToolData d;
    d.groundLevel = 0.0;
    d.naturalGround = 0.0;
    d.waterLevel = -50.0;
    d.baseWidth = 4.0;
    d.p0 = d.p1 = 100.0;
    d.tau = 0.0;
    d.stressRatio = 0.2;
    d.ms = 1.0;
    d.pointX = 2.0;
    // The borehole stands at the calculation point, as every run sets it.
    d.borehole.Position = d.pointX;
    d.sideLoads.clear();
    d.borehole.LayerCount = 2;
    d.borehole.Layers[0].BottomElev = -5.0;
    d.borehole.Layers[1].BottomElev = -20.0;
    for (int i = 0; i < 2; ++i) d.borehole.Layers[static_cast<std::size_t>(i)].GamaAbove = 18.0;
    return d;
}

// The object's data file as it would be stored.
inline std::string FileBytes(const subsidence::CChenJiangToolData& d) {
    auto file = calcframe::TextFile::ToMemory();
    d.WriteTo(file.get());
    return file->Bytes();
}

// Paragraphs and table cells of a document, one text each.
inline std::vector<std::string> DocumentLines(const CRTF& writer) {
    return calcframe::doc::PlainTextLines(writer.GetDocument());
}

// The rows of the document's tables, as cell counts in order.
inline std::vector<std::size_t> TableWidths(const CRTF& writer) {
    std::vector<std::size_t> widths;
    for (const auto& block : writer.GetDocument().blocks)
        if (const auto* t = std::get_if<calcframe::doc::Table>(&block))
            if (!t->rows.empty()) widths.push_back(t->rows.front().cells.size());
    return widths;
}

// The texts of a drawing.
inline std::vector<const ACAD_TEXT*> CanvasTexts(const CBase_SGT& canvas) {
    std::vector<const ACAD_TEXT*> texts;
    for (const auto& e : canvas.m_aEntity)
        if (e->GetType() == DXF_TEXT) texts.push_back(static_cast<const ACAD_TEXT*>(e.get()));
    return texts;
}

}  // namespace cj_test
