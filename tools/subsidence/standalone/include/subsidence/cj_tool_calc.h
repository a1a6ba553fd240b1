#pragma once
// The stand-alone settlement calculation: the input check, the net strip
// loads on the borehole handed to the settlement kernel, the calculation
// document and the result figure, and the result that holds the rows.

#include <string>

#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>
#include <gravitychecks/chen_jiang.h>

#include "subsidence/cj_tool_data.h"

namespace subsidence {

// Seconds of a 30-day month.
inline constexpr double kSecondsPerMonth = 2592000.0;
// Thickness of the sub-layers of the layer-wise summation, m.
inline constexpr double kToolSliceThickness = 0.5;

// The settlement rows of the last calculation; the file holds the tag only.
class CChenJiangToolResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "CJTRes10";

    int bModified() override { return 0; }
    // 1 when the file opens with the tag (nothing else is restored).
    int LoadData(const std::string& path) override;
    // The tag line only. 0 when the file cannot be written.
    int SaveData(const std::string& path) override;

    CMTChenJiangRes m_res;
};

class CChenJiangToolJiSuan : public CJiSuanBase {
public:
    CChenJiangToolData& Data() const { return *static_cast<CChenJiangToolData*>(m_pData); }
    CMTChenJiangRes& Res() const { return static_cast<CChenJiangToolResult*>(m_pResult)->m_res; }

    // The input errors in order through tell_error1 (−1111 first, then one
    // 100 per message): the first parameter the calculation cannot take, the
    // first soil cell it cannot take (levels, unit weights, the
    // pre-consolidation pressure and consolidation coefficient where they
    // are read, the e-p curves), the first side-load cell it cannot take,
    // the levels out of order, overlapping side loads; 1 when there is none.
    int CheckData() override;
    // The final settlement and, with the time switch, the settlement after
    // the time, into the result. 1.
    int JiSuan() override;
    int JiSuan_AfterModify() override { return 1; }
    // Figure 0: the settlement diagram with the layers, the elevation and
    // water marks, the base pressure and the base width. 1.
    int CreateJt(int tab, CBase_SGT* canvas, CChang* fill = nullptr) override;
    // Report 0: the calculation document. 1.
    int CreateJss(int tab, CRTF* writer) override;
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }

    // Self-weight stress of the excavated soil at the ground elevation.
    double ExcavatedStress() const;
};

// Es between 100 and 200 kPa of an e-p curve, MPa: (1 + e₁₀₀)·0.1/(e₁₀₀ − e₂₀₀);
// 0 for a curve that does not fall there.
double CompressionModulus(const gravitymodel::CTuCengEP& curve);

}  // namespace subsidence
