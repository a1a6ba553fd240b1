// The option lists: every array's length and texts, in UTF-8 and as the
// GBK bytes the files and reports carry. The GBK column was produced by an
// independent encoder (Python's gbk codec), so the table checks both the
// texts and their stored form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <winport/encoding.h>

#include "gravitymodel/option_lists.h"

namespace {

using namespace gravitymodel;

// Compares the exported option arrays with a table of expected texts and of their GBK bytes in
// hexadecimal. A row points at one live array and holds two expected columns, which the first test
// walks by index together with the array. Hex makes the converted bytes comparable with the
// literals in the table. The second test ties SW_ constants to positions in G_strShuiWei, so the
// order of the texts is as binding as their wording.
struct OptionList {
    const char* name;
    // Points at the global itself, so the test reads the array that the program uses and not a
    // copy.
    const std::vector<std::string>* list;
    std::vector<std::string> utf8;
    std::vector<std::string> gbkHex;
};

// Writes the high half of a byte first, in lowercase: 否 has the GBK bytes B7 F1 and gives "b7f1".
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The bytes must be unsigned: where char is signed, B7 would be negative and b >> 4 would
    // index before the start of digits.
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TEST(GmOptions, EveryListExactInUtf8AndGbk) {
    const OptionList lists[] = {
        {"G_strYESNO", &G_strYESNO,
         {"否", "是"},
         {"b7f1", "cac7"}},
        {"G_strGKType", &G_strGKType,
         {"海港", "河港"},
         {"baa3b8db", "bad3b8db"}},
        {"G_strMTType", &G_strMTType,
         {"岸壁", "墩式"},
         {"b0b6b1da", "b6d5cabd"}},
        {"G_strShuiWei", &G_strShuiWei,
         {"极端高水位", "设计高水位", "设计低水位", "极端低水位", "自定义水位"},
         {"bcabb6cbb8dfcbaecebb", "c9e8bcc6b8dfcbaecebb", "c9e8bcc6b5cdcbaecebb", "bcabb6cbb5cdcbaecebb", "d7d4b6a8d2e5cbaecebb"}},
        {"G_aWaveParam", &G_aWaveParam,
         {"非工作状态", "工作状态"},
         {"b7c7b9a4d7f7d7b4ccac", "b9a4d7f7d7b4ccac"}},
        {"G_aCXJieGou", &G_aCXJieGou,
         {"底板", "前壁", "侧壁", "后壁", "横隔墙", "纵隔墙"},
         {"b5d7b0e5", "c7b0b1da", "b2e0b1da", "baf3b1da", "bae1b8f4c7bd", "d7ddb8f4c7bd"}},
        {"G_aSGQPhase", &G_aSGQPhase,
         {"溜放", "浮运", "沉放", "不平衡仓压力", "箱内填料"},
         {"c1efb7c5", "b8a1d4cb", "b3c1b7c5", "b2bbc6bdbae2b2d6d1b9c1a6", "cfe4c4dacceec1cf"}},
        {"G_strFJ", &G_strFJ,
         {"零级", "一级", "二级", "三级", "四级", "五级", "六级", "七级", "八级", "九级", "十级", "十一级", "十二级"},
         {"c1e3bcb6", "d2bbbcb6", "b6febcb6", "c8fdbcb6", "cbc4bcb6", "cee5bcb6", "c1f9bcb6", "c6dfbcb6", "b0cbbcb6", "bec5bcb6", "caaebcb6", "caaed2bbbcb6", "caaeb6febcb6"}},
        {"G_strWindGK", &G_strWindGK,
         {"系泊期", "作业期", "自定义"},
         {"cfb5b2b4c6da", "d7f7d2b5c6da", "d7d4b6a8d2e5"}},
        {"G_strCDLX", &G_strCDLX,
         {"I0类场", "I1类场", "II类场地", "III类场地", "IV类场地"},
         {"4930c0e0b3a1", "4931c0e0b3a1", "4949c0e0b3a1b5d8", "494949c0e0b3a1b5d8", "4956c0e0b3a1b5d8"}},
        {"G_strDZSFLD", &G_strDZSFLD,
         {"6度", "7度", "8度", "9度"},
         {"36b6c8", "37b6c8", "38b6c8", "39b6c8"}},
        {"G_strDZFZ", &G_strDZFZ,
         {"第一组", "第二组", "第三组"},
         {"b5dad2bbd7e9", "b5dab6fed7e9", "b5dac8fdd7e9"}},
        {"G_strShipType", &G_strShipType,
         {"杂货船", "散货船", "集装箱船", "油船", "滚装船", "客船", "渡船", "液化气船", "散装水泥船", "化学品船"},
         {"d4d3bbf5b4ac", "c9a2bbf5b4ac", "bcafd7b0cfe4b4ac", "d3cdb4ac", "b9f6d7b0b4ac", "bfcdb4ac", "b6c9b4ac", "d2babbafc6f8b4ac", "c9a2d7b0cbaec4e0b4ac", "bbafd1a7c6b7b4ac"}},
        {"G_strShipZK", &G_strShipZK,
         {"满载", "半载", "压载", "空载"},
         {"c2fad4d8", "b0ebd4d8", "d1b9d4d8", "bfd5d4d8"}},
        {"G_strLSType", &G_strLSType,
         {"钢缆", "钢缆(纤维芯)", "高分子强力缆", "尼龙缆", "乙纶缆", "丙纶缆"},
         {"b8d6c0c2", "b8d6c0c228cfcbceacd0be29", "b8dfb7d6d7d3c7bfc1a6c0c2", "c4e1c1fac0c2", "d2d2c2dac0c2", "b1fbc2dac0c2"}},
        {"G_strHXBZ", &G_strHXBZ,
         {"连续布置", "间断布置"},
         {"c1acd0f8b2bcd6c3", "bce4b6cfb2bcd6c3"}},
    };
    for (const OptionList& l : lists) {
        // Fatal, because the loop below indexes the live array by the length of the expected
        // column and would run past a shorter one.
        ASSERT_EQ(l.list->size(), l.utf8.size()) << l.name;
        // The same index also reads gbkHex, whose length is not checked, so a new text needs an
        // entry in both columns.
        for (std::size_t i = 0; i < l.utf8.size(); ++i) {
            EXPECT_EQ((*l.list)[i], l.utf8[i]) << l.name << " " << i;
            const auto gbk = winport::Utf8ToGbk((*l.list)[i]);
            // A conversion that had to replace a character would report itself as not lossless.
            EXPECT_TRUE(gbk.lossless) << l.name << " " << i;
            EXPECT_EQ(Hex(gbk.text), l.gbkHex[i]) << l.name << " " << i;
        }
    }
}

// The constants serve as subscripts, so a text inserted or moved in the list needs the matching
// change in the constants. SW_ZiDingYi is pinned to 4, the last of the five levels.
TEST(GmOptions, WaterLevelIndicesNameTheLevels) {
    EXPECT_EQ(G_strShuiWei[SW_JiDuanGao], "极端高水位");
    EXPECT_EQ(G_strShuiWei[SW_SheJiDi], "设计低水位");
    EXPECT_EQ(G_strShuiWei[SW_ZiDingYi], "自定义水位");
    EXPECT_EQ(static_cast<int>(SW_ZiDingYi), 4);
}

}  // namespace
