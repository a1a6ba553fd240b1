// A tool whose module this installation lacks: a box says so, and nothing
// of the tool is started, created or counted.

#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include <launcher/runner.h>
#include <winport/ini.h>
#include <winport/paths.h>

#include "script_fixture.h"

namespace tool_not_provided_test {

using launcher_test::ScriptedLauncher;
using launcher_test::SkinDriver;

class ToolNotProvided : public ScriptedLauncher {};
class OutsideToolTiles : public ScriptedLauncher {};

TEST_F(ToolNotProvided, ClickShowsTheModuleAndLeavesNoTrace) {
    for (const char* code : {"TYL", "BHZ"}) {  // one with an example manager, one started at once
        SCOPED_TRACE(code);
        std::filesystem::remove(install_.Install() + ToolModulePath(code));
        script_.AnswerBox(ui::IDOK, "提示", ToolNotProvidedText(code));
        RunMain([&](SkinDriver& driver, launcher::CDlgMain& main) {
            EXPECT_TRUE(driver.Click(code));
            EXPECT_EQ(main.Data().useCounts[static_cast<std::size_t>(main.Data().ToolIndex(code))], 0);
        });
        EXPECT_FALSE(winport::FolderExists(install_.Work() + code));
        EXPECT_EQ(winport::GetPrivateProfileInt("Count", code, 0, install_.SettingsFile()), 0);
    }
    EXPECT_EQ(ToolNotProvidedText("TYL"), "该工具尚未提供。\n程序模块：GRQW/EarthThrust.so");
    EXPECT_TRUE(install_.Runs(0).empty());
}

// UX-3: the two outside programs' tiles say in the launcher's words that
// the tool is a program of its own that is not installed, not its file.
TEST_F(OutsideToolTiles, SaysTheProgramIsNotInstalled) {
    for (const auto& [outside, text] : {std::pair{"FF", "“防腐”是单独安装的程序，本机尚未安装。"},
                                        std::pair{"HMKT", "“护面块体”是单独安装的程序，本机尚未安装。"}}) {
        const std::string code = outside;
        SCOPED_TRACE(code);
        std::filesystem::remove(install_.Install() + ToolModulePath(code));
        EXPECT_EQ(ToolNotProvidedText(code), text);
        script_.AnswerBox(ui::IDOK, "提示", text);
        RunMain([&](SkinDriver& driver, launcher::CDlgMain&) {
            EXPECT_TRUE(driver.Click("btnList2"));  // their tiles are on the second page
            EXPECT_TRUE(driver.Click(code));
        });
    }
    EXPECT_TRUE(install_.Runs(0).empty());
}

}  // namespace tool_not_provided_test
