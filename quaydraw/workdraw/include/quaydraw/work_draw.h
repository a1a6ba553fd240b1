#pragma once
// One construction drawing at a fixed scale: it owns a drawing pen, dresses
// it with the drawing settings and draws in drawing units: lines, circles,
// rectangles and texts on named layers, aligned and chained dimensions with
// dimension styles of the scale, symmetry and section lines, drawing names,
// insertion of other drawings, reinforcement bars, leader dimensions and
// tables. An empty layer argument draws on the pen's current layer.
// Alignments are two letters, vertical T/M/B then horizontal L/C/R.
//
// Pen sizes the settings give a new drawing of scale s (base and current
// scale 1, so pen sizes are drawing units): text height and table (bar)
// text height 3.5·s; dimension top length 70, symmetry-label gap 2.0,
// symmetry-mark length 200 and spacing 70; third scale factor 1.0; the 24
// option sizes × s; dot-bar diameter × s; bar-text style "YQ_GJWZ"; leader
// dot diameter 2.8 × the "YQ_GJWZ" height at scale s.
//
// The settings file is "MT_DrawSet/MT_DrawSet.dat" in the parent folder of
// the work folder G_strWorkPath, used only when that path is absolute.

#include <memory>
#include <string>
#include <vector>

#include <drawpens/pen_sgt.h>
#include <spacekernel/dpoint.h>

#include "quaydraw/draw_set.h"

#include "quaydraw_export.h"

class DXF;
struct CFRect;

namespace quaydraw {

class QUAYDRAW_EXPORT CMTWorkDraw {
public:
    explicit CMTWorkDraw(double scale = 1.0, const CMTDrawSet* settings = nullptr);
    virtual ~CMTWorkDraw();
    CMTWorkDraw(const CMTWorkDraw&) = delete;
    CMTWorkDraw& operator=(const CMTWorkDraw&) = delete;

    // The settings file of a work path: "" unless the path is absolute (or
    // the result longer than 259 bytes).
    static std::string SettingsPath(const std::string& workPath);

    const CMTDrawSet& GetDrawSet() const { return m_DrawSet; }
    void SetCurEnv(const COptItem& options);
    void SetInsertCondition(double x, double y, double angle, double scale);
    void ResetInsertCondition();
    CPenSGT2* GetDXFPtr() { return m_pPen.get(); }
    const CPenSGT2* GetDXFPtr() const { return m_pPen.get(); }
    void SetCurScale(double scale);
    double GetAbsLength(double length) const;
    // 0: the current scale; 1: the base scale; other: 100.
    double GetScale(int which) const;
    double GetDrawNameTxtHight() const;
    double GetGapTextToLine() const;
    double GetDimTopLen() const;
    double GetLeaderDimDia() const;
    double GetGap() const { return m_fGap; }
    // The style's text height or extension below the line × current scale;
    // 0 without the style (empty name: the current style).
    double GetDimTextHeight(const std::string& dimStyle = "") const;
    double GetDimBotOutLen(const std::string& dimStyle = "") const;
    double GetDimAllLen();
    // The dimension style of the current scale, added when missing.
    std::string GetDimStyle();

    // A fresh pen with the pen library's defaults (the settings are not
    // applied again).
    void NewDxf();
    // 0 clears the drawing, 1 its entities, other: NewDxf.
    void Clear(int mode);
    CFRect GetFRect() const;
    double GetTextWidth(const std::string& text, const char* style) const;
    double GetTextHeight(const char* style = nullptr) const;

    int InsertDxf(const DXF* drawing, double x, double y, double angle, double sx, double sy);
    int InsertDxf(const CMTWorkDraw& other, double x, double y, double angle, double sx, double sy);
    // Copies at the cumulative steps along the angle (degrees); 1, or the
    // last result other than 1.
    int InsertDxf(const CMTWorkDraw& other, double angle, const std::vector<double>& steps);

    void DrawLine(double x1, double y1, double x2, double y2, const std::string& layer);
    void DrawCircle(double x, double y, double radius, const std::string& layer);
    int DrawRectangle(double x1, double y1, double x2, double y2, int flag);
    void DrawCommonText(double x, double y, double angle, const std::string& text, const std::string& align,
                        const std::string& layer);
    void DrawSteelText(double x, double y, double angle, const std::string& text, const std::string& align,
                       const std::string& layer);
    // The dimension line passes through (x + offset·sin a, y + offset·cos a)
    // (cos a taken as 0 below 1e-5); an empty text writes the length. The
    // kind is not used.
    void DrawAlignedDim(int kind, double x, double y, double length, double angle, const std::string& dimStyle,
                        const std::string& text, double offset);
    // A text wider than its length goes below ("BC") unless the previous
    // one did; otherwise above ("TC").
    void DrawContinueDim(int kind, double x, double y, int count, double angle, const double* lengths,
                         const std::string* texts);
    void DrawSymmeLine_x(double x1, double y1, double x2, double y2, const std::string* labels);
    void DrawSectionLine(double x1, double y1, double x2, double y2, const std::string& name, int flag1,
                         int flag2);
    void DrawingName(double x, double y, const std::string& name, int withScale, const double* scale);

    // ---- bars and leaders ----
    // A bar polyline on the long (long ≠ 0) or short bar layer. Length
    // marks (one per segment: 1 left, 2 right of it) count only with one
    // entry per segment, angle marks only with one per inner point.
    void DrawPLineSteel(int isLong, const std::vector<CDPoint>& points, const std::vector<int>* lengthMarks,
                        const std::vector<int>* angleMarks);
    void DrawPLineSteel(int isLong, double x1, double y1, double x2, double y2);
    void DrawPLineSteel(int isLong, const CDPoint& p1, const CDPoint& p2);
    // Equal bars at the cumulative steps along the angle (none: 90° when
    // the ends differ in x, else 0°).
    void DrawPLineSteels(int isLong, const CDPoint& p1, const CDPoint& p2, const std::vector<double>& steps);
    void DrawPLineSteels(int isLong, const CDPoint& p1, const CDPoint& p2, const std::vector<double>& steps,
                         double angle);
    void DrawDotSteel(double x, double y);
    void DrawDotSteel(const CDPoint& p);
    void DrawDotSteels(const std::vector<CDPoint>& points);
    void DrawDotSteels(const CDPoint& p, const std::vector<double>& steps, double angle);
    // Steps given as horizontal spacings.
    void DrawDotSteelsByXSpace(const CDPoint& p, const std::vector<double>& xSteps, double angle);
    // Ticks at the spacings, an extension, a leader of (rise, run) ending
    // in a circle with the mark; lengths = (extension, rise, run), texts =
    // the label above and below the shelf.
    void DrawLeaderSteelDimEx(double x, double y, const std::vector<double>& spacings, const double* lengths,
                              const std::string* texts, const std::string& mark, double angle, int startTick,
                              int direction);
    // lengths = (run x, rise y, label rise, label run).
    void DrawDotLeaderSteelDimEx(double x, double y, const double* lengths, const std::vector<CDPoint>& dots,
                                 const std::string& text1, const std::string& text2);
    void DrawYLeaderSteelDim(double x, double y1, double y2, const double* lengths, double inset,
                             const std::string& text1, const std::string& text2);
    // The pen's leader dimension from (x, y) to the knee (x + p1, y + p2)
    // and a shelf of `length` at `angle`; polar: p1, p2 are length and angle.
    void DrawLeaderDim(double x, double y, double p1, double p2, double length, double angle,
                       const std::string& text, const std::string& align, int polar, const std::string& layer,
                       const std::string& text2);
    void DrawLeaderDim(double x, double y, double p1, double p2, double length, double angle,
                       const std::vector<float>& xs, const std::vector<float>& ys, const std::string& text,
                       const std::string& align, int polar, const std::string& layer, const std::string& text2);

    // ---- tables ----
    // Rows of cells from the top-left corner (x, y); nothing when the row
    // count differs from the heights. Circled columns count from 1.
    void DrawTable(double x, double y, const std::vector<double>& rowHeights, const std::vector<double>& colWidths,
                   const std::vector<std::vector<std::string>>& cells, const std::vector<int>* circledColumns);
    // Columns sized by their widest cell plus two blanks; the widths used.
    std::vector<double> DrawTable(double x, double y, double rowHeight,
                                  const std::vector<std::vector<std::string>>& cells);
    // Per column the widest "margin + cell + margin" (margin: at least one
    // blank) in the style "YQ_GJWZ".
    std::vector<double> GetAutoColw(const std::vector<std::vector<std::string>>& cells, int margin) const;

private:
    void DrawSet(const CMTDrawSet* settings);
    void AddLayer(const CMTDrawLayer& layer);
    void DrawShortBiasLine(double x, double y, const std::string& layer);
    void DrawBar(const CMTDrawLayer& layer, const std::vector<float>& xs, const std::vector<float>& ys);
    const CMTDrawLayer& BarLayer(int isLong) const;

    CMTDrawSet m_DrawSet;
    double m_fScale = 1.0;
    std::unique_ptr<CPenSGT2> m_pPen;
    double m_fGap = 0.0;
};

}  // namespace quaydraw
