// The hoisting data: defaults, the "MT6DD_V10" record of both data
// objects (round trips, the fixtures, refused records) and the sketch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>

#include "piercalc/six_point_data.h"
#include "scratch_folder.h"

namespace six_point_data_test {

const std::string kFixtures = std::string(PIERCALC_FIXTURES) + "/hoist/";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class Data>
std::string Written(Data& data) {
    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(data.SaveData(out.get()), 1);
    return out->Bytes();
}

template <class Data>
int Read(Data& data, const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    return data.LoadData(in.get());
}

// The data the fixtures hold: every kind of value away from its default.
C6DDDataMGK Edited() {
    C6DDDataMGK d;
    d.m_dGammaPile = 25.5;
    d.m_dGammaCore = 23;
    d.m_dGammaWater = 10.25;
    d.m_bInWater = 1;
    d.m_bCalZBWater = 1;
    for (int i = 0; i < CDiaoZhuangJS6_Param::kCount; ++i) d.m_Param.m_dValue[i] += 0.125 * (i + 1);
    d.m_Zhuang.SetType(PDQW_ZHUANG_PHC);
    d.m_Zhuang.DBG = -36.5;
    d.m_Zhuang.sect.B = 800;
    d.m_Zhuang.sect.H = 560;
    d.m_nGKNum = 3;
    d.m_GK[2].m_dValue[C6DDGongKuang::kH] = 52.5;
    d.m_GK[2].m_dValue[C6DDGongKuang::kLw] = 6;
    d.m_GK[2].m_dValue[C6DDGongKuang::kStep] = 2.5;
    return d;
}

TEST(PcHoistData, NewObjectsAndTheirDefaults) {
    C6DDData d;
    EXPECT_EQ(d.IsCalZB(), 0);
    for (int i = 14; i < 30; ++i) EXPECT_EQ(d.m_Param.m_dValue[i], 0.0) << i;
    const double head[] = {40.0, 2.436, 5.236, 8.82, 11.956, 19.936, 25.256, 5.0, 20.0, 18.0, 12.8, 12.8, 20.0, 20.0};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(d.m_Param.m_dValue[i], head[i]) << i;
    EXPECT_EQ(d.m_dGammaPile, 24.0);
    EXPECT_EQ(d.m_dGammaCore, 24.0);
    EXPECT_EQ(d.m_dGammaWater, 10.0);
    EXPECT_EQ(d.m_bInWater, 0);
    EXPECT_EQ(d.m_dJianTuTheta, 0.0);
    C6DDDataMGK m;
    EXPECT_EQ(m.m_nGKNum, 2);
    const double gk[] = {45.0, 0.0, 0.0, 80.0, 5.0};
    for (int c = 0; c < C6DDDataMGK::kMaxCases; ++c)
        for (int i = 0; i < 5; ++i) EXPECT_EQ(m.m_GK[c].m_dValue[i], c == 1 && i == 0 ? 60.0 : gk[i]);

    // Only the current case's flag counts.
    struct Case {
        int inWater, air, water, expected;
    };
    for (const Case& c : {Case{0, 1, 0, 1}, Case{0, 0, 1, 0}, Case{1, 1, 0, 0}, Case{1, 0, 1, 1}, Case{1, 1, 1, 1}}) {
        d.m_bInWater = c.inWater;
        d.m_bCalZBAir = c.air;
        d.m_bCalZBWater = c.water;
        EXPECT_EQ(d.IsCalZB(), c.expected) << c.inWater << c.air << c.water;
    }
}

TEST(PcHoistData, RecordsRoundTripAndMatchTheFixtures) {
    {
        C6DDData fresh, back;
        back.m_dGammaPile = 1;
        back.m_Param.m_dValue[20] = 3;
        const std::string bytes = Written(fresh);
        EXPECT_EQ(bytes.rfind("MT6DD_V10\n24.000000,24.000000,10.000000,0,0,0\n", 0), 0u) << bytes;
        ASSERT_EQ(Read(back, bytes), 1);
        EXPECT_EQ(Written(back), bytes);
        EXPECT_EQ(back.m_Param.m_dValue[20], 0.0);
        EXPECT_EQ(back.IsCalZB(), 0);
    }
    C6DDDataMGK edited = Edited();
    C6DDData single = edited;
    const std::string singleBytes = Written(single);
    const std::string caseBytes = Written(edited);
    EXPECT_EQ(singleBytes, ReadFile(kFixtures + "single.dat"));
    EXPECT_EQ(caseBytes, ReadFile(kFixtures + "cases.dat"));
    // The cases follow the single-case record: the count, one line each.
    ASSERT_EQ(caseBytes.rfind(singleBytes, 0), 0u);
    EXPECT_EQ(caseBytes.substr(singleBytes.size()),
              "3\n45.000000,0.000000,0.000000,80.000000,5.000000\n"
              "60.000000,0.000000,0.000000,80.000000,5.000000\n"
              "52.500000,6.000000,0.000000,80.000000,2.500000\n");
    // The pulley pairs: along and across of each pulley in turn.
    EXPECT_NE(singleBytes.find(std::to_string(edited.m_Param.m_dValue[14]) + "," +
                               std::to_string(edited.m_Param.m_dValue[22]) + ","),
              std::string::npos);

    C6DDDataMGK back;
    ASSERT_EQ(back.LoadData(kFixtures + "cases.dat"), 1);
    EXPECT_EQ(back.m_nGKNum, 3);
    EXPECT_EQ(back.m_GK[2].m_dValue[C6DDGongKuang::kStep], 2.5);
    EXPECT_EQ(back.m_Zhuang.GetType(), PDQW_ZHUANG_PHC);
    EXPECT_EQ(back.m_Param.m_dValue[29], edited.m_Param.m_dValue[29]);
    EXPECT_EQ(Written(back), caseBytes);
    C6DDData one;
    ASSERT_EQ(one.LoadData(kFixtures + "single.dat"), 1);
    EXPECT_EQ(one.IsCalZB(), 1);
    EXPECT_EQ(Written(one), singleBytes);

    // The path forms write what the stream forms write.
    winport_test::ScratchFolder folder;
    ASSERT_FALSE(folder.path().empty());
    ASSERT_EQ(edited.SaveData(folder.File("cases.dat")), 1);
    EXPECT_EQ(ReadFile(folder.File("cases.dat")), caseBytes);
    EXPECT_EQ(one.LoadData(folder.File("missing.dat")), 0);
    EXPECT_EQ(one.SaveData(folder.File("no/such/folder.dat")), 0);
}

TEST(PcHoistData, RefusedRecordsLeaveTheObjectAsItWas) {
    C6DDDataMGK edited = Edited();
    const std::string good = Written(edited);
    C6DDData single = edited;
    const std::string goodSingle = Written(single);
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const std::size_t countAt = goodSingle.size();
    struct Case {
        const char* name;
        std::string bytes;
        std::string fault = {};  // what m_strLoadFault holds, when it matters
    };
    // The count stands on the line after the pile record.
    const std::string countLine = std::to_string(std::count(goodSingle.begin(), goodSingle.end(), '\n') + 1);
    const std::string afterCases = std::to_string(std::count(good.begin(), good.end(), '\n') + 1);
    const std::vector<Case> cases = {
        {"another tag", replaced(good, "MT6DD_V10", "MT6DD_V11")},
        {"count above 20", good.substr(0, countAt) + "21\n" + good.substr(good.find('\n', countAt) + 1),
         "第" + countLine + "行的数目21不在1…20之内"},
        {"negative count", good.substr(0, countAt) + "-1\n", "第" + countLine + "行的数目-1不在1…20之内"},
        {"no case", good.substr(0, countAt) + "0\n", "第" + countLine + "行：至少需要一个吊高"},
        {"a case line after the cases", good + "45,0,0,80,5\n",
         "第" + afterCases + "行起的内容不属于本工具的数据，文件与格式不符"},
        {"count without its cases", good.substr(0, countAt) + "3\n45,0,0,80,5\n"},
        {"no count", goodSingle},
        {"unit weight not a number", replaced(good, "25.500000", "nan")},
        {"case value not finite", replaced(good, "52.500000", "1e999")},
        {"cut inside the pile record", good.substr(0, good.find("\n", good.find("PHC")) + 1)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        C6DDDataMGK d;
        d.m_nGKNum = 5;
        d.m_GK[4].m_dValue[0] = 77;
        const std::string before = Written(d);
        EXPECT_EQ(Read(d, c.bytes), 0);
        EXPECT_EQ(Written(d), before);
        EXPECT_FALSE(d.m_strLoadFault.empty());
        if (!c.fault.empty()) {
            EXPECT_EQ(d.m_strLoadFault, c.fault);
        }
    }
    // The single-case reader takes the record without the cases, refuses
    // the others as its own and a file with cases as lines it cannot read.
    C6DDData d;
    EXPECT_EQ(Read(d, goodSingle), 1);
    EXPECT_EQ(Read(d, replaced(goodSingle, "MT6DD_V10", "XX")), 0);
    EXPECT_EQ(Read(d, good), 0);
    EXPECT_EQ(d.m_strLoadFault, "第" + countLine + "行起的内容不属于本工具的数据，文件与格式不符");

    // The path form: -1 with the reason, the object unchanged.
    C6DDDataMGK fromFile;
    const std::string before = Written(fromFile);
    EXPECT_EQ(fromFile.LoadData(kFixtures + "cases_count21.dat"), -1);
    EXPECT_NE(fromFile.m_strLoadFault.find("20"), std::string::npos) << fromFile.m_strLoadFault;
    EXPECT_EQ(Written(fromFile), before);
}

// The entities of a sketch, by kind.
struct Sketch {
    explicit Sketch(C6DDData& d) : canvas(CBase_SGT::NewMemDxf()) {
        EXPECT_EQ(d.Draw_JianTu(canvas.get()), 1);
        for (int i = 0; i < canvas->GetEntityCount(); ++i) {
            const ACAD_ENTITY* e = canvas->GetEntity(i);
            if (auto* t = dynamic_cast<const ACAD_TEXT*>(e)) texts.push_back(t);
            if (auto* l = dynamic_cast<const ACAD_LINE*>(e)) {
                lines.push_back(l);
                if (l->GetColor() == 5) ++waterLines;
                if (l->GetLType() == "DASHED22") ++dashed;
            }
        }
    }
    const ACAD_TEXT* Text(const std::string& s) const {
        for (const ACAD_TEXT* t : texts)
            if (t->text == s) return t;
        return nullptr;
    }
    std::unique_ptr<CBase_SGT> canvas;
    std::vector<const ACAD_TEXT*> texts;
    std::vector<const ACAD_LINE*> lines;
    int waterLines = 0;
    int dashed = 0;
};

TEST(PcHoistData, SketchOfPileHookAndRig) {
    C6DDData d;  // 28 m square pile, in air at 20°
    {
        Sketch s(d);
        const DXF_LTYPE* dashed = s.canvas->GetLTypeDef("DASHED22");
        ASSERT_NE(dashed, nullptr);
        EXPECT_EQ(dashed->description, "- - - - -");
        EXPECT_EQ(dashed->dashes, (std::vector<float>{500.0f, -500.0f}));
        EXPECT_NEAR(d.m_dJianTuTheta, 20 * 0.017453292519943295, 1e-15);
        EXPECT_EQ(d.m_dJianTuLw, 0.0);
        double W = 0, xc = 0;
        d.m_Zhuang.CalZiZhong(24, 24, 10, 0, W, xc);
        EXPECT_EQ(d.m_dJianTuXc, xc);
        const ACAD_TEXT* o = s.Text("O");
        ASSERT_NE(o, nullptr);
        // The labels at a fortieth of the larger of the hoisting height
        // (40 m) and the pile's length, the hook's letter beside its point.
        EXPECT_EQ(o->height, 1000.0f);
        EXPECT_NEAR(o->pt.y, 1000 * (xc * std::sin(d.m_dJianTuTheta) + 40), 0.05);
        EXPECT_GT(o->pt.x, 1000 * xc * std::cos(d.m_dJianTuTheta));
        for (int i = 1; i <= 6; ++i) {
            const ACAD_TEXT* label = s.Text(std::to_string(i));
            ASSERT_NE(label, nullptr) << i;
            EXPECT_FLOAT_EQ(label->angle, 20.0f);
            EXPECT_EQ(label->height, 1000.0f);
            // Under the pile, clear of the slings that come from above,
            // but over it near the angle's arc (radius L/3: point 3 at
            // 8.82 of 28 m).
            const double across = -label->pt.x * std::sin(d.m_dJianTuTheta) + label->pt.y * std::cos(d.m_dJianTuTheta);
            if (i == 3)
                EXPECT_GT(across, 0) << i;
            else
                EXPECT_LT(across, -label->height) << i;
        }
        EXPECT_EQ(s.waterLines, 0);
        EXPECT_EQ(s.dashed, 2);         // the centre-of-gravity line and the vertical from O
        EXPECT_EQ(s.lines.size(), 2u);  // no rig before the pulleys are found
    }
    // In water: the water mark, the immersed length limited to the pile,
    // and the rig once the pulleys of this case are found.
    d.m_bInWater = 1;
    d.m_Param.m_dValue[CDiaoZhuangJS6_Param::kLw] = 50;
    d.m_bCalZBWater = 1;
    for (int k = 0; k < 4; ++k) {
        d.m_Param.m_dValue[CDiaoZhuangJS6_Param::kWaterAlong + k] = 5.0 + 5 * k;
        d.m_Param.m_dValue[CDiaoZhuangJS6_Param::kWaterAcross + k] = 3.0 + k;
    }
    Sketch s(d);
    EXPECT_EQ(d.m_dJianTuLw, 28.0);
    EXPECT_NEAR(d.m_dJianTuTheta, 18 * 0.017453292519943295, 1e-15);
    EXPECT_EQ(s.waterLines, 3);
    EXPECT_EQ(s.lines.size(), 2u + 3u + 10u);  // the dashed pair, the water mark, the rig's ten lines
    // The rig's line from pulley 12-34 to O ends at the hook point.
    const double ox = 1000 * d.m_dJianTuXc * std::cos(d.m_dJianTuTheta);
    const double oy = 1000 * (d.m_dJianTuXc * std::sin(d.m_dJianTuTheta) + 40);
    bool reachesO = false;
    for (const ACAD_LINE* l : s.lines)
        if (std::hypot(l->p2.x - ox, l->p2.y - oy) < 1.0 && l->GetLType() != "DASHED22") reachesO = true;
    EXPECT_TRUE(reachesO);
}

}  // namespace six_point_data_test
