/*
 * Checks how the axial member's record is written to a text file, read back, refused when the file
 * is unfit, and drawn as a sketch. The file cases save one record, in places edit the saved bytes,
 * and load into a second record, so that what the load changed can be told from what stood there
 * before. LoadData answers 1 for success, -1 for a refused file and 0 for a missing one. The
 * sketch cases draw on an in-memory canvas and read its entities back.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>

#include "axial_support.h"
#include "support/golden.h"
#include "tendoncalc/wanqu_data.h"

namespace zhouxin_data_test {

namespace tct = tendoncalc::testing;

// Splits at newlines and returns at most the last n pieces; the min keeps the start iterator from
// running before begin() when the text has fewer. A closing newline adds no empty piece, because
// start then equals the size and the loop ends.
std::vector<std::string> LastLines(const std::string& text, std::size_t n) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // On the last piece without a newline, end is npos and the length is huge; substr clamps
        // it to the rest of the text.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {lines.end() - static_cast<std::ptrdiff_t>(std::min(n, lines.size())), lines.end()};
}

class TcAxialData : public tct::MemberFolder {};

TEST_F(TcAxialData, DefaultFileEndsWithTheMemberLinesAndIsTheFixture) {
    CZhouXinData d;
    EXPECT_EQ(d.m_strFullName, "轴心受拉预应力混凝土构件设计");
    ASSERT_EQ(d.m_nNumJt, 1);
    EXPECT_EQ(d.m_strJtTitle[0], "计算简图");
    ASSERT_EQ(d.m_nNumJss, 1);
    EXPECT_EQ(d.m_strJssTitle[0], "计算书");
    EXPECT_EQ(d.m_nFlag[7], 1);
    const std::string path = Path("ZhouXin.dat");
    ASSERT_EQ(d.SaveData(path), 1);
    const std::string bytes = tct::ReadFile(path);
    // A missing tag gives npos, the largest value, so this fails on absence as well as on a late
    // position.
    EXPECT_LT(bytes.find(CZhouXinData::kTag), 40u);
    // The first line holds nSectionType, nB, nH and nD in that order; the blank-field test below
    // edits it by position.
    const std::vector<std::string> expected = {"0,240,260,300", "6,4,15.200000,12", "400.000000,130.000000,0.400000",
                                               "1.200000,1.400000"};
    EXPECT_EQ(LastLines(bytes.substr(0, bytes.size() - 1), 4), expected);
    sdtest::CompareOrRegen(bytes, tct::AxialFixture("default.dat"));
}

TEST_F(TcAxialData, EveryFieldChangedRoundTrips) {
    CZhouXinData d;
    d.nSectionType = 1;
    d.nD = 450;
    d.nB = 300;
    d.nH = 500;
    d.fNg = 512.25f;
    d.fNq = 77.5f;
    d.fGammaG = 1.35f;
    d.fGammaQ = 1.5f;
    d.fPsiQ = 0.6f;
    d.fTendonDia = 12.7f;
    d.nBarDia = 16;
    d.nTendonCount = 8;
    d.nBarCount = 6;
    d.nTensionMethod = 0;
    d.nSteelGrade = 6;
    d.dSeismicBending = 1.25;
    d.bLocalCompression = 1;
    const std::string path = Path("changed.dat");
    ASSERT_EQ(d.SaveData(path), 1);
    CZhouXinData back;
    ASSERT_EQ(back.LoadData(path), 1) << back.m_strLoadFault;
    EXPECT_EQ(tct::AxialBody(back), tct::AxialBody(d));
    EXPECT_EQ(back.nD, 450);
    EXPECT_EQ(back.fNg, 512.25f);
    EXPECT_EQ(back.nSteelGrade, 6);
    EXPECT_EQ(back.dSeismicBending, 1.25);
    sdtest::CompareOrRegen(tct::ReadFile(path), tct::AxialFixture("changed.dat"));
}

TEST_F(TcAxialData, RefusedFilesLeaveTheMemberAsItWas) {
    CZhouXinData written;
    written.nB = 555;
    const std::string good = Path("good.dat");
    ASSERT_EQ(written.SaveData(good), 1);
    const std::string bytes = tct::ReadFile(good);

    CWanQuData flexural;
    const std::string flexuralPath = Path("flexural.dat");
    ASSERT_EQ(flexural.SaveData(flexuralPath), 1);

    std::string withNan = bytes;
    // rfind, because these values stand in the last line. Replacing 8 characters swaps only
    // 1.200000 and leaves "nan,1.400000".
    const std::size_t gamma = withNan.rfind("1.200000,1.400000");
    ASSERT_NE(gamma, std::string::npos);
    withNan.replace(gamma, 8, "nan");
    const std::string nanPath = Path("nan.dat");
    tct::WriteFile(nanPath, withNan);

    const std::string cutPath = Path("cut.dat");
    // Cutting before 400.000000 drops the last two lines whole, so the file ends early but what
    // remains is well formed.
    tct::WriteFile(cutPath, bytes.substr(0, bytes.rfind("400.000000")));

    struct Case {
        std::string path;
        const char* fault;  // a part of the fault text
    };
    const Case cases[] = {{flexuralPath, "受弯构件"}, {nanPath, "nan"}, {cutPath, "行"}};
    for (const Case& c : cases) {
        CZhouXinData d;
        // A value other than the default, so that a load which reset the record or filled part of
        // it before failing would change the body.
        d.nH = 777;
        const std::string before = tct::AxialBody(d);
        EXPECT_EQ(d.LoadData(c.path), -1) << c.path;
        EXPECT_EQ(tct::AxialBody(d), before) << c.path;
        EXPECT_NE(d.m_strLoadFault.find(c.fault), std::string::npos) << d.m_strLoadFault;
    }
    CZhouXinData absent;
    EXPECT_EQ(absent.LoadData(Path("none.dat")), 0);
}

TEST_F(TcAxialData, UnparsedFieldKeepsItsValue) {
    CZhouXinData d;
    const std::string path = Path("blank.dat");
    ASSERT_EQ(d.SaveData(path), 1);
    std::string bytes = tct::ReadFile(path);
    const std::size_t line = bytes.rfind("0,240,260,300");
    // 13 is the length of the whole old line: nB becomes empty, nH unreadable and nD 310.
    bytes.replace(line, 13, "0,,x,310");
    tct::WriteFile(path, bytes);
    CZhouXinData back;
    // Seeds that differ from the defaults and from 0, so a kept value, a default and a zero can be
    // told apart.
    back.nB = 111;
    back.nH = 222;
    ASSERT_EQ(back.LoadData(path), 1) << back.m_strLoadFault;
    EXPECT_EQ(back.nB, 0);  // an empty field reads as 0
    EXPECT_EQ(back.nH, 222);
    EXPECT_EQ(back.nD, 310);
}

// ---- sketch ----

template <class T>
std::vector<const T*> Entities(const CBase_SGT& c) {
    // The pointers belong to the canvas, which has to outlive the returned vector.
    std::vector<const T*> out;
    for (int i = 0; i < c.GetEntityCount(); ++i)
        if (const auto* e = dynamic_cast<const T*>(c.GetEntity(i))) out.push_back(e);
    return out;
}

TEST(TcAxialSketch, CircleForTypeOneOrAnyOtherRectangleForZero) {
    for (int type : {1, 2, -1}) {
        CZhouXinData d;
        d.nSectionType = type;
        d.nD = 400;
        auto canvas = CBase_SGT::NewMemDxf();
        ASSERT_EQ(d.Draw_JianTu(canvas.get()), 1);
        const auto circles = Entities<ACAD_CIRCLE>(*canvas);
        ASSERT_EQ(circles.size(), 1u) << type;
        // D = 400 gives radius 200 about (200, 200), so the circle touches both axes and its
        // dimension runs from x = 0 to 400.
        EXPECT_FLOAT_EQ(circles[0]->radius, 200);
        EXPECT_FLOAT_EQ(circles[0]->center.x, 200);
        EXPECT_FLOAT_EQ(circles[0]->center.y, 200);
        const auto dims = Entities<ACAD_DIMENSION>(*canvas);
        ASSERT_EQ(dims.size(), 1u);
        EXPECT_EQ(dims[0]->text, "400");
        EXPECT_FLOAT_EQ(dims[0]->ext1.y, -200);
        EXPECT_FLOAT_EQ(dims[0]->ext1.x, 0);
        EXPECT_FLOAT_EQ(dims[0]->ext2.x, 400);
    }
    CZhouXinData rect;
    auto canvas = CBase_SGT::NewMemDxf();
    rect.Draw_JianTu(canvas.get());
    EXPECT_TRUE(Entities<ACAD_CIRCLE>(*canvas).empty());
    // The CJmCross rectangle at four units per millimetre: b = 240, h = 260.
    float maxX = 0, maxY = 0;
    for (const ACAD_LINE* l : Entities<ACAD_LINE>(*canvas)) {
        maxX = std::max({maxX, l->p1.x, l->p2.x});
        maxY = std::max({maxY, l->p1.y, l->p2.y});
    }
    // The rectangle is centred on x = 0, so the largest x is half the width, 240 * 4 / 2 = 480,
    // while y rises from 0 to 260 * 4 = 1040.
    EXPECT_FLOAT_EQ(maxX, 480);
    EXPECT_FLOAT_EQ(maxY, 1040);
}

}  // namespace zhouxin_data_test
