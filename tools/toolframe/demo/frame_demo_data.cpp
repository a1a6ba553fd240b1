// FrameDemo's data, descriptor, result and sketch.

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>

#include "frame_demo.h"

namespace framedemo {

namespace {
// Stores the plate data and the results as tagged text files, and draws the sketch that both the
// input page and the figure use. A file begins with its tag, which the reader checks before
// anything else, so data and result files are not taken for each other. The data file continues
// with the base class's part and then one line of four numbers; writer and reader must keep the
// same order.
constexpr const char* kDataTag = "FrameDemoData1";
constexpr const char* kResultTag = "FrameDemoRes1";
constexpr int kLineBytes = 290;
}  // namespace

void CFrameDemoData::SetDefaults() {
    m_dSide = 2.0;
    m_dLoad = 10.0;
    m_bHasLoad = 1;
    m_nGroup = 0;
}

int CFrameDemoData::WriteData(calcframe::TextFile& file) {
    SetBiaoShi(&file, kDataTag);
    SaveBaseData(&file);
    file.Printf("%.6f,%.6f,%d,%d\n", m_dSide, m_dLoad, m_bHasLoad, m_nGroup);
    return 1;
}

int CFrameDemoData::ReadData(calcframe::TextFile& file) {
    if (!CheckBiaoShi(&file, kDataTag)) return 0;
    LoadBaseData(&file);
    std::string line;
    if (fgets_skip_comment(line, kLineBytes, &file) != 1) return 0;
    // All four numbers must be read: a line such as "2.0,10.0" gives 2 and the load fails.
    return calcframe::vsscanf(line, "%lf,%lf,%d,%d", &m_dSide, &m_dLoad, &m_bHasLoad, &m_nGroup) == 4 ? 1 : 0;
}

void CFrameDemoData::DrawSketch(CBase_SGT& canvas, int group, float x0, float y0, float scale) const {
    const float side = static_cast<float>(m_dSide) * scale;
    canvas.Draw_Rect_LB(side, side, x0, y0);
    const float h = 0.08f * side;
    canvas.Draw_Text(x0 + 0.35f * side, y0 - 1.6f * h, h, 0, "a = " + calcframe::FormatTyped("%.2f", m_dSide) + "m");
    // Leaving here, before Push_ENV, keeps the push and pop paired.
    if (!m_bHasLoad) return;
    // Five arrows onto the loaded side: the top (group 0) or the left.
    const float arrow = 0.25f * side;
    canvas.Push_ENV();
    canvas.m_fArrowK1 = 0.06f * side;
    canvas.m_fArrowK2 = 0.02f * side;
    canvas.SetCurColor(1);
    for (int i = 0; i < 5; ++i) {
        // The arrows stand at 0.1, 0.3, 0.5, 0.7 and 0.9 of the side: for 2 m at scale 1000, at
        // 200, 600, 1000, 1400 and 1800.
        const float t = side * (0.1f + 0.2f * static_cast<float>(i));
        if (group == 1)
            canvas.DrawLineArrow(x0 - arrow, y0 + t, x0, y0 + t);
        else
            canvas.DrawLineArrow(x0 + t, y0 + side + arrow, x0 + t, y0 + side);
    }
    const std::string label = "q = " + calcframe::FormatTyped("%.1f", m_dLoad) + "kPa";
    if (group == 1)
        canvas.Draw_Text(x0 - arrow, y0 + side + 0.5f * h, h, 0, label);
    else
        canvas.Draw_Text(x0, y0 + side + arrow + 0.5f * h, h, 0, label);
    canvas.Pop_ENV();
}

void DescribeFrameDemo(CFrameDemoData& data) {
    data.m_strCode = "DEMO";
    data.m_strCaption = "框架演示";
    data.m_strFileStem = "FrameDemo";
    data.m_strFullName = "框架演示计算";
    data.m_nFlag[0] = 1;
    data.m_nFlag[1] = 0;
    data.m_nFlag[4] = 0;
    data.m_nFlag[7] = 1;
    // One figure and one report are announced, matching CreateJt and CreateJss, which accept only
    // tab 0.
    data.AddJtTitle("计算简图");
    data.AddJssTitle("计算书");
}

int CFrameDemoRes::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file || !CheckBiaoShi(file.get(), kResultTag)) return 0;
    std::string line;
    if (fgets_skip_comment(line, kLineBytes, file.get()) != 1) return 0;
    return calcframe::vsscanf(line, "%lf,%lf", &m_dArea, &m_dForce) == 2 ? 1 : 0;
}

int CFrameDemoRes::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SetBiaoShi(file.get(), kResultTag);
    file->Printf("%.6f,%.6f\n", m_dArea, m_dForce);
    // The verdict comes from Close, so a file that does not close properly is reported as not
    // saved.
    return file->Close() ? 1 : 0;
}

}  // namespace framedemo
