// The scheme's drawings (mm) and its 3D model.

#include "piermodel/pdqw_fangan.h"

#include <calcframe/base_sgt.h>

#include "piermodel/pdqw_3doption.h"
#include "piermodel/pdqw_jiegouduan.h"

namespace {

constexpr float kSchemeAxisTextHeight = 3000;
constexpr float kSchemeLabelHeight = 2000;
constexpr float kSchemeRailWidth = 500;
constexpr float kSchemeSideTextHeight = 3000;
constexpr float kSchemeSideTextWidthFactor = 0.75f;
constexpr float kSchemeImaginaryTextHeight = 1000;
constexpr int kSchemeSegmentFill = 8;
constexpr int kSchemeSegmentOutline = 0;
// Indexed by crane, so it needs an entry for each element of MJState.
constexpr int kSchemeRailColour[2] = {2, 3};
constexpr int kSchemeGroundColour = 8;
constexpr int kSchemeBackfillColour = 101;
constexpr int kSchemeImaginaryColour = 40;

// Scheme data is in metres and the canvas in millimetres; the factors of 500 below give half a
// length in millimetres.
float SchemeMm(double metres) { return static_cast<float>(metres * 1000); }

}  // namespace

// The origin is in millimetres. Each axis line runs 5000 past the platforms and its label stands
// 8000 further on: a length of 100 m ends the line at x0 + 105000 and puts the text at x0 +
// 113000.
void CPDQWFAData::DrawZongTu(CBase_SGT* canvas, double x0, double y0) const {
    if (!canvas) return;
    const float x = static_cast<float>(x0), y = static_cast<float>(y0);
    const float xEnd = x + SchemeMm(GetDX()) + 5000;
    canvas->Draw_Line(x, y, xEnd, y);
    canvas->Draw_Text(xEnd + 8000, y, kSchemeAxisTextHeight, 0, "纵轴");
    const float yEnd = y + SchemeMm(GetDY()) + 5000;
    canvas->Draw_Line(x, y, x, yEnd);
    canvas->Draw_Text(x, yEnd + 8000, kSchemeAxisTextHeight, 0, "横轴");
    DrawZT(canvas, x0, y0, 0);
}

// y moves on by width and joint just as in GetZTYs. Each platform is shifted along x by its own
// SSFS, but the names are placed from x0 and so stay in one column.
void CPDQWFAData::DrawZT(CBase_SGT* canvas, double x0, double y0, int flag) const {
    if (!canvas) return;
    double y = y0;
    for (std::size_t i = 0; i < ZT.size(); ++i) {
        const CPDQWZhuangTai& platform = *ZT[i];
        platform.DrawJGD(canvas, x0 + platform.SSFS * 1000, y, flag);
        const float labelY = static_cast<float>(y + platform.GetDY() * 500);
        canvas->Draw_Text(static_cast<float>(x0 - 15000), labelY, kSchemeAxisTextHeight, 0, platform.GetBH());
        y += platform.GetDY() * 1000;
        if (i < SSF.size()) y += SSF[i] * 1000;
    }
}

// A crane whose axes are not valid for the first platform is left out. The environment is pushed
// and popped around the loop, so the colours set here do not reach the caller's drawing.
void CPDQWFAData::DrawGuiDaoZhouXian(int seg, CBase_SGT* canvas, double x0, double y0) const {
    if (!canvas || ZT.empty()) return;
    const CPDQWZhuangTai& first = *ZT.front();
    canvas->Push_ENV();
    for (std::size_t c = 0; c < MJState.size(); ++c) {
        const CPDQWMJState& state = MJState[c];
        if (!state.IsGuiDaoValid(first.ZZX.GetNum())) continue;
        canvas->SetCurColor(kSchemeRailColour[c]);
        for (const int axis : {state.GDHQ, state.GDHH}) {
            const float y = static_cast<float>(y0 + first.ZZX.GetJianJu(axis) * 1000);
            double x = x0;
            for (int s = 0; s < static_cast<int>(first.JGD.size()); ++s) {
                // A skipped segment does not move x on, so for a single segment x0 must be the
                // start of that segment, not of the platform. DrawSelZongTu passes it that way.
                if (seg != -1 && s != seg) continue;
                const double length = first.JGD[static_cast<std::size_t>(s)]->GetDX() * 1000;
                canvas->Draw_Pline(static_cast<float>(x), y, static_cast<float>(x + length), y, kSchemeRailWidth,
                                   kSchemeRailWidth);
                x += length;
                if (static_cast<std::size_t>(s) < first.SSF.size()) x += first.SSF[static_cast<std::size_t>(s)] * 1000;
            }
        }
    }
    canvas->Pop_ENV();
}

// Ids run on across the platforms: with two segments in front and three behind, the last one gets
// id 5. Code that turns a picked id back into a segment must count in this same order.
void CPDQWFAData::DrawSelZongTu(CBase_SGT* canvas) const {
    if (!canvas) return;
    const int previousId = canvas->GetCurEntityID();
    const int previousColour = canvas->GetCurColor();
    int id = 1;
    double y = 0;
    for (std::size_t p = 0; p < ZT.size(); ++p) {
        const CPDQWZhuangTai& platform = *ZT[p];
        const double width = platform.GetDY() * 1000;
        double x = platform.SSFS * 1000;
        for (std::size_t s = 0; s < platform.JGD.size(); ++s) {
            const double length = platform.JGD[s]->GetDX() * 1000;
            const float x1 = static_cast<float>(x), y1 = static_cast<float>(y);
            const float x2 = static_cast<float>(x + length), y2 = static_cast<float>(y + width);
            // Set before anything of the segment is drawn, so fill, outline, label and rails are
            // all drawn under the one id.
            canvas->SetCurEntityID(id++);
            canvas->SetCurColor(kSchemeSegmentFill);
            // The corners go in the order of a DXF SOLID, with the upper left before the upper
            // right; in perimeter order the two triangles would cross. The fill comes first so
            // that outline and label are drawn after it.
            canvas->Draw_Solid(x1, y1, x2, y1, x1, y2, x2, y2);
            canvas->SetCurColor(kSchemeSegmentOutline);
            canvas->Draw_Rect_LB(x2 - x1, y2 - y1, x1, y1);
            const std::string label = platform.JGD.size() == 1
                                          ? platform.GetBH()
                                          : platform.GetBH() + "-结构段" + std::to_string(s + 1);
            canvas->Draw_Text(x1 + 3000, static_cast<float>(y + width / 2), kSchemeLabelHeight, 0, label);
            // The crane rails lie on the first platform, so the others get none.
            if (p == 0) DrawGuiDaoZhouXian(static_cast<int>(s), canvas, x, y);
            x += length;
            if (s < platform.SSF.size()) x += platform.SSF[s] * 1000;
        }
        y += width;
        if (p < SSF.size()) y += SSF[p] * 1000;
    }
    canvas->SetCurEntityID(previousId);
    canvas->SetCurColor(previousColour);
}

void CPDQWFAData::DrawHLText(CBase_SGT* canvas, double x) const {
    if (!canvas || ZT.empty()) return;
    const CFRect extent = canvas->GetFRect();
    // Half the platform length in millimetres: 100 m gives 50000. The same half text width serves
    // both labels, which keeps them aligned.
    const float centre = static_cast<float>(x + ZT.front()->GetDX() * 500);
    const float half = canvas->GetTextWidth("海侧", kSchemeSideTextHeight, kSchemeSideTextWidthFactor, "HZ") / 2;
    canvas->Draw_Text(centre - half, extent.y1 - 6000, kSchemeSideTextHeight, 0, "海侧");
    canvas->Draw_Text(centre - half, extent.y2 + 3000, kSchemeSideTextHeight, 0, "陆侧");
}

void CPDQWFAData::DrawNMX(CBase_SGT* canvas, double x0, double y0) const {
    if (!canvas) return;
    const float dashes[2] = {1500, -1500};
    // A dash and a gap of 1500 make up the pattern length of 3000. The type is added before
    // SetCurLType names it.
    canvas->Add_LType("DASHED", "- - - - -", 2, 3000, dashes, 2000);
    canvas->Push_ENV();
    canvas->SetCurColor(kSchemeGroundColour);
    canvas->SetCurLType("DASHED");
    TRPM.DrawMe(canvas, x0, y0, "天然面");
    // The excavation line keeps the colour of the natural ground and differs from it by its
    // continuous line.
    canvas->SetCurLType("CONTINUOUS");
    KWPM.DrawMe(canvas, x0, y0, 1, "开挖面");
    canvas->SetCurColor(kSchemeBackfillColour);
    HTPM.DrawMe(canvas, x0, y0, 1, "回填面");
    // The imaginary surface: the backfill's heights above the bottom scaled
    // by the ratio.
    CPDQWDMX imaginary = HTPM;
    // Works on a copy, so the backfill profile itself stays as it is. Y0 is an elevation and is
    // scaled about the bottom level, while the DY are height steps and take the ratio alone. With
    // a bottom of -20, Y0 of 4 and a ratio of 0.5, Y0 becomes -8 and a step of 10 becomes 5, in
    // line with GetNMBG.
    imaginary.Y0 = BottomLevel + (HTPM.Y0 - BottomLevel) * JXM;
    for (double& dy : imaginary.DY) dy *= JXM;
    canvas->SetCurColor(kSchemeImaginaryColour);
    imaginary.DrawMe(canvas, x0, y0, 0, "");
    const int n = imaginary.NUM;
    // The profiles take their origin in metres, but this text goes straight to the canvas and has
    // to be converted.
    canvas->Draw_Text(SchemeMm(x0 + imaginary.Get_Xi(n)), SchemeMm(y0 + imaginary.Get_Yi(n)),
                      kSchemeImaginaryTextHeight, 0, "假想地表面");
    canvas->Pop_ENV();
}

// Walks the platforms and segments as DrawSelZongTu does, but in metres. The segments get their
// place in the model here, so run it again after a change to widths, lengths, joints or levels.
int CPDQWFAData::FormMe_3D() {
    double y = 0;
    for (std::size_t p = 0; p < ZT.size(); ++p) {
        CPDQWZhuangTai& platform = *ZT[p];
        double x = platform.SSFS;
        for (std::size_t s = 0; s < platform.JGD.size(); ++s) {
            CPDQWJieGouDuan& segment = *platform.JGD[s];
            // Both calculations come before FormMe_3D, so the segment is built after its derived
            // values are renewed.
            segment.CalZhuangDingZB();
            segment.CalLiangDiBG();
            segment.FormMe_3D(x, y, 0, TopLevel - platform.MCH - platform.MHCH);
            x += segment.GetDX();
            if (s < platform.SSF.size()) x += platform.SSF[s];
        }
        y += platform.GetDY();
        if (p < SSF.size()) y += SSF[p];
    }
    return 1;
}

// Passes on no positions, so the segments must have been placed by FormMe_3D beforehand; the same
// holds for the DXF export.
int CPDQWFAData::DrawMe_3D_OpenGL(CPDQW3DOption* option) {
    for (auto& platform : ZT)
        for (auto& segment : platform->JGD) segment->DrawMe_3D_OpenGL(option, 0);
    return 1;
}

int CPDQWFAData::Export_3D_DXF(CDXF_3D* dxf, CPDQW3DOption* option) {
    for (auto& platform : ZT)
        for (auto& segment : platform->JGD) segment->Export_3D_DXF(dxf, option, 0);
    return 1;
}
