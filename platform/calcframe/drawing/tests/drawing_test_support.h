#pragma once
// Helpers of the drawing tests: the installed shape fonts, a private
// folder, and the fixture drawing with every entity kind.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <winport/paths.h>

#include "calcframe/base_sgt.h"
#include "calcframe/shx.h"

namespace drawing_test {

// The build's install folder (tests run from <build>/tests).
inline std::string InstallFolder() { return winport::InstallFolder() + "../app/"; }

inline void LoadInstalledFonts() {
    G_ShapeFont.SetTxtFont(InstallFolder(), "TXT.SHX");
    G_ShapeFont.SetHzFont(InstallFolder(), "HZTXT.SHX");
}

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qbdraw-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
    }
    ~TempFolder() {
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// Every entity kind, Chinese text, the symbol code points, a block and its
// insert, a dimension and a hatch.
std::unique_ptr<CBase_SGT> AllEntitiesDrawing();

// The folder of the committed fixtures (given by the build: __FILE__ can be
// relative under a compiler cache).
inline std::string FixtureFolder() { return QB_DRAWING_FIXTURES; }

}  // namespace drawing_test
