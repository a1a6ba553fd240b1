/*
 * Lets the user pick geometry in the drawing: move an extra node, outline a region by its nodes,
 * or give two points for a circle or a rectangle. ShowPick selects the mode, MonitorMouse applies
 * mouse events to it, and ShowInfo redraws the marks and the readout. Three coordinate systems
 * meet here: pixels, drawing units from ToWorld, and model units, which are drawing units divided
 * by m_dScale. Picked points are held in model units, but m_ptCur is in drawing units. Finish
 * returns to mode 0 without clearing the picks, so callers clear those themselves.
 */
#include "gravitymodel/grqw_catch.h"

#include <cmath>

#include <calcframe/dxf_wnd.h>
#include <calcframe/geo_crossing.h>
#include <calcframe/geo_measure.h>
#include <calcframe/geo_region.h>
#include <ui/painter.h>
#include <winport/format.h>

#include "gravitymodel/xiongqiang.h"

namespace gravitymodel {

namespace {
// Starting value for the nearest-distance searches; anything at or beyond this distance is never
// chosen.
constexpr double kFar = 1e10;
constexpr double kSnapReach = 1.0;      // m
constexpr double kChainTail = 1000.0;   // m, the chain continued toward +x
constexpr double kFootTol = 1e-5;
constexpr int kTextGap = 10;            // px
constexpr int kBoxMargin = 5;           // px
constexpr double kBoxCorner = 5.0;      // px radius: a 10 × 10 corner ellipse
constexpr int kCrossHalf = 6;           // px
constexpr int kNodeMark = 4;            // px half-size
constexpr int kCurrentMark = 6;         // px half-size
const ui::Colour kRed = ui::RGB(255, 0, 0);
const ui::Colour kBlue = ui::RGB(0, 0, 255);
const ui::Colour kLightYellow = ui::RGB(255, 255, 192);
}  // namespace

void CGRQWCatch::Finish() {
    m_nMode = 0;
    m_bShowInfo = 0;
    if (m_pView) m_pView->m_bPick = 0;
}

int CGRQWCatch::ShowPick(ui::WPARAM wParam, long code) {
    if (!m_pDomain || !m_pView) return 0;
    m_bShowInfo = 1;
    if (m_pView->IsCreated()) m_pView->SetFocus();
    m_pView->m_bPick = 1;
    // The high word gives the one-based position of the node or region being picked, hence the - 1
    // wherever it becomes an index.
    const int column = static_cast<int>(ui::HIWORD(wParam));
    switch (code) {
        case kPickExtraNode:
            m_nMode = 1;
            m_nTarget = column;
            if (m_pSelIndex) *m_pSelIndex = column - 1;
            return 1;
        case kPickRegion:
            m_nMode = 2;
            m_nTarget = column;
            m_aNodeBH.clear();
            return 1;
        case kPickCircle:
            m_nMode = 3;  // earlier points are kept
            return 0;
        case kPickRect:
            m_nMode = 4;
            m_aPoints.clear();
            return 1;
        default:
            return 0;
    }
}

int CGRQWCatch::MonitorMouse(unsigned event) {
    if (!m_pDomain || !m_pView) return 0;
    const CFPoint at = m_pView->m_cCoor.ToWorld(m_pView->m_ptMouse.x, m_pView->m_ptMouse.y);
    double x = at.x, y = at.y;
    int current = 0;
    if (m_nMode == 1 && m_bCatch) {
        // CatchPoint works in model units, so the cursor is divided by the scale on the way in and
        // multiplied on the way out. The mouse position is moved too, because ShowInfo reads
        // m_ptMouse for its cross and coordinates.
        double mx = x / m_dScale, my = y / m_dScale;
        if (CatchPoint(mx, my)) {
            x = mx * m_dScale;
            y = my * m_dScale;
            const ui::PointF p = m_pView->m_cCoor.ToPixel(x, y);
            m_pView->m_ptMouse = {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
        }
    } else if (m_nMode == 2) {
        // GetNearPoint moves pt onto the nearest node, so m_ptCur marks that node and not the raw
        // cursor.
        CDPoint pt(x / m_dScale, y / m_dScale, 0);
        current = GetNearPoint(pt);
        m_ptCur = {static_cast<float>(pt.x * m_dScale), static_cast<float>(pt.y * m_dScale), 0.0f};
    } else if ((m_nMode == 3 || m_nMode == 4) && m_aPoints.size() < 2) {
        m_ptCur = {static_cast<float>(x), static_cast<float>(y), 0.0f};
    }

    switch (event) {
        case 1:
            if (m_nMode == 1) {
                // Takes the unrounded x and y, not the whole-pixel mouse position, so a snapped
                // node lies on the boundary. The mode stays active afterwards, and another event 1
                // moves the same node again.
                if (m_nTarget >= 1 && m_nTarget <= static_cast<int>(m_pDomain->NodesAdd.size())) {
                    CDMDiCeng_Node& node = m_pDomain->NodesAdd[static_cast<std::size_t>(m_nTarget - 1)];
                    node.X = x / m_dScale;
                    node.Y = y / m_dScale;
                }
                return 2;
            }
            if (m_nMode == 2) {
                if (m_nTarget < 1 || m_nTarget > static_cast<int>(m_pDomain->Layers.size())) return 0;
                // Picking the first node again closes the outline. Picks 5, 8, 2 and then 5 store
                // 5, 8, 2, with the start not repeated. The list must be copied into the region
                // before it is cleared.
                if (m_aNodeBH.size() >= 2 && current == m_aNodeBH.front()) {
                    m_pDomain->Layers[static_cast<std::size_t>(m_nTarget - 1)].NodeNos = m_aNodeBH;
                    m_aNodeBH.clear();
                    Finish();
                } else if (m_aNodeBH.empty() || m_aNodeBH.back() != current) {
                    m_aNodeBH.push_back(current);
                }
                return 2;
            }
            if (m_nMode == 3 || m_nMode == 4) {
                // The first two events store points. A third discards both and ends the mode, so
                // the getters must be called while the two points are still held.
                if (m_aPoints.size() < 2) {
                    m_aPoints.emplace_back(x / m_dScale, y / m_dScale, 0);
                } else {
                    m_aPoints.clear();
                    Finish();
                }
                return 2;
            }
            return 0;
        case 2:
            if (m_nMode == 1) {
                // Clears the selection and ends the mode; the node keeps the position it was last
                // given.
                if (m_pSelIndex) *m_pSelIndex = -1;
                Finish();
                return 1;
            }
            if (m_nMode == 2) {
                if (m_aNodeBH.size() >= 3 && m_nTarget >= 1 &&
                    m_nTarget <= static_cast<int>(m_pDomain->Layers.size())) {
                    m_aNodeBH.pop_back();
                    m_pDomain->Layers[static_cast<std::size_t>(m_nTarget - 1)].NodeNos = m_aNodeBH;
                }
                m_aNodeBH.clear();
                Finish();
                return 2;
            }
            if (m_nMode == 3 || m_nMode == 4) {
                m_aPoints.clear();
                Finish();
                return 2;
            }
            return 0;
        case 5:
            if (m_nMode == 3) {
                // Event 5 switches the readout in circle mode. The refresh wipes the old marks,
                // and the fall-through draws them again only if the readout is now on.
                m_bShowInfo = !m_bShowInfo;
                m_pView->Refresh();
            }
            [[fallthrough]];
        case 3:
            if (m_bShowInfo) ShowInfo();
            return 0;
        default:
            return 0;
    }
}

// Abandons the current pick without writing to the model. The mode tests have to come before
// Finish, which sets m_nMode to 0 and would leave the picks and the selection behind.
void CGRQWCatch::EndCatch() {
    m_bShowInfo = 0;
    if (m_nMode == 1 && m_pSelIndex) *m_pSelIndex = -1;
    if (m_nMode == 2) m_aNodeBH.clear();
    if (m_nMode == 3 || m_nMode == 4) m_aPoints.clear();
    Finish();
}

// The first point is the centre and the second lies on the circle: (2, 3) and (5, 7) give a radius
// of 5. The outputs are untouched unless exactly two points are held.
int CGRQWCatch::GetCatchCircle(double& x, double& y, double& r) const {
    if (m_aPoints.size() != 2) return 0;
    x = m_aPoints[0].x;
    y = m_aPoints[0].y;
    r = JH_GetDist(m_aPoints[0].x, m_aPoints[0].y, m_aPoints[1].x, m_aPoints[1].y);
    return 1;
}

// The corners come back in the order they were picked, so x1 may be larger than x2 and y1 larger
// than y2.
int CGRQWCatch::GetCatchRect(double& x1, double& y1, double& x2, double& y2) const {
    if (m_aPoints.size() != 2) return 0;
    x1 = m_aPoints[0].x;
    y1 = m_aPoints[0].y;
    x2 = m_aPoints[1].x;
    y2 = m_aPoints[1].y;
    return 1;
}

// Snaps a point in model units to the chain of fixed nodes. It returns 1 and changes x and y only
// when a segment is closer than kSnapReach.
int CGRQWCatch::CatchPoint(double& x, double& y) const {
    const auto& nodes = m_pDomain->NodesFix;
    if (nodes.empty()) return 0;
    struct Segment {
        double ax, ay, bx, by;
    };
    std::vector<Segment> segments;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
        segments.push_back({nodes[i].X, nodes[i].Y, nodes[i + 1].X, nodes[i + 1].Y});
    // Both ends of the chain are continued horizontally toward +x, so points beyond its last and
    // first nodes can snap as well. This also gives a single fixed node something to snap to.
    segments.push_back({nodes.back().X, nodes.back().Y, nodes.back().X + kChainTail, nodes.back().Y});
    segments.push_back({nodes.front().X, nodes.front().Y, nodes.front().X + kChainTail, nodes.front().Y});
    float best = static_cast<float>(kFar);
    const Segment* nearest = nullptr;
    // The list is complete before this loop takes pointers into it; adding a segment later could
    // leave nearest dangling. On equal distances the earlier segment wins.
    for (const Segment& s : segments) {
        const float d = static_cast<float>(JH_GetMinDist_PointToLineSection(x, y, s.ax, s.ay, s.bx, s.by));
        if (d < best) {
            best = d;
            nearest = &s;
        }
    }
    if (!nearest || best >= kSnapReach) return 0;
    const Segment& s = *nearest;
    double fx = 0, fy = 0;
    // Uses the foot of the perpendicular if the segment has one, and otherwise the nearer end. For
    // a segment from (0, 0) to (10, 0), the point (-0.3, 0.4) is 0.5 away and goes to (0, 0).
    if (JH_GetCuiZu_PointToLineSection(x, y, s.ax, s.ay, s.bx, s.by, fx, fy, kFootTol)) {
        x = fx;
        y = fy;
    } else if (JH_GetDist(x, y, s.ax, s.ay) < JH_GetDist(x, y, s.bx, s.by)) {
        x = s.ax;
        y = s.ay;
    } else {
        x = s.bx;
        y = s.by;
    }
    return 1;
}

// Finds the nearest node of either kind and moves pt onto it. There is no snapping reach here, so
// a distant cursor still selects a node. On a tie the extra node wins, because that list is
// searched first and the comparison is strict. With no nodes it returns 0 and leaves pt alone.
int CGRQWCatch::GetNearPoint(CDPoint& pt) const {
    double best = kFar;
    const CDMDiCeng_Node* nearest = nullptr;
    for (const auto* list : {&m_pDomain->NodesAdd, &m_pDomain->NodesFix})
        for (const CDMDiCeng_Node& n : *list) {
            const double d = JH_GetDist(pt.x, pt.y, n.X, n.Y);
            if (d < best) {
                best = d;
                nearest = &n;
            }
        }
    if (!nearest) return 0;
    pt.x = nearest->X;
    pt.y = nearest->Y;
    return nearest->No;
}

// Tests in order of priority: a layer found by GetLayerNum with flag 1, then the outlines, then a
// layer found with flag 0. A layer gives kind 5 and its index, an outline gives its position plus
// 1 with index 0, and no match gives 0 for both.
void CGRQWCatch::InWhichDomain(double x, double y, int& kind, int& index) const {
    if (!m_bNoLayer) {
        const int layer = m_pDomain->GetLayerNum(x, y, 1);
        if (layer >= 0) {
            kind = 5;
            index = layer;
            return;
        }
    }
    kind = 0;
    index = 0;
    for (std::size_t i = 0; i < m_aGouJianDomain.size(); ++i) {
        const CDPtArray& outline = m_aGouJianDomain[i].Outline;
        // Two points or fewer enclose no area, so such outlines are skipped but still count in the
        // numbering.
        if (outline.GetSize() <= 2) continue;
        CFRegion region;
        for (int k = outline.GetUpperBound(); k >= 0; --k)
            region.shoots.push_back({static_cast<float>(outline[k].x), static_cast<float>(outline[k].y), 0.0f});
        if (region.InRegion(x, y)) {
            kind = static_cast<int>(i) + 1;
            return;
        }
    }
    // The last lookup applies only to the right of the first fixed node; elsewhere the point keeps
    // kind 0.
    if (!m_bNoLayer && !m_pDomain->NodesFix.empty() && x > m_pDomain->NodesFix.front().X) {
        const int layer = m_pDomain->GetLayerNum(x, y, 0);
        if (layer >= 0) {
            kind = 5;
            index = layer;
        }
    }
}

std::string CGRQWCatch::GetInfo(double x, double y, int& kind) const {
    // Modes 1 and 2 return before kind is set, so it keeps its earlier value.
    if (m_nMode == 1) return winport::Format("指定%d号附加点位置\n(%.3f, %.3f)\n", m_nTarget, x, y);
    if (m_nMode == 2 || !m_pXiongQiang) return "";
    int index = 0;
    InWhichDomain(x, y, kind, index);
    // Kind 0 shows the coordinates alone and kind 1 adds two weights from the material. Other
    // kinds give an empty string, which makes ShowInfo skip the box.
    if (kind == 0) return winport::Format("(%.3f, %.3f)\n", x, y);
    if (kind == 1)
        return winport::Format("(%.3f, %.3f)\n", x, y) + "胸墙\n" +
               winport::Format("γ= %.3fkN/m^3~\n", m_pXiongQiang->Material.GamaAbove) +
               winport::Format("γ`w~= %.3fkN/m^3~\n", m_pXiongQiang->Material.GamaBelow);
    return "";
}

int CGRQWCatch::ShowInfo() {
    const ui::Font font{"Times New Roman", m_nMode == 3 ? 18 : 16, 400, kBlue};
    const ui::Point mouse = m_pView->m_ptMouse;
    // Reads m_ptMouse again, so a snap made in MonitorMouse also shows in the readout, to the
    // nearest pixel.
    const CFPoint drawing = m_pView->m_cCoor.ToWorld(mouse.x, mouse.y);
    const double mx = drawing.x / m_dScale, my = drawing.y / m_dScale;
    m_pView->Refresh();  // the previous marks go

    if (m_nMode == 1 && m_bCatch) ShowCatchPoint(mouse);
    if (m_nMode == 2) {
        std::vector<CDPoint> picked;
        NodeBHToDPt(picked);
        ShowCatchRegion(picked);
    }
    if (m_nMode == 3 || m_nMode == 4) ShowCatchRegion(m_aPoints);

    ui::Painter& painter = m_pView->Overlay();
    // Circle mode shows bare coordinates beside the cursor, with no box and no GetInfo text.
    if (m_nMode == 3) {
        Draw_Text_Ext(painter, winport::Format("(%.3f, %.3f)", mx, my), font, kBlue, mouse.x + kTextGap, mouse.y, 1);
        return 1;
    }
    const std::string text = GetInfo(mx, my, m_nInfoKind);
    if (text.empty()) return 0;
    // This call supplies the text size that the box needs. The text itself is drawn after the box,
    // which would otherwise cover it.
    const ui::Size size = Draw_Text_Ext(painter, text, font, kBlue, 0, 0, 0);
    const ui::Rect client = m_pView->ClientRect();
    const int width = size.cx + kTextGap;
    // The box prefers the upper right of the cursor. For text of 100 by 32 pixels and a mouse at
    // (750, 20) in a client area 800 wide starting at 0, the 50 pixels to the right are less than
    // 110, so left becomes 640. The 20 pixels above are less than 32, so top becomes 20.
    int left = mouse.x, top = mouse.y - size.cy;
    if (client.right - mouse.x < width) left = mouse.x - width;  // no room on the right
    if (mouse.y - client.top < size.cy) top = mouse.y;         // no room above
    painter.SetPen({kBlue, 1, ui::PenStyle::Solid});
    painter.SetBrush({ui::BrushStyle::Solid, kLightYellow, ui::HatchStyle::Horizontal});
    painter.RoundRect({static_cast<double>(left - kBoxMargin), static_cast<double>(top - kBoxMargin),
                       static_cast<double>(left + width + kBoxMargin), static_cast<double>(top + size.cy + kBoxMargin)},
                      kBoxCorner, kBoxCorner);
    Draw_Text_Ext(painter, text, font, kBlue, left, top, 1);
    return 1;
}

int CGRQWCatch::ShowCatchPoint(const ui::Point& pt) {
    ui::Painter& painter = m_pView->Overlay();
    painter.SetPen({kRed, 2, ui::PenStyle::Solid});
    const double x = pt.x, y = pt.y;
    painter.Line({x - kCrossHalf, y - kCrossHalf}, {x + kCrossHalf, y + kCrossHalf});
    painter.Line({x + kCrossHalf, y - kCrossHalf}, {x - kCrossHalf, y + kCrossHalf});
    return 1;
}

int CGRQWCatch::ShowCatchRegion(const std::vector<CDPoint>& pts) {
    ui::Painter& painter = m_pView->Overlay();
    painter.SetPen({kRed, 1, ui::PenStyle::Dot});
    const CFCoor& coor = m_pView->m_cCoor;
    std::vector<ui::PointF> screen;
    // The picked points are scaled to drawing units first; m_ptCur below is already in them and
    // must not be scaled again.
    for (const CDPoint& p : pts) screen.push_back(coor.ToPixel(p.x * m_dScale, p.y * m_dScale));
    if (m_nMode == 2) {
        for (const ui::PointF& p : screen) DrawPointSign(p, kNodeMark);
        if (screen.size() >= 2) painter.Polyline(screen);
    }
    const ui::PointF cur = coor.ToPixel(m_ptCur.x, m_ptCur.y);
    if (!screen.empty()) {
        const ui::PointF last = screen.back();
        if (m_nMode == 3) {
            // With one point held, it is the centre and the pixel distance to the cursor is the
            // radius. Two half arcs complete the circle.
            const double r = std::hypot(cur.x - last.x, cur.y - last.y);
            const ui::RectF bounds{last.x - r, last.y - r, last.x + r, last.y + r};
            painter.Arc(bounds, 0, 180);
            painter.Arc(bounds, 180, 180);
        } else if (m_nMode == 4) {
            // The path runs through the four corners, with the held point and the cursor
            // diagonally opposite, and returns to its start to close.
            const std::vector<ui::PointF> path{last, {cur.x, last.y}, cur, {last.x, cur.y}, last};
            painter.Polyline(path);
        } else {
            painter.Line(last, cur);
        }
    }
    // The larger square marks the node that the next event 1 would pick, even before any node has
    // been picked.
    if (m_nMode == 2) DrawPointSign(cur, kCurrentMark);
    return 1;
}

// Numbers with no matching node are skipped, so the result can be shorter than m_aNodeBH.
int CGRQWCatch::NodeBHToDPt(std::vector<CDPoint>& pts) const {
    pts.clear();
    for (int no : m_aNodeBH)
        if (const CDMDiCeng_Node* n = m_pDomain->GetNodePtr(no)) pts.emplace_back(n->X, n->Y, 0);
    return static_cast<int>(pts.size());
}

int CGRQWCatch::DrawPointSign(const ui::PointF& pt, int half) {
    // The first corner is repeated at the end so that the polyline closes; half is in pixels, so
    // the mark keeps its size at any zoom.
    const std::vector<ui::PointF> square{{pt.x - half, pt.y - half},
                                         {pt.x + half, pt.y - half},
                                         {pt.x + half, pt.y + half},
                                         {pt.x - half, pt.y + half},
                                         {pt.x - half, pt.y - half}};
    m_pView->Overlay().Polyline(square);
    return 1;
}

}  // namespace gravitymodel
