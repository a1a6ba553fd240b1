// The host section's structure parts as fill regions of the stability
// tool: breast wall, cover slab and caisson body (rigid), and the bed.

#include <cmath>
#include <cstddef>
#include <string>

#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_fangan.h>

#include "stabilityarc/zhengti_data.h"
#include "zhengti_host_parts.h"

namespace {

// Cohesion and friction of a structure region: no strength of the soil's.
constexpr double kNoStrength = 10001.0;
constexpr double kSameNode = 0.00001;
// A water level above anything of a section: the part wholly submerged.
constexpr double kAboveEverything = 100000.0;

// Shoelace sum over the closed outline; the absolute value makes the direction of travel
// irrelevant. A 3 by 2 rectangle sums to 12 and gives 6, and an empty outline gives 0.
double PolygonArea(const CDPtArray& polygon) {
    double twice = 0.0;
    const int n = polygon.GetSize();
    for (int i = 0; i < n; ++i) {
        const CDPoint& a = polygon[i];
        const CDPoint& b = polygon[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2.0;
}

// Moves an outline given relative to a member's top to its real elevation; callers pass the top
// elevation as dy.
CDPtArray Lifted(const CDPtArray& outline, double dy) {
    CDPtArray moved;
    for (int i = 0; i < outline.GetSize(); ++i) moved.Add(CDPoint(outline[i].x, outline[i].y + dy, 0.0));
    return moved;
}

// The part of the polygon above (upper) or below the level.
CDPtArray ClipAtLevel(const CDPtArray& polygon, double level, bool upper) {
    CDPtArray out;
    const int n = polygon.GetSize();
    // The level itself counts as inside for both halves, so a corner lying on it belongs to the
    // upper and the lower part.
    auto inside = [&](const CDPoint& p) { return upper ? p.y >= level : p.y <= level; };
    for (int i = 0; i < n; ++i) {
        const CDPoint& a = polygon[i];
        const CDPoint& b = polygon[(i + 1) % n];
        if (inside(a)) out.Add(a);
        if (inside(a) != inside(b)) {
            // The ends lie on different sides, so b.y - a.y cannot be zero. For level 2 and an
            // edge from (0, 0) to (4, 8), t is 0.25 and the cut is at (1, 2).
            const double t = (level - a.y) / (b.y - a.y);
            out.Add(CDPoint(a.x + t * (b.x - a.x), level, 0.0));
        }
    }
    return out;
}

}  // namespace

// Appends one region to the domain and returns its position in Layers, or -1 when there is no
// domain or the polygon is empty. With perArea set, the three weights are totals for the whole
// piece and are divided by its area: 144 over an area of 6 becomes 24. A zero area leaves them
// undivided.
int CZhengTiWenDingData::AddDomain(const CDPtArray& polygon, double above, double saturated, double below,
                                   int perArea, const std::string& name) {
    if (m_pDomain == nullptr || polygon.GetSize() == 0) return -1;
    if (perArea) {
        const double area = PolygonArea(polygon);
        if (area > 0.0) {
            above /= area;
            saturated /= area;
            below /= area;
        }
    }
    gravitymodel::CDomainTuCeng region;
    for (int i = 0; i < polygon.GetSize(); ++i) {
        const CDPoint& p = polygon[i];
        int number = 0;
        bool found = false;
        // Corners that match an existing node within kSameNode on both axes reuse its number, so
        // touching regions share nodes. The search runs on after a hit, so the last match counts.
        for (const auto* nodes : {&m_pDomain->NodesFix, &m_pDomain->NodesAdd})
            for (const gravitymodel::CDMDiCeng_Node& node : *nodes)
                if (std::fabs(node.X - p.x) < kSameNode && std::fabs(node.Y - p.y) < kSameNode) {
                    number = node.No;
                    found = true;
                }
        if (!found) {
            gravitymodel::CDMDiCeng_Node node;
            // The number comes from the list size before the push: with five nodes stored the new
            // one is -5 and the next -6, so nodes added here do not repeat each other's numbers.
            node.No = -static_cast<int>(m_pDomain->NodesFix.size());
            node.X = p.x;
            node.Y = p.y;
            m_pDomain->NodesFix.push_back(node);
            number = node.No;
        }
        region.NodeNos.push_back(number);
    }
    region.SetName(name);
    region.GamaAbove = above;
    region.GamaSat = saturated;
    region.GamaBelow = below;
    region.CAbove = region.CBelow = kNoStrength;
    region.FaiAbove = region.FaiBelow = kNoStrength;
    m_pDomain->Layers.push_back(region);
    return static_cast<int>(m_pDomain->Layers.size()) - 1;
}

namespace stabilityarc_host {

void AddStructureRegions(CZhengTiWenDingData& data, const gravitymodel::CGRQWDuanMian_ChenXiang& section) {
    // The members' weight routines keep results in the member: they run on copies.
    gravitymodel::CGRQWXiongQiang wall = section.XiongQiang;
    CDPtArray outline, trench;
    wall.GetNoGrooveJiaoDian(outline, trench, 0.0);
    const double wallTop = wall.GetTopBG();
    // Gives the wall's total weight for a water level; the region below needs it for two levels.
    auto wallWeight = [&wall](double level) {
        gravitymodel::CMTGouJianGravity g;
        wall.GetGouJianW(0, level, g);
        return g.W;
    };
    const double wallDry = wallWeight(0.0);
    // The wall's weights are totals, hence perArea 1. The slab further down passes unit weights
    // from its material, hence 0.
    int index = data.AddDomain(Lifted(outline, wallTop), wallDry, wallWeight(kAboveEverything), wallDry, 1, "胸墙");
    // A failed add returns -1, which must not enter the list of rigid regions.
    if (index >= 0) data.m_GangXingQu.push_back(index);

    const gravitymodel::CGRQWGaiBan& slab = section.GaiBan;
    if (slab.IsHave()) {
        gravitymodel::CGRQWGaiBan copy = slab;
        CDPtArray pts;
        copy.GetGouJianJiaoDian(pts);
        index = data.AddDomain(Lifted(pts, slab.GetTopBG()), slab.Material.GamaAbove, slab.Material.GamaSat,
                               slab.Material.GamaBelow, 0, "盖板");
        if (index >= 0) data.m_GangXingQu.push_back(index);
    }

    if (section.ChenXiang) {
        gravitymodel::CGRQWChenXiang_JuXing caisson = *section.ChenXiang;
        CDPtArray pts;
        caisson.GetGouJianJiaoDian(pts);
        const double full = caisson.GetH();
        // Box and fill are weighed separately and summed, because the fill has its own water level
        // and period.
        auto weight = [&caisson](double level, int fillPeriod, double fillLevel) {
            gravitymodel::CMTGouJianGravity box, fill;
            caisson.GetGouJianW(0, level, box);
            caisson.GetTianLiaoW(0, fillLevel, fillPeriod, fill, nullptr);
            return box.W + fill.W;
        };
        // The three weights differ in state: no water, water over the full height inside and out,
        // and water in the fill alone with fill period 1.
        index = data.AddDomain(Lifted(pts, caisson.GetTopBG()), weight(0.0, 0, 0.0), weight(full, 0, full),
                               weight(0.0, 1, full), 1, "沉箱主体");
        if (index >= 0) data.m_GangXingQu.push_back(index);
    }

    const gravitymodel::CGRQWJiChuang& bed = section.JiChuang;
    CDPtArray bedOutline;
    bed.GetGouJianJiaoDian(section.FrontExcavation, section.BackExcavation, bedOutline);
    // Bed regions are not entered in m_GangXingQu. AddDomain has given them the structure's
    // friction values, so the material's own are written over those afterwards.
    auto addBed = [&data](const CDPtArray& polygon, const gravitymodel::CMTMaterial_TL& m, const char* name) {
        const int i = data.AddDomain(polygon, m.GamaAbove, m.GamaSat, m.GamaBelow, 0, name);
        if (i < 0) return;
        gravitymodel::CDomainTuCeng& region = data.m_pDomain->Layers[static_cast<std::size_t>(i)];
        region.FaiAbove = m.FaiAbove;
        region.FaiBelow = m.FaiBelow;
    };
    if (bed.TwoLayers) {
        // The split lies one lower-layer thickness above the bed's bottom: a bottom at -15 and
        // Thickness[1] of 2 give -13. Both clips cut the same edges at this level, so the two
        // layers meet in shared nodes.
        const double split = bed.GetGCBottom() + bed.Thickness[1];
        addBed(ClipAtLevel(bedOutline, split, true), bed.Material[0], "上基床");
        addBed(ClipAtLevel(bedOutline, split, false), bed.Material[1], "下基床");
    } else {
        addBed(bedOutline, bed.Material[0], "基床");
    }
}

}  // namespace stabilityarc_host
