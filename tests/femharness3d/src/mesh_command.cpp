// femharness3d mesh <model.dat> <out-dir>: fills the finite-element model
// of a structure file (FillFemData: meshing, beams, supports, groups and
// loads; a refused stage after the meshing is noted). Prints per area
// member its nodes and shells, the meshed area
// beside the area of its surface, and the inner edges that fewer or more
// than two shells share; writes the shells to <out-dir>/mesh.dxf.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <ostream>
#include <string>

#include "calcframe/dxf_3d.h"
#include "calcframe/typed_format.h"
#include "elemsolver/fem_data_easy3d.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/run_message_box.h"
#include "calcframe/random_order.h"
#include "elemsolver/tri_generator.h"
#include "femharness3d/harness3d.h"
#include "winport/paths.h"

namespace femharness3d {
namespace mesh_command {

double ShellArea(const CFemElement& e) {
    const CFemNode* a = e.m_nodes[0];
    const CFemNode* b = e.m_nodes[1];
    const CFemNode* c = e.m_nodes[2];
    const double u[3] = {b->m_x - a->m_x, b->m_y - a->m_y, b->m_z - a->m_z};
    const double v[3] = {c->m_x - a->m_x, c->m_y - a->m_y, c->m_z - a->m_z};
    return 0.5 * std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]);
}

// Twice the signed area, in the member's plane, of the polygon of a
// domain's division nodes: the lines chained end to start from the first.
double ChainArea(CFemEasy3D& driver, CJsDomain3D& d, const double* lamda) {
    std::vector<std::vector<CFemNode*>> lines;
    for (CJsLine3D* line : d.m_cLine) {
        lines.emplace_back();
        driver.AddLineSFemNode3D(line, lines.back());
    }
    if (lines.empty() || lines[0].empty()) return 0.0;
    std::vector<bool> used(lines.size(), false);
    std::vector<const CFemNode*> chain(lines[0].begin(), lines[0].end());
    used[0] = true;
    for (std::size_t step = 1; step < lines.size(); ++step)
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (used[k] || lines[k].empty()) continue;
            if (lines[k].back() == chain.back()) std::reverse(lines[k].begin(), lines[k].end());
            if (lines[k].front() != chain.back()) continue;
            chain.insert(chain.end(), lines[k].begin() + 1, lines[k].end());
            used[k] = true;
            break;
        }
    double twice = 0.0;
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        const CFemNode* a = chain[k];
        const CFemNode* b = chain[k + 1];
        const double ax = lamda[0] * a->m_x + lamda[1] * a->m_y + lamda[2] * a->m_z;
        const double ay = lamda[3] * a->m_x + lamda[4] * a->m_y + lamda[5] * a->m_z;
        const double bx = lamda[0] * b->m_x + lamda[1] * b->m_y + lamda[2] * b->m_z;
        const double by = lamda[3] * b->m_x + lamda[4] * b->m_y + lamda[5] * b->m_z;
        twice += ax * by - bx * ay;
    }
    return twice;
}

// Flat shells on a curved surface fall short of it by a part that grows
// with the square of the division length: 0.5 % at 0.25 m.
double FacetTolerance(const CJsDomain3D& d) {
    double longest = 0.25;
    for (const CJsLine3D* line : d.m_cLine) longest = std::max(longest, line->m_fDivLen);
    return 0.005 * (longest / 0.25) * (longest / 0.25);
}

// The area the member's shells should cover, and its relative tolerance:
// on a plane the polygon of the outline's division nodes less those of the
// openings (exact); on a curved surface the surface (flat shells, FacetTolerance);
// a negative area when there is no closed form (a spiral surface).
double ExpectedArea(CFemEasy3D& driver, CJsMianGouJian3D& member, double& tolerance) {
    CJsDomain3D& d = *member.m_pDomain;
    tolerance = 1e-9;
    std::vector<const CJsLine3D*> arcs;
    const CJsLine3D* straight = nullptr;
    for (const CJsLine3D* line : d.m_cLine) {
        if (line->m_nLineType != 0) arcs.push_back(line);
        else if (!straight) straight = line;
    }
    double lamda[9];
    member.GetDomainLamda(lamda);
    switch (d.m_nDomainType) {
    case 0:
    case 5: {
        double area = 0.0;
        if (d.m_nDomainType == 5 && d.m_cLine.size() == 2) {
            // Two circles: the ring between them.
            CJsDomain3D one, other;
            one.m_cLine = {d.m_cLine[0]};
            other.m_cLine = {d.m_cLine[1]};
            area = std::fabs(std::fabs(ChainArea(driver, one, lamda)) - std::fabs(ChainArea(driver, other, lamda))) / 2;
        } else {
            area = std::fabs(ChainArea(driver, d, lamda)) / 2;
        }
        for (CJsDomain3D* hole : member.m_cHole)
            if (hole && !(hole->m_fRegionThick > 0.0)) area -= std::fabs(ChainArea(driver, *hole, lamda)) / 2;
        return area;
    }
    case 1: {
        tolerance = FacetTolerance(d);
        const CJsNode3D* q = straight->m_pNode[0];
        const CJsNode3D* r = straight->m_pNode[1];
        return arcs[0]->m_fR * arcs[0]->m_fArcAngle * std::hypot(r->m_fx - q->m_fx, r->m_fy - q->m_fy, r->m_fz - q->m_fz);
    }
    case 2:
    case 3: {
        tolerance = FacetTolerance(d);
        double rec[28] = {};
        d.GetUnrollInfo(rec);
        const double r1 = arcs[0]->m_fR, r2 = arcs.size() > 1 ? arcs.back()->m_fR : 0.0;
        return (r1 + r2) * rec[24] * arcs[0]->m_fArcAngle / 2;
    }
    default: return -1.0;
    }
}

// Edges of the member's shells used by one shell only that do not join two
// division nodes of its outline or of an opening's outline, or used by
// more than two.
int UnsharedInnerEdges(CFemEasy3D& driver, CJsMianGouJian3D& member) {
    std::set<const CFemNode*> outline;
    std::vector<CJsDomain3D*> outlines{member.m_pDomain};
    for (CJsDomain3D* hole : member.m_cHole)
        if (hole && !(hole->m_fRegionThick > 0.0)) outlines.push_back(hole);
    std::vector<CFemNode*> division;
    for (CJsDomain3D* d : outlines)
        for (CJsLine3D* line : d->m_cLine) {
            division.clear();
            driver.AddLineSFemNode3D(line, division);
            outline.insert(division.begin(), division.end());
        }
    std::map<std::pair<const CFemNode*, const CFemNode*>, int> uses;
    for (const CFemElement* e : member.m_cFemEle)
        for (std::size_t k = 0; k < e->m_nodes.size(); ++k) {
            const CFemNode* a = e->m_nodes[k];
            const CFemNode* b = e->m_nodes[(k + 1) % e->m_nodes.size()];
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    int unshared = 0;
    for (const auto& [edge, count] : uses) {
        if (count == 2) continue;
        if (count == 1 && outline.count(edge.first) && outline.count(edge.second)) continue;
        ++unshared;
    }
    return unshared;
}

int MeshModelFile(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: femharness3d mesh <model.dat> <out-dir>\n";
        return 2;
    }
    CFemDataEasy3D model;
    if (!ReadModel(args[0], model, err)) return 1;
    std::string step;
    if (!PrepareModel(model, step)) {
        err << "femharness3d: " << step << " failed: " << LastFailureText() << '\n';
        return 1;
    }
    CFemEasy3D driver;
    driver.m_pFemData = &model;
    driver.Clear();
    driver.Init();
    // A stage after the meshing may refuse the model's loads: the mesh is
    // checked all the same.
    if (const int filled = driver.FillFemData(); filled < 1)
        out << "fill stopped (" << filled << "): " << LastFailureText() << '\n';

    int failed = 0;
    for (const auto& member : model.m_cMianGJ) {
        if (member->m_bVirtual || !member->m_pDomain) continue;
        if (member->m_nPlateType == 2) {
            out << calcframe::FormatTyped("member %d rigid plate nodes %d", member->m_nID,
                                          static_cast<int>(member->m_cFemNode.size()))
                << '\n';
            continue;
        }
        double meshed = 0.0;
        for (const CFemElement* e : member->m_cFemEle) meshed += e->m_nodes.size() == 3 ? ShellArea(*e) : 0.0;
        double tolerance = 0.0;
        const double expected = ExpectedArea(driver, *member, tolerance);
        const bool areaHolds = expected < 0.0 || std::fabs(meshed - expected) <= tolerance * expected;
        const int unshared = UnsharedInnerEdges(driver, *member);
        out << calcframe::FormatTyped("member %d nodes %d shells %d area %.6f", member->m_nID,
                                      static_cast<int>(member->m_cFemNode.size()),
                                      static_cast<int>(member->m_cFemEle.size()), meshed)
            << (expected < 0.0 ? std::string(" (no closed form)")
                               : calcframe::FormatTyped(" expected %.6f %s", expected, areaHolds ? "passed" : "FAILED"))
            << calcframe::FormatTyped(" unshared inner edges %d", unshared) << '\n';
        if (!areaHolds || unshared != 0 || member->m_cFemEle.empty()) ++failed;
    }
    CDXF_3D dxf;
    float sizes[2] = {0.0f, 0.0f};
    for (const auto& element : driver.m_elements) element->DrawDXF(0, &dxf, sizes);
    const std::string path = winport::JoinPath(args[1], "mesh.dxf");
    if (!dxf.Write_MemDxf_To_File(path)) {
        err << "femharness3d: cannot write " << path << '\n';
        return 1;
    }
    return failed ? 1 : 0;
}

const CommandRegistration kMesh({"mesh", "<model.dat> <out-dir>", MeshModelFile});

}  // namespace mesh_command
}  // namespace femharness3d
