// The pen methods: each passes its arguments to the pen of slot CurrDraw.
// Where a pen primitive takes a line kind the control passes 6, the current
// layer, colour, line type and width: what the client set.
#include <string>
#include <vector>

#include <ui/requests.h>

#include "sketchcontrol/sketch_control.h"

#include "arguments.h"

using namespace sketch;

namespace {

// YqLine3D also hands this to GetCurBiKuan, so a 3D polyline gets the width belonging to the same
// kind that the flat lines use.
constexpr int kCurrentKind = 6;

// A dimension text: empty passes none (the pen writes the measured value).
class DimText {
public:
    // Keeps its own cut copy of the text, because the pointer from Get leads into text_. The
    // object must therefore outlive the pen call, which is why the dimension methods hold it in a
    // local variable.
    explicit DimText(std::string_view text) : text_(CutText(text, kLongBuffer)) {}
    // Null and an empty string mean different things to the pen, so the empty case must not be
    // passed on as "".
    const char* Get() const { return text_.empty() ? nullptr : text_.c_str(); }

private:
    std::string text_;
};

// The values of a polyline drawn from a start point are per vertex, one
// more than its segments: the closing vertex takes `pad` (no bulge) or,
// for widths, the last segment's value.
std::vector<float> PerVertex(const std::vector<float>& values, int segments, bool repeatLast) {
    // Needs at least `segments` values, and at least one segment when repeatLast is set, since
    // back() of an empty vector is undefined; callers test Empty() first. Surplus values are left
    // out. With two segments, bulges {0.2, 0.3, 0.9} become {0.2, 0.3, 0}, and widths {5, 8}
    // become {5, 8, 8}.
    std::vector<float> v(values.begin(), values.begin() + segments);
    v.push_back(repeatLast ? v.back() : 0.0f);
    return v;
}

// The three cutters differ only in the buffer size that limits the text. Each returns a new
// string, so a c_str() taken from it inside a call's argument list is valid until that call
// returns; keeping the pointer in a variable would leave it dangling.
std::string Name(std::string_view text) { return CutText(text, kNameBuffer); }
std::string Label(std::string_view text) { return CutText(text, kLabelBuffer); }
std::string Long(std::string_view text) { return CutText(text, kLongBuffer); }

}  // namespace

// Every member below acts on the pen of slot CurrDraw: 2012 without one.
#define PEN_OR(fallback)     \
    CPenJT* pen = Pen();     \
    if (!pen) return fallback
// Like PEN_OR, this declares `pen` in the method's own scope and leaves its last return for the
// semicolon at the point of use. It has to stand as a statement of its own, once per method. Void
// methods have no result to report through, so without a drawing they silently do nothing.
#define PEN_OR_NOTHING   \
    CPenJT* pen = Pen(); \
    if (!pen) return

// ---- pen state and environment ----

std::int32_t CSketchControlCtrl::Push_ENV() {
    // In this group of methods kDone says that a pen was found and called; it carries nothing
    // about what the pen did with the call.
    PEN_OR(kNoDrawing);
    pen->Push_ENV();
    return kDone;
}

std::int32_t CSketchControlCtrl::Pop_ENV() {
    PEN_OR(kNoDrawing);
    pen->Pop_ENV();
    return kDone;
}

void CSketchControlCtrl::SetCurBiLi(float BiLiChi) {
    PEN_OR_NOTHING;
    // The second argument is fixed here and not offered to the client.
    pen->SetCurBiLi(BiLiChi, false);
}

void CSketchControlCtrl::SetInsertCondition(float X, float Y, float angle, float Scale) {
    PEN_OR_NOTHING;
    pen->SetInsertCondition(X, Y, angle, Scale);
}

void CSketchControlCtrl::ResetInsertCondition() {
    PEN_OR_NOTHING;
    pen->ResetInsertCondition();
}

void CSketchControlCtrl::SetBaseBiKuan(float BaseBiKuan) {
    PEN_OR_NOTHING;
    pen->SetBaseBiKuan(BaseBiKuan);
}

void CSketchControlCtrl::SetCurBiKuan(float BiKuan) {
    PEN_OR_NOTHING;
    pen->SetCurBiKuan(BiKuan);
}

// The method name is used twice, for the control's member and for the pen's, so both classes must
// spell it alike. SetCurColor, for example, expands to a control method that calls
// pen->SetCurColor(Name(sColor)). The text is cut to the name buffer before the pen sees it.
#define PEN_NAME_SETTER(method, param)                  \
    void CSketchControlCtrl::method(Text param) {       \
        PEN_OR_NOTHING;                                 \
        pen->method(Name(param));                       \
    }
PEN_NAME_SETTER(SetCurColor, sColor)
PEN_NAME_SETTER(SetCurLayer, sLayer)
PEN_NAME_SETTER(SetCurStyle, sStyle)
PEN_NAME_SETTER(SetCurLType, sLType)
PEN_NAME_SETTER(SetCurDimStyle, dimstyle)
PEN_NAME_SETTER(SetDimColor, sColor)
PEN_NAME_SETTER(SetAxisColor, sColor)
PEN_NAME_SETTER(SetSteelColor, sColor)
PEN_NAME_SETTER(SetHatchColor, sColor)
PEN_NAME_SETTER(SetAxisLType, sLType)
#undef PEN_NAME_SETTER

float CSketchControlCtrl::GetCurZiGao(std::int32_t nType) const {
    // The getters and measures fall back to 0 without a drawing, which a client cannot tell from a
    // real result of 0.
    PEN_OR(0.0f);
    return pen->GetCurZiGao(nType);
}

float CSketchControlCtrl::GetCurBiKuan(std::int32_t nType) const {
    PEN_OR(0.0f);
    return pen->GetCurBiKuan(nType);
}

// Copies the drawing environment from one slot to another. Both slots are named by the caller, so
// CurrDraw plays no part and the PEN_OR check is not used.
std::int32_t CSketchControlCtrl::Set_ENV(std::int32_t FromDxf, std::int32_t ToDxf) {
    // Indexes are checked before Drawing() is called, the source first, so the first bad one
    // decides the code. FromDxf = -1 with ToDxf = kDrawings gives kIndexBelow, while FromDxf = 0
    // with the same ToDxf gives kIndexAbove. Valid slots run from 0 to kDrawings - 1.
    for (const std::int32_t i : {FromDxf, ToDxf}) {
        if (i < 0) return kIndexBelow;
        if (i > kDrawings - 1) return kIndexAbove;
    }
    CPenJT* from = Drawing(FromDxf);
    CPenJT* to = Drawing(ToDxf);
    // A valid index can still name a slot with no drawing in it. This has to be settled before the
    // push, so that a missing target leaves the source untouched.
    if (!from || !to) return kNoDrawing;
    // The source's current environment, as the record its push saves.
    from->Push_ENV();
    to->Set_ENV(*from);
    // Takes off the record pushed two steps above, so the source keeps the stack it had before. It
    // has to follow the copy, which needs that record in place.
    from->Pop_ENV();
    return kDone;
}

std::int32_t CSketchControlCtrl::Add_DimStyle(Text strDimName, float fDimBlkWid, float fDimBlkLen, float fDimDle,
                                              float fDimExe, float fDimExo, float fDimGap, std::int32_t nDimDec,
                                              Text strStyle, float fDimTxt) {
    PEN_OR(kNoDrawing);
    // The client controls the arguments up to fDimTxt; the last four are fixed here. The pen's own
    // result is returned, so the client may see codes other than kDone.
    return pen->Add_DimStyle(Label(strDimName), fDimBlkWid, fDimBlkLen, fDimDle, fDimExe, fDimExo, fDimGap, nDimDec,
                             Label(strStyle), fDimTxt, 0, 100.0f, 1.0f, 1.0f);
}

// The parameter called Name hides the helper of the same name throughout the body, so texts are
// cut with Label here and in the other Add_ methods that have such a parameter.
std::int32_t CSketchControlCtrl::Add_LTypeA(Text Name, Text Sample, std::int32_t NumLine_One_Circle,
                                            float Len_One_Circle, const Variant& Len_i) {
    PEN_OR(kNoDrawing);
    ArrayReader arrays;
    // NumLine_One_Circle is only the length the client claims. The pen is given arrays.Count()
    // instead, the number the reader settled on.
    const float* lengths = arrays.Read(Len_i, NumLine_One_Circle);
    if (arrays.Empty()) return kArrayNone;
    pen->Add_LType(Label(Name), Label(Sample), arrays.Count(), Len_One_Circle, lengths, 1.0f);
    return arrays.Status();
}

std::int32_t CSketchControlCtrl::Add_LTypeB(Text fnName, Text Name) {
    PEN_OR(kNoDrawing);
    // A path is never shortened as names are, because a cut path would point to a different file.
    // One that fails PathFits skips the pen call, and the method still returns kDone.
    if (PathFits(fnName)) pen->Add_LType(std::string(fnName), Label(Name));
    return kDone;
}

std::int32_t CSketchControlCtrl::Add_Layer(Text Name, std::int32_t Color, Text LType) {
    PEN_OR(kNoDrawing);
    pen->Add_Layer(Label(Name), Color, Label(LType));
    return kDone;
}

std::int32_t CSketchControlCtrl::Add_STyle(Text Name, Text File_S, Text File_L, float Hight, float W_H) {
    PEN_OR(kNoDrawing);
    // Both font paths must pass; if either fails, no style is added at all, rather than one with
    // half its fonts.
    if (PathFits(File_S) && PathFits(File_L))
        pen->Add_STyle(Label(Name), std::string(File_S), std::string(File_L), Hight, W_H);
    return kDone;
}

std::int32_t CSketchControlCtrl::Add_TrueType_STyle(Text Name, Text FontName, float Hight, float W_H) {
    PEN_OR(kNoDrawing);
    // FontName is the name of a font and not a path, so it is cut like a label and needs no
    // PathFits test.
    pen->Add_TrueType_STyle(Label(Name), Label(FontName), Hight, W_H);
    return kDone;
}

// ---- measures and the current point ----

float CSketchControlCtrl::GetAbsLength(float Len) const {
    PEN_OR(0.0f);
    return pen->GetAbsLength(Len);
}

float CSketchControlCtrl::DX(float Riadus, float angle) const {
    PEN_OR(0.0f);
    return pen->_DX(Riadus, angle);
}

float CSketchControlCtrl::DY(float Riadus, float angle) const {
    PEN_OR(0.0f);
    return pen->_DY(Riadus, angle);
}

float CSketchControlCtrl::R(float Xs, float Ys, float Xe, float Ye) const {
    PEN_OR(0.0f);
    return pen->_R(Xs, Ys, Xe, Ye);
}

float CSketchControlCtrl::A(float Xs, float Ys, float Xe, float Ye) const {
    PEN_OR(0.0f);
    return pen->_A(Xs, Ys, Xe, Ye);
}

float CSketchControlCtrl::GetTextWidth(Text szText, float Hight, float Radio) const {
    PEN_OR(0.0f);
    return pen->GetTextWidth(Long(szText), Hight, Radio);
}

float CSketchControlCtrl::GetTextHight(Text Style) const {
    PEN_OR(0.0f);
    return pen->GetTextHight(Name(Style));
}

float CSketchControlCtrl::GetTextRadio(Text Style) const {
    PEN_OR(0.0f);
    return pen->GetTextRadio(Name(Style));
}

void CSketchControlCtrl::MoveTo(float X0, float Y0) {
    PEN_OR_NOTHING;
    pen->MoveTo(X0, Y0);
}

void CSketchControlCtrl::MoveTo_Relative(float Para1, float Para2, std::int16_t bPolar) {
    PEN_OR_NOTHING;
    // Flags arrive as 16-bit automation booleans, where true is -1. Comparing with 0 accepts -1
    // and 1 alike; a test for 1 would miss the standard true value. The same conversion is used
    // for the flags of the methods below.
    pen->MoveTo_Relative(Para1, Para2, bPolar != 0);
}

// ---- lines, curves, areas and text ----

std::int32_t CSketchControlCtrl::YqCircle(float X, float Y, float R) {
    PEN_OR(kNoDrawing);
    // The same pen call as in YqCirclePLine, with the polyline flag held at false.
    pen->Draw_Circle(kCurrentKind, X, Y, R, false);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqCirclePLine(float X, float Y, float R, std::int16_t bPLine) {
    PEN_OR(kNoDrawing);
    pen->Draw_Circle(kCurrentKind, X, Y, R, bPLine != 0);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqText(float X, float Y, float angle, Text strText, float Hight, Text szTxtPos) {
    PEN_OR(kNoDrawing);
    pen->Draw_Text(X, Y, angle, Name(strText), Hight, Name(szTxtPos).c_str());
    return kDone;
}

std::int32_t CSketchControlCtrl::LineTo(float Xe, float Ye, std::int16_t bPLine) {
    PEN_OR(kNoDrawing);
    // The pen's result goes back unchanged, unlike in the circle methods. This call also takes no
    // line kind, whereas LineTo_Relative passes one.
    return pen->LineTo(Xe, Ye, bPLine != 0);
}

std::int32_t CSketchControlCtrl::LineTo_Relative(float Para1, float Para2, std::int16_t bPolar, std::int16_t bPLine) {
    PEN_OR(kNoDrawing);
    return pen->LineTo_Relative(kCurrentKind, Para1, Para2, bPolar != 0, bPLine != 0);
}

std::int32_t CSketchControlCtrl::YqLine(float X0, float Y0, float X1, float Y1, std::int16_t bPLine) {
    PEN_OR(kNoDrawing);
    return pen->Draw_Line(kCurrentKind, X0, Y0, X1, Y1, bPLine != 0);
}

std::int32_t CSketchControlCtrl::YqLinesA(std::int32_t nPoint, const Variant& Xi, const Variant& Yi,
                                          std::int16_t bPLine) {
    PEN_OR(kNoDrawing);
    // The pattern for array arguments: read each array through one reader, stop if Empty(), then
    // draw with Count() and return Status(). Count() is asked for only after the last read because
    // one number has to serve all the parallel arrays. The reader is a local that lives past the
    // pen call, so the pointers it handed out are not left behind.
    ArrayReader a;
    const float* xs = a.Read(Xi, nPoint);
    const float* ys = a.Read(Yi, nPoint);
    if (a.Empty()) return kArrayNone;
    pen->Draw_Lines(a.Count(), xs, ys, bPLine != 0);
    // The status is returned after drawing, not tested before it. Only an empty array stops the
    // pen; anything else the reader has to report reaches the client along with a finished
    // drawing.
    return a.Status();
}

std::int32_t CSketchControlCtrl::YqLinesB(float X0, float Y0, std::int32_t nSeg, const Variant& Para1,
                                          const Variant& Para2, std::int16_t bPolar, std::int16_t bPLine) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    const float* p1 = a.Read(Para1, nSeg);
    const float* p2 = a.Read(Para2, nSeg);
    if (a.Empty()) return kArrayNone;
    // Here the arrays describe segments that follow a start point, so a count of 3 gives 4
    // vertices. The two leading floats select this pen overload instead of the one used by
    // YqLinesA, which takes plain points.
    pen->Draw_Lines(X0, Y0, a.Count(), p1, p2, bPolar != 0, bPLine != 0);
    return a.Status();
}

std::int32_t CSketchControlCtrl::YqArc(float Xc, float Yc, float R, float Angle0, float Angle1, std::int16_t bPLine,
                                       float fBiKuan1, float fBiKuan2) {
    PEN_OR(kNoDrawing);
    return pen->Draw_Arc(kCurrentKind, Xc, Yc, R, Angle0, Angle1, bPLine != 0, fBiKuan1, fBiKuan2);
}

std::int32_t CSketchControlCtrl::YqPLineA(std::int32_t nPoint, const Variant& Xi, const Variant& Yi,
                                          const Variant& GongDu, std::int32_t nPolyType) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    const float* xs = a.Read(Xi, nPoint);
    const float* ys = a.Read(Yi, nPoint);
    const float* bulges = a.Read(GongDu, nPoint);
    if (a.Empty()) return kArrayNone;
    // Returns the pen's result, whereas YqPLineB returns the reader's status.
    return pen->Draw_PLine(kCurrentKind, a.Count(), xs, ys, bulges, nPolyType);
}

std::int32_t CSketchControlCtrl::YqPLineB(std::int32_t nPoint, const Variant& Xi, const Variant& Yi,
                                          const Variant& GongDu, const Variant& wid_1, const Variant& wid_2,
                                          std::int32_t nPolyType) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    const float* xs = a.Read(Xi, nPoint);
    const float* ys = a.Read(Yi, nPoint);
    const float* bulges = a.Read(GongDu, nPoint);
    // The two width arrays are parallel to the points, so they go through the same reader and take
    // part in the same count as the coordinates and bulges.
    const float* w1 = a.Read(wid_1, nPoint);
    const float* w2 = a.Read(wid_2, nPoint);
    if (a.Empty()) return kArrayNone;
    pen->Draw_PLine(kCurrentKind, a.Count(), xs, ys, bulges, w1, w2, nPolyType);
    return a.Status();
}

std::int32_t CSketchControlCtrl::YqPLineC(float X0, float Y0, std::int32_t nSeg, const Variant& Para1,
                                          const Variant& Para2, std::int16_t bPolar, const Variant& GongDu,
                                          std::int32_t nPolyType) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    const float* p1 = a.Read(Para1, nSeg);
    const float* p2 = a.Read(Para2, nSeg);
    // The returned pointer is not used, because the values must first be extended to one per
    // vertex. They are fetched again below as List(2): lists are numbered from 0 in the order of
    // the Read calls, so moving a Read changes what each index means.
    a.Read(GongDu, nSeg);
    if (a.Empty()) return kArrayNone;
    // Para1 and Para2 stay per segment, but the pen expects a bulge for the closing vertex too.
    // Three segments therefore pass three parameter pairs and four bulges, the last one 0.
    const std::vector<float> bulges = PerVertex(a.List(2), a.Count(), false);
    pen->Draw_PLine(kCurrentKind, X0, Y0, a.Count(), p1, p2, bPolar != 0, bulges.data(), nPolyType);
    return a.Status();
}

std::int32_t CSketchControlCtrl::YqPLineD(float X0, float Y0, std::int32_t nSeg, const Variant& Para1,
                                          const Variant& Para2, std::int16_t bPolar, const Variant& GongDu,
                                          const Variant& wid_1, const Variant& wid_2, std::int32_t nPolyType) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    const float* p1 = a.Read(Para1, nSeg);
    const float* p2 = a.Read(Para2, nSeg);
    // The order of these three reads fixes the indexes used below: bulges are list 2, start widths
    // list 3, end widths list 4.
    a.Read(GongDu, nSeg);
    a.Read(wid_1, nSeg);
    a.Read(wid_2, nSeg);
    if (a.Empty()) return kArrayNone;
    const int n = a.Count();
    // Must come after the Empty() test, since repeating the last width needs at least one value.
    // The vectors are named locals so that the data() pointers stay valid during the pen call.
    const std::vector<float> bulges = PerVertex(a.List(2), n, false), w1 = PerVertex(a.List(3), n, true),
                             w2 = PerVertex(a.List(4), n, true);
    pen->Draw_PLine(kCurrentKind, X0, Y0, n, p1, p2, bPolar != 0, bulges.data(), w1.data(), w2.data(), nPolyType);
    return a.Status();
}

std::int32_t CSketchControlCtrl::YqDoNut(float Xc, float Yc, float R1, float R2) {
    PEN_OR(kNoDrawing);
    return pen->Draw_DoNut(Xc, Yc, R1, R2);
}

std::int32_t CSketchControlCtrl::YqSolid(float X0, float Y0, float X1, float Y1, float X2, float Y2, float X3,
                                         float Y3) {
    PEN_OR(kNoDrawing);
    pen->Draw_Solid(X0, Y0, X1, Y1, X2, Y2, X3, Y3);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqRectangle_P(float X0, float Y0, float X1, float Y1, std::int16_t bPLine) {
    PEN_OR(kNoDrawing);
    return pen->Draw_Rectangle_P(X0, Y0, X1, Y1, bPLine != 0);
}

std::int32_t CSketchControlCtrl::YqRectangle_LB(float X0, float Y0, float fLenX, float fLenY, float angle,
                                                std::int16_t bPLine) {
    PEN_OR(kNoDrawing);
    return pen->Draw_Rectangle_LB(X0, Y0, fLenX, fLenY, angle, bPLine != 0);
}

std::int32_t CSketchControlCtrl::YqHatch(std::int32_t Size_Bound, const Variant& BoundX, const Variant& BoundY,
                                         const Variant& BoundBulge, Text patFilePath, Text patName, float patAng,
                                         float patScale, std::int16_t patIsDouble, std::int16_t isAssociative,
                                         std::int32_t hatchStyle) {
    PEN_OR(kNoDrawing);
    // Tested before the arrays are read, so a path that does not fit ends the call with kDone even
    // when the arrays are empty.
    if (!PathFits(patFilePath)) return kDone;
    ArrayReader a;
    a.Read(BoundX, Size_Bound);
    a.Read(BoundY, Size_Bound);
    a.Read(BoundBulge, Size_Bound);
    if (a.Empty()) return kArrayNone;
    const auto count = static_cast<std::size_t>(a.Count());
    // Draw_Hatch takes vectors without a separate count, so each list is trimmed to the common
    // length first. With a count of 4, a list of 6 values is passed as its first 4. The lists must
    // hold at least that many values.
    const auto first = [count](const std::vector<float>& v) { return std::vector<float>(v.begin(), v.begin() + count); };
    // Lists 0, 1 and 2 are X, Y and bulge, following the order of the reads above.
    pen->Draw_Hatch(first(a.List(0)), first(a.List(1)), first(a.List(2)), std::string(patFilePath), Label(patName),
                    patAng, patScale, patIsDouble != 0, isAssociative != 0, hatchStyle);
    return a.Status();
}

// ---- dimensions ----

std::int32_t CSketchControlCtrl::YqAlignedDimA(float X0, float Y0, float X1, float Y1, float X2, float Y2,
                                               Text szTxtPos, Text strDimText) {
    PEN_OR(kNoDrawing);
    const DimText text(strDimText);
    // The position text is a temporary that lasts just for this call, while the dimension text
    // sits in a local; either way the pen gets a pointer that holds until it returns.
    return pen->Draw_AlignedDim(kCurrentKind, X0, Y0, X1, Y1, X2, Y2, Name(szTxtPos).c_str(), text.Get());
}

std::int32_t CSketchControlCtrl::YqAlignedDimB(float X0, float Y0, float Length, float angle, Text szTxtPos,
                                               Text strDimText) {
    PEN_OR(kNoDrawing);
    const DimText text(strDimText);
    // Gives the pen a start point with a length and an angle in place of the three points of
    // YqAlignedDimA; the argument list selects the overload.
    return pen->Draw_AlignedDim(kCurrentKind, X0, Y0, Length, angle, Name(szTxtPos).c_str(), text.Get());
}

std::int32_t CSketchControlCtrl::YqContinueDimA(std::int32_t nPoint, const Variant& Xi, const Variant& Yi, float X2,
                                                float Y2, float angle, Text szTxtPos, Text strDimText) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    const float* xs = a.Read(Xi, nPoint);
    const float* ys = a.Read(Yi, nPoint);
    if (a.Empty()) return kArrayNone;
    const DimText text(strDimText);
    // One text and one position code are passed for the whole chain, not one per segment. When the
    // text is empty the pen receives null, as for a single dimension.
    pen->Draw_ContinueDim(a.Count(), xs, ys, X2, Y2, angle, Name(szTxtPos).c_str(), text.Get());
    return a.Status();
}

std::int32_t CSketchControlCtrl::YqContinueDimB(float X0, float Y0, std::int32_t nSeg, const Variant& Length,
                                                float angle, Text szTxtPos, Text strDimText) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    const float* lengths = a.Read(Length, nSeg);
    if (a.Empty()) return kArrayNone;
    const DimText text(strDimText);
    pen->Draw_ContinueDim(X0, Y0, a.Count(), lengths, angle, Name(szTxtPos).c_str(), text.Get());
    return a.Status();
}

std::int32_t CSketchControlCtrl::YqAngularDimA(float Xc, float Yc, float Angle1, float Angle2, float Radius1,
                                               float Radius2, Text szTxtPos, Text strDimText) {
    PEN_OR(kNoDrawing);
    const DimText text(strDimText);
    return pen->Draw_AngularDim(kCurrentKind, Xc, Yc, Angle1, Angle2, Radius1, Radius2, Name(szTxtPos).c_str(),
                                text.Get());
}

std::int32_t CSketchControlCtrl::YqAngularDimB(float Xc, float Yc, float Angle1, std::int32_t nSeg,
                                               const Variant& Angle2, float Radius1, float Radius2, Text szTxtPos,
                                               Text strDimText) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    // Angle2 is a single angle in YqAngularDimA but an array here, one value per segment of a
    // chain that begins at Angle1.
    const float* sweeps = a.Read(Angle2, nSeg);
    if (a.Empty()) return kArrayNone;
    const DimText text(strDimText);
    pen->Draw_AngularDim(Xc, Yc, Angle1, a.Count(), sweeps, Radius1, Radius2, Name(szTxtPos).c_str(), text.Get());
    return a.Status();
}

// ---- symbols and marks ----

std::int32_t CSketchControlCtrl::YqForceSymbol(float X0, float Y0, float X1, float Y1, Text strText, float fArrowLen,
                                               float fArrowWid, float fTxtHight) {
    PEN_OR(kNoDrawing);
    pen->Draw_ForceSymbol(X0, Y0, X1, Y1, Label(strText), fArrowLen, fArrowWid, fTxtHight);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqMomentSymbol(float X0, float Y0, float R, float Angle1, float Angle2,
                                                Text strText, float fArrowLen, float fArrowWid, float fTxtHight) {
    PEN_OR(kNoDrawing);
    pen->Draw_MomentSymbol(X0, Y0, R, Angle1, Angle2, Label(strText), fArrowLen, fArrowWid, fTxtHight);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqAxisLine(float X0, float Y0, float Para1, float Para2, Text strText,
                                            std::int16_t bPolar, std::int16_t bZhouFu) {
    PEN_OR(kNoDrawing);
    pen->Draw_AxisLine(X0, Y0, Para1, Para2, Label(strText), bPolar != 0, bZhouFu != 0);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqBreakLine(float X0, float Y0, float X1, float Y1) {
    PEN_OR(kNoDrawing);
    pen->Draw_BreakLine(X0, Y0, X1, Y1);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqWaveLine(float X0, float Y0, float X1, float Y1) {
    PEN_OR(kNoDrawing);
    pen->Draw_WaveLine(X0, Y0, X1, Y1);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqSectionLine(float X0, float Y0, float X1, float Y1, Text strText,
                                               std::int16_t bDown, std::int16_t bPara) {
    PEN_OR(kNoDrawing);
    pen->Draw_SectionLine(X0, Y0, X1, Y1, Label(strText), bDown != 0, bPara != 0);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqHorizonLine(float X0, float Y0, float X1, float Y1, float fHight) {
    PEN_OR(kNoDrawing);
    pen->Draw_HorizonLine(X0, Y0, X1, Y1, fHight);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqLevelMark(float X0, float Y0, float fLevel, float angle, std::int16_t bLeft,
                                             std::int16_t bDown, Text szTxtPos) {
    PEN_OR(kNoDrawing);
    pen->Draw_LevelMark(X0, Y0, fLevel, angle, bLeft != 0, bDown != 0, Name(szTxtPos).c_str());
    return kDone;
}

std::int32_t CSketchControlCtrl::YqDrawingName(float X0, float Y0, Text strText, std::int16_t bBiLi,
                                               Text szBiLiPos) {
    PEN_OR(kNoDrawing);
    // Counts characters and not bytes: a UTF-8 continuation byte has the form 10xxxxxx, so masking
    // with 0xC0 gives 0x80 and it is skipped. The bytes E4 B8 AD count as one character, since
    // only E4 passes, while "AB" counts as two.
    std::size_t characters = 0;
    for (const char c : szBiLiPos)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    // More than one character is refused with a message to the user and an error code, before
    // anything is drawn. An empty text counts as zero and is let through.
    if (characters > 1) {
        ui::MessageBox(this, "参数szBiLiPos只能是单个字符", "SketchControl", ui::MB_OK);
        return kNameTooLong;
    }
    const std::string pos = CutText(szBiLiPos, 2);
    // The pen takes the position as a single char, so an empty text is turned into a zero
    // character.
    pen->Draw_DrawingName(X0, Y0, Long(strText), bBiLi != 0, pos.empty() ? '\0' : pos[0]);
    return kDone;
}

// ---- reinforcement ----

std::int32_t CSketchControlCtrl::YqDotSteel(float X0, float Y0, float angle, std::int32_t nDis, const Variant& Dis) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    // The spacing arrays, here and in YqLeaderSteelDimB, are the ones read with the third argument
    // set; the other arrays use its default.
    const float* dists = a.Read(Dis, nDis, true);
    if (a.Empty()) return kArrayNone;
    pen->Draw_DotSteel(X0, Y0, angle, a.Count(), dists);
    return a.Status();
}

std::int32_t CSketchControlCtrl::YqDotSteels(std::int32_t nPoint, const Variant& Xc, const Variant& Yc,
                                             const Variant& fDx, const Variant& fDy) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    const float* xs = a.Read(Xc, nPoint);
    const float* ys = a.Read(Yc, nPoint);
    // Four parallel arrays share one reader, so point i and its two offsets are always taken from
    // the same index.
    const float* dxs = a.Read(fDx, nPoint);
    const float* dys = a.Read(fDy, nPoint);
    if (a.Empty()) return kArrayNone;
    pen->Draw_DotSteels(a.Count(), xs, ys, dxs, dys);
    return a.Status();
}

std::int32_t CSketchControlCtrl::YqDotSteels_Circle(float Xc, float Yc, float Radius, float Angle_s,
                                                    std::int32_t nDAngle, const Variant& DAngle) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    const float* steps = a.Read(DAngle, nDAngle);
    if (a.Empty()) return kArrayNone;
    pen->Draw_DotSteels_Circle(Xc, Yc, Radius, Angle_s, a.Count(), steps);
    return a.Status();
}

// The first parameter is unnamed because its value has no effect. It keeps its place in the
// signature, since callers pass arguments by position; YqPLineSteelB and YqPLineSteelC do the
// same.
std::int32_t CSketchControlCtrl::YqPLineSteelA(std::int32_t, float X0, float Y0, float Para1, float Para2, float Len1,
                                               float Len2, std::int32_t nHook1, std::int32_t nHook2,
                                               std::int16_t bPolar, std::int32_t nDish) {
    PEN_OR(kNoDrawing);
    return pen->Draw_PLineSteel(kCurrentKind, X0, Y0, Para1, Para2, Len1, Len2, nHook1, nHook2, bPolar != 0, nDish);
}

std::int32_t CSketchControlCtrl::YqPLineSteelB(std::int32_t, std::int32_t nPoint, const Variant& Xi,
                                               const Variant& Yi, const Variant& GongDu, std::int32_t nHook1,
                                               std::int32_t nHook2, std::int32_t nDish) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    const float* xs = a.Read(Xi, nPoint);
    const float* ys = a.Read(Yi, nPoint);
    const float* bulges = a.Read(GongDu, nPoint);
    if (a.Empty()) return kArrayNone;
    pen->Draw_PLineSteel(kCurrentKind, a.Count(), xs, ys, bulges, nHook1, nHook2, nDish);
    return a.Status();
}

std::int32_t CSketchControlCtrl::YqPLineSteelC(std::int32_t, float X0, float Y0, std::int32_t nSeg,
                                               const Variant& Para1, const Variant& Para2, const Variant& GongDu,
                                               std::int32_t nHook1, std::int32_t nHook2, std::int16_t bPolar,
                                               std::int32_t nDish) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    const float* p1 = a.Read(Para1, nSeg);
    const float* p2 = a.Read(Para2, nSeg);
    a.Read(GongDu, nSeg);
    if (a.Empty()) return kArrayNone;
    // Extended to one bulge per vertex as in YqPLineC, again from list 2, the third array read.
    const std::vector<float> bulges = PerVertex(a.List(2), a.Count(), false);
    // bPolar comes after the hooks here, while Draw_PLine takes it right after the two parameter
    // arrays. Integers and booleans convert into each other, so a swapped order would still
    // compile.
    pen->Draw_PLineSteel(kCurrentKind, X0, Y0, a.Count(), p1, p2, bulges.data(), nHook1, nHook2, bPolar != 0, nDish);
    return a.Status();
}

std::int32_t CSketchControlCtrl::YqRectBinder(float X0, float Y0, float fLenX, float fLenY, float angle,
                                              std::int32_t nList, float offset) {
    PEN_OR(kNoDrawing);
    pen->Draw_RectBinder(X0, Y0, fLenX, fLenY, angle, nList, offset);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqPolygonBinder(std::int32_t nPoint, const Variant& Xi, const Variant& Yi,
                                                 std::int32_t nList) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    const float* xs = a.Read(Xi, nPoint);
    const float* ys = a.Read(Yi, nPoint);
    if (a.Empty()) return kArrayNone;
    // The last argument is fixed at 0; YqRectBinder lets the client choose its offset.
    pen->Draw_PolygonBinder(a.Count(), xs, ys, nList, 0.0f);
    return a.Status();
}

std::int32_t CSketchControlCtrl::YqCircularBinder(float Xc, float Yc, float R) {
    PEN_OR(kNoDrawing);
    // The fourth argument is a constant of the control and cannot be set by the client.
    pen->Draw_CircularBinder(Xc, Yc, R, 135.0f);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqSlabSteel(std::int32_t Dia, float X0, float Y0, float X1, float Y1, float Len,
                                             std::int32_t nHook, Text strText, std::int32_t nHao) {
    PEN_OR(kNoDrawing);
    pen->Draw_SlabSteel(Dia, X0, Y0, X1, Y1, Len, nHook, Label(strText), nHao);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqSlabSteelDim(float X0, float Y0, float angle, Text strText, std::int32_t nHao) {
    PEN_OR(kNoDrawing);
    pen->Draw_SlabSteelDim(X0, Y0, angle, Label(strText), nHao);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqStrainSteel(float X0, float Y0, float X1, float Y1, std::int16_t bFlag) {
    PEN_OR(kNoDrawing);
    // Only the first flag comes from the client; the second is held at false.
    pen->Draw_StrainSteel(X0, Y0, X1, Y1, bFlag != 0, false);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqLeaderDim(float X0, float Y0, float Para1, float Para2, float Length, float angle,
                                             Text strText, Text szTxtPos, std::int16_t bPolar) {
    PEN_OR(kNoDrawing);
    pen->Draw_LeaderDim(X0, Y0, Para1, Para2, Length, angle, Long(strText).c_str(), Name(szTxtPos).c_str(),
                        bPolar != 0);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqLeaderSteelDimA(float X0, float Y0, float Para1, float Para2, float Length,
                                                   float angle, Text strText, Text szTxtPos, std::int32_t nHao,
                                                   std::int16_t bPolar) {
    PEN_OR(kNoDrawing);
    // Draw_LeaderSteelDim has three overloads, told apart by what follows the angle: the text at
    // once here, a count and one array in YqLeaderSteelDimB, a count and two arrays in
    // YqLeaderSteelDimC.
    pen->Draw_LeaderSteelDim(X0, Y0, Para1, Para2, Length, angle, Long(strText).c_str(), Name(szTxtPos).c_str(),
                             nHao, bPolar != 0);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqLeaderSteelDimB(float X0, float Y0, float Para1, float Para2, float Length,
                                                   float angle, std::int32_t nDis, const Variant& Dis, Text strText,
                                                   Text szTxtPos, std::int32_t nHao, std::int16_t bPara,
                                                   std::int16_t bPolar) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    const float* spacings = a.Read(Dis, nDis, true);
    if (a.Empty()) return kArrayNone;
    pen->Draw_LeaderSteelDim(X0, Y0, Para1, Para2, Length, angle, a.Count(), spacings, Long(strText).c_str(),
                             Name(szTxtPos).c_str(), nHao, bPara != 0, bPolar != 0);
    return a.Status();
}

std::int32_t CSketchControlCtrl::YqLeaderSteelDimC(float X0, float Y0, float Para1, float Para2, float Length,
                                                   float angle, std::int32_t nPoint, const Variant& Xi,
                                                   const Variant& Yi, Text strText, Text szTxtPos, std::int32_t nHao,
                                                   std::int16_t bPara, std::int16_t bPolar) {
    PEN_OR(kNoDrawing);
    ArrayReader a;
    const float* xs = a.Read(Xi, nPoint);
    const float* ys = a.Read(Yi, nPoint);
    if (a.Empty()) return kArrayNone;
    // Xi and Yi supply explicit points where YqLeaderSteelDimB supplies spacings, and both pass
    // bPara before bPolar. The two flags have the same type, so exchanging them would go unnoticed
    // by the compiler.
    pen->Draw_LeaderSteelDim(X0, Y0, Para1, Para2, Length, angle, a.Count(), xs, ys, Long(strText).c_str(),
                             Name(szTxtPos).c_str(), nHao, bPara != 0, bPolar != 0);
    return a.Status();
}

// ---- 3D entities, written straight into the drawing in the pen's current look ----

std::int32_t CSketchControlCtrl::Yq3DFace(float X0, float Y0, float X1, float Y1, float X2, float Y2, float X3,
                                          float Y3) {
    PEN_OR(kNoDrawing);
    pen->Draw_3DFace(X0, Y0, X1, Y1, X2, Y2, X3, Y3);
    return kDone;
}

std::int32_t CSketchControlCtrl::YqLine3D(float X0, float Y0, float Z0, float X1, float Y1, float Z1,
                                          std::int16_t bPLine) {
    PEN_OR(kNoDrawing);
    if (bPLine) {
        // The Write_ calls take the look as arguments, so layer, colour and line type are read
        // from the pen for each entity. A polyline also needs a width at each end; the current
        // width is used for both, which makes it uniform. The plain line in the other branch has
        // no width argument.
        const float w = pen->GetCurBiKuan(kCurrentKind);
        pen->Write_Pline(X0, Y0, Z0, X1, Y1, Z1, w, w, 1.0f, pen->GetCurLayer(), pen->GetCurColor(),
                         pen->GetCurLType());
    } else {
        pen->Write_Line(X0, Y0, Z0, X1, Y1, Z1, 1.0f, pen->GetCurLayer(), pen->GetCurColor(), pen->GetCurLType());
    }
    return 1;
}

std::int32_t CSketchControlCtrl::Yq3DFace3D(float X0, float Y0, float Z0, float X1, float Y1, float Z1, float X2,
                                            float Y2, float Z2, float X3, float Y3, float Z3) {
    PEN_OR(kNoDrawing);
    // Corners are laid out one after another as x, y, z, so corner k starts at index 3k: Z2 is at
    // index 8. The array has no length passed with it, so it must hold exactly these four corners.
    const float xyz[12] = {X0, Y0, Z0, X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3};
    pen->Write_3DFace(xyz, pen->GetCurLayer(), pen->GetCurColor(), pen->GetCurLType());
    return kDone;
}

std::int32_t CSketchControlCtrl::YqSolid3D(float X0, float Y0, float Z0, float X1, float Y1, float Z1, float X2,
                                           float Y2, float Z2, float X3, float Y3, float Z3) {
    PEN_OR(kNoDrawing);
    // The same layout as in Yq3DFace3D, with the corners in the order the client gave them.
    const float xyz[12] = {X0, Y0, Z0, X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3};
    pen->Write_Solid(xyz, pen->GetCurLayer(), pen->GetCurColor(), pen->GetCurLType());
    return kDone;
}
