#pragma once
// The tool table: every calculation tool the launcher knows, by code.

#include <array>
#include <string>
#include <string_view>

struct ToolTableRow {
    const char* code;
    const char* displayName;
    const char* iconStem;
    // Relative to the install folder, written as the table has always
    // written it; LookUpTool and the runner turn it into our file name.
    const char* pluginPath;
    // Empty for the two outside programs, which are started, not loaded.
    const char* entryExport;
};

inline constexpr std::array<ToolTableRow, 23> kToolTable{{
    {"LJM", "纯弯构件配筋", "MTLJM", "PDQW\\GirderSection.dll", "ZADEZUZ_LJMJS"},
    {"ZJM", "压弯构件配筋", "MTZJM", "PDQW\\ColumnSection.dll", "ZADEZUZ_ZJMJS"},
    {"TXL", "预应力T形梁", "MTTXL", "PDQW\\TeeGirder.dll", "ZADEZUZ_TXLJS"},
    {"KXB", "预应力空心板", "MTKXB", "PDQW\\HollowSlab.dll", "ZADEZUZ_KXBJS"},
    {"PHC", "预应力PHC桩", "MTPHC", "PDQW\\TubeShaft.dll", "ZADEZUZ_PHCPile"},
    {"DGZ", "预应力大管桩", "MTLPILE", "PDQW\\TubeShaft.dll", "ZADEZUZ_LargePile"},
    {"YXB", "异形板内力", "MTYXB", "PDQW\\IrregularSlab.dll", "ZADEZUZ_YXBJS"},
    {"LXL", "弹性支座连续梁", "MTLDJX", "PDQW\\MovingLoadBeam.dll", "ZADEZUZ_LDJXJS"},
    {"DJL", "弹性地基梁", "MTDJL", "GRQW\\ElasticBedBeam.dll", "JiSuan_TXLiang_Box"},
    {"BHZ", "冰荷载", "MTBHZ", "PDQW\\FloeLoad.dll", "BingHeZaiJS"},
    {"CBHZ", "船舶荷载", "MTCBHZ", "GRQW\\VesselLoads.dll", "ZADEZUZ_ChuanBoHeZai"},
    {"TYL", "土压力", "MTTYL", "GRQW\\EarthThrust.dll", "ZADEZUZ_TuYaLi"},
    {"BLL", "波浪力", "MTBLL", "GRQW\\WaveThrust.dll", "ZADEZUZ_BoLangLi"},
    {"FYWD", "浮游稳定", "MTFYWD", "GRQW\\FloatCheck.dll", "ZADEZUZ_FuYouWenDing"},
    {"DJCZL", "地基承载力", "MTDJCZL", "GRQW\\BearingCheck.dll", "ZADEZUZ_DiJiCZL"},
    {"ZTWD", "整体稳定", "MTZTWD", "GRQW\\StabilityArc.dll", "ZADEZUZ_ZhengTiWenDing"},
    {"CJ", "地基沉降", "MTCJ", "GRQW\\Subsidence.dll", "ZADEZUZ_ChenJiang"},
    {"LDD", "六点吊", "MT6DD", "PDQW\\PileHoist.dll", "ZADEZUZ_6DDJS"},
    {"LDDM", "六点吊多工况", "MT6DDM", "PDQW\\PileHoistCases.dll", "ZADEZUZ_6DDJSMGK"},
    {"DY", "吊运", "MTDY", "GRQW\\MemberHoist.dll", "JiSuan_DiaoKong"},
    {"FF", "防腐", "MTFF", "PDQW\\DotNetTool\\RustGuard.dll", ""},
    {"HMKT", "护面块体", "MTHMKT", "PDQW\\DotNetTool\\ArmourUnit.dll", ""},
    {"QDLS", "码头前底流速", "MTQDLS", "GRQW\\SeabedFlow.dll", "ZADEZUZ_QianDiLiuSu"},
}};

// The codes of the two outside programs the host starts instead of loading
// a plug-in.
bool IsOutsideProgramCode(std::string_view code);

// The plug-in file of a code relative to the install folder
// ("GRQW/EarthThrust.so"), its entry export and its display name. False for
// a code that is not a plug-in tool (FF, HMKT or any other text, compared
// whole and case-sensitively): `displayName` is then emptied and the other
// two outputs are left as they were.
bool LookUpTool(std::string_view code, std::string& pluginPath, std::string& entryExport,
                std::string& displayName);

// The display name of a code of the table, the outside programs' too
// ("防腐"); empty for any other code.
std::string ToolDisplayName(std::string_view code);

// The program file of an outside-program code relative to the install
// folder ("PDQW/DotNetTool/RustGuard.so"); empty for any other code.
std::string OutsideProgramPath(std::string_view code);
