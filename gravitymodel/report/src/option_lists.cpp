/*
 * Defines the texts behind the stored option indices. An entry's position is its meaning, so
 * inserting or reordering entries changes what existing data shows. The header has to stay
 * included: its extern declarations give these const vectors external linkage.
 */
#include "gravitymodel/option_lists.h"

namespace gravitymodel {

const std::vector<std::string> G_strYESNO = {"否", "是"};
const std::vector<std::string> G_strGKType = {"海港", "河港"};
const std::vector<std::string> G_strMTType = {"岸壁", "墩式"};
// Same order as MT_SHUIWEI: index 3 is SW_JiDuanDi. The section check also limits its loop over
// the project's levels by this list's size.
const std::vector<std::string> G_strShuiWei = {"极端高水位", "设计高水位", "设计低水位", "极端低水位", "自定义水位"};
const std::vector<std::string> G_aWaveParam = {"非工作状态", "工作状态"};
const std::vector<std::string> G_aCXJieGou = {"底板", "前壁", "侧壁", "后壁", "横隔墙", "纵隔墙"};
const std::vector<std::string> G_aSGQPhase = {"溜放", "浮运", "沉放", "不平衡仓压力", "箱内填料"};
const std::vector<std::string> G_strFJ = {"零级", "一级", "二级", "三级", "四级", "五级", "六级",
                                          "七级", "八级", "九级", "十级", "十一级", "十二级"};
const std::vector<std::string> G_strWindGK = {"系泊期", "作业期", "自定义"};
const std::vector<std::string> G_strCDLX = {"I0类场", "I1类场", "II类场地", "III类场地", "IV类场地"};
// The index is not the degree: index 0 stands for 6度 and index 3 for 9度.
const std::vector<std::string> G_strDZSFLD = {"6度", "7度", "8度", "9度"};
const std::vector<std::string> G_strDZFZ = {"第一组", "第二组", "第三组"};
const std::vector<std::string> G_strShipType = {"杂货船", "散货船", "集装箱船", "油船",     "滚装船",
                                                "客船",   "渡船",   "液化气船", "散装水泥船", "化学品船"};
const std::vector<std::string> G_strShipZK = {"满载", "半载", "压载", "空载"};
const std::vector<std::string> G_strLSType = {"钢缆", "钢缆(纤维芯)", "高分子强力缆", "尼龙缆", "乙纶缆", "丙纶缆"};
const std::vector<std::string> G_strHXBZ = {"连续布置", "间断布置"};

}  // namespace gravitymodel
