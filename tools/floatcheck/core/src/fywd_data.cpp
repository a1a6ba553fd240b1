// The floating-stability tool's data file, sketch, descriptor and result
// file.

#include <algorithm>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <calcframe/whole_record.h>

#include "floatcheck/fywd_tool.h"

namespace floatcheck {

namespace {
// Stores the tool's input as text, a version number followed by the caisson's record and the
// parameters' record, and reads it back in that same order. The sketch needs both records, since
// it draws the caisson from one and the water level of each cell from the heights in the other.
// The result's file is handled apart from these and carries a tag without any numbers.
constexpr int kFywdVersion = 1;
}  // namespace

int CFuYouToolData::WriteTo(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kFywdVersion);
    m_ChenXiang.Save_Data(f);
    m_Param.SaveData(f);
    return 1;
}

int CFuYouToolData::ReadFrom(calcframe::TextFile* f) {
    if (!f) return 0;
    // Reading the version consumes its line, so the caisson's record must come next in the file.
    // On 0 neither record is read.
    if (ReadVersionLine(f, kFywdVersion) == 0) return 0;
    // Both records whole, or the file is not taken (the load puts the
    // object back); a newer caisson record notes itself.
    const bool whole =
        calcframe::ReadWholeRecord(
            *f, [this](calcframe::TextFile* file) { return m_ChenXiang.Load_Data(file); },
            [this](calcframe::TextFile* file) { m_ChenXiang.Save_Data(file); }) &&
        calcframe::ReadWholeRecord(
            *f, [this](calcframe::TextFile* file) { return m_Param.LoadData(file); },
            [this](calcframe::TextFile* file) { m_Param.SaveData(file); });
    // The && skips the parameters' record once the caisson's has failed, so on 0 m_ChenXiang may
    // be changed while m_Param is still the old one.
    return whole ? 1 : 0;
}

void CFuYouToolData::DrawCaissonSketch(CBase_SGT& canvas, double x0, double y0, double scale) {
    canvas.Push_ENV();
    m_ChenXiang.Draw_CMT(&canvas, x0, y0, scale, -1.0);
    const float s = static_cast<float>(scale);
    // The sizes grow with the drawing: at scale 100 they are -100, 100, 120, 50, 6, 60, 50 and 40.
    // They are set after Draw_CMT, so they act on the water drawn next.
    const float sizes[8] = {-s, s, 1.2f * s, 0.5f * s, 0.06f * s, 0.6f * s, 0.5f * s, 0.4f * s};
    for (int i = 0; i < 8; ++i) canvas.DimSize[i] = sizes[i];
    static_assert(gravitymodel::CGRQWChenXiang_JuXing::kMaxCells <= CGRQWFuYouWenDingParam::kMaxRows,
                  "the caisson draws at most its own cell count, which the parameters' heights must cover");
    m_ChenXiang.DrawInnerWater(&canvas, m_Param.m_dYaZaiH.data(), nullptr, x0, y0, scale);
    canvas.Pop_ENV();
}

void DescribeFuYou(CFuYouToolData& data) {
    data.m_strCode = "FYWD";
    data.m_strCaption = "浮游稳定计算";
    data.m_strFileStem = "ZadeZuz_FYWD";
    data.m_strFullName = "浮游稳定计算工具";
    data.m_nFlag[0] = 1;
    data.m_nFlag[1] = 0;
    data.m_nFlag[4] = 0;
    data.m_nFlag[7] = 1;
    data.AddJssTitle("计算书");
}

double CaissonUnitWeight(const gravitymodel::CGRQWChenXiang_JuXing& caisson) { return caisson.Material.GamaAbove; }

int CFuYouToolResult::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    return file && CheckBiaoShi(file.get(), kTag) ? 1 : 0;
}

int CFuYouToolResult::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SetBiaoShi(file.get(), kTag);
    // The result waits for Close, so a failure reported there gives 0 even though the tag was
    // already handed over.
    return file->Close() ? 1 : 0;
}

}  // namespace floatcheck

namespace floatcheck {

int BoundedCellCount(int cells) {
    if (cells > CGRQWFuYouWenDingParam::kMaxRows)
        tell_error1(100, "沉箱横腔数%d超过浮游稳定参数可容纳的%d个，只取前%d个横腔的压载高度。", cells,
                    CGRQWFuYouWenDingParam::kMaxRows, CGRQWFuYouWenDingParam::kMaxRows);
    // With room for ten heights, 12 cells give 10 after the message, while -3 gives 0 without one.
    return std::clamp(cells, 0, CGRQWFuYouWenDingParam::kMaxRows);
}

}  // namespace floatcheck
