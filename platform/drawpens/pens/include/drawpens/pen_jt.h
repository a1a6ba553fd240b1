#pragma once
// The drawing pen: a drawing of its own with a current state (layer,
// colour, line type, styles, widths, scale, insert condition, sizes) that
// draws sketches, work drawings, bar drawings and load arrows. Callers
// insert the pen's drawing into a canvas (DXF::InsertDxf) or preview it.
//
// Units. Coordinates are drawing units. Sizes (texts, symbols, dimension
// parts) are paper millimetres: a size s is drawn s × BiLiScale / base
// scale long (times the symbol factor in sketch state, SetJTState(1)).
//
// Line kinds (the first argument of most primitives; each selects a layer
// environment: layer, colour, line type, width):
//   0 outline        layer "YQ_OUTLINE",   colour current, CONTINUOUS
//   1 bar            layer "YQ_STEEL",     steel colour,   CONTINUOUS, SteelWidth1
//   2 dimension      layer "YQ_DIMENSION", dim colour,     CONTINUOUS
//   4 axis           layer "YQ_AXIS",      axis colour,    axis line type
//   5 bar text       layer "YQ_GJWZ",      colour current, CONTINUOUS
//   6 current        the current layer, colour, line type and width
//   8 second bar     layer "YQ_STEEL2",    steel colour,   CONTINUOUS, SteelWidth2
//   9 dot bar        layer "YQ_DOTSTEEL",  steel colour,   CONTINUOUS, DotSteelDia
// Other kinds act as 6. Trailing layer and colour arguments, when not
// null, override the kind's. Text kinds use the same table; kind 5 texts
// are in the bar-text style, others in the current style.
//
// Positions of texts are two letters, vertical T/M/B (the point is at the
// text's top, middle or bottom) then horizontal L/C/R (the point is at its
// left, centre or right end): "BC" is centred above the point, "BL" runs
// to its right.
//
// Drawing calls return 1 when they drew, 0 for null arrays, too few points
// or a zero radius.

#include <string>
#include <string_view>
#include <vector>

#include <calcframe/dxf.h>

#include "drawpens/opt_item.h"

#include "drawpens_export.h"

// The layer environment of a line kind.
struct LAYER_ENV {
    std::string layer;
    std::string color;  // colour text: "1".."255", "BYLAYER"; "" the current colour
    std::string ltype;  // "" the current line type
    float width = 0.0f; // paper mm; < 0: the current line width
};

class DRAWPENS_EXPORT CPenJT : public DXF {
public:
    static constexpr int kLineKinds = 10;

    // true: a new drawing with the tables of the default option set (line
    // types, layers, text styles including the axis style "YQ_AXIS",
    // dimension styles); false: an empty drawing with the default state.
    explicit CPenJT(bool bNewDxf);
    // The tables and sizes of the option set (null: the defaults).
    explicit CPenJT(const COptItem* opt);
    explicit CPenJT(std::nullptr_t) : CPenJT(static_cast<const COptItem*>(nullptr)) {}
    ~CPenJT() override;

    // ---- the environment ----
    // Every field a Push_ENV saves.
    struct PEN_ENV {
        std::string curLayer, curColor, curStyle, curLType, curDimStyle;
        std::string dimColor, axisColor, steelColor, hatchColor, axisLType;
        float baseBiKuan = 0.0f, curBiKuan = 0.0f;
        float insX = 0.0f, insY = 0.0f, insAngle = 0.0f, insScale = 1.0f;
        float baseBiLi = 1.0f;
        int jtState = 0;
        LAYER_ENV layerEnv[kLineKinds];
        std::vector<float> settings;  // the 33 named settings, in name order
    };

    void SetCurLayer(const std::string& layer);
    // A colour text: "0" normal (by layer), "1".."255", "BYLAYER",
    // "BYBLOCK"; anything else is ignored.
    void SetCurColor(const std::string& color);
    void SetCurStyle(const std::string& style);
    void SetCurLType(const std::string& ltype);
    void SetCurDimStyle(const std::string& dimStyle);
    void SetBaseBiKuan(float width);
    void SetCurBiKuan(float width);
    void SetDimColor(const std::string& color);
    void SetAxisColor(const std::string& color);
    void SetSteelColor(const std::string& color);
    void SetHatchColor(const std::string& color);
    void SetAxisLType(const std::string& ltype);
    const std::string& GetCurLayer() const { return m_strCurLayer; }
    const std::string& GetCurColor() const { return m_strCurColor; }
    const std::string& GetCurStyle() const { return m_strCurStyle; }
    const std::string& GetCurLType() const { return m_strCurLType; }
    const std::string& GetCurDimStyle() const { return m_strCurDimStyle; }

    // Every following primitive and insertion is scaled by `scale`, turned
    // by angleDeg about the origin and moved by (x, y).
    void SetInsertCondition(float x, float y, float angleDeg, float scale);
    void ResetInsertCondition();

    // Sets the current scale (BiLiScale); setBase sets the base scale too.
    void SetCurBiLi(float scale, bool setBase = false);
    float GetBaseBiLi() const { return m_fBaseBiLi; }
    // 1: sketch state (symbol sizes × m_fSymbolFactor); 0 normal.
    void SetJTState(int state) { m_nJTState = state ? 1 : 0; }
    int GetJTState() const { return m_nJTState; }

    // Selects the layer environment of a line kind (unknown kinds: 6) and
    // returns it for changing; a colour or width of 999 keeps the stored one.
    LAYER_ENV* SetLayerEnv(int kind, int color = 999, float width = 999.0f);
    // Takes the option set: its tables enter the drawing, its sizes the
    // settings, its first layer, style and dimension style become current.
    void SetCur_Env(const COptItem& opt);
    // Takes another pen's current environment: base point, line width,
    // colours, layer, text style, line types, insert condition and the
    // size settings; not BiLiScale, BreakLineAng1, BreakLineAng2 (nor the
    // dimension style, base width, layer environments and sketch state).
    void Set_ENV(const CPenJT& other);
    void Push_ENV();
    // Restores the last pushed environment; nothing when none.
    void Pop_ENV();
    // The last pushed environment; null when none.
    const PEN_ENV* GetTopEnv() const { return m_aEnv.empty() ? nullptr : &m_aEnv.back(); }

    // A named float setting (the 33 below, exact names); null for others.
    float* Setting(std::string_view name);
    static const std::vector<std::string_view>& SettingNames();

    // ---- queries ----
    // Drawn text height of a text kind (2 dimension, 4 axis, 5 bar text,
    // others the pen's text height).
    float GetCurZiGao(int kind) const;
    // Drawn line width of a line kind.
    float GetCurBiKuan(int kind) const;
    float GetAbsLength(float len) const { return len * BiLiScale; }
    // Polar parts and polar length and angle (degrees in [0, 360)).
    static float _DX(float r, float angleDeg);
    static float _DY(float r, float angleDeg);
    static float _R(float xs, float ys, float xe, float ye);
    static float _A(float xs, float ys, float xe, float ye);
    // Width of a text at height h and width ratio (the shape-font metric).
    virtual float GetTextWidth(const std::string& text, float h, float ratio) const;
    // Height and width factor of a text style of the drawing (0 when none).
    float GetTextHight(const std::string& style) const;
    float GetTextRadio(const std::string& style) const;

    // Dimension styles of the drawing (DIMSTYLE table).
    const DXF_DIMSTYLE* FindDimStyle(const std::string& name) const;
    // Sizes in paper mm: arrow width (the arrow's shape is fixed, so only
    // blkLen sizes it), arrow length, line and extension overshoots,
    // offset, text gap; text height × textPercent / 100; textPlace 0 puts
    // the text above the line, 1 centred in it. 1.
    int Add_DimStyle(const std::string& name, float blkWid, float blkLen, float dle, float exe, float exo, float gap,
                     int dec, const std::string& textStyle, float txt, int textPlace = 0, float textPercent = 100.0f,
                     float lengthFactor = 1.0f, float scale = 1.0f);
    // A style from the current dimension style of the option set with its
    // sizes × factor (missing: the defaults). 1.
    int Add_DimStyle(const std::string& name, float factor);

    // ---- lines and areas ----
    void MoveTo(float x, float y);
    // By (p1, p2), or polar: length p1 at angle p2 (degrees).
    void MoveTo_Relative(float p1, float p2, bool polar = false);
    int LineTo(float x, float y, bool pline = false);
    int LineTo_Relative(int kind, float p1, float p2, bool polar = false, bool pline = false,
                        const char* layer = nullptr, const char* color = nullptr);
    // pline: a polyline of the kind's width.
    int Draw_Line(int kind, float x1, float y1, float x2, float y2, bool pline = false, const char* layer = nullptr,
                  const char* color = nullptr);
    int Draw_Lines(int n, const float* xs, const float* ys, bool pline = false);
    // From (x0, y0) by n offsets (p1[i], p2[i]), or polar lengths and angles.
    int Draw_Lines(float x0, float y0, int n, const float* p1, const float* p2, bool polar, bool pline = false);
    // Widths w1 → w2 (< 0: the kind's width) when pline.
    int Draw_Arc(int kind, float cx, float cy, float r, float a0, float a1, bool pline = false, float w1 = -1.0f,
                 float w2 = -1.0f, const char* layer = nullptr, const char* color = nullptr);
    int Draw_Circle(int kind, float cx, float cy, float r, bool pline = false, const char* layer = nullptr,
                    const char* color = nullptr);
    // Polylines: bulges may be null; type 1 closes, 0 leaves open.
    int Draw_PLine(int kind, int n, const float* xs, const float* ys, const float* bulges, int type,
                   const char* layer = nullptr, const char* color = nullptr);
    int Draw_PLine(int kind, int n, const float* xs, const float* ys, const float* bulges, const float* w1s,
                   const float* w2s, int type, const char* layer = nullptr, const char* color = nullptr);
    // From (x0, y0) by n offsets or polar steps (n + 1 vertices).
    int Draw_PLine(int kind, float x0, float y0, int n, const float* p1, const float* p2, bool polar,
                   const float* bulges, int type, const char* layer = nullptr, const char* color = nullptr);
    int Draw_PLine(int kind, float x0, float y0, int n, const float* p1, const float* p2, bool polar,
                   const float* bulges, const float* w1s, const float* w2s, int type, const char* layer = nullptr,
                   const char* color = nullptr);
    // A filled ring between the radii (r1 0: a filled dot).
    int Draw_DoNut(float x, float y, float r1, float r2);
    int Draw_Solid(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);
    int Draw_Rectangle_P(float x0, float y0, float x1, float y1, bool pline = false);
    int Draw_Rectangle_LB(float x, float y, float lx, float ly, float angle, bool pline = false);
    // One boundary; "SOLID" fills. style: 0 normal (others drawn alike).
    int Draw_Hatch(const std::vector<float>& xs, const std::vector<float>& ys, const std::vector<float>& bulges,
                   const std::string& patFile, const std::string& patName, float angle, float scale, bool isDouble,
                   bool associative, int style);
    int Draw_3DFace(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);

    // ---- texts ----
    // Text of the kind at the kind's height.
    int Draw_Text(int kind, float x, float y, float angle, const std::string& text, const char* pos,
                  const char* layer = nullptr, const char* color = nullptr);
    // Text of height h (paper mm) in the current style.
    int Draw_Text(float x, float y, float angle, const std::string& text, float h, const char* pos);

    // ---- dimensions ----
    // `pos` is a text position ("TC" above, "BC" below the line) or the
    // name of a dimension style of the drawing; text3 names the dimension
    // style (null: the current); text4 "3" filled arrows, "5" oblique
    // ticks (null: the style's). A null text writes the measured length.
    int Draw_AlignedDim(int kind, float x1, float y1, float x2, float y2, float px, float py, const char* pos,
                        const char* text, const char* text3 = nullptr, const char* text4 = nullptr);
    int Draw_AlignedDim(int kind, float x, float y, float length, float angle, const char* pos, const char* text,
                        const char* text3 = nullptr, const char* text4 = nullptr);
    // Through the n points (extension-line starts), the line through
    // (x2, y2) at angle degrees.
    int Draw_ContinueDim(int n, const float* xs, const float* ys, float x2, float y2, float angle, const char* pos,
                         const char* text);
    // n lengths from (x0, y0) along the angle.
    int Draw_ContinueDim(float x0, float y0, int n, const float* lengths, float angle, const char* pos,
                         const char* text);
    // From angle a1 over the signed sweep a2 (degrees); arc radius r1,
    // extension lines from r2.
    int Draw_AngularDim(int kind, float cx, float cy, float a1, float a2, float r1, float r2, const char* pos,
                        const char* text);
    // n sweeps following each other from a1.
    int Draw_AngularDim(float cx, float cy, float a1, int n, const float* sweeps, float r1, float r2,
                        const char* pos, const char* text);

    // ---- symbols and marks ----
    // Arrow sizes in percent of the pen's arrow; text height 0: current.
    int Draw_ForceSymbol(float x0, float y0, float x1, float y1, const std::string& text, float arrowLen,
                         float arrowWid, float txtH);
    int Draw_MomentSymbol(float cx, float cy, float r, float a1, float a2, const std::string& text, float arrowLen,
                          float arrowWid, float txtH);
    // From (x, y) by (p1, p2) or polar; a bubble at the end with the
    // label (empty: an empty bubble) when bubble.
    int Draw_AxisLine(float x, float y, float p1, float p2, const std::string& label, bool polar, bool bubble,
                      const char* layer = nullptr, const char* color = nullptr);
    int Draw_BreakLine(float x0, float y0, float x1, float y1);
    int Draw_WaveLine(float x0, float y0, float x1, float y1);
    // Section marks at both ends, the name beside them; down puts the
    // view ticks below (right of) the line; para writes the name along it.
    int Draw_SectionLine(float x1, float y1, float x2, float y2, const std::string& name, bool down, bool para,
                         const char* layer = nullptr);
    // Ground line with hatch ticks of height h below it.
    int Draw_HorizonLine(float x0, float y0, float x1, float y1, float h);
    // Level mark with "%.3f" of the level (0: the zero label); left puts
    // the label left, down turns the triangle; pos as for texts.
    int Draw_LevelMark(float x, float y, float level, float angle, bool left, bool down, const char* pos);
    // Title underlined; with biLi, "1:<scale>" beside it on the side given
    // by pos ('R' right, 'L' left, 'B' below).
    int Draw_DrawingName(float x, float y, const std::string& name, bool biLi, char pos, const char* layer = nullptr,
                         const char* color = nullptr);
    // Dash-dot line with the symmetry marks at both ends.
    virtual int Draw_SymmeLine(float x1, float y1, float x2, float y2, const char* layer = nullptr);
    // Title in the title style centred above (x, y) (left: starting at
    // x), style = its height in percent of DrawNameTxtHight (0: 100),
    // underlined when underline; reserved is not used.
    virtual int Draw_TitleText(float x, float y, const std::string& text, int underline, int style, int left,
                               int reserved);
    // A centre line in the axis line type on the layer of the kind (0: the
    // axis kind); reserved is not used.
    virtual int Draw_CenterLine(float x1, float y1, float x2, float y2, int kind, int reserved);
    // Rounded rectangle from (x, y), corner radius r (0: 1/8 of the
    // shorter side); filled when fill.
    virtual int Draw_RoundRect(float x, float y, float w, float h, float r, int outline, int fill);

    // ---- reinforcement ----
    // n + 1 dot bars along the angle at the cumulative distances (null: 0).
    int Draw_DotSteel(float x, float y, float angle, int n, const float* dists, const char* layer = nullptr,
                      const char* color = nullptr);
    // Dot bars at (xs[i] + dxs[i], ys[i] + dys[i]) (offsets may be null).
    int Draw_DotSteels(int n, const float* xs, const float* ys, const float* dxs, const float* dys);
    // n + 1 dot bars on the circle from a0 by the angle steps.
    int Draw_DotSteels_Circle(float cx, float cy, float r, float a0, int n, const float* steps);
    // Bars; kind 1 (or 8) selects the bar layer, hooks 0 none, 1 straight,
    // 2 round; dish ≠ 0 turns the end legs inwards; width 0 thin, 1
    // SteelWidth1, 2 the kind's layer width.
    int Draw_PLineSteel(int kind, float x0, float y0, float p1, float p2, float len1, float len2, int hook1,
                        int hook2, bool polar, int dish);
    int Draw_PLineSteel(int kind, int n, const float* xs, const float* ys, const float* bulges, int hook1, int hook2,
                        int dish, int width = 2);
    int Draw_PLineSteel(int kind, float x0, float y0, int n, const float* p1, const float* p2, const float* bulges,
                        int hook1, int hook2, bool polar, int dish);
    // Stirrups: nList rectangles, each `offset` inside the last; the
    // binder style m_nBinderStyle 0 adds the 135° hooks.
    int Draw_RectBinder(float x, float y, float w, float h, float angle, int nList, float offset);
    // Polygon stirrups: nList rings through the n corners, each further one
    // `offset` nearer the centroid; with binder style 0 and hookAt a corner
    // index (0 … n − 1) each ring gets the pair of 135° hooks there.
    int Draw_PolygonBinder(int n, const float* xs, const float* ys, int nList, float offset, int hookAt = -1);
    int Draw_CircularBinder(float x, float y, float r, float hookAngle = 135.0f);
    // Slab bar from (x0, y0) to (x1, y1) with end legs len, hooks, its
    // label and mark number (< 0: none).
    int Draw_SlabSteel(int dia, float x0, float y0, float x1, float y1, float len, int hook, const std::string& text,
                       int mark);
    int Draw_SlabSteelDim(float x0, float y0, float angle, const std::string& text, int mark);
    // A tie between the points; flag: hooks at both ends; dot: dots at the ends.
    int Draw_StrainSteel(float x1, float y1, float x2, float y2, bool flag, bool dot);

    // ---- leaders ----
    // Leader from (x0, y0) to the knee (x0 + p1, y0 + p2) (polar: length,
    // angle), then a shelf of `length` at `angle`; the text above the
    // shelf, text2 below it, placed by pos.
    int Draw_LeaderDim(float x0, float y0, float p1, float p2, float length, float angle, const char* text,
                       const char* pos, bool polar = false, const char* text2 = nullptr, const char* layer = nullptr,
                       const char* color = nullptr);
    // The same with a dot and a line to the knee from every point.
    int Draw_LeaderDim(float x0, float y0, float p1, float p2, float length, float angle,
                       const std::vector<float>& xs, const std::vector<float>& ys, const char* text, const char* pos,
                       bool polar = false, const char* text2 = nullptr, const char* layer = nullptr,
                       const char* color = nullptr);
    // Bar label: a leader as above ending in a mark circle with the mark
    // number (mark < 0: no circle).
    int Draw_LeaderSteelDim(float x0, float y0, float p1, float p2, float length, float angle, const char* text,
                            const char* pos, int mark, bool polar = false, const char* text2 = nullptr,
                            const char* layer = nullptr, const char* color = nullptr);
    // Bars at n successive spacings from (x0, y0) along the angle, ticked
    // and joined (para: the ticks run parallel to the shelf).
    int Draw_LeaderSteelDim(float x0, float y0, float p1, float p2, float length, float angle, int n,
                            const float* spacings, const char* text, const char* pos, int mark, bool para,
                            bool polar, const char* text2 = nullptr, const char* layer = nullptr,
                            const char* color = nullptr);
    // A line from the knee to each of the n further bars.
    int Draw_LeaderSteelDim(float x0, float y0, float p1, float p2, float length, float angle, int n,
                            const float* xs, const float* ys, const char* text, const char* pos, int mark, bool para,
                            bool polar, const char* text2 = nullptr, const char* layer = nullptr,
                            const char* color = nullptr);

    // ---- loads ----
    // Arrow head length and half width (paper mm).
    void SetArrow(float length, float width);
    void SetCurTextHight(float h) { m_fTextHight = h; }
    // One arrow of length len ending at (x, y), turned by angle from
    // pointing down (reversed for v < 0), the label at its tail. The arrow
    // head is SetArrow's size.
    int Draw_LoadFM(float v, float x, float y, float angle, int nArrow, float scale, const char* label, float len);
    // N + 1 arrows from 0 to len along the angle, lengths l1 → l2
    // (negative values hang below the line), their outline and the end
    // labels at textPercent / 50 of the text height (50: the text height).
    // The pen does not use scale, nArrow and the reserved values.
    int Draw_LoadSingle(float w1, float w2, float len, float scale, float textPercent, float reserved1,
                        float reserved2, float reserved3, int N, float reserved4, float reserved5, float angle,
                        float l1, float l2, const char* label1, const char* label2);

    // ---- insertion (under the insert condition) ----
    int InsertDxf(const DXF* src, float x, float y, float angleDeg = 0.0f, float sx = 1.0f, float sy = 1.0f);
    // Moved by move[3], turned by rot[3] degrees about x, then y, then z,
    // scaled by scale[3] (nulls: 0, 0, 1).
    int InsertDxf(const DXF* src, const float move[3], const float rot[3], const float scale[3]);

    // ---- named settings (paper mm unless said) ----
    float BiLiScale = 1.0f;      // current scale
    float BreakLineAng1 = 60.0f; // break-line zigzag angles (degrees)
    float BreakLineAng2 = 60.0f;
    float BaseX0 = 0.0f;         // origin added to every coordinate
    float BaseY0 = 0.0f;
    float SteelCircleDiaF = 0, AxisCircleDia = 0, DotSteelDia = 0, LineHookLen = 0, CurveHookLen = 0,
          CurveHookDia = 0, BenderTicLen = 0, StrainSteelDia = 0, BreakLineTic = 0, BreakLineHig = 0,
          SectionLineLen = 0, SectionLineOff = 0, WaveLineLen = 0, WaveLineHig = 0, LevelMarkHig = 0,
          LevelMarkLen = 0, GapTextToLine = 0, DimLimitLen = 0, SteelWidth1 = 0, SteelWidth2 = 0, SectTxtHight = 0,
          LevelTxtHight = 0, LeaderTxtHight = 0, DrawNameTxtHight = 0, SlabSteelTxtHight = 0;
    float TextHightScale = 1.0f;  // factors of text heights, line widths, dimension sizes
    float LineWidthScale = 1.0f;
    float DimensionScale = 1.0f;

    // ---- members the drawings read and write ----
    float m_fUnit = 100.0f;          // annotation unit of label offsets (drawing units)
    float m_fDimSize = 8.0f;         // dimension line distance from the measured points
    float m_fSymbolFactor = 0.65f;   // symbol sizes in sketch state (1.0 normal)
    int m_nBinderStyle = 0;          // 0 stirrups with hooks, 1 plain
    float m_fTextHight = 3.5f;       // text height
    float m_fTextRadio = 0.7f;       // text width ratio
    float m_fScale3 = 1.0f;          // third scale factor (symmetry marks)
    float m_fSymmeSize[3] = {4.0f, 2.0f, 1.0f};  // symmetry mark length, spacing, label gap
    float m_fDimTopLen = 8.0f;       // dimension line above the measured points
    float m_fLeaderDotDia = 8.0f;    // leader end circle and dot diameter
    float m_fArrowLen = 3.0f;        // arrow head length
    float m_fArrowWid = 0.7f;        // arrow head half width
    std::string m_strSteelStyle = "YQ_GJWZ";  // bar-text style
    std::string m_strTitleStyle = "YQ_TITLE"; // title style
    float m_fTableTextHight = 3.5f;  // table text height
    std::string m_strZeroLabel;      // zero level label (the zero-label symbol)

protected:
    struct Look {
        std::string layer, color, ltype;
        float width = 0.0f;  // drawing units
    };
    Look LookOf(int kind, const char* layer = nullptr, const char* color = nullptr) const;
    // Drawn size of a paper size (symbols also × the sketch factor).
    float Abs(float paper) const { return paper * BiLiScale / (m_fBaseBiLi != 0 ? m_fBaseBiLi : 1.0f); }
    float Sym(float paper) const { return Abs(paper) * (m_nJTState ? m_fSymbolFactor : 1.0f); }

    // Entities in pen coordinates, placed by the base point and the insert
    // condition; the look gives layer, colour and line type.
    void EmitLine(const Look& look, float x1, float y1, float x2, float y2);
    void EmitPolyline(const Look& look, std::vector<DxfVertex> vertices, bool closed);
    void EmitPolygonHooks(const Look& look, const std::vector<DxfVertex>& v, int at, float cx, float cy);
    void EmitCircle(const Look& look, float cx, float cy, float r);
    void EmitArc(const Look& look, float cx, float cy, float r, float a0, float a1);
    void EmitSolid(const Look& look, const float xs[4], const float ys[4]);
    // Text placed by the position code; height in drawing units.
    void EmitText(const Look& look, float x, float y, float angle, const std::string& text, float h,
                  const std::string& style, const char* pos);
    // textBelow puts the text under the dimension line.
    void EmitDimension(const Look& look, ACAD_DIMENSION dim, const std::string& style, bool textBelow = false);
    // A filled arrow head with its tip at (x, y) pointing along angle.
    void EmitArrow(const Look& look, float x, float y, float angleDeg, float len, float halfWid);
    void EmitDot(const Look& look, float x, float y, float dia);
    CFPoint Map(float x, float y) const;
    // The leader from (x0, y0) to the knee, the shelf and its texts; the
    // shelf's end.
    CFPoint LeaderShelf(const Look& look, float x0, float y0, float p1, float p2, float length, float angle,
                        bool polar, const char* text, const char* text2, const char* pos, float h,
                        const std::string& style);
    void PenLine(int kind, float x1, float y1, float x2, float y2, bool pline, const char* layer, const char* color);

private:
    void SetupTables(const COptItem& opt);
    void EnsureLayer(const std::string& layer);
    PEN_ENV Capture() const;
    void Apply(const PEN_ENV& env, bool all);
    float DimTextHeight(const DXF_DIMSTYLE* style) const;

    COptItem m_Opt;
    std::string m_strCurLayer = "0";
    std::string m_strCurColor = "BYLAYER";
    std::string m_strCurStyle = "DEFAULT";
    std::string m_strCurLType = "CONTINUOUS";
    std::string m_strCurDimStyle = "DEFAULT";
    std::string m_strDimColor = "BYLAYER", m_strAxisColor = "BYLAYER", m_strSteelColor = "BYLAYER",
                m_strHatchColor = "BYLAYER", m_strAxisLType = "DASHDOT";
    float m_fBaseBiKuan = 0.0f;
    float m_fCurBiKuan = 0.0f;
    float m_fInsX = 0.0f, m_fInsY = 0.0f, m_fInsAngle = 0.0f, m_fInsScale = 1.0f;
    float m_fBaseBiLi = 1.0f;
    int m_nJTState = 0;
    float m_fCurX = 0.0f, m_fCurY = 0.0f;
    LAYER_ENV m_aLayerEnv[kLineKinds];
    std::vector<PEN_ENV> m_aEnv;
};
