#pragma once
// The option set of a pen: line types, layers, text styles, dimension
// styles, the 24 symbol and text sizes and the dot-bar diameter, with its
// text record.
//
// Record (after the tag line "OPTITEM,<version>", version 1):
//   "<ltypes>,<layers>,<styles>,<dimstyles>"
//   per line type:  name / description                (whole lines)
//   per layer:      name / line type / "colour,width"
//   per text style: name / font / big font / "height,widthFactor"
//   per dim style:  name / layer / text style /
//                   "arrowWidth,arrowLength,dle,exe,exo,gap,decimals,textHeight"
//   sizes:          the 24 sizes on one line, then the dot-bar diameter
// Names stand on whole lines, so commas in them survive. Reading stops at
// the first record cut short: what was read before is taken, the rest keeps
// its values. A count above what the bytes left can hold stops reading
// there, like a record cut short.

#include <string>
#include <vector>

#include "drawpens_export.h"

namespace calcframe {
class TextFile;
}

struct OPT_LTYPE {
    std::string name;
    std::string desc;
    OPT_LTYPE() { ini(); }
    void ini();  // "CONTINUOUS", "实线"
};

struct DRAWPENS_EXPORT OPT_LAYER {
    std::string name;
    std::string ltype;
    int color = 7;
    float width = 0.0f;
    OPT_LAYER() { ini(); }
    void ini();  // "DEFAULT", "CONTINUOUS", 7, 0
};

struct OPT_STYLE {
    std::string name;
    std::string font;
    std::string bigFont;
    float height = 0.0f;
    float widthFactor = 0.0f;
    OPT_STYLE() { ini(); }
    void ini();  // "DEFAULT" on "txt"/"hztxt", height 3.5, width 0.8
};

struct OPT_DIMSTYLE {
    std::string name;
    std::string layer;
    std::string textStyle;
    float arrowWidth = 0.0f;   // arrow (or tick) width
    float arrowLength = 0.0f;  // arrow length
    float dle = 0.0f;          // dimension line beyond the extension lines
    float exe = 0.0f;          // extension line beyond the dimension line
    float exo = 0.0f;          // extension line offset from the point
    float gap = 0.0f;          // text gap above the line
    int decimals = 0;
    float textHeight = 0.0f;
    OPT_DIMSTYLE() { ini(); }
    void ini();  // "DEFAULT" on layer "YQ_DIMENSION"
};

// Indices of COptItem::m_fSize.
enum OPT_SIZE : int {
    OPT_SteelCircleDiaF,
    OPT_AxisCircleDia,
    OPT_LineHookLen,
    OPT_CurveHookLen,
    OPT_CurveHookDia,
    OPT_BenderTicLen,
    OPT_StrainSteelDia,
    OPT_BreakLineTic,
    OPT_BreakLineHig,
    OPT_SectionLineLen,
    OPT_SectionLineOff,
    OPT_WaveLineLen,
    OPT_WaveLineHig,
    OPT_LevelMarkHig,
    OPT_LevelMarkLen,
    OPT_GapTextToLine,
    OPT_DimLimitLen,
    OPT_SteelWidth1,
    OPT_SteelWidth2,
    OPT_SectTxtHight,
    OPT_LevelTxtHight,
    OPT_LeaderTxtHight,
    OPT_DrawNameTxtHight,
    OPT_SlabSteelTxtHight,
    OPT_SIZE_COUNT
};

class DRAWPENS_EXPORT COptItem {
public:
    COptItem() { ini(); }
    // The defaults: one line type, layer and dimension style, the text
    // styles "DEFAULT", "YQ_TITLE" and "YQ_GJWZ", default sizes.
    void ini();

    // 1 written; 0 for a null or reading file.
    int SaveData(calcframe::TextFile* f) const;
    // 1 when the whole record was read; 0 for a null file, a wrong tag, a
    // refused count or a record cut short (see the file comment).
    int LoadData(calcframe::TextFile* f);

    const OPT_STYLE* FindStyle(const std::string& name) const;

    std::vector<OPT_LTYPE> m_aLType;
    std::vector<OPT_LAYER> m_aLayer;
    std::vector<OPT_STYLE> m_aStyle;
    std::vector<OPT_DIMSTYLE> m_aDimStyle;
    float m_fSize[OPT_SIZE_COUNT] = {};
    float m_fDotSteelDia = 0.0f;
};

// Paper sizes (mm) of a new option set, in the order of OPT_SIZE.
extern const float kDefaultOptSizes[OPT_SIZE_COUNT];
inline constexpr float kDefaultDotSteelDia = 1.0f;
