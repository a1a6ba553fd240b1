// FrameDemo's calculation, figure, report and prompt.

#include <calcframe/base_sgt.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>

#include "frame_demo.h"

namespace framedemo {

// Turns the plate's side and load into area and resultant, then writes the figure, report and
// prompt from them. CheckData has to pass before JiSuan fills the result that CreateJss and
// CreatePrompt read; CreateJt needs the input data only. Each step returns 1 on success and 0
// otherwise.
int CFrameDemoJiSuan::CheckData() {
    if (Data().m_dSide <= 0) {
        tell_error1(0, "边长 a = %.3fm 必须大于0", Data().m_dSide);
        return 0;
    }
    return 1;
}

int CFrameDemoJiSuan::JiSuan() {
    // With the defaults, 2 m gives 4 m² and 10 kPa gives 40 kN; with the load row switched off the
    // force is 0.
    Result().m_dArea = Data().m_dSide * Data().m_dSide;
    Result().m_dForce = Data().Load() * Result().m_dArea;
    return 1;
}

int CFrameDemoJiSuan::CreateJt(int tab, CBase_SGT* canvas, CChang*) {
    if (!canvas || tab != 0) return 0;
    constexpr float kScale = 1000.0f;
    const float side = static_cast<float>(Data().m_dSide) * kScale;
    Data().DrawSketch(*canvas, Data().m_nGroup, 0, 0, kScale);
    // The title about a tenth of the side high (1.5 × text height × ratio).
    canvas->SetBiLiChi(0.1f * side / (1.5f * canvas->m_fTextH));
    canvas->Draw_TuMing(side / 2, -0.35f * side, "计算简图", 1, 1);
    return 1;
}

int CFrameDemoJiSuan::CreateJss(int tab, CRTF* writer) {
    if (!writer || tab != 0) return 0;
    writer->InsertText("%s\n", Data().m_strFullName);
    writer->InsertText("一、输入数据\n");
    CGeometryTable table;
    table.m_pData = &Data();
    // A temporary table bound to the same data gives the report the same rows as the input page.
    table.UpdateTable();
    writer->InsertTable(&table, 4, 120, 1, 1, 1);
    writer->InsertText("二、计算结果\n");
    writer->InsertText("面积 A = a^2~ = %.3f m^2~\n", Result().m_dArea);
    writer->InsertText("合力 F = q·A = %.3f kN\n", Result().m_dForce);
    writer->InsertDXF(G_strWorkPath + Data().GetJtFileName(0), 80, 80);
    return 1;
}

int CFrameDemoJiSuan::CreatePrompt() {
    auto file = calcframe::TextFile::Open(G_strWorkPath + "Prompt.txt", "wt");
    if (!file) return 0;
    file->Printf("合力 F = %.3f kN\n", Result().m_dForce);
    return file->Close() ? 1 : 0;
}

}  // namespace framedemo
