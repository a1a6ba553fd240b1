// Plays the outside program that embeds the prestressed members of
// TendonCalc: `tendonharness axial <folder>` runs the axial-tension member
// in the framework's order on the member file of the folder (or the
// defaults) and leaves its data, result, sketch and document there.
#include <cstdio>
#include <filesystem>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>

#include "tendoncalc/wanqu_result.h"
#include "tendoncalc/zhouxin_data.h"
#include "tendoncalc/zhouxin_jisuan.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: tendonharness axial <folder>\n");
    return 2;
}

// The framework's work path for the length of one run.
class WorkPathFor {
public:
    explicit WorkPathFor(const std::string& folder) : saved_(G_strWorkPath) { G_strWorkPath = folder; }
    ~WorkPathFor() { G_strWorkPath = saved_; }
    WorkPathFor(const WorkPathFor&) = delete;
    WorkPathFor& operator=(const WorkPathFor&) = delete;

private:
    std::string saved_;
};

void PrintMessages() {
    for (const calcframe::Message& m : calcframe::Messages()) std::fprintf(stderr, "%s\n", m.text.c_str());
}

int RunAxial(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "tendonharness: no folder %s\n", folder.string().c_str());
        return 1;
    }
    std::string work = folder.string();
    if (work.back() != '/') work += '/';
    WorkPathFor workPath(work);
    CZhouXinData data;
    data.m_strFileStem = "ZhouXin";
    data.m_strCaption = "轴心受拉预应力构件";
    const std::string dataPath = (folder / data.GetDataFileName()).string();
    if (data.LoadData(dataPath) == -1) {
        std::fprintf(stderr, "tendonharness: %s refused: %s\n", dataPath.c_str(), data.m_strLoadFault.c_str());
        return 1;
    }
    CZhouXinJiSuan calc;
    calc.pData = &data;
    if (calc.CheckData() != 1) {
        PrintMessages();
        return 1;
    }
    calc.JiSuan();
    CZhouXinResult result;
    if (data.SaveData(dataPath) != 1 || result.SaveData((folder / data.GetResFileName()).string()) != 1) {
        std::fprintf(stderr, "tendonharness: cannot write into %s\n", work.c_str());
        return 1;
    }
    CRTF rtf;
    const std::string document = (folder / data.GetJssFileName(0)).string();
    if (rtf.Open(document) != 1) return 1;
    calc.CreateJss(0, &rtf);
    if (rtf.Close() != 1) {
        std::fprintf(stderr, "tendonharness: cannot write %s\n", document.c_str());
        return 1;
    }
    PrintMessages();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "axial") return RunAxial(argv[2]);
    return Usage();
}
