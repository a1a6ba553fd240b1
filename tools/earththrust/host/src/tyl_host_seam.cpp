// The host operations the earth-pressure core asks for: the section as
// the sketch's wall, the failure plane, the layer width of the result
// figure and the number of load groups.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/base_sgt.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>

#include "earththrust/tyl_host_model.h"
#include "earththrust/canvas_float.h"

namespace earththrust {

namespace {

// Answers the earth-pressure core from the host model. The drawing, width and resultant methods
// each look up the cross-section with HostSection on data.hostScheme and keep nothing between
// calls. Without a section they draw nothing, return a fallback width or report false, so a caller
// must check the result before reading the output arguments. Angles in the data are in degrees,
// and lengths are multiplied by scale before they reach the canvas.
constexpr double kRad = std::numbers::pi / 180.0;

}  // namespace

void CTuYaLiHostModel::DrawHostWall(CTuYaLiData& data, CBase_SGT* canvas, int group, double x0, double y0,
                                    double scale) {
    gravitymodel::CGRQWDuanMian_ChenXiang* section = HostSection(data.hostScheme);
    if (!canvas || !section) return;
    auto sketch = CBase_SGT::NewMemDxf();
    sketch->SetBiLiChi(1.0f);
    sketch->m_fTextH = 0.4f;
    sketch->m_fTextGap = 0.09f;
    if (group == 0) sketch->SetCurColor(8);
    // The section's simplified drawing for the result rows; the full one
    // (with the first cell's fill) on the input sketch.
    const int simplified = section->Simplified;
    const int fillCell = section->FillCell;
    // The two display switches belong to the shared section, so they are set only around Draw_DMT
    // and then put back. Group 0 gives the full drawing with fill cell 1; group 2 gives the
    // simplified one with fill cell 2 - 1 = 1.
    section->Simplified = group > 0 ? 1 : 0;
    section->FillCell = group == 0 ? 1 : group - 1;
    section->Draw_DMT(sketch.get(), 0.0, 0.0, scale);
    section->Simplified = simplified;
    section->FillCell = fillCell;
    const double x = section->GetTYLX(section->TopLevel);
    // The sketch was drawn about the model origin, so the shift puts the section's wall point at
    // TopLevel on x0 and the level sectionLevel[0] on y0.
    canvas->InsertDxf(sketch.get(), F(x0 - scale * x), F(y0 - scale * data.sectionLevel[0]), 0.0f, 1.0f, 1.0f);
}

void CTuYaLiHostModel::DrawHostFailurePlane(CTuYaLiData& data, CBase_SGT* canvas, double x0, double y0,
                                            double scale) {
    const gravitymodel::CGRQWDuanMian_ChenXiang* section = HostSection(data.hostScheme);
    if (!canvas || !section) return;
    const double s = scale;
    const double h = data.wallHeight;
    // Height of the bed, from its bottom up to BedTopLevel; the failure plane starts this far
    // above the wall's foot level.
    const double l = section->BedTopLevel - section->JiChuang.GetGCBottom();
    const double theta = data.failureAngle;
    const double xh = x0 + s * h * std::tan(data.wallAngle * kRad);
    const double yh = y0 - s * h;
    canvas->Push_ENV();
    // The angle is measured from the vertical and the line ends at height y0, since yh + s * h =
    // y0. With h = 10, l = 1, theta = 30 and s = 1 it rises 9 and runs 9 * tan 30 = 5.2 sideways.
    canvas->Draw_Line(F(xh), F(yh + s * l), F(xh + s * std::tan(theta * kRad) * (h - l)), F(yh + s * h));
    canvas->m_fTextH *= 0.002f;
    canvas->DimSize[8] = 2.0f;  // the angle with two decimals
    // The arc spans from the plane's direction to the vertical: theta = 30 gives 60 to 90 degrees.
    canvas->Draw_DimJiaoDu(F(xh), F(yh + s * l), F(15.0 * s), F(90.0 - theta), 90.0f);
    canvas->Pop_ENV();
}

void CTuYaLiHostModel::GetLayersFromModel(CTuYaLiData& data) {
    // The qualification is needed: inside the class the plain name finds this one-argument member
    // and hides the free function.
    earththrust::GetLayersFromModel(data.hostProject, data.hostScheme, data);
}

double CTuYaLiHostModel::HostLayerWidth(const CTuYaLiData& data) const {
    const gravitymodel::CGRQWDuanMian_ChenXiang* section = HostSection(data.hostScheme);
    if (!section) return 0.5 * data.wallHeight;
    const gravitymodel::CGRQWJiChuang& bed = section->JiChuang;
    const double second = bed.TwoLayers ? bed.Thickness[1] : 0.0;
    const double xo = data.platformOverhang;
    const double e = std::max(bed.GetRKSL() + bed.LandBottomExt + bed.Thickness[0] + second, 2.0 * xo);
    // The widest of three demands plus a margin of 1. For a single layer with GetRKSL 1,
    // LandBottomExt 0.5, thickness 2, overhang 1 and StructWidth 20, e is 3.5, the maximum is 0.3
    // * 20 = 6 and the result is 7.
    return std::max({e + second, 0.3 * bed.StructWidth, 2.0 * xo}) + 1.0;
}

int CTuYaLiHostModel::HostLoadGroupCount(const CTuYaLiData& data) const { return HostGroupCount(data.hostProject); }

bool CTuYaLiHostModel::HostActualWallBack(const CTuYaLiData& data) const {
    const gravitymodel::CGRQWDuanMian_ChenXiang* section = HostSection(data.hostScheme);
    return section && section->BackFaceOption == 1;
}

bool CTuYaLiHostModel::HostResultantFrame(const CTuYaLiData& data, double& bedBottom, double& memberBottom,
                                          double& lever) const {
    const gravitymodel::CGRQWDuanMian_ChenXiang* section = HostSection(data.hostScheme);
    const gravitymodel::CGRQWZhuTiJieGou* main = section ? section->GetMainGouJianPtr() : nullptr;
    // The three outputs are written only when both section and main member exist; on false they
    // keep the caller's values.
    if (!main) return false;
    bedBottom = section->JiChuang.GetGCBottom();
    memberBottom = main->BottomY;
    // Horizontal distance at the member's bottom level between the section's pressure face and the
    // member's GetLBX.
    lever = section->GetTYLX(memberBottom) - main->GetLBX();
    return true;
}

bool CTuYaLiHostModel::HostStoredResultant(const CTuYaLiData& data, int kind, int level, int group, int construction,
                                           int seismic, int index, int t, int component, double& E,
                                           double& M) const {
    const gravitymodel::CGRQWDuanMian_ChenXiang* section = HostSection(data.hostScheme);
    if (!section || kind < 0 || kind > gravitymodel::CGRQWDuanMianHeZai::TYL_JiZhong) return false;
    const gravitymodel::CMTTuYaLi* profile =
        section->HeZai.GetTYLPtr(static_cast<gravitymodel::CGRQWDuanMianHeZai::LOAD_TYL_TYPE>(kind),
                                 static_cast<gravitymodel::MT_SHUIWEI>(level), group, construction, seismic, index);
    // An absent, empty or all-zero profile counts as not stored, and E and M stay as the caller
    // left them.
    if (!profile || profile->KeyPts.empty() || profile->GetMaxValue() == 0.0) return false;
    E = M = 0.0;
    section->GetTYLEAll(profile, t, component, E, M);
    return true;
}

}  // namespace earththrust
