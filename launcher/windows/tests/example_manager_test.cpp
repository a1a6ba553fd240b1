// The example manager against its list file.

#include <gtest/gtest.h>

#include <regex>

#include <launcher/dlg_example_manange.h>
#include <launcher/example_list.h>
#include <ui/messages.h>
#include <winport/ini.h>
#include <winport/paths.h>

#include "script_fixture.h"

namespace launcher_test {
namespace {

using launcher::CDlgExampleManange;

// Drives the example manager of the tool TYL through its buttons and tiles, and then reads the
// list file to see what was stored. A test writes a list if it needs one, queues name dialogs and
// box answers, runs the manager modally, and checks the file and the recorded tool starts
// afterwards. In the file, Total is the number of entries and Last the highest folder number given
// out; Name, Path and Time hold one key per entry, counted from 1. The ExampleList cases check the
// text and path helpers without a window.
class ExampleManagerTest : public ScriptedLauncher {
protected:
    std::string List() const { return launcher::ExampleListPath(install_.Work(), "TYL"); }
    std::string Read(const char* section, const std::string& key) const {
        return winport::GetPrivateProfileString(section, key.c_str(), "<none>", List());
    }
    // Call it before RunManager. The tool's folder is made here because the manager, which would
    // otherwise create it, has not run yet.
    void WriteList(const std::string& text) const {
        winport::CreateFolders(install_.Work() + "TYL/");
        winport::WriteFileAtomic(List(), text);
    }

    // Opens the manager of TYL; `body` drives it.
    void RunManager(const std::function<void(SkinDriver&, CDlgExampleManange&)>& body) {
        // The manager gets its folders through this data object, so it works on the scratch
        // installation and not on the user's own settings.
        CQuayBenchData data;
        data.installFolder = install_.Install();
        data.settingsFolder = UserSettingsFolder();
        data.workPath = install_.Work();
        auto* manager = skinui::NewWindow<CDlgExampleManange>();
        manager->SetToolCode("TYL");
        manager->SetData(data);
        manager->Create(nullptr, "", launcher::kLauncherDialogStyle, 0);
        manager->CenterWindow();
        // Holding `body` by reference is enough, as the handler runs inside ShowModal, before this
        // method returns.
        On("CDlgExampleManange", [&body](SkinDriver& driver) {
            body(driver, static_cast<CDlgExampleManange&>(driver.Window()));
            // Closes the manager after each body, so the bodies need not end the modal loop
            // themselves.
            driver.Click("EXAMPLEMANANGE_BTN_CLOSE");
        });
        manager->ShowModal();
    }

    // The next name dialog gets `name` and OK.
    void NameNext(const std::string& name) {
        // The name is captured by value because the handler runs long after this method has
        // returned. Several calls queue up and are used in order, one for each name dialog that
        // opens.
        On("CDlgExampleEdit", [name](SkinDriver& edit) {
            EXPECT_TRUE(edit.Type("EXAMPLEEDIT_EDIT_NAME", name));
            EXPECT_TRUE(edit.Click("EXAMPLEEDIT_BTN_OK"));
        });
    }
};

// With no examples the tile area still holds one item, the hint to create one, so GetCount is 1
// while Names is empty. The list file is created as well, with no content.
TEST_F(ExampleManagerTest, TheFirstOpeningCreatesTheFolderAndAnEmptyList) {
    RunManager([](SkinDriver& driver, CDlgExampleManange& manager) {
        EXPECT_TRUE(manager.Names().empty());
        auto* tiles = driver.Find("EXAMPLEMANANGE_TILE")->AsContainer();
        ASSERT_EQ(tiles->GetCount(), 1);
        EXPECT_EQ(tiles->GetItemAt(0)->GetText(), "没有找到对应的例题，请新建！");
        EXPECT_EQ(driver.Text("EXAMPLEMANANGE_TEXT_TITLE"), "土压力例题");
    });
    EXPECT_TRUE(winport::FolderExists(install_.Work() + "TYL/"));
    std::string text;
    EXPECT_TRUE(winport::ReadFileBytes(List(), text));
    EXPECT_TRUE(text.empty());
}

// Folder numbers are not reused. Three News make TYL1 to TYL3, deleting the second leaves Total at
// 2 and Last at 3, and the fourth New takes number 4, giving Total 3 and Last 4. Keys and tile
// names, by contrast, follow the position in the list, so the third tile is SAMPLE_BTN_TYL3
// although its folder is TYL4.
TEST_F(ExampleManagerTest, NewDeleteNewKeepsFolderNumbersAndOpensTheTool) {
    for (const char* name : {"A1", "A2", "A3", "A4"}) NameNext(name);
    script_.AnswerBox(ui::IDOK, "提示", "数据删除后将不可恢复");
    RunManager([](SkinDriver& driver, CDlgExampleManange& manager) {
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_NEW"));
        // The index counts from 0, and a new example becomes the selected one.
        EXPECT_EQ(manager.SelectedIndex(), 2);
        EXPECT_TRUE(driver.Click("SAMPLE_BTN_TYL2"));
        EXPECT_EQ(manager.SelectedIndex(), 1);
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_DEL"));
        // After a deletion nothing is selected, even though two examples remain.
        EXPECT_EQ(manager.SelectedIndex(), -1);
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_NEW"));
        EXPECT_EQ(manager.TileNames(), (std::vector<std::string>{"SAMPLE_BTN_TYL1", "SAMPLE_BTN_TYL2", "SAMPLE_BTN_TYL3"}));
    });
    EXPECT_EQ(Read("Num", "Total"), "3");
    EXPECT_EQ(Read("Num", "Last"), "4");
    const std::string w = install_.Work();
    EXPECT_EQ(Read("Path", "Example1"), w + "TYL/TYL1/");
    EXPECT_EQ(Read("Path", "Example2"), w + "TYL/TYL3/");
    EXPECT_EQ(Read("Path", "Example3"), w + "TYL/TYL4/");
    EXPECT_EQ(Read("Name", "Example3"), "A4");
    // Every New opened its example at once.
    const auto runs = install_.Runs(4);
    EXPECT_EQ(runs.size(), 4u);
    EXPECT_TRUE(winport::FolderExists(w + "TYL/TYL4/"));
}

// Starts from 71 stored examples, so that the first New reaches the limit of 72 and the second is
// refused.
TEST_F(ExampleManagerTest, TheListHoldsAtMost72Examples) {
    std::string text = "[Num]\nTotal=71\nLast=71\n[Name]\n";
    for (int i = 1; i <= 71; ++i) text += "Example" + std::to_string(i) + "=E" + std::to_string(i) + "\n";
    text += "[Path]\n";
    for (int i = 1; i <= 71; ++i)
        text += "Example" + std::to_string(i) + "=" + install_.Work() + "TYL/TYL" + std::to_string(i) + "/\n";
    WriteList(text);
    // One name is enough for two News, since the second is refused before it asks for a name.
    NameNext("E72");
    script_.AnswerBox(ui::IDOK, "提示", "例题个数已经达到上限(72个)，不能继续新建例题！");
    RunManager([](SkinDriver& driver, CDlgExampleManange& manager) {
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_NEW"));
        EXPECT_EQ(manager.Names().size(), 72u);
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_NEW"));
        EXPECT_EQ(manager.Names().size(), 72u);
    });
    EXPECT_EQ(Read("Num", "Total"), "72");
}

// Entry 2 has a path but no name. It is dropped, and "C" moves from key 3 to key 2 together with
// its path and its time. The new "D" then takes key 3, while its folder number comes from Last, 3
// + 1 = 4.
TEST_F(ExampleManagerTest, AnEntryWithoutANameIsDroppedAndTheListWrittenWithoutTheGap) {
    const std::string w = install_.Work();
    WriteList("[Num]\nTotal=3\nLast=3\n[Name]\nExample1=A\nExample3=C\n[Path]\nExample1=" + w +
              "TYL/TYL1/\nExample2=" + w + "TYL/TYL2/\nExample3=" + w + "TYL/TYL3/\n[Time]\nLast3=then\n");
    NameNext("D");
    RunManager([](SkinDriver& driver, CDlgExampleManange& manager) {
        EXPECT_EQ(manager.Names(), (std::vector<std::string>{"A", "C"}));
        // Without the rewrite, this New would land on the key of "C".
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_NEW"));
    });
    EXPECT_EQ(Read("Num", "Total"), "3");
    EXPECT_EQ(Read("Name", "Example2"), "C");
    EXPECT_EQ(Read("Path", "Example2"), w + "TYL/TYL3/");
    EXPECT_EQ(Read("Time", "Last2"), "then");
    EXPECT_EQ(Read("Name", "Example3"), "D");
    EXPECT_EQ(Read("Path", "Example3"), w + "TYL/TYL4/");
}

// Last is 5 with a single entry, so the test would notice if a rename took the folder number from
// the entry's position or gave out a new one.
TEST_F(ExampleManagerTest, RenameChangesOnlyTheName) {
    const std::string w = install_.Work();
    WriteList("[Num]\nTotal=1\nLast=5\n[Name]\nExample1=Old\n[Path]\nExample1=" + w + "TYL/TYL5/\n[Time]\nLast1=T\n");
    On("CDlgExampleEdit", [](SkinDriver& edit) {
        EXPECT_EQ(edit.Text("EXAMPLEEDIT_TEXT_TITLE"), "重新命名");
        EXPECT_EQ(edit.Text("EXAMPLEEDIT_EDIT_NAME"), "Old");
        // Type adds to the text already in the field, so "Old" becomes "Older".
        EXPECT_TRUE(edit.Type("EXAMPLEEDIT_EDIT_NAME", "er"));
        EXPECT_TRUE(edit.Click("EXAMPLEEDIT_BTN_OK"));
    });
    RunManager([](SkinDriver& driver, CDlgExampleManange&) { EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_RENAME")); });
    EXPECT_EQ(Read("Name", "Example1"), "Older");
    EXPECT_EQ(Read("Path", "Example1"), w + "TYL/TYL5/");
    EXPECT_EQ(Read("Time", "Last1"), "T");
    EXPECT_EQ(Read("Num", "Last"), "5");
    // With a count of 0, Runs returns after its first look and does not wait.
    EXPECT_TRUE(install_.Runs(0).empty());
}

// A double click on the tile starts the tool, stamps Last1 and raises the use count, which is
// checked both in the manager's data and under Count in the settings file.
TEST_F(ExampleManagerTest, OpenStartsTheToolAndStampsTimeAndCount) {
    const std::string w = install_.Work();
    WriteList("[Num]\nTotal=1\nLast=1\n[Name]\nExample1=A1\n[Path]\nExample1=" + w + "TYL/TYL1/\n");
    RunManager([](SkinDriver& driver, CDlgExampleManange& manager) {
        // The only example is already selected when the manager opens.
        EXPECT_TRUE(driver.Selected("SAMPLE_BTN_TYL1"));
        EXPECT_TRUE(driver.DoubleClick("SAMPLE_BTN_TYL1"));
        EXPECT_EQ(manager.Data().useCounts[11], 1);
    });
    const auto runs = install_.Runs(1);
    ASSERT_EQ(runs.size(), 1u);
    // A single argument carries five fields joined by commas: the example's folder, the tool code,
    // the module's path, the name ZADEZUZ_TuYaLi and a title made of the tool's name and the
    // example's name.
    EXPECT_EQ(runs[0][1], w + "TYL/TYL1/,TYL," + install_.Install() + "GRQW/EarthThrust.so,ZADEZUZ_TuYaLi,土压力-A1");
    // The time varies from run to run, so the form of the stamp is checked and not its value.
    EXPECT_TRUE(std::regex_match(Read("Time", "Last1"),
                                 std::regex("[0-9]{4}年[0-9]{2}月[0-9]{2}日 [0-9]{2}:[0-9]{2}:[0-9]{2}")));
    EXPECT_EQ(winport::GetPrivateProfileInt("Count", "TYL", 0, install_.SettingsFile()), 1);
}

// The list starts empty, gains B and C, and loses C, which was selected as the newest. B stays but
// is not selected, so the rename and the double click after the deletion have no example to act
// on.
TEST_F(ExampleManagerTest, RefusalsAndStaleSelections) {
    // Open, rename and delete are disabled without a selection: no box.
    script_.AnswerBox(ui::IDOK, "提示", "例题名称不能为空 !");
    script_.AnswerBox(ui::IDOK, "提示", "数据删除后将不可恢复");
    On("CDlgExampleEdit", [](SkinDriver& edit) {
        EXPECT_EQ(edit.Text("EXAMPLEEDIT_TEXT_TITLE"), "新建例题");
        EXPECT_TRUE(edit.Click("EXAMPLEEDIT_BTN_OK"));  // empty: refused, stays open
        EXPECT_TRUE(edit.Window().IsWindow());
        EXPECT_TRUE(edit.Type("EXAMPLEEDIT_EDIT_NAME", "B"));
        EXPECT_TRUE(edit.Click("EXAMPLEEDIT_BTN_OK"));
    });
    NameNext("C");
    RunManager([](SkinDriver& driver, CDlgExampleManange& manager) {
        // An empty list with the first index selected: nothing opens.
        EXPECT_TRUE(driver.DoubleClick("EXAMPLEMANANGE_TILE"));
        // Click returns true for a disabled button too. That nothing happened is shown after the
        // run, by the count of starts and the boxes that did not appear.
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_OPEN"));
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_NEW"));
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_NEW"));
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_DEL"));
        EXPECT_EQ(manager.Names(), (std::vector<std::string>{"B"}));
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_RENAME"));
        EXPECT_TRUE(driver.DoubleClick("EXAMPLEMANANGE_TILE"));
    });
    // The two News opened their examples; nothing else ran.
    EXPECT_EQ(install_.Runs(2).size(), 2u);
    EXPECT_FALSE(BoxShown("请先新建例题!"));
    EXPECT_FALSE(BoxShown("请先选中例题!"));
}

// UX-3: the name dialog takes Enter as OK and Escape as Cancel, in the
// name field as on the dialog.
class ExampleNameKeys : public ExampleManagerTest {};

// The first New goes through Enter twice, refused while the name is empty and accepted with "A".
// The second is left with Escape, so the typed "B" is dropped and the list holds just "A".
TEST_F(ExampleNameKeys, EnterIsOkAndEscapeIsCancel) {
    script_.AnswerBox(ui::IDOK, "提示", "例题名称不能为空 !");
    On("CDlgExampleEdit", [](SkinDriver& edit) {
        EXPECT_TRUE(edit.Key(skinui::VK_RETURN));  // empty: refused, stays open
        EXPECT_TRUE(edit.Window().IsWindow());
        EXPECT_TRUE(edit.Type("EXAMPLEEDIT_EDIT_NAME", "A"));
        EXPECT_TRUE(edit.Key(skinui::VK_RETURN));
    });
    On("CDlgExampleEdit", [](SkinDriver& edit) {
        EXPECT_TRUE(edit.Type("EXAMPLEEDIT_EDIT_NAME", "B"));
        EXPECT_TRUE(edit.Key(skinui::VK_ESCAPE));
    });
    RunManager([](SkinDriver& driver, CDlgExampleManange& manager) {
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_NEW"));
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_NEW"));
        EXPECT_EQ(manager.Names(), (std::vector<std::string>{"A"}));
    });
    EXPECT_TRUE(BoxShown("例题名称不能为空 !"));
    EXPECT_EQ(install_.Runs(1).size(), 1u);  // only A was opened
}

// Adds nothing to the fixture; it gives the button states a suite name of their own.
class ManagerButtons : public ExampleManagerTest {};

// 打开, 重命名 and 删除 are enabled exactly while an example is selected.
TEST_F(ManagerButtons, EntryCommandsNeedASelectedExample) {
    NameNext("A");
    NameNext("B");
    script_.AnswerBox(ui::IDOK, "提示", "数据删除后将不可恢复");
    RunManager([](SkinDriver& driver, CDlgExampleManange& manager) {
        // Reads the three buttons afresh at each call, in the order open, rename, delete, so one
        // comparison covers them all.
        const auto entryButtons = [&driver] {
            std::vector<bool> enabled;
            for (const char* name : {"EXAMPLEMANANGE_BTN_OPEN", "EXAMPLEMANANGE_BTN_RENAME", "EXAMPLEMANANGE_BTN_DEL"})
                enabled.push_back(driver.Find(name)->IsEnabled());
            return enabled;
        };
        const std::vector<bool> none{false, false, false};
        const std::vector<bool> all{true, true, true};
        EXPECT_EQ(entryButtons(), none);  // empty list
        EXPECT_TRUE(driver.Find("EXAMPLEMANANGE_BTN_NEW")->IsEnabled());
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_NEW"));
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_NEW"));
        EXPECT_EQ(manager.SelectedIndex(), 1);
        EXPECT_EQ(entryButtons(), all);
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_DEL"));
        EXPECT_EQ(manager.SelectedIndex(), -1);
        // "A" is still in the list here, so the buttons follow the selection and not the number of
        // examples.
        EXPECT_EQ(entryButtons(), none);
        EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_RENAME"));  // disabled: no dialog
        // Selecting the remaining tile by hand enables the three buttons again.
        EXPECT_TRUE(driver.Click("SAMPLE_BTN_TYL1"));
        EXPECT_EQ(entryButtons(), all);
    });
    EXPECT_EQ(install_.Runs(2).size(), 2u);
}

// The expected texts count a Latin letter as one and a Chinese character as two, with 24 as the
// most that fits uncut. Thirteen characters make 26, so the text is cut to at most 23; eleven
// characters make 22 and a twelfth would pass the limit, so eleven remain before the dots. Six
// characters make 12 and stay whole.
TEST(ExampleList, TileTextsAreCutAtWholeCharacters) {
    EXPECT_EQ(launcher::TileText(std::string(24, 'a')), std::string(24, 'a'));
    EXPECT_EQ(launcher::TileText(std::string(30, 'a')), std::string(23, 'a') + "...");
    std::string thirteen;
    for (int i = 0; i < 13; ++i) thirteen += "土";
    std::string eleven;
    for (int i = 0; i < 11; ++i) eleven += "土";
    EXPECT_EQ(launcher::TileText(thirteen), eleven + "...");
    EXPECT_EQ(launcher::TileText("土压力例题一"), "土压力例题一");
}

// A stored path is accepted if it names a numbered folder of the tool, and the result is that
// folder under the current work folder, ending in a slash. So "/old/place/TYL/TYL4/" becomes
// TYL/TYL4/ in the new place, while another tool's folder, the tool's own folder and an empty text
// give no result.
TEST(ExampleList, StoredPathsMustNameAFolderOfTheTool) {
    winport_test::ScratchFolder scratch;
    const std::string work = scratch.File("Work/");
    winport::CreateFolders(work + "TYL/TYL2/");
    winport::CreateFolders(scratch.File("elsewhere/"));
    // The link lies inside the tool's folder but leads out of the work folder, so a comparison of
    // the path's text alone would not reveal it.
    std::filesystem::create_symlink(scratch.File("elsewhere"), work + "TYL/link");
    const struct {
        std::string stored;
        std::optional<std::string> expected;
    } cases[] = {
        {work + "TYL/TYL2/", work + "TYL/TYL2/"},
        {work + "TYL/TYL7", work + "TYL/TYL7/"},                    // not created yet
        {"D:\\Work\\TYL\\TYL3\\", work + "TYL/TYL3/"},              // written on Windows
        {"/old/place/TYL/TYL4/", work + "TYL/TYL4/"},               // the work folder moved
        {work + "TYL/../../etc/", std::nullopt},
        {work + "TYL/link/", std::nullopt},                         // resolves outside
        {work + "TYL/", std::nullopt},
        {"/etc/", std::nullopt},
        {work + "BLL/BLL1/", std::nullopt},
        {"TYL5x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(launcher::ResolveExampleFolder(c.stored, work, "TYL"), c.expected) << c.stored;
}

// Follows the same rule through the window: the entry is listed and can be selected, but Open
// answers with a box and starts no tool.
TEST_F(ExampleManagerTest, AForeignStoredPathIsRefused) {
    WriteList("[Num]\nTotal=1\nLast=1\n[Name]\nExample1=X\n[Path]\nExample1=/etc/\n");
    script_.AnswerBox(ui::IDOK, "提示", "工作路径有误，请重新选择 !");
    RunManager([](SkinDriver& driver, CDlgExampleManange&) { EXPECT_TRUE(driver.Click("EXAMPLEMANANGE_BTN_OPEN")); });
    EXPECT_TRUE(install_.Runs(0).empty());
}

}  // namespace
}  // namespace launcher_test
