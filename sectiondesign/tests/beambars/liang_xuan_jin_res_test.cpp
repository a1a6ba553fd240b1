// The bar-selection result: comparison, checks, merges, equivalent
// diameter, web height and its text records.

#include <gtest/gtest.h>

#include <random>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <drawpens/tb_env.h>
#include <sectiondesign/liang_xuan_jin_res.h>

namespace {

// A 250 × 600 rectangle with bar grade 2 and covers of 35 mm.
CLiangJMData Beam() {
    CLiangJMData d;
    d.m_nKind = 0, d.m_nShape = 0, d.m_fb = 250, d.m_fh = 600;
    for (int i = 0; i < 4; ++i) d.m_nZJGrade[i] = 2, d.m_dAs[i] = 35, d.m_dCover[i] = 35;
    // Two legs pass the leg check of CheckDataOK at this width; SpacingAndWidthPerEdge lowers the
    // count to 1 to get the leg message.
    d.m_nGJLegs = 2;
    return d;
}

// The bytes show everything SaveData writes, which catches more than operator==, since that passes
// over fields the member kind does not use.
std::string Save(const CLiangXuanJinRes& r) {
    auto f = calcframe::TextFile::ToMemory();
    r.SaveData(f.get());
    return f->Bytes();
}

int Load(CLiangXuanJinRes& r, const std::string& bytes) {
    auto f = calcframe::TextFile::FromBytes(bytes);
    return r.LoadData(f.get());
}

// GetOneEdgeszPJ joins the three row texts into one edge text and adds up equal diameters: 4D25
// and 2D25 become 6D25, while 2D20 stays a term of its own.
TEST(SdXuanJinResMerge, EdgeTextOfRows) {
    CLiangJMData d = Beam();
    CLiangXuanJinRes r;
    r.m_pJMData = &d;
    EXPECT_EQ(r.GetOneEdgeszPJ("4D25", "2D25+2D20", ""), "6D25+2D20");
    d.m_nZJGrade[0] = 1;
    // A count without a bar letter and diameter yields no term, so the edge text is empty.
    EXPECT_EQ(r.GetOneEdgeszPJ("4", "", ""), "");
    EXPECT_EQ(r.GetOneEdgeszPJ("2d12+2d14", "2d16+2d18", "2d20+2d22"), "2d12+2d14+2d16+2d18+2d20+2d22");
}

// CheckDataOK returns its messages as one string, empty when nothing is wrong. The width needed is
// W = two covers + gaps + bar diameters, compared with the width that holds the edge in question.
TEST(SdXuanJinResCheck, SpacingAndWidthPerEdge) {
    CLiangJMData d = Beam();
    CLiangXuanJinRes r;
    r.m_pJMData = &d;
    // Upper: s = 37, W = 70 + 3·37 + 100 = 281 > 250.
    r.m_OneEdge[1].m_szOneEdgePJ = "4D25";
    // The gap of 37 is 1.5·25 = 37.5 taken as a whole number. Bottom bars need only one diameter,
    // here 25, which is why the same 4D25 passes on edge 0.
    EXPECT_EQ(r.CheckDataOK(), "钢筋净距太小，需调整!\n");
    // Bottom: s = 25, W = 70 + 75 + 100 = 245 ≤ 250.
    r.m_OneEdge[1].m_szOneEdgePJ.clear();
    r.m_OneEdge[0].m_szOneEdgePJ = "4D25";
    EXPECT_EQ(r.CheckDataOK(), "");
    // An I section's bottom bars against the bottom flange.
    d.m_nShape = 1;
    // The web of 200 is narrower than W = 245, so an empty result shows that the flange width of
    // 250 is used. At 240 the same bars no longer fit.
    d.m_fb = 200, d.m_fbf = 250;
    EXPECT_EQ(r.CheckDataOK(), "");
    d.m_fbf = 240;
    EXPECT_EQ(r.CheckDataOK(), "钢筋净距太小，需调整!\n");
    // Composite beam: the cast-in-place top bars against the layer width.
    d = Beam();
    d.m_nKind = 1;
    d.m_dLayerB[0] = 240;
    r.m_OneEdge[0].m_szOneEdgePJ.clear();
    r.m_OneEdge[2].m_szOneEdgePJ = "3D25";  // W = 70 + 2·37 + 75 = 219
    EXPECT_EQ(r.CheckDataOK(), "");
    r.m_OneEdge[2].m_szOneEdgePJ = "4D25";
    EXPECT_EQ(r.CheckDataOK(), "钢筋净距太小，需调整!\n");
    // Edge 3 only with the cross beam.
    r.m_OneEdge[2].m_szOneEdgePJ.clear();
    r.m_OneEdge[3].m_szOneEdgePJ = "8D25";
    EXPECT_EQ(r.CheckDataOK(), "");
    // Eight bars take 200 and the covers 70; even with gaps of 25 that makes 445, well over 300.
    // Edge 3 therefore fails as soon as the cross beam brings it into the check.
    d.m_bCrossBeam = 1, d.m_dLayerB[1] = 300;
    EXPECT_EQ(r.CheckDataOK(), "钢筋净距太小，需调整!\n");
    // Legs.
    d.m_nGJLegs = 1;
    r.m_OneEdge[3].m_szOneEdgePJ.clear();
    EXPECT_EQ(r.CheckDataOK(), "箍筋肢数不够!\n");
}

// Slab texts give a diameter and a spacing, so the spacing itself is checked. Up to a thickness of
// 150 the limit is 200 mm, above it 1.5h: for h = 200 that is 300, which still passes, while 310
// does not.
TEST(SdXuanJinResCheck, SlabSpacingAndBadNotation) {
    CLiangJMData d = Beam();
    d.m_nKind = 2;
    CLiangXuanJinRes r;
    r.m_pJMData = &d;
    struct Case {
        float h;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {120, "D12@250", "钢筋间距错误，板厚小于等于150mm时，钢筋间距不应大于200mm!\n"},
        {120, "D12@200", ""},
        {200, "D12@300", ""},
        {200, "D12@310", "钢筋间距错误，板厚大于150mm时，钢筋间距不应大于1.5h!\n"},
    };
    for (const Case& c : cases) {
        d.m_fh = c.h;
        r.m_OneEdge[0].m_szOneEdgePJ = c.text;
        EXPECT_EQ(r.CheckDataOK(), c.message) << c.h << " " << c.text;
    }
    // Composite slab: the thickness includes the layer.
    d.m_nKind = 3, d.m_fh = 100, d.m_dLayerH[0] = 100;
    // The two depths of 100 make 200, so the limit is 300 and this spacing just passes. Judged on
    // 100 alone it would be held to 200.
    r.m_OneEdge[0].m_szOneEdgePJ = "D12@300";
    EXPECT_EQ(r.CheckDataOK(), "");
    d.m_nKind = 0;
    // Clears the messages posted so far, so that back() below can only come from the badly written
    // text.
    calcframe::ResetMessageState();
    r.m_OneEdge[0].m_szOneEdgePJ = "4X25";
    EXPECT_EQ(r.CheckDataOK(), "4X25钢筋格式错误!");
    const auto messages = calcframe::Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().code, 201);
    EXPECT_EQ(messages.back().text, "钢筋格式错误!");
}

// d_eq = Σnd² / Σnνd (GB 50010-2010, 7.1.2; ν 0.7 for plain bars).
TEST(SdXuanJinResDiameter, EquivalentDiameter) {
    // The expected values rest on this threshold of 12: the 8 mm bars enter the sum with ν = 0.7,
    // and those of 16 mm and more with 1.
    calcframe::Scoped<int> threshold(G_TbEnv.dT, 12);
    CLiangJMData d = Beam();
    CLiangXuanJinRes r;
    r.m_pJMData = &d;
    r.m_OneEdge[0].m_szOneEdgePJ = "2D25+2D8";
    // (2·625 + 2·64) / (2·25 + 0.7·2·8) = 1378 / 61.2
    EXPECT_NEAR(r.GetDengXiaD(0), 1378.0 / 61.2, 1e-4);
    EXPECT_NEAR(r.GetDengXiaD(0), 22.516, 1e-3);
    r.m_OneEdge[1].m_szOneEdgePJ = "2D25+2D20";
    EXPECT_NEAR(r.GetDengXiaD(1), (2 * 625.0 + 2 * 400.0) / (50 + 40), 1e-4);
    r.m_OneEdge[1].m_szOneEdgePJ = "3D22";
    EXPECT_FLOAT_EQ(r.GetDengXiaD(1), 22.0f);
    // Composite kinds read the asked edge, others edge 1.
    r.m_OneEdge[2].m_szOneEdgePJ = "2D16";
    EXPECT_FLOAT_EQ(r.GetDengXiaD(2), 22.0f);
    d.m_nKind = 1;
    EXPECT_FLOAT_EQ(r.GetDengXiaD(2), 16.0f);

    int v = 0;
    const int cases[][2] = {{8, 6}, {10, 8}, {20, 18}, {25, 20}};
    for (const auto& c : cases) {
        // The reduced diameter goes to the second argument and the return value is 1. The step
        // varies: 20 drops to 18, yet 25 drops to 20, passing over 22.
        EXPECT_EQ(CLiangXuanJinRes::SetVirtualD(c[0], v), 1);
        EXPECT_EQ(v, c[1]) << c[0];
    }
}

TEST(SdXuanJinResWeb, WebHeightByShapeAndMomentSign) {
    CLiangJMData d = Beam();
    // m_fhf + m_fdh = 150 and m_fhf1 + m_fdh1 = 120 are flange depths taken off in the table;
    // m_fhf2 = 200 is added for shapes 1 and 4.
    d.m_fh = 800, d.m_fhf1 = 100, d.m_fdh1 = 20, d.m_fhf = 120, d.m_fdh = 30, d.m_fhf2 = 200;
    CLiangXuanJinRes r;
    r.m_pJMData = &d;
    // Unequal centroids show which edge is taken as the tension side: h − 40 = 760 for a positive
    // moment, h − 60 = 740 for a negative one. A moment of −0.00005 is still treated like a
    // positive one, −0.0001 is not.
    r.m_OneEdge[0].m_fas = 40, r.m_OneEdge[1].m_fas = 60;
    struct Case {
        int shape;
        float M;
        float hw;
    };
    const Case cases[] = {
        {0, 100, 760},   {0, -0.00005f, 760}, {0, -0.0001f, 740},  {4, 100, 800 + 200 - 20 - 40},
        {2, 100, 640},   {7, -100, 620},      {3, 100, 800 - 150 - 40}, {1, 100, 800 + 200 - 150 - 120},
        {5, -100, 730},  {6, 100, 0},
    };
    for (const Case& c : cases) {
        d.m_nShape = c.shape, d.m_fM = c.M;
        EXPECT_FLOAT_EQ(r.Get_hw(), c.hw) << c.shape << " " << c.M;
    }
}

// operator== looks at what the member kind puts to use, read from the attached section, so the
// same change can matter for one kind and not for another.
TEST(SdXuanJinResCompare, SameForTheUser) {
    CLiangJMData d = Beam();
    CLiangXuanJinRes a;
    a.m_pJMData = &d;
    a.m_OneEdge[0].m_szOneEdgePJ = "4D25";
    a.m_OneEdge[1].m_szOneEdgePJ = "2D20";
    a.m_GuJin.m_szPJ = "d8@200";
    CLiangXuanJinRes b;
    b = a;
    EXPECT_EQ(a == b, 1);
    struct Case {
        const char* what;
        int kind;
        void (*change)(CLiangXuanJinRes&);
        int equal;
    };
    const Case cases[] = {
        {"side bars both 0, other values", 0, [](CLiangXuanJinRes& r) { r.m_YaoJin.m_nValue3 = 99; }, 1},
        {"side bar count", 0, [](CLiangXuanJinRes& r) { r.m_YaoJin.m_nNum = 2; }, 0},
        {"stirrup legs", 0, [](CLiangXuanJinRes& r) { r.m_GuJin.m_nLegs = 4; }, 0},
        {"record 3", 0, [](CLiangXuanJinRes& r) { r.m_YiYuanJin[2].m_szPJ1 = "x"; }, 0},
        {"record 1", 0, [](CLiangXuanJinRes& r) { r.m_YiYuanJin[0].m_szPJ1 = "x"; }, 1},
        {"edge 2 of a beam", 0, [](CLiangXuanJinRes& r) { r.m_OneEdge[2].m_szOneEdgePJ = "2D16"; }, 1},
        {"edge 2 of a composite beam", 1, [](CLiangXuanJinRes& r) { r.m_OneEdge[2].m_szOneEdgePJ = "2D16"; }, 0},
        {"edge 3 without cross beam", 1, [](CLiangXuanJinRes& r) { r.m_OneEdge[3].m_szOneEdgePJ = "2D16"; }, 1},
        {"slab stirrups", 2, [](CLiangXuanJinRes& r) { r.m_GuJin.m_nLegs = 4; }, 1},
        {"slab edge 1", 2, [](CLiangXuanJinRes& r) { r.m_OneEdge[1].m_szOneEdgePJ = "D12@100"; }, 0},
        {"composite slab edge 2", 3, [](CLiangXuanJinRes& r) { r.m_OneEdge[2].m_szOneEdgePJ = "D12@100"; }, 0},
        {"tendons without prestress", 0, [](CLiangXuanJinRes& r) { r.m_TopYYL.m_szOneEdgePJ = "4C15.2"; }, 1},
    };
    for (const Case& c : cases) {
        d.m_nKind = c.kind;
        CLiangXuanJinRes other(a);
        c.change(other);
        EXPECT_EQ(a == other, c.equal) << c.what;
    }
    d.m_nKind = 1, d.m_bCrossBeam = 1;
    CLiangXuanJinRes other(a);
    other.m_OneEdge[3].m_szOneEdgePJ = "2D16";
    EXPECT_EQ(a == other, 0);
    // Prestressed: the tendon texts count.
    CBeamYYLData prestress;
    d.m_nKind = 0, d.m_bYYL = 1, d.m_pYYLData = &prestress;
    other = a;
    other.m_BotYYL.m_szOneEdgePJ = "4C15.2";
    EXPECT_EQ(a == other, 0);
}

// Without a section the calls give neutral values: the badly written 4X25 goes unreported, and
// Get_A_as and Get_vs return 1 while leaving the area at 0 and the list empty. Comparison still
// sees the stirrup text.
TEST(SdXuanJinResNoSection, NeutralResults) {
    CLiangXuanJinRes r;
    r.m_OneEdge[0].m_szOneEdgePJ = "4D25";
    r.m_OneEdge[1].m_szOneEdgePJ = "4X25";
    EXPECT_EQ(r.CheckDataOK(), "");
    EXPECT_EQ(r.Get_hw(), 0.0f);
    EXPECT_EQ(r.GetDengXiaD(0), 0.0f);
    EXPECT_EQ(r.GetOneEdgeszPJ("4D25", "", ""), "4D25");
    EXPECT_EQ(r.Get_A_as(1000, 0), 1);
    EXPECT_EQ(r.Get_vs(0), 1);
    EXPECT_EQ(r.m_OneEdge[0].m_dArea, 0.0);
    EXPECT_EQ(r.m_ZJVars.Count(), 0u);
    CLiangXuanJinRes other(r);
    EXPECT_EQ(r == other, 1);
    other.m_GuJin.m_szPJ = "d8@100";
    EXPECT_EQ(r == other, 0);
}

CLiangXuanJinRes Filled() {
    CLiangXuanJinRes r;
    r.m_ZJVars.SetVar("XuanJin.RTF.XiaZJ", "下部纵筋选筋结果", "%s", "4D25(1963mm^2~ ρ=1.09%)");
    r.m_GJVars.SetVar("XuanJin.RTF.GuJin", "箍筋选筋结果", "%s", "d8@200，2肢");
    const char* rows[4][3] = {{"4D25", "2D20", ""}, {"2D20", "", ""}, {"3D16", "", ""}, {"2D14+1D12", "", ""}};
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 3; ++k) r.m_OneEdge[i].m_szPJ[k] = rows[i][k];
        r.m_OneEdge[i].Reset(0);
    }
    r.m_TopYYL.m_szPJ[0] = "4C15";
    r.m_BotYYL.m_szPJ[0] = "6C15";
    r.m_YaoJin.m_szPJ = "2D14";
    r.m_YaoJin.m_nNum = 2;
    r.m_GuJin.m_szPJ = "d8@200";
    r.m_GuJin.m_nLegs = 4;
    r.m_YiYuanJin[2].m_szPJ1 = "4D20";
    r.m_YiYuanJin[2].m_szPJ2 = "d8@150";
    return r;
}

TEST(SdXuanJinResFile, RoundTripAndOlderRecords) {
    const CLiangXuanJinRes r = Filled();
    const std::string bytes = Save(r);
    CLiangXuanJinRes loaded;
    ASSERT_EQ(Load(loaded, bytes), 1);
    EXPECT_EQ(Save(loaded), bytes);
    EXPECT_EQ(loaded.m_OneEdge[3].m_szPJ[0], "2D14+1D12");
    EXPECT_EQ(loaded.m_BotYYL.m_szPJ[0], "6C15");
    EXPECT_EQ(loaded.m_ZJVars["XuanJin.RTF.XiaZJ"], "4D25(1963mm^2~ ρ=1.09%)");
    EXPECT_EQ(loaded.m_GuJin.m_nLegs, 4);

    // The marker line follows the three records: "1".
    const std::size_t marker = bytes.find("\n1\n");
    ASSERT_NE(marker, std::string::npos);
    // An older record ends with a marker of 0: the later edges stay.
    const std::string older = bytes.substr(0, marker + 1) + "0\n";
    CLiangXuanJinRes previous;
    // Put in beforehand to see that a load ending at marker 0 does not clear the later edges. Edge
    // 1 and the third record come before the marker and are read from the file.
    previous.m_OneEdge[2].m_szPJ[0] = "kept";
    ASSERT_EQ(Load(previous, older), 1);
    EXPECT_EQ(previous.m_OneEdge[2].m_szPJ[0], "kept");
    EXPECT_EQ(previous.m_OneEdge[1].m_szPJ[0], "2D20");
    EXPECT_EQ(previous.m_YiYuanJin[2].m_szPJ2, "d8@150");
}

// A load is all or nothing: when it returns 0, the target must still save exactly like a new
// object, with no half-read fields.
TEST(SdXuanJinResFile, ShortOrMutatedRecords) {
    const std::string bytes = Save(Filled());
    const std::string untouched = Save(CLiangXuanJinRes());
    EXPECT_EQ(CLiangXuanJinRes().LoadData(nullptr), 0);
    // Every cut at a line end before the last one.
    for (std::size_t pos = bytes.find('\n'); pos + 1 < bytes.size(); pos = bytes.find('\n', pos + 1)) {
        // The cut keeps its line end, so the last line left is whole. The loop stops short of the
        // final line end, since cutting there would give the full record.
        CLiangXuanJinRes r;
        EXPECT_EQ(Load(r, bytes.substr(0, pos + 1)), 0) << pos;
        EXPECT_EQ(Save(r), untouched);
    }
    std::mt19937 rng(55);
    for (int i = 0; i < 300; ++i) {
        std::string m = bytes;
        if (i % 2)
            m.resize(rng() % m.size());
        else
            for (int k = 0; k < 3; ++k) m[rng() % m.size()] = static_cast<char>(rng() % 256);
        CLiangXuanJinRes r;
        const int rc = Load(r, m);
        // Changed bytes inside a text may still load, so success is accepted; only a refusal must
        // leave the object untouched.
        if (rc == 0) {
            EXPECT_EQ(Save(r), untouched);
        }
        // Rows are held in m_szPJ[0] to m_szPJ[2], so a row count above 3 taken from damaged input
        // would lead past them.
        for (const CZongJinOneEdge& e : r.m_OneEdge) EXPECT_LE(e.m_nPaiNum, 3);
    }
}

}  // namespace
