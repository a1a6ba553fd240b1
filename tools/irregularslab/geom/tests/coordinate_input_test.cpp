// Corner coordinate input and number lists.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <calcframe/text_file.h>
#include <yxbgeom/yxb_number_list.h>
#include <yxbgeom/yxb_quyu.h>

namespace {

std::vector<std::pair<float, float>> Corners(const CYxbQuYu& r) {
    std::vector<std::pair<float, float>> out;
    for (const CYxbBian& e : r.m_aBian) out.emplace_back(e.m_ptStart.x, e.m_ptStart.y);
    return out;
}

// A failed rebuild is reported here but does not stop the caller, which still gets the polygon.
CYxbQuYu Build(int mode, const std::string& a, const std::string& b, CFPoint start = {}) {
    CYxbQuYu r;
    r.m_ZuoBiao.m_nMode = mode;
    r.m_ZuoBiao.m_strText1 = a;
    r.m_ZuoBiao.m_strText2 = b;
    r.m_ZuoBiao.m_ptStart = start;
    EXPECT_EQ(r.RebuildFromZuoBiao(), 1);
    return r;
}

void ExpectCorners(const CYxbQuYu& r, const std::vector<std::pair<float, float>>& expected, double tol) {
    const auto got = Corners(r);
    // Leaves this helper on a size mismatch, so the loop cannot index past the shorter list.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, expected[i].first, tol) << i;
        EXPECT_NEAR(got[i].second, expected[i].second, tol) << i;
    }
}

// Covers repeat groups written count*value, the separators and the refusals. A count must be
// positive, directly followed by its star and then by a value.
TEST(YxbNumberList, ParseTable) {
    struct Case {
        const char* text;
        int result;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"2*1.0 2.0", 1, {"1.0", "1.0", "2.0"}},
        {"1,1, 1", 1, {"1", "1", "1"}},
        {"   ", 1, {}},
        {"1*5", 1, {"5"}},
        {"3*", 0, {}},
        {"4 *2", 0, {"4"}},
        {"-2*3", 0, {}},
        {"0*3", 0, {}},
        {"1000000000*1", 0, {}},
        {"2*1 10001*1", 0, {"1", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The stale entry shows that a successful parse replaces the list, even when blank text
        // yields no items.
        std::vector<std::string> items = {"old"};
        EXPECT_EQ(ParseNumberList(c.text, items), c.result);
        // After a failure, items parsed before the bad group may remain, so only the expected
        // prefix is compared. The minimum keeps the end iterator within the list, and with an
        // empty expectation just the result counts.
        if (c.result) EXPECT_EQ(items, c.items);
        else EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + std::min(items.size(), c.items.size())),
                       c.items);
    }
    std::vector<std::string> items;
    // 10000 repeats are still accepted; the table above shows 10001 refused.
    EXPECT_EQ(ParseNumberList("10000*2", items), 1);
    EXPECT_EQ(items.size(), 10000u);
}

TEST(YxbNumberList, JoinAndNames) {
    std::string text = "keep";
    // Equal neighbours merge into one group even when one has a leading space, and each group is
    // followed by a space.
    EXPECT_EQ(JoinNumberList({"1.000", " 1.000", "2.000"}, text), 1);
    EXPECT_EQ(text, "2*1.000 2.000 ");
    // An empty list counts as success yet leaves the text alone, so a caller wanting an empty text
    // must clear it.
    EXPECT_EQ(JoinNumberList({}, text), 1);
    EXPECT_EQ(text, "2*1.000 2.000 ");
    // One blank item fails the whole join, and the valid item before it is not written either.
    EXPECT_EQ(JoinNumberList({"1", " "}, text), 0);
    EXPECT_EQ(text, "2*1.000 2.000 ");
    EXPECT_EQ(MakeNumberedNames(3, 2, "洞"), (std::vector<std::string>{"洞3", "洞4"}));
    EXPECT_TRUE(MakeNumberedNames(1, 0, "x").empty());
}

TEST(YxbCoordinateInput, BuildsCornersInBothModes) {
    // Mode 0 reads the texts as steps: (1, 0) and then (0, 1) from the origin.
    ExpectCorners(Build(0, "1 0", "0 1"), {{0, 0}, {1, 0}, {1, 1}}, 1e-6);
    // The group 2*4.0 expands to two sides of length 4. Heading 0 leads to (4, 0), and the
    // interior angle of 90 turns left to (4, 4).
    ExpectCorners(Build(1, "2*4.0", "0.0 90.0"), {{0, 0}, {4, 0}, {4, 4}}, 1e-5);
    // Unequal counts take the shorter; the start point moves everything.
    ExpectCorners(Build(0, "1 0 5 5", "0 1", {2, 3}), {{2, 3}, {3, 3}, {3, 4}}, 1e-6);
    CYxbQuYu r;
    r.m_ZuoBiao.m_strText1 = "";
    r.m_ZuoBiao.m_strText2 = "1";
    // A default region already has corners; a rebuild that finds no pairs must leave them as they
    // are.
    const auto before = Corners(r);
    EXPECT_EQ(r.RebuildFromZuoBiao(), 0);
    EXPECT_EQ(Corners(r), before);
}

TEST(YxbCoordinateInput, TextsFromAUnitSquare) {
    CYxbQuYu sq = Build(0, "1 0 -1", "0 1 0");
    CYxbZuoBiao z;
    z.m_nMode = CYxbZuoBiao::kPolar;
    ASSERT_EQ(z.FromQuYu(sq), 1);
    // Four corners give three entries, since the closing side is left out. The first angle is the
    // heading 0, the other two are interior angles of the square.
    EXPECT_EQ(z.m_strText1, "3*1.000 ");
    EXPECT_EQ(z.m_strText2, "0.000 2*90.000 ");
    z.m_nMode = CYxbZuoBiao::kRelative;
    z.FromQuYu(sq);
    EXPECT_EQ(z.m_strText1, "1.000 0.000 -1.000 ");
    // FromQuYu records the mode it wrote in, so the earlier polar value has been replaced.
    EXPECT_EQ(z.m_nPrevMode, 0);
    CYxbQuYu line;
    // One corner has no side to describe: the call fails and the texts stay.
    line.m_aBian.resize(1);
    line.Relink();
    EXPECT_EQ(z.FromQuYu(line), 0);
    EXPECT_EQ(z.m_strText1, "1.000 0.000 -1.000 ");
}

TEST(YxbCoordinateInput, CheckTextMessages) {
    struct Case {
        int mode;
        const char *a, *b;
        int result;
        const char* message;
    };
    // The mode picks the field name in front of the message: dx and dy for steps, 边长 and 角度 for
    // polar. The last case has three lengths against two angles and still passes.
    const Case cases[] = {
        {0, "1 a", "1", 0, "dx字符串中有非法字符!\n只能输入数字0-9、*、小数点、空格、逗号!"},
        {1, "1 a", "1", 0, "边长字符串中有非法字符!\n只能输入数字0-9、*、小数点、空格、逗号!"},
        {0, "1", "1;", 0, "dy字符串中有非法字符!\n只能输入数字0-9、*、小数点、空格、逗号!"},
        {1, "1", "x", 0, "角度字符串中有非法字符!\n只能输入数字0-9、*、小数点、空格、逗号!"},
        {0, "   ", "1", 0, "字符串中的个数不能为零!"},
        {1, "2*1.5,-1", "0 90", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        CYxbZuoBiao z;
        z.m_nMode = c.mode;
        z.m_strText1 = c.a;
        z.m_strText2 = c.b;
        // The old text must vanish even on success, where an empty message is expected.
        std::string message = "old";
        EXPECT_EQ(z.CheckText(message), c.result);
        EXPECT_EQ(message, c.message);
    }
}

TEST(YxbCoordinateInput, SetModeConvertsAndFallsBack) {
    CYxbZuoBiao z;
    z.m_strText1 = "1 0 -1";
    z.m_strText2 = "0 1 0";
    EXPECT_EQ(z.SetMode(1), 1);
    EXPECT_EQ(z.m_strText1, "3*1.000 ");
    EXPECT_EQ(z.m_strText2, "0.000 2*90.000 ");
    // A mode other than 0 and 1 is refused before anything is converted.
    EXPECT_EQ(z.SetMode(2), 0);
    // Texts that cannot be built become the default triangle's.
    z.m_strText1 = "";
    // Success is returned although the polar texts could not be built. The default triangle's
    // sides then appear as the steps (1, 0) and (0, 1).
    EXPECT_EQ(z.SetMode(0), 1);
    EXPECT_EQ(z.m_strText1, "1.000 0.000 ");
    EXPECT_EQ(z.m_strText2, "0.000 1.000 ");
}

TEST(YxbCoordinateInput, RandomPolygonsRoundTripInBothModes) {
    // The fixed seed repeats the same generator sequence, so a failing trial can be run again.
    std::mt19937 rng(20261217);
    std::uniform_real_distribution<float> radius(1.0f, 3.0f);
    for (int trial = 0; trial < 40; ++trial) {
        // Runs through 3 to 8 corners. Their angles rise evenly around the origin, which keeps
        // each polygon counter-clockwise whatever the radii.
        const int n = 3 + trial % 6;
        std::vector<std::pair<float, float>> corners;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * 3.14159265358979 * i / n;
            const float r = radius(rng);
            // On the 0.001 grid the relative texts are exact.
            corners.emplace_back(std::round(r * std::cos(a) * 1000) / 1000, std::round(r * std::sin(a) * 1000) / 1000);
        }
        for (const int mode : {0, 1}) {
            // The label packs both loop values: trial 12 in mode 1 shows as 121.
            SCOPED_TRACE(trial * 10 + mode);
            CYxbQuYu source;
            source.m_aBian.resize(corners.size());
            for (std::size_t i = 0; i < corners.size(); ++i)
                source.m_aBian[i].m_ptStart = CFPoint(corners[i].first, corners[i].second);
            source.Relink();
            CYxbZuoBiao z;
            z.m_nMode = mode;
            ASSERT_EQ(z.FromQuYu(source), 1);
            CYxbQuYu back;
            ASSERT_EQ(z.BuildQuYu(back), 1);
            // Polar lengths are rounded to 0.0005: the error grows by that
            // much per edge walked.
            ExpectCorners(back, corners, mode == 0 ? 1e-5 : 5e-4 * n + 1e-5);
        }
    }
}

TEST(YxbCoordinateInput, ManyCornersRoundTripThroughTheFile) {
    CYxbQuYu r;
    r.m_aBian.resize(40);
    // Corners on a circle of radius 10 are rounded to the 0.001 grid, which the three-decimal
    // texts can hold.
    for (int i = 0; i < 40; ++i) {
        const double a = 2 * 3.14159265358979 * i / 40;
        r.m_aBian[static_cast<std::size_t>(i)].m_ptStart =
            CFPoint(static_cast<float>(std::round(10000 * std::cos(a)) / 1000), static_cast<float>(std::round(10000 * std::sin(a)) / 1000));
    }
    r.Relink();
    r.m_ZuoBiao.FromQuYu(r);
    // Makes sure the text really is long, so that the file round trip below exercises a line of at
    // least 200 characters.
    ASSERT_GT(r.m_ZuoBiao.m_strText1.size(), 199u);
    auto out = calcframe::TextFile::ToMemory();
    r.SaveData(out.get());
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    CYxbQuYu back;
    ASSERT_EQ(back.LoadData(in.get()), 1);
    EXPECT_EQ(back.m_ZuoBiao.m_strText1, r.m_ZuoBiao.m_strText1);
    // Rebuilding from the loaded texts makes the comparison test them, not corners that were read
    // directly from the file.
    ASSERT_EQ(back.RebuildFromZuoBiao(), 1);
    ExpectCorners(back, Corners(r), 1e-5);
}

}  // namespace
