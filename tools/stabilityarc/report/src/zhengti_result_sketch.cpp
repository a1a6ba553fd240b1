// The result sketch: the route's circle over the model, its safety factor,
// the slice edges and, after a search, the K values of the searched centres.

#include <cstddef>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/geo_types.h>
#include <calcframe/typed_format.h>

#include "stabilityarc/zhengti_ji_suan.h"

namespace {

// Drawing units per metre.
constexpr double kResultSketchScale = 1000.0;
constexpr float kResultTextWidthFactor = 0.75f;
constexpr float kFactorTextHeight = 1000.0f;
// The safety factor stands centred this far (m) above the circle's centre.
constexpr double kFactorAboveCentre = 1.2;
constexpr int kFactorColour = 2;
constexpr int kSliceColour = 4;
constexpr int kCaptionColour = 7;
constexpr float kCaptionScale = 200.0f;
constexpr float kCaptionX = 10000.0f;
constexpr float kCaptionBelow = 5000.0f;

float Mm(double metres) { return static_cast<float>(kResultSketchScale * metres); }

}  // namespace

int CZhengTiWenDingJiSuan::CreateJt(int, CBase_SGT* canvas, CChang*) {
    CZhengTiWenDingData* data = Data();
    CZhengTiWenDingRes* res = Res();
    if (canvas == nullptr || data == nullptr || res == nullptr) return 1;
    const int r = data->m_nGongYi == 1 ? 1 : 0;
    const std::size_t route = static_cast<std::size_t>(r);
    const CZTWDHuaDongMian& target = data->m_HuaDongMian[route];

    canvas->Add_STyle("HZ", "txt", "hztxt", 0.0f, kResultTextWidthFactor);
    canvas->SetCurStyle("HZ");
    canvas->Add_Default_LineType();
    data->DrawGivenCircle(canvas, r, 0.0, 0.0, kResultSketchScale);
    data->DrawInputBody(canvas, r, 0.0, 0.0, kResultSketchScale);

    canvas->SetCurColor(kFactorColour);
    const std::string factor = calcframe::FormatTyped("安全系数: %.3f", res->m_dK[route]);
    const float width = canvas->GetTextWidth(factor, kFactorTextHeight, kResultTextWidthFactor, "HZ");
    canvas->Draw_Text(Mm(target.dXc) - width / 2, Mm(target.dYc + kFactorAboveCentre), kFactorTextHeight, 0.0f, factor);

    canvas->SetCurColor(kSliceColour);
    for (const CZTWDTuTiao& slice : res->m_TuTiao[route])
        canvas->Draw_Line(Mm(slice.m_dX1), Mm(slice.m_dYDi1), Mm(slice.m_dX1), Mm(slice.m_dYDing1), 1.0f);

    const CFRect extent = canvas->GetFRect();
    canvas->SetBiLiChi(kCaptionScale);
    canvas->SetCurColor(kCaptionColour);
    canvas->Draw_TuMing(kCaptionX, extent.y1 - kCaptionBelow, "整体稳定计算结果简图", 1, 1);

    // The K labels are drawn in metres: at the model's scale they land on it.
    if (target.nMuBiao == 0 && m_pKSketch)
        canvas->InsertDxf(m_pKSketch.get(), 0.0f, 0.0f, 0.0f, static_cast<float>(kResultSketchScale),
                          static_cast<float>(kResultSketchScale));
    return 1;
}
