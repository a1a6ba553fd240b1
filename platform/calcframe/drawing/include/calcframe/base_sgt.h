#pragma once
// The drawing canvas: a DXF drawing with a current state (colour, line type,
// text style, layer, symbol scale, origin and sizes) that its primitives
// draw with. Coordinates are relative to the origin; angles in degrees,
// counter-clockwise. Primitives return 1.

#include <memory>
#include <string>
#include <vector>

#include "calcframe/dxf.h"

#include "calcframe_export.h"

class CALCFRAME_EXPORT CBase_SGT : public DXF {
public:
    CBase_SGT();
    ~CBase_SGT() override;

    // A canvas on a new drawing with the text style "HZ" (shape fonts "txt"
    // and "hztxt", height 0, width factor 0.75) current and the default line
    // types. With a template file, the drawing starts as that file; null
    // when it cannot be read.
    static std::unique_ptr<CBase_SGT> NewMemDxf(const char* templ = nullptr);

    // ---- state ----
    void Push_ENV();
    // Restores the last pushed state: 1, or 0 (nothing changes) when none.
    int Pop_ENV();
    // Takes over the other canvas's current state.
    void Set_ENV(const CBase_SGT& other);

    // Colour 0..256; or a text: digits, "BYLAYER", "BYBLOCK". 0 (unchanged)
    // for anything else.
    int SetCurColor(int color);
    int SetCurColor(const std::string& color);
    int GetCurColor() const { return m_nCurColor; }
    std::string GetCurColorName() const;
    void SetCurLType(const std::string& name) { m_strCurLType = name; }
    const std::string& GetCurLType() const { return m_strCurLType; }
    void SetCurStyle(const std::string& name) { m_strCurStyle = name; }
    const std::string& GetCurStyle() const { return m_strCurStyle; }
    void SetCurLayer(const std::string& name) { m_strCurLayer = name; }
    const std::string& GetCurLayer() const { return m_strCurLayer; }
    void SetBiLiChi(float scale) { m_fBiLiChi = scale; }
    float GetBiLiChi() const { return m_fBiLiChi; }
    void SetOrigin(float x, float y) {
        m_fOriginX = x;
        m_fOriginY = y;
    }

    // ---- public sizes (saved by Push_ENV) ----
    float m_fTextH = 3.5f;        // text height H
    float m_fTextGap = 1.0f;      // gap G between texts and lines
    float m_fTextWF = 0.75f;      // width factor of texts
    float m_fArrowK1 = 3.0f;      // arrow length
    float m_fArrowK2 = 1.0f;      // arrow half-width
    float m_fBiaoGaoSize = 3.0f;  // elevation-mark size
    int m_nBiaoGaoColor = 256;    // elevation-mark colour
    float m_fSymbolScale = 1.0f;  // symbol scale
    float m_fLabelSize = 5.0f;    // label circle diameter
    float m_fLoadSize1 = 5.0f;    // load arrow length
    float m_fLoadSize2 = 1.5f;    // load arrow head
    // Dimensions: 0 line offset, 1 extension beyond the line, 2 extension
    // gap, 3 arrow, 4 text gap, 5 text height, 6 outer offset, 7 tick (≠ 0:
    // ticks), 8 decimals, 9 factor.
    float DimSize[10] = {8.0f, 2.0f, 2.0f, 2.5f, 1.0f, 3.0f, 8.0f, 0.0f, 0.0f, 1.0f};
    float m_fOriginX = 0.0f;
    float m_fOriginY = 0.0f;

    // ---- primitives ----
    // w ≠ 1 (and > 0): a polyline of width w.
    int Draw_Line(float x1, float y1, float x2, float y2, float w = 1.0f);
    // n points joined in order.
    int Draw_Lines(int n, const float* xs, const float* ys, float w = 1.0f);
    void MoveTo(float x, float y);
    int LineTo(float x, float y, float w = 1.0f);
    int LineTo_Relative(float dx, float dy, float w = 1.0f);
    // A line from the current point with an arrow head at (x, y).
    int ArrowTo(float x, float y);
    int DrawLineArrow(float x1, float y1, float x2, float y2);
    // Arc with an arrow head at its end angle (counter-clockwise).
    int DrawArcArrow(float cx, float cy, float r, float a0, float a1);
    int Draw_Circle(float cx, float cy, float r, float w = 1.0f);
    int Draw_Arc(float cx, float cy, float r, float a0, float a1, float w = 1.0f);
    int Draw_Point(float x, float y);
    // One segment with start and end widths.
    int Draw_Pline(float x1, float y1, float x2, float y2, float w1, float w2, float factor = 1.0f);
    // n vertices with optional bulges and widths (null: 0); closed when
    // closed ≠ 0.
    int Draw_Pline(int n, const float* xs, const float* ys, const float* bulges = nullptr,
                   const float* w1 = nullptr, const float* w2 = nullptr, int closed = 0);
    // A filled ring between radii r1 < r2.
    int Draw_DoNut(float cx, float cy, float r1, float r2);
    int Draw_Rect_C(float w, float h, float cx, float cy, float angle, float width = 0.0f);
    int Draw_Rect_LB(float w, float h, float x, float y, float angle = 0.0f, float width = 0.0f);
    int Draw_Solid(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    // "solid" (any case) fills, with or without a pattern file; other names
    // hatch with 45° lines spaced by scale, turned by angle.
    int Draw_Hatch(int n, const float* xs, const float* ys, const std::string& pattern,
                   const std::string& patFile, float angle, float scale);
    int Draw_Text(float x, float y, float h, float angle, const std::string& text);
    // The text along the segment: align 1 at its start (left-justified), 2
    // centred on its middle, 3 at its end (right-justified); offset d across
    // it (+ to the left of its direction); turned to read upright when
    // upright ≠ 0.
    int Draw_Text_Along_Line(float x1, float y1, float x2, float y2, int align, int upright,
                             const std::string& text, float h, float d);
    // The text at fraction t of the segment, offset d across it, upright;
    // j −1/0/1 left/centre/right on the base line, or a keypad code 2–9
    // (bottom row 1–3, middle 4–6, top 7–9); 1 is right, as in −1/0/1.
    int Draw_Text_Along_Line_Exact(float x1, float y1, float x2, float y2, float t, int j,
                                   const std::string& text, float h, float d);
    // A dimension between two points, horizontal (vertical = 0) or vertical,
    // its line DimSize[0] away; value × factor unless a text is given.
    int Draw_Dim_Points(float x1, float y1, float x2, float y2, int vertical, float factor);
    int Draw_Dim_Points(float x1, float y1, float x2, float y2, const std::string& text, int vertical,
                        float factor);
    // A chain through n points; oneLine ≠ 0 puts every dimension on the
    // line of the first.
    int Draw_Dim_Points(int n, const float* xs, const float* ys, int vertical, float factor, int oneLine);
    // Angle dimension about (cx, cy) from angle a0 to a1 at radius r.
    int Draw_DimJiaoDu(float cx, float cy, float r, float a0, float a1);
    // Drawing title centred at x with its base line at y, text height
    // 1.5·H·scale, underlined (thick line when thick ≠ 0, thin when thin ≠ 0).
    int Draw_TuMing(float x, float y, const std::string& title, int thick, int thin);
    // Ground line with hatch ticks of the size below it (style 1 ticks, 0 none).
    int Draw_TuMianXian(float x1, float y1, float x2, float y2, float size, int style);
    // Break mark across the segment.
    int Draw_Cut_Sym(float x1, float y1, float x2, float y2, float size);
    // Elevation mark: triangle on its apex at (x, y), label "%.3f" (0 as the
    // zero label) to the right, or left when left ≠ 0.
    int Draw_BiaoGao(float x, float y, float elevation, int left = 0);
    // A chart of W × H at (x0, y0) for the ranges; nx, ny divisions; frame
    // draws axes, ticks, numbers and titles, curve the polyline through the
    // points, marks a circle at each point.
    int Draw_Curve(float x0, float y0, float xMin, float xMax, float yMin, float yMax, float W, float H,
                   int nx, int ny, const std::string& xTitle, const std::string& yTitle, int n,
                   const float* xs, const float* ys);
    int Draw_Curve2(float x0, float y0, float xMin, float xMax, float yMin, float yMax, float W,
                    float H, int nx, int ny, const std::string& xTitle, const std::string& yTitle,
                    int frame, int curve, int marks, int n, const float* xs, const float* ys);
    // Rebar drawing: a rectangular stirrup (polyline of the bar diameter d,
    // rounded corners), a bar section (filled dot of diameter d), n bars on
    // a circle of radius r, n bars spaced along a segment, and bar labels.
    int Draw_RectGangJin_C(float w, float h, float cx, float cy, float angle, float d);
    int Draw_DoNutGangJin(float cx, float cy, float d);
    int Draw_YuanDianGangJin(float cx, float cy, float r, int n, float d, float a0 = 90.0f);
    int Draw_XianGangJin(float x1, float y1, float x2, float y2, int n, float d);
    // Leader from (x1, y1) to (x2, y2), a horizontal shelf of the text's
    // width and the text; number ≥ 1 in a circle at the shelf's end.
    int Draw_GangJin_BiaoZhu(float x1, float y1, float x2, float y2, const std::string& text, int number,
                             float h);
    // The same with the bar marked by n dots along (x3, y3)–(x4, y4).
    int Draw_GangJin_BiaoZhu(float x1, float y1, float x2, float y2, const std::string& text, int number,
                             float h, float x3, float y3, int n);
    // "n" + grade symbol (1..4: U+F782, U+F783, U+F784, U+F78B) + "d", with
    // "@s" appended when the spacing s > 0.
    static std::string FormString_GJ_nqd(int n, int grade, float d, float spacing = 0.0f);

protected:
    // The entity with the current layer, colour and line type, added.
    template <class T>
    T* AddStyled(std::unique_ptr<T> e);
    float X(float x) const { return x + m_fOriginX; }
    float Y(float y) const { return y + m_fOriginY; }
    ACAD_TEXT* AddText(float x, float y, float h, float angle, const std::string& text);

private:
    struct Env;
    Env Capture() const;
    void Apply(const Env& env);

    int m_nCurColor = kColorByLayer;
    std::string m_strCurLType = "BYLAYER";
    std::string m_strCurStyle = "STANDARD";
    std::string m_strCurLayer = "0";
    float m_fBiLiChi = 1.0f;
    float m_fCurX = 0.0f;
    float m_fCurY = 0.0f;
    std::vector<Env> m_aEnvStack;
};
