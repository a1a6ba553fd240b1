/*
 * Supplies the default option set and looks up text styles in it. Each record type's ini() fills
 * one default entry and its constructor calls it, so COptItem::ini() builds its tables from
 * freshly made records and then adjusts the extra styles. Defaults refer to each other by name,
 * such as the layer's "CONTINUOUS" line type, so a renamed default must be changed wherever it is
 * used.
 */
#include "drawpens/opt_item.h"

#include <algorithm>

#include <calcframe/dxf.h>

// Values are matched to OPT_SIZE by position alone. Leaving one out moves the later ones up an
// index and leaves the last at 0 without a compile error.
const float kDefaultOptSizes[OPT_SIZE_COUNT] = {
    8.0f,  // SteelCircleDiaF: bar mark circle
    8.0f,  // AxisCircleDia: axis bubble
    3.0f,  // LineHookLen
    3.0f,  // CurveHookLen
    1.5f,  // CurveHookDia
    1.5f,  // BenderTicLen
    1.0f,  // StrainSteelDia
    2.0f,  // BreakLineTic
    3.0f,  // BreakLineHig
    6.0f,  // SectionLineLen
    2.0f,  // SectionLineOff
    4.0f,  // WaveLineLen
    1.0f,  // WaveLineHig
    3.0f,  // LevelMarkHig
    15.0f, // LevelMarkLen
    0.8f,  // GapTextToLine
    2.0f,  // DimLimitLen
    0.5f,  // SteelWidth1
    0.3f,  // SteelWidth2
    5.0f,  // SectTxtHight
    3.0f,  // LevelTxtHight
    3.5f,  // LeaderTxtHight
    7.0f,  // DrawNameTxtHight
    3.0f,  // SlabSteelTxtHight
};

void OPT_LTYPE::ini() {
    name = "CONTINUOUS";
    desc = "实线";
}

void OPT_LAYER::ini() {
    name = "DEFAULT";
    ltype = "CONTINUOUS";
    color = 7;
    width = 0.0f;
}

void OPT_STYLE::ini() {
    name = "DEFAULT";
    font = "txt";
    bigFont = "hztxt";
    height = 3.5f;
    widthFactor = 0.8f;
}

void OPT_DIMSTYLE::ini() {
    name = "DEFAULT";
    layer = "YQ_DIMENSION";
    textStyle = "DEFAULT";
    arrowWidth = 0.5f;
    arrowLength = 2.5f;
    dle = 0.0f;
    exe = 2.0f;
    exo = 2.0f;
    gap = 1.0f;
    decimals = 0;
    textHeight = 3.0f;
}

// assign() drops old entries, so a second call resets the tables instead of growing them.
void COptItem::ini() {
    m_aLType.assign(1, OPT_LTYPE());
    m_aLayer.assign(1, OPT_LAYER());
    m_aStyle.assign(1, OPT_STYLE());
    // The pen's title and bar-text styles.
    OPT_STYLE title;
    // Font, big font and width factor stay those of the default style; only name and height
    // differ.
    title.name = "YQ_TITLE";
    title.height = 5.0f;
    m_aStyle.push_back(title);
    OPT_STYLE barText;
    barText.name = "YQ_GJWZ";
    m_aStyle.push_back(barText);
    m_aDimStyle.assign(1, OPT_DIMSTYLE());
    std::copy(std::begin(kDefaultOptSizes), std::end(kDefaultOptSizes), m_fSize);
    m_fDotSteelDia = kDefaultDotSteelDia;
}

// The pointer leads into m_aStyle, so adding or removing styles can invalidate it.
const OPT_STYLE* COptItem::FindStyle(const std::string& name) const {
    for (const auto& s : m_aStyle)
        if (SameName(s.name, name)) return &s;
    return nullptr;
}
