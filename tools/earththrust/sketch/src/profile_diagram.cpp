// Profile diagrams for the result figures and the document.

#include "earththrust/profile_diagram.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/rtf.h>
#include <calcframe/text_overlap.h>
#include <gravitymodel/tuyali.h>
#include <quaydraw/marks.h>
#include <winport/format.h>

#include "earththrust/tuyali_ji_suan.h"
#include "earththrust/canvas_float.h"

namespace earththrust {

namespace {

const gravitymodel::TYLPair& Component(const gravitymodel::CTYLKeyPt& p, int component) {
    return component == 1 ? p.eH : component == 2 ? p.eV : p.e;
}

}  // namespace

void DrawProfileDiagram(CBase_SGT* canvas, const TYLProfile& profile, double width, double factor, double x, double y,
                        double scale, int component, const std::string& title) {
    if (!canvas || profile.empty()) return;
    const double sign = width < -0.00001 ? -1.0 : 1.0;
    std::vector<double> depths, upper, lower;
    for (const gravitymodel::CTYLKeyPt& p : profile) {
        depths.push_back(p.Depth);
        upper.push_back(sign * Component(p, component)[0]);
        lower.push_back(sign * Component(p, component)[1]);
    }
    quaydraw::Draw_FenBuTuYaLi(canvas, static_cast<int>(profile.size()), depths.data(), upper.data(), lower.data(),
                               std::fabs(width), factor, x, y, scale);
    if (!title.empty()) canvas->Draw_Text(F(x), F(y - scale * depths.back() - 1000 - 800), 1000.0f, 0.0f, title);
}

void DrawDepthLabels(CBase_SGT* canvas, const TYLProfile& profile, double textFactor, double top, double xFactor,
                     double x, double y, double scale) {
    if (!canvas) return;
    for (const gravitymodel::CTYLKeyPt& p : profile)
        canvas->Draw_Text(F(x + xFactor * scale), F(y - scale * p.Depth), F(textFactor * scale), 0.0f,
                          winport::Format("%.2f", top - p.Depth));
}

}  // namespace earththrust

double CTuYaLiToolRes::MaxAbs(const TYLProfile& profile, int component) {
    double m = 0.0;
    for (const gravitymodel::CTYLKeyPt& p : profile)
        for (double v : earththrust::Component(p, component)) m = std::max(m, std::fabs(v));
    return m;
}

void CTuYaLiToolRes::GetResultant(const TYLProfile& profile, double depth, double& E, double& armDepth, int component) {
    E = armDepth = 0.0;
    if (profile.empty()) return;
    gravitymodel::CMTTuYaLi load;
    load.KeyPts = profile;
    load.GetEAll(depth, armDepth, E, component);
}

namespace {

// The report diagram is drawn for its size on paper, beside the profile's
// key-point table: as tall as the table's rows, as wide as the room the
// table leaves, its texts a readable height whatever the wall's depth.
constexpr double kTableRowMm = 3.4;   // a key-point table row on paper
constexpr double kMinHeightMm = 20.0;
constexpr double kMaxHeightMm = 60.0;
constexpr double kTitleBandMm = 4.0;  // the titles under the diagrams
constexpr double kValueMm = 1.8;      // value labels
constexpr double kTitleMm = 2.2;
constexpr double kDiagramsMm = 34.0;  // both diagrams' widths together, at most
constexpr double kLeastDiagramsMm = 12.0;
constexpr double kGapMm = 3.0;        // between the two diagrams

struct PaperScale {
    double unitsPerMm;  // drawing units per paper millimetre
    double heightMm;
};

// Both components side by side at one pressure scale, `diagramsMm` wide
// together (labels and titles besides).
std::unique_ptr<CBase_SGT> DrawReportDiagram(const TYLProfile& profile, double mH, double mV, const PaperScale& paper,
                                             double diagramsMm) {
    const double u = paper.unitsPerMm;
    const bool vertical = mV > 0.00001;
    const double p = diagramsMm * u / 1000.0 / (mH + (vertical ? mV : 0.0));
    const double valueFactor = kValueMm * u / 1000.0;
    const double titleY = -1000.0 * profile.back().Depth - (kTitleBandMm - 0.5) * u;
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetCurColor(0);
    earththrust::DrawProfileDiagram(canvas.get(), profile, mH * p, valueFactor, 0.0, 0.0, 1000.0, 1, "");
    canvas->Draw_Text(0.0f, F(titleY), F(kTitleMm * u), 0.0f, "水平土压力");
    if (vertical) {
        const double x = canvas->GetFRect().x2 + kGapMm * u;
        canvas->Draw_Text(F(x), F(titleY), F(kTitleMm * u), 0.0f, "竖向土压力");
        earththrust::DrawProfileDiagram(canvas.get(), profile, mV * p, valueFactor, x, 0.0, 1000.0, 2, "");
    }
    calcframe::SeparateLabels(*canvas);
    return canvas;
}

}  // namespace

void CTuYaLiToolRes::InsertProfileDiagram(CRTF* writer, const TYLProfile& profile) {
    const double mH = MaxAbs(profile, 1), mV = MaxAbs(profile, 2);
    if (!writer || (mH <= 0.00001 && mV <= 0.00001)) return;
    const double rows = 2.0 * static_cast<double>(profile.size()) - 1.0;
    PaperScale paper;
    paper.heightMm = std::clamp(rows * kTableRowMm, kMinHeightMm, kMaxHeightMm);
    paper.unitsPerMm = 1000.0 * std::max(profile.back().Depth, 0.1) / (paper.heightMm - kTitleBandMm);
    double diagramsMm = kDiagramsMm;
    auto canvas = DrawReportDiagram(profile, mH, mV, paper, diagramsMm);
    // Narrower diagrams when the table leaves less room, so that the texts
    // keep their size.
    const double room = writer->WidthBesideTable();
    const double wide = canvas->GetFRect().Width() / paper.unitsPerMm;
    if (room > 0 && wide > room) {
        diagramsMm = std::max(diagramsMm - (wide - room), kLeastDiagramsMm);
        canvas = DrawReportDiagram(profile, mH, mV, paper, diagramsMm);
    }
    const CFRect extent = canvas->GetFRect();
    writer->InsertDXFBesideTable(*canvas, extent.Width() / paper.unitsPerMm, extent.Height() / paper.unitsPerMm);
}
