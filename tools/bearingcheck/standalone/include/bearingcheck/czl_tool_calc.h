#pragma once
// The stand-alone bearing-capacity calculation: the check that gives the
// below-water strength pair the entered values, the bearing calculation on
// the entered plane, the document and the soil-strip figure, and the
// result that holds Vd, Fk and the intervals.

#include <string>

#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>
#include <gravitychecks/dijichengzaili.h>

#include "bearingcheck/czl_tool_data.h"

class CRTF;

namespace ui {
class Window;
}

namespace bearingcheck {

// The bearing formula does not apply to the result: with friction, the
// load inclination δ′ exceeds φk; without, κ exceeds 1.
bool BearingFormulaFails(const CDiJiCZL_Result& result);

// Every layer of the borehole takes its cohesion and friction angle into
// the below-water pair, which the calculation reads for layered soil.
void CopyStrengthToSecondPair(gravitymodel::CMTBZZK& borehole);

// Vd, Fk and the intervals of the last calculation; the file holds the tag.
class CDiJiCZLToolResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "CZLToolRes10";

    int bModified() override { return 0; }
    // 1 when the file opens with the tag (nothing else is restored).
    int LoadData(const std::string& path) override;
    // The tag line only; 0 when the file cannot be written.
    int SaveData(const std::string& path) override;

    CDiJiCZL_Result bearing;
    double vd = 0.0;
    double fk = 0.0;
};

class CDiJiCZLToolJiSuan : public CJiSuanBase {
public:
    CDiJiCZLToolData& Data() const { return *static_cast<CDiJiCZLToolData*>(m_pData); }
    CDiJiCZLToolResult& Res() const { return *static_cast<CDiJiCZLToolResult*>(m_pResult); }

    // 0 with a box naming the first value outside the range the input takes
    // (the plane's width, level, stresses and loads, the factors γ0 and γR
    // from kSmallestFactor, the polar step, the interval count, the soil
    // cells the foundation type reads: unit weights and cohesion of zero or
    // more, friction angles below 90°, finite levels), or a zero side load
    // where λ's divisor qk·tanφk + ck is zero; else the strength pairs of
    // the first borehole's layers, and 1.
    int CheckData() override;
    // Vd and Fk on the entered plane (the entered width and stresses, the
    // page as the progress window's parent) into the result; the figure
    // tabs of the foundation type. 1.
    int JiSuan() override;
    int JiSuan_AfterModify() override { return 1; }
    // Non-uniform soil: the soil strips of every interval. 1.
    int CreateJt(int tab, CBase_SGT* canvas, CChang* fill = nullptr) override;
    // The calculation document. 1.
    int CreateJss(int tab, CRTF* writer) override;
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }

    ui::Window* m_pPage = nullptr;  // the input page, parent of the progress window
};

// The document of the calculation: known values, soil tables, the check
// and the interval report.
void WriteDiJiCZLToolDocument(CRTF* writer, CDiJiCZLToolData& data, const CDiJiCZLToolResult& result);

}  // namespace bearingcheck
