// The descriptors of the earth-pressure tool.

#include <winport/format.h>

#include "earththrust/tyl_entry.h"

namespace earththrust {

namespace {

// Gives a data object its names, flags and tab titles for the stand-alone, static host or seismic
// host run. Each public function calls Common first, because it sets the figure and report counts
// to 0 before titles are added. The order of the figure titles has to agree with the figure
// numbers in CTuYaLiToolJiSuan::GetFigureRole.
void Common(CTuYaLiData& data, const char* caption, const char* stem, const char* fullName) {
    data.m_strCode = kToolCode;
    data.m_strCaption = caption;
    data.m_strFileStem = stem;
    data.m_strFullName = fullName;
    data.m_nFlag[0] = 1;
    data.m_nFlag[1] = 0;
    data.m_nFlag[4] = 0;
    data.m_nFlag[7] = 1;
    data.m_nNumJt = 0;
    data.m_nNumJss = 0;
}

// The format must take a string and then an integer: "%s%d计算书" with 1 gives "工艺1计算书".
std::string Variant(const char* format, int i) { return winport::Format(format, "工艺", i); }

}  // namespace

void DescribeStandAlone(CTuYaLiData& data) {
    Common(data, "土压力计算", "ZadeZuz_TYL", "土压力计算工具");
    data.AddJtTitle("计算简图");
    data.AddJtTitle("土压力分布图");
    data.AddJssTitle("计算书");
    data.backLayers.layers.assign(1, CStdTuCeng());
    // Takes wallHeight as it stands at this call, so the height must be set beforehand.
    data.backLayers.layers[0].thickness = data.wallHeight;
}

void DescribeHostStatic(CTuYaLiData& data, int craneRails) {
    Common(data, "土压力计算", "JsTYL", "土压力计算");
    data.seismic = 0;
    // Three rails mean two load groups, hence a sketch and a use-phase figure for each.
    if (craneRails == 3) {
        for (int i = 1; i <= 2; ++i) {
            data.AddJtTitle(Variant("%s%d计算简图", i));
            data.AddJtTitle(Variant("%s%d使用期土压力分布图", i));
        }
        // Becomes figure 4 here and figure 2 in the single-group branch, the numbers GetFigureRole
        // gives to construction.
        data.AddJtTitle("施工期土压力分布图");
        data.AddJssTitle(Variant("%s%d使用期计算书", 1));
        data.AddJssTitle(Variant("%s%d使用期计算书", 2));
    } else {
        data.AddJtTitle("计算简图");
        data.AddJtTitle("使用期土压力分布图");
        data.AddJtTitle("施工期土压力分布图");
        data.AddJssTitle("使用期计算书");
    }
    data.AddJssTitle("施工期计算书");
    data.AddJssTitle("汇总计算书");
}

// There are no construction tabs: two groups give four figures and three reports, one group gives
// two of each.
void DescribeHostSeismic(CTuYaLiData& data, int craneRails) {
    Common(data, "地震土压力计算", "DzTYL", "地震土压力计算");
    data.seismic = 1;
    if (craneRails == 3) {
        for (int i = 1; i <= 2; ++i) {
            data.AddJtTitle(Variant("%s%d计算简图", i));
            data.AddJtTitle(Variant("%s%d地震土压力分布图", i));
        }
        data.AddJssTitle(Variant("%s%d计算书", 1));
        data.AddJssTitle(Variant("%s%d计算书", 2));
    } else {
        data.AddJtTitle("计算简图");
        data.AddJtTitle("地震土压力分布图");
        data.AddJssTitle("计算书");
    }
    data.AddJssTitle("汇总计算书");
}

}  // namespace earththrust
