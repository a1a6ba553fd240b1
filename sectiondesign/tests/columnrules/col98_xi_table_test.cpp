// Small-eccentric compression by the appendix-E tables: the shipped tables,
// lookups by ν1 and ν2, the strict reader and the design through a table.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/globals.h>

#include "columnrules/col98_support.h"
#include "sectiondata/sd_test_support.h"

namespace col98_xi_table_test {

using col98test::Count;
using col98test::Materials;
using col98test::Rect;
using col98test::Reported;
using col98test::Reset;
using col98test::Prepare;
using sectiondesign::XiTable;
using sectiondesign::XiTableKind;

// The ν2 row of the ν1 = 0.4 group in the grade-1 table, paired by position with kE2aKsi. Both
// lists hold 11 entries, so ν2 0.64 reads ξ 0.65 and ν2 0.92 reads ξ 1.1.
const std::vector<double> kE2aNu2At04 = {0.605, 0.64, 0.68, 0.70, 0.72, 0.75, 0.77, 0.80, 0.84, 0.88, 0.92};
// The leading 0.0 is no depth to be read. A lookup that lands on the first entry answers with the
// object's own csi_b, since ξb depends on the injected bars and cannot be stored in a table.
const std::vector<double> kE2aKsi = {0.0, 0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95, 1.00, 1.05, 1.1};

// Compares with EXPECT_EQ and no tolerance, so each number read from the table text must be the
// same double as the literal here. The group count is asserted first because the indexing after it
// would otherwise run past the vector.
TEST(ColRules98XiTable, ShippedGroupsParseExactly) {
    const XiTable& a = sectiondesign::ShippedXiTable(XiTableKind::kGrade1);
    ASSERT_EQ(a.groups.size(), 2u);
    EXPECT_EQ(a.groups[0].nu1, 0.4);
    EXPECT_EQ(a.groups[0].nu2, kE2aNu2At04);
    EXPECT_EQ(a.groups[0].ksi, kE2aKsi);
    EXPECT_EQ(a.groups[1].nu1, 1.4);
    EXPECT_EQ(a.groups[1].nu2, (std::vector<double>{0.626, 0.92, 1.25, 1.54, 1.80}));
    EXPECT_EQ(a.groups[1].ksi, (std::vector<double>{0.0, 0.65, 0.70, 0.75, 0.80}));
    const XiTable& b = sectiondesign::ShippedXiTable(XiTableKind::kOtherGrades);
    ASSERT_EQ(b.groups.size(), 1u);
    EXPECT_EQ(b.groups[0].nu1, 0.4);
    EXPECT_EQ(b.groups[0].nu2,
              (std::vector<double>{0.55, 0.58, 0.63, 0.66, 0.69, 0.71, 0.74, 0.78, 0.81, 0.86, 0.89, 0.95}));
    EXPECT_EQ(b.groups[0].ksi,
              (std::vector<double>{0.55, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95, 1.00, 1.05, 1.10}));
}

// A grade-1 object of 400 × 600 (h/h0 = 600/560).
PJ_COLUMN_GangGong98 Grade1() {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules, col98test::Grade1Bars());
    // With as 40 the effective depth is 600 − 40 = 560, which gives the cap of 600/560 = 1.071
    // used below. The lookups receive ν1 and ν2 as arguments, so the expected ξ values do not
    // depend on this load.
    Rect(rules, -4000, 100, 0, 400, 600, 3000);
    return rules;
}

TEST(ColRules98XiTable, LookupsOfTheGradeOneTable) {
    auto rules = Grade1();
    const struct {
        double nu1, nu2;
        double ksi;
    } cases[] = {{0.4, 0.64, 0.65}, {0.4, 0.66, 0.675}, {0.4, 0.605, -1}, {1.4, 1.25, 0.70},
                 {1.4, 1.395, 0.725}, {0.3, 0.70, 0.75}, {1.5, 1.54, 0.75}, {0.4, 0.5, -1}};
    for (const auto& c : cases) {
        double ksi = 0;
        rules.Get_csi_XPY(c.nu1, c.nu2, ksi);
        // −1: the balanced depth of the object's materials.
        EXPECT_NEAR(ksi, c.ksi < 0 ? rules.csi_b : c.ksi, 1e-6) << c.nu1 << " " << c.nu2;
    }
}

// Out-of-range parameters are moved to the nearest end and noted under code 0, and the lookup
// still yields a ξ. Reset comes before each call so that a count of 1 belongs to that call alone.
TEST(ColRules98XiTable, RangeMessagesAndTheCap) {
    auto rules = Grade1();
    double ksi = 0;
    Reset();
    rules.Get_csi_XPY(0.3, 0.70, ksi);
    EXPECT_EQ(Count(Reported(), 0, "    查表时，计算参数ν1=0.300<0.4，超出范围！程序取ν1=0.4。"), 1);
    Reset();
    rules.Get_csi_XPY(1.5, 1.54, ksi);
    EXPECT_EQ(Count(Reported(), 0, "    查表时，计算参数ν1=1.500>1.4，超出范围！程序取ν1=1.4。"), 1);
    Reset();
    rules.Get_csi_XPY(0.4, 0.5, ksi);
    EXPECT_EQ(Count(Reported(), 0, "    查表时，计算参数ν2=0.500<0.605，超出范围！程序取ν2=0.605。"), 1);
    EXPECT_NEAR(ksi, rules.csi_b, 1e-7);
    // ξ of 1.1 is held at h/h0.
    Reset();
    // ν2 is first held at 0.92, whose entry is ξ 1.1; this exceeds h/h0 = 1.071, so the depth
    // ratio is returned. Both limits act in one lookup, but a message is expected here just for
    // ν2.
    rules.Get_csi_XPY(0.4, 0.95, ksi);
    EXPECT_EQ(Count(Reported(), 0, "    查表时，计算参数ν2=0.950>0.920，超出范围！程序取ν2=0.920。"), 1);
    EXPECT_NEAR(ksi, 600.0 / 560, 1e-6);
    // The other grades' table begins at 0.55 whatever ξb is.
    PJ_COLUMN_GangGong98 grade2;
    Prepare(grade2);
    Rect(grade2, -4000, 100, 0, 400, 600, 3000);
    grade2.Get_csi_XPY(0.4, 0.55, ksi);
    EXPECT_NEAR(ksi, 0.55, 1e-12);
}

// A ν1 inside 0.4 to 1.4 whose group is absent gives ξ 0 and a message of code 100, unlike the
// range notes of code 0. Interpolating from 0.4 straight to 1.4 would give a plausible but
// unfounded depth.
TEST(ColRules98XiTable, MissingGroupsAreReportedNeverBridged) {
    auto rules = Grade1();
    // Starts away from 0, so the zero expected below must have been written by the lookup.
    double ksi = 0.3;
    Reset();
    // 0.85 lies between the code's groups 0.833 and 0.872, not shipped.
    rules.Get_csi_XPY(0.85, 1.0, ksi);
    // The message names the lower of the two code groups around 0.85, that is 0.833, while ν1 is
    // printed as it was asked for.
    EXPECT_EQ(Count(Reported(), 100,
                    "    查表时，附录E表E.2.a缺少ν1=0.833的数据组，计算参数ν1=0.850无法查表，ξ按0计。"),
              1);
    EXPECT_EQ(ksi, 0);
    // The code group itself missing.
    Reset();
    rules.Get_csi_XPY(1.0, 1.0, ksi);
    EXPECT_EQ(Count(Reported(), 100,
                    "    查表时，附录E表E.2.a缺少ν1=1.000的数据组，计算参数ν1=1.000无法查表，ξ按0计。"),
              1);
    EXPECT_EQ(ksi, 0);
}

// A fixture of the other grades' form with the code's groups 0.4 and 0.5
// (0.5 shifted by 0.1 from the 0.4 values; test numbers, not the code's).
const char* const kTwoNeighbours =
    "// fixture\n2\n"
    "0.4 12\n0.55 0.58 0.63 0.66 0.69 0.71 0.74 0.78 0.81 0.86 0.89 0.95\n"
    "0.55 0.60 0.65 0.70 0.75 0.80 0.85 0.90 0.95 1.00 1.05 1.10\n"
    "// second group\n0.5 12\n0.65 0.68 0.73 0.76 0.79 0.81 0.84 0.88 0.91 0.96 0.99 1.05\n"
    "0.55 0.60 0.65 0.70 0.75 0.80 0.85 0.90 0.95 1.00 1.05 1.10\n";

// Uses EXPECT because googletest's ASSERT macros need a function returning void. After a failed
// read the caller therefore still receives the table and goes on with it.
XiTable Parse(const std::string& text, XiTableKind kind = XiTableKind::kOtherGrades) {
    XiTable table;
    EXPECT_EQ(PJ_COLUMN_GangGong98::Init_Data_XPY_csi(text, kind, table), 1) << text;
    return table;
}

// ν2 is interpolated inside each group first, then the two results are interpolated by ν1. At ν1
// 0.45 both groups weigh one half: 0.70 and 0.5667 give 0.6333.
TEST(ColRules98XiTable, InterpolationBetweenNeighbouringGroups) {
    const XiTable table = Parse(kTwoNeighbours);
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    double ksi = 0;
    // ν2 0.66: 0.70 in the 0.4 group; 0.555 (0.55 + (0.66 − 0.65)/0.03·0.05)
    // … in the 0.5 group: between 0.65 and 0.68 → 0.55 + 0.05/3.
    rules.Get_csi_Table(table, 0.45, 0.66, ksi);
    const double low = 0.70;
    const double high = 0.55 + (0.66 - 0.65) / 0.03 * 0.05;
    EXPECT_NEAR(ksi, (low + high) / 2, 1e-9);
    // ν1 falls exactly on a group, so that group alone decides: 0.76 is its fourth ν2 and reads ξ
    // 0.70.
    rules.Get_csi_Table(table, 0.5, 0.76, ksi);
    EXPECT_NEAR(ksi, 0.70, 1e-12);
    // Below the 0.5 group by more than 0.001: reported once per group.
    Reset();
    // The 0.4 group covers ν2 0.56 and gives 0.5667, while the 0.5 group starts at 0.65 and is
    // held at its first ξ, 0.55. The mean is 0.5583, and the single message comes from the second
    // group.
    rules.Get_csi_Table(table, 0.45, 0.56, ksi);
    EXPECT_EQ(Count(Reported(), 0, "    查表时，计算参数ν2=0.560<0.650，超出范围！程序取ν2=0.650。"), 1);
    EXPECT_NEAR(ksi, (0.55 + (0.56 - 0.55) / 0.03 * 0.05 + 0.55) / 2, 1e-9);
}

TEST(ColRules98XiTable, ValuesJustBeyondAGroupTakeItsEnd) {
    const XiTable table = Parse(kTwoNeighbours);
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    const struct {
        double nu1, nu2;
        double ksi;
    } cases[] = {
        {0.4, 0.9505, 1.10},                       // above the end within 0.001
        {0.4, 0.5495, 0.55},                       // below the first entry within 0.001
        {0.45, 1.0505, (1.10 + 1.10) / 2},         // interpolating: above the 0.4 group's end as well
        {0.45, 0.9505, (1.10 + (0.9505 - 0.91) / 0.05 * 0.05 + 0.95) / 2},
    };
    for (const auto& c : cases) {
        Reset();
        // A value outside the table's range, so a lookup that left its output untouched would fail
        // the comparison.
        double ksi = -7;
        rules.Get_csi_Table(table, c.nu1, c.nu2, ksi);
        // In the last case the 0.4 group is held at 1.10 and the 0.5 group gives 0.95 + 0.0405 =
        // 0.9905 between its entries 0.91 and 0.96, so the mean is 1.04525. No section is set on
        // this object, and ξ of 1.10 comes back without the h/h0 cap.
        EXPECT_NEAR(ksi, c.ksi, 1e-9) << c.nu1 << " " << c.nu2;
    }
    // Within 0.001: no message.
    Reset();
    double ksi = 0;
    rules.Get_csi_Table(table, 0.4, 0.9505, ksi);
    EXPECT_TRUE(Reported().empty());
}

TEST(ColRules98XiTable, GroupsThatAreNotNeighboursAreNotBridged) {
    // The code's groups 0.4 and 0.6 without 0.5 between them.
    std::string text = kTwoNeighbours;
    // Just the group's heading changes; its rows stay. The reader still accepts the text, because
    // a gap between code groups is a matter for the lookup and not a format error.
    text.replace(text.find("0.5 12"), 6, "0.6 12");
    const XiTable table = Parse(text);
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    double ksi = 0.5;
    Reset();
    rules.Get_csi_Table(table, 0.45, 0.7, ksi);
    EXPECT_EQ(ksi, 0);
    EXPECT_EQ(Count(Reported(), 100,
                    "    查表时，附录E表E.2.b缺少ν1=0.500的数据组，计算参数ν1=0.450无法查表，ξ按0计。"),
              1);
    // The gap affects only a ν1 that needs the absent group. The 0.6 group itself can still be
    // read, with the shifted ν2 0.76 giving 0.70 as before.
    rules.Get_csi_Table(table, 0.6, 0.76, ksi);
    EXPECT_NEAR(ksi, 0.70, 1e-12);
}

TEST(ColRules98XiTable, MalformedTablesAreRefusedWhole) {
    const std::string good = kTwoNeighbours;
    const XiTable whole = Parse(good);
    // Accepts two outcomes: refusal with an empty table, or success with the expected groups. A
    // half-filled table fails.
    const auto refusedOrWhole = [&](const std::string& text) {
        XiTable table;
        // Starts with three stale groups, so a refusal passes only if the reader clears what the
        // caller handed in.
        table.groups.resize(3);
        const int result = PJ_COLUMN_GangGong98::Init_Data_XPY_csi(text, XiTableKind::kOtherGrades, table);
        if (result == 0) return table.groups.empty();
        // The sizes are compared before any group is indexed, and the && chain stops there if they
        // differ.
        return result == 1 && table.groups.size() == whole.groups.size() &&
               table.groups[1].nu2 == whole.groups[1].nu2 && table.groups[1].ksi == whole.groups[1].ksi &&
               table.groups[0].nu2 == whole.groups[0].nu2;
    };
    // Some cuts lose nothing: without the final newline, or with 1.10 shortened to 1.1, the
    // numbers are unchanged. That is why a whole table is accepted as well as a refusal.
    for (std::size_t n = 0; n < good.size(); ++n) EXPECT_TRUE(refusedOrWhole(good.substr(0, n))) << n;
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string flipped = good;
        // Flipping this bit turns a digit into a letter, 0 into p for example, and a space into a
        // backquote. A flip inside a comment's wording leaves the data alone, so that text may
        // still be read whole.
        flipped[i] = static_cast<char>(flipped[i] ^ 0x40);
        EXPECT_TRUE(refusedOrWhole(flipped)) << i;
    }
    // Each text breaks one rule of the form. The last one joins the same two valid groups in the
    // order 0.5, 0.4, so ν1 descends and the reader must refuse it.
    const std::string broken[] = {
        "0\n",                                                            // no groups
        "17\n",                                                           // more than the code has
        "1\n0.45 12\n0.55 0.58 0.63 0.66 0.69 0.71 0.74 0.78 0.81 0.86 0.89 0.95\n"
        "0.55 0.60 0.65 0.70 0.75 0.80 0.85 0.90 0.95 1.00 1.05 1.10\n",  // not a code group
        "1\n0.4 11\n0.55 0.58 0.63 0.66 0.69 0.71 0.74 0.78 0.81 0.86 0.89\n"
        "0.55 0.60 0.65 0.70 0.75 0.80 0.85 0.90 0.95 1.00 1.05\n",       // wrong entry count
        "1\n0.4 12\n0.55 0.58 0.63 0.66 0.69 0.71 0.74 0.78 0.81 0.86 0.89 0.88\n"
        "0.55 0.60 0.65 0.70 0.75 0.80 0.85 0.90 0.95 1.00 1.05 1.10\n",  // ν2 not ascending
        "1\n0.4 12\n0.55 0.58 0.63 0.66 0.69 0.71 0.74 0.78 0.81 0.86 0.89 0.95\n"
        "0.55 0.60 0.65 0.70 0.75 0.80 0.85 0.90 0.95 1.00 1.05 1.15\n",  // ξ off the pattern
        good + "1 2 3\n",                                                 // data after the last group
        "2\n" + good.substr(good.find("0.5 12")) + good.substr(good.find("0.4 12"), good.find("// second") - good.find("0.4 12")),
    };
    for (const std::string& text : broken) {
        XiTable table;
        EXPECT_EQ(PJ_COLUMN_GangGong98::Init_Data_XPY_csi(text, XiTableKind::kOtherGrades, table), 0) << text;
        EXPECT_TRUE(table.groups.empty());
    }
    // The grade-1 form wants the ξb placeholder first.
    XiTable table;
    // The kind passed in sets the pattern to be matched: this same text was read successfully
    // above as kOtherGrades.
    EXPECT_EQ(PJ_COLUMN_GangGong98::Init_Data_XPY_csi(good, XiTableKind::kGrade1, table), 0);
}

TEST(ColRules98XiTable, DesignThroughTheTable) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules, col98test::Grade1Bars());
    // The load is chosen to hit a table entry. 1470.2688/4004 gives 367.2 mm, and adding h/2 − as
    // = 260 gives e = 627.2 mm. Then ν2 = 4004000/(14.3·400·560) = 1.25 and ν1 = 1.25·627.2/560 =
    // 1.4, where ξ is 0.70.
    Rect(rules, -4004, 1470.2688, 0, 400, 600, 3000);
    Reset();
    rules.PianLaYa();
    const double n = 4004e3;
    // Taken from the object, so the expected values use the same single-precision fc as the rules.
    const double fc = rules.fc;
    const double nu2 = n / (fc * 400 * 560);
    EXPECT_NEAR(nu2, 1.25, 1e-6);
    EXPECT_NEAR(nu2 * rules.e / 560, 1.4, 1e-4);
    const double ksi = 0.70;
    // Moment balance about the tension bars: what the concrete block of depth ξ·h0 does not carry
    // goes to the bars over h0 − as' = 520 mm. Here (2511.31 − 816.18)·10^6/(210·520) = 15523.2
    // mm².
    const double as = (n * rules.e - ksi * (1 - ksi / 2) * fc * 400 * 560 * 560) / (210 * (560 - 40));
    EXPECT_NEAR(rules.Asx, as, 0.05);
    EXPECT_NEAR(rules.Asx, 15523.2, 0.05);
    const auto reported = Reported();
    EXPECT_EQ(Count(reported, 0, "小偏心受压构件对称配筋计算：采用规范附录E查表法"), 1);
    EXPECT_EQ(Count(reported, 0, "小偏压计算参数ν1=1.400，ν2=1.250"), 1);
    EXPECT_EQ(Count(reported, 0, "    查表得ξ=0.700"), 1);
    EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "小偏压");
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.LaYaType"], "小偏心受压，x=ξ*h`0~=392mm，ξ=0.700 > ξ`b~=0.614。");
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.As"], "As=(N*e-ξ*(1-0.5*ξ)*fc*b*h`0~^2~)/(fy*(h`0~-as'))=15523");
}

TEST(ColRules98XiTable, LookupsLeaveTheTempAndWorkFoldersEmpty) {
    sdtest::ScratchFolder tmp;
    sdtest::ScratchFolder work;
    const char* previous = std::getenv("TMPDIR");
    // Copied at once, because a later setenv may invalidate the pointer from getenv. Afterwards
    // the pointer serves just to tell a variable that was unset from one that was empty.
    const std::string saved = previous ? previous : "";
    const std::string savedWork = G_strWorkPath;
    setenv("TMPDIR", tmp.File("").c_str(), 1);
    G_strWorkPath = work.File("");
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules, col98test::Grade1Bars());
    Rect(rules, -4004, 1470.2688, 0, 400, 600, 3000);
    rules.PianLaYa();
    PJ_COLUMN_GangGong98 grade2;
    Prepare(grade2);
    Rect(grade2, -4000, 500, 0, 400, 600, 3000);
    // No figure of this second run is checked; it is here for the files that a design with the
    // other bar grade might leave behind.
    grade2.PianLaYa();
    // The global and the environment variable are put back before the expectations, so a failed
    // check does not leave later tests with the scratch paths.
    G_strWorkPath = savedWork;
    if (previous)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_NEAR(rules.Asx, 15523.2, 0.05);
    EXPECT_TRUE(std::filesystem::is_empty(tmp.File("")));
    EXPECT_TRUE(std::filesystem::is_empty(work.File("")));
}

}  // namespace col98_xi_table_test
