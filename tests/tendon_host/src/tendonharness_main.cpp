// Plays the outside programs that embed the prestressed members:
// `tendonharness axial <folder>` runs the axial-tension member of TendonCalc
// in the framework's order on the member file of the folder (or the
// defaults) and leaves its data, result, sketch and document there;
// `tendonharness wharfbeam <beam|slab> <folder>` fills SectionDesign's
// wharf-beam calculator as a wharf program does, runs it and writes its
// summary and a dump of its verdicts.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/text_file.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>

#include <sectiondesign/mt_beam_sec_calc.h>

#include "tendoncalc/wanqu_result.h"
#include "wharfbeam/wharf_scenarios.h"
#include "tendoncalc/zhouxin_data.h"
#include "tendoncalc/zhouxin_jisuan.h"

namespace {

// Picks one of two runs from the command line; each needs a folder that already exists, fills a
// calculation object, runs it and leaves its files in that folder. The exit code is 0 once a run
// is through, 1 for a failure that ends it and 2 for a wrong command line. The framework state is
// global, so each run sets what it needs and puts the old value back.
int Usage() {
    std::fprintf(stderr, "usage: tendonharness axial <folder>\n       tendonharness wharfbeam <beam|slab> <folder>\n");
    return 2;
}

// The framework's work path for the length of one run.
class WorkPathFor {
public:
    // The old path is taken in the initialiser list, before the body overwrites the global. The
    // destructor puts it back, so the early returns of RunAxial restore it too.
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
    // A path without a trailing slash gets one: run becomes run/, and run/ stays as it is. back()
    // needs a non-empty string, which the folder check above assures, as an empty path is no
    // directory.
    if (work.back() != '/') work += '/';
    WorkPathFor workPath(work);
    CZhouXinData data;
    data.m_strFileStem = "ZhouXin";
    data.m_strCaption = "轴心受拉预应力构件";
    const std::string dataPath = (folder / data.GetDataFileName()).string();
    // Only -1 ends the run; with any other return value the calculation goes on with what data
    // then holds.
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
    // The member data goes back to the path it was read from. If that write fails, || stops before
    // the result is written.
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

// The verdicts and designed values a wharf program reads back, one per line.
std::string VerdictDump(const CMTBeamSecCalc& c, int code) {
    std::string out;
    auto line = [&](const char* format, auto... values) {
        char text[256];
        // snprintf cuts a line at 255 characters instead of running past the buffer. The values go
        // through C varargs, which is why callers pass c_str() and not the string.
        std::snprintf(text, sizeof text, format, values...);
        out += text;
        out += '\n';
    };
    line("result %d", code);
    line("bottom tendons %s %.1f", c.m_Tendons[0].m_szOneEdgePJ.c_str(), c.m_dTendonArea[0]);
    line("top tendons %s %.1f", c.m_Tendons[1].m_szOneEdgePJ.c_str(), c.m_dTendonArea[1]);
    line("top bars %s %.1f", c.m_TopBars.m_szOneEdgePJ.c_str(), c.m_dTopBarArea);
    line("stirrups %s %.3f", c.m_GuJin.m_szPJ.c_str(), c.m_dAsvsMax);
    line("gamma %.4f Mcr %.3f bottom minimum %d", c.m_dGamma, c.m_dMcr, c.m_bBotMinOk);
    for (int s = 0; s < c.m_nCaseCount; ++s) {
        line("case %d loss %.2f sigmapc %.3f Mu %.2f/%d top min %d top crack %d bottom crack %d", s, c.m_dLoss[s][0],
             c.m_dSigmapc[s][1][0], c.m_dMu[s][0], c.m_bMuOk[s][0], c.m_bTopMinOk[s], c.m_bTopCrackOk[s],
             c.m_bBotCrackOk[s]);
    }
    for (int i = 0; i < 3; ++i) line("service width %d %.4f %d", i, c.m_dLastWidth[i], c.m_bLastWidthOk[i]);
    return out;
}

int RunWharfBeam(const std::string& scenario, const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "tendonharness: no folder %s\n", folder.string().c_str());
        return 1;
    }
    CMTBeamSecCalc calc;
    // The folder is checked first, so an unknown scenario word gives 2 only when the folder
    // exists.
    if (scenario == "beam") sdtest::wharf::Beam(calc);
    else if (scenario == "slab") sdtest::wharf::Slab(calc);
    else return Usage();
    const int savedEdition = G_guifan;
    // The global holds 2011 just for the calculation; the earlier value is back before the files
    // are written.
    G_guifan = 2011;
    const int code = calc.CalcAndChecking();
    G_guifan = savedEdition;
    auto summary = calcframe::TextFile::Open((folder / (scenario + "_summary.txt")).string(), "wt");
    if (!summary) return 1;
    calc.SaveResFile(summary.get());
    if (!summary->Close()) return 1;
    // The calculation's own code goes into the first line of the dump, not into the exit code.
    std::ofstream((folder / (scenario + "_verdicts.txt")).string()) << VerdictDump(calc, code);
    PrintMessages();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "axial") return RunAxial(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "wharfbeam") return RunWharfBeam(argv[2], argv[3]);
    return Usage();
}
