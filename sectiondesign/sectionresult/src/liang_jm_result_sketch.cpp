// Figures of a beam or slab result: the design-force sketch, the forces
// over the dimensioned section, and the reinforcement sketch with the
// computed areas beside it.

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <calcframe/typed_format.h>
#include <sectiondesign/liang_jm_result.h>
#include <sectiondesign/sketch_width.h>

#include "sketch_pen_styles.h"

using sectiondesign::SetWidthInUnits;

namespace {

using calcframe::FormatTyped;

// Sets the pen's line width to `units` drawing units (the pen takes paper
// millimetres times its scale).
// A ratio in percent over a measure; 0 without a measure.
double Percent(double area, double measure) { return measure > 0 ? area / measure * 100.0 : 0.0; }

// Deep beams take a separate route through the drawings: no stirrup or stirrup label, side-bar
// steel counted once instead of twice, and in the rectangular section a bar line on one edge only.
bool IsDeepBeam(const CLiangJMData& d) { return d.m_nKind == 0 && d.m_nBeamType == 1; }
// Kinds 2 and 3 both get the wide, low box in the force sketch and no torsion symbol there; in the
// section drawings kind 3 alone is singled out.
bool IsSlab(const CLiangJMData& d) { return d.m_nKind == 2 || d.m_nKind == 3; }

// Drawing of one section in section coordinates (x across from the web
// centre line, y up from the bottom) shifted by the origin, in units u.
class SectionPainter {
public:
    // Constructing a painter changes the pen's scale, so it must happen before anything is drawn
    // through it. Callers pass the section height / 18, which makes the section 18 paper
    // millimetres high. With a height of 540 the scale is 30 and u is 1; with 1080 they are 60 and
    // 2, so an offset given in u keeps its paper size whatever the section.
    SectionPainter(CPenSGT* pen, float x0, float y0, float scale) : pen_(pen), x0_(x0), y0_(y0), u_(scale / 30) {
        pen_->SetCurBiLi(scale, false);
    }
    // Callers build covers, leader lengths and text offsets from this unit, while the section
    // dimensions themselves go in unscaled.
    float u() const { return u_; }

    void Outline(const std::vector<std::pair<float, float>>& points, int lineType) {
        std::vector<float> xs, ys;
        for (const auto& [x, y] : points) xs.push_back(x0_ + x), ys.push_back(y0_ + y);
        pen_->Draw_PLine(lineType, static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, 1);
    }
    void Line(float x1, float y1, float x2, float y2) {
        pen_->Draw_Line(kCurrentLine, x0_ + x1, y0_ + y1, x0_ + x2, y0_ + y2);
    }
    // A bar: a wide line of the current width.
    void Bar(float x1, float y1, float x2, float y2) {
        pen_->Draw_Line(kCurrentLine, x0_ + x1, y0_ + y1, x0_ + x2, y0_ + y2, true);
    }
    // A width measured `at` units from the edge y, its line at `line`.
    void WidthDim(float xl, float xr, float y, float at, float line) {
        pen_->Draw_AlignedDim(kDimensionStyle, x0_ + xl, y0_ + y + at, x0_ + xr, y0_ + y + at, x0_ + (xl + xr) / 2,
                              y0_ + y + line, "TC", nullptr);
    }
    // A height measured `at` units left of x, its line at `line`.
    void HeightDim(float x, float yb, float yt, float at, float line) {
        pen_->Draw_AlignedDim(kDimensionStyle, x0_ + x - at, y0_ + yb, x0_ + x - at, y0_ + yt, x0_ + x - line,
                              y0_ + (yb + yt) / 2, "TC", nullptr);
    }
    // Takes two opposite corners and passes on the lower left one with a width and a height, so xr
    // must exceed xl and yt must exceed yb.
    void Stirrup(float xl, float yb, float xr, float yt) {
        pen_->Draw_RoundRect(x0_ + xl, y0_ + yb, xr - xl, yt - yb, 0, 1, 0);
    }
    // State for the bars: call it before BarLine or BarMark, and BeginLabels afterwards. Without
    // the second call, leaders and text would keep the bar colour and the 10u width.
    void BeginBars() {
        pen_->SetJTState(1);
        pen_->SetCurColor("4");
        SetWidthInUnits(pen_, 10 * u_);
    }
    void BarLine(float xl, float xr, float y) { Bar(xl, y, xr, y); }
    // A side-bar mark 100u tall centred at (x, y).
    void BarMark(float x, float y) { Bar(x, y - 50 * u_, x, y + 50 * u_); }
    // Brings the line width back to 0 for leaders and text. End does not touch the width, so a
    // drawing that called BeginBars depends on this call to undo it.
    void BeginLabels() {
        pen_->SetCurColor("7");
        pen_->SetCurBiKuan(0);
        pen_->SetJTState(0);
    }
    void Text(float x, float y, const std::string& text, const char* pos) {
        pen_->Draw_Text(0, x0_ + x, y0_ + y, 0, text, pos);
    }
    // Resets colour and state but leaves the pen at the section's scale; a caller that goes on
    // drawing has to set its own scale again.
    void End() {
        pen_->SetCurColor("0");
        pen_->SetJTState(0);
    }

private:
    CPenSGT* pen_;
    float x0_, y0_, u_;
};

}  // namespace

// Draws a schematic box, not the true section: 1000 x 2000 for beams and 2500 x 1000 for slabs,
// times c. The moment, shear and torsion symbols go to its left. The result is 1 even when there
// is no pen or no data, so it does not tell whether anything was drawn.
int CLiangJMResult::Draw_JianTu_JB(float x, float y, CPenSGT* pen, float c) {
    if (!pen || !m_pData) return 1;
    const CLiangJMData& d = *m_pData;
    const bool slab = IsSlab(d);
    const float w = (slab ? 2500 : 1000) * c, h = (slab ? 1000 : 2000) * c;
    const float bx[4] = {x, x + w, x + w, x}, by[4] = {y, y, y + h, y + h};
    pen->Draw_PLine(kCurrentLine, 4, bx, by, nullptr, 1);
    pen->Draw_CenterLine(x, y - 200, x, y + h + 200, 0, 0);
    pen->Draw_Text(0, 0, -500, 0, "", "BL");
    pen->Draw_Text(0, 0, 2200, 0, "", "BL");
    // The slab box has a fixed size, so the dimension is given the real height as its text instead
    // of the distance between its points.
    if (slab)
        pen->Draw_AlignedDim(kDimensionStyle, x + w + 100, y, x + w + 100, y + h, x + w + 800, y + h / 2, "TC",
                             FormatTyped("%.0f", d.m_fh).c_str());

    pen->SetJTState(1);
    pen->SetCurColor("4");
    SetWidthInUnits(pen, 30);
    // The text height factor belongs to the caller's pen. It is saved here and put back at the
    // end, so the smaller force labels do not affect later text.
    const float textScale = pen->TextHightScale;
    pen->TextHightScale = 0.65f;
    const float M = d.m_fM, V = d.m_fV, T = d.m_fT;
    // Without torsion a beam's symbols move up by 500, because the torsion arc at yb + 1600c is
    // not needed. At c = 1 the shear arrow then runs from y + 500 to y + 1500, centred on the 2000
    // high box.
    const float yb = std::fabs(T) < 0.0001f && !slab ? y + 500 : y;
    if (std::fabs(M) >= 0.0001f) {
        // The arc has radius 500c and covers 135 to 225 degrees, the left side of its circle. Its
        // ends lie 500c * cos 45° = 354c from the centre in both directions, which is where the
        // arrow tip is placed.
        const float cx = x - 200 * c, cy = yb + 600 * c;
        pen->Draw_Arc(kCurrentLine, cx, cy, 500 * c, 135, 225, true);
        // Values below 0.0001 in size have already been dropped, so this simply separates the
        // signs. A positive moment puts the arrowhead on the upper end of the arc, a negative one
        // on the lower end; the label shows the absolute value.
        const float sign = M > -0.0001f ? 1.0f : -1.0f;
        const float tipX = cx - 354 * c, tipY = cy + sign * 354 * c;
        pen->Draw_Line(kCurrentLine, tipX, tipY, cx - 454 * c, cy + sign * 270 * c, true);
        pen->Draw_Line(kCurrentLine, tipX, tipY, cx - 400 * c, cy + sign * 250 * c, true);
        pen->Draw_Text(0, cx - 600 * c, cy - 600 * c, 0, FormatTyped("%.2fkN.m", std::fabs(M)), "BC");
    }
    // The hide flag suppresses shear and torsion but not the moment.
    if (std::fabs(V) >= 0.0001f && !d.m_bHideForces) {
        const float xv = x - 180 * c;
        pen->Draw_Line(kCurrentLine, xv, yb + 1000 * c, xv, yb, true);
        // The shaft is the same for both signs; only the head moves. A positive shear puts the tip
        // at yb with barbs rising 100c, so the arrow points down. A negative one puts the tip at
        // yb + 1000c with barbs going down.
        const float tip = V >= 0 ? yb : yb + 1000 * c, back = V >= 0 ? 100 * c : -100 * c;
        pen->Draw_Line(kCurrentLine, xv, tip, xv - 30 * c, tip + back, true);
        pen->Draw_Line(kCurrentLine, xv, tip, xv + 30 * c, tip + back, true);
        pen->Draw_Text(0, xv - 250, yb - 300 * c, 0, FormatTyped("%.2fkN", std::fabs(V)), "BC");
    }
    if (std::fabs(T) >= 0.0001f && !d.m_bHideForces && !slab) {
        const float cx = x - 400 * c, cy = yb + 1600 * c;
        // A three-quarter arc from -90 to 180 degrees. Positive torsion gets its arrowhead at the
        // -90 degree end, directly below the centre, and negative torsion at the 180 degree end,
        // to the left of it.
        pen->Draw_Arc(kCurrentLine, cx, cy, 200 * c, -90, 180, true);
        if (T > 0) {
            pen->Draw_Line(kCurrentLine, cx, cy - 200 * c, cx + 100 * c, cy - 150 * c, true);
            pen->Draw_Line(kCurrentLine, cx, cy - 200 * c, cx + 100 * c, cy - 200 * c, true);
        } else {
            pen->Draw_Line(kCurrentLine, cx - 200 * c, cy, cx - 200 * c, cy + 100 * c, true);
            pen->Draw_Line(kCurrentLine, cx - 200 * c, cy, cx - 150 * c, cy + 100 * c, true);
        }
        pen->Draw_Text(0, cx - 300 * c, cy - 350 * c, 0, FormatTyped("%.2fkN.m", std::fabs(T)), "BC");
    }
    pen->SetCurColor("0");
    pen->TextHightScale = textScale;
    pen->SetJTState(0);
    return 1;
}

// Builds the force sketch and the dimensioned section on two scratch pens, measures them, and
// inserts them into the target one above the other on a common centre line. Separate pens are
// needed because each figure's bounds must be known before its place can be worked out.
int CLiangJMResult::Draw_JianTu_SY(CPenSGT* pen) {
    if (!pen || !m_pData) return 1;
    const CLiangJMData& d = *m_pData;
    // The height on top of the main section is the first layer for a composite section and m_fhf2
    // otherwise; it must be counted, or the scaled section would come out too tall.
    const double top = d.IsComposite() ? d.m_dLayerH[0] : d.m_fhf2;
    // Scales the full height to 2000 units, the height of the beam box in the force sketch. With h
    // = 500 and 100 on top the factor is 2000 / 600 = 3.33.
    const double sectionScale = 2000.0 / (d.m_fh + top);
    // A total height of zero gives an infinite factor and a negative one a negative factor; both
    // leave here before the target pen is changed.
    if (!std::isfinite(sectionScale) || sectionScale <= 0) return 1;
    pen->SetCurBiLi(80, false);
    const float gap = 2 * pen->m_fTextHight * pen->BiLiScale;

    // The scratch pens take the target's settings and its scale.
    auto forces = std::make_unique<CPenSGT>();
    forces->Set_ENV(*pen);
    forces->SetCurBiLi(pen->BiLiScale, false);
    Draw_JianTu_JB(0, 0, forces.get(), 1.0f);
    CFRect f = forces->GetFRect();
    forces->Draw_TitleText((f.x1 + f.x2) / 2, f.y1 - gap, "内力设计值简图", 0, 82, 0, 0);

    auto section = std::make_unique<CPenSGT>();
    section->Set_ENV(*pen);
    section->SetCurBiLi(pen->BiLiScale, false);
    m_pData->Draw_JianTu_JH(0, 0, section.get(), static_cast<float>(sectionScale));
    CFRect s = section->GetFRect();
    section->Draw_TitleText((s.x1 + s.x2) / 2, s.y1 - gap, "尺寸简图", 0, 82, 0, 0);

    // The bounds are read again because the titles were added after the first reading and can
    // extend the figures downwards and sideways.
    f = forces->GetFRect();
    s = section->GetFRect();
    const float halfF = (f.x2 - f.x1) / 2, halfS = (s.x2 - s.x1) / 2;
    // Both figures are centred on x = m, half the wider width, so the wider one starts at x = 0.
    // With widths of 1400 and 1000, m is 700 and the narrower figure starts at 200.
    const float m = std::max(halfF, halfS);
    pen->InsertDxf(forces.get(), m - halfF - f.x1, 0);
    const CFRect target = pen->GetFRect();
    // The vertical shift brings the top of the section figure, s.y2, to exactly one gap below the
    // lowest point already on the target. The force sketch therefore has to be inserted before the
    // bounds are taken.
    pen->InsertDxf(section.get(), m - halfS - s.x1, target.y1 - (s.y2 - s.y1) - gap - s.y1);
    return 1;
}

// Draws the same section up to twice: with the selected bars if a selection exists, and above it
// with the computed areas. yylEdges tells which edges carry tendons: 0 top, 1 bottom, 2 both;
// other values leave ordinary bars on both edges.
int CLiangJMResult::Draw_JianTu_PJ(CPenSGT* pen, int yylEdges) {
    if (!pen || !m_pData) return 1;
    const CLiangJMData& d = *m_pData;
    const double height = d.IsComposite() ? d.m_dLayerH[0] + d.m_fh : d.m_fh;
    const float S = static_cast<float>(height / 18);
    if (!std::isfinite(S) || S <= 0) return 1;
    pen->SetCurBiLi(S, false);
    const float u = S / 30;
    // A is the base of the longitudinal percentages. Percent returns 0 for a base that is not
    // positive, so a zero area prints 0.00% instead of dividing by zero.
    float A = 0;
    JS_As(A);
    const bool topTendons = yylEdges == 0 || yylEdges == 2, bottomTendons = yylEdges == 1 || yylEdges == 2;

    if (m_nSelectStatus == 1) {
        CLiangXuanJinRes& x = m_XuanJin;
        // The selection works on this result's data, so the pointer is set before Get_A_as is
        // called on it.
        x.m_pJMData = m_pData;
        x.Get_A_as(A, yylEdges);
        auto edgeLabel = [](const CZongJinOneEdge& e) {
            return FormatTyped("%s(%.0f, %.2f%%)", e.m_szOneEdgePJ, e.m_dArea, e.m_fRatio * 100.0);
        };
        // Slots have fixed meanings shared with the section functions: 0 top edge, 1 bottom edge,
        // 2 stirrups, 3 side bars, 4 top flange, 5 bottom flange, 6 top of the added layer. Edge
        // arrays run the other way, with index 0 for the bottom and 1 for the top, hence the
        // crossed indices.
        Labels labels;
        labels[0] = edgeLabel(topTendons ? x.m_TopYYL : x.m_OneEdge[1]);
        labels[1] = edgeLabel(bottomTendons ? x.m_BotYYL : x.m_OneEdge[0]);
        labels[2] = FormatTyped("%s(%.0f, %.2f%%)", x.m_GuJin.m_szPJ, x.m_GuJin.m_dArea, x.m_GuJin.m_fRatio * 100.0);
        // The selected side-bar area and ratio are doubled except for deep beams. An area of 226
        // prints as 452 in a normal beam and as 226 in a deep one.
        const double sideFactor = IsDeepBeam(d) ? 1.0 : 2.0;
        labels[3] = FormatTyped("%s(%.0f, %.2f%%)", x.m_YaoJin.m_szPJ, sideFactor * x.m_YaoJin.m_dArea,
                                sideFactor * x.m_YaoJin.m_fRatio * 100.0);
        labels[4] = FormatTyped("%s(%.0f)", x.m_YiYuanJin[0].m_szPJ2, x.m_YiYuanJin[0].m_fArea / 2.0);
        labels[5] = FormatTyped("%s(%.0f)", x.m_YiYuanJin[1].m_szPJ2, x.m_YiYuanJin[1].m_fArea / 2.0);
        if (d.IsComposite()) labels[6] = edgeLabel(x.m_OneEdge[2]);
        DrawSectionWithBars(0, 0, labels, pen);
        // The section painter set a scale of its own, which differs from S when a non-composite
        // shape has a block of height m_fhf2 on top. Restoring S keeps the title in line with u.
        pen->SetCurBiLi(S, false);
        pen->Draw_TitleText(0, -700 * u, "配筋简图", 0, 82, 0, 0);
    }

    const CFRect drawn = pen->GetFRect();
    // Moves the insertion point to the upper edge of what is on the pen, so the second figure
    // stacks above the first. It stays in force until ResetInsertCondition, which must run before
    // returning or later drawing would be shifted as well.
    pen->SetInsertCondition(0, drawn.y2, 0, 1);
    const double b = d.m_fb, h = d.m_fh;
    Labels needed;
    needed[0] = FormatTyped("%.0f, %.2f%%", m_dAsNeed[1], Percent(m_dAsNeed[1], A));
    needed[1] = FormatTyped("%.0f, %.2f%%", m_dAsNeed[0], Percent(m_dAsNeed[0], A));
    // Stirrup area is related to the width times 1000, not to A: 500 with a width of 250 gives 500
    // / 250000 = 0.20%.
    needed[2] = FormatTyped("%.0f, %.2f%%", m_fAs[0], Percent(m_fAs[0], b * 1000));
    needed[3] = FormatTyped("%.0f, %.2f%%", m_fAs[5], IsDeepBeam(d) ? Percent(m_fAs[5], b * 1000) : Percent(m_fAs[5], b * h));
    needed[4] = FormatTyped("%.0f", m_fAs[2]);
    needed[5] = FormatTyped("%.0f", m_fAs[4]);
    if (d.IsComposite()) needed[6] = FormatTyped("%.0f, %.2f%%", m_dAsNeed[2], Percent(m_dAsNeed[2], A));
    // Tendon areas overwrite the ordinary bar text set above, so these two lines must come after
    // the general assignments.
    if (topTendons) needed[0] = FormatTyped("%.0f, %.2f%%", m_dApNeed[1], Percent(m_dApNeed[1], A));
    if (bottomTendons) needed[1] = FormatTyped("%.0f, %.2f%%", m_dApNeed[0], Percent(m_dApNeed[0], A));
    DrawSectionWithBars(0, 1100 * u, needed, pen);
    pen->SetCurBiLi(S, false);
    pen->Draw_TitleText(0, 1100 * u - 700 * u, "计算钢筋面积简图", 0, 82, 0, 0);
    pen->ResetInsertCondition();
    return 1;
}

// Picks the drawing by kind first and shape second. Shape numbers are read differently for kind 1:
// shape 2 goes to TX normally but to HLX1 there. An unlisted shape draws nothing and returns 0;
// Draw_JianTu_PJ ignores that result and still adds the title.
int CLiangJMResult::DrawSectionWithBars(float x0, float y0, const Labels& labels, CPenSGT* pen) {
    const CLiangJMData& d = *m_pData;
    if (d.m_nKind == 3) return Draw_JianTu_PJ_JieMian_JX_DH(x0, y0, labels, pen);
    if (d.m_nKind == 1) {
        switch (d.m_nShape) {
        case 0: return Draw_JianTu_PJ_JieMian_JX_DH(x0, y0, labels, pen);
        case 2:
        case 7: return Draw_JianTu_PJ_JieMian_HLX1(x0, y0, labels, pen);
        case 1: return Draw_JianTu_PJ_JieMian_HLX2(x0, y0, labels, pen);
        default: return 0;
        }
    }
    switch (d.m_nShape) {
    case 0: return Draw_JianTu_PJ_JieMian_JX(x0, y0, labels, pen);
    case 1: return Draw_JianTu_PJ_JieMian_GZX(x0, y0, labels, pen);
    case 2: return Draw_JianTu_PJ_JieMian_TX(x0, y0, labels, pen);
    case 3: return Draw_JianTu_PJ_JieMian_DTX(x0, y0, labels, pen);
    case 4: return Draw_JianTu_PJ_JieMian_HLX1(x0, y0, labels, pen);
    case 5: return Draw_JianTu_PJ_JieMian_HLX2(x0, y0, labels, pen);
    case 6: return Draw_JianTu_PJ_JieMian_LX(x0, y0, labels, pen);
    case 7: return Draw_JianTu_PJ_JieMian_DLX(x0, y0, labels, pen);
    default: return 0;
    }
}

int CLiangJMResult::Draw_JianTu_PJ_JieMian_JX(float x0, float y0, const Labels& labels, CPenSGT* pen) {
    return Draw_JianTu_PJ_JieMian_JX_Beam(x0, y0, labels, pen);
}

namespace {

// What the flanged shapes share: the web between yLow and yHigh (its free
// height), the bar widths at the bottom and the top, and the outline.
struct FlangedShape {
    std::vector<std::pair<float, float>> outline;
    float bottomWidth, topWidth;
    float webLow, webHigh;
    bool dimTop = true;
};

}  // namespace

int CLiangJMResult::Draw_JianTu_PJ_JieMian_JX_Beam(float x0, float y0, const Labels& labels, CPenSGT* pen) {
    const CLiangJMData& d = *m_pData;
    const float b = d.m_fb, h = d.m_fh;
    SectionPainter p(pen, x0, y0, h / 18);
    const float u = p.u();
    p.Outline({{-b / 2, 0}, {b / 2, 0}, {b / 2, h}, {-b / 2, h}}, 4);
    p.WidthDim(-b / 2, b / 2, 0, -210 * u, -320 * u);
    p.HeightDim(-b / 2, 0, h, 100 * u, 300 * u);
    const bool deep = IsDeepBeam(d);
    // The stirrup keeps 20u from each face, and the bars at 45u lie inside it.
    const float sb = 20 * u, st = h - 20 * u, sx = b / 2 - 20 * u;
    if (!deep) p.Stirrup(-sx, sb, sx, st);
    const float inset = 45 * u;
    p.BeginBars();
    // A deep beam shows one bar line, on the edge chosen by the sign of the moment; zero counts as
    // positive and gives the bottom line. The two tests complement each other, so other beams get
    // both lines and a deep beam gets one.
    const bool bottomLine = !deep || d.m_fM > -0.0001f, topLine = !deep || d.m_fM <= -0.0001f;
    if (bottomLine) p.BarLine(-b / 2 + inset, b / 2 - inset, inset);
    if (topLine) p.BarLine(-b / 2 + inset, b / 2 - inset, h - inset);
    const bool sideBars = m_XuanJin.m_YaoJin.m_nNum > 0 || m_fAs[5] >= 0.1f;
    // Either a selected side-bar area or a computed one is enough, so the marks can appear in both
    // figures.
    const bool sideLabel = m_XuanJin.m_YaoJin.m_dArea > 0.0001 || m_fAs[5] > 0.0001f;
    const float ym = (sb + st) / 2;
    if (sideLabel) {
        p.BarMark(-b / 2 + inset, ym);
        p.BarMark(b / 2 - inset, ym);
    }
    p.BeginLabels();
    if (bottomLine) {
        p.Line(0, inset, 0, sb - 100 * u);
        p.Text(0, sb - 180 * u, labels[1], "BC");
    }
    if (topLine) {
        p.Line(0, h - inset, 0, st + 100 * u);
        p.Text(0, st + 130 * u, labels[0], "BC");
    }
    if (!deep) {
        // With side bars the stirrup leader moves up from mid-height, where the side-bar leader
        // runs. For h = 540, u is 1 and the stirrup spans 20 to 520, so the leader sits at 395
        // instead of 270.
        const float y2 = sb + (sideBars ? 0.75f : 0.5f) * (st - sb);
        p.Line(sx, y2, sx + 200 * u, y2);
        p.Text(sx + 250 * u, y2 + 10 * u, labels[2], "BL");
    }
    if (sideLabel) {
        // One leader crosses the whole web, so it ties the marks on both faces to a single label.
        p.Line(-b / 2 + inset, ym, b / 2 + 200 * u, ym);
        p.Text(b / 2 + 50 * u, ym + 10 * u, labels[3], "BL");
    }
    p.End();
    return 1;
}

// Draws two stacked rectangles, the main section b x h and the first layer cb x ch on it, each
// with its own dimensions. The scale comes from the combined height, so the layer does not make
// the figure taller on paper.
int CLiangJMResult::Draw_JianTu_PJ_JieMian_JX_DH(float x0, float y0, const Labels& labels, CPenSGT* pen) {
    const CLiangJMData& d = *m_pData;
    const float b = d.m_fb, h = d.m_fh;
    const float cb = static_cast<float>(d.m_dLayerB[0]), ch = static_cast<float>(d.m_dLayerH[0]);
    SectionPainter p(pen, x0, y0, (ch + h) / 18);
    const float u = p.u();
    p.Outline({{-b / 2, 0}, {b / 2, 0}, {b / 2, h}, {cb / 2, h}, {cb / 2, h + ch}, {-cb / 2, h + ch}, {-cb / 2, h},
               {-b / 2, h}},
              4);
    // The outline runs around both parts, so the joint between them needs its own line.
    p.Line(-cb / 2, h, cb / 2, h);
    p.WidthDim(-b / 2, b / 2, 0, -210 * u, -320 * u);
    p.WidthDim(-cb / 2, cb / 2, h + ch, 210 * u, 320 * u);
    p.HeightDim(-b / 2, 0, h, 100 * u, 300 * u);
    p.HeightDim(-b / 2, h, h + ch, 100 * u, 300 * u);
    // The stirrup passes through both parts, so the narrower one sets its width. With b = 300, cb
    // = 500 and u = 1 it reaches 130 to each side.
    const float half = std::min(b, cb) / 2 - 20 * u;
    p.Stirrup(-half, 20 * u, half, h + ch - 20 * u);
    const float inset = 25 * u;
    p.BeginBars();
    p.BarLine(-b / 2 + inset, b / 2 - inset, inset);
    // The top bars of the main section stay just below the joint and take label 0; the line near
    // the top of the layer takes label 6.
    p.BarLine(-b / 2 + inset, b / 2 - inset, h - inset);
    p.BarLine(-cb / 2 + inset, cb / 2 - inset, h + ch - inset);
    p.BeginLabels();
    p.Line(0, 35 * u, 0, -100 * u);
    p.Text(0, 20 * u - 180 * u, labels[1], "BC");
    p.Line(b / 2 - inset, h - inset, b / 2 - inset + 200 * u, h - inset);
    p.Text(b / 2 + 600 * u, h, labels[0], "BC");
    p.Line(0, h + ch - inset, 0, h + ch + 100 * u);
    p.Text(0, h + ch + 130 * u, labels[6], "BC");
    // Selected side bars raise the stirrup leader to a quarter of the stirrup height, otherwise it
    // starts at the bottom. With a total height of 540 and u = 1 that is 145 instead of 20.
    const float y2 = m_XuanJin.m_YaoJin.m_dArea >= 0.1 ? 20 * u + (h + ch - 40 * u) / 4 : 20 * u;
    p.Line(half, y2, half + 200 * u, y2);
    p.Text(half + 250 * u, y2 + 10 * u, labels[2], "BL");
    p.End();
    return 1;
}

namespace {

// The common scheme of the flanged shapes.
void DrawFlanged(SectionPainter& p, const FlangedShape& s, const CLiangJMData& d, const CLiangJMResult& r,
                 const std::string (&labels)[CLiangJMResult::kLabels], bool stirrups, bool bottomBars, bool topBars,
                 bool topLabel) {
    // Draws outline, dimensions, bars and labels in that order and leaves the pen in label state.
    // The caller can add its own leaders and text straight away, must call BeginBars again for
    // more bars, and has to finish with End.
    const float u = p.u(), b = d.m_fb, h = d.m_fh;
    p.Outline(s.outline, 6);
    p.WidthDim(-s.bottomWidth / 2, s.bottomWidth / 2, 0, -210 * u, -320 * u);
    if (s.dimTop) p.WidthDim(-s.topWidth / 2, s.topWidth / 2, h, 210 * u, 320 * u);
    // The height dimension is set off from the wider of the two edges, so it stays clear of a
    // projecting flange.
    p.HeightDim(-std::max(s.bottomWidth, s.topWidth) / 2, 0, h, 100 * u, 220 * u);
    const bool deep = IsDeepBeam(d);
    const float sx = b / 2 - 20 * u;
    if (stirrups && !deep) p.Stirrup(-sx, 20 * u, sx, h - 20 * u);
    const float inset = 35 * u;
    p.BeginBars();
    if (bottomBars) p.BarLine(-s.bottomWidth / 2 + inset, s.bottomWidth / 2 - inset, inset);
    if (topBars) p.BarLine(-s.topWidth / 2 + inset, s.topWidth / 2 - inset, h - inset);
    const bool sideBars = r.m_XuanJin.m_YaoJin.m_nNum > 0 || r.m_fAs[5] >= 0.1f;
    const bool sideLabel = r.m_XuanJin.m_YaoJin.m_dArea > 0.0001 || r.m_fAs[5] > 0.0001f;
    const float ym = (s.webLow + s.webHigh) / 2;
    if (sideLabel) {
        p.BarMark(-b / 2 + inset, ym);
        p.BarMark(b / 2 - inset, ym);
    }
    p.BeginLabels();
    if (bottomBars) {
        p.Line(0, inset, 0, -100 * u);
        p.Text(0, -180 * u, labels[1], "BC");
    }
    // topLabel is separate from topBars, so a shape with something on top of the flange can draw
    // the bars here and place their label itself.
    if (topBars && topLabel) {
        p.Line(0, h - inset, 0, h + 100 * u);
        p.Text(0, h + 130 * u, labels[0], "BC");
    }
    if (stirrups && !deep) {
        // Side bars push the stirrup leader down to a fifth of the free web height, away from
        // their own leader at the middle. For a web from 0 to 500 it sits at 100 instead of 250.
        const float y2 = s.webLow + (sideBars ? 0.2f : 0.5f) * (s.webHigh - s.webLow);
        p.Line(sx, y2, sx + 200 * u, y2);
        p.Text(sx + 250 * u, y2 + 10 * u, labels[2], "BL");
    }
    if (sideLabel) {
        p.Line(-b / 2 + inset, ym, b / 2 + 200 * u, ym);
        p.Text(b / 2 + 50 * u, ym + 10 * u, labels[3], "BL");
    }
}

}  // namespace

int CLiangJMResult::Draw_JianTu_PJ_JieMian_TX(float x0, float y0, const Labels& labels, CPenSGT* pen) {
    const CLiangJMData& d = *m_pData;
    const float b = d.m_fb, h = d.m_fh, bf1 = d.m_fbf1, hf1 = d.m_fhf1, dh1 = d.m_fdh1;
    SectionPainter p(pen, x0, y0, h / 18);
    // The web ends where the sloped part under the flange begins. With h = 600, hf1 = 100 and dh1
    // = 50 the web runs from 0 to 450, the slope to 500 at the flange tips, and side bars are
    // centred at 225.
    DrawFlanged(p,
                {{{-b / 2, 0}, {b / 2, 0}, {b / 2, h - hf1 - dh1}, {bf1 / 2, h - hf1}, {bf1 / 2, h}, {-bf1 / 2, h},
                  {-bf1 / 2, h - hf1}, {-b / 2, h - hf1 - dh1}, {-b / 2, 0}},
                 b, bf1, 0, h - hf1 - dh1},
                d, *this, labels, true, true, true, true);
    p.End();
    return 1;
}

int CLiangJMResult::Draw_JianTu_PJ_JieMian_DTX(float x0, float y0, const Labels& labels, CPenSGT* pen) {
    const CLiangJMData& d = *m_pData;
    const float b = d.m_fb, h = d.m_fh, bf = d.m_fbf, hf = d.m_fhf, dh = d.m_fdh;
    SectionPainter p(pen, x0, y0, h / 18);
    // The T turned over: the flange is at the bottom, so the free web starts at hf + dh and runs
    // to the top edge.
    DrawFlanged(p,
                {{{-bf / 2, 0}, {bf / 2, 0}, {bf / 2, hf}, {b / 2, hf + dh}, {b / 2, h}, {-b / 2, h}, {-b / 2, hf + dh},
                  {-bf / 2, hf}, {-bf / 2, 0}},
                 bf, b, hf + dh, h},
                d, *this, labels, true, true, true, true);
    p.End();
    return 1;
}

int CLiangJMResult::Draw_JianTu_PJ_JieMian_GZX(float x0, float y0, const Labels& labels, CPenSGT* pen) {
    const CLiangJMData& d = *m_pData;
    const float b = d.m_fb, h = d.m_fh, bf1 = d.m_fbf1, hf1 = d.m_fhf1, dh1 = d.m_fdh1;
    const float bf = d.m_fbf, hf = d.m_fhf, dh = d.m_fdh;
    SectionPainter p(pen, x0, y0, h / 18);
    // With flanges at both ends the free web lies between the two slopes, which keeps side bars
    // and stirrup leader out of the flanges.
    DrawFlanged(p,
                {{{-bf / 2, 0}, {bf / 2, 0}, {bf / 2, hf}, {b / 2, hf + dh}, {b / 2, h - hf1 - dh1}, {bf1 / 2, h - hf1},
                  {bf1 / 2, h}, {-bf1 / 2, h}, {-bf1 / 2, h - hf1}, {-b / 2, h - hf1 - dh1}, {-b / 2, hf + dh},
                  {-bf / 2, hf}, {-bf / 2, 0}},
                 bf, bf1, hf + dh, h - hf1 - dh1},
                d, *this, labels, true, true, true, true);
    p.End();
    return 1;
}

int CLiangJMResult::Draw_JianTu_PJ_JieMian_LX(float x0, float y0, const Labels& labels, CPenSGT* pen) {
    const CLiangJMData& d = *m_pData;
    const float b = d.m_fb, h = d.m_fh, bf = d.m_fbf, hf = d.m_fhf, dh = d.m_fdh;
    SectionPainter p(pen, x0, y0, h / 18);
    // The flange projects to the right only. The web's left face is at -b/2, so a flange of total
    // width bf ends at bf - b/2: b = 250 and bf = 600 give 475, which is 600 from the left face at
    // -125.
    const float u = p.u(), tip = bf - b / 2;
    FlangedShape s{{{-b / 2, 0}, {tip, 0}, {tip, hf}, {b / 2, hf + dh}, {b / 2, h}, {-b / 2, h}, {-b / 2, 0}},
                   b, b, hf + dh, h};
    DrawFlanged(p, s, d, *this, labels, true, true, true, true);
    // The bottom flange's own stirrup and bars label.
    p.Stirrup(-b / 2 + 20 * u, 20 * u, tip - 20 * u, hf - 20 * u);
    p.Line(tip - 35 * u, hf / 2, tip + 30 * u, hf / 2);
    p.Text(tip + 30 * u, hf / 2, labels[5], "BL");
    p.End();
    return 1;
}

int CLiangJMResult::Draw_JianTu_PJ_JieMian_DLX(float x0, float y0, const Labels& labels, CPenSGT* pen) {
    const CLiangJMData& d = *m_pData;
    const float b = d.m_fb, h = d.m_fh, bf1 = d.m_fbf1, hf1 = d.m_fhf1, dh1 = d.m_fdh1;
    SectionPainter p(pen, x0, y0, h / 18);
    // The projecting tip follows from the left web face at -b/2 plus the full flange width bf1,
    // here at the top of the section.
    const float u = p.u(), tip = bf1 - b / 2;
    FlangedShape s{{{-b / 2, 0}, {b / 2, 0}, {b / 2, h - hf1 - dh1}, {tip, h - hf1}, {tip, h}, {-b / 2, h}, {-b / 2, 0}},
                   b, b, 0, h - hf1 - dh1};
    DrawFlanged(p, s, d, *this, labels, true, true, true, true);
    // The top flange's own stirrup and bars label.
    p.Stirrup(-b / 2 + 20 * u, h - hf1 - dh1 + 20 * u, tip - 20 * u, h - 20 * u);
    const float ym = h - hf1 / 2;
    p.Line(tip - 35 * u, ym, tip + 30 * u, ym);
    p.Text(tip + 30 * u, ym + 10 * u, labels[4], "BL");
    p.End();
    return 1;
}

int CLiangJMResult::Draw_JianTu_PJ_JieMian_HLX1(float x0, float y0, const Labels& labels, CPenSGT* pen) {
    const CLiangJMData& d = *m_pData;
    const bool composite = d.IsComposite();
    const float b = d.m_fb, h = d.m_fh, bf1 = d.m_fbf1, hf1 = d.m_fhf1, dh1 = d.m_fdh1;
    // The block on top is the first layer of a composite section, otherwise the part given by
    // m_fbf2 and m_fhf2. The rest of the function treats both alike except for the labels.
    const float w = composite ? static_cast<float>(d.m_dLayerB[0]) : d.m_fbf2;
    const float hb = composite ? static_cast<float>(d.m_dLayerH[0]) : d.m_fhf2;
    SectionPainter p(pen, x0, y0, (h + hb) / 18);
    const float u = p.u();
    // Decides whether tendons or ordinary bars are looked up for each edge. Edges and stirrups
    // whose selected area is not above 0.0001 are left out, together with their labels.
    const bool yyl = d.m_bYYL != 0;
    const CLiangXuanJinRes& x = m_XuanJin;
    const bool bottomBars = (yyl ? x.m_BotYYL.m_dArea : x.m_OneEdge[0].m_dArea) > 0.0001;
    const bool topBars = (yyl ? x.m_TopYYL.m_dArea : x.m_OneEdge[1].m_dArea) > 0.0001;
    const bool stirrups = x.m_GuJin.m_dArea > 0.0001;
    FlangedShape s{{{-b / 2, 0}, {b / 2, 0}, {b / 2, h - hf1 - dh1}, {bf1 / 2, h - hf1}, {bf1 / 2, h}, {w / 2, h},
                    {w / 2, h + hb}, {-w / 2, h + hb}, {-w / 2, h}, {-bf1 / 2, h}, {-bf1 / 2, h - hf1},
                    {-b / 2, h - hf1 - dh1}},
                   b, bf1, 0, h - hf1 - dh1};
    // For a composite section the top label is withheld, because the layer sits where it would go;
    // it is written beside the flange further down instead.
    DrawFlanged(p, s, d, *this, labels, stirrups, bottomBars, topBars, !composite);
    // A block without width or height gets no dimension, which would otherwise measure a zero
    // length or a part that is not there.
    if (w > 0.001f && hb > 0.001f) p.WidthDim(-w / 2, w / 2, h + hb, 210 * u, 320 * u);
    if (composite) {
        if (topBars) p.Text(bf1 / 2 + 30 * u, h - hf1 / 2 + 10 * u, labels[0], "BL");
        const bool layerBars = x.m_OneEdge[2].m_dArea > 0.0001;
        if (layerBars) p.Text(0, h + hb + 130 * u, labels[6], "BC");
    }
    p.End();
    return 1;
}

int CLiangJMResult::Draw_JianTu_PJ_JieMian_HLX2(float x0, float y0, const Labels& labels, CPenSGT* pen) {
    const CLiangJMData& d = *m_pData;
    const bool composite = d.IsComposite();
    const float b = d.m_fb, h = d.m_fh, bf1 = d.m_fbf1, hf1 = d.m_fhf1, dh1 = d.m_fdh1;
    const float bf = d.m_fbf, hf = d.m_fhf, dh = d.m_fdh;
    const float w = composite ? static_cast<float>(d.m_dLayerB[0]) : d.m_fbf2;
    const float hb = composite ? static_cast<float>(d.m_dLayerH[0]) : d.m_fhf2;
    SectionPainter p(pen, x0, y0, (h + hb) / 18);
    const float u = p.u();
    FlangedShape s{{{-bf / 2, 0}, {bf / 2, 0}, {bf / 2, hf}, {b / 2, hf + dh}, {b / 2, h - hf1 - dh1},
                    {bf1 / 2, h - hf1}, {bf1 / 2, h}, {w / 2, h}, {w / 2, h + hb}, {-w / 2, h + hb}, {-w / 2, h},
                    {-bf1 / 2, h}, {-bf1 / 2, h - hf1}, {-b / 2, h - hf1 - dh1}, {-b / 2, hf + dh}, {-bf / 2, hf}},
                   bf, bf1, hf + dh, h - hf1 - dh1, dh1 > 0.001f};
    // Stirrups are switched off in the common scheme because this shape draws a wider, taller one
    // itself, and the top label is switched off because it goes above the block. The bar line at
    // the flange top is drawn for composite sections only.
    DrawFlanged(p, s, d, *this, labels, false, true, composite, false);
    // The stirrup spans the wider of the web and the top block; a bar line
    // under the top block, its label above.
    const float half = std::max(b, w) / 2 - 20 * u;
    p.Stirrup(-half, 20 * u, half, h + hb - 20 * u);
    const float inset = 35 * u;
    // DrawFlanged ended in label state, so the bar state has to be set again for this line and
    // label state restored after it.
    p.BeginBars();
    p.BarLine(-w / 2 + inset, w / 2 - inset, h + hb - inset);
    p.BeginLabels();
    p.Line(0, h + hb - inset, 0, h + hb + 100 * u);
    p.Text(0, h + hb + 100 * u, labels[0], "BC");
    if (d.m_nKind == 1) p.Text(bf1 / 2 + 30 * u, h - hf1 / 2 + 10 * u, labels[0], "BL");
    // Middle of the free web between the two slopes: with h = 600, flanges of 100 and no slopes it
    // is 100 + 0.5 * 400 = 300.
    const float y2 = (hf + dh) + 0.5f * (h - hf1 - dh1 - hf - dh);
    p.Line(half, y2, half + 200 * u, y2);
    p.Text(half + 250 * u, y2 + 10 * u, labels[2], "BL");
    p.End();
    return 1;
}
