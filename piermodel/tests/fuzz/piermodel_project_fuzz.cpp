// The project file reader on arbitrary bytes: the input up to its first NUL
// byte is the document, the rest (when there is a NUL) the ship-load side
// file. A scheme taken is saved into a private folder, read back and saved
// again, and both saves must agree (or the second be a fixed point, where
// derived values of more digits than the text keeps round once); then the
// checks and the 3D walk run on it. A refused input costs its reading only.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <winport/text_file.h>

#include "piermodel/pdqw_fangan.h"
#include "piermodel/pdqw_jiegouduan.h"
#include "piermodel/project_document.h"

namespace {

// The private folder of this run, removed at exit.
struct RunFolder {
    RunFolder() {
        path = (std::filesystem::temp_directory_path() / "pm-project-fuzz-XXXXXX").string();
        if (!mkdtemp(path.data())) std::abort();
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

const std::string& Folder() {
    static const RunFolder folder;
    return folder.path;
}

std::string Saved(CPDQWFAData& data, const std::string& name) {
    const std::string path = Folder() + "/" + name + ".xml";
    if (data.SaveData(path.c_str()) != 1) std::abort();
    std::string xml, cb;
    winport::ReadFileBytes(path, xml);
    winport::ReadFileBytes(pier::ProjectSideFilePath(path), cb);
    return xml + '\0' + cb;
}

void Reload(const std::string& name, CPDQWFAData& data) {
    const std::string path = Folder() + "/" + name + ".xml";
    if (data.LoadData(path.c_str()) != 1) std::abort();
}

void Exercise(CPDQWFAData& data) {
    std::vector<CPDQWCheckMsg> msgs;
    for (auto& platform : data.ZT)
        for (auto& seg : platform->JGD) {
            seg->CheckZhuangMao("", msgs);
            seg->CheckZhuang("", msgs);
            seg->CheckHengLiang("", msgs);
            seg->CheckBan("", msgs, data.TopLevel);
            seg->CheckKCGJ("", msgs);
        }
    data.FormMe_3D();
    double n = 0, e = 0, b = 0, i = 0;
    data.GetNMBG(data.GetDY() / 2, &n, &e, &b, &i);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::size_t nul = input.find('\0');
    const std::string_view xml = input.substr(0, nul);
    std::string cb;
    if (nul != std::string_view::npos) cb = std::string(input.substr(nul + 1));
    const int kept = G_nFileVersion;
    CPDQWFAData data;
    std::string fault;
    const std::string* side = nul != std::string_view::npos ? &cb : nullptr;
    if (pier::ReadProjectDocument(xml, side, data, fault) == pier::kProjectTaken) {
        const std::string first = Saved(data, "a");
        CPDQWFAData again;
        Reload("a", again);
        const std::string second = Saved(again, "b");
        if (second != first) {
            CPDQWFAData third;
            Reload("b", third);
            if (Saved(third, "c") != second) std::abort();
        }
        Exercise(again);
    }
    G_nFileVersion = kept;
    return 0;
}
