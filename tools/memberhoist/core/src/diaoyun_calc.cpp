// The hoisting tool's check, ring-bar area, sketch and document.

#include <cmath>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <toolframe/tool_values.h>
#include <ui/requests.h>

#include "memberhoist/diaoyun_tool.h"

namespace memberhoist {

namespace {

void Refuse(const std::string& text) { ui::MessageBox(nullptr, text + "，不计算钢筋面积!"); }

}  // namespace

float RingBarArea(const CDiaoYunData& data) {
    return data.m_fF * 3000.0f / (static_cast<float>(data.m_nRings) * data.m_fFy * 2.0f);
}

int CDiaoYunJiSuan::CheckData() {
    const CDiaoYunData& d = Data();
    // The table keeps n and f_y in range while editing; a data file may
    // carry anything, and the area divides by both.
    if (d.m_nRings < kMinRings || d.m_nRings > kMaxRings) {
        Refuse("受力吊环数n必须在1～100之间");
        return 0;
    }
    // A member's weight pulls down: a weight of zero or less hangs nothing.
    const toolframe::ToolField weight{"构件的总重力设计值F(kN)", d.m_fF, toolframe::ToolRange::Positive};
    if (!toolframe::HoldsToolValue(weight)) {
        Refuse(toolframe::ToolFieldFault(weight));
        return 0;
    }
    if (!(d.m_fFy >= kMinStrength && d.m_fFy <= kMaxStrength)) {
        Refuse("钢筋的抗拉强度设计值fy(N/mm²)必须在0.001～1000000之间");
        return 0;
    }
    return 1;
}

int CDiaoYunJiSuan::JiSuan() {
    m_fArea = RingBarArea(Data());
    return 1;
}

int CDiaoYunJiSuan::CreateJt(int, CBase_SGT* canvas, CChang*) {
    // The sketch is fixed: the drawing beside the plug-in, whatever the input.
    if (canvas) canvas->Read_FileDxf_To_Mem(G_strExePath + kSketchFile);
    return 1;
}

int CDiaoYunJiSuan::CreateJss(int, CRTF* writer) {
    if (!writer) return 1;
    const CDiaoYunData& d = Data();
    writer->SetCurZiGao(36);
    writer->SetCurBold(1);
    writer->InsertText("      吊运计算书\n");
    writer->SetCurBold(0);
    writer->SetCurZiGao(21);
    writer->SetCurLeftMargin(2);
    writer->InsertText("\n吊运计算参数\n");
    writer->SetCurLeftMargin(0);
    writer->SetCurZiGao(21);
    {
        CTabDiaoYun table;
        table.m_pData = &Data();
        table.UpdateTable();
        writer->InsertTable(&table, 2, 160, 0, 1, 1);
    }
    writer->SetCurLeftMargin(2);
    writer->SetCurBold(1);
    writer->InsertText("\n每个吊环钢筋截面面积:");
    writer->SetCurBold(0);
    writer->SetCurLeftMargin(10);
    writer->InsertText("\nA = 3F/(2nf`y~) = 3×%.3f×1000/(2×%d×%.3f) = %.3f (mm^2~)\n", d.m_fF, d.m_nRings, d.m_fFy,
                       m_fArea);
    return 1;
}

}  // namespace memberhoist
