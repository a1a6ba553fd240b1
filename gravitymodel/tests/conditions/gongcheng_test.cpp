// The wharf project: its file (round trip, older forms, capacities, long
// texts), the default material lists and the plausibility check.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <calcframe/globals.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "gm_test_support.h"
#include "gravitymodel/gongcheng.h"

using namespace gravitymodel;

namespace {

// The program folder of the gravity plug-ins in the build, where the
// default material lists are copied.
calcframe::Scoped<std::string> PluginFolder() { return {G_strExePath, GRAVITYMODEL_PLUGIN_DIR}; }

// The bytes as written, in GBK. Two projects can be compared by them in one step, without listing
// the filed members.
std::string SavedBytes(const CMTGongCheng& p) {
    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(p.Save_Data(out.get()), 1);
    return out->Bytes();
}

// Loads a fixture and requires that it be consumed to the last byte, so a record read too short
// shows even where the values look right. Fixtures used here must therefore have nothing behind
// the project.
CMTGongCheng Loaded(const std::string& fixture) {
    CMTGongCheng p;
    auto in = calcframe::TextFile::FromBytes(gm_test::Fixture("conditions", fixture));
    EXPECT_EQ(p.Load_Data(in.get()), 1);
    EXPECT_EQ(in->BytesLeft(), 0u) << fixture;
    return p;
}

// A folder of its own for a test; the destructor removes it with its contents, also when an ASSERT
// leaves the test early.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X in place, so it needs a writable string and not a literal.
        std::string templ = (std::filesystem::temp_directory_path() / "gmprojXXXXXX").string();
        path_ = mkdtemp(templ.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // Builds the path only and creates nothing, which the save into a missing folder relies on.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace

TEST(GmProject, NewProjectDefaults) {
    // Comes before the project because the constructor takes its material lists from this folder.
    // The named object keeps the path set until the test ends.
    auto folder = PluginFolder();
    const CMTGongCheng p;
    EXPECT_EQ(p.m_nInt1, -1);
    EXPECT_EQ(p.m_nInt2, -1);
    EXPECT_EQ(p.m_nInt3, 2);
    EXPECT_EQ(p.ShipCount, 1);
    EXPECT_EQ(p.IceCount, 0);
    EXPECT_EQ(p.ShuiWei[0].Elevation, 5.82);
    EXPECT_EQ(p.ShuiWei[3].Elevation, -0.6);
    EXPECT_EQ(p.ShuiWei[4].Elevation, 0.0);
    EXPECT_EQ(p.Winds[0].Scale, 9);
    EXPECT_EQ(p.Winds[1].Scale, 6);
    EXPECT_EQ(p.Winds[1].Speed, 13.8);
    EXPECT_EQ(p.BaseInfo.WharfName, "xxx码头");
    EXPECT_EQ(p.BaseInfo.RailCount, 2);
    EXPECT_EQ(p.BackfillTop, 0.0);
    // The authored default lists.
    ASSERT_EQ(p.MatGJ.size(), 3u);
    EXPECT_EQ(p.MatGJ[0].Name, "钢筋混凝土");
    EXPECT_EQ(p.MatGJ[0].GamaAbove, 25.0);
    ASSERT_EQ(p.MatTL.size(), 4u);
    EXPECT_EQ(p.MatTL[0].Name, "抛填块石");
    EXPECT_EQ(p.MatTL[0].FaiBelow, 45.0);
}

// Save, load into a second project, save again: the same bytes, and every
// filed member back; the texts outside the file keep the loader's values.
TEST(GmProject, FileRoundTrip) {
    auto folder = PluginFolder();
    CMTGongCheng p;
    p.Text1 = "一";
    p.TextInt = 7;
    p.BaseInfo.WharfName = "某港,5号泊位";  // on its own line a comma survives
    p.BaseInfo.ProjectNumber = "GC-2026\r\n-17";  // a line break is written as a blank
    p.BaseInfo.RailCount = 3;
    p.BaseInfo.Ints[2] = 9;
    p.ShipCount = 2;
    p.Ships[1].Name = "二号船";
    p.Ships[1].Deadweight = 70000.0;
    p.ShuiWei[4].Elevation = 1.25;
    p.ShuiWei[2].Waves[1].Height = 3.5;
    p.ShuiLiu.Values[5] = 0.75;
    p.IceCount = 1;
    p.Ice[0].Thickness = 0.45;
    p.Winds[2].Speed = 30.5;
    p.DiZhen.Intensity = 2;
    p.GongYi[1].FrontRailDistance = 2.5;
    // A value deep in the nesting: the loader reaches it only if it stays in step through the
    // cranes and outriggers before it. The default counts already cover this entry, so none is
    // raised.
    p.GongYi[1].Cranes[1].Outriggers[3].StateLoads[0] = 505.0;
    p.GongYi[0].DuiHuo1.Count = 1;
    p.GongYi[0].DuiHuo1.Items[0].q1 = 30.0;
    p.BackfillTop = 4.125;
    p.DiZhi.Holes[0].Layers[1].BottomElev = -21.5;
    // q starts with three default entries, so a loader that appended to them or merely overwrote
    // the first ones would not end with two.
    p.MatGJ.pop_back();
    p.MatTL[3].CAbove = 12.0;

    TempFolder tmp;
    ASSERT_EQ(p.SaveData(tmp / "工程.dat"), 1);
    CMTGongCheng q;
    q.Text1 = "loader";
    q.TextInt = 3;
    ASSERT_EQ(q.LoadData(tmp / "工程.dat"), 1);
    EXPECT_EQ(SavedBytes(q), SavedBytes(p));
    EXPECT_EQ(q.Text1, "loader");
    EXPECT_EQ(q.TextInt, 3);
    EXPECT_EQ(q.BaseInfo.WharfName, "某港,5号泊位");
    EXPECT_EQ(q.BaseInfo.ProjectNumber, "GC-2026  -17");
    EXPECT_EQ(q.BaseInfo.RailCount, 3);
    EXPECT_EQ(q.BaseInfo.Ints[2], 9);
    EXPECT_EQ(q.ShipCount, 2);
    EXPECT_EQ(q.Ships[1].Name, "二号船");
    EXPECT_EQ(q.Ships[1].Deadweight, 70000.0);
    EXPECT_EQ(q.ShuiWei[4].Elevation, 1.25);
    EXPECT_EQ(q.ShuiWei[2].Waves[1].Height, 3.5);
    EXPECT_EQ(q.ShuiLiu.Values[5], 0.75);
    EXPECT_EQ(q.IceCount, 1);
    EXPECT_EQ(q.Ice[0].Thickness, 0.45);
    EXPECT_EQ(q.Winds[2].Speed, 30.5);
    EXPECT_EQ(q.DiZhen.Intensity, 2);
    EXPECT_EQ(q.GongYi[1].FrontRailDistance, 2.5);
    EXPECT_EQ(q.GongYi[1].Cranes[1].Outriggers[3].StateLoads[0], 505.0);
    EXPECT_EQ(q.GongYi[0].DuiHuo1.Items[0].q1, 30.0);
    EXPECT_EQ(q.BackfillTop, 4.125);
    EXPECT_EQ(q.DiZhi.Holes[0].Layers[1].BottomElev, -21.5);
    EXPECT_EQ(q.MatGJ.size(), 2u);
    EXPECT_EQ(q.MatTL[3].CAbove, 12.0);

    // Unopenable files: nothing read, nothing written.
    EXPECT_EQ(q.LoadData(tmp / "missing.dat"), 0);
    EXPECT_EQ(q.SaveData(tmp / "no/such/folder.dat"), 0);
    EXPECT_EQ(q.BackfillTop, 4.125);
    EXPECT_EQ(q.Load_Data(nullptr), 0);
    EXPECT_EQ(q.Save_Data(nullptr), 0);
}

// The hand-written older files; each lists its expected values.
TEST(GmProject, OlderFiles) {
    auto folder = PluginFolder();
    const CMTGongCheng v0 = Loaded("project_v0.txt");
    EXPECT_EQ(v0.BaseInfo.WharfName, "甲乙丙丁戊己庚辛壬癸子丑寅卯辰");
    EXPECT_EQ(v0.BaseInfo.ProjectNumber, "GC-7");
    EXPECT_EQ(v0.BaseInfo.WharfType, 2);
    EXPECT_EQ(v0.BaseInfo.ImportanceFactor, 1.1);
    EXPECT_EQ(v0.BaseInfo.BedTop, -12.5);
    EXPECT_EQ(v0.BaseInfo.RailCount, 2);
    EXPECT_EQ(v0.ShipCount, 2);
    EXPECT_EQ(v0.Ships[0].Name, "甲");
    EXPECT_EQ(v0.Ships[1].Deadweight, 70000.0);
    EXPECT_EQ(v0.GongYi[0].FrontRailDistance, 4.5);
    EXPECT_EQ(v0.GongYi[0].CraneCount, 0);
    EXPECT_EQ(v0.GongYi[1].FrontRailDistance, 3.0);
    EXPECT_EQ(v0.DiZhi.HoleCount, 1);
    EXPECT_EQ(v0.DiZhi.Holes[0].LayerCount, 0);
    EXPECT_EQ(v0.MatGJ.size(), 1u);
    EXPECT_EQ(v0.MatTL[0].Name, "抛填块石");
    EXPECT_EQ(v0.BackfillTop, 0.0);

    const CMTGongCheng v1 = Loaded("project_v1_ship0.txt");
    EXPECT_EQ(v1.BaseInfo.WharfName, "一号码头");
    EXPECT_EQ(v1.BaseInfo.ProjectNumber, "GC-1");
    EXPECT_EQ(v1.BaseInfo.RailCount, 2);
    // Here one ship named 未命名 stands in the list, whereas the version 2 file below yields a count
    // of 0; the loader has to keep these two forms apart.
    EXPECT_EQ(v1.ShipCount, 1);
    EXPECT_EQ(v1.Ships[0].Name, "未命名");
    EXPECT_EQ(v1.Ships[0].Deadweight, 50000.0);
    EXPECT_EQ(v1.ShuiLiu.Values[3], 1.0);
    EXPECT_EQ(v1.ShuiLiu.Values[5], 0.0);
    EXPECT_EQ(v1.BackfillTop, 2.5);

    CMTGongCheng v2;
    // Loaded cannot be used here, as the project needs values of its own first. The file replaces
    // the first block, while 8.0 and one crane must survive in the second.
    v2.GongYi[1].FrontRailDistance = 8.0;
    v2.GongYi[1].CraneCount = 1;
    auto in = calcframe::TextFile::FromBytes(gm_test::Fixture("conditions", "project_v2_ship0.txt"));
    ASSERT_EQ(v2.Load_Data(in.get()), 1);
    EXPECT_EQ(v2.BaseInfo.RailCount, 3);
    EXPECT_EQ(v2.ShipCount, 0);
    EXPECT_EQ(v2.GongYi[0].FrontRailDistance, 4.5);
    EXPECT_EQ(v2.GongYi[0].CraneCount, 0);
    EXPECT_EQ(v2.GongYi[1].FrontRailDistance, 8.0);
    EXPECT_EQ(v2.GongYi[1].CraneCount, 1);
    EXPECT_EQ(v2.IceCount, 1);
    EXPECT_EQ(v2.Ice[0].Thickness, 0.5);
    EXPECT_EQ(v2.Ice[0].Real4, 500.0);
    EXPECT_EQ(v2.BackfillTop, -1.25);

    const CMTGongCheng many = Loaded("project_ship25.txt");
    // The list stops at 20, but surplus ships must still be read past: the levels below and the
    // check for leftover bytes in Loaded depend on it.
    EXPECT_EQ(many.ShipCount, 20);
    EXPECT_EQ(many.Ships[19].Name, "船20");
    EXPECT_EQ(many.Ships[19].Deadweight, 20000.0);
    EXPECT_EQ(many.ShuiWei[0].Elevation, 7.5);
    EXPECT_EQ(many.ShuiWei[4].Elevation, 1.5);
    EXPECT_EQ(many.IceCount, 0);
    EXPECT_EQ(many.BackfillTop, 3.0);
}

// A wharf name of 400 GBK bytes is read whole and the records after it stay
// in step; a file that ends before the geology is refused.
TEST(GmProject, LongNameAndShortFile) {
    auto folder = PluginFolder();
    CMTGongCheng p;
    std::string name;
    // The character takes two GBK bytes, which makes 400 in the file, and several in UTF-8, so it
    // is appended as a string and not as one char.
    for (int i = 0; i < 200; ++i) name += "港";
    p.BaseInfo.WharfName = name;
    p.BaseInfo.ProjectNumber = std::string(350, '7');
    p.BackfillTop = -3.5;
    CMTGongCheng q;
    auto in = calcframe::TextFile::FromBytes(SavedBytes(p));
    ASSERT_EQ(q.Load_Data(in.get()), 1);
    EXPECT_EQ(q.BaseInfo.WharfName, name);
    EXPECT_EQ(q.BaseInfo.ProjectNumber, std::string(350, '7'));
    EXPECT_EQ(q.BackfillTop, -3.5);
    EXPECT_EQ(SavedBytes(q), SavedBytes(p));

    // Only the base information and the ship line: cut short.
    CMTGongCheng r;
    in = calcframe::TextFile::FromBytes("1,1,0,0,1,1,6.1,-9,-17,1,1,0,2\nA\nB\n2\n1,3\n");
    // The last line announces one ship whose record is missing. Load_Data answers 0 and leaves the
    // reason in LoadFault.
    EXPECT_EQ(r.Load_Data(in.get()), 0);
    EXPECT_NE(r.LoadFault.find("文件可能不完整"), std::string::npos) << r.LoadFault;
}

TEST(GmProject, CheckData) {
    auto folder = PluginFolder();
    struct Case {
        const char* what;
        void (*change)(CMTGongCheng&);
        // Made up of 1 for errors and 2 for warnings: the case without materials has both and
        // gives 3.
        int code;
        std::vector<std::string> errors, warnings;
    };
    // The upper limit is tested from both sides: a user level of 5.821 exceeds the default extreme
    // high of 5.82 and warns, while 5.82 itself passes. The lists are compared whole, so their
    // order counts and an unexpected message fails the case.
    const Case cases[] = {
        {"new project", [](CMTGongCheng&) {}, 0, {}, {}},
        {"user level above the extreme high",
         [](CMTGongCheng& p) { p.ShuiWei[4].Elevation = 5.821; },
         2,
         {},
         {"警告:自定义水位应低于极端高水位，高于极端低水位!"}},
        {"user level equal to the extreme high", [](CMTGongCheng& p) { p.ShuiWei[4].Elevation = 5.82; }, 0, {}, {}},
        {"design high below the design low",
         [](CMTGongCheng& p) { p.ShuiWei[1].Elevation = 0.5; },
         2,
         {},
         {"警告:设计高水位应低于极端高水位，高于设计低水位!", "警告:设计低水位应低于设计高水位，高于极端低水位!"}},
        {"level equal to the front bottom",
         [](CMTGongCheng& p) {
             // Equality with the bottom at -17 warns, unlike equality with the extreme high. The
             // user level is moved along with the extreme low one; as the two are then equal, no
             // range warning joins the two expected.
             p.ShuiWei[3].Elevation = -17.0;
             p.ShuiWei[4].Elevation = -17.0;
         },
         2,
         {},
         {"警告:极端低水位高程应高于码头前沿泥面高程!", "警告:自定义水位高程应高于码头前沿泥面高程!"}},
        {"zero wave period",
         [](CMTGongCheng& p) { p.ShuiWei[2].Waves[1].Period = 0.0; },
         2,
         {},
         {"警告:设计低水位使用期非工作状态波浪周期为零!"}},
        {"no materials",
         [](CMTGongCheng& p) {
             p.MatGJ.clear();
             p.MatTL.clear();
             // Not exactly zero, yet reported as zero: the check works with a tolerance.
             p.ShuiWei[0].Waves[2].Period = 1e-6;
         },
         3,
         {"错误:构件材料至少应存在一种!", "错误:填料材料至少应存在一种!"},
         {"警告:极端高水位使用期工作状态波浪周期为零!"}},
    };
    for (const Case& c : cases) {
        CMTGongCheng p;
        c.change(p);
        std::vector<std::string> errors, warnings;
        EXPECT_EQ(p.CheckData(errors, warnings), c.code) << c.what;
        EXPECT_EQ(errors, c.errors) << c.what;
        EXPECT_EQ(warnings, c.warnings) << c.what;
    }

    // Entries the caller put in count towards the code.
    const CMTGongCheng p;
    std::vector<std::string> errors, warnings = {"caller"};
    // CheckData does not clear the lists. A default project alone would give 0, and the caller's
    // one warning makes it 2, so a caller who wants a code for the project alone has to pass empty
    // lists.
    EXPECT_EQ(p.CheckData(errors, warnings), 2);
}

// Without the default lists (an empty program folder) a new project has no
// materials; a relative program folder is never read.
TEST(GmProject, DefaultListsOnlyFromTheProgramFolder) {
    TempFolder tmp;
    std::filesystem::create_directory(tmp / "empty");
    {
        calcframe::Scoped<std::string> exe(G_strExePath, tmp / "empty/");
        const CMTGongCheng p;
        EXPECT_TRUE(p.MatGJ.empty());
        EXPECT_TRUE(p.MatTL.empty());
        std::vector<std::string> errors, warnings;
        EXPECT_EQ(p.CheckData(errors, warnings), 1);
        EXPECT_EQ(errors.size(), 2u);
    }
    const auto cwd = std::filesystem::current_path();
    // The working folder is moved to where the lists do exist, so an empty result proves that "./"
    // was refused and not merely that nothing was found there.
    std::filesystem::current_path(GRAVITYMODEL_PLUGIN_DIR);
    {
        calcframe::Scoped<std::string> exe(G_strExePath, "./");
        const CMTGongCheng p;
        EXPECT_TRUE(p.MatGJ.empty());
    }
    // The working folder belongs to the whole process; later tests would otherwise run in the
    // plug-in folder.
    std::filesystem::current_path(cwd);
}
