// The slab's defaults, equivalent I-section, lifting moment, data file and
// section drawing.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>

#include "hollowslab/kxb_data.h"
#include "qbtest/scratch_folder.h"

namespace kxb_data_test {

namespace fs = std::filesystem;

constexpr double kPi = 3.141592653589793;

// Binary mode keeps every byte as written, so the tests compare line ends too. A file that cannot
// be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The member order matters: path is initialised from folder.dir(), so folder has to be declared,
// and thereby constructed, first.
struct Scratch {
    explicit Scratch(const std::string& name) : folder("kxb-data-" + name), path(folder.dir()) {}
    qbtest::ScratchFolder folder;
    fs::path path;
};

TEST(KxbData, DefaultsAndTheWalkOverTheRows) {
    CKXBData d;
    EXPECT_EQ(d.nCover, 50);
    EXPECT_EQ(d.nSectionType, 2);
    EXPECT_EQ(d.nTensionMethod, 0);
    EXPECT_FLOAT_EQ(d.rows[3].fPTDist, 360.0f);
    EXPECT_FLOAT_EQ(d.rows[3].fSTDist, 260.0f);
    EXPECT_EQ(d.rows[0].nPTBundles, 20);
    EXPECT_EQ(d.rows[0].nSCBars, 5);
    EXPECT_EQ(d.rows[1].nPTBundles, 2);
    // 5/48 is the mid-span deflection factor of a simply supported beam under uniform load, in f =
    // α·M·l²/(E·I).
    EXPECT_FLOAT_EQ(d.fDeflCoef, 5.0f / 48.0f);
    EXPECT_EQ(d.m_strJtTitle[0], "计算简图");
    EXPECT_EQ(d.m_strJssTitle[0], "计算书");
    EXPECT_EQ(d.m_nFlag[0], 1);
    EXPECT_EQ(d.m_nFlag[8], 1);
    EXPECT_EQ(d.m_nFlag[2] + d.m_nFlag[5] + d.m_nFlag[7], 0);
}

// Each hole becomes the rectangle hk = √3·D/2 by π·D/(2√3), which keeps
// πD²/4 and πD⁴/64: the I-section's inertia is the slab's less the holes'.
TEST(KxbData, EquivalentISectionKeepsAreaAndInertia) {
    CKXBData d;
    d.FormISection();
    EXPECT_EQ(d.nSectionType, 2);
    // For D = 300 a hole becomes a rectangle π·300/(2√3) = 272.070 wide. Four of them take
    // 1088.280 from the 2000, which leaves a web of 911.720. The flanges share what the height hk
    // = 259.808 leaves of 500: 240.192 / 2 = 120.096.
    EXPECT_NEAR(d.dB, 911.720, 5e-4);
    EXPECT_NEAR(d.dTensionFlangeH, 120.096, 5e-4);
    EXPECT_NEAR(d.dCompFlangeH, 120.096, 5e-4);
    EXPECT_DOUBLE_EQ(d.dTensionFlangeB, 2000);
    EXPECT_DOUBLE_EQ(d.dCompFlangeB, 2000);
    const double hk = d.dH - d.dTensionFlangeH - d.dCompFlangeH;
    EXPECT_NEAR(hk, 300 * std::sqrt(3.0) / 2, 1e-9);
    const double area = 2000.0 * 500 - 4 * (2000 - d.dB) / 4 * hk;
    EXPECT_NEAR(area, 2000.0 * 500 - 4 * kPi * 300 * 300 / 4, 1e-6);
    // About the mid-plane, where the holes' centres lie.
    const double inertia = 2000.0 * std::pow(500.0, 3) / 12 - (2000 - d.dB) * std::pow(hk, 3) / 12;
    EXPECT_NEAR(inertia, 2000.0 * std::pow(500.0, 3) / 12 - 4 * kPi * std::pow(300.0, 4) / 64, 1.0);
    // The literal pins the size itself, beside the closed form above: 2.08333e10 for the solid
    // slab less 1.5904e9 for the four holes.
    EXPECT_NEAR(inertia, 1.92429e10, 1e5);

    // With no hole there is nothing to take out, so the web must come back to the full width and
    // not keep the 911.72 of the previous call.
    d.n = 0;
    d.FormISection();
    EXPECT_DOUBLE_EQ(d.dB, 2000);
}

TEST(KxbData, LiftingMomentOfAStripLessItsHoles) {
    CKXBData d;
    // 4·π·300²/4 = 282743 mm² of holes in 2000·500 = 1e6 mm² of slab.
    EXPECT_NEAR(d.HollowRatio(), 0.28274, 5e-6);
    EXPECT_NEAR(d.DiaoYunM_W(), 2.40061e8, 5e2);
    d.n = 0;
    EXPECT_NEAR(d.DiaoYunM_W(), 3.34693e8, 5e2);
    // A hollow ratio of 0.3 leaves 70 % of the solid slab's moment.
    d.n = 1;
    d.b = 1000;
    d.h = 1000;
    // D is an int, so the exact 618.04 becomes 618 and the ratio 0.29996. That is why the ratio is
    // held to 1e-3 only, while the moments are compared with the slab's own HollowRatio() to
    // 1e-12.
    d.D = static_cast<int>(std::lround(std::sqrt(0.3 * 1e6 * 4 / kPi)));
    CKXBData solid = d;
    solid.n = 0;
    EXPECT_NEAR(d.DiaoYunM_W() / solid.DiaoYunM_W(), 1 - d.HollowRatio(), 1e-12);
    EXPECT_NEAR(d.HollowRatio(), 0.3, 1e-3);
}

// A file's hole count and diameter whose products leave 32 bits.
TEST(KxbData, HollowRatioOfHugeFileValuesIsFinite) {
    // D² and b·h are 3.6e9 each, above the 2147483647 of a 32-bit int, and n·D² is 2.16e14. In
    // double arithmetic the squares cancel and 60000·π/4, about 47124, remains.
    CKXBData d;
    d.n = 60000;
    d.D = 60000;
    d.b = 60000;
    d.h = 60000;
    EXPECT_NEAR(d.HollowRatio(), 60000.0 * kPi / 4, 1e-6);
}

TEST(KxbData, FileRoundTripKeepsTheFieldsNoTableShows) {
    Scratch scratch("round");
    CKXBData d;
    d.cs = 35;
    d.loadCase = 2;
    d.a = 1234.5f;
    d.c = 250;
    d.n = 3;
    d.b1 = 80;
    const std::string path = (scratch.path / "a.dat").string();
    ASSERT_EQ(d.SaveData(path), 1);
    const std::string text = ReadAll(path);
    EXPECT_EQ(text.rfind("WharfKXB_V10\n", 0), 0u) << text;
    // The order on disk is b, h, n, D, then h1, cs, b1, loadCase, then a and c. The values set
    // above differ from one another, so two swapped fields would show.
    EXPECT_NE(text.find("\n2000,500,3,300\n100,35,80,2\n1234.500000,250\n"), std::string::npos) << text;
    CKXBData back;
    ASSERT_EQ(back.LoadData(path), 1) << back.m_strLoadFault;
    EXPECT_EQ(back.cs, 35);
    EXPECT_EQ(back.loadCase, 2);
    EXPECT_FLOAT_EQ(back.a, 1234.5f);
    EXPECT_EQ(back.c, 250);
    EXPECT_EQ(back.n, 3);
    EXPECT_EQ(back.b1, 80);
}

TEST(KxbData, RefusedFilesLeaveTheObjectAsItWas) {
    Scratch scratch("refused");
    CKXBData source;
    const std::string whole = (scratch.path / "whole.dat").string();
    ASSERT_EQ(source.SaveData(whole), 1);
    std::string text = ReadAll(whole);
    struct Case {
        const char* name;
        std::string bytes;
        const char* fault;
    };
    std::string other = text;
    // Both tags are 12 characters long, so only the tag changes and the body stays whole. The
    // refusal must then come from the tag and name the tool the file belongs to.
    other.replace(0, 12, "WharfTXL_V10");
    std::string garbled = text;
    // The search runs from the end of the file to hit the line of a and c. It relies on their
    // defaults being 1000 and 100: if those change, rfind finds nothing and replace throws.
    garbled.replace(garbled.rfind("1000.000000,100"), 15, "x");
    std::string nan = text;
    // The C library's conversions accept "nan" as a number, so a check that the text parses is not
    // enough to refuse it.
    nan.replace(nan.rfind("1000.000000"), 11, "nan");
    const Case cases[] = {{"other", other, "后张法预应力T形梁计算的数据文件"},
                          {"cut", text.substr(0, text.size() / 2), ""},
                          {"garbled", garbled, ""},
                          {"nan", nan, ""},
                          {"tagless", "hello\n", ""}};
    for (const Case& c : cases) {
        const fs::path path = scratch.path / (std::string(c.name) + ".dat");
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // LoadData opens the file.
        std::ofstream(path, std::ios::binary) << c.bytes;
        CKXBData d;
        // Both values differ from those in the file, 2000 and 1000, so a load that stored some
        // fields before failing would be noticed.
        d.b = 1500;
        d.a = 77;
        EXPECT_EQ(d.LoadData(path.string()), -1) << c.name;
        EXPECT_EQ(d.b, 1500) << c.name;
        EXPECT_FLOAT_EQ(d.a, 77) << c.name;
        EXPECT_FALSE(d.m_strLoadFault.empty()) << c.name;
        EXPECT_NE(d.m_strLoadFault.find(c.fault), std::string::npos) << c.name << ": " << d.m_strLoadFault;
    }
    CKXBData absent;
    // A missing file returns 0, apart from the -1 of a file that is there but refused.
    EXPECT_EQ(absent.LoadData((scratch.path / "none.dat").string()), 0);
}

// Outline, holes, the two bar rows and the equivalent I-section, each in
// its own pen: four circles for four holes, the sizes as entered.
TEST(KxbData, SectionDrawingHoldsTheSlabAndItsISection) {
    CKXBData d;
    auto canvas = CBase_SGT::NewMemDxf();
    d.DrawSection(canvas.get());
    const CFRect frame = canvas->GetFRect();
    EXPECT_LE(frame.x1, -100);
    EXPECT_GE(frame.x2, 2000);
    // The I-section lies below the slab.
    EXPECT_LT(frame.y1, -500);
    // The same slab without holes goes to a second canvas, so the first count stays available for
    // the comparison.
    d.n = 0;
    auto plain = CBase_SGT::NewMemDxf();
    d.DrawSection(plain.get());
    EXPECT_GT(canvas->GetEntityCount(), plain->GetEntityCount());
}

}  // namespace kxb_data_test
