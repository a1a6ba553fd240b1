// femharness3d develop <model.dat> <out-dir>: develops every curved area
// member of a structure file into the plane and prints, per member, the
// developed area beside the area of its surface (a spiral surface: its plan
// area) and how far its boundary points come back from the way back; writes
// the developed outlines to <out-dir>/develop.dxf.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>

#include "calcframe/base_sgt.h"
#include "calcframe/typed_format.h"
#include "elemsolver/fem_data_easy3d.h"
#include "elemsolver/js_objects3d.h"
#include "elemsolver/surface3d.h"
#include "femharness3d/harness3d.h"
#include "winport/paths.h"

namespace femharness3d {
namespace {

constexpr double kPi = std::numbers::pi;

struct Plane {
    double x, y;
};

// The default stands for type 4 alone, because Develop passes on only types 1 to 4.
const char* Kind(int type) {
    switch (type) {
    case 1: return "cylinder";
    case 2: return "frustum";
    case 3: return "cone";
    default: return "spiral";
    }
}

// The frame the member's outline is developed in (rows x, y, z).
void DevelopmentFrame(CJsDomain3D& d, double* frame) {
    // Indices 0, 4 and 8 are the diagonal, so this is the identity. A spiral surface keeps it, and
    // so does a frustum or cone whose unroll data cannot be had.
    for (int k = 0; k < 9; ++k) frame[k] = k % 4 == 0 ? 1.0 : 0.0;
    if (d.m_nDomainType == 1) {
        d.GetColumnDomainLamda(frame);
    } else if (d.m_nDomainType == 2 || d.m_nDomainType == 3) {
        double rec[28] = {};
        if (d.GetUnrollInfo(rec)) d.GetYuantaiDomainLamda(rec, frame);
    }
}

// Multiplies by the first two rows only; the developed outline lies in the frame's xy plane, so
// its third coordinate is dropped.
Plane InFrame(const double* frame, const double* p) {
    return {frame[0] * p[0] + frame[1] * p[1] + frame[2] * p[2], frame[3] * p[0] + frame[4] * p[1] + frame[5] * p[2]};
}

// The signed sweep from s to e about c whose magnitude is nearest phi.
double SignedSweep(Plane c, Plane s, Plane e, double phi) {
    // The atan2 of cross and dot product gives the shorter way round, within ±π; `other` is the
    // opposite way between the same points. From 0° to 270° with phi = 3π/2, a0 is −π/2 and other
    // is 3π/2, so other is returned.
    const double a0 = std::atan2((s.x - c.x) * (e.y - c.y) - (s.y - c.y) * (e.x - c.x),
                                 (s.x - c.x) * (e.x - c.x) + (s.y - c.y) * (e.y - c.y));
    const double other = a0 - std::copysign(2 * kPi, a0);
    return std::fabs(std::fabs(a0) - phi) <= std::fabs(std::fabs(other) - phi) ? a0 : other;
}

// One developed boundary edge: straight, or an arc about its developed centre.
struct Edge {
    // The centre and radius count only where sweep is not 0; Area and DrawOutline both use a sweep
    // of 0 as the mark of a straight edge.
    Plane s, e, c;
    double sweep = 0.0;  // signed; 0 for a straight edge
    double r = 0.0;
};

// Needs the member developed beforehand, as it reads the unrolled points, centres and angles
// stored on the nodes and lines. Line i is taken to join node i to the next node, the last one
// closing the loop.
std::vector<Edge> DevelopedEdges(CJsDomain3D& d, const double* frame) {
    std::vector<Edge> edges;
    const std::size_t n = d.m_cNode.size();
    for (std::size_t i = 0; i < n && i < d.m_cLine.size(); ++i) {
        const CJsLine3D& line = *d.m_cLine[i];
        Edge edge{InFrame(frame, d.m_cNode[i]->m_fUnrollPt), InFrame(frame, d.m_cNode[(i + 1) % n]->m_fUnrollPt), {}};
        // The arcs of a cylinder unroll into straight lines, so only the other surfaces keep
        // curved edges.
        if (line.m_nLineType != 0 && d.m_nDomainType != 1) {
            edge.c = InFrame(frame, line.m_fUnrollCenter);
            edge.r = std::hypot(edge.s.x - edge.c.x, edge.s.y - edge.c.y);
            // A spiral surface is developed into its plan, where an arc keeps its own angle; on a
            // cone or frustum the developed angle differs from the real one.
            const double phi = d.m_nDomainType == 4 ? line.m_fArcAngle : line.m_fUnrollAngle;
            edge.sweep = SignedSweep(edge.c, edge.s, edge.e, phi);
        }
        edges.push_back(edge);
    }
    return edges;
}

// Chords by the shoelace rule, arcs adding their circular segments.
double Area(const std::vector<Edge>& edges) {
    double twice = 0.0;
    for (const Edge& e : edges) {
        twice += e.s.x * e.e.y - e.e.x * e.s.y;
        // A segment's area is r²(θ − sin θ)/2, left undivided because the sum holds twice the
        // area. The term takes the sign of the sweep, so an inner arc run backwards subtracts. For
        // a quarter ring of radii 1 and 2 the chords give 3 and the arcs (2π − 4) − (π/2 − 1), so
        // the area is 3π/4.
        if (e.sweep != 0.0) twice += e.r * e.r * (e.sweep - std::sin(e.sweep));
    }
    return std::fabs(twice / 2);
}

// Works from the original radii, angles and lengths rather than from the developed points, so that
// it can serve as a comparison for Area. A member without a curved edge gives 0.
double SurfaceArea(CJsDomain3D& d) {
    std::vector<const CJsLine3D*> curved;
    const CJsLine3D* straight = nullptr;
    for (const CJsLine3D* line : d.m_cLine) {
        if (line->m_nLineType != 0) curved.push_back(line);
        else if (!straight) straight = line;
    }
    if (curved.empty()) return 0.0;
    const double phi = curved[0]->m_fArcAngle;
    // With a single curved edge the second radius is 0, which covers a cone running to its apex.
    const double r1 = curved[0]->m_fR, r2 = curved.size() > 1 ? curved.back()->m_fR : 0.0;
    switch (d.m_nDomainType) {
    case 1: {
        const CJsNode3D* q = straight->m_pNode[0];
        const CJsNode3D* r = straight->m_pNode[1];
        return r1 * phi * std::hypot(r->m_fx - q->m_fx, r->m_fy - q->m_fy, r->m_fz - q->m_fz);
    }
    case 2:
    case 3: {
        double rec[28] = {};
        d.GetUnrollInfo(rec);
        // Lateral area of a frustum sector, with rec[24] entering as the slant length: radii 2 and
        // 1, slant 3 and angle π give 4.5π.
        return (r1 + r2) * rec[24] * phi / 2;
    }
    // Plan area between two arcs of the same angle: radii 3 and 1 over π give 4π.
    default: return phi / 2 * std::fabs(r1 * r1 - r2 * r2);
    }
}

void DrawOutline(CBase_SGT& dxf, const std::vector<Edge>& edges) {
    for (const Edge& e : edges) {
        if (e.sweep == 0.0) {
            dxf.Draw_Line(static_cast<float>(e.s.x), static_cast<float>(e.s.y), static_cast<float>(e.e.x),
                          static_cast<float>(e.e.y));
            continue;
        }
        const double a0 = std::atan2(e.s.y - e.c.y, e.s.x - e.c.x);
        // Chords are used for the drawing only; Area takes the arcs exactly. A quarter circle is
        // drawn in steps of about 2.8°, and the sign of the sweep sets the direction.
        constexpr int kSteps = 32;
        for (int k = 0; k < kSteps; ++k) {
            const double a = a0 + e.sweep * k / kSteps, b = a0 + e.sweep * (k + 1) / kSteps;
            dxf.Draw_Line(static_cast<float>(e.c.x + e.r * std::cos(a)), static_cast<float>(e.c.y + e.r * std::sin(a)),
                          static_cast<float>(e.c.x + e.r * std::cos(b)), static_cast<float>(e.c.y + e.r * std::sin(b)));
        }
    }
}

int Develop(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: femharness3d develop <model.dat> <out-dir>\n";
        return 2;
    }
    CFemDataEasy3D model;
    if (!ReadModel(args[0], model, err)) return 1;
    std::string step;
    if (!PrepareModel(model, step)) {
        err << "femharness3d: " << step << " failed: " << LastFailureText() << '\n';
        return 1;
    }
    auto dxf = CBase_SGT::NewMemDxf();
    // A member that cannot be developed is reported and skipped, so the others are still printed
    // and drawn; the exit code becomes 1 at the end.
    int failed = 0;
    for (const auto& member : model.m_cMianGJ) {
        CJsDomain3D* d = member->m_pDomain;
        if (!d || d->m_nDomainType < 1 || d->m_nDomainType > 4) continue;
        // Has to come first: it stores the unrolled coordinates that the way back, the frame and
        // the edges below all read.
        if (!elemsolver::GetQuMianUnroll(member.get(), model.m_fTol)) {
            err << "femharness3d: member " << member->m_nID << " cannot be developed\n";
            ++failed;
            continue;
        }
        // The largest distance between a boundary node and the point that the way back returns for
        // it, in the model's length unit.
        double residual = 0.0;
        for (const CJsNode3D* n : d->m_cNode) {
            double back[3];
            if (!elemsolver::GetQuMianRoll(member.get(), n->m_fUnrollPt[0], n->m_fUnrollPt[1], n->m_fUnrollPt[2], back,
                                           model.m_fTol)) {
                // Infinity keeps a point without a way back from passing as a small residual in
                // the printed line.
                residual = INFINITY;
                break;
            }
            residual = std::max(residual, std::hypot(back[0] - n->m_fx, back[1] - n->m_fy, back[2] - n->m_fz));
        }
        double frame[9];
        DevelopmentFrame(*d, frame);
        const std::vector<Edge> edges = DevelopedEdges(*d, frame);
        DrawOutline(*dxf, edges);
        const double developed = Area(edges), surface = SurfaceArea(*d);
        out << calcframe::FormatTyped("member %d %s developed area %.9f %s area %.9f", member->m_nID,
                                      Kind(d->m_nDomainType), developed, d->m_nDomainType == 4 ? "plan" : "surface",
                                      surface)
            << (residual <= 1e-9 ? " residual below 1e-9" : calcframe::FormatTyped(" residual %.3e", residual))
            << '\n';
    }
    const std::string path = winport::JoinPath(args[1], "develop.dxf");
    if (!dxf->Write_MemDxf_To_File(path)) {
        err << "femharness3d: cannot write " << path << '\n';
        return 1;
    }
    return failed ? 1 : 0;
}

const CommandRegistration kDevelop({"develop", "<model.dat> <out-dir>", Develop});

}  // namespace
}  // namespace femharness3d
