// The stand-alone wave-force tool's result figure: the crest and trough
// profiles with their titles and a sheet of the resultants.

#include <calcframe/base_sgt.h>
#include <calcframe/text_overlap.h>
#include <calcframe/text_size.h>
#include <drawpens/opt_item.h>
#include <drawpens/pen_sgt.h>
#include <winport/format.h>

#include "wavethrust/bll_tool.h"

namespace wavethrust {

namespace {

constexpr float kFigureScale = 0.05f;
constexpr float kSheetScale = 15.0f;
// The least text height of the sheet, a share of the profiles' height:
// the figure's least, Chinese heads included, with room for the values
// beside the profiles, so that the shell's raising leaves the sheet's
// cells as they are drawn.
constexpr float kLeastSheetText = 1.15f * calcframe::kLeastTextShare / calcframe::kHanInkShare;

// One row of the sheet: the state's name, F and M, or empty cells.
std::vector<std::string> SheetRow(const char* name, const gravitymodel::CBLOneResData& profile, double zb) {
    double force = 0.0, moment = 0.0;
    if (!SheetResultant(profile, zb, force, moment)) return {name, "", ""};
    return {name, winport::Format("%.3f", force), winport::Format("%.3f", moment)};
}

}  // namespace

bool SheetResultant(const gravitymodel::CBLOneResData& profile, double zb, double& force, double& moment) {
    const int n = profile.PointCount();
    if (n < 1) return false;
    double f1 = 0.0, z1 = zb, f2 = 0.0, z2 = zb;
    profile.GetBoLangHeLi(f1, z1, profile.Elevations[0], zb);
    const double last = profile.Elevations[static_cast<std::size_t>(n - 1)];
    if (zb > last) profile.GetBoLangHeLi(f2, z2, zb, last);
    force = f1 + f2;
    moment = (z1 - zb) * f1 - (zb - z2) * f2;
    return true;
}

int CBoLangLiToolJiSuan::CreateJt(int tab, CBase_SGT* canvas, CChang*) {
    if (tab != 0 || !canvas) return 1;
    const gravitymodel::CMTBoLangLi& load = Load();
    load.Crest.Draw_BoLangLi(0.0, 0.0, canvas, 1, 1.0);
    const CFRect crest = canvas->GetFRect();
    const float cx = (crest.x1 + crest.x2) / 2;
    load.Trough.Draw_BoLangLi(5.0, 0.0, canvas, 1, 1.0);
    const CFRect r = canvas->GetFRect();

    canvas->SetBiLiChi(kFigureScale);
    const float y = r.y1 - 1.7f * canvas->m_fTextH * kFigureScale;
    canvas->Draw_TuMing(cx, y, "波峰作用下波浪力(kPa)", 1, 1);
    canvas->Draw_TuMing(r.x2 - 0.5f, y, "波谷作用下波浪力(kPa)", 1, 1);

    // The sheet in a pen drawing of its own, inserted beside the profiles.
    const COptItem options;
    CPenSGT2 pen(&options);
    pen.SetCurBiLi(kSheetScale * pen.GetBaseBiLi());
    for (float* size : {&pen.m_fTextHight, &pen.m_fTableTextHight, &pen.m_fArrowLen, &pen.m_fDimSize})
        *size /= kSheetScale;
    float h = pen.m_fTableTextHight * pen.BiLiScale / pen.GetBaseBiLi();
    // Fitted to the preview the profiles fill its height: a sheet text under
    // a share of it falls under some 7 pixels, where its Chinese heads blur,
    // and takes that share of the drawing instead.
    const float least = kLeastSheetText * (r.y2 - r.y1) / kFigureScale;
    if (h < least) {
        pen.m_fTableTextHight *= least / h;
        h = least;
    }
    const double first = pen.GetTextWidth("波浪状态", h, pen.m_fTextRadio) + 2.0;
    const double other = pen.GetTextWidth("合力矩(kN.m/m)", h, pen.m_fTextRadio) + 2.0;
    const double zb = -Data().m_dD1;  // the sheet measures from the bed, also with a shoulder block
    const std::vector<std::vector<std::string>> rows = {
        {"波浪状态", "合力(kN/m)", "合力矩(kN.m/m)"},
        SheetRow("波峰", load.Crest, zb),
        SheetRow("波谷", load.Trough, zb),
    };
    pen.draw_sheet(Cp_dbl2{0.0, 0.0}, 0, {first, other, other}, 2.0 * h, rows);
    canvas->InsertDxf(&pen, r.x2, (r.y1 + r.y2) / 2, 0.0f, kFigureScale);
    calcframe::SeparateLabels(*canvas);
    return 1;
}

}  // namespace wavethrust
