/*
 * Wraps a pen that builds a drawing and sizes what it draws for the drawing's scale. The
 * constructor fills the pen from the settings, and the drawing methods then take layer names and
 * sizes from m_DrawSet and from the pen. A finished drawing can be copied into another through
 * InsertDxf, once or along a row of steps. Some state lies outside the object: G_TbEnv holds a
 * layer table and a factor T that all drawings share, so a method that changes T for one call puts
 * it back.
 */
#include "quaydraw/work_draw.h"

#include "angles.h"

#include <calcframe/geo_types.h>
#include <calcframe/globals.h>
#include <drawpens/tb_env.h>
#include <winport/format.h>
#include <winport/paths.h>

#include <cmath>
#include <numbers>
#include <string_view>

namespace quaydraw {
using detail::IsRightAngleMultiple;
using detail::kDeg;

namespace {

constexpr std::size_t kMaxPathBytes = 259;

// The pen settings of the option sizes, in OPT_SIZE order.
constexpr std::string_view kOptSizeSettings[OPT_SIZE_COUNT] = {
    "SteelCircleDiaF", "AxisCircleDia",  "LineHookLen",    "CurveHookLen",     "CurveHookDia",   "BenderTicLen",
    "StrainSteelDia",  "BreakLineTic",   "BreakLineHig",   "SectionLineLen",   "SectionLineOff", "WaveLineLen",
    "WaveLineHig",     "LevelMarkHig",   "LevelMarkLen",   "GapTextToLine",    "DimLimitLen",    "SteelWidth1",
    "SteelWidth2",     "SectTxtHight",   "LevelTxtHight",  "LeaderTxtHight",   "DrawNameTxtHight",
    "SlabSteelTxtHight"};

// The pointer is borrowed from the string, so the string must outlive the pen call that receives
// it. An empty name becomes null.
const char* LayerArg(const std::string& layer) { return layer.empty() ? nullptr : layer.c_str(); }

}  // namespace

CMTWorkDraw::CMTWorkDraw(double scale, const CMTDrawSet* settings)
    : m_fScale(scale), m_pPen(std::make_unique<CPenSGT2>()) {
    DrawSet(settings);
    // This has to follow DrawSet, which sets the text height: at scale 100 the height is 350 and
    // the gap about 58.3.
    m_fGap = m_pPen->m_fTextHight / 6.0;
}

CMTWorkDraw::~CMTWorkDraw() = default;

// Leads to a folder beside the work folder: /jobs/quay gives /jobs/MT_DrawSet/MT_DrawSet.dat. An
// empty or relative work path gives an empty string, which DrawSet takes to mean that there is no
// file to load.
std::string CMTWorkDraw::SettingsPath(const std::string& workPath) {
    if (workPath.empty() || workPath.front() != '/') return "";
    std::string_view folder = workPath;
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    const std::string parent = winport::FolderOf(folder);
    if (parent.empty()) return "";
    std::string path = winport::JoinPath(winport::JoinPath(parent, "MT_DrawSet"), "MT_DrawSet.dat");
    // A path of exactly 259 bytes still passes. A longer one is dropped whole, not cut, since a
    // cut path would name a different file.
    return path.size() <= kMaxPathBytes ? path : "";
}

void CMTWorkDraw::DrawSet(const CMTDrawSet* settings) {
    CPenSGT2& pen = *m_pPen;
    pen.SetCurBiLi(1.0f, true);
    // Settings handed in are copied with their widths untouched, because they may come from
    // another drawing whose bar widths are already scaled. Only on the other branch are the widths
    // of layers 9 and 10 multiplied by the scale, so DrawBar can use them directly in both cases.
    if (settings) {
        m_DrawSet = *settings;
    } else {
        if (const std::string path = SettingsPath(G_strWorkPath); !path.empty()) m_DrawSet.LoadData(path);
        m_DrawSet.m_aLayer[9].m_fWidth *= m_fScale;
        m_DrawSet.m_aLayer[10].m_fWidth *= m_fScale;
    }

    // Layer 11 goes to three places: the pen's layer record 9, the shared G_TbEnv table and the
    // drawing's own layers. Building any drawing therefore also writes to the shared table.
    const CMTDrawLayer& dots = m_DrawSet.m_aLayer[11];
    LAYER_ENV* env = pen.SetLayerEnv(9, 999, 999.0f);
    env->layer = dots.m_strLayerName;
    env->color = std::to_string(dots.m_nColor);
    env->ltype = dots.m_strLType;
    G_TbEnv.SetLayer(dots.m_strLayerName, dots.m_nColor, dots.m_strLType);
    AddLayer(dots);
    for (int i : {2, 3, 9, 10, 4, 8}) AddLayer(m_DrawSet.m_aLayer[i]);

    const auto s = static_cast<float>(m_fScale);
    // Sizes multiplied by s grow with the drawing scale: a text height of 3.5 becomes 350 at scale
    // 100. The plain constants below stay the same at every scale.
    pen.m_fTextHight = 3.5f * s;
    pen.m_fTableTextHight = 3.5f * s;
    pen.m_fDimTopLen = 70.0f;
    pen.m_fSymmeSize[2] = 2.0f;
    pen.m_fSymmeSize[0] = 200.0f;
    pen.m_fSymmeSize[1] = 70.0f;
    pen.m_fScale3 = 1.0f;
    // The name table and m_fSize are read with one index, so a new size must take the same
    // position in both.
    for (int i = 0; i < OPT_SIZE_COUNT; ++i) *pen.Setting(kOptSizeSettings[i]) = m_DrawSet.m_Opt.m_fSize[i] * s;
    pen.DotSteelDia = m_DrawSet.m_Opt.m_fDotSteelDia * s;
    pen.m_strSteelStyle = "YQ_GJWZ";
    // The pen is at scale s only while the leader diameter is worked out, then goes back to 1.
    // Keep the computation between the two calls.
    pen.SetCurBiLi(s);
    pen.m_fLeaderDotDia = 2.8f * pen.GetAbsLength(pen.GetTextHight("YQ_GJWZ"));
    pen.SetCurBiLi(1.0f);

    for (DXF_STYLE& style : pen.m_aStyle) {
        style.height = (style.name == "YQ_TITLE" ? 5.0f : 3.5f) * s;
        style.widthFactor = 0.7f;
    }
}

void CMTWorkDraw::AddLayer(const CMTDrawLayer& layer) {
    // Add_Layer adds the layer or replaces its colour and line type.
    m_pPen->Add_Layer(layer.m_strLayerName, layer.m_nColor, layer.m_strLType);
}

void CMTWorkDraw::SetCurEnv(const COptItem& options) { m_pPen->SetCur_Env(options); }

void CMTWorkDraw::SetInsertCondition(double x, double y, double angle, double scale) {
    m_pPen->SetInsertCondition(static_cast<float>(x), static_cast<float>(y), static_cast<float>(angle),
                               static_cast<float>(scale));
}

void CMTWorkDraw::ResetInsertCondition() { m_pPen->ResetInsertCondition(); }

void CMTWorkDraw::SetCurScale(double scale) { m_pPen->SetCurBiLi(static_cast<float>(scale), false); }

double CMTWorkDraw::GetAbsLength(double length) const { return m_pPen->GetAbsLength(static_cast<float>(length)); }

// Kind 0 is the pen's current scale and kind 1 its base scale. Any other kind gives a flat 100
// rather than an error.
double CMTWorkDraw::GetScale(int which) const {
    if (which == 0) return m_pPen->BiLiScale;
    if (which == 1) return m_pPen->GetBaseBiLi();
    return 100.0;
}

double CMTWorkDraw::GetDrawNameTxtHight() const { return m_pPen->DrawNameTxtHight; }
double CMTWorkDraw::GetGapTextToLine() const { return m_pPen->GapTextToLine; }
double CMTWorkDraw::GetDimTopLen() const { return m_pPen->m_fDimTopLen; }
double CMTWorkDraw::GetLeaderDimDia() const { return m_pPen->m_fLeaderDotDia; }

double CMTWorkDraw::GetDimTextHeight(const std::string& dimStyle) const {
    const DXF_DIMSTYLE* d = m_pPen->FindDimStyle(dimStyle.empty() ? m_pPen->GetCurDimStyle() : dimStyle);
    return d ? d->textHeight * m_pPen->BiLiScale : 0.0;
}

double CMTWorkDraw::GetDimBotOutLen(const std::string& dimStyle) const {
    const DXF_DIMSTYLE* d = m_pPen->FindDimStyle(dimStyle.empty() ? m_pPen->GetCurDimStyle() : dimStyle);
    return d ? d->extBeyond * m_pPen->BiLiScale : 0.0;
}

// GetDimStyle adds the style if it is absent, so the lookup in GetDimBotOutLen finds it instead of
// falling back to 0. That possible change to the pen is why this getter is not const.
double CMTWorkDraw::GetDimAllLen() { return GetDimTopLen() + GetDimBotOutLen(GetDimStyle()); }

std::string CMTWorkDraw::GetDimStyle() {
    CPenSGT2& pen = *m_pPen;
    const double t = G_TbEnv.T;
    // At a pen scale of 50, a T of 100 gives YQ_50_1 and a T of 20 gives YQ20_50_1. The narrow
    // range replaces an exact comparison of floating-point values.
    const std::string name = t > 99.99 && t < 100.01 ? winport::Format("YQ_%.0f_1", pen.BiLiScale)
                                                     : winport::Format("YQ%.0f_%.0f_1", t, pen.BiLiScale);
    if (!pen.FindDimStyle(name)) {
        const int state = pen.GetJTState();
        // The style is added with a nonzero JT state, and the earlier state is put back straight
        // after.
        if (state == 0) pen.SetJTState(1);
        const float base = pen.GetBaseBiLi();
        // The style gets the current scale relative to the base: 50 on a base of 100 gives 0.5. A
        // base of 0 cannot divide, so the scale itself is passed.
        pen.Add_DimStyle(name, base != 0 ? pen.BiLiScale / base : pen.BiLiScale);
        pen.SetJTState(state);
    }
    return name;
}

// The old pen is destroyed together with its entities and the sizes DrawSet put into it. m_DrawSet
// and m_fGap keep their values.
void CMTWorkDraw::NewDxf() { m_pPen = std::make_unique<CPenSGT2>(); }

// Modes 0 and 1 keep the same pen object; any other mode replaces it through NewDxf.
void CMTWorkDraw::Clear(int mode) {
    if (mode == 0) m_pPen->Clear();
    else if (mode == 1) m_pPen->ClearAllEntity();
    else NewDxf();
}

CFRect CMTWorkDraw::GetFRect() const {
    CFRect r = m_pPen->GetFRect();
    const float base = m_pPen->GetBaseBiLi();
    // Converts the pen's rectangle from the base scale to the current one: with 50 on a base of
    // 100 every coordinate is halved. A base of 0 leaves it unchanged.
    const float f = base != 0 ? m_pPen->BiLiScale / base : 1.0f;
    r.x1 *= f;
    r.y1 *= f;
    r.x2 *= f;
    r.y2 *= f;
    return r;
}

double CMTWorkDraw::GetTextWidth(const std::string& text, const char* style) const {
    const std::string name = style ? style : m_pPen->GetCurStyle();
    return m_pPen->GetTextWidth(text, static_cast<float>(GetTextHeight(name.c_str())), m_pPen->GetTextRadio(name));
}

double CMTWorkDraw::GetTextHeight(const char* style) const {
    // The drawing's own style, as the settings sized it; the pen's option
    // set for a style the drawing lacks.
    const std::string name = style ? style : m_pPen->GetCurStyle();
    const DXF_STYLE* s = m_pPen->GetStyle(name);
    return s ? s->height : m_pPen->GetTextHight(name);
}

int CMTWorkDraw::InsertDxf(const DXF* drawing, double x, double y, double angle, double sx, double sy) {
    return m_pPen->InsertDxf(drawing, static_cast<float>(x), static_cast<float>(y), static_cast<float>(angle),
                             static_cast<float>(sx), static_cast<float>(sy));
}

int CMTWorkDraw::InsertDxf(const CMTWorkDraw& other, double x, double y, double angle, double sx, double sy) {
    return InsertDxf(other.m_pPen.get(), x, y, angle, sx, sy);
}

// The steps add up along the angle: {200, 300} at 90 degrees puts copies at y = 200 and y = 500.
// No copy goes to the origin itself, so callers that want one insert it separately. The copies are
// shifted but not turned.
int CMTWorkDraw::InsertDxf(const CMTWorkDraw& other, double angle, const std::vector<double>& steps) {
    const double c = std::cos(angle * kDeg), s = std::sin(angle * kDeg);
    double x = 0, y = 0;
    int result = 1;
    for (double step : steps) {
        x += c * step;
        y += s * step;
        // A result other than 1 does not stop the row; the last such result is what the caller
        // gets.
        if (const int r = InsertDxf(other, x, y, 0, 1, 1); r != 1) result = r;
    }
    return result;
}

void CMTWorkDraw::DrawLine(double x1, double y1, double x2, double y2, const std::string& layer) {
    m_pPen->Draw_Line(6, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                      static_cast<float>(y2), false, LayerArg(layer));
}

void CMTWorkDraw::DrawCircle(double x, double y, double radius, const std::string& layer) {
    m_pPen->Draw_Circle(6, static_cast<float>(x), static_cast<float>(y), static_cast<float>(radius), false,
                        LayerArg(layer));
}

int CMTWorkDraw::DrawRectangle(double x1, double y1, double x2, double y2, int flag) {
    return m_pPen->Draw_Rectangle_P(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                                    static_cast<float>(y2), flag != 0);
}

void CMTWorkDraw::DrawCommonText(double x, double y, double angle, const std::string& text, const std::string& align,
                                 const std::string& layer) {
    // T is shared by all drawings and also goes into the names GetDimStyle builds, so it is 1 only
    // for this one text. DrawSteelText leaves T as it is.
    const float t = G_TbEnv.T;
    G_TbEnv.T = 1.0f;
    m_pPen->Draw_Text(6, static_cast<float>(x), static_cast<float>(y), static_cast<float>(angle), text,
                      align.c_str(), LayerArg(layer));
    G_TbEnv.T = t;
}

void CMTWorkDraw::DrawSteelText(double x, double y, double angle, const std::string& text, const std::string& align,
                                const std::string& layer) {
    m_pPen->Draw_Text(5, static_cast<float>(x), static_cast<float>(y), static_cast<float>(angle), text,
                      align.c_str(), LayerArg(layer));
}

void CMTWorkDraw::DrawAlignedDim(int /*kind*/, double x, double y, double length, double angle,
                                 const std::string& dimStyle, const std::string& text, double offset) {
    const double a = angle * kDeg, s = std::sin(a);
    double c = std::cos(a);
    // At 90 degrees the computed cosine is a tiny nonzero number; clearing it keeps both ends of a
    // vertical dimension on exactly the same x.
    if (std::fabs(c) < 1e-5) c = 0;
    m_pPen->Draw_AlignedDim(0, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + length * c),
                            static_cast<float>(y + length * s), static_cast<float>(x + offset * s),
                            static_cast<float>(y + offset * c), dimStyle.c_str(),
                            text.empty() ? nullptr : text.c_str());
}

// Draws a chain in which each dimension starts where the last one ended. The lengths array, and
// texts when given, must hold count entries.
void CMTWorkDraw::DrawContinueDim(int kind, double x, double y, int count, double angle, const double* lengths,
                                  const std::string* texts) {
    if (!lengths) return;
    double c = std::cos(angle * kDeg);
    if (std::fabs(c) < 1e-5) c = 0;
    const double s = std::sin(angle * kDeg);
    bool previousBelow = false;
    for (int i = 0; i < count; ++i) {
        const std::string text = texts ? texts[i] : std::string();
        const double w = text.empty() ? 0.0 : GetTextWidth(text, nullptr);
        // A text wider than its dimension goes below the line unless its neighbour just did, so
        // wide texts in a row alternate. Three texts 300 wide over lengths of 200 get BC, TC, BC.
        // The code travels through DrawAlignedDim's dimStyle parameter.
        const bool below = w > lengths[i] && !previousBelow;
        DrawAlignedDim(kind, x, y, lengths[i], angle, below ? "BC" : "TC", text, -400);
        previousBelow = below;
        x += lengths[i] * c;
        y += lengths[i] * s;
    }
}

void CMTWorkDraw::DrawSymmeLine_x(double x1, double y1, double x2, double y2, const std::string* labels) {
    CPenSGT2& pen = *m_pPen;
    if (labels) {
        // With the sizes DrawSet sets, 200, 70 and 2, f is 100 and g is 37. For a line from y = 0
        // to y = 1000 the two labels stand 100 to either side at y = -37 and y = 1037, which takes
        // y1 to be the lower end.
        const double f = pen.m_fSymmeSize[0] / 2, g = pen.m_fSymmeSize[1] / 2 + pen.m_fSymmeSize[2];
        const std::string& layer = m_DrawSet.m_aLayer[2].m_strLayerName;
        for (double y : {y1 - g, y2 + g}) {
            DrawCommonText(x1 - f, y, 0, labels[0], "MR", layer);
            DrawCommonText(x1 + f, y, 0, labels[1], "ML", layer);
        }
    }
    const CMTDrawLayer& axis = m_DrawSet.m_aLayer[8];
    const std::string ltype = pen.GetCurLType();
    const float scale3 = pen.m_fScale3;
    pen.SetCurLType(axis.m_strLType);
    // The value must be 1 before the line is drawn, because the restore below multiplies the saved
    // factor by whatever is here then.
    pen.m_fScale3 = 1.0f;
    pen.Draw_SymmeLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                       static_cast<float>(y2), LayerArg(axis.m_strLayerName));
    pen.SetCurLType(ltype);
    pen.m_fScale3 = scale3 * pen.m_fScale3;
}

void CMTWorkDraw::DrawSectionLine(double x1, double y1, double x2, double y2, const std::string& name, int flag1,
                                  int flag2) {
    CPenSGT2& pen = *m_pPen;
    const CMTDrawLayer& layer = m_DrawSet.m_aLayer[4];
    pen.Push_ENV();
    // Layer 4 keeps its width unscaled in the settings, unlike layers 9 and 10, so the scale is
    // applied here.
    pen.SetCurBiKuan(static_cast<float>(layer.m_fWidth * m_fScale));
    pen.Draw_SectionLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                         static_cast<float>(y2), name, flag1 != 0, flag2 != 0, LayerArg(layer.m_strLayerName));
    pen.Pop_ENV();
}

void CMTWorkDraw::DrawingName(double x, double y, const std::string& name, int withScale, const double* scale) {
    CPenSGT2& pen = *m_pPen;
    const CMTDrawLayer& layer = m_DrawSet.m_aLayer[4];
    pen.Push_ENV();
    pen.SetCurBiKuan(static_cast<float>(layer.m_fWidth * m_fScale));
    const float r = pen.GetTextRadio("YQ_TITLE");
    const float h = pen.DrawNameTxtHight;
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    // Without a scale of its own the pen is asked to add the scale text. With one, the pen writes
    // just the name and the scale is added separately, provided withScale is set.
    if (!scale) {
        pen.Draw_DrawingName(fx, fy, name, withScale != 0, 'R', LayerArg(layer.m_strLayerName));
    } else {
        pen.Draw_DrawingName(fx, fy, name, false, 'R', LayerArg(layer.m_strLayerName));
        if (withScale) {
            // The scale text starts past half the width of the name plus an allowance. With w1 =
            // 1000, w2 = 400 and a gap of 50 it begins at x + 750.
            const double w1 = pen.GetTextWidth(name, h, -r), w2 = pen.GetTextWidth("图名", h, -r);
            DrawCommonText(x + (w1 + w2) / 2 + pen.GapTextToLine, y, 0, winport::Format("1:%.0f", *scale), "BL",
                           layer.m_strLayerName);
        }
    }
    pen.Pop_ENV();
}

void CMTWorkDraw::DrawShortBiasLine(double x, double y, const std::string& layer) {
    // With an angle of 45 and a length of 200, d is about 70.7, so the tick is 200 long and
    // centred on the point.
    const double d = std::sin(m_DrawSet.m_fBiasLineAngle * kDeg) * m_DrawSet.m_fBiasLineLen / 2;
    DrawLine(x - d, y - d, x + d, y + d, layer);
}

}  // namespace quaydraw
