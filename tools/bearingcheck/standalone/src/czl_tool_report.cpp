// The stand-alone bearing-capacity document.

#include <string>
#include <vector>

#include <calcframe/rtf.h>
#include <gravitymodel/geology_tables.h>
#include <gravitymodel/report_header.h>

#include "bearingcheck/czl_report_parts.h"
#include "bearingcheck/czl_tables.h"
#include "bearingcheck/czl_tool_calc.h"

namespace bearingcheck {

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<std::string>& BearingDocumentCodes() {
    static const std::vector<std::string> codes{"《重力式码头设计与施工规范》JTS 167-2-2009",
                                                "《港口工程地基规范》JTS 147-1-2010",
                                                "《水运工程抗震设计规范》JTS 146-2012"};
    return codes;
}

// Prints the stored intervals numbered from 1, each followed by its soil strips. Centres are
// turned into drawing coordinates by subtracting x from startX and negating z: with startX 10, a
// centre stored as (3, 2) prints as (7.000,-2.000). The angle step is only printed, not used to
// compute anything. The indent becomes part of the format text, so it must hold no percent sign.
void WriteIntervalDetails(CRTF* writer, const CDiJiCZL_Result& result, double startX, double angleStep,
                          const char* indent) {
    int k = 0;
    for (const CDiJiCZL_QuJian& interval : result.intervals) {
        ++k;
        writer->InsertText("\n");
        writer->InsertText(std::string(indent) + "区间%d, 圆心为(%.3f,%.3f)\n", k, startX - interval.centerX,
                           -interval.centerZ);
        writer->InsertText(std::string(indent) + "p`zj~ = %.3f, p`vj~ = %.3f\n", interval.capacityPressure,
                           interval.appliedPressure);
        writer->InsertText(std::string(indent) + "Δθ= %.3f, δ = %.3f\n", angleStep, result.delta);
        CDiJiChengZaiLiJiSuan::OutTuTiaoJss(writer, interval.strips, startX, 0.0);
    }
}

// Formats results that are already calculated; the only arithmetic is the division by the vertical
// factor and the final comparison. A null writer returns before Push_ENV, so the push and pop stay
// paired.
void WriteDiJiCZLToolDocument(CRTF* writer, CDiJiCZLToolData& data, const CDiJiCZLToolResult& result) {
    if (!writer) return;
    CDiJiChengZaiLiJiSuan& calc = data.bearing;
    gravitymodel::CMTBZZK& hole = calc.geology.Holes[0];
    writer->Push_ENV();
    gravitymodel::OutPutJSSHead(writer, "地基承载力验算计算", BearingDocumentCodes());

    writer->InsertText("\n一、已知条件\n");
    // Text height and margin are remembered because each table is set in a smaller size and the
    // following headings need the earlier values back.
    const int height = writer->GetCurZiGao();
    const int margin = writer->GetCurLeftMargin();
    writer->SetCurLeftMargin(2);
    writer->InsertText("1、基本信息\n");
    writer->SetCurZiGao(20);
    CTabDiJiCZLToolInfo info;
    info.m_pData = &calc;
    writer->InsertTable(&info, 10, 170, 0, 1, 1);
    writer->InsertText("\n");
    writer->SetCurZiGao(height);

    writer->InsertText("2、地层信息\n");
    writer->SetCurZiGao(15);
    CTabDiJiCZLSoil soil;
    soil.m_pZuanKong = &hole;
    // Unlike the input page, the document shows bottom levels and all layers whatever the soil
    // mode.
    soil.m_nBottomLevel = 1;
    soil.m_nAllLayers = 1;
    writer->InsertTable(&soil, 10, 170, 1, 1, 1);
    writer->InsertText("\n");
    writer->SetCurZiGao(height);

    // Uniform soil gets neither the hole table nor the mouth elevation.
    if (calc.soilMode == kNonUniformSoil) {
        writer->InsertText("3、钻孔信息\n");
        gravitymodel::CMTZKTable holes;
        holes.m_pDiZhi = &calc.geology;
        holes.m_bShowPosition = 1;
        holes.m_nPositionLabel = 1;
        writer->InsertTable(&holes, 10, 170, 1, 1, 1);
        writer->InsertText("\n");
    } else if (calc.soilMode == kLayeredSoil) {
        writer->InsertText("  孔口标高(m)：%.3f\n", hole.TopElev);
    }

    writer->SetCurLeftMargin(margin);
    writer->InsertText("\n二、计算结果\n\n");
    writer->SetCurLeftMargin(4);
    const double gammaS = calc.verticalFactor;
    const double gamma0 = calc.checkFactorA;
    const double gammaR = calc.checkFactorB;
    const double vd = result.vd;
    const double fk = result.fk;
    // vd already contains the vertical factor, so dividing gives back the standard value: 1200
    // with a factor of 1.2 prints 1000.000. A zero factor prints 0 instead of dividing.
    writer->InsertText("作用于计算面以上的竖向合力标准值：%.3f\n", gammaS != 0.0 ? vd / gammaS : 0.0);
    const bool fails = BearingFormulaFails(result.bearing);
    if (fails) {
        // The literal is split because a hex escape takes in every hex digit after it; joined,
        // \x01 and 06 would be read as a single escape.
        writer->InsertText("\x01" "06计算失败!");
    } else {
        // Equality passes. With γ0 1, vd 3100, fk 7000 and γR 2 the line reads 3100 ≤ 3500 and the
        // check is met. A zero γR makes the resistance 0, so a positive load then fails.
        const double load = gamma0 * vd;
        const double resistance = gammaR != 0.0 ? fk / gammaR : 0.0;
        const bool exceeds = load > resistance;
        writer->InsertText(
            "        γ`0~V`d~ = %.3f × %.3f = %.3f %s F`k~/γ`R~ = %.3f ÷ %.3f = %.3f，%s地基承载力验算%s" "\x01" "01。\n",
            gamma0, vd, load, exceeds ? ">" : "≤", fk, gammaR, resistance, exceeds ? "\x01" "06" : "\x01" "02",
            exceeds ? "不满足" : "满足");
    }
    writer->InsertText("\n详细计算结果：\n");
    // The interval table is written even after a failed formula; only the strip details below need
    // a successful one, non-uniform soil and at least one interval.
    CDiJiChengZaiLiJiSuan::OutQjArrayJss(writer, result.bearing, calc.soilMode);
    if (calc.soilMode == kNonUniformSoil && !fails && !result.bearing.intervals.empty()) {
        writer->InsertText("区间详细:\n");
        WriteIntervalDetails(writer, result.bearing, calc.loadLeftX, calc.spiralStep, "");
    }
    writer->Pop_ENV();
}

}  // namespace bearingcheck
