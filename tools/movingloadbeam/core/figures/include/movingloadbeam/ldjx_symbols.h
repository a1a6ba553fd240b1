#pragma once
// Load and support symbols of the sketches: every load drawn along its span
// (arrows, load diagram, value texts) and every support as a hinge, fixed
// end, spring, link, free hinge or roller. Coordinates are metres unless
// the caller's scale says otherwise; every drawn point is
// (point + offset) × scale.

#include <string>

#include <calcframe/base_sgt.h>
#include <ldjxkit/ldjx_curve.h>

struct CLdjxLoadStyle {
    // Model load kind 0..8: 0 force, 1 moment, 2 uniform on the whole span,
    // 3 full-span triangle, 4 full-span trapezoid, 5 partial trapezoid,
    // 6 uniform on the vertical and 7 on the horizontal projection, 8 a
    // combined point action.
    int m_nKind = 0;
    float m_fValue1 = 0.0f;
    float m_fValue2 = 0.0f;
    float m_fPos = 0.0f;  // point position or partial-load start (m along the span)
    float m_fLen = 0.0f;  // loaded length
    float m_fOffsetX = 0.0f;
    float m_fOffsetY = 0.0f;
    float m_fScale = 1.0f;
    float m_fTextHeight = 1.0f;
    float m_fTextWidth = 1.0f;
    float m_fSymbolHeight = 1.0f;  // load diagram (or arrow tail) distance from the span
    float m_fArrowSpacing = 0.1f;
    float m_fArrowLength = 0.1f;
    float m_fArrowWidth = 0.1f;
    float m_fBandWidth = 0.0f;
    int m_bBySpacing = 0;  // 1: the arrow count follows from the spacing
    int m_nArrowCount = 10;
    // 0: arrow length and width relative to the symbol height (the span
    // length for point symbols), band width relative to the span length.
    int m_bAbsLength = 0;
    int m_bAbsWidth = 0;
    int m_bAbsBand = 0;
    int m_bBand = 0;  // 1: arrows as a thin part and a band
    int m_bText = 1;
    int m_bArrows = 1;
    int m_bZeroParts = 1;  // 1: parts of a combined action drawn even at value 0
    std::string m_strLineColor = "1";
    std::string m_strTextColor = "0";
};

struct CLdjxSupportStyle {
    // 0 nothing, 1 hinge on two links, 2 fixed end, 3 spring, 4 link,
    // 5 free hinge, 6 roller.
    int m_nKind = 0;
    int m_nReserved1 = 0;
    float m_fOffsetX = 0.0f;
    float m_fOffsetY = 0.0f;
    float m_fScale = 1.0f;
    float m_fAlpha = 4.712389f;  // direction from the support point (radians)
    float m_fBeta = 0.0f;        // base direction of the fixed end and the roller
    float m_fX = 0.0f;           // support point
    float m_fY = 0.0f;
    float m_fHeight = 100.0f;
    float m_fWidth = 100.0f;
    float m_fRadius = 10.0f;
    float m_fCircleSpacing = 90.0f;  // between the two base circles of the hinge
    int m_nReserved2 = 8;
    int m_nHatchTurn = 1;  // hatch strokes lean at this many times 45°
    int m_nSpringTurns = 4;
    int m_bLabel = 0;
    float m_fLabelHeight = 1.0f;
    std::string m_strLabel;
    int m_nLabelColor = 0;
    int m_nLineColor = 3;
};

// Draws the load along the span on the side of the span's clockwise flag;
// nothing for a null canvas or when scale × span length is below 1e-5.
void DrawLoadSymbol(CBase_SGT* canvas, const CLdjxCurve& span, const CLdjxLoadStyle& style);
// Draws the support symbol; nothing for kind 0 or a null canvas.
void DrawSupportSymbol(CBase_SGT* canvas, const CLdjxSupportStyle& style);
// Number of arrows of a distributed load over the loaded length.
int LoadArrowCount(const CLdjxLoadStyle& style, float loadedLength);
