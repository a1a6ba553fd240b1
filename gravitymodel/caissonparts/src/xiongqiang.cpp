// The breast wall: outline, weight, checks, drawing and record.

#include "gravitymodel/xiongqiang.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/geo_measure.h>
#include <calcframe/text_file.h>
#include <spacekernel/polygon_set.h>

#include "gravitymodel/polygon_parts.h"
#include "gravitymodel/record_lines.h"
#include "quaydraw/marks.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {
// The layout the writer writes (versions 0 and 1 read).
constexpr int kBreastWallVersion = 2;
}  // namespace

namespace {

// Corners run clockwise from the top left, with y pointing up, so the height is subtracted from
// top. This is the same sense as the wall outline.
CDPtArray Rect(double left, double top, double width, double height) {
    CDPtArray r;
    r.Add(CDPoint(left, top, 0));
    r.Add(CDPoint(left + width, top, 0));
    r.Add(CDPoint(left + width, top - height, 0));
    r.Add(CDPoint(left, top - height, 0));
    return r;
}

void Shift(CDPtArray& pts, double dy) { pts.Offset(CDPoint(0, dy, 0)); }

double Area(const CDPtArray& pts) {
    std::vector<double> xs, ys;
    for (const CDPoint& p : pts) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    // The absolute value makes the result independent of the direction in which the points run.
    return pts.GetSize() < 3 ? 0.0 : std::fabs(area_poli(pts.GetSize(), xs.data(), ys.data()));
}

// True when the part lies wholly within the outline: their intersection is
// one polygon of the part's area (within 0.001).
bool Inside(const CDPtArray& outline, const CDPtArray& part) {
    CYqPolygonSet result;
    PolyA_InterSect_PolyB(detail::AsPolygonSet(outline), detail::AsPolygonSet(part), result);
    // No overlap gives no polygon and a part cut into pieces gives several; both count as not
    // inside. A part that sticks out but stays in one piece is caught by the area comparison
    // below.
    if (result.Get_PolygonCount() != 1) return false;
    CDPtArray piece;
    for (int j = 0; j < result.Get_Polygoni_Vertex_Count(0); ++j) {
        double x, y;
        result.Get_Polygoni_Vertexj_XY(0, j, x, y);
        piece.Add(CDPoint(x, y, 0));
    }
    return std::fabs(Area(piece) - Area(part)) <= 0.001;
}

}  // namespace

// ---- hole ----

int CGRQWXiongQiangHole::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", m_nKind);
    f->Printf("%f,%f,%f\n", m_x, m_y, m_r3);
    f->Printf("%f,%f,%f,%f\n", m_Height, m_Width, m_r6, m_r7);
    return 1;
}

// Reads straight into the members, in the order Save_Data writes them. If a later line is missing,
// the fields already read keep their new values.
int CGRQWXiongQiangHole::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadRecordLine(f, 290, line)) return 0;
    calcframe::vsscanf(line, "%d", &m_nKind);
    if (!ReadRecordLine(f, 290, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g\n", &m_x, &m_y, &m_r3);
    if (!ReadRecordLine(f, 290, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g\n", &m_Height, &m_Width, &m_r6, &m_r7);
    return 1;
}

int CGRQWXiongQiangHole::Draw(CBase_SGT* canvas, double x, double y, double s) const {
    if (!canvas) return 0;
    canvas->Push_ENV();
    // Only kind 0 is drawn: a box around the centre (m_x, m_y), with m_y counted downward, and a
    // cross whose arms are a tenth of the height.
    if (m_nKind == 0) {
        const double cx = x + s * m_x, cy = y - s * m_y;
        const double hw = s * m_Width / 2, hh = s * m_Height / 2, arm = 0.1 * s * m_Height;
        auto line = [&](double x1, double y1, double x2, double y2) {
            canvas->Draw_Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                              static_cast<float>(y2));
        };
        line(cx - hw, cy + hh, cx + hw, cy + hh);
        line(cx + hw, cy + hh, cx + hw, cy - hh);
        line(cx + hw, cy - hh, cx - hw, cy - hh);
        line(cx - hw, cy - hh, cx - hw, cy + hh);
        line(cx - arm, cy, cx + arm, cy);
        line(cx, cy - arm, cx, cy + arm);
    }
    canvas->Pop_ENV();
    return 1;
}

// ---- wall ----

CGRQWXiongQiang::CGRQWXiongQiang() { MaterialIndex = 1; }

// Both sizes must exceed the tolerance, otherwise the corner is square. The outline ends with two
// points instead of one when this is true, so methods that find the bottom left corner by index
// must ask here.
bool CGRQWXiongQiang::HasChamfer() const { return m_bChamfer > kTol && m_hChamfer > kTol; }

// Lists the outline clockwise from the top left, with the wall top at y = 0 and depths negative.
// Other methods rely on this order: the groove, if present, takes points 1 to 4, and the bottom
// left corner comes last or, with a chamfer, last but one. Corners is refreshed on the way.
int CGRQWXiongQiang::GetGouJianJiaoDian(CDPtArray& pts) {
    pts.RemoveAll();
    const double x0 = FrontX;
    pts.Add(CDPoint(x0, 0, 0));
    Corners[0] = pts[0];
    if (m_bGroove) {
        const double left = x0 + m_Groove.m_x - m_Groove.m_Width / 2, right = left + m_Groove.m_Width;
        pts.Add(CDPoint(left, 0, 0));
        pts.Add(CDPoint(left, -m_Groove.m_Height, 0));
        pts.Add(CDPoint(right, -m_Groove.m_Height, 0));
        pts.Add(CDPoint(right, 0, 0));
    }
    pts.Add(CDPoint(x0 + (m_nType == 0 ? m_b : m_b1), 0, 0));
    Corners[1] = pts[pts.GetSize() - 1];
    switch (m_nType) {
        case 2:
            pts.Add(CDPoint(x0 + m_b, -(m_h - m_h1), 0));
            break;
        case 3:
            // The back has two breaks, their heights measured from the bottom. With m_h = 5, m_h1
            // = 1 and m_h2 = 1.5 they lie at -2.5 and -4, and the back then drops straight to -5.
            pts.Add(CDPoint(x0 + m_b1 + m_b2, -(m_h - m_h1 - m_h2), 0));
            pts.Add(CDPoint(x0 + m_b, -(m_h - m_h1), 0));
            break;
        default:
            break;
    }
    pts.Add(CDPoint(x0 + m_b, -m_h, 0));
    Corners[3] = pts[pts.GetSize() - 1];
    if (HasChamfer()) {
        pts.Add(CDPoint(x0 + m_bChamfer, -m_h, 0));
        Corners[2] = pts[pts.GetSize() - 1];
        pts.Add(CDPoint(x0, -m_h + m_hChamfer, 0));
    } else {
        pts.Add(CDPoint(x0, -m_h, 0));
        Corners[2] = pts[pts.GetSize() - 1];
    }
    return pts.GetSize();
}

void CGRQWXiongQiang::GetGouJianJiaoDianHaveInsert(double depth, CDPtArray& pts) {
    GetGouJianJiaoDian(pts);
    if (!(depth > 0)) return;
    const int bottomLeft = pts.GetSize() - (HasChamfer() ? 2 : 1);
    const double blx = pts[bottomLeft].x;
    // Both points go in at the same index, so the right one, inserted second, ends up before the
    // left one and the outline stays clockwise. With FrontX 0, m_b = 4, m_h = 3, a chamfer width
    // of 0.5 and depth 0.6, the run is (4,-3), (4,-3.6), (0.5,-3.6), (0.5,-3).
    pts.InsertAt(bottomLeft, CDPoint(blx, -m_h - depth, 0));
    pts.InsertAt(bottomLeft, CDPoint(FrontX + m_b, -m_h - depth, 0));
}

int CGRQWXiongQiang::GetNoGrooveJiaoDian(CDPtArray& outline, CDPtArray& trench, double depth) {
    depth = std::clamp(depth, 0.0, std::max(m_tInsert, 0.0));
    GetGouJianJiaoDianHaveInsert(depth, outline);
    trench.RemoveAll();
    if (m_bGroove) {
        // The insert adds its points behind the groove's, so indices 1 to 4 hold for any depth.
        // Taking them out closes the top edge, and the outline then includes the trench area.
        for (int k = 1; k <= 4; ++k) trench.Add(outline[k]);
        outline.RemoveAt(1, 4);
    }
    return outline.GetSize();
}

int CGRQWXiongQiang::GetQiangBeiJieDian(CDPtArray& pts) {
    CDPtArray outline;
    GetGouJianJiaoDian(outline);
    pts.RemoveAll();
    // Keeps the back face only, from the top right corner to the bottom right one: first skips the
    // top left point and the groove, last leaves out the one or two points of the bottom left
    // corner.
    const int first = 1 + (m_bGroove ? 4 : 0);
    const int last = outline.GetSize() - 1 - (HasChamfer() ? 2 : 1);
    for (int i = first; i <= last; ++i) pts.Add(outline[i]);
    // Drop points that coincide with their successor (cyclically).
    for (int i = 0; pts.GetSize() > 1 && i < pts.GetSize();) {
        const CDPoint& a = pts[i];
        const CDPoint& b = pts[(i + 1) % pts.GetSize()];
        // After a removal the same index is tested again, since a new point has moved into it. The
        // size test in the loop keeps one point, which would otherwise be its own successor.
        if (std::hypot(a.x - b.x, a.y - b.y) < 1e-6)
            pts.RemoveAt(i);
        else
            ++i;
    }
    return pts.GetSize();
}

CDPtArray CGRQWXiongQiang::HoleRect() const {
    // m_x and m_y give the hole's centre, while Rect wants the top left corner: m_y = 1.5 with a
    // height of 1 puts the top at -1.
    return Rect(FrontX + m_Hole.m_x - m_Hole.m_Width / 2, -(m_Hole.m_y - m_Hole.m_Height / 2), m_Hole.m_Width,
                m_Hole.m_Height);
}

int CGRQWXiongQiang::GetGouJianW(int flag, double level, CMTGouJianGravity& g) {
    const double lift = Lift();
    CDPtArray outline, trench;
    // Depth 0 leaves the insert out of the outline, because it is added as its own rectangle below
    // and would otherwise count twice. Results are added to g, which is not reset here.
    GetNoGrooveJiaoDian(outline, trench, 0);
    Shift(outline, lift);
    CMTGouJianGravity part;
    Get_GouJian_W_One(outline, level, flag, &part);
    g += part;
    if (m_bGroove && trench.GetSize() > 0) {
        Shift(trench, lift);
        CMTGouJianGravity t;
        Get_GouJian_W_One(trench, level, flag, &t);
        g -= t;
    }
    if (m_tInsert > kTol) {
        // The outline has been lifted by now, but that changes only y, so the x of the bottom left
        // corner still holds.
        const double blx = outline[outline.GetSize() - (HasChamfer() ? 2 : 1)].x;
        const CDPtArray embedded = Rect(blx, BottomY, FrontX + m_b - blx, m_tInsert);
        CMTGouJianGravity e;
        Get_GouJian_W_One(embedded, level, flag, &e);
        g += e;
    }
    if (m_bHole) {
        CDPtArray hole = HoleRect();
        Shift(hole, lift);
        CMTGouJianGravity h;
        Get_GouJian_W_One(hole, level, flag, &h);
        g -= h;
    }
    return 1;
}

int CGRQWXiongQiang::GetGouJianW(int flag, double level, double depth, CMTGouJianGravity& g) {
    const double kept = m_tInsert;
    // The other overload takes the insert depth from the member, so the member is swapped for the
    // call and then put back. The depth is held between 0 and the wall's own insert.
    m_tInsert = std::clamp(depth, 0.0, std::max(kept, 0.0));
    GetGouJianW(flag, level, g);
    m_tInsert = kept;
    return 1;
}

int CGRQWXiongQiang::CheckData(double, std::vector<std::string>& errors, std::vector<std::string>&) {
    // Equal sizes are refused too, since a chamfer as wide as the wall would leave no bottom edge.
    if (!(m_b > m_bChamfer)) errors.push_back("错误:胸墙尺寸b必须大于胸墙左下角抹角宽度b'!");
    if (!(m_h > m_hChamfer)) errors.push_back("错误:胸墙尺寸h必须大于胸墙左下角抹角高度h'!");
    CDPtArray outline, trench;
    // With depth 0 the groove and the hole have to fit into the wall body itself; the insert does
    // not count as room for them.
    GetNoGrooveJiaoDian(outline, trench, 0);
    if (m_bGroove && !Inside(outline, trench))
        errors.push_back("错误:水电沟不能设置在胸墙范围之外,请调整水电沟的位置!");
    if (m_bHole && !Inside(outline, HoleRect()))
        errors.push_back("错误:孔洞不能设置在胸墙范围之外,请调整孔洞的位置!");
    return 0;
}

int CGRQWXiongQiang::Draw_CMT(CBase_SGT* canvas, double x, double y, double scale, double depth) {
    if (!canvas) return 0;
    CDPtArray outline;
    // The groove needs no drawing of its own, because this outline already runs through its
    // points.
    GetGouJianJiaoDianHaveInsert(std::clamp(depth, 0.0, std::max(m_tInsert, 0.0)), outline);
    quaydraw::Draw_Polygon(outline, canvas, x, y, scale);
    // The hole's abscissa is from the wharf front line, like the wall's x.
    if (m_bHole) m_Hole.Draw(canvas, x + scale * FrontX, y, scale);
    return 1;
}

int CGRQWXiongQiang::Save_Data(calcframe::TextFile* f) const {
    if (!CMTGouJianBase::Save_Data(f)) return 0;
    f->Printf("%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%d\n", m_nType, m_b, m_h, m_b1, m_h1, m_b2, m_h2, m_rSpare,
              m_hChamfer, m_bChamfer, m_bHole, m_tInsert, kBreastWallVersion);
    f->Printf("%f\n", m_kInsert);
    // The hole and the groove are written even when their flags are off, so the number of lines
    // does not depend on the flags and Load_Data reads both without testing them.
    m_Hole.Save_Data(f);
    f->Printf("%d\n", m_bGroove);
    m_Groove.Save_Data(f);
    return 1;
}

int CGRQWXiongQiang::Load_Data(calcframe::TextFile* f) {
    if (!CMTGouJianBase::Load_Data(f)) return 0;
    std::string line;
    int version = 0;
    if (!ReadRecordLine(f, 300, line)) return 0;
    calcframe::vsscanf(line, "%d,%g,%g,%g,%g,%g,%g,%g,%g,%g,%d,%g,%d\n", &m_nType, &m_b, &m_h, &m_b1, &m_h1, &m_b2,
                       &m_h2, &m_rSpare, &m_hChamfer, &m_bChamfer, &m_bHole, &m_tInsert, &version);
    // Version 0 has no groove, 1 no insert factor.
    if (!RecordVersionKnown(*f, version, 0, kBreastWallVersion, 13)) return 0;
    if (version >= 2) {
        if (!ReadRecordLine(f, 300, line)) return 0;
        calcframe::vsscanf(line, "%g", &m_kInsert);
    } else {
        m_kInsert = 1.0;
    }
    if (!m_Hole.Load_Data(f)) return 0;
    // For version 0 the groove flag and sizes are not touched and keep what the object held before
    // the load.
    if (version >= 1) {
        if (!ReadRecordLine(f, 300, line)) return 0;
        calcframe::vsscanf(line, "%d", &m_bGroove);
        if (!m_Groove.Load_Data(f)) return 0;
    }
    return 1;
}

}  // namespace gravitymodel
