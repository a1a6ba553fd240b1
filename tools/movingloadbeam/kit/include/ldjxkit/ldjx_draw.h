#pragma once
// Drawing kit of the sketches and figures: a drawing style, scaled and
// style-driven primitives on a memory canvas, canvas reset, placing one
// drawing beside another, dimension chains and report insertions. Model
// positions are metres; the scale (1000 by default) turns them into drawing
// units (millimetres). Every primitive does nothing on a null canvas.

#include <memory>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/geo_types.h>

class CRTF;

// Longest text the drawing functions draw, in GBK bytes.
inline constexpr std::size_t kLdjxMaxTextBytes = 299;

struct CLdjxDrawStyle {
    int m_nReserved1[4];
    int m_bDrawItem[10];      // per drawn element: drawn or not
    int m_nItemColor[10];     // colour number of the same elements
    float m_fScale;           // model units to drawing units
    float m_fBaseSize;        // unit of the dimension sizes
    float m_fTextHeight;      // text height before scaling
    int m_nReserved2;
    float m_fTitleSize;
    int m_nReserved3;
    float m_fOffsetX;         // added to every x before scaling
    float m_fOffsetY;         // added to every y before scaling
    float m_fFactor[4];       // [1]: text and dimension size factor
    int m_nKind;
    int m_bSwitch[4];
    int m_nReserved4[5];
    // The last two dimension sizes of SetDimStyleFromDrawStyle (0.1 u each):
    // the canvas has no slot for them (its last two entries are the decimals
    // and the value factor), so they are kept here.
    float m_fExtraDimSize[2];

    CLdjxDrawStyle() { SetDefault(); }
    void SetDefault();
    // The text and dimension size factor.
    float SizeFactor() const { return m_fFactor[1]; }
};

// ---- scaled primitives: (P + (dx, dy)) × s ----
void DrawScaledMoveTo(CBase_SGT* canvas, const CFPoint& p, float dx, float dy, float s);
void DrawScaledLineTo(CBase_SGT* canvas, const CFPoint& p, float dx, float dy, float s);
void DrawScaledLine(CBase_SGT* canvas, const CFPoint& p, const CFPoint& q, float dx, float dy, float s);
void DrawScaledCircle(CBase_SGT* canvas, const CFPoint& c, float r, float dx, float dy, float s);
// Arc about c from a1 to a2 (radians, counter-clockwise); swap ≠ 0 draws
// from a2 to a1.
void DrawScaledArc(CBase_SGT* canvas, const CFPoint& c, float r, int swap, float a1, float a2, float dx, float dy,
                   float s);
// Text along the line P–Q at fraction pos with the canvas's alignment code,
// height s·h and offset s·off across the line; at most 299 GBK bytes of it.
void DrawScaledText(CBase_SGT* canvas, const CFPoint& p, const CFPoint& q, float pos, int align, float h, float off,
                    const std::string& text, float dx, float dy, float s);

// ---- style-driven primitives (offsets and scale of the style) ----
void DrawStyledMoveTo(CBase_SGT* canvas, const CLdjxDrawStyle& style, const CFPoint& p);
void DrawStyledLineTo(CBase_SGT* canvas, const CLdjxDrawStyle& style, const CFPoint& p);
void DrawStyledLine(CBase_SGT* canvas, const CLdjxDrawStyle& style, const CFPoint& p, const CFPoint& q);
// Height h·c and offset 0.5·h·d with h = text height × size factor
// (d = 1: label on the positive side, d = −3 on the negative side).
void DrawStyledText(CBase_SGT* canvas, const CLdjxDrawStyle& style, const CFPoint& p, const CFPoint& q, float pos,
                    int align, const std::string& text, float c, float d);

// ---- canvases and drawings ----
// Replaces the canvas by a new memory drawing with the text style "HZ"
// ("txt", "hztxt", height 0, width factor 0.75) and its tables. Returns 1.
int ResetCanvas(std::unique_ptr<CBase_SGT>& canvas);
// Inserts `other` into `target` beside it: axis 0 left (side 0) or right
// (side 1), axis 1 below (side 0) or above (side 1), `gap` apart; any other
// axis or side at offset 0. 0 for a null target, else 1.
int InsertDxfBeside(DXF* target, const DXF* other, int axis, int side, float gap);
// Sets the canvas's dimension sizes from the style (u = 4 × base size ×
// size factor × scale) with the placement of the chain's axis, side and
// mode; the two sizes the canvas has no slot for go to the style. The
// drawing's extents and the unit u/scale are returned through the optional
// outputs. 0 for a null canvas, else 1.
int SetDimStyleFromDrawStyle(CBase_SGT* canvas, CLdjxDrawStyle& style, CFRect* extents, float* unit, int mode,
                             int axis, int side);
// Dimensions between consecutive positions (metres, texts in millimetres
// "%.f"): axis 0 a vertical chain at the left (side 0) or right (side 1) of
// the reference rectangle, axis 1 a horizontal chain below or above it. The
// rectangle is `extents` or, when null, the canvas's. Returns 1.
int DrawDimChain(CBase_SGT* canvas, const CLdjxDrawStyle& style, const CFRect* extents,
                 const std::vector<float>& positions, int axis, int side);
// SetDimStyleFromDrawStyle (mode 0) then DrawDimChain on the canvas extents.
int DrawDimChainStyled(CBase_SGT* canvas, CLdjxDrawStyle& style, const std::vector<float>& positions, int axis,
                       int side);

// ---- reports ----
// Inserts the DXF file (a path the caller built in its work folder) as a
// picture of k·width × k·height mm. Fit ≠ 0 adapts one side to the
// picture's proportions: a tall picture (H ≥ W) its height unless fit is 2,
// a wide one its width unless fit is 1. 0 for a null report or an
// unreadable file, else the insertion's result.
int InsertDxfPicture(CRTF* report, const std::string& file, float width, float height, int fit, float k);
// The same for a drawing in memory; 0 for a null report.
int InsertDxfPicture(CRTF* report, const DXF& picture, float width, float height, int fit, float k);
// Writes the text n times as plain text. 0 for a null report, else 1.
int InsertTextRepeated(CRTF* report, const std::string& text, int n);
// Sets n floats to 0. Returns 0.
int ZeroFloats(float* buffer, int n);
