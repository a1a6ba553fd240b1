// femharness3d solve <model.dat> <out-dir>: fills the finite-element model
// of a structure file, solves it and writes the displacements to
// <out-dir>/displacements.txt. Prints per load case the sum of the
// reactions at the supported nodes beside the sum of the loads the model
// gives (point loads, line-load resultants of the real members and of the
// virtual ones an area load carries, area loads times their areas, the
// transferred loads, self weight in case 1), and the largest displacement.
// Exit 1 when a stage or the solve fails or a case is out of balance.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>

#include "calcframe/typed_format.h"
#include "elemsolver/fem_data_easy3d.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/load_frames3d.h"
#include "femharness3d/harness3d.h"
#include "winport/paths.h"

namespace femharness3d {
namespace solve_command {
namespace {

using Sums = std::vector<std::array<double, 3>>;

// Load cases count from 1 and the vector from 0, so case 2 goes to sums[1]. A case outside 1 to
// sums.size() is dropped silently. Only the first three components of v are read.
void Add(Sums& sums, int loadCase, const double* v, double factor) {
    if (loadCase < 1 || loadCase > static_cast<int>(sums.size())) return;
    for (int k = 0; k < 3; ++k) sums[static_cast<std::size_t>(loadCase - 1)][static_cast<std::size_t>(k)] += v[k] * factor;
}

// The resultant of a line load on its member, in global axes.
void LineLoadResultant(const CJsLineGouJian3D& member, const CJsLineLoad3D& load, Sums& sums, double tol) {
    CJsLine3D* line = member.m_pJsLine;
    const double p0[3] = {line->m_pNode[0]->m_fx, line->m_pNode[0]->m_fy, line->m_pNode[0]->m_fz};
    const double p1[3] = {line->m_pNode[1]->m_fx, line->m_pNode[1]->m_fy, line->m_pNode[1]->m_fz};
    double E[9];
    elemsolver::loads3d::LineFrame(p0, p1, E);
    // Loads flagged as local are turned from the member's frame E into global axes, and others are
    // copied unchanged. All sums are therefore in the axes in which the reactions are compared.
    const auto global = [&](const double* v, double* g) {
        if (load.m_bLocalCoor) elemsolver::loads3d::FromRows(E, v, g);
        else std::copy(v, v + 3, g);
    };
    // A line shorter than 0.001 counts as 0.001 long, so L is never zero.
    const double L = std::max(line->GetLength(), 0.001);
    double start[3], end[3];
    global(load.m_fStartP, start);
    global(load.m_fEndP, end);
    // Takes the largest magnitude of all six components, not just the three forces, after rounding
    // each to single precision. The comparison with tol therefore uses the rounded value.
    const auto largest = [](const double* v) {
        double m = 0.0;
        for (int k = 0; k < 6; ++k) m = std::max(m, static_cast<double>(std::fabs(static_cast<float>(v[k]))));
        return m;
    };
    switch (load.m_nLoadType) {
    // A concentrated load enters with its full value, without a length factor.
    case 1: {
        double g[3];
        global(load.m_fConcP, g);
        Add(sums, load.m_nGongKuangHao, g, 1.0);
        break;
    }
    // A uniform load is described by its start value alone; the end value is not read.
    case 2:
        if (largest(load.m_fStartP) > tol) Add(sums, load.m_nGongKuangHao, start, L);
        break;
    case 3:
    case 4: {
        // Type 3 averages both ends. Type 4 is a triangle: it falls to zero at the end if the
        // start value exceeds tol, and otherwise rises from zero. With start -6, end -2 and L = 3,
        // type 3 gives -4 * 3 = -12 and type 4 gives -3 * 3 = -9.
        const bool falls = load.m_nLoadType == 4 && largest(load.m_fStartP) > tol;
        const bool rises = load.m_nLoadType == 4 && !falls;
        for (int k = 0; k < 3; ++k) {
            const double mean = ((rises ? 0.0 : start[k]) + (falls ? 0.0 : end[k])) / 2.0;
            const double v[3] = {k == 0 ? mean : 0.0, k == 1 ? mean : 0.0, k == 2 ? mean : 0.0};
            Add(sums, load.m_nGongKuangHao, v, L);
        }
        break;
    }
    case 5:
        if (largest(load.m_fStartP) > tol || largest(load.m_fEndP) > tol) {
            const double mean[3] = {(start[0] + end[0]) / 2, (start[1] + end[1]) / 2, (start[2] + end[2]) / 2};
            // This kind is multiplied by its own loaded length m_fLoadLen, not by the member's
            // length L.
            Add(sums, load.m_nGongKuangHao, mean, load.m_fLoadLen);
        }
        break;
    default:
        break;  // temperatures and the kinds this driver does not apply
    }
}

// Sums the loads from the structure data rather than from the driver's load vectors, so the
// balance test in Solve compares the reactions with a separately computed total.
Sums AppliedByModel(CFemDataEasy3D& model, int cases) {
    Sums sums(static_cast<std::size_t>(cases), {0.0, 0.0, 0.0});
    const double tol = model.m_fTol;
    // Points along negative z. Weights are added with a positive factor and act downwards. Area
    // loads are added with -m_fQ, so m_fQ = -2 on an area of 10 gives -20 in z.
    const double down[3] = {0.0, 0.0, -1.0};
    for (const auto& point : model.m_cNode)
        for (const auto& load : point->m_cLoad) Add(sums, load->m_nGongKuangHao, load->m_fP, 1.0);
    // Virtual members count only when a load of a real area names them as host. The set holds each
    // such member once, so several area loads sharing a host do not count its line loads twice.
    std::set<const CJsLineGouJian3D*> carried;
    for (const auto& area : model.m_cMianGJ)
        for (const auto& load : area->m_cLoad)
            if (load->m_nHostType == 2 && load->m_pHostLineGJ && load->m_pHostLineGJ->m_bVirtual && !area->m_bVirtual)
                carried.insert(load->m_pHostLineGJ);
    for (const auto& member : model.m_cLineGJ) {
        if (!member->m_pJsLine) continue;
        if (member->m_bVirtual && !carried.count(member.get())) continue;
        for (const auto& load : member->m_cLoad) LineLoadResultant(*member, *load, sums, tol);
        // Self weight belongs to case 1 and uses the mean of the two end sections. With m_fGama =
        // 25, areas 0.1 and 0.3 and length 4, it is 25 * 0.2 * 4 = 20 downwards. Virtual members
        // add none.
        if (!member->m_bVirtual && std::fabs(member->m_fGama) > tol)
            Add(sums, 1, down, member->m_fGama * (member->m_fA[0] + member->m_fA[1]) / 2.0 * member->m_pJsLine->GetLength());
    }
    for (const auto& area : model.m_cMianGJ) {
        if (!area->m_pDomain) continue;
        const double size = area->m_pDomain->GetArea();
        // A virtual area adds its loads of m_nDaoHeType 0 to 4 over its whole domain, but no self
        // weight.
        if (area->m_bVirtual) {
            for (const auto& load : area->m_cLoad)
                if (load->m_nDaoHeType >= 0 && load->m_nDaoHeType <= 4) Add(sums, load->m_nGongKuangHao, down, -load->m_fQ * size);
            continue;
        }
        // Areas of plate type 2 add neither weight nor loads here.
        if (area->m_nPlateType == 2) continue;
        if (std::fabs(area->m_fGama) > 1e-5) Add(sums, 1, down, area->m_fGama * area->m_fThick * size);
        for (const auto& load : area->m_cLoad) {
            const int c = load->m_nGongKuangHao;
            // Host type 0 spreads the load over the member's whole area, and type 3 over the host
            // domain only.
            if (load->m_nHostType == 0) Add(sums, c, down, -load->m_fQ * size);
            else if (load->m_nHostType == 3 && load->m_pHostDomain)
                Add(sums, c, down, -load->m_fQ * load->m_pHostDomain->GetArea());
            else if (load->m_nHostType == 1 && load->m_pHostNode && !load->m_pHostNode->m_cLoad.empty())
                ;  // the host point's own load, counted with the point loads
        }
    }
    return sums;
}

// Returns 2 for wrong arguments and 1 when a stage fails, the table cannot be written or a case is
// out of balance.
int Solve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: femharness3d solve <model.dat> <out-dir>\n";
        return 2;
    }
    CFemDataEasy3D model;
    if (!ReadModel(args[0], model, err)) return 1;
    const int cases = LoadCaseCount(model);

    CFemEasy3D driver;
    // The model is attached before Clear and Init, and the fill comes after both. The number of
    // cases is set before Calculate.
    driver.m_pFemData = &model;
    driver.Clear();
    driver.Init();
    if (const int filled = driver.FillFemData(); filled < 1) {
        err << "femharness3d: the fill failed (" << filled << "): " << LastFailureText() << '\n';
        return 1;
    }
    driver.SetLoadCaseNum(cases);
    if (driver.Calculate(nullptr, nullptr, nullptr) < 1) {
        err << "femharness3d: the solve failed: " << LastFailureText() << '\n';
        return 1;
    }
    const Sums applied = AppliedByModel(model, cases);
    std::string table;
    int unbalanced = 0;
    for (int c = 1; c <= cases; ++c) {
        std::vector<double> factors(static_cast<std::size_t>(cases), 0.0);
        factors[static_cast<std::size_t>(c - 1)] = 1.0;
        // Must come before the loops below: it combines the displacements with a factor of 1 for
        // this case and 0 for the others, and they read the result.
        driver.Out_Disp(factors.data());
        std::array<double, 3> reaction{};
        for (const auto& node : driver.m_nodes) {
            // Supports to which no element is attached are left out of the sum.
            if (!node->IsZhiZuo() || node->m_elements.empty()) continue;
            double r[6];
            if (!driver.GetNodeZhiFanLi(node->m_nNum, r)) continue;
            for (int k = 0; k < 3; ++k) reaction[static_cast<std::size_t>(k)] += r[k];
        }
        // Because the test below is strict, at stays null when no node moves, and the position is
        // then printed as zeros.
        double largest = 0.0;
        const CFemNode* at = nullptr;
        for (const auto& node : driver.m_nodes) {
            const double d = std::sqrt(node->m_fDisp[0] * node->m_fDisp[0] + node->m_fDisp[1] * node->m_fDisp[1] +
                                       node->m_fDisp[2] * node->m_fDisp[2]);
            if (d > largest) largest = d, at = node.get();
            table += calcframe::FormatTyped("%d %d %.9e %.9e %.9e\n", c, node->m_nNum, node->m_fDisp[0],
                                            node->m_fDisp[1], node->m_fDisp[2]);
        }
        const auto& a = applied[static_cast<std::size_t>(c - 1)];
        // The floor of 1.0 keeps the bound usable for a case with little or no load. An applied
        // force of 5000 allows an error of 5e-6, and an unloaded case allows 1e-9.
        const double scale = std::max({std::fabs(a[0]), std::fabs(a[1]), std::fabs(a[2]), 1.0});
        bool balanced = true;
        // Reactions oppose the loads, so each pair must add up to nearly zero. A NaN fails the
        // comparison and marks the case as unbalanced.
        for (int k = 0; k < 3; ++k)
            balanced = balanced && std::fabs(reaction[static_cast<std::size_t>(k)] + a[static_cast<std::size_t>(k)]) <= 1e-9 * scale;
        unbalanced += balanced ? 0 : 1;
        out << calcframe::FormatTyped("case %d reactions %.9g %.9g %.9g applied %.9g %.9g %.9g %s", c, reaction[0],
                                      reaction[1], reaction[2], a[0], a[1], a[2], balanced ? "balanced" : "UNBALANCED")
            << calcframe::FormatTyped(" largest displacement %.9e at %.4f %.4f %.4f\n", largest, at ? at->m_x : 0.0,
                                      at ? at->m_y : 0.0, at ? at->m_z : 0.0);
    }
    const std::string path = winport::JoinPath(args[1], "displacements.txt");
    std::FILE* written = std::fopen(path.c_str(), "wb");
    // The result of fclose is tested as well, because buffered bytes may be written only then and
    // a full disk may show up that late. The folder must already exist, as fopen does not create
    // it.
    if (!written || std::fwrite(table.data(), 1, table.size(), written) != table.size() || std::fclose(written) != 0) {
        err << "femharness3d: cannot write " << path << '\n';
        return 1;
    }
    // The table is written before this point, so the displacements of an unbalanced run can still
    // be inspected.
    return unbalanced ? 1 : 0;
}

const CommandRegistration kSolve({"solve", "<model.dat> <out-dir>", Solve});

}  // namespace
}  // namespace solve_command
}  // namespace femharness3d
