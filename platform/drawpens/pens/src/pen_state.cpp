// The pen's state: tables, current settings, environments, named settings
// and the queries on them.
#include <algorithm>
#include <cmath>

#include <winport/encoding.h>

#include "drawpens/pen_jt.h"
#include "drawpens/tb_env.h"
#include "pen_angles.h"

namespace {

// Layer environments of the line kinds; kinds without an entry act as 6.
void DefaultLayerEnv(LAYER_ENV (&env)[CPenJT::kLineKinds], const COptItem& opt) {
    // Colours "steel", "dim" and "axis" and the line type "axis" are keywords that LookOf resolves
    // at drawing time, so a later SetSteelColor or SetAxisLType still takes effect. An empty text
    // means the current setting, and a negative width the current pen width.
    const auto set = [&](int k, const char* layer, const char* color, const char* ltype, float width) {
        env[k] = {layer, color, ltype, width};
    };
    for (auto& e : env) e = {"", "", "", -1.0f};
    set(0, "YQ_OUTLINE", "", "CONTINUOUS", -1.0f);
    set(1, "YQ_STEEL", "steel", "CONTINUOUS", opt.m_fSize[OPT_SteelWidth1]);
    set(2, "YQ_DIMENSION", "dim", "CONTINUOUS", 0.0f);
    set(4, "YQ_AXIS", "axis", "axis", 0.0f);
    set(5, "YQ_GJWZ", "", "CONTINUOUS", 0.0f);
    set(8, "YQ_STEEL2", "steel", "CONTINUOUS", opt.m_fSize[OPT_SteelWidth2]);
    set(9, "YQ_DOTSTEEL", "steel", "CONTINUOUS", opt.m_fDotSteelDia);
}

// The layer name doubles as the mark of a used entry, so an entry with an empty layer counts as
// absent.
bool HasEnv(const LAYER_ENV& e) { return !e.layer.empty(); }

}  // namespace

// The delegated constructor has already filled the tables, so false has to clear them again. The
// current layer, style and dimension style names it chose remain, and missing layers and text
// styles are added when an entity needs them.
CPenJT::CPenJT(bool bNewDxf) : CPenJT(static_cast<const COptItem*>(nullptr)) {
    if (!bNewDxf) {
        m_aLayer.clear();
        m_aStyle.clear();
        m_aDimStyle.clear();
        New_MemDxf();
    }
}

CPenJT::CPenJT(const COptItem* opt) {
    m_strZeroLabel = winport::SymbolText(0x80);
    New_MemDxf();
    // Without options the pen runs on a default COptItem. This comes after New_MemDxf because it
    // fills the tables of the drawing.
    SetCur_Env(opt ? *opt : COptItem());
}

CPenJT::~CPenJT() = default;

void CPenJT::SetupTables(const COptItem& opt) {
    // Line types come before the layers that name them, and text styles before the dimension
    // styles that do.
    Add_Default_LineType();
    for (const auto& l : opt.m_aLType)
        if (!GetLTypeDef(l.name)) Add_LType(std::string(), l.name);
    for (const auto& l : opt.m_aLayer) Add_Layer(l.name, l.color, l.ltype);
    Add_STyle("HZ", "txt", "hztxt", 0.0f, 0.75f);
    Add_STyle("YQ_AXIS", "txt", "hztxt", 0.0f, 0.8f);
    for (const auto& s : opt.m_aStyle) Add_STyle(s.name, s.font, s.bigFont, 0.0f, s.widthFactor);
    for (const auto& d : opt.m_aDimStyle)
        Add_DimStyle(d.name, d.arrowWidth, d.arrowLength, d.dle, d.exe, d.exo, d.gap, d.decimals, d.textStyle,
                     d.textHeight);
}

void CPenJT::SetCur_Env(const COptItem& opt) {
    // The copy is kept because EnsureLayer, GetTextHight and the scaled Add_DimStyle look things
    // up in it later.
    m_Opt = opt;
    SetupTables(opt);
    // The pointers are matched to opt.m_fSize by position, so they must follow the order of the
    // OPT_ indices. A new size needs its pointer here too: an element left out at the end would be
    // null and be written through below.
    float* sizes[OPT_SIZE_COUNT] = {&SteelCircleDiaF, &AxisCircleDia, &LineHookLen, &CurveHookLen, &CurveHookDia,
                                    &BenderTicLen, &StrainSteelDia, &BreakLineTic, &BreakLineHig, &SectionLineLen,
                                    &SectionLineOff, &WaveLineLen, &WaveLineHig, &LevelMarkHig, &LevelMarkLen,
                                    &GapTextToLine, &DimLimitLen, &SteelWidth1, &SteelWidth2, &SectTxtHight,
                                    &LevelTxtHight, &LeaderTxtHight, &DrawNameTxtHight, &SlabSteelTxtHight};
    for (int i = 0; i < OPT_SIZE_COUNT; ++i) *sizes[i] = opt.m_fSize[i];
    DotSteelDia = opt.m_fDotSteelDia;
    // This rebuilds the entries of all kinds, so changes made through SetLayerEnv are lost when
    // new options are set.
    DefaultLayerEnv(m_aLayerEnv, opt);
    // The first entry of each list becomes the current one; an empty list leaves the current
    // setting as it was.
    if (!opt.m_aLayer.empty()) m_strCurLayer = opt.m_aLayer[0].name;
    if (!opt.m_aStyle.empty()) {
        m_strCurStyle = opt.m_aStyle[0].name;
        m_fTextHight = opt.m_aStyle[0].height;
        m_fTextRadio = opt.m_aStyle[0].widthFactor;
    }
    if (const OPT_STYLE* t = opt.FindStyle(m_strSteelStyle)) m_fTableTextHight = t->height;
    if (!opt.m_aDimStyle.empty()) m_strCurDimStyle = opt.m_aDimStyle[0].name;
}

// ---- current settings ----

void CPenJT::SetCurLayer(const std::string& layer) { m_strCurLayer = layer; }
// "0" is taken as by layer. Text that does not parse is ignored and the former colour stays,
// unlike in the setters below, which store what they get.
void CPenJT::SetCurColor(const std::string& color) {
    if (color == "0") m_strCurColor = "BYLAYER";
    else if (ParseColorText(color) >= 0) m_strCurColor = color;
}
void CPenJT::SetCurStyle(const std::string& style) { m_strCurStyle = style; }
void CPenJT::SetCurLType(const std::string& ltype) { m_strCurLType = ltype; }
void CPenJT::SetCurDimStyle(const std::string& dimStyle) { m_strCurDimStyle = dimStyle; }
void CPenJT::SetBaseBiKuan(float width) { m_fBaseBiKuan = width; }
void CPenJT::SetCurBiKuan(float width) { m_fCurBiKuan = width; }
void CPenJT::SetDimColor(const std::string& color) { m_strDimColor = color; }
void CPenJT::SetAxisColor(const std::string& color) { m_strAxisColor = color; }
void CPenJT::SetSteelColor(const std::string& color) { m_strSteelColor = color; }
void CPenJT::SetHatchColor(const std::string& color) { m_strHatchColor = color; }
void CPenJT::SetAxisLType(const std::string& ltype) { m_strAxisLType = ltype; }

void CPenJT::SetInsertCondition(float x, float y, float angleDeg, float scale) {
    m_fInsX = x;
    m_fInsY = y;
    m_fInsAngle = angleDeg;
    m_fInsScale = scale;
}

void CPenJT::ResetInsertCondition() { SetInsertCondition(0.0f, 0.0f, 0.0f, 1.0f); }

void CPenJT::SetCurBiLi(float scale, bool setBase) {
    // Without setBase only the working scale changes, and m_fBaseBiLi keeps its former value.
    BiLiScale = scale;
    if (setBase) m_fBaseBiLi = scale;
}

LAYER_ENV* CPenJT::SetLayerEnv(int kind, int color, float width) {
    // The test for the range must come first, as it guards the array access. Kinds out of range or
    // without an entry share entry 6.
    if (kind < 0 || kind >= kLineKinds || !HasEnv(m_aLayerEnv[kind])) kind = 6;
    LAYER_ENV& env = m_aLayerEnv[kind];
    // Entry 6 is created on first use with the layer current at that moment; a later SetCurLayer
    // does not change it.
    if (kind == 6 && !HasEnv(env)) env = {m_strCurLayer, "", "", -1.0f};
    // 999 means leave unchanged, for the colour as for the width. The returned pointer leads into
    // the pen's own array, so writing through it changes the pen.
    if (color != 999) env.color = std::to_string(color);
    if (width != 999.0f) env.width = width;
    return &env;
}

// ---- environments ----

const std::vector<std::string_view>& CPenJT::SettingNames() {
    // The order is shared with the field list in Setting, and saved environments hold their values
    // by position in it. A new setting must go to the same place in both lists.
    static const std::vector<std::string_view> names = {
        "BiLiScale", "BreakLineAng1", "BreakLineAng2", "BaseX0", "BaseY0", "SteelCircleDiaF", "AxisCircleDia",
        "DotSteelDia", "LineHookLen", "CurveHookLen", "CurveHookDia", "BenderTicLen", "StrainSteelDia",
        "BreakLineTic", "BreakLineHig", "SectionLineLen", "SectionLineOff", "WaveLineLen", "WaveLineHig",
        "LevelMarkHig", "LevelMarkLen", "GapTextToLine", "DimLimitLen", "SteelWidth1", "SteelWidth2",
        "SectTxtHight", "LevelTxtHight", "LeaderTxtHight", "DrawNameTxtHight", "SlabSteelTxtHight",
        "TextHightScale", "LineWidthScale", "DimensionScale"};
    return names;
}

float* CPenJT::Setting(std::string_view name) {
    float* const fields[] = {&BiLiScale, &BreakLineAng1, &BreakLineAng2, &BaseX0, &BaseY0, &SteelCircleDiaF,
                             &AxisCircleDia, &DotSteelDia, &LineHookLen, &CurveHookLen, &CurveHookDia,
                             &BenderTicLen, &StrainSteelDia, &BreakLineTic, &BreakLineHig, &SectionLineLen,
                             &SectionLineOff, &WaveLineLen, &WaveLineHig, &LevelMarkHig, &LevelMarkLen,
                             &GapTextToLine, &DimLimitLen, &SteelWidth1, &SteelWidth2, &SectTxtHight,
                             &LevelTxtHight, &LeaderTxtHight, &DrawNameTxtHight, &SlabSteelTxtHight,
                             &TextHightScale, &LineWidthScale, &DimensionScale};
    const auto& names = SettingNames();
    // Names must match exactly, including case; an unknown one gives null. A pointer found here
    // leads to the live field, so writing to it takes effect at once.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return fields[i];
    return nullptr;
}

// A field added here must also be restored in Apply. Text heights, arrow size and the current
// point are not part of the snapshot, so Pop_ENV leaves them as they are.
CPenJT::PEN_ENV CPenJT::Capture() const {
    PEN_ENV e;
    e.curLayer = m_strCurLayer;
    e.curColor = m_strCurColor;
    e.curStyle = m_strCurStyle;
    e.curLType = m_strCurLType;
    e.curDimStyle = m_strCurDimStyle;
    e.dimColor = m_strDimColor;
    e.axisColor = m_strAxisColor;
    e.steelColor = m_strSteelColor;
    e.hatchColor = m_strHatchColor;
    e.axisLType = m_strAxisLType;
    e.baseBiKuan = m_fBaseBiKuan;
    e.curBiKuan = m_fCurBiKuan;
    e.insX = m_fInsX;
    e.insY = m_fInsY;
    e.insAngle = m_fInsAngle;
    e.insScale = m_fInsScale;
    e.baseBiLi = m_fBaseBiLi;
    e.jtState = m_nJTState;
    std::copy(std::begin(m_aLayerEnv), std::end(m_aLayerEnv), e.layerEnv);
    // The values are stored without names, in the order of SettingNames, which Apply relies on.
    // The cast is needed because Setting is not const; the value is only read.
    for (const auto name : SettingNames()) e.settings.push_back(*const_cast<CPenJT*>(this)->Setting(name));
    return e;
}

// Set_ENV takes the listed fields only (all false); Pop_ENV
// takes everything.
void CPenJT::Apply(const PEN_ENV& e, bool all) {
    m_strCurLayer = e.curLayer;
    m_strCurColor = e.curColor;
    m_strCurStyle = e.curStyle;
    m_strCurLType = e.curLType;
    m_strDimColor = e.dimColor;
    m_strAxisColor = e.axisColor;
    m_strSteelColor = e.steelColor;
    m_strHatchColor = e.hatchColor;
    m_strAxisLType = e.axisLType;
    m_fCurBiKuan = e.curBiKuan;
    SetInsertCondition(e.insX, e.insY, e.insAngle, e.insScale);
    const auto& names = SettingNames();
    for (std::size_t i = 0; i < names.size() && i < e.settings.size(); ++i) {
        // Copying from another pen leaves this pen's scale and break line angles alone; only
        // Pop_ENV brings them back.
        const bool scaleOrAngle = names[i] == "BiLiScale" || names[i] == "BreakLineAng1" || names[i] == "BreakLineAng2";
        if (all || !scaleOrAngle) *Setting(names[i]) = e.settings[i];
    }
    // Current dimension style, base width, base scale, state and layer entries also stay with the
    // pen in Set_ENV.
    if (all) {
        m_strCurDimStyle = e.curDimStyle;
        m_fBaseBiKuan = e.baseBiKuan;
        m_fBaseBiLi = e.baseBiLi;
        m_nJTState = e.jtState;
        std::copy(std::begin(e.layerEnv), std::end(e.layerEnv), m_aLayerEnv);
    }
}

void CPenJT::Set_ENV(const CPenJT& other) { Apply(other.Capture(), false); }
void CPenJT::Push_ENV() { m_aEnv.push_back(Capture()); }
void CPenJT::Pop_ENV() {
    // A pop without a matching push changes nothing. The entry is applied before it is removed,
    // since Apply reads it by reference.
    if (m_aEnv.empty()) return;
    Apply(m_aEnv.back(), true);
    m_aEnv.pop_back();
}

// ---- queries ----

CPenJT::Look CPenJT::LookOf(int kind, const char* layer, const char* color) const {
    // The pointer is null for kinds out of range or without an entry, and those are drawn with the
    // current settings alone. Kind 6 uses the current settings too, but takes the layer of its
    // entry if there is one.
    const LAYER_ENV* env = kind >= 0 && kind < kLineKinds && HasEnv(m_aLayerEnv[kind]) ? &m_aLayerEnv[kind] : nullptr;
    Look look;
    if (!env || kind == 6) {
        look = {m_strCurLayer, m_strCurColor, m_strCurLType, Abs(m_fCurBiKuan) * LineWidthScale};
        if (env && kind == 6) look.layer = env->layer;
    } else {
        look.layer = env->layer;
        // Keywords are tried before the literal colour, and an empty text means the current
        // colour.
        look.color = env->color == "steel" ? m_strSteelColor
                     : env->color == "dim"   ? m_strDimColor
                     : env->color == "axis"  ? m_strAxisColor
                     : env->color.empty()    ? m_strCurColor
                                             : env->color;
        look.ltype = env->ltype == "axis" ? m_strAxisLType : env->ltype.empty() ? m_strCurLType : env->ltype;
        // With an entry width of -1, a current width of 0.5 and LineWidthScale 2 the result is
        // 1.0. An entry width of 0 stays 0 and leads EmitLine to a plain line.
        look.width = (env->width < 0 ? Abs(m_fCurBiKuan) : Abs(env->width)) * LineWidthScale;
    }
    // Null keeps the layer found above. An empty string does replace it, and Styled then writes
    // "0".
    if (layer) look.layer = layer;
    if (color) look.color = color;
    return look;
}

float CPenJT::GetCurZiGao(int kind) const {
    switch (kind) {
        case 2: return DimTextHeight(FindDimStyle(m_strCurDimStyle));
        // The axis text is sized from its circle: where Sym gives a diameter of 10, the height is
        // 6 before TextHightScale.
        case 4: return Sym(AxisCircleDia) * 0.6f * TextHightScale;
        case 5: return Abs(m_fTableTextHight) * TextHightScale;
        default: return Abs(m_fTextHight) * TextHightScale;
    }
}

float CPenJT::GetCurBiKuan(int kind) const { return LookOf(kind).width; }

float CPenJT::_DX(float r, float a) { return static_cast<float>(r * std::cos(a * kDeg)); }
float CPenJT::_DY(float r, float a) { return static_cast<float>(r * std::sin(a * kDeg)); }
float CPenJT::_R(float xs, float ys, float xe, float ye) { return static_cast<float>(std::hypot(xe - xs, ye - ys)); }
float CPenJT::_A(float xs, float ys, float xe, float ye) {
    // atan2 copes with vertical directions and gives 0 for two equal points. Its negative half is
    // moved up by a full turn, so straight down is 270 and not -90.
    double a = std::atan2(ye - ys, xe - xs) / kDeg;
    if (a < 0) a += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which is brought back to 0 here.
    if (a >= 360.0) a -= 360.0;
    return static_cast<float>(a);
}

float CPenJT::GetTextWidth(const std::string& text, float h, float ratio) const {
    return DXF::GetTextWidth(text, h, ratio, m_strCurStyle.c_str());
}

float CPenJT::GetTextHight(const std::string& style) const {
    // The options win over the style table because they hold the height meant for drawing, while
    // SetupTables adds their styles with a height argument of 0. A name known to neither gives 0.
    if (const OPT_STYLE* s = m_Opt.FindStyle(style)) return s->height;
    const DXF_STYLE* s = GetStyle(style);
    return s ? s->height : 0.0f;
}

float CPenJT::GetTextRadio(const std::string& style) const {
    const DXF_STYLE* s = GetStyle(style);
    return s ? s->widthFactor : 0.0f;
}

const DXF_DIMSTYLE* CPenJT::FindDimStyle(const std::string& name) const { return GetDimStyle(name); }

float CPenJT::DimTextHeight(const DXF_DIMSTYLE* style) const {
    // Without a style the height is 3 before scaling. The insert scale is left out and has to be
    // applied by the caller, as EmitDimension does.
    return Abs(style ? style->textHeight * style->scale : 3.0f) * DimensionScale * TextHightScale;
}

int CPenJT::Add_DimStyle(const std::string& name, float /*blkWid*/, float blkLen, float dle, float exe, float exo,
                         float gap, int dec, const std::string& textStyle, float txt, int textPlace,
                         float textPercent, float lengthFactor, float scale) {
    DXF_DIMSTYLE d;
    d.name = name;
    d.arrowSize = blkLen;
    d.tickSize = 0.0f;
    d.lineExtend = dle;
    d.extBeyond = exe;
    d.extOffset = exo;
    d.textGap = gap;
    d.decimals = std::clamp(dec, 0, 8);
    d.textStyle = textStyle;
    // txt is the full height and textPercent its share: 3 at 80 percent gives 2.4.
    d.textHeight = txt * textPercent / 100.0f;
    d.textAbove = textPlace == 0 ? 1 : 0;
    d.lengthFactor = lengthFactor;
    d.scale = scale;
    // The text style is created if missing, so the dimension style does not name one the table
    // lacks.
    if (!GetStyle(textStyle)) Add_STyle(textStyle, "txt", "hztxt", 0.0f, m_fTextRadio);
    return DXF::Add_DimStyle(d);
}

int CPenJT::Add_DimStyle(const std::string& name, float factor) {
    OPT_DIMSTYLE d;
    // The copy starts from the options' entry for the current dimension style; if several names
    // match, the last one counts, and if none does, the defaults of OPT_DIMSTYLE are scaled. The
    // number of decimals is not a length and stays unscaled.
    for (const auto& s : m_Opt.m_aDimStyle)
        if (SameName(s.name, m_strCurDimStyle)) d = s;
    return Add_DimStyle(name, d.arrowWidth * factor, d.arrowLength * factor, d.dle * factor, d.exe * factor,
                        d.exo * factor, d.gap * factor, d.decimals, d.textStyle, d.textHeight * factor);
}

void CPenJT::EnsureLayer(const std::string& layer) {
    // An existing layer is never altered. Otherwise the shared environment is asked first, then
    // the pen's options, and a layer known to neither gets colour 7 and a continuous line.
    if (layer.empty() || GetLayer(layer)) return;
    if (const TB_LAYER* g = G_TbEnv.FindLayer(layer)) {
        // Only a positive index is accepted; 0 or text that does not parse becomes 7.
        Add_Layer(layer, ParseColorText(g->color) > 0 ? ParseColorText(g->color) : 7, g->ltype);
        return;
    }
    for (const auto& l : m_Opt.m_aLayer)
        if (SameName(l.name, layer)) {
            Add_Layer(layer, l.color, l.ltype);
            return;
        }
    Add_Layer(layer, 7, "CONTINUOUS");
}
