// femharness3d run <model.dat> <out.s2k> [<out-dir>]: the whole 3D chain as
// an outside program drives it. Fills and solves the model of a structure
// file for every load case its loads name, exports the mesh as SAP2000
// text, writes <out-dir>/disp.txt (the displacement table),
// <out-dir>/contours.dxf (the displacement and the σx contour maps side by
// side, each with its colour key) and <out-dir>/results.txt (per area member
// the extremes of the nine field slots, per line member its forces at eleven
// fractions, the fixture's probes beside their closed forms): with several
// cases results.txt gives each case, then all of them together, as every
// other output does (each case with factor 1).
// Then puts the solved model aside under <out-dir>/temp/, loads it into a
// fresh driver on a freshly read model and prints "reload: same" when every
// displacement and result reads back bit for bit. The out-dir defaults to
// the folder of the export. Exit 1 when a stage fails, a probe misses its
// closed form by more than 1 % or the reload differs.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "calcframe/chang.h"
#include "calcframe/globals.h"
#include "calcframe/typed_format.h"
#include "elemsolver/fem_data_easy3d.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "femharness3d/harness3d.h"
#include "winport/paths.h"
#include "winport/text_file.h"

namespace femharness3d {
namespace run_command {
namespace {

// An outside program reaches the driver's own export through its class.
class ExportingDriver : public CFemEasy3D {
public:
    using CFemEasy3D::WriteSAPTextModel_V8;
};

// Sets the driver's combination, which its results read (line members'
// displacements among them), and combines the displacements with it.
void Combine(CFemEasy3D& driver, const std::vector<double>& factors) {
    std::copy(factors.begin(), factors.end(), driver.LoadCaseFactors().begin());
    driver.Out_Disp(factors.data());
}

void Attach(CFemEasy3D& driver, CFemDataEasy3D& model) {
    driver.m_pFemData = &model;
    driver.Clear();
    driver.Init();
}

// The field slots' extremes of every area member, filled one member at a time.
std::string AreaMemberExtremes(CFemEasy3D& driver, CFemDataEasy3D& model) {
    std::string text;
    for (std::size_t m = 0; m < model.m_cMianGJ.size(); ++m) {
        const CJsMianGouJian3D& member = *model.m_cMianGJ[m];
        if (member.m_bVirtual) continue;
        CChang field;
        int members[2] = {1, static_cast<int>(m) + 1};
        if (!driver.FillChangNew(&field, 12, 1, members) || field.m_aNode.empty()) continue;
        text += calcframe::FormatTyped("area member %d nodes %d", member.m_nID, static_cast<int>(field.m_aNode.size()));
        for (int slot = 1; slot <= 9; ++slot) {
            float low = field.m_aNode.front().Value(slot), high = low;
            for (const CChangNode& node : field.m_aNode) {
                low = std::min(low, node.Value(slot));
                high = std::max(high, node.Value(slot));
            }
            text += calcframe::FormatTyped(" [%d] %.6e %.6e", slot, static_cast<double>(low),
                                           static_cast<double>(high));
        }
        text += "\n";
    }
    return text;
}

// The six forces of every real line member at eleven fractions.
std::string LineMemberForces(CFemEasy3D& driver, CFemDataEasy3D& model) {
    static constexpr int kCodes[6] = {8, 17, 18, 6, 9, 16};
    std::string text;
    for (const auto& member : model.m_cLineGJ) {
        if (member->m_bVirtual || !member->m_pJsLine) continue;
        double t[11], before[11], after[11];
        for (int i = 0; i < 11; ++i) t[i] = i / 10.0;
        for (int code : kCodes) {
            int count = 11;
            driver.GetLgjCurveNeiLi(member.get(), code, &count, t, before, after);
            text += calcframe::FormatTyped("line member %d code %d", member->m_nID, code);
            for (int i = 0; i < count; ++i) text += calcframe::FormatTyped(" %.6e/%.6e", before[i], after[i]);
            text += "\n";
        }
    }
    return text;
}

double RelativeError(double value, double exact) { return std::fabs(value - exact) / std::fabs(exact); }

// The radial displacement of a node about the z axis.
double Radial(const CFemNode& node) {
    return (node.m_fDisp[0] * node.m_x + node.m_fDisp[1] * node.m_y) / std::hypot(node.m_x, node.m_y);
}

// The open cylinder of cylinder.dat against membrane theory: at mid-height
// w = pR²/Et, σθ = pR/t (reference x along the ring) and the axial stress
// below 1 % of σθ, and no resultant reaction across the axis. The open tube
// ovalises almost freely (its inextensional modes meet bending stiffness
// only), so the irregular mesh's small asymmetries bend the ring: w is the
// ring's mean, over the nodes nearest 72 evenly spaced points of the
// mid-height circle, which those modes leave alone; each member's probe
// prints its own value beside it. Lines for results.txt and the output;
// false when one misses.
bool CylinderProbes(CFemEasy3D& driver, CFemDataEasy3D& model, std::string& text) {
    constexpr double R = 5.0, H = 10.0, t = 0.1, E = 3e7, p = 10.0;
    const double wExact = p * R * R / (E * t), sExact = p * R / t;
    if (model.m_cMianGJ.size() != 2) return false;
    bool met = true;
    for (std::size_t m = 0; m < 2; ++m) {
        CJsMianGouJian3D* member = model.m_cMianGJ[m].get();
        // The member's node nearest the middle of its half at mid-height
        // ((0, ±R, H/2), whichever side it covers): a point of the facets,
        // where the true circle lies off them by the sagitta.
        const CFemNode* probe = nullptr;
        double nearest = 1e30;
        for (const CFemNode* node : member->m_cFemNode) {
            const double d = std::hypot(node->m_x, R - std::fabs(node->m_y), node->m_z - H / 2.0);
            if (d < nearest) nearest = d, probe = node;
        }
        if (!probe) return false;
        const double x = probe->m_x, y = probe->m_y, z = probe->m_z;
        double d[6] = {}, forces[8] = {}, reaction = 0.0;
        driver.GetMidWeiYi(member, d, x, y, z, 0, &member->m_cFemEle);
        driver.GetMidNeiLi(&member->m_cFemEle, member, forces, x, y, z, &reaction);
        const double w = (d[0] * x + d[1] * y) / std::hypot(x, y);
        const double es = RelativeError(forces[5], sExact);
        const double axial = std::fabs(forces[6]) / sExact;
        met = met && es <= 0.01 && axial < 0.01;
        text += calcframe::FormatTyped(
            "probe member %d at %.3f %.3f %.3f: w %.9e; sigma_theta %.9e pR/t %.9e error %.6f%%; axial %.9e "
            "(%.6f%% of pR/t)\n",
            member->m_nID, x, y, z, w, forces[5], sExact, 100.0 * es, forces[6], 100.0 * axial);
    }
    double sumW = 0.0;
    constexpr int kSamples = 72;
    for (int k = 0; k < kSamples; ++k) {
        const double theta = 2.0 * std::numbers::pi * k / kSamples;
        const double aim[3] = {R * std::cos(theta), R * std::sin(theta), H / 2.0};
        const CFemNode* at = nullptr;
        double nearest = 1e30;
        for (const auto& node : driver.m_nodes) {
            const double dist = std::hypot(node->m_x - aim[0], node->m_y - aim[1], node->m_z - aim[2]);
            if (dist < nearest) nearest = dist, at = node.get();
        }
        sumW += Radial(*at);
    }
    const double w = sumW / kSamples, ew = RelativeError(w, wExact);
    met = met && ew <= 0.01;
    text += calcframe::FormatTyped("mid-height ring: w %.9e pR^2/Et %.9e error %.6f%%\n", w, wExact, 100.0 * ew);
    double sum[2] = {0.0, 0.0};
    for (const auto& node : driver.m_nodes) {
        if (!node->IsZhiZuo() || node->m_elements.empty()) continue;
        double r[6];
        if (!driver.GetNodeZhiFanLi(node->m_nNum, r)) continue;
        sum[0] += r[0], sum[1] += r[1];
    }
    const double scale = p * std::numbers::pi * 2.0 * R * H;
    const bool balanced = std::fabs(sum[0]) <= 1e-9 * scale && std::fabs(sum[1]) <= 1e-9 * scale;
    text += calcframe::FormatTyped("reactions x %.9e y %.9e (bound %.9e) %s\n", sum[0], sum[1], 1e-9 * scale,
                                   balanced ? "balanced" : "UNBALANCED");
    return met && balanced;
}

bool SameBits(const double* a, const double* b, std::size_t n) {
    return n == 0 || std::memcmp(a, b, n * sizeof(double)) == 0;
}

// Every node's displacements and case values and every load and result
// vector of the two drivers, bit for bit.
bool SameResults(const CFemEasy3D& first, const CFemEasy3D& second) {
    if (first.m_nodes.size() != second.m_nodes.size() || first.m_loads.size() != second.m_loads.size()) return false;
    if (!SameBits(first.m_loads.data(), second.m_loads.data(), first.m_loads.size())) return false;
    for (std::size_t i = 0; i < first.m_nodes.size(); ++i) {
        const CFemNode& a = *first.m_nodes[i];
        const CFemNode& b = *second.m_nodes[i];
        if (a.m_nNum != b.m_nNum || a.m_caseValues.size() != b.m_caseValues.size() ||
            !SameBits(a.m_fDisp, b.m_fDisp, std::size(a.m_fDisp)) ||
            !SameBits(a.m_caseValues.data(), b.m_caseValues.data(), a.m_caseValues.size()))
            return false;
    }
    return true;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2 && args.size() != 3) {
        err << "usage: femharness3d run <model.dat> <out.s2k> [<out-dir>]\n";
        return 2;
    }
    std::string folder = args.size() == 3 ? args[2] : winport::FolderOf(args[1]);
    if (folder.empty()) folder = winport::CurrentFolder();
    if (!winport::CreateFolders(winport::JoinPath(folder, "temp"))) {
        err << "femharness3d: cannot make " << folder << '\n';
        return 1;
    }
    CFemDataEasy3D model;
    if (!ReadModel(args[0], model, err)) return 1;
    ExportingDriver driver;
    Attach(driver, model);
    if (const int filled = driver.FillFemData(); filled < 1) {
        err << "femharness3d: the fill failed (" << filled << "): " << LastFailureText() << '\n';
        return 1;
    }
    const int cases = LoadCaseCount(model);
    driver.SetLoadCaseNum(cases);
    if (driver.Calculate(nullptr, nullptr, nullptr) < 1) {
        err << "femharness3d: the solve failed: " << LastFailureText() << '\n';
        return 1;
    }
    out << "load cases: " << cases << '\n';
    std::string results;
    if (cases > 1)
        for (int c = 1; c <= cases; ++c) {
            std::vector<double> single(static_cast<std::size_t>(cases), 0.0);
            single[static_cast<std::size_t>(c - 1)] = 1.0;
            Combine(driver, single);
            results += calcframe::FormatTyped("load case %d\n", c) + AreaMemberExtremes(driver, model) +
                       LineMemberForces(driver, model);
        }
    // Every output below holds the cases together, each with factor 1.
    const std::vector<double> factors(static_cast<std::size_t>(cases), 1.0);
    Combine(driver, factors);
    if (!driver.WriteSAPTextModel_V8(args[1].c_str())) {
        err << "femharness3d: cannot write " << args[1] << ": " << LastFailureText() << '\n';
        return 1;
    }
    if (!driver.writedisplacement(winport::JoinPath(folder, "disp.txt").c_str())) {
        err << "femharness3d: cannot write the displacement table: " << LastFailureText() << '\n';
        return 1;
    }
    if (!WriteContourMaps(driver, winport::JoinPath(folder, "contours.dxf"))) {
        err << "femharness3d: cannot write contours.dxf\n";
        return 1;
    }

    if (cases > 1) results += "load cases together\n";
    results += AreaMemberExtremes(driver, model) + LineMemberForces(driver, model);
    bool met = true;
    if (winport::FileNameOf(args[0]) == "cylinder.dat") {
        std::string probes;
        met = CylinderProbes(driver, model, probes);
        results += probes;
        out << probes;
    }
    if (!winport::WriteFileAtomic(winport::JoinPath(folder, "results.txt"), results)) {
        err << "femharness3d: cannot write results.txt\n";
        return 1;
    }

    G_strWorkPath = winport::AsFolder(folder);
    if (!driver.SaveTotalData()) {
        err << "femharness3d: SaveTotalData failed: " << LastFailureText() << '\n';
        return 1;
    }
    CFemDataEasy3D reread;
    if (!ReadModel(args[0], reread, err)) return 1;
    CFemEasy3D reloaded;
    Attach(reloaded, reread);
    if (!reloaded.LoadTotalData()) {
        err << "femharness3d: LoadTotalData failed: " << LastFailureText() << '\n';
        return 1;
    }
    Combine(reloaded, factors);
    const bool same = SameResults(driver, reloaded);
    out << (same ? "reload: same\n" : "reload: DIFFERENT\n");
    return met && same ? 0 : 1;
}

const CommandRegistration kRun({"run", "<model.dat> <out.s2k> [<out-dir>]", Run});

}  // namespace
}  // namespace run_command
}  // namespace femharness3d
