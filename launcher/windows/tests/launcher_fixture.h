#pragma once
// A scratch installation for the launcher window tests: an install folder
// with the default settings file, an empty module file for every tool of
// the table and, as "QuayHost", a program that records its arguments; the
// skins come from the source tree.

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <cstdlib>

#include <launcher/runner.h>
#include <launcher/settings.h>
#include <launcher/tool_registry.h>
#include <skinui/paint_manager.h>
#include <skinui/window.h>
#include <winport/paths.h>
#include <winport/text_file.h>

#include "scratch_folder.h"

namespace launcher_test {

namespace fs = std::filesystem;

class LauncherInstall {
public:
    LauncherInstall() {
        install_ = scratch_.File("install/");
        records_ = scratch_.File("argv/");
        winport::CreateFolders(install_);
        winport::CreateFolders(records_);
        // The user's folders inside the scratch folder, the settings as a
        // first start leaves them.
        ::setenv("XDG_CONFIG_HOME", scratch_.File("config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", scratch_.File("data").c_str(), 1);
        fs::copy_file(LAUNCHER_DEFAULT_INI, install_ + "QuayBench.ini");
        winport::CreateFolders(UserSettingsFolder());
        fs::copy_file(LAUNCHER_DEFAULT_INI, SettingsFile());
        fs::copy_file(LAUNCHER_ARGV_RECORDER, install_ + "QuayHost");
        for (const ToolTableRow& tool : kToolTable) {
            const std::string module = install_ + ToolModulePath(tool.code);
            winport::CreateFolders(winport::FolderOf(module));
            winport::WriteFileAtomic(module, "");
        }
        ::setenv("ARGV_RECORD_DIR", records_.c_str(), 1);
        skinui::CPaintManagerUI::SetInstance(install_);
        skinui::CPaintManagerUI::SetResourcePath(LAUNCHER_RES_DIR);
        skinui::CPaintManagerUI::SetResourceZip("");
    }
    ~LauncherInstall() {
        skinui::CollectReleasedWindows();
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
    }

    const std::string& Install() const { return install_; }
    std::string Work() const { return DefaultWorkFolder(); }
    std::string SettingsFile() const { return LauncherSettingsPath(UserSettingsFolder()); }
    std::string Scratch(const std::string& name) const { return scratch_.File(name); }
    // Neither the user's settings file nor the installation's.
    void RemoveSettingsFile() const {
        fs::remove(SettingsFile());
        fs::remove(install_ + "QuayBench.ini");
    }

    // The argument lists the recorder wrote, waiting up to two seconds for
    // `count` of them.
    std::vector<std::vector<std::string>> Runs(size_t count = 1) const {
        std::vector<std::vector<std::string>> runs;
        for (int attempt = 0; attempt < 200; ++attempt) {
            runs.clear();
            for (const auto& entry : fs::directory_iterator(records_)) {
                if (entry.path().extension() == ".part") continue;
                std::string text;
                winport::ReadFileBytes(entry.path().string(), text);
                std::vector<std::string> lines;
                size_t start = 0;
                for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
                    lines.push_back(text.substr(start, end - start));
                if (!lines.empty()) lines.erase(lines.begin());  // the count
                runs.push_back(lines);
            }
            if (runs.size() >= count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return runs;
    }

private:
    winport_test::ScratchFolder scratch_;
    std::string install_;
    std::string records_;
};

}  // namespace launcher_test
