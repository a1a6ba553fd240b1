#pragma once
// The drawing control: ten drawings (drawing pens, slots 0..9), a view that
// shows one of them and selects its entities, 41 properties, 108 methods
// and 6 events. Every member of the dispatch table (automation.h) is a
// typed method here; the table's invokers call them.
//
// Result codes besides the pen's own: 2001 a drawing-name scale position of
// more than one character, 2010 a drawing index below 0 (ClearDraw: outside
// 0..9), 2011 above 9, 2012 the slot holds no drawing, 2013 an array holds
// more values than its count (the count is used), 2014 fewer (its values
// are used), 2015 no value to use (nothing is drawn), 2020 a 3D insertion
// while the view is not in 3D mode.
//
// Texts are UTF-8 and reach the pen cut to the byte sizes of their kind in
// GBK, never inside a character; a file path longer than 259 GBK bytes is
// refused (the call does nothing). Members that act on a slot without a
// drawing (before the window exists) return 2012, R4 results 0, and
// members without a result do nothing.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <calcframe/adv_dxf_wnd.h>
#include <drawpens/pen_jt.h>
#include <ui/dialog.h>
#include <ui/messages.h>
#include <ui/window.h>

#include "sketchcontrol/automation.h"
#include "sketchcontrol/events.h"

#include "sketchcontrol_export.h"

// The pen settings that are properties of the control (name, dispid).
#define SKETCH_PEN_SETTINGS(X)                                                                                  \
    X(BiLiScale, 8) X(BreakLineAng1, 9) X(BreakLineAng2, 11) X(BaseX0, 12) X(BaseY0, 13) X(SteelCircleDiaF, 14) \
    X(AxisCircleDia, 15) X(DotSteelDia, 16) X(LineHookLen, 17) X(CurveHookLen, 18) X(CurveHookDia, 19)         \
    X(BenderTicLen, 20) X(StrainSteelDia, 21) X(BreakLineTic, 22) X(BreakLineHig, 23) X(SectionLineLen, 24)     \
    X(SectionLineOff, 25) X(WaveLineLen, 26) X(WaveLineHig, 27) X(LevelMarkHig, 28) X(LevelMarkLen, 29)         \
    X(GapTextToLine, 30) X(DimLimitLen, 31) X(SteelWidth1, 32) X(SteelWidth2, 33) X(SectTxtHight, 34)           \
    X(LevelTxtHight, 35) X(LeaderTxtHight, 36) X(DrawNameTxtHight, 37) X(SlabSteelTxtHight, 38)                 \
    X(TextHightScale, 39) X(LineWidthScale, 40) X(DimensionScale, 41)

namespace sketch {
inline constexpr int kDrawings = 10;
inline constexpr int kViewId = 1001;
// The message the view sends its owner (0x1680).
inline constexpr unsigned kMsgViewNotify = ui::kMsgPicked;
}  // namespace sketch

class SKETCHCONTROL_EXPORT CSketchControlCtrl : public ui::Window {
public:
    using Variant = sketch::Variant;
    using Text = std::string_view;

    CSketchControlCtrl();
    ~CSketchControlCtrl() override;

    // ---- events ----
    // A cookie (> 0) for Unadvise; null sinks are refused (0).
    int Advise(sketch::ISketchControlEvents* sink);
    int Advise(sketch::DispatchSink sink);
    void Unadvise(int cookie);

    // ---- state the owner of the control reads ----
    CAdvDxfWnd& View() { return m_view; }
    const CAdvDxfWnd& View() const { return m_view; }
    // The drawing of a slot; null when the index is outside 0..9 or the slot is empty.
    CPenJT* Drawing(int index) const;
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // ---- properties ----
    std::int32_t GetCurrView() const { return m_nCurrView; }
    void SetCurrView(std::int32_t v);
    std::int32_t GetCurrDraw() const { return m_nCurrDraw; }
    void SetCurrDraw(std::int32_t v);
    std::int32_t GetThreeDimension() const { return m_nThreeDimension; }
    void SetThreeDimension(std::int32_t v);
#define SKETCH_DECLARE_SETTING(name, id) \
    float Get##name() const;             \
    void Set##name(float value);
    SKETCH_PEN_SETTINGS(SKETCH_DECLARE_SETTING)
#undef SKETCH_DECLARE_SETTING
    std::string GetExePath() const;
    // Taken only when the value is an absolute existing folder of at most
    // 259 bytes that holds TXT.SHX; otherwise nothing changes.
    void SetExePath(Text path);
    std::uint32_t GetbgColor() const { return m_bgColor; }
    void SetbgColor(std::uint32_t colour);
    std::int32_t GetSelectMode() const { return m_view.m_nSelectMode; }
    void SetSelectMode(std::int32_t v);
    std::int32_t GetSelectGroup() const { return m_view.m_bSelectGroup == 1 ? 1 : 0; }
    void SetSelectGroup(std::int32_t v);
    std::int32_t GetCurrGroupID() const { return m_nCurrGroupID; }
    void SetCurrGroupID(std::int32_t v);

    // ---- control-level methods ----
    std::int32_t ClearDraw(std::int32_t Index);
    std::int32_t LoadDxf(Text FileName);
    std::int32_t InsertDxf(std::int32_t FromDxf, std::int32_t ToDxf, float X0, float Y0, float angle, float ScaleX,
                           float ScaleY);
    std::int32_t InsertDxf3D(std::int32_t FromDxf, std::int32_t ToDxf, const Variant& MoveXYZ, const Variant& RotXYZ,
                             const Variant& ScaleXYZ);
    std::int32_t WriteDxf(Text FileName);
    std::int32_t ZoomAll();
    std::int32_t ClearView();
    std::int32_t UpdateView();
    std::int32_t GetSelectedGroupID(std::int32_t nIndex) const;
    std::int32_t GetSelectedCount() const;
    void ClearSelectList();
    void AddSelEnt(std::int32_t nID);
    void DelSelEnt(std::int32_t nID);
    void SetSingleSelect(std::int16_t bSingle);
    void SetBakGroundTuCeng(std::int16_t iCengHao, std::int16_t iDrawIndex);
    void BeginOneTimeMutipleSelect(std::int32_t nCmdID);
    std::int16_t IfEntSelected(std::int32_t nEntityID) const;
    std::int32_t SetCurColorRGB(std::uint32_t rgbColor);
    // Shows the about box modally.
    void AboutBox();

    // ---- pen state and environment ----
    std::int32_t Push_ENV();
    std::int32_t Pop_ENV();
    void SetCurBiLi(float BiLiChi);
    void SetInsertCondition(float X, float Y, float angle, float Scale);
    void ResetInsertCondition();
    void SetBaseBiKuan(float BaseBiKuan);
    void SetCurBiKuan(float BiKuan);
    void SetCurColor(Text sColor);
    void SetCurLayer(Text sLayer);
    void SetCurStyle(Text sStyle);
    void SetCurLType(Text sLType);
    void SetCurDimStyle(Text dimstyle);
    void SetDimColor(Text sColor);
    void SetAxisColor(Text sColor);
    void SetSteelColor(Text sColor);
    void SetHatchColor(Text sColor);
    void SetAxisLType(Text sLType);
    float GetCurZiGao(std::int32_t nType) const;
    float GetCurBiKuan(std::int32_t nType) const;
    std::int32_t Set_ENV(std::int32_t FromDxf, std::int32_t ToDxf);
    std::int32_t Add_DimStyle(Text strDimName, float fDimBlkWid, float fDimBlkLen, float fDimDle, float fDimExe,
                              float fDimExo, float fDimGap, std::int32_t nDimDec, Text strStyle, float fDimTxt);
    std::int32_t Add_LTypeA(Text Name, Text Sample, std::int32_t NumLine_One_Circle, float Len_One_Circle,
                            const Variant& Len_i);
    std::int32_t Add_LTypeB(Text fnName, Text Name);
    std::int32_t Add_Layer(Text Name, std::int32_t Color, Text LType);
    std::int32_t Add_STyle(Text Name, Text File_S, Text File_L, float Hight, float W_H);
    std::int32_t Add_TrueType_STyle(Text Name, Text FontName, float Hight, float W_H);

    // ---- measures and the current point ----
    float GetAbsLength(float Len) const;
    float DX(float Riadus, float angle) const;
    float DY(float Riadus, float angle) const;
    float R(float Xs, float Ys, float Xe, float Ye) const;
    float A(float Xs, float Ys, float Xe, float Ye) const;
    float GetTextWidth(Text szText, float Hight, float Radio) const;
    float GetTextHight(Text Style) const;
    float GetTextRadio(Text Style) const;
    void MoveTo(float X0, float Y0);
    void MoveTo_Relative(float Para1, float Para2, std::int16_t bPolar);

    // ---- lines, curves, areas and text ----
    std::int32_t YqCircle(float X, float Y, float R);
    std::int32_t YqCirclePLine(float X, float Y, float R, std::int16_t bPLine);
    std::int32_t YqText(float X, float Y, float angle, Text strText, float Hight, Text szTxtPos);
    std::int32_t LineTo(float Xe, float Ye, std::int16_t bPLine);
    std::int32_t LineTo_Relative(float Para1, float Para2, std::int16_t bPolar, std::int16_t bPLine);
    std::int32_t YqLine(float X0, float Y0, float X1, float Y1, std::int16_t bPLine);
    std::int32_t YqLinesA(std::int32_t nPoint, const Variant& Xi, const Variant& Yi, std::int16_t bPLine);
    std::int32_t YqLinesB(float X0, float Y0, std::int32_t nSeg, const Variant& Para1, const Variant& Para2,
                          std::int16_t bPolar, std::int16_t bPLine);
    std::int32_t YqArc(float Xc, float Yc, float R, float Angle0, float Angle1, std::int16_t bPLine, float fBiKuan1,
                       float fBiKuan2);
    std::int32_t YqPLineA(std::int32_t nPoint, const Variant& Xi, const Variant& Yi, const Variant& GongDu,
                          std::int32_t nPolyType);
    std::int32_t YqPLineB(std::int32_t nPoint, const Variant& Xi, const Variant& Yi, const Variant& GongDu,
                          const Variant& wid_1, const Variant& wid_2, std::int32_t nPolyType);
    std::int32_t YqPLineC(float X0, float Y0, std::int32_t nSeg, const Variant& Para1, const Variant& Para2,
                          std::int16_t bPolar, const Variant& GongDu, std::int32_t nPolyType);
    std::int32_t YqPLineD(float X0, float Y0, std::int32_t nSeg, const Variant& Para1, const Variant& Para2,
                          std::int16_t bPolar, const Variant& GongDu, const Variant& wid_1, const Variant& wid_2,
                          std::int32_t nPolyType);
    std::int32_t YqDoNut(float Xc, float Yc, float R1, float R2);
    std::int32_t YqSolid(float X0, float Y0, float X1, float Y1, float X2, float Y2, float X3, float Y3);
    std::int32_t YqRectangle_P(float X0, float Y0, float X1, float Y1, std::int16_t bPLine);
    std::int32_t YqRectangle_LB(float X0, float Y0, float fLenX, float fLenY, float angle, std::int16_t bPLine);
    std::int32_t YqHatch(std::int32_t Size_Bound, const Variant& BoundX, const Variant& BoundY,
                         const Variant& BoundBulge, Text patFilePath, Text patName, float patAng, float patScale,
                         std::int16_t patIsDouble, std::int16_t isAssociative, std::int32_t hatchStyle);

    // ---- dimensions (an empty text writes the measured value) ----
    std::int32_t YqAlignedDimA(float X0, float Y0, float X1, float Y1, float X2, float Y2, Text szTxtPos = "TC",
                               Text strDimText = "");
    std::int32_t YqAlignedDimB(float X0, float Y0, float Length, float angle, Text szTxtPos, Text strDimText);
    std::int32_t YqContinueDimA(std::int32_t nPoint, const Variant& Xi, const Variant& Yi, float X2, float Y2,
                                float angle, Text szTxtPos, Text strDimText);
    std::int32_t YqContinueDimB(float X0, float Y0, std::int32_t nSeg, const Variant& Length, float angle,
                                Text szTxtPos, Text strDimText);
    std::int32_t YqAngularDimA(float Xc, float Yc, float Angle1, float Angle2, float Radius1, float Radius2,
                               Text szTxtPos = "TC", Text strDimText = "");
    std::int32_t YqAngularDimB(float Xc, float Yc, float Angle1, std::int32_t nSeg, const Variant& Angle2,
                               float Radius1, float Radius2, Text szTxtPos = "TC", Text strDimText = "");

    // ---- symbols and marks ----
    std::int32_t YqForceSymbol(float X0, float Y0, float X1, float Y1, Text strText, float fArrowLen,
                               float fArrowWid, float fTxtHight);
    std::int32_t YqMomentSymbol(float X0, float Y0, float R, float Angle1, float Angle2, Text strText,
                                float fArrowLen, float fArrowWid, float fTxtHight);
    std::int32_t YqAxisLine(float X0, float Y0, float Para1, float Para2, Text strText, std::int16_t bPolar,
                            std::int16_t bZhouFu);
    std::int32_t YqBreakLine(float X0, float Y0, float X1, float Y1);
    std::int32_t YqWaveLine(float X0, float Y0, float X1, float Y1);
    std::int32_t YqSectionLine(float X0, float Y0, float X1, float Y1, Text strText, std::int16_t bDown,
                               std::int16_t bPara);
    std::int32_t YqHorizonLine(float X0, float Y0, float X1, float Y1, float fHight);
    std::int32_t YqLevelMark(float X0, float Y0, float fLevel, float angle, std::int16_t bLeft, std::int16_t bDown,
                             Text szTxtPos);
    std::int32_t YqDrawingName(float X0, float Y0, Text strText, std::int16_t bBiLi, Text szBiLiPos);

    // ---- reinforcement ----
    std::int32_t YqDotSteel(float X0, float Y0, float angle, std::int32_t nDis, const Variant& Dis);
    std::int32_t YqDotSteels(std::int32_t nPoint, const Variant& Xc, const Variant& Yc, const Variant& fDx,
                             const Variant& fDy);
    std::int32_t YqDotSteels_Circle(float Xc, float Yc, float Radius, float Angle_s, std::int32_t nDAngle,
                                    const Variant& DAngle);
    std::int32_t YqPLineSteelA(std::int32_t Dia, float X0, float Y0, float Para1, float Para2, float Len1, float Len2,
                               std::int32_t nHook1, std::int32_t nHook2, std::int16_t bPolar, std::int32_t nDish);
    std::int32_t YqPLineSteelB(std::int32_t Dia, std::int32_t nPoint, const Variant& Xi, const Variant& Yi,
                               const Variant& GongDu, std::int32_t nHook1, std::int32_t nHook2, std::int32_t nDish);
    std::int32_t YqPLineSteelC(std::int32_t Dia, float X0, float Y0, std::int32_t nSeg, const Variant& Para1,
                               const Variant& Para2, const Variant& GongDu, std::int32_t nHook1, std::int32_t nHook2,
                               std::int16_t bPolar, std::int32_t nDish);
    std::int32_t YqRectBinder(float X0, float Y0, float fLenX, float fLenY, float angle, std::int32_t nList,
                              float offset);
    std::int32_t YqPolygonBinder(std::int32_t nPoint, const Variant& Xi, const Variant& Yi, std::int32_t nList);
    std::int32_t YqCircularBinder(float Xc, float Yc, float R);
    std::int32_t YqSlabSteel(std::int32_t Dia, float X0, float Y0, float X1, float Y1, float Len, std::int32_t nHook,
                             Text strText, std::int32_t nHao);
    std::int32_t YqSlabSteelDim(float X0, float Y0, float angle, Text strText, std::int32_t nHao);
    std::int32_t YqStrainSteel(float X0, float Y0, float X1, float Y1, std::int16_t bFlag);
    std::int32_t YqLeaderDim(float X0, float Y0, float Para1, float Para2, float Length, float angle, Text strText,
                             Text szTxtPos, std::int16_t bPolar);
    std::int32_t YqLeaderSteelDimA(float X0, float Y0, float Para1, float Para2, float Length, float angle,
                                   Text strText, Text szTxtPos, std::int32_t nHao, std::int16_t bPolar);
    std::int32_t YqLeaderSteelDimB(float X0, float Y0, float Para1, float Para2, float Length, float angle,
                                   std::int32_t nDis, const Variant& Dis, Text strText, Text szTxtPos,
                                   std::int32_t nHao, std::int16_t bPara, std::int16_t bPolar);
    std::int32_t YqLeaderSteelDimC(float X0, float Y0, float Para1, float Para2, float Length, float angle,
                                   std::int32_t nPoint, const Variant& Xi, const Variant& Yi, Text strText,
                                   Text szTxtPos, std::int32_t nHao, std::int16_t bPara, std::int16_t bPolar);

    // ---- 3D entities ----
    std::int32_t Yq3DFace(float X0, float Y0, float X1, float Y1, float X2, float Y2, float X3, float Y3);
    std::int32_t YqLine3D(float X0, float Y0, float Z0, float X1, float Y1, float Z1, std::int16_t bPLine);
    std::int32_t Yq3DFace3D(float X0, float Y0, float Z0, float X1, float Y1, float Z1, float X2, float Y2, float Z2,
                            float X3, float Y3, float Z3);
    std::int32_t YqSolid3D(float X0, float Y0, float Z0, float X1, float Y1, float Z1, float X2, float Y2, float Z2,
                           float X3, float Y3, float Z3);

    // ---- window ----
    // The version the control's property exchange stores (major 1, minor 0);
    // it is the only property exchanged.
    static constexpr std::int32_t kVersion = 0x00010000;
    void OnKey(const ui::KeyEvent& event) override;

protected:
    void OnCreated() override;
    void OnSize(ui::Size client) override;
    // A new drawing for a slot (a pen made with true); throws std::bad_alloc
    // when it cannot be allocated.
    virtual std::unique_ptr<CPenJT> NewDrawing();

private:
    void CreateDrawings();
    void SetupDrawing(CPenJT& pen);
    ui::LRESULT OnViewNotify(ui::WPARAM code, ui::LPARAM value);
    void Fire(int dispid, std::vector<int> args);
    CPenJT* Pen() const { return Drawing(m_nCurrDraw); }
    float* PenSetting(std::string_view name) const;

    CAdvDxfWnd m_view;
    std::array<std::unique_ptr<CPenJT>, sketch::kDrawings> m_aDrawing;
    std::int32_t m_nCurrGroupID = 0;
    std::uint32_t m_bgColor = 0;
    std::int32_t m_nCurrView = 0;
    std::int32_t m_nCurrDraw = 0;
    std::int32_t m_nThreeDimension = 0;
    bool m_bModified = false;

    struct Sink {
        int cookie = 0;
        sketch::ISketchControlEvents* object = nullptr;
        sketch::DispatchSink dispatch;
    };
    std::vector<Sink> m_aSink;
    int m_nNextCookie = 1;
};

// The control's dialogs: the about box (template 1) and the property page
// (template 200, tab title "常规"), which edits no property.
SKETCHCONTROL_EXPORT const ui::DialogTemplate& AboutBoxTemplate();
SKETCHCONTROL_EXPORT const ui::DialogTemplate& PropPageTemplate();
SKETCHCONTROL_EXPORT const char* PropPageTitle();
