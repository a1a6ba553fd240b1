// A tool whose module this installation lacks: a box says so, and nothing
// of the tool is started, created or counted.

#include <filesystem>

#include <gtest/gtest.h>

#include <launcher/runner.h>
#include <winport/ini.h>
#include <winport/paths.h>

#include "script_fixture.h"

namespace tool_not_provided_test {

using launcher_test::ScriptedLauncher;
using launcher_test::SkinDriver;

class ToolNotProvided : public ScriptedLauncher {};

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

}  // namespace tool_not_provided_test
