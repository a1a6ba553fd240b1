// Validation of a caisson section against itself and the wharf project.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/typed_format.h>
#include <spacekernel/polygon_set.h>

#include "gravitymodel/duanmian.h"
#include "gravitymodel/grqw_gongcheng.h"
#include "gravitymodel/option_lists.h"

namespace gravitymodel {

namespace {

using Messages = std::vector<std::string>;

// Overlap area up to which two shapes still count as merely touching, so shared edges raise no
// error.
constexpr double kAreaTol = 0.001;

CYqPolygonSet AsPolygonSet(const std::vector<double>& xs, const std::vector<double>& ys) {
    CYqPolygonSet set;
    set.Add_Polygon(static_cast<int>(xs.size()), xs.data(), ys.data(), 0);
    return set;
}

// Only x and y are taken over; the section is checked as a plane figure.
CYqPolygonSet AsPolygonSet(const CDPtArray& pts) {
    std::vector<double> xs, ys;
    for (const CDPoint& p : pts) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    return AsPolygonSet(xs, ys);
}

// Area of polygon i of the set (shoelace, unsigned).
double PieceArea(const CYqPolygonSet& set, int i) {
    const int n = set.Get_Polygoni_Vertex_Count(i);
    double twice = 0;
    // The index wraps at n to close the ring. A 2 by 2 square from (0,0) sums to 8 or -8 depending
    // on its direction, giving area 4. Without vertices the loop does not run and the area is 0.
    for (int j = 0; j < n; ++j) {
        double x0, y0, x1, y1;
        set.Get_Polygoni_Vertexj_XY(i, j, x0, y0);
        set.Get_Polygoni_Vertexj_XY(i, (j + 1) % n, x1, y1);
        twice += x0 * y1 - x1 * y0;
    }
    return std::fabs(twice) / 2;
}

// Largest piece of the intersection of the two polygons (0 when none).
double LargestOverlap(const CYqPolygonSet& a, const CYqPolygonSet& b) {
    CYqPolygonSet result;
    PolyA_InterSect_PolyB(a, b, result);
    double largest = 0;
    // Pieces are compared one by one, not summed: two slivers of 0.0008 give 0.0008, which stays
    // under kAreaTol.
    for (int i = 0; i < result.Get_PolygonCount(); ++i) largest = std::max(largest, PieceArea(result, i));
    return largest;
}

double FirstOverlap(const CYqPolygonSet& a, const CYqPolygonSet& b) {
    CYqPolygonSet result;
    PolyA_InterSect_PolyB(a, b, result);
    return result.Get_PolygonCount() > 0 ? PieceArea(result, 0) : 0.0;
}

// The front and back excavation lines: present, and not above the wall top.
void CheckExcavation(const CMTGeoTerrain& line, double top, const char* missing, const char* tooHigh,
                     Messages& errors) {
    if (line.SegCount <= 0) errors.emplace_back(missing);
    CDPtArray pts;
    line.TransToPLine(pts);
    for (const CDPoint& p : pts)
        if (p.y > top) {
            // One message per line is enough, however many points rise above the top. A point
            // exactly at the top passes.
            errors.emplace_back(tooHigh);
            break;
        }
}

// Transverse cells whose fill reaches above the bottom of the wall's
// embedded part.
void CheckCellFills(const CGRQWChenXiang_JuXing& cx, const CGRQWXiongQiang& wall, Messages& errors) {
    const double t = wall.m_tInsert;
    // A wall that does not reach into the caisson sets no limit on the fill.
    if (t <= 0) return;
    const double embedFrom = wall.FrontX + wall.m_bChamfer, embedTo = wall.FrontX + wall.m_b;
    // Height from the cell floor to the underside of the embedded part. With a caisson height of
    // 10, an insertion of 0.5 and a bottom slab of 0.6, fill may stand 8.9 high.
    const double h = cx.m_H - t - cx.m_tDB;
    // The count is limited before it indexes the cell arrays.
    const int rows = std::clamp(cx.m_nHQ, 0, CGRQWChenXiang_JuXing::kMaxCells);
    double x = cx.FrontX + cx.m_tQB;
    for (int i = 0; i < rows; ++i) {
        const double width = cx.m_HQB[static_cast<std::size_t>(i)];
        const double from = x, to = x + width;
        // Moved past the partition before any continue, so skipped cells still shift the position
        // of the next one.
        x = to + cx.GetT_ZGB(i);
        // The cell lies wholly beside the embedded part; meeting it only at an edge counts as
        // outside.
        if (to <= embedFrom || from >= embedTo) continue;
        // A corbel on the cell's seaward partition that passes the wall's
        // back face deep enough carries the wall.
        const CGRQWNiuTui& corbel = cx.m_NTInner;
        if (cx.m_bNT_ZGQ && corbel.IsHave() && from + corbel.Width > embedTo) {
            // The tests above place embedTo strictly between the corbel's root and its end, so
            // Width is positive and the fraction lies between 0 and 1. For width 1.0, root height
            // 1.2, end height 0.4 and a back face 0.5 into the cell, the depth there is 0.8; an
            // insertion of 0.5 is then carried and the cell is skipped.
            const double along = (embedTo - from) / corbel.Width;
            const double depth = corbel.RootHeight + (corbel.EndHeight - corbel.RootHeight) * along;
            if (depth >= t) continue;
        }
        // Every row takes row 0's fill when they share it.
        const CGRQWChenXiangTianLiao& fill = cx.m_TianLiao[static_cast<std::size_t>(cx.m_bTLSame ? 0 : i)];
        const int layers = std::clamp(fill.LayerCount, 0, 2);
        double service = 0, construction = 0;
        for (int k = 0; k < layers; ++k) {
            service += fill.ServiceHeight[static_cast<std::size_t>(k)];
            construction += fill.ConstructionHeight[static_cast<std::size_t>(k)];
        }
        // Service and construction fill are judged separately, so one cell can give two errors.
        // Fill level with the underside passes, and cells are numbered from 1 in the messages.
        if (service > h)
            errors.push_back(
                calcframe::FormatTyped("错误:横腔%d内使用期填料高度不能高于胸墙嵌入沉箱部分的底部!", i + 1));
        if (construction > h)
            errors.push_back(
                calcframe::FormatTyped("错误:横腔%d内施工期填料高度不能高于胸墙嵌入沉箱部分的底部!", i + 1));
    }
}

// The structure's outline as a terrain line: from the seaward bottom corner
// over the front toe, the structure and the cover slab down to the landward
// bottom corner.
CMTGeoTerrain StructureLine(const CDPtArray& outline) {
    CMTGeoTerrain line;
    line.SegCount = 0;
    const int n = outline.GetSize();
    if (n < 2) return line;
    double bottom = outline[0].y;
    for (const CDPoint& p : outline) bottom = std::min(bottom, p.y);
    auto onBottom = [&](int i) { return std::fabs(outline[i % n].y - bottom) < 1e-6; };
    // The outline runs clockwise: its bottom edge goes from the landward
    // corner to the seaward one.
    int start = 0;
    while (start < n && !(onBottom(start) && !onBottom(start + 1))) ++start;
    // No point on the bottom is followed by a higher one, as in a flat outline; the line goes back
    // without segments.
    if (start == n) return line;
    line.X0 = outline[start].x;
    line.Y0 = outline[start].y;
    // Each segment is stored as an offset from the previous point, and the walk ends at the first
    // return to the bottom, leaving the bottom edge out. The outline (0,0), (0,5), (4,5), (4,0)
    // gives the offsets (0,5), (4,0) and (0,-5).
    for (int k = 1; k < n; ++k) {
        const CDPoint& a = outline[(start + k - 1) % n];
        const CDPoint& b = outline[(start + k) % n];
        line.AddSection(b.x - a.x, b.y - a.y);
        if (onBottom(start + k)) break;
    }
    return line;
}

void CheckLayers(const CGRQWDuanMianBase& s, const CDPtArray& outline, Messages& errors) {
    const CSoilLayerDomain& domain = s.DiCeng.SoilDomain;
    Messages found;
    domain.CheckLayer(s.GroundLine, StructureLine(outline), found, "错误:");
    errors.insert(errors.end(), found.begin(), found.end());
    const CYqPolygonSet structure = AsPolygonSet(outline);
    for (int i = 0; i < static_cast<int>(domain.Layers.size()); ++i) {
        std::vector<double> xs, ys;
        domain.GetLayerNode(i, xs, ys);
        // Fewer than three nodes enclose no area, so there is nothing to intersect.
        if (xs.size() < 3) continue;
        if (LargestOverlap(AsPolygonSet(xs, ys), structure) > kAreaTol)
            errors.push_back(calcframe::FormatTyped("错误:编号为%d的地层与主体结构相交!", i + 1));
    }
}

}  // namespace

// Appends every finding to the caller's lists instead of stopping at the first, so one run shows
// them all. The part checks add to the same lists, and the result is derived from how far the
// lists have grown.
int CGRQWDuanMianBase::CheckData(const CGRQWGongCheng& project, Messages& errors, Messages& warnings) {
    const std::size_t errorsBefore = errors.size(), warningsBefore = warnings.size();
    // For a section of another kind the cast gives null: the caisson and cover slab checks are
    // skipped, and both slab thicknesses count as 0.
    const auto* section = dynamic_cast<const CGRQWDuanMian_ChenXiang*>(this);
    const CGRQWChenXiang_JuXing* cx = section ? section->ChenXiang.get() : nullptr;
    const CGRQWZhuTiJieGou* main = GetMainGouJianPtr();
    const double slabThickness = section ? section->GaiBan.GetH() : 0.0;
    const double bottomSlab = cx ? cx->m_tDB : 0.0;
    const double wallTop = XiongQiang.GetTopBG();

    if (main && main->FrontX > XiongQiang.m_b) errors.emplace_back("错误:胸墙未放置于沉箱之上!");
    if (cx) cx->CheckData(errors, warnings);
    XiongQiang.CheckData(slabThickness, errors, warnings);
    // Compares the top of the caisson's bottom slab with the underside of the embedded wall. With
    // the bed at -12.0 and a slab of 0.6, the wall may reach down to -11.4 and no lower.
    if (BedTopLevel + bottomSlab > XiongQiang.BottomY - XiongQiang.m_tInsert)
        errors.emplace_back("错误:胸墙不能嵌入到底板以下!");
    if (cx) CheckCellFills(*cx, XiongQiang, errors);

    CheckExcavation(FrontExcavation, wallTop, "错误:前开挖线应至少有一段!", "错误:前开挖线不能高于码头顶高程!",
                    errors);
    CheckExcavation(BackExcavation, wallTop, "错误:后开挖线应至少有一段!", "错误:后开挖线不能高于码头顶高程!",
                    errors);

    if (section && section->GaiBan.IsHave()) {
        CDPtArray wall, slab;
        XiongQiang.GetGouJianJiaoDianHaveInsert(XiongQiang.m_tInsert, wall);
        // Wall and slab are each shifted by their own top level, so that both polygons stand at
        // true elevations before they are intersected.
        wall.Offset(CDPoint(0, wallTop, 0));
        CGRQWGaiBan cover = section->GaiBan;
        cover.GetGouJianJiaoDian(slab);
        slab.Offset(CDPoint(0, cover.GetTopBG(), 0));
        if (FirstOverlap(AsPolygonSet(wall), AsPolygonSet(slab)) > kAreaTol)
            errors.emplace_back("错误:胸墙和盖板不能相交!");
    }

    // The layer check needs the outline of the whole structure, so it is formed here from the
    // section's current members.
    CDomainGouJian structure;
    Form_MainJieGouDomain(&structure);
    CheckLayers(*this, structure.Outline, errors);

    const CMTBaseInfo& info = project.BaseInfo;
    if (JiChuang.GetGCBottom() > info.FrontBottom) errors.emplace_back("错误:码头前沿底高程低于基床底高程!");
    // The tolerance absorbs rounding; the two levels are entered separately and must agree.
    if (std::fabs(wallTop - info.WharfTop) > 1e-6) errors.emplace_back("错误:胸墙顶高程不等于码头面高程!");

    CDPtArray excavation;
    FrontExcavation.TransToPLine(excavation);
    std::string geology;
    // The geology check supplies its own text, which only gets the common error prefix here.
    if (!project.DiZhi.CheckData(excavation, geology)) errors.push_back("错误:" + geology);

    // Bounded by both lists, since the index also picks the level's name for the message.
    for (std::size_t w = 0; w < project.ShuiWei.size() && w < G_strShuiWei.size(); ++w) {
        const double level = project.ShuiWei[w].Elevation;
        // The lower bound is the top of the caisson's bottom slab, using the project's bed level;
        // both bounds themselves are allowed.
        if (level < info.BedTop + bottomSlab || level > info.WharfTop)
            errors.push_back(calcframe::FormatTyped("错误:%s应处于沉箱底与码头顶之间!", G_strShuiWei[w]));
    }
    if (main && (project.BackfillTop < main->BottomY || project.BackfillTop > main->GetTopBG()))
        errors.emplace_back("错误:施工期墙后填料高程应处于沉箱顶底之间!");

    // Compared with the sizes at entry, so messages the caller already held do not count.
    const bool addedErrors = errors.size() > errorsBefore, addedWarnings = warnings.size() > warningsBefore;
    // A bit mask: 0 for no findings, 1 for errors, 2 for warnings, 3 for both.
    return (addedErrors ? 1 : 0) + (addedWarnings ? 2 : 0);
}

}  // namespace gravitymodel
