#pragma once
// Functions the model classes, the calculation and outside programs share.
// They keep no state.

#include <string>
#include <vector>

#include <calcframe/geo_types.h>
#include <calcframe/text_file.h>

#include "piermodel_export.h"

class CBase_SGT;

// ---- number lists and texts ----
// Empties out, then appends the number before each comma (the text keeps
// what follows the last comma) and the rest unless it is empty.
PIERMODEL_EXPORT void DoubleAryFromCString(std::string& text, std::vector<double>& out);
// The same into at most n elements (fields before commas to out[0] …
// out[n − 2], the rest of the text to the next); nothing for n ≤ 0.
PIERMODEL_EXPORT void DoubleAryFromCString(std::string& text, int n, double* out);
// "%f" values joined by ","; empty for no values.
PIERMODEL_EXPORT void DoubleAryToCString(const std::vector<double>& in, std::string& out);
PIERMODEL_EXPORT void DoubleAryToCString(int n, const double* in, std::string& out);
// Splits at commas; the last part only when not empty.
PIERMODEL_EXPORT void CStringAryFromCString(std::string& text, std::vector<std::string>& out);
PIERMODEL_EXPORT void CStringAryToCString(const std::vector<std::string>& in, std::string& out);
// Cuts the text before its first line feed.
PIERMODEL_EXPORT void DelEnter(std::string& s);

// ---- axis spacings ----
// Longest list a spacing text may expand to.
inline constexpr int kMaxZhouXianSpans = 10000;
// Runs of equal spans as "%.3f*%d", single ones as "%.3f", joined by ",";
// 0 for no spans.
PIERMODEL_EXPORT int ZhouXianToString(const std::vector<double>& spans, std::string& out);
// "6.5*3, 8" → 6.5, 6.5, 6.5, 8. 0 (spans unchanged) for a blank text or
// one that expands beyond kMaxZhouXianSpans; else 1.
PIERMODEL_EXPORT int StringToZhouXian(const std::string& text, std::vector<double>& spans);

// ---- section integrals ----
// n rectangles stacked from the bottom on one vertical axis: A, Ix about
// the centroid, Iy about the axis; the centroid height. All 0 for a section
// without area.
PIERMODEL_EXPORT double GetA_Ix_Iy_All(int n, const double* b, const double* h, double& A, double& Ix, double& Iy);
// ∫ x^p·y^q along the segment, by y (alongY ≠ 0) or by x, three-point
// Gauss. 0 for p < 0, q < 0 or p + q > 5; else 1 (nothing computed for a
// null out).
PIERMODEL_EXPORT int GetLine_xn_yn(double x1, double y1, double x2, double y2, double* out, int alongY, int p, int q);
// ∬ x^p·y^q dA of the closed polygon, positive counter-clockwise. 1 (null
// out: nothing computed); 0 for n < 4, p < 0, q < 0 or a failed segment.
PIERMODEL_EXPORT int GetArea_xn_yn(int n, const double* x, const double* y, double* out, int p, int q);
// The same over points; always 1.
PIERMODEL_EXPORT int GetArea_xn_yn(std::vector<CFPoint> points, double* out, int p, int q);

// ---- number lines in text records ----
PIERMODEL_EXPORT int SaveFloatAry(calcframe::TextFile* f, int n, const float* a);
PIERMODEL_EXPORT int LoadFloatAry(calcframe::TextFile* f, int n, float* a);
// "perLine,lines" then the values, perLine to a line (perLine ≤ 0: n).
PIERMODEL_EXPORT int SaveMutiDoubleAry(calcframe::TextFile* f, int n, const double* a, int perLine);
// Reads what SaveMutiDoubleAry wrote into at most n values: a per-line
// count ≤ 0 or more lines than the file holds stops the read (0); values
// beyond a[n − 1] are dropped. 1 when the header was read and sound.
PIERMODEL_EXPORT int LoadMutiDoubleAry(calcframe::TextFile* f, int n, double* a);

namespace pier {

// Linear interpolation of x0 in the n points; clamped to the range of the
// end values unless extrapolate ≠ 0.
PIERMODEL_EXPORT double MT_liner_inter(const float* x, const float* y, int n, float x0, int extrapolate);

// The zero-elevation label (U+F780; byte 0x80 in stored files).
inline constexpr const char* kZeroLevelLabel = "\xEF\x9E\x80";

// An elevation mark with its tip at (x, y): a triangle and "%.2f"+suffix
// (the zero label and "0.00" for |elevation| < 0.0001). 0 for a null canvas.
PIERMODEL_EXPORT int Draw_BiaoGao(CBase_SGT* canvas, float x, float y, float elevation, float scale, const std::string& suffix);
// A water-level mark: three level strokes and the elevation mark. 1 (0 for
// a null canvas).
PIERMODEL_EXPORT int Draw_ShuiWei(CBase_SGT* canvas, float x, float y, float level, float scale, const std::string& suffix);

}  // namespace pier
