// tylprofiles <folder>: loads the folder's ZadeZuz_TYL.dat, checks and runs
// it, and prints every profile that has key points as CSV (depth, side, k,
// e, eH, eV, q), each under a "# <profile>" line.

#include <cstdio>
#include <string>

#include <calcframe/messages.h>

#include "earththrust/tuyali_ji_suan.h"

namespace {

// Loads one data file, checks it, runs the calculation and writes the resulting profiles to
// standard output as CSV, level by level: backfill, surcharge, strip and line loads in use, the
// same loads during construction, then passive pressure. Errors go to standard error, so the CSV
// stays clean for a reader. The exit code is 2 for a wrong argument count, 1 for an unreadable
// file or failed check, and 0 after printing. Profiles without key points are dropped here, which
// lets the loops walk whole index ranges.
void Print(const std::string& title, const TYLProfile& profile) {
    if (profile.empty()) return;
    std::printf("# %s\n", title.c_str());
    // A key point gives two lines with the same depth, upper before lower, so a jump in pressure
    // stays visible.
    for (const gravitymodel::CTYLKeyPt& p : profile)
        for (std::size_t i = 0; i < 2; ++i)
            std::printf("%f,%s,%f,%f,%f,%f,%f\n", p.Depth, i == 0 ? "upper" : "lower", p.k[i], p.e[i], p.eH[i], p.eV[i],
                        p.Spare[i]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tylprofiles <folder>\n");
        return 2;
    }
    std::string folder = argv[1];
    // An empty argument gets no slash, since that would turn the relative file name into one at
    // the root.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    CTuYaLiData data;
    if (data.LoadDataFromPath(folder + "ZadeZuz_TYL.dat") != 1) {
        std::fprintf(stderr, "cannot read %sZadeZuz_TYL.dat\n", folder.c_str());
        return 1;
    }
    CTuYaLiToolRes result;
    // The calculation and the result object must point to the same data, and the calculation needs
    // its result pointer before it runs.
    result.data = &data;
    CTuYaLiToolJiSuan calc;
    calc.data = &data;
    calc.result = &result;
    if (!calc.CheckData()) {
        for (const calcframe::Message& m : calcframe::Messages()) std::fprintf(stderr, "%s\n", m.text.c_str());
        return 1;
    }
    calc.JiSuan();
    for (int k = 0; k < data.levelCount; ++k) {
        const std::string level = std::to_string(k + 1) + " (" + data.levelName[static_cast<std::size_t>(k)] + ")";
        for (int phase : {0, 1})
            Print((phase ? "backfill level " : "construction backfill level ") + level,
                  result.backfill[CTuYaLiToolRes::BackfillIndex(k, phase)]);
        Print("surcharge level " + level, result.surcharge[static_cast<std::size_t>(k)]);
        // Walks every load slot up to the fixed maximum instead of the counts in the input.
        for (int g = 0; g < CTuYaLiData::kGroups; ++g)
            for (int m = 0; m < CTuYaLiData::kMaxLoads; ++m) {
                const std::string which = " group " + std::to_string(g + 1) + " load " + std::to_string(m + 1);
                Print("strip" + which + " level " + level,
                      result.distributedUse[CTuYaLiToolRes::UseLoadIndex(g, k, m)]);
                Print("line" + which + " level " + level,
                      result.concentratedUse[CTuYaLiToolRes::UseLoadIndex(g, k, m)]);
            }
        // Construction loads are indexed by level and load only; they have no group.
        for (int m = 0; m < CTuYaLiData::kMaxLoads; ++m) {
            const std::string which = " load " + std::to_string(m + 1);
            Print("construction strip" + which + " level " + level,
                  result.distributedBuild[CTuYaLiToolRes::BuildLoadIndex(k, m)]);
            Print("construction line" + which + " level " + level,
                  result.concentratedBuild[CTuYaLiToolRes::BuildLoadIndex(k, m)]);
        }
        Print("passive level " + level, result.passive[static_cast<std::size_t>(k)]);
    }
    return 0;
}
