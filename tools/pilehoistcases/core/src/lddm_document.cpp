// The multi-case calculation document.

#include <algorithm>

#include <calcframe/rtf.h>
#include <pilehoistkit/hoist_kit.h>

#include "pilehoistcases/lddm_tool.h"

namespace pilehoistcases {

namespace {

constexpr int kStationTextSize = 18;
constexpr int kDocumentPictureSize = 10000;  // 0.01 mm
constexpr int kStationsPerLine = 10;
// Each row of a run starts with its label, padded to one width so that the
// values of both rows stand in the same columns.
constexpr const char* kStationRowLabel = "关键点    ";
constexpr const char* kMomentRowLabel = "弯矩(kN*m)";

// One run of a case: its heading, then the numbers and moments of the
// stations but the first and the last, or the failure line.
void WriteRun(CRTF& writer, int index, const CDZJS6MGKRes& run) {
    writer.InsertText("     工况%d：桩身角：%.3f°，桩重为：%.3fkN，桩重心为：%.3fm\n", index, run.m_dAngle, run.m_dW,
                      run.m_dXc);
    const int size = writer.GetCurZiGao();
    writer.SetCurZiGao(kStationTextSize);
    if (run.m_bFailed) {
        writer.InsertText("%s\n", kRunFailedText);
    } else {
        // Pairs of rows of at most kStationsPerLine stations, as even as
        // they split, so that a row fits the page and each moment stays
        // under its number.
        const int count = std::max(static_cast<int>(run.m_aKPt.size()) - 2, 0);
        const int rows = std::max((count + kStationsPerLine - 1) / kStationsPerLine, 1);
        const int perRow = std::max((count + rows - 1) / rows, 1);
        for (int from = 1; from <= std::max(count, 1); from += perRow) {
            const int to = std::min(count, from + perRow - 1);
            if (from > 1) writer.InsertText("\n");
            writer.InsertText("%s", count > 0 ? kStationRowLabel : "");
            for (int k = from; k <= to; ++k) writer.InsertText("%9d", k);
            writer.InsertText("\n");
            writer.InsertText("%s", count > 0 ? kMomentRowLabel : "");
            for (int k = from; k <= to; ++k)
                writer.InsertText("%9.3f", PrintedMoment(run.m_aKPt[static_cast<std::size_t>(k)]));
        }
    }
    writer.SetCurZiGao(size);
    writer.InsertText("\n");
    writer.InsertText("\n");
}

}  // namespace

int C6DDMGKJiSuan::CreateJss(int, CRTF* writer) {
    if (!writer) return 1;
    C6DDDataMGK& d = Data();
    pilehoistkit::WriteDocumentHeading(*writer, d.m_strCaption);

    writer->InsertText("[ 计算条件 ]\n");
    writer->InsertText("\n  (%d)基本信息：\n", 1);
    CTab6DDParamBase params;
    pilehoistkit::SetTableMembers(params, d, false, pilehoistkit::kDocumentWallLimit);
    params.UpdateTable();
    writer->InsertTable(&params, 8, 70, 0, 0, 1);

    writer->InsertText("\n  (%d)吊高信息：\n", 2);
    writer->InsertText("        吊高数：%d\n", d.m_nGKNum);
    CTab6DDGK cases;
    cases.m_pData = &d;
    cases.UpdateTable();
    writer->InsertTable(&cases, 8, 70, 1, 0, 1);

    writer->InsertText("\n  (%d)吊运简图：\n", 3);
    writer->InsertText("            ");
    // 100 mm, as the single-position document's: with the conditions of a
    // few hoisting heights it stays on their page.
    writer->InsertBitmap(kDocumentBitmap, kDocumentPictureSize, kDocumentPictureSize);
    writer->InsertText("\n");
    writer->InsertText("\n");

    writer->InsertText("[ 计算结果 ]\n");
    writer->InsertText("\n   (%d)桩身内力\n", 1);
    writer->InsertText("         M = %.3f(kN*m), V = %.3f(kN)\n", m_dM, m_dV);
    writer->InsertText("\n   (%d)详细结果\n", 2);
    writer->InsertText("\n     注：以下桩重心指桩重心至桩尖的距离\n");
    const int heights = std::clamp(d.m_nGKNum, 0, C6DDDataMGK::kMaxCases);
    for (int i = 0; i < heights; ++i) {
        const double* g = d.m_GK[i].m_dValue;
        writer->SetCurBold(1);
        writer->InsertText("\n     %d)吊高H为：%.3fm，入水长度为：%.3fm\n", i + 1, g[C6DDGongKuang::kH],
                           g[C6DDGongKuang::kLw]);
        writer->InsertText("\n");
        writer->SetCurBold(0);
        const std::vector<CDZJS6MGKRes>& runs = m_calc.m_aRes[i];
        for (std::size_t j = 0; j < runs.size(); ++j) WriteRun(*writer, static_cast<int>(j) + 1, runs[j]);
        writer->InsertText("\n");
    }
    writer->InsertText("\n");
    return 1;
}

}  // namespace pilehoistcases
