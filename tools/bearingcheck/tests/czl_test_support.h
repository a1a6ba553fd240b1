#pragma once
// Helpers of the bearing-capacity tool's tests: the worked examples, the
// lines of a document and the texts of a drawing.

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>

#include "bearingcheck/czl_tool_data.h"

namespace czl_test {

// One borehole whose mouth is the plane, one layer to −60 with γ = γ′.
inline void OneLayer(gravitymodel::CMTDiZhi& geology, double top, double gamma, double c, double fai) {
    geology.HoleCount = 1;
    gravitymodel::CMTBZZK& hole = geology.Holes[0];
    hole.TopElev = top;
    hole.Position = 0;
    hole.LayerCount = 1;
    gravitymodel::CMTBZDC& layer = hole.Layers[0];
    layer.BottomElev = top - 60;
    layer.GamaAbove = layer.GamaBelow = gamma;
    layer.CAbove = c;
    layer.FaiAbove = fai;
    // The below-water pair as the check leaves it: the entered one.
    layer.CBelow = c;
    layer.FaiBelow = fai;
}

// Be 12.4, n 8, front 300 / rear 200 kPa, Hk 0, γ′ 10, c 0, φ 30°, side
// load 10, γ0 1, γs 1, γR 2.
inline bearingcheck::CDiJiCZLToolData UniformExample() {
    bearingcheck::CDiJiCZLToolData d;
    CDiJiChengZaiLiJiSuan& b = d.bearing;
    b.soilMode = 0;
    b.givenWidth = 12.4;
    b.intervalCount = 8;
    b.pressureLeft = 300;
    b.pressureRight = 200;
    b.horizontalForce = 0;
    b.surcharge = 10;
    b.checkFactorA = 1;
    b.verticalFactor = 1;
    b.checkFactorB = 2;
    OneLayer(b.geology, b.loadLevel, 10, 0, 30);
    return d;
}

// Non-uniform soil, one interval 4 m wide, weightless clay of c 20, no
// side load.
inline bearingcheck::CDiJiCZLToolData SpiralExample() {
    bearingcheck::CDiJiCZLToolData d = UniformExample();
    CDiJiChengZaiLiJiSuan& b = d.bearing;
    b.soilMode = 2;
    b.surcharge = 0;
    b.intervalCount = 1;
    b.givenWidth = 4;
    OneLayer(b.geology, b.loadLevel, 0, 20, 0);
    d.UpdateFigureTabs();
    return d;
}

inline std::string FileBytes(const bearingcheck::CDiJiCZLToolData& d) {
    auto file = calcframe::TextFile::ToMemory();
    d.WriteTo(file.get());
    return file->Bytes();
}

// Paragraphs and table cells of a document, one text each.
inline std::vector<std::string> DocumentLines(const CRTF& writer) {
    return calcframe::doc::PlainTextLines(writer.GetDocument());
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

inline bool HasText(const CBase_SGT& canvas, const std::string& text) {
    for (const auto& e : canvas.m_aEntity)
        if (e->GetType() == DXF_TEXT && static_cast<const ACAD_TEXT*>(e.get())->text == text) return true;
    return false;
}

}  // namespace czl_test
