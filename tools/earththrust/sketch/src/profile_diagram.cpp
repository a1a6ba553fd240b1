// Profile diagrams for the result figures and the document.

#include "earththrust/profile_diagram.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/rtf.h>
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

void CTuYaLiToolRes::InsertProfileDiagram(CRTF* writer, const TYLProfile& profile) {
    const double mH = MaxAbs(profile, 1), mV = MaxAbs(profile, 2);
    if (!writer || (mH <= 0.00001 && mV <= 0.00001)) return;
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetCurColor(0);
    const double p = 18.0 / std::max(mH, mV);
    const double textY = -1000.0 * profile.back().Depth - 1080 - 900;
    earththrust::DrawProfileDiagram(canvas.get(), profile, mH * p, 0.4, 0.0, 0.0, 1000.0, 1, "");
    canvas->Draw_Text(0.0f, F(textY), 1080.0f, 0.0f, "水平土压力");
    if (mV > 0.00001) {
        const double x = (mH * p + 5.0) * 1000.0;
        canvas->Draw_Text(F(x), F(textY), 1080.0f, 0.0f, "竖向土压力");
        earththrust::DrawProfileDiagram(canvas.get(), profile, mV * p, 0.4, x, 0.0, 1000.0, 2, "");
    }
    writer->InsertDXF(*canvas, 110, 110);
    writer->InsertText("\n");
}
