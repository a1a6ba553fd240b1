// The option arrays: entries in index order, the six shared with the wharf
// design model, and the bounded accessor.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <gravitymodel/option_lists.h>

#include "piermodel/option_arrays.h"

namespace option_arrays_test {

// Pins the texts and the order of the option arrays. The position of an entry is the index by
// which OptionText finds it, so a moved or inserted entry would give existing indices another
// text. Joined makes one string of an array, with bars between the entries, so a whole array is
// compared at once and a failure prints it in full. AsVector copies an array into a vector for
// comparison with the lists of gravitymodel, and the last test covers indices outside an array.
template <std::size_t N>
std::string Joined(const std::array<std::string, N>& entries) {
    std::string out;
    for (const std::string& e : entries) out += (out.empty() ? "" : "|") + e;
    return out;
}

TEST(PmOptions, EntriesInIndexOrder) {
    using namespace pier;
    const std::pair<std::string, std::string> cases[] = {
        {Joined(G_strShuiWei), "设计高水位(m)|设计低水位(m)|极端高水位(m)|极端低水位(m)|施工水位(m)|自定义水位(m)"},
        {Joined(G_strCDLX), "I0类场|I1类场|II类场地|III类场地|IV类场地"},
        {Joined(G_strDZSFLD), "不考虑|6度|7度|8度|9度"},
        {Joined(G_strKCLX), "单侧靠船|双侧靠船"},
        {Joined(G_strDZFZ), "第一组|第二组|第三组"},
        {Joined(G_strFXJ), "绝对风向角|相对风向角"},
        {Joined(G_strFJ), "零级|一级|二级|三级|四级|五级|六级|七级|八级|九级|十级|十一级|十二级"},
        {Joined(G_strZType),
         "混凝土方桩|混凝土空心方桩|预应力混凝土方桩|预应力混凝土空心方桩|PHC桩|大管桩|灌注桩|钢管桩"},
        {Joined(G_strZJFKType), "全封口|不封口|单隔板|双隔板|四隔板"},
        {Joined(G_strZCZLXZ), "摩擦桩|端承桩"},
        {Joined(G_strSGFF), "叠合|现浇"},
        {Joined(G_strGang), "Q235|Q345|Q390|Q420"},
        {Joined(G_strLJM), "矩形|T形|工字形|倒L形|倒L形2|倒T形|花篮形1|花篮形2|L形"},
        {Joined(G_strBBFX), "纵向|横向"},
        {Joined(G_strKCGJType), "梁式|板式"},
        {Joined(G_strHXPF), "R1-超高反力型|R2-高反力型|R3-标准反力型|R4-低反力型"},
        {Joined(G_strHXBX), "设计压缩变形45%|最大压缩变形50%"},
        {Joined(G_strHXBZ), "连续布置|间断布置"},
        {Joined(G_strShipType), "杂货船|散货船|集装箱船|油船|滚装船|客船|渡船|液化气船"},
        {Joined(G_strShipZK), "满载|半载|压载|空载"},
        {Joined(G_strLSType), "钢缆|钢缆(纤维芯)|高分子强力缆|尼龙缆|乙纶缆|丙纶缆"},
        {Joined(G_aSlabType), "实心板|空心板"},
        {Joined(G_aHoleType), "圆形|矩形|矩形抹角|上半圆矩形|下半圆矩形|半圆矩形"},
    };
    // A change to any listed array has to be repeated in its expected string above, in the same
    // order.
    for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
    // The joined text cannot tell a bar inside an entry from one between two entries; the size
    // settles it for the water levels.
    EXPECT_EQ(G_strShuiWei.size(), 6u);
}

// The size is part of the type of a std::array, so arrays of different lengths need this copy
// before they can be compared with a vector.
template <std::size_t N>
std::vector<std::string> AsVector(const std::array<std::string, N>& entries) {
    return {entries.begin(), entries.end()};
}

TEST(PmOptions, SharedArraysEqualTheWharfDesignModels) {
    EXPECT_EQ(AsVector(pier::G_strCDLX), gravitymodel::G_strCDLX);
    EXPECT_EQ(AsVector(pier::G_strDZFZ), gravitymodel::G_strDZFZ);
    EXPECT_EQ(AsVector(pier::G_strFJ), gravitymodel::G_strFJ);
    EXPECT_EQ(AsVector(pier::G_strHXBZ), gravitymodel::G_strHXBZ);
    EXPECT_EQ(AsVector(pier::G_strShipZK), gravitymodel::G_strShipZK);
    EXPECT_EQ(AsVector(pier::G_strLSType), gravitymodel::G_strLSType);
    // The water levels differ on purpose.
    EXPECT_NE(AsVector(pier::G_strShuiWei), gravitymodel::G_strShuiWei);
}

TEST(PmOptions, AccessorIsBounded) {
    EXPECT_EQ(pier::OptionText(pier::G_strLJM, 5), "倒T形");
    // G_strLJM has nine entries, so 8 is the last valid index; 9 and -1 give an empty text instead
    // of reading outside the array.
    EXPECT_EQ(pier::OptionText(pier::G_strLJM, 8), "L形");
    EXPECT_EQ(pier::OptionText(pier::G_strLJM, 9), "");
    EXPECT_EQ(pier::OptionText(pier::G_strLJM, -1), "");
    EXPECT_EQ(pier::OptionText(pier::G_strCDLX, 0), "I0类场");
}

}  // namespace option_arrays_test
