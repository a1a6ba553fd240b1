// The rectangular caisson's outline, self-weight, cell and fill volumes,
// wall outlines and the weight of a block set into its top.

#include <algorithm>
#include <cmath>

#include <spacekernel/polygon_set.h>

#include "gravitymodel/chenxiang_juxing.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

// Volume moments of one side of the level: x across, h up.
struct Side {
    // Sums of volume and volume times position. Storing moments rather than centroids lets parts
    // be added or removed in sequence.
    double v = 0, mx = 0, mh = 0;
    // A sign of -1 takes a void out. A box of 100 at x = 5 less a cell of 40 at x = 4 leaves v =
    // 60 and mx = 340, so the centroid moves to 5.67.
    void Add(double vol, double x, double h, double sign = 1) {
        v += sign * vol;
        mx += sign * vol * x;
        mh += sign * vol * h;
    }
    // With next to no volume the default point is returned instead of a division by zero; callers
    // that shift the centroid test the volume first.
    CDPoint Centroid() const { return v > kThin ? CDPoint(mx / v, mh / v, 0) : CDPoint(); }
};

// Keeps both sides of the level and their combined centroid weighted by volume: 30 at x = 2 and 10
// at x = 6 give x = 3. If there is no volume, C stays as constructed.
CGRQWDeadWeightRes WeightRecord(double up, const CDPoint& cUp, double down, const CDPoint& cDown) {
    CGRQWDeadWeightRes r;
    r.VAbove = up;
    r.VBelow = down;
    r.CAbove = cUp;
    r.CBelow = cDown;
    r.V = up + down;
    if (r.V > kThin) {
        r.C.x = (up * cUp.x + down * cDown.x) / r.V;
        r.C.y = (up * cUp.y + down * cDown.y) / r.V;
        r.C.z = (up * cUp.z + down * cDown.z) / r.V;
    }
    return r;
}

// Add_Polygon wants separate coordinate arrays, so the points are split into two vectors; z is
// dropped.
CYqPolygonSet ToSet(const std::vector<CDPoint>& pts) {
    std::vector<double> xs, ys;
    for (const CDPoint& p : pts) xs.push_back(p.x), ys.push_back(p.y);
    CYqPolygonSet set;
    set.Add_Polygon(static_cast<int>(xs.size()), xs.data(), ys.data(), 0);
    return set;
}

}  // namespace

// Width between the front and rear faces at the wall, toes excluded, as m_B spans them too. The
// volume and outline methods use it as the position of the rear face.
double CGRQWChenXiang_JuXing::GetBoxWidth() const { return m_B - m_ToeQ.m_Len - m_ToeH.m_Len; }

// A symmetric recess repeats the front margin at the rear, so m_DLQ[3] is ignored in that case.
double CGRQWChenXiang_JuXing::GetDLQ_size4() const { return m_bDLQSym ? m_DLQ[0] : m_DLQ[3]; }

const CGRQWChenXiangTianLiao& CGRQWChenXiang_JuXing::FillOfRow(int i) const {
    // With m_bTLSame the rows share entry 0. Otherwise an index out of range falls to the nearest
    // entry instead of reading past the array.
    return m_TianLiao[static_cast<std::size_t>(m_bTLSame ? 0 : std::clamp(i, 0, kMaxCells - 1))];
}

// Template for one cell, with its floor as origin. B is that of the first row, so a caller that
// goes through the rows must set it anew for each.
CMTRectCell CGRQWChenXiang_JuXing::CellShape() const {
    CMTRectCell cell;
    cell.L = m_ZQB;
    cell.H = m_H - m_tDB;
    cell.c = m_JQJ_SX;
    cell.a = m_JQJ_DBB;
    cell.h = m_JQJ_DBH;
    cell.NiuTui = m_NTInner;
    cell.bNT_L = m_bNT_ZGQ;
    cell.bNT_B = m_bNT_HGQ;
    cell.B = m_HQB[0];
    return cell;
}

// Outline of the section with y = 0 at the top and -m_H at the base. Besides filling pts it renews
// the member Corners, and it returns the number of points.
int CGRQWChenXiang_JuXing::GetGouJianJiaoDian(CDPtArray& pts) {
    pts.RemoveAll();
    const double x0 = FrontX, b = GetBoxWidth();
    const double l1 = m_ToeQ.m_Len, l2 = m_ToeH.m_Len;
    // A corbel that is switched off counts as zero width, which brings the top corners back to the
    // wall faces.
    const double wQ = m_bNT_QB ? m_NT_QB.Width : 0.0, wH = m_bNT_HB ? m_NT_HB.Width : 0.0;
    Corners[0] = CDPoint(x0 - wQ, 0, 0);
    Corners[1] = CDPoint(x0 + b + wH, 0, 0);
    // Corners is not in loop order: 2 is the front and 3 the rear bottom corner. They are
    // therefore added to pts as 3, then 2, to keep the outline from crossing itself.
    Corners[3] = CDPoint(x0 + b + l2, -m_H, 0);
    Corners[2] = CDPoint(x0 - l1, -m_H, 0);
    pts.Add(Corners[0]);
    pts.Add(Corners[1]);
    if (m_bNT_HB) {
        pts.Add(CDPoint(x0 + b + wH, -m_NT_HB.EndHeight, 0));
        pts.Add(CDPoint(x0 + b, -m_NT_HB.RootHeight, 0));
    }
    if (l2 > kTol) {
        // Toe heights are measured up from the base and turned into levels below the top: a root
        // of 1 on a height of 10 gives -9.
        pts.Add(CDPoint(x0 + b, m_ToeH.m_HRoot - m_H, 0));
        pts.Add(CDPoint(x0 + b + l2, m_ToeH.m_HEnd - m_H, 0));
    }
    pts.Add(Corners[3]);
    pts.Add(Corners[2]);
    if (l1 > kTol) {
        pts.Add(CDPoint(x0 - l1, m_ToeQ.m_HEnd - m_H, 0));
        pts.Add(CDPoint(x0, m_ToeQ.m_HRoot - m_H, 0));
    }
    if (m_bNT_QB) {
        pts.Add(CDPoint(x0, -m_NT_QB.RootHeight, 0));
        pts.Add(CDPoint(x0 - wQ, -m_NT_QB.EndHeight, 0));
    }
    return pts.GetSize();
}

// Volumes of the cells on either side of the level, with x from the front face of the box and
// heights from the base. Also rebuilds m_CellRes.
void CGRQWChenXiang_JuXing::GetV_RectCells(double level, double& vAbove, CDPoint& cAbove, double& vBelow,
                                           CDPoint& cBelow) {
    CMTRectCell cell = CellShape();
    // Cleared first, so that repeated calls do not pile up entries.
    m_CellRes.clear();
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    bool allEqual = true;
    // Exact comparison: with equal widths m_CellRes holds the first row alone, otherwise one entry
    // per row. Readers have to allow for both sizes.
    for (int i = 1; i < rows; ++i) allEqual = allEqual && m_HQB[static_cast<std::size_t>(i)] == m_HQB[0];
    Side up, down;
    double x = m_tQB + m_HQB[0] / 2;
    for (int i = 0; i < rows; ++i) {
        const double w = m_HQB[static_cast<std::size_t>(i)];
        // From centre to centre is half of both widths plus the wall between them: rows of 4 and 3
        // with a wall of 0.2 are 3.7 apart.
        if (i > 0) x += (m_HQB[static_cast<std::size_t>(i - 1)] + w) / 2 + GetT_ZGB(i - 1);
        cell.B = w;
        double u = 0, d = 0;
        CDPoint cu, cd;
        // The cell counts height from its own floor, so the level is lowered by m_tDB here and the
        // centroids are raised by it at the end.
        cell.GetV(level - m_tDB, u, cu, d, cd);
        // Stored after GetV, so the entry keeps whatever state that call left in the cell.
        if (i == 0 || !allEqual) m_CellRes.push_back(cell);
        // One cell stands for the m_nZQ equal cells of its row along the length.
        up.Add(u * m_nZQ, x, cu.y);
        down.Add(d * m_nZQ, x, cd.y);
    }
    vAbove = up.v;
    vBelow = down.v;
    cAbove = up.Centroid();
    cBelow = down.Centroid();
    // Raised only where there is volume; an empty side keeps its default centroid.
    if (up.v > kThin) cAbove.y += m_tDB;
    if (down.v > kThin) cBelow.y += m_tDB;
}

void CGRQWChenXiang_JuXing::GetV_DLQ(double level, double& vAbove, CDPoint& cAbove, double& vBelow,
                                     CDPoint& cBelow) const {
    // Volumes are zeroed here but centroids are not. A side without volume leaves its centroid as
    // the caller set it, so callers should pass initialised points.
    vAbove = vBelow = 0;
    const int ends = (m_bDLQLeft ? 1 : 0) + (m_bDLQRight ? 1 : 0);
    if (ends == 0) return;
    const double b = GetBoxWidth();
    const double w = b - m_DLQ[0] - GetDLQ_size4();
    // Trapezium in plan, w wide at the end face and 2 * m_DLQ[1] narrower inside, times the number
    // of recessed ends. With w = 8, m_DLQ[1] = 0.5 and m_DLQ[2] = 0.4 one end has (8 + 7) * 0.4 /
    // 2 = 3.
    const double area = (w + (w - 2 * m_DLQ[1])) * m_DLQ[2] / 2 * ends;
    // A level within kThin of the base or the top puts the whole height on one side, which avoids
    // slivers of volume.
    if (level > kThin && level < m_H - kThin) {
        vAbove = area * (m_H - level);
        cAbove = CDPoint(b / 2, level + (m_H - level) / 2, 0);
        vBelow = area * level;
        cBelow = CDPoint(b / 2, level / 2, 0);
    } else if (level >= m_H - kThin) {
        vBelow = area * m_H;
        cBelow = CDPoint(b / 2, m_H / 2, 0);
    } else {
        vAbove = area * m_H;
        cAbove = CDPoint(b / 2, m_H / 2, 0);
    }
}

void CGRQWChenXiang_JuXing::GetV_Holes(double level, double& vAbove, CDPoint& cAbove, double& vBelow,
                                       CDPoint& cBelow) {
    vAbove = vBelow = 0;
    if (!m_bOpens) return;
    // The openings are described by depth below the top: a level of 6 on a height of 10 becomes a
    // depth of 4.
    const double depth = m_H - level;
    Side up, down;  // x across, depth below the top in h
    // Files the record of one wall and adds it to the sums. Any shift of x has to be made before
    // this call, or record and sum would both hold the local position.
    auto take = [&](double u, const CDPoint& cu, double d, const CDPoint& cd, CGRQWDeadWeightRes& record) {
        record = WeightRecord(u, cu, d, cd);
        up.Add(u, cu.x, cu.z);
        down.Add(d, cd.x, cd.z);
    };
    if (m_OpensQB.HasOpens) {
        double u = 0, d = 0;
        CDPoint cu, cd;
        m_OpensQB.GetV_ZGB(depth, m_tQB, m_OpenSizes, u, cu, d, cd);
        take(u, cu, d, cd, m_ResOpensQB);
    }
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    // Walls in order from front to rear, one more than the rows, hence the size kMaxCells + 1.
    // With two rows the entries are the front wall, the inner wall and the rear wall.
    std::array<double, kMaxCells + 1> walls{};
    walls[0] = m_tQB;
    for (int i = 0; i + 1 < rows; ++i) walls[static_cast<std::size_t>(i + 1)] = GetT_ZGB(i);
    walls[static_cast<std::size_t>(rows)] = m_tHB;
    // m_nZQ cells have m_nZQ - 1 cross walls between them; the cap keeps k within the per-wall
    // arrays.
    for (int k = 0; k < std::min(m_nZQ - 1, kMaxCells); ++k) {
        CGRQWWallOpens& set = m_OpensHGQ[static_cast<std::size_t>(k)];
        if (!set.HasOpens) continue;
        double u = 0, d = 0;
        CDPoint cu, cd;
        set.GetV_HGB(depth, m_tHGB, walls.data(), m_HQB.data(), m_OpenSizes, u, cu, d, cd);
        // Moves x by the front wall's thickness, so that it counts from the front face of the box
        // like the other parts.
        cu.x += m_tQB;
        cd.x += m_tQB;
        take(u, cu, d, cd, m_ResOpensHGQ[static_cast<std::size_t>(k)]);
    }
    for (int k = 0; k < rows - 1; ++k) {
        CGRQWWallOpens& set = m_OpensZGQ[static_cast<std::size_t>(k)];
        if (!set.HasOpens) continue;
        double u = 0, d = 0;
        CDPoint cu, cd;
        set.GetV_ZGB(depth, GetT_ZGB(k), m_OpenSizes, u, cu, d, cd);
        // The x is replaced, not shifted: the openings of an inner wall have their centre at half
        // its thickness. Wall k + 1 is used because wall 0 is the front wall.
        cu.x = cd.x = GetWallXPos(0, k + 1) + GetT_ZGB(k) / 2;
        take(u, cu, d, cd, m_ResOpensZGQ[static_cast<std::size_t>(k)]);
    }
    vAbove = up.v;
    vBelow = down.v;
    const CDPoint a = up.Centroid(), b = down.Centroid();
    // Side kept the depth in its h slot, so it goes back to z here and y stays 0.
    cAbove = CDPoint(a.x, 0, a.y);
    cBelow = CDPoint(b.x, 0, b.y);
}

// Adds the solid parts and takes out the voids on either side of the level, then weighs the two
// sides. x runs from the front face of the box and heights from the base. Along the way it stores
// a record of the parts for later readers, so it changes the object.
int CGRQWChenXiang_JuXing::GetGouJianW(int flag, double level, CMTGouJianGravity& g) {
    const double a = level, b = GetBoxWidth(), len = m_L;
    Side up, down;
    // 1. The box.
    if (a <= 0) {
        up.Add(b * len * m_H, b / 2, m_H / 2);
    } else if (a >= m_H) {
        down.Add(b * len * m_H, b / 2, m_H / 2);
    } else {
        // With m_H = 10 and a level of 4, the upper part is 6 high with its centre at 7 and the
        // lower part has its centre at 2.
        up.Add(b * len * (m_H - a), b / 2, a + (m_H - a) / 2);
        down.Add(b * len * a, b / 2, a / 2);
    }
    // 2. The cells.
    {
        double u = 0, d = 0;
        CDPoint cu, cd;
        GetV_RectCells(a, u, cu, d, cd);
        // The record keeps the cell volume positive; the minus sign is applied just in the sums.
        // The chambers and openings below are handled alike.
        m_ResCells = WeightRecord(u, cu, d, cd);
        up.Add(u, cu.x, cu.y, -1);
        down.Add(d, cd.x, cd.y, -1);
    }
    // 3. The toes, front at negative x, rear beyond the box.
    for (int t = 0; t < 2; ++t) {
        const CGRQWToe& toe = t == 0 ? m_ToeQ : m_ToeH;
        double u = 0, d = 0;
        CDPoint cu, cd;
        toe.GetV(a, len, u, cu, d, cd);
        m_ResToe[static_cast<std::size_t>(t)] = WeightRecord(u, cu, d, cd);
        // The toe reports x outward from the wall it stands on. The front toe is mirrored to
        // negative x, the rear one moved by the box width.
        const double xu = t == 0 ? -cu.x : cu.x + b, xd = t == 0 ? -cd.x : cd.x + b;
        // Slots 0 and 1 hold the front toe above and below the level, 2 and 3 the rear toe.
        // m_NTCentre is laid out the same way.
        m_ToeX[static_cast<std::size_t>(2 * t)] = xu;
        m_ToeX[static_cast<std::size_t>(2 * t + 1)] = xd;
        up.Add(u, xu, cu.y);
        down.Add(d, xd, cd.y);
    }
    // 4. The outer corbels, split at the depth of the level below the top.
    for (int t = 0; t < 2; ++t) {
        if (!(t == 0 ? m_bNT_QB : m_bNT_HB)) continue;
        const CGRQWNiuTui& corbel = t == 0 ? m_NT_QB : m_NT_HB;
        double u = 0, d = 0;
        CDPoint cu, cd;
        // The corbel works with depth below the top, so the level goes in as m_H - a and its z
        // comes back as a height through m_H - z.
        corbel.GetV(m_H - a, len, u, cu, d, cd);
        m_ResNT[static_cast<std::size_t>(t)] = WeightRecord(u, cu, d, cd);
        const CDPoint pu(t == 0 ? -cu.x : cu.x + b, m_H - cu.z, 0);
        const CDPoint pd(t == 0 ? -cd.x : cd.x + b, m_H - cd.z, 0);
        m_NTCentre[static_cast<std::size_t>(2 * t)] = pu;
        m_NTCentre[static_cast<std::size_t>(2 * t + 1)] = pd;
        up.Add(u, pu.x, pu.y);
        down.Add(d, pd.x, pd.y);
    }
    // 5. The inverted-filter chambers.
    {
        double u = 0, d = 0;
        CDPoint cu, cd;
        GetV_DLQ(a, u, cu, d, cd);
        m_ResDLQ = WeightRecord(u, cu, d, cd);
        up.Add(u, cu.x, cu.y, -1);
        down.Add(d, cd.x, cd.y, -1);
    }
    // 6. The wall openings, their depths turned into heights.
    {
        double u = 0, d = 0;
        CDPoint cu, cd;
        GetV_Holes(a, u, cu, d, cd);
        m_ResHoles = WeightRecord(u, cu, d, cd);
        // m_ResHoles still holds depths in z; the heights for the same two centroids are kept
        // here.
        m_HolesZ = {m_H - cu.z, m_H - cd.z};
        if (u > 0) up.Add(u, cu.x, m_H - cu.z, -1);
        if (d > 0) down.Add(d, cd.x, m_H - cd.z, -1);
    }
    // 7.-8. Sides, weight and its centroid.
    const double g1 = Material.GamaAbove, g2 = flag == 1 ? Material.GamaAbove : Material.GamaBelow;
    const CDPoint c1 = up.Centroid(), c2 = down.Centroid();
    // With flag 1 the lower side is weighed with GamaAbove as well. For 60 above at 25 and 40
    // below at 15 the weight is 2100, against 2500 with flag 1.
    const double w = g1 * up.v + g2 * down.v;
    double x = 0, h = 0;
    if (w > kTol) {
        // The moments are weighted by unit weight as well as volume, so this centroid differs from
        // that of the volume when g1 and g2 differ.
        x = (g1 * up.mx + g2 * down.mx) / w;
        h = (g1 * up.mh + g2 * down.mh) / w;
    } else if (up.v + down.v > kTol) {
        // Weightless material: the centroid of the volume.
        x = (up.mx + down.mx) / (up.v + down.v);
        h = (up.mh + down.mh) / (up.v + down.v);
    }
    // 9. Per metre of caisson length.
    g.W = w / len;
    g.V = (up.v + down.v) / len;
    g.V1 = up.v / len;
    g.V2 = down.v / len;
    g.x = x;
    g.y = h;
    g.c1 = c1;
    g.c2 = c2;
    g.Gama1 = g1;
    g.Gama2 = g2;
    return 1;
}

// Weight of the fill over the rows of cells, per metre of length. layers may be null; otherwise it
// must have room for two entries, which are overwritten.
void CGRQWChenXiang_JuXing::GetTianLiaoW(int flag, double level, int period, CMTGouJianGravity& total,
                                         CMTGouJianGravity* layers) const {
    total = CMTGouJianGravity();
    if (layers) layers[0] = layers[1] = CMTGouJianGravity();
    CMTRectCell cell = CellShape();
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    double x = m_tQB + m_HQB[0] / 2;
    double mx = 0, mh = 0;
    for (int i = 0; i < rows; ++i) {
        const double w = m_HQB[static_cast<std::size_t>(i)];
        if (i > 0) x += (m_HQB[static_cast<std::size_t>(i - 1)] + w) / 2 + GetT_ZGB(i - 1);
        cell.B = w;
        const CGRQWChenXiangTianLiao& fill = FillOfRow(i);
        // A non-zero period selects the construction heights, zero those of service.
        const auto& heights = period ? fill.ConstructionHeight : fill.ServiceHeight;
        const double top = heights[0] + heights[1];
        if (top > 0) {
            double u = 0, d = 0;
            CDPoint cu, cd;
            // The volume is limited to the height of the two layers together, and the level is
            // taken relative to the cell floor.
            cell.GetV_ExceptNiuTui(level - m_tDB, u, cu, d, cd, top);
            total.V1 += u * m_nZQ;
            total.V2 += d * m_nZQ;
        }
        CMTGouJianGravity parts[2];
        const CMTGouJianGravity one = fill.GetW(flag, level - m_tDB, period, &cell, parts);
        total.W += one.W * m_nZQ;
        mx += one.W * m_nZQ * x;
        mh += one.W * m_nZQ * one.y;
        if (layers) {
            for (int k = 0; k < 2; ++k) {
                CMTGouJianGravity part = parts[k];
                // The position of the row is set before the part is multiplied and added, because
                // the sum over the rows needs it.
                part.x = x;
                part.c1.x = part.c2.x = x;
                part *= m_nZQ;
                layers[k] += part;
            }
        }
    }
    if (total.W > kThin) {
        total.x = mx / total.W;
        // The heights returned by GetW count from the cell floor, so the bottom slab is added
        // once, after averaging.
        total.y = mh / total.W + m_tDB;
    }
    total.V = total.V1 + total.V2;
    // Divided after x and y are found. Done earlier, total.W would no longer match mx and mh, and
    // the centroid would come out m_L times too large.
    total.W /= m_L;
    total.V /= m_L;
    total.V1 /= m_L;
    total.V2 /= m_L;
    if (layers) {
        for (int k = 0; k < 2; ++k) {
            layers[k] *= 1 / m_L;
            layers[k].MovePt(0, m_tDB, 0);
        }
    }
}

// Outline of wall k with its share of the bottom slab, starting at the left foot, going up, across
// the top and down the right side. The order of the steps is the order of the points, so they
// cannot be rearranged.
void CGRQWChenXiang_JuXing::GetCMTWallRegion(int k, std::vector<CDPoint>& pts, double x0, double top) const {
    pts.clear();
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    // Wall 0 is the front wall and wall rows the rear one, so there is one more wall than rows.
    k = std::clamp(k, 0, rows);
    const double xL = x0 + GetWallXPos(0, k);
    const double t = k == 0 ? m_tQB : (k == rows ? m_tHB : GetT_ZGB(k - 1));
    const double xR = xL + t;
    const double yb = top - m_H;
    const double l1 = m_ToeQ.m_Len, l2 = m_ToeH.m_Len;
    auto add = [&](double x, double y) { pts.emplace_back(x, y, 0); };
    // 1.-2. Left foot.
    bool foot = false;
    if (k == 0) {
        if (l1 > kTol) {
            add(xL - l1, yb);
            add(xL - l1, yb + m_ToeQ.m_HEnd);
            foot = true;
        }
    } else {
        // The foot reaches to the middle of the cell, where that of the next wall begins: in a
        // cell of 4 with a haunch of 0.2, e is 1.8 and the foot extends 2.0.
        const double e = m_HQB[static_cast<std::size_t>(k - 1)] / 2 - m_JQJ_DBB;
        if (m_JQJ_DBB > kTol || e > kTol) {
            add(xL - m_JQJ_DBB - e, yb);
            add(xL - m_JQJ_DBB - e, yb + m_tDB);
            add(xL - m_JQJ_DBB, yb + m_tDB);
            foot = true;
        }
    }
    // Without a foot the wall face starts at the base; with one it starts where the toe or haunch
    // meets the wall.
    if (!foot)
        add(xL, yb);
    else
        add(xL, yb + (k == 0 ? m_ToeQ.m_HRoot : m_tDB + m_JQJ_DBH));
    // 3. Seaward corbel.
    const CGRQWNiuTui* sea = nullptr;
    if (k == 0 && m_bNT_QB)
        sea = &m_NT_QB;
    else if (m_bNT_ZGQ)
        sea = &m_NTInner;
    // Going up, the corbel's root comes before its tip. On the landward side the outline goes
    // down, so the same three points are added in reverse.
    if (sea && sea->Width > kTol) {
        add(xL, top - sea->RootHeight);
        add(xL - sea->Width, top - sea->EndHeight);
        add(xL - sea->Width, top);
    } else {
        add(xL, top);
    }
    // 4. Landward corbel.
    const CGRQWNiuTui* land = nullptr;
    if (k == rows && m_bNT_HB)
        land = &m_NT_HB;
    else if (m_bNT_ZGQ)
        land = &m_NTInner;
    if (land && land->Width > kTol) {
        add(xR + land->Width, top);
        add(xR + land->Width, top - land->EndHeight);
        add(xR, top - land->RootHeight);
    } else {
        add(xR, top);
    }
    // 5. Right foot.
    if (k == rows) {
        if (l2 > kTol) {
            add(xR, yb + m_ToeH.m_HRoot);
            add(xR + l2, yb + m_ToeH.m_HEnd);
            add(xR + l2, yb);
        } else {
            add(xR, yb);
        }
    } else {
        const double e = m_HQB[static_cast<std::size_t>(k)] / 2 - m_JQJ_DBB;
        if (m_JQJ_DBB > kTol || e > kTol) {
            add(xR, yb + m_tDB + m_JQJ_DBH);
            add(xR + m_JQJ_DBB, yb + m_tDB);
            add(xR + m_JQJ_DBB + e, yb + m_tDB);
            add(xR + m_JQJ_DBB + e, yb);
        } else {
            add(xR, yb);
        }
    }
    // 6. Closed, without repeated points.
    add(pts.front().x, pts.front().y);
    // Drops neighbouring repeats, such as those left by a haunch without height. The closing point
    // stays, since it is not next to the first.
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
}

// Weight of a block let into the top, less the part of it that walls 0 and 1 already occupy. start
// counts from FrontX. On a return of 0, g is left untouched.
int CGRQWChenXiang_JuXing::GetInsertGravity(double start, double depth, double width, const CMTMaterial_GJ& mat,
                                            int flag, double level, CMTGouJianGravity& g) const {
    const double x0 = FrontX;
    // The block is trimmed to the box, so what extends past the front or rear face carries no
    // weight.
    const double xA = std::max(x0, x0 + start), xB = std::min(x0 + start + width, x0 + GetBoxWidth());
    if (depth <= 0 || xA >= xB) return 0;
    const double top = m_H + BottomY;
    const std::vector<CDPoint> window = {{xA, top, 0}, {xB, top, 0}, {xB, top - depth, 0}, {xA, top - depth, 0}};
    std::vector<CDPoint> wall0, wall1;
    GetCMTWallRegion(0, wall0, x0, top);
    // With a single row this is the rear wall.
    GetCMTWallRegion(1, wall1, x0, top);
    CYqPolygonSet walls, cut;
    // The walls are joined before they are intersected, so area common to both is not deducted
    // twice.
    PolyA_Union_PolyB(ToSet(wall0), ToSet(wall1), walls);
    PolyA_InterSect_PolyB(ToSet(window), walls, cut);
    auto weigh = [&](const CYqPolygonSet& set) {
        CMTGouJianGravity sum;
        // A block resting on both walls can give several separate pieces, whose weights are
        // summed.
        for (int i = 0; i < set.Get_PolygonCount(); ++i) {
            CDPtArray poly;
            for (int j = 0; j < set.Get_Polygoni_Vertex_Count(i); ++j) {
                double x = 0, y = 0;
                set.Get_Polygoni_Vertexj_XY(i, j, x, y);
                poly.Add(CDPoint(x, y, 0));
            }
            CMTGouJianGravity one;
            GetW(poly, mat, level, flag, one);
            sum += one;
        }
        return sum;
    };
    CDPtArray windowPoly;
    for (const CDPoint& p : window) windowPoly.Add(p);
    CMTGouJianGravity result;
    GetW(windowPoly, mat, level, flag, result);
    // Both terms use the same material, level and flag, so the difference is the free part: a
    // window of 6 with 1.5 inside the walls leaves 4.5 to weigh.
    result -= weigh(cut);
    g = result;
    return 1;
}

}  // namespace gravitymodel
