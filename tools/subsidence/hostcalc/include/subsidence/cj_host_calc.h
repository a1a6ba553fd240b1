#pragma once
// The settlement calculation in host mode: per operating condition the
// included actions on the wall, the bed-top stress and its spread to the
// bed bottom, the net pressures on the ground and the settlement under the
// wall's front and rear toe with the side loads behind the wall; and the
// calculation document of each condition.

#include <array>
#include <string>
#include <vector>

#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>
#include <gravitychecks/chen_jiang.h>
#include <gravitychecks/wending_result.h>

#include "subsidence/cj_host_data.h"

namespace gravitymodel {
class CGRQWDuanMian_ChenXiang;
}

namespace subsidence {

// Quasi-permanent factor of the side loads.
inline constexpr double kSideLoadFactor = 0.6;

class CChenJiangHostResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "CJRes10";

    struct Condition {
        CGRQWJiChuangYingLi bedStress;
        CDiJiYingLiResultOne loads;
        std::vector<gravitymodel::CMTChenJiangLoad> sideYard, sideCrane, sideCustom;
        CMTChenJiangRes frontToe, rearToe;
    };

    int bModified() override { return 0; }
    // 1 when the file opens with the tag (nothing else is restored).
    int LoadData(const std::string& path) override;
    // The tag line only; 0 when the file cannot be written.
    int SaveData(const std::string& path) override;

    std::array<Condition, kHostConditions> conditions;
    std::vector<gravitymodel::CMTChenJiangLoad> sideFill;  // shared by both conditions
};

class CChenJiangHostJiSuan : public CJiSuanBase {
public:
    CChenJiangHostData& Data() const { return *static_cast<CChenJiangHostData*>(m_pData); }
    CChenJiangHostResult& Result() const { return *static_cast<CChenJiangHostResult*>(m_pResult); }

    int CheckData() override { return 1; }
    // Every operating condition of the project. 1 (0 without project or
    // section).
    int JiSuan() override;
    int JiSuan_AfterModify() override { return 1; }
    int CreateJt(int, CBase_SGT*, CChang* = nullptr) override { return 1; }
    // The document of condition `tab`. 1.
    int CreateJss(int tab, CRTF* writer) override;
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }

    // The side loads of condition k behind the wall (yard loads, the crane's
    // rear rail, custom loads), and the backfill's when withFill is set.
    void BuildSideLoads(int k, int withFill);

    // The section the calculation reads (null without a scheme).
    const gravitymodel::CGRQWDuanMian_ChenXiang* Section() const;

    int m_nDetail = 0;  // keep both settlement calculations for their stress tables
    CMTChenJiangJiSuan m_frontCalc;
    CMTChenJiangJiSuan m_rearCalc;

private:
    void ComputeCondition(int k);
    // The backfill's side loads (shared by the conditions) into the result.
    void BuildFillSideLoads();
    void WriteVerticalSection(int k, CRTF& writer) const;
    void WriteHorizontalSection(int k, CRTF& writer) const;
    void WriteSideLoads(int k, CRTF& writer) const;
    void WriteSoilTable(CRTF& writer) const;
};

}  // namespace subsidence
