// The numbers of the stability input that the formulas take: each one a
// value an input table can hold, and a soil's unit weights, strengths and
// consolidation coefficients not below zero (its tables take none). A
// damaged or edited file may carry 1e308 there, which the slices turn into
// inf and nan.

#include <algorithm>
#include <string>
#include <vector>

#include <toolframe/tool_values.h>
#include <winport/format.h>

#include "stabilityarc/zhengti_ji_suan.h"

namespace {

using toolframe::ToolRange;

// The first value of a soil record that cannot be computed, or empty.
std::string SoilFault(const gravitymodel::CMTBZDC& soil) {
    // The order of this list decides which fault is named, since one record reports its first
    // fault and no more. The bottom elevation and the two loading days are listed without
    // NonNegative, the bound that the weights, strengths, angles and coefficients get.
    return toolframe::FirstFieldFault({{"层底高程(m)", soil.BottomElev},
                                       {"水上重度(kN/m3)", soil.GamaAbove, ToolRange::NonNegative},
                                       {"水下重度(kN/m3)", soil.GamaBelow, ToolRange::NonNegative},
                                       {"饱和重度(kN/m3)", soil.GamaSat, ToolRange::NonNegative},
                                       {"粘聚力水上(kPa)", soil.CAbove, ToolRange::NonNegative},
                                       {"粘聚力水下(kPa)", soil.CBelow, ToolRange::NonNegative},
                                       {"内摩擦角水上(°)", soil.FaiAbove, ToolRange::NonNegative},
                                       {"内摩擦角水下(°)", soil.FaiBelow, ToolRange::NonNegative},
                                       {"水平固结系数(cm2/s)", soil.Ch, ToolRange::NonNegative},
                                       {"垂直固结系数(cm2/s)", soil.Cv, ToolRange::NonNegative},
                                       {"加载开始时间(天)", soil.LoadStartDay},
                                       {"加载结束时间(天)", soil.LoadEndDay}});
}

// An empty fault means that the record passed, and nothing is added. The two texts are joined
// without a separator, so the prefix has to carry the whole position of the record.
void AddFault(std::vector<std::string>& errors, const std::string& where, const std::string& fault) {
    if (!fault.empty()) errors.push_back(where + fault);
}

// Reports a line at most once, however many of its points are bad, and does not say which point it
// was.
void CheckLine(const gravitymodel::CMTGeoTerrain& line, const char* name, std::vector<std::string>& errors) {
    bool valid = toolframe::IsToolValue(line.X0) && toolframe::IsToolValue(line.Y0);
    // The count comes from the input as well. A count of -3 is taken as 0, which leaves the start
    // point as the one thing checked, and a count that is too large stops at kMaxSegments.
    const int segments = std::clamp(line.SegCount, 0, gravitymodel::CMTGeoTerrain::kMaxSegments);
    // Having valid in the condition ends the loop at the first bad entry. The Dx and Dy entries
    // are tested one by one, not their sums.
    for (int i = 0; valid && i < segments; ++i)
        valid = toolframe::IsToolValue(line.Dx[static_cast<std::size_t>(i)]) &&
                toolframe::IsToolValue(line.Dy[static_cast<std::size_t>(i)]);
    if (!valid) errors.push_back(std::string(name) + "的坐标的值无效");
}

}  // namespace

// Appends to errors without clearing it, so the caller can gather several checks in one list.
// Without data there is nothing to check and nothing is added.
void CZhengTiWenDingJiSuan::CollectValueErrors(std::vector<std::string>& errors) const {
    const CZhengTiWenDingData* data = Data();
    if (data == nullptr) return;
    const gravitymodel::CMTDiZhi& geology = data->m_DiZhi;
    const int holes = std::clamp(geology.HoleCount, 0, gravitymodel::CMTDiZhi::kMaxHoles);
    for (int i = 0; i < holes; ++i) {
        const gravitymodel::CMTBZZK& hole = geology.Holes[static_cast<std::size_t>(i)];
        // Messages count from 1: index 0 is reported as 钻孔1, and its first layer as 第1层.
        const std::string name = winport::Format("钻孔%d", i + 1);
        // The hole's own two values are checked apart from its layers, so a bad position does not
        // hide a bad layer; each gives its own message.
        AddFault(errors, name,
                 toolframe::FirstFieldFault({{"孔口X坐标(m)", hole.Position}, {"孔口高程(m)", hole.TopElev}}));
        for (int j = 0; j < hole.UsedLayers(); ++j)
            AddFault(errors, winport::Format("%s第%d层", name, j + 1),
                     SoilFault(hole.Layers[static_cast<std::size_t>(j)]));
    }
    // The fill domain is optional; a null pointer skips its layers and its added nodes.
    if (data->m_pDomain != nullptr) {
        const gravitymodel::CSoilLayerDomain& domain = *data->m_pDomain;
        for (std::size_t i = 0; i < domain.Layers.size(); ++i)
            AddFault(errors, winport::Format("填土第%d层", static_cast<int>(i + 1)), SoilFault(domain.Layers[i]));
        // Nodes are named by their own number, not by their place in the list.
        for (const gravitymodel::CDMDiCeng_Node& node : domain.NodesAdd)
            if (!toolframe::IsToolValue(node.X) || !toolframe::IsToolValue(node.Y))
                errors.push_back(winport::Format("节点%d的坐标的值无效", node.No));
    }
    CheckLine(data->m_DiMianXian, "地面线", errors);
    CheckLine(data->m_KaiWaXian, "开挖线", errors);
    CheckLine(data->m_ShuiWeiXian, "水位线", errors);
    // The weak layer's line and soil are checked just when method 1 is chosen and the layer is
    // switched on, so bad values left in an unused layer raise no error.
    if (data->m_nJiSuanFa == 1 && data->m_bJiaCeng) {
        CheckLine(data->m_JiaCengXian, "软弱夹层线", errors);
        AddFault(errors, "软弱夹层", SoilFault(data->m_JiaCeng));
    }
    // The route is clamped before it selects loads, so a damaged route number still leads to an
    // existing route. Loads of the other routes are not checked.
    const int route = std::clamp(data->m_nGongYi, 0, CZhengTiWenDingData::kRoutes - 1);
    const gravitymodel::CMTLoadFenBuShuXiang* fenBu = nullptr;
    const int fenBuCount = data->GetFenBuLoads(route, fenBu);
    for (int i = 0; i < fenBuCount; ++i)
        for (double value : {fenBu[i].StartX, fenBu[i].Length, fenBu[i].q1, fenBu[i].q2})
            if (!toolframe::IsToolValue(value)) {
                // The break leaves the loop over the four values and not the loop over the loads:
                // a load with two bad values is reported once, and the next load is still checked.
                errors.push_back(winport::Format("地面分布荷载第%d个的参数的值无效", i + 1));
                break;
            }
    const gravitymodel::CMTLoadJiZhong* jiZhong = nullptr;
    const int jiZhongCount = data->GetJiZhongLoads(route, jiZhong);
    for (int i = 0; i < jiZhongCount; ++i)
        for (double value : {jiZhong[i].x, jiZhong[i].y, jiZhong[i].Angle, jiZhong[i].Value})
            if (!toolframe::IsToolValue(value)) {
                errors.push_back(winport::Format("集中荷载第%d个的参数的值无效", i + 1));
                break;
            }
}
