// The section's soil model: fixed nodes along the boundary between soil and
// structure, and the three structure regions.

#include <cmath>

#include "gravitymodel/duanmian.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

// The line's vertices after its start, x moving by dir·run.
std::vector<CDPoint> Vertices(const CMTGeoTerrain& line, double dir) {
    // The start point is left out because the callers test it separately. From (0, 0), a segment
    // (1, 1) with dir = -1 gives (-1, 1).
    std::vector<CDPoint> out;
    double x = line.X0, y = line.Y0;
    // Bounded by kMaxSegments as well as SegCount, so a count that is too large does not run past
    // Dx and Dy.
    for (int i = 0; i < line.SegCount && i < CMTGeoTerrain::kMaxSegments; ++i) {
        x += dir * line.Dx[static_cast<std::size_t>(i)];
        y += line.Dy[static_cast<std::size_t>(i)];
        out.emplace_back(x, y, 0);
    }
    return out;
}

}  // namespace

// Adds a node if it lies at least minHeight below yTop, with 0.001 of tolerance. The number is
// lowered before use: starting from id = 1 the nodes become 0, -1, -2. A skipped point uses up no
// number and also returns 1.
int CGRQWDuanMianBase::Add_DomainKPt_One(CDMDiCeng* model, double x, double y, double minHeight, double yTop,
                                         int& id) {
    if (!model || minHeight - 0.001 > yTop - y) return 1;
    CDMDiCeng_Node node;
    node.No = --id;
    node.X = x;
    node.Y = y;
    model->SoilDomain.NodesFix.push_back(node);
    return 1;
}

// Lists the bed's points in front of the wall first and then the front excavation line, leaving
// out those parts of the line that do not pass the bed's front toe.
void CGRQWDuanMianBase::Get_KeyPt_QiangQian(CDPtArray& pts) const {
    pts.RemoveAll();
    JiChuang.GetQiangQianJieDian(pts);
    const CMTGeoTerrain& line = FrontExcavation;
    const CDPoint& toe = JiChuang.FrontToe;
    if (line.SegCount <= 0) return;
    // The line's start counts if it is level with the toe or above it; a start lower than that by
    // more than kTol is dropped.
    if (line.Y0 > toe.y || std::fabs(line.Y0 - toe.y) <= kTol) pts.Add(CDPoint(line.X0, line.Y0, 0));
    // A vertex needs just one of the two: to be higher than the toe or to lie at a smaller x, by
    // at least kTol.
    for (const CDPoint& v : Vertices(line, -1))
        if (v.y - toe.y >= kTol || toe.x - v.x >= kTol) pts.Add(v);
}

// Rebuilds the fixed nodes from an empty list in a set order: wall back, main structure, bed
// behind, back excavation, front side. Points above the wall top are filtered out by
// Add_DomainKPt_One.
int CGRQWDuanMianBase::Ini_DomainTuCeng() {
    DiCeng.SoilDomain.NodesFix.clear();
    int id = 1;
    const double top = XiongQiang.GetTopBG();
    // id is captured by reference, so the numbering runs on through all the groups.
    auto add = [&](double x, double y) { Add_DomainKPt_One(&DiCeng, x, y, 0, top, id); };

    CDPtArray wall;
    XiongQiang.GetQiangBeiJieDian(wall);
    // A slab directly behind the wall with its bottom at the same level covers the lower end of
    // the wall's back, so the last wall point is replaced by the one where the shared contact
    // ends. With m_h = 3, h = 3 and a slab 1 thick, the new point is at 1 - 3 = -2 from the wall
    // top. If h equals the thickness, no point is added.
    if (auto* section = dynamic_cast<CGRQWDuanMian_ChenXiang*>(this); section && section->GaiBan.IsHave()) {
        const CGRQWGaiBan& slab = section->GaiBan;
        const double back = XiongQiang.FrontX + XiongQiang.m_b;
        if (std::fabs(slab.BottomY - XiongQiang.BottomY) < kTol && std::fabs(back - slab.FrontX) < kTol &&
            wall.GetSize() > 0) {
            wall.SetSize(wall.GetSize() - 1);
            const double h = (XiongQiang.m_nType == 2 || XiongQiang.m_nType == 3) ? XiongQiang.m_h1 : XiongQiang.m_h;
            if (std::fabs(h - slab.Thickness) > kTol)
                wall.Add(CDPoint(back, std::min(h, slab.Thickness) - XiongQiang.m_h, 0));
        }
    }
    // Wall points are stored from the wall top and need it added; the bed and excavation points
    // further down are already levels.
    for (int i = 0; i < wall.GetSize(); ++i) add(wall[i].x, top + wall[i].y);

    CDPtArray structure;
    Get_KeyPt_DMTuCeng_ZhuTi(structure);
    const auto* section = dynamic_cast<const CGRQWDuanMian_ChenXiang*>(this);
    const double slabTop = section ? section->GaiBan.GetTopBG() : 0.0;
    for (int i = 0; i < structure.GetSize(); ++i) {
        const double y = slabTop + structure[i].y;
        add(structure[i].x, y);
        // The node at the bed's top is still added and ends the walk, so outline points after it
        // do not become nodes. Both levels are narrowed to float before they are compared.
        if (std::fabs(static_cast<float>(y) - static_cast<float>(BedTopLevel)) < 1e-5f) break;
    }

    CDPtArray behind;
    JiChuang.GetQiangBeiJieDian(behind);
    for (int i = 0; i < behind.GetSize(); ++i) add(behind[i].x, behind[i].y);

    const CMTGeoTerrain& line = BackExcavation;
    const CDPoint& toe = JiChuang.BackToe;
    if (line.SegCount > 0) {
        if (line.Y0 + kTol > toe.y) add(line.X0, line.Y0);
        // Mirrors the front side's test: a vertex is kept if it is above the back toe or at a
        // larger x.
        for (const CDPoint& v : Vertices(line, 1))
            if (v.y - toe.y >= kTol || v.x - toe.x >= kTol) add(v.x, v.y);
    }

    CDPtArray front;
    Get_KeyPt_QiangQian(front);
    for (int i = 0; i < front.GetSize(); ++i) add(front[i].x, front[i].y);
    return 1;
}

// Fills three regions by fixed position: 0 the wall, 1 the main structure, 2 the bed.
int CGRQWDuanMianBase::Form_DomainGouJian() {
    Regions.resize(3);
    CDPtArray pts;
    XiongQiang.GetGouJianJiaoDian(pts);
    Regions[0].Outline.RemoveAll();
    for (int i = 0; i < pts.GetSize(); ++i) Regions[0].Outline.Add(CDPoint(pts[i].x, pts[i].y + XiongQiang.GetTopBG(), 0));
    Regions[0].GamaAbove = XiongQiang.Material.GamaAbove;
    Regions[0].GamaBelow = XiongQiang.Material.GamaBelow;
    // Emptied before the call because Form_MainJieGouDomain returns early when there is no
    // caisson; the old outline would otherwise stay.
    Regions[1].Outline.RemoveAll();
    Form_MainJieGouDomain(&Regions[1]);
    JiChuang.GetGouJianJiaoDian(FrontExcavation, BackExcavation, Regions[2].Outline);
    // The bed region has one pair of unit weights, taken from the first of JiChuang's two
    // materials.
    Regions[2].GamaAbove = JiChuang.Material[0].GamaAbove;
    Regions[2].GamaBelow = JiChuang.Material[0].GamaBelow;
    return 1;
}

// ---- caisson section ----

int CGRQWDuanMian_ChenXiang::Get_KeyPt_DMTuCeng_GaiBan(CDPtArray& pts) const {
    // Points are measured from the slab's top, so the underside is at -d. Without a slab the list
    // is empty.
    pts.RemoveAll();
    if (!GaiBan.IsHave()) return 0;
    const double xg = GaiBan.FrontX, w = GaiBan.Width, d = GaiBan.Thickness;
    // The front edge is exposed to soil only if there is a gap behind the wall: with the wall's
    // back at 2 and the slab's front at 3 both edges are listed, with no gap just the rear one.
    if (std::fabs(GaiBan.BottomY - XiongQiang.BottomY) < kTol && XiongQiang.FrontX + XiongQiang.m_b < xg) {
        pts.Add(CDPoint(xg, -d, 0));
        pts.Add(CDPoint(xg, 0, 0));
    }
    pts.Add(CDPoint(xg + w, 0, 0));
    pts.Add(CDPoint(xg + w, -d, 0));
    return pts.GetSize();
}

int CGRQWDuanMian_ChenXiang::Get_KeyPt_DMTuCeng_ChenXiang(CDPtArray& pts) {
    pts.RemoveAll();
    if (!ChenXiang) return 0;
    CDPtArray outline;
    ChenXiang->GetGouJianJiaoDian(outline);
    const double d = GaiBan.GetH();
    // The outline's first point is skipped. Subtracting d changes the reference from the caisson's
    // top to the slab's, and the walk ends at the first base point: with m_H = 10 and d = 1 that
    // point is stored at -11.
    for (int i = 1; i < outline.GetSize(); ++i) {
        pts.Add(CDPoint(outline[i].x, outline[i].y - d, 0));
        if (std::fabs(ChenXiang->m_H + outline[i].y) < kTol) break;
    }
    return pts.GetSize();
}

int CGRQWDuanMian_ChenXiang::Get_KeyPt_DMTuCeng_ZhuTi(CDPtArray& pts) {
    CDPtArray caisson;
    Get_KeyPt_DMTuCeng_ChenXiang(caisson);  // sets the corner points
    Get_KeyPt_DMTuCeng_GaiBan(pts);
    // When the slab ends flush with the caisson's corner, its lower rear point is no longer a
    // corner of the joint outline, so it is removed.
    if (pts.GetSize() > 0 && ChenXiang && std::fabs(GaiBan.FrontX + GaiBan.Width - ChenXiang->Corners[1].x) < kTol)
        pts.SetSize(pts.GetSize() - 1);
    for (int i = 0; i < caisson.GetSize(); ++i) pts.Add(caisson[i]);
    return pts.GetSize();
}

int CGRQWDuanMian_ChenXiang::Form_MainJieGouDomain(CDomainGouJian* region) {
    if (!region || !ChenXiang) return 1;
    CDPtArray pts;
    ChenXiang->GetGouJianJiaoDian(pts);
    region->GamaAbove = ChenXiang->Material.GamaAbove;
    region->GamaBelow = ChenXiang->Material.GamaBelow;
    // The outline is stored from the caisson's top, and the region needs absolute levels.
    const double lift = ChenXiang->GetTopBG();
    std::vector<CDPoint> out;
    for (int i = 0; i < pts.GetSize(); ++i) out.emplace_back(pts[i].x, pts[i].y + lift, 0);
    if (GaiBan.IsHave() && !out.empty()) {
        const double d = GaiBan.Thickness, w = GaiBan.Width;
        // With a flush rear edge the slab just makes the caisson taller, so raising the first two
        // points is enough: a top at 2 with a slab 1 thick moves to 3. The region still has the
        // caisson's unit weights throughout.
        if (std::fabs(GaiBan.FrontX + w - ChenXiang->Corners[1].x) < kTol && out.size() > 1) {
            out[0].y += d;
            out[1].y += d;
        } else {
            const double y0 = out[0].y;
            out[0].y += d;
            const double x = ChenXiang->FrontX + w;
            out.insert(out.begin() + 1, {CDPoint(x, y0 + d, 0), CDPoint(x, y0, 0)});
        }
    }
    region->Outline.RemoveAll();
    for (const CDPoint& p : out) region->Outline.Add(p);
    return 1;
}

}  // namespace gravitymodel
