// The entries of the option arrays, in index order.

#include "piermodel/option_arrays.h"

namespace pier {

// Supplies the display texts behind the choice numbers that the model stores. A pile, for example,
// keeps only an index such as ZX, and OptionText turns it into one of these entries, or into an
// empty text when the index lies outside the array. Moving or inserting an entry therefore changes
// the meaning of indices already saved. The lengths are part of the declared types, so a longer
// list needs the header changed too, while a list with too few texts still compiles and ends in
// empty strings.
const std::array<std::string, 6> G_strShuiWei = {"设计高水位(m)", "设计低水位(m)", "极端高水位(m)",
                                                 "极端低水位(m)", "施工水位(m)",   "自定义水位(m)"};
const std::array<std::string, 5> G_strCDLX = {"I0类场", "I1类场", "II类场地", "III类场地", "IV类场地"};
// From index 1 on the degree is the index plus 5: index 2 reads 7度.
const std::array<std::string, 5> G_strDZSFLD = {"不考虑", "6度", "7度", "8度", "9度"};
const std::array<std::string, 2> G_strKCLX = {"单侧靠船", "双侧靠船"};
const std::array<std::string, 3> G_strDZFZ = {"第一组", "第二组", "第三组"};
const std::array<std::string, 2> G_strFXJ = {"绝对风向角", "相对风向角"};
const std::array<std::string, 13> G_strFJ = {"零级", "一级", "二级", "三级", "四级",   "五级",  "六级",
                                             "七级", "八级", "九级", "十级", "十一级", "十二级"};
// Must keep the order of PDQW_ZHUANG_TYPE; the pile code also tests number ranges, 0 to 3 for a
// width and 4 to 7 for an outer diameter.
const std::array<std::string, 8> G_strZType = {"混凝土方桩", "混凝土空心方桩", "预应力混凝土方桩",
                                               "预应力混凝土空心方桩", "PHC桩", "大管桩", "灌注桩", "钢管桩"};
const std::array<std::string, 5> G_strZJFKType = {"全封口", "不封口", "单隔板", "双隔板", "四隔板"};
const std::array<std::string, 2> G_strZCZLXZ = {"摩擦桩", "端承桩"};
const std::array<std::string, 2> G_strSGFF = {"叠合", "现浇"};
const std::array<std::string, 4> G_strGang = {"Q235", "Q345", "Q390", "Q420"};
const std::array<std::string, 9> G_strLJM = {"矩形",   "T形",     "工字形",  "倒L形", "倒L形2",
                                             "倒T形", "花篮形1", "花篮形2", "L形"};
const std::array<std::string, 2> G_strBBFX = {"纵向", "横向"};
const std::array<std::string, 2> G_strKCGJType = {"梁式", "板式"};
const std::array<std::string, 4> G_strHXPF = {"R1-超高反力型", "R2-高反力型", "R3-标准反力型", "R4-低反力型"};
const std::array<std::string, 2> G_strHXBX = {"设计压缩变形45%", "最大压缩变形50%"};
const std::array<std::string, 2> G_strHXBZ = {"连续布置", "间断布置"};
const std::array<std::string, 8> G_strShipType = {"杂货船", "散货船", "集装箱船", "油船",
                                                  "滚装船", "客船",   "渡船",     "液化气船"};
const std::array<std::string, 4> G_strShipZK = {"满载", "半载", "压载", "空载"};
const std::array<std::string, 6> G_strLSType = {"钢缆",   "钢缆(纤维芯)", "高分子强力缆",
                                                "尼龙缆", "乙纶缆",       "丙纶缆"};
const std::array<std::string, 2> G_aSlabType = {"实心板", "空心板"};
const std::array<std::string, 6> G_aHoleType = {"圆形",       "矩形",       "矩形抹角",
                                                "上半圆矩形", "下半圆矩形", "半圆矩形"};

}  // namespace pier
