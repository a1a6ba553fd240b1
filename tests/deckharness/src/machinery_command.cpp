// machinery <slab-file> <loadset-file> <out-dir> [--construction] [--case k]
// [--turning] [--merge m]: the outside program's sweep of the machinery
// cases of a period (or of case k alone) over the slab, by the placement
// rule of machine_placements.h, in one solve. Prints the placement count
// per case with the closed count of a free case, the superposition check
// at the ten points, and writes the envelopes of the centre and mid-edge
// values with their placements (machinery.txt) and the band plot of Mx of
// the placement governing the centre Mx (band-mx.dxf).

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <calcframe/dxf.h>
#include <calcframe/show_dxf.h>
#include <calcframe/typed_format.h>

#include "deck_files.h"
#include "deckharness/registry.h"
#include "load_files.h"
#include "machine_sweep.h"
#include "value_checks.h"

namespace {

// Carries a sweep from the command line to its result files. The chosen cases of one period are
// expanded by PlaceCase into a single list, which SolveSweep solves together. The index in that
// list links the steps: it is the slab's load case, the place in the stations and points of the
// result and, plus one, the number printed. After the solve come the superposition check, the
// envelopes and the band plot. The exit code is 2 for wrong arguments and 1 for a failed step or
// check.
constexpr const char* kUsage =
    "<slab-file> <loadset-file> <out-dir> [--construction] [--case k] [--turning] [--merge 0|1|2]";

struct Options {
    std::string slab, loads, out;
    bool construction = false;
    int onlyCase = -1;
    deckharness::FreeSearch search;
};

// Options may stand anywhere among the three file names. An unknown option, or --case or --merge
// without a value, counts as a file name, so beside three real names it makes four and Parse
// fails.
bool Parse(const std::vector<std::string>& args, Options& o) {
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--construction") {
            o.construction = true;
        } else if (a == "--turning") {
            o.search.turning = 1;
        } else if (a == "--case" && hasValue) {
            // Counted from 0, while the output counts from 1: --case 0 runs what is printed as
            // case 1. A negative number keeps all cases.
            o.onlyCase = std::atoi(args[++i].c_str());
        } else if (a == "--merge" && hasValue) {
            // Values outside the range are pulled in, so 5 acts as 2.
            o.search.merge = std::clamp(std::atoi(args[++i].c_str()), 0, 2);
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 3) return false;
    o.slab = files[0], o.loads = files[1], o.out = files[2];
    return true;
}

// The labels follow the rows and columns that ReadStations fills, so a change of order there has
// to be made here too.
const char* const kStations[5] = {"centre", "edge 0 (y = Ly)", "edge 1 (y = 0)", "edge 2 (x = 0)", "edge 3 (x = Lx)"};
const char* const kValues[5] = {"Mx", "My", "Qx", "Qy", "w"};

// Gives the origin of each machine. "turned" needs both mirror flags, so a machine mirrored one
// way only is not marked.
std::string Describe(const deckharness::MachinePlacement& p) {
    std::string text = calcframe::FormatTyped("case %d", p.caseIndex + 1);
    for (const CJiXie& m : p.machines)
        text += calcframe::FormatTyped(" (%.3f, %.3f%s)", m.m_fX0, m.m_fY0, m.m_bMirrorL && m.m_bMirrorW ? " turned" : "");
    return text;
}

int Machinery(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    if (!Parse(args, o)) {
        err << "usage: deckharness machinery " << kUsage << "\n";
        return 2;
    }
    CJuXingBanJSFem slab;
    if (const int line = deckharness::ReadSlabFile(o.slab, slab)) {
        err << o.slab << ": line " << line << " is damaged\n";
        return 1;
    }
    CBanHeZai set;
    if (!deckharness::ReadRecordFile(o.loads, set)) {
        err << o.loads << ": not a whole load set\n";
        return 1;
    }
    // Cases hold indices into the machine list of their own period, so cases, machines and steps
    // must be switched together.
    auto& cases = o.construction ? set.m_aGK_SGQ : set.m_aGK;
    const auto& machines = o.construction ? set.m_aJX_SGQ : set.m_aJX;
    const float along = set.m_fStep[o.construction ? 4 : 2], across = set.m_fStep[o.construction ? 5 : 3];
    std::vector<deckharness::MachinePlacement> placements;
    for (int k = 0; k < static_cast<int>(cases.size()); ++k) {
        // A case number past the end leaves the list empty, which SolveSweep refuses with its
        // reason.
        if (o.onlyCase >= 0 && k != o.onlyCase) continue;
        const CLJGK& c = cases[static_cast<std::size_t>(k)];
        const auto one = deckharness::PlaceCase(c, k, machines, along, across, o.search, slab.m_fLx, slab.m_fLy);
        out << calcframe::FormatTyped("case %d %s: %d placements%s\n", k + 1, c.m_strName,
                                      static_cast<int>(one.size()), c.m_nPtNum > 0 ? " at its points" : "");
        placements.insert(placements.end(), one.begin(), one.end());
    }
    deckharness::SweepResult r;
    std::string reason;
    if (!deckharness::SolveSweep(slab, placements, r, reason)) {
        err << reason << "\n";
        return 1;
    }

    // Superposition: the case of every wheel against the sum of the cases.
    deckharness::ValueChecks checks{out};
    // Each of Mx, My and w is measured against its largest sum over the ten points, not the sum at
    // the same point, where a value near zero would blow up the ratio. With a largest sum of 50, a
    // deviation of 0.0001 gives 2e-6 and passes. The floor of 1e-12 avoids a division by zero when
    // all sums are zero.
    double worst = 0;
    for (std::size_t q = 0; q < 3; ++q) {
        double scale = 0;
        std::array<double, 10> sums{};
        for (std::size_t i = 0; i < 10; ++i) {
            for (const auto& p : r.points) sums[i] += p[i][q];
            scale = std::max(scale, std::fabs(sums[i]));
        }
        for (std::size_t i = 0; i < 10; ++i)
            worst = std::max(worst, std::fabs(r.together[i][q] - sums[i]) / std::max(scale, 1e-12));
    }
    const bool superposed = worst <= 1e-5;
    out << calcframe::FormatTyped("superposition of %d placements at the ten points: largest deviation %.3g of the "
                                  "largest value (1e-05) %s\n",
                                  static_cast<int>(placements.size()), worst, superposed ? "ok" : "FAILED");
    // A failed check does not stop the command: the files are still written, and the exit code
    // becomes 1 at the end.
    checks.ok = checks.ok && superposed;

    std::error_code ec;
    std::filesystem::create_directories(o.out, ec);
    std::ofstream envelope(o.out + "/machinery.txt", std::ios::binary);
    envelope << calcframe::FormatTyped("slab %.3f x %.3f, %d placements\n", slab.m_fLx, slab.m_fLy,
                                       static_cast<int>(placements.size()));
    for (std::size_t st = 0; st < 5; ++st)
        for (std::size_t q = 0; q < 5; ++q) {
            // g[0] is the placement of the least value and g[1] that of the greatest, both counted
            // from 0.
            const auto& g = r.governing[st][q];
            envelope << calcframe::FormatTyped(
                "%s %s: min %.4f at %d %s, max %.4f at %d %s\n", kStations[st], kValues[q],
                r.stations[static_cast<std::size_t>(g[0])][st][q], g[0] + 1,
                Describe(placements[static_cast<std::size_t>(g[0])]), r.stations[static_cast<std::size_t>(g[1])][st][q],
                g[1] + 1, Describe(placements[static_cast<std::size_t>(g[1])]));
        }
    // A file that could not be opened leaves the stream failed, so this one test also covers a
    // folder that was not created.
    if (!envelope.good()) {
        err << "cannot write machinery.txt\n";
        return 1;
    }
    // The placement of the largest centre Mx by magnitude.
    const auto& g = r.governing[0][0];
    // With a least value of -12 and a greatest of 8 the placement of -12 governs; on equal
    // magnitudes the least one is taken.
    const int governing = std::fabs(r.stations[static_cast<std::size_t>(g[0])][0][0]) >=
                                  std::fabs(r.stations[static_cast<std::size_t>(g[1])][0][0])
                              ? g[0]
                              : g[1];
    out << "centre Mx governed by placement " << governing + 1 << ": "
        << Describe(placements[static_cast<std::size_t>(governing)]) << "\n";
    const std::string band = o.out + "/band-mx.dxf";
    // SolveSweep ended on the joint case, so the governing placement must be selected before the
    // plot is drawn.
    slab.SetCurWZ(governing);
    // The viewer writes the drawing to the band file instead of showing it. It holds a reference
    // to the local band, so it is taken out again right after the plot, before band goes out of
    // scope.
    calcframe::SetDxfViewer([&band](const DXF& dxf, const CChang*) { return dxf.Write_MemDxf_To_File(band); });
    slab.ShowNLTu(1, 1);
    calcframe::SetDxfViewer({});
    if (!std::filesystem::exists(band)) {
        err << "no band plot\n";
        return 1;
    }
    return checks.ok ? 0 : 1;
}

const deckharness::RegisterCommand kMachinery("machinery", kUsage, Machinery);

}  // namespace
