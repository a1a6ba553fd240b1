// The input checks before a calculation: every problem listed at once.

#include <algorithm>

#include <calcframe/messages.h>
#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/zhuti_jiegou.h>
#include <quaytables/polyline_query.h>
#include <toolframe/tool_values.h>
#include <winport/format.h>

#include "stabilityarc/zhengti_ji_suan.h"

namespace {

constexpr double kCheckTol = 0.00001;

CDPtArray LineVertices(const gravitymodel::CMTGeoTerrain& line) {
    CDPtArray points;
    line.TransToPLine(points);
    return points;
}

std::vector<CDPoint> LinePoints(const gravitymodel::CMTGeoTerrain& line) {
    const CDPtArray points = LineVertices(line);
    return std::vector<CDPoint>(points.begin(), points.end());
}

// Works on a copy because the data is const and the reversed ground line has to be set before the
// surface is formed. Messages are appended to those already collected.
void CheckGivenCircle(const CZhengTiWenDingData& data, const CZTWDSouSuo& context, const CZTWDHuaDongMian& target,
                      std::vector<std::string>& errors) {
    // The surface of the target circle as the calculation will build it.
    CZhengTiWenDingData model = data;
    // Stand-alone, the reversed ground line is rebuilt from the current one, so that FormHuaMian
    // does not work with an outdated copy.
    if (!model.IsHostMode()) {
        model.m_DiMianXianFan = model.m_DiMianXian;
        model.m_DiMianXianFan.Reverse();
    }
    CZTWDHuaMian surface;
    model.FormHuaMian(target.dXc, target.dYc, target.dR, surface);
    const double xc = surface.m_dXc, yc = surface.m_dYc;
    // Both ground heights that Get_XsY can give at the centre's x are tested, and one of them is
    // enough. Equality counts as below ground: a centre at 5.0 under ground at 5.0 is reported.
    if (data.m_DiMianXian.Get_XsY(xc, 0) >= yc || data.m_DiMianXian.Get_XsY(xc, 1) >= yc)
        errors.emplace_back("圆心不能在地面线以下，请重新定义滑面圆心");
    const int n = surface.m_Pts.GetSize();
    // With fewer than two points the arc has no exit and entry, and the checks below index the
    // first and last point, so the function must leave here.
    if (n < 2) {
        errors.emplace_back("悬空滑弧，请重新定义滑面圆心或半径");
        return;
    }
    if (!data.IsHostMode()) return;
    const gravitymodel::CGRQWDuanMian_ChenXiang* section = data.m_pFangAn ? data.m_pFangAn->DuanMian.get() : nullptr;
    const gravitymodel::CGRQWZhuTiJieGou* main = section ? section->GetMainGouJianPtr() : nullptr;
    if (main != nullptr) {
        // The toe must lie strictly between the exit, the first point, and the entry, the last
        // one. For a surface from x = -5 to 20 a toe at 0 passes, while a toe at -5 gives the exit
        // message.
        const double toe = main->GetLBX();
        if (toe <= surface.m_Pts[0].x) errors.emplace_back("出口点不能在前趾之后，请重新定义滑面圆心或半径");
        if (toe >= surface.m_Pts[n - 1].x) errors.emplace_back("入口点不能在前趾之前，请重新定义滑面圆心或半径");
    }
    // A radius exactly equal to the smallest admissible one passes.
    if (context.MinRadius(target.dXc, target.dYc) > target.dR)
        errors.emplace_back("无效滑弧，请重新定义滑面圆心或半径");
}

void CheckBoreholes(const gravitymodel::CMTDiZhi& geology, std::vector<std::string>& errors) {
    // The stored count is limited to the size of the borehole array before it is used as a loop
    // bound.
    const int holes = std::clamp(geology.HoleCount, 0, gravitymodel::CMTDiZhi::kMaxHoles);
    for (int i = 0; i < holes; ++i) {
        const gravitymodel::CMTBZZK& hole = geology.Holes[static_cast<std::size_t>(i)];
        // j is the layer number shown in the message, so layer j sits at index j - 1 and the one
        // above it at j - 2. Equal elevations pass: bottoms of 3, 3 and 4 report only layer 3
        // against layer 2.
        for (int j = 1; j <= hole.UsedLayers(); ++j) {
            const double bottom = hole.Layers[static_cast<std::size_t>(j - 1)].BottomElev;
            if (j == 1 && bottom > hole.TopElev)
                errors.push_back(winport::Format("钻孔%d第%d层层底标高大于孔顶标高，请重新定义第%d层层底标高", i + 1, 1, 1));
            if (j >= 2 && bottom > hole.Layers[static_cast<std::size_t>(j - 2)].BottomElev)
                errors.push_back(winport::Format("钻孔%d第%d层层底标高大于第%d层层底标高，请重新定义第%d层层底标高",
                                                 i + 1, j, j - 1, j));
        }
    }
}

}  // namespace

// The messages come in the order of the checks: single values first, then the target, the
// stand-alone geology, the interlayer and the fill regions.
std::vector<std::string> CZhengTiWenDingJiSuan::CollectErrors() const {
    std::vector<std::string> errors;
    const CZhengTiWenDingData* data = Data();
    if (data == nullptr) return errors;
    using toolframe::ToolRange;
    // This call yields at most one message, even when several of the fields listed are out of
    // range.
    if (std::string fault = toolframe::FirstFieldFault(
            {{"重要性系数", data->m_dGama0, ToolRange::Positive},
             {"抗力分项系数", data->m_dGamaR, ToolRange::Positive},
             {"综合分项系数", data->m_dGamaZH, ToolRange::Positive},
             {"水平向地震系数", data->m_dKH, ToolRange::NonNegative},
             {"综合影响系数", data->m_dKesi, ToolRange::NonNegative},
             {"荷载时间(天)", data->m_dHeZaiT, ToolRange::NonNegative},
             {"计算时间(天)", data->m_dJiSuanT, ToolRange::NonNegative},
             {"滑动力矩", data->m_dQiTaM[0]},
             {"滑动力矩", data->m_dQiTaM[1]}});
        !fault.empty())
        errors.push_back(std::move(fault));
    // The checks below build the section from these values.
    CollectValueErrors(errors);
    // A faulty value ends the collection here, so geometry problems show up only once the numbers
    // are in order.
    if (!errors.empty()) return errors;
    // The route becomes an array index, so it is held within 0 and 1.
    const auto route = static_cast<std::size_t>(std::clamp(data->m_nGongYi, 0, 1));
    const CZTWDHuaDongMian& target = data->m_HuaDongMian[route];
    // The search context takes a non-const data pointer; it is used here only for MinRadius, which
    // is const.
    const CZTWDSouSuo context(const_cast<CZhengTiWenDingData*>(data), Res());

    if (target.nMuBiao == 1) CheckGivenCircle(*data, context, target, errors);
    // Target kind 0 is the search, and its rectangle is checked only when a range was given.
    if (target.nMuBiao == 0 && target.bFanWei) {
        CDPtArray section;
        // The larger y is passed first, so the two corners may have been entered in either order.
        data->m_DiMianXian.Get_SectionPt(std::max(target.dY1, target.dY2), std::min(target.dY1, target.dY2), section);
        if (section.GetSize() == 0 && data->m_DiMianXian.Get_XsY(target.dX1, 0) >= target.dY1)
            errors.emplace_back("指定的搜索范围不应全在地面线以下，请重新定义区域");
    }
    if (!data->IsHostMode()) {
        CheckBoreholes(data->m_DiZhi, errors);
        if (data->m_pDomain != nullptr) {
            std::vector<std::string> layerErrors;
            if (!data->m_pDomain->CheckLayer(data->m_DiMianXian, data->m_KaiWaXian, layerErrors, ""))
                errors.insert(errors.end(), layerErrors.begin(), layerErrors.end());
        }
        std::string geologyError;
        if (!data->m_DiZhi.CheckData(LineVertices(data->m_KaiWaXian), geologyError)) errors.push_back(geologyError);
        if (data->m_pDomain != nullptr)
            for (const gravitymodel::CDomainTuCeng& layer : data->m_pDomain->Layers)
                if (layer.LoadStartDay > layer.LoadEndDay)
                    errors.push_back(winport::Format(
                        "%s地层加载开始时间应小于加载结束时间，请重新定义%s地层的加载时间\n", layer.Name, layer.Name));
    }
    if (data->m_nJiSuanFa == 1 && data->m_bJiaCeng) {
        std::vector<CDPoint> crossings;
        const int crossed = GetInterPoint_Polyline_Polyline(LinePoints(data->m_DiMianXian),
                                                             LinePoints(data->m_JiaCengXian), crossings, 0, kCheckTol);
        // Two lines that never cross may still lie the wrong way round, so their start points are
        // compared too: an interlayer starting at 6 over ground at 5 is reported, one starting at
        // 2 is not.
        if (crossed > 0 || data->m_JiaCengXian.Get_Yi(0) > data->m_DiMianXian.Get_Yi(0))
            errors.emplace_back("软弱层不能在地面线以上，请重新定义");
    }
    // Applies in both modes; a missing domain and an empty one give the same message.
    if (data->m_pDomain == nullptr || data->m_pDomain->Layers.empty()) errors.emplace_back("没有地层区域");
    return errors;
}

// Nothing is sent when the list is empty. Otherwise each message goes out in the collected order
// and 0 keeps the calculation from starting.
int CZhengTiWenDingJiSuan::CheckData() {
    const std::vector<std::string> errors = CollectErrors();
    if (errors.empty()) return 1;
    tell_error1(-1111, "");
    for (const std::string& error : errors) tell_error1(100, "错误：%s", error);
    return 0;
}
