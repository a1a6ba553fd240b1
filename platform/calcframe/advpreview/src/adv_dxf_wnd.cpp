/*
 * Turns mouse and key events into picking, panning and zooming over a drawing, and reports them to
 * the owner by code. OnMouse stores the event's point and key flags first, then acts by
 * m_nMouseMode; only mode 0 hit-tests and selects. The selection is one list whose elements are
 * entity IDs or group IDs, so lookups go through Key. Painting reads the same list to frame what
 * is selected. Drags keep their state in m_nSubMode and m_ptDrag between events.
 */
#include "calcframe/adv_dxf_wnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calcframe/dxf.h"

namespace {

// Wheel notches of one zoom click (about a factor of 2).
constexpr int kZoomClick = 360;
// Pixels within which a point hits an entity's extents.
constexpr double kHitPixels = 4.0;

// Button bits are set for presses, double clicks and moves only; a release yields just the
// modifiers. A left press with Control gives 0x01 | 0x08 = 0x09.
unsigned KeyFlagsOf(const ui::MouseEvent& e) {
    unsigned flags = 0;
    if (e.modifiers & ui::modifier::Shift) flags |= CAdvDxfWnd::kMkShift;
    if (e.modifiers & ui::modifier::Control) flags |= CAdvDxfWnd::kMkControl;
    if (e.action == ui::MouseAction::Down || e.action == ui::MouseAction::DoubleClick ||
        e.action == ui::MouseAction::Move) {
        if (e.button == ui::MouseButton::Left) flags |= CAdvDxfWnd::kMkLButton;
        if (e.button == ui::MouseButton::Right) flags |= CAdvDxfWnd::kMkRButton;
        if (e.button == ui::MouseButton::Middle) flags |= CAdvDxfWnd::kMkMButton;
    }
    return flags;
}

CAdvDxfWnd::Cursor CursorOfMode(int mode) {
    switch (mode) {
    case 1: return CAdvDxfWnd::Cursor::Hand;
    case 2: return CAdvDxfWnd::Cursor::ZoomIn;
    case 3: return CAdvDxfWnd::Cursor::ZoomOut;
    case 4: return CAdvDxfWnd::Cursor::Cross;
    default: return CAdvDxfWnd::Cursor::Arrow;
    }
}

}  // namespace

CAdvDxfWnd::CAdvDxfWnd() = default;
CAdvDxfWnd::~CAdvDxfWnd() = default;

// IDs count from 1 while GetEntity counts from 0. The default record with ID 0 is what the
// selection methods test to ignore unknown IDs.
CAdvDxfWnd::SelEntity CAdvDxfWnd::EntityRecord(int id) const {
    if (!m_pDxf || id < 1 || id > m_pDxf->GetEntityCount()) return {};
    const ACAD_ENTITY& e = *m_pDxf->GetEntity(id - 1);
    return {id, e.GetType(), e.GetGJIndex()};
}

// In entity mode an element that no longer names an entity of the drawing gives group 0, not -1.
int CAdvDxfWnd::SelectedGroup(int i) const {
    if (i < 0 || i >= static_cast<int>(m_aSelList.size())) return -1;
    const int element = m_aSelList[static_cast<std::size_t>(i)];
    return m_bSelectGroup == 1 ? element : EntityRecord(element).group;
}

// Only the pointer is kept, so the drawing must outlive its layer entry or be removed with null
// first.
void CAdvDxfWnd::SetDispDxf(const DXF* dxf, int layer) {
    if (dxf) m_aDispDxf[layer] = dxf;
    else m_aDispDxf.erase(layer);
    Invalidate();
}

const DXF* CAdvDxfWnd::GetDispDxf(int layer) const {
    const auto it = m_aDispDxf.find(layer);
    return it == m_aDispDxf.end() ? nullptr : it->second;
}

// Elements already in the list are not converted when m_bSelectGroup changes, so the owner has to
// clear the list along with the switch.
int CAdvDxfWnd::Key(int id) const { return m_bSelectGroup == 1 ? EntityRecord(id).group : id; }

void CAdvDxfWnd::ClearSelList() { m_aSelList.clear(); }

// Changes the list without sending 101 or asking for a repaint; only clicks report.
void CAdvDxfWnd::AddSelEnt(int id) {
    if (EntityRecord(id).id == 0) return;
    const int key = Key(id);
    if (m_bSingleSelect) {
        m_aSelList.assign(1, key);
        return;
    }
    if (std::find(m_aSelList.begin(), m_aSelList.end(), key) == m_aSelList.end()) m_aSelList.push_back(key);
}

void CAdvDxfWnd::DelSelEnt(int id) {
    if (EntityRecord(id).id == 0) return;
    std::erase(m_aSelList, Key(id));
}

std::int16_t CAdvDxfWnd::IfEntSelected(int id) const {
    if (EntityRecord(id).id == 0) return 0;
    return std::find(m_aSelList.begin(), m_aSelList.end(), Key(id)) != m_aSelList.end() ? 1 : 0;
}

// Picking happens in mode 0 only, so any other mode and a running drag are dropped. What is
// already selected stays in the list.
void CAdvDxfWnd::BeginOneTimeMutipleSelect(int cmdId) {
    m_bOneTime = true;
    m_nOneTimeCmd = cmdId;
    m_nMouseMode = 0;
    m_nSubMode = 0;
}

void CAdvDxfWnd::EndOneTimeSelect() {
    // The state is reset before the report, so an owner that starts another one-time selection on
    // receiving 102 does not have it undone here.
    m_bOneTime = false;
    m_nMouseMode = 0;
    m_nSubMode = 0;
    Report(102, m_nOneTimeCmd);
}

int CAdvDxfWnd::HitEntity(ui::Point at) const {
    if (!m_pDxf) return 0;
    const CFPoint w = m_cCoor.ToWorld(at.x, at.y);
    // The tolerance is converted to drawing units: at 2 pixels per unit, 4 pixels are 2 units.
    const double tol = kHitPixels / m_cCoor.m_dScale;
    int best = 0;
    double bestArea = 1e300;
    for (int i = 0; i < m_pDxf->GetEntityCount(); ++i) {
        const ACAD_ENTITY& e = *m_pDxf->GetEntity(i);
        if (!e.m_bHasExtents) continue;
        if (w.x < e.m_min.x - tol || w.x > e.m_max.x + tol || w.y < e.m_min.y - tol || w.y > e.m_max.y + tol) continue;
        const double area = (double(e.m_max.x) - e.m_min.x) * (double(e.m_max.y) - e.m_min.y);
        // The smallest extents win, so an entity inside a larger one can still be picked. A
        // horizontal or vertical line has area 0 and beats any box; on equal areas the strict
        // comparison keeps the earlier entity.
        if (area < bestArea) {
            bestArea = area;
            best = i + 1;
        }
    }
    return best;
}

// A click toggles the entity (a one-time selection only adds); a
// single-select view keeps the clicked entity alone.
void CAdvDxfWnd::SelectClicked(int id) {
    const int key = Key(id);
    const bool selected = std::find(m_aSelList.begin(), m_aSelList.end(), key) != m_aSelList.end();
    if (m_bSingleSelect) m_aSelList.assign(1, key);
    else if (!selected) m_aSelList.push_back(key);
    else if (!m_bOneTime) std::erase(m_aSelList, key);
    // Sent even when a one-time click hits an entity already selected and the list stays as it
    // was.
    Report(101);
}

void CAdvDxfWnd::ZoomToPixels(ui::Point a, ui::Point b) {
    const ui::Rect client = ClientRect();
    const double w = std::abs(b.x - a.x), h = std::abs(b.y - a.y);
    // A click without a drag, or a drag along one axis, has no area to zoom to and would divide by
    // zero below.
    if (w < 1 || h < 1) return;
    // The window's centre is taken in world units before the scale changes; the origin is then set
    // to bring it to the middle of the client area.
    const CFPoint p = m_cCoor.ToWorld((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
    // The smaller ratio keeps the whole window visible: 100 by 150 pixels in a 400 by 300 client
    // gives min(4, 2), so the scale doubles.
    const double scale =
        m_cCoor.m_dScale * std::min(std::max(client.Width(), 1) / w, std::max(client.Height(), 1) / h);
    m_cCoor.m_dScale = std::clamp(scale, 1e-12, 1e12);
    m_cCoor.m_dX0 = p.x - client.Width() / 2.0 / m_cCoor.m_dScale;
    m_cCoor.m_dY0 = p.y + client.Height() / 2.0 / m_cCoor.m_dScale;
    Refresh();
}

void CAdvDxfWnd::OnMouse(const ui::MouseEvent& event) {
    // The wheel works in every mode and leaves m_nX, m_nY and m_nKeyFlags at the previous event's
    // values.
    if (event.action == ui::MouseAction::Wheel) {
        CDxfWnd::OnMouse(event);
        return;
    }
    m_ptMouse = event.point;
    m_nX = event.point.x;
    m_nY = event.point.y;
    m_nKeyFlags = KeyFlagsOf(event);
    if (event.action == ui::MouseAction::Move) m_cursor = CursorOfMode(m_nMouseMode);
    const bool leftDown = event.action == ui::MouseAction::Down && event.button == ui::MouseButton::Left;
    switch (m_nMouseMode) {
    case 0:
        if (event.action == ui::MouseAction::DoubleClick) {
            Report(5);
        } else if (leftDown) {
            SetFocus();
            // The owner hears of the press before the hit test, so a change it makes to the
            // selection state while handling code 1 already counts for this pick.
            Report(1);
            if (const int id = HitEntity(event.point)) {
                Report(103, id);
                SelectClicked(id);
            }
        } else if (event.action == ui::MouseAction::Down && event.button == ui::MouseButton::Right && m_bOneTime) {
            EndOneTimeSelect();
        }
        break;
    case 1:
        if (leftDown) {
            m_nSubMode = 1;
            m_ptDrag = event.point;
        } else if (event.action == ui::MouseAction::Move && m_nSubMode == 1) {
            // Dragging right moves the left edge to smaller x, 40 pixels at scale 2 by 20 units.
            // The y sign is opposite because pixels grow downwards and world y upwards.
            m_cCoor.m_dX0 -= (event.point.x - m_ptDrag.x) / m_cCoor.m_dScale;
            m_cCoor.m_dY0 += (event.point.y - m_ptDrag.y) / m_cCoor.m_dScale;
            // Each move is measured from the previous one; without this the whole drag would be
            // added again every time.
            m_ptDrag = event.point;
            Refresh();
        } else if (event.action == ui::MouseAction::Up) {
            m_nSubMode = 0;
        }
        break;
    case 2:
    case 3:
        // The two modes send opposite wheel amounts, so one click of each at the same point
        // restores the scale.
        if (leftDown) MouseWheel(m_nMouseMode == 2 ? kZoomClick : -kZoomClick, event.point);
        break;
    case 4:
        if (leftDown) {
            m_nSubMode = 1;
            m_ptDrag = event.point;
        } else if (event.action == ui::MouseAction::Up && m_nSubMode == 1) {
            m_nSubMode = 0;
            ZoomToPixels(m_ptDrag, event.point);
        }
        break;
    default: break;
    }
}

void CAdvDxfWnd::OnKey(const ui::KeyEvent& event) {
    if (event.key == ui::key::Enter && m_bOneTime) {
        EndOneTimeSelect();
        return;
    }
    CDxfWnd::OnKey(event);
}

void CAdvDxfWnd::OnPaint(ui::Painter& painter) {
    CDxfWnd::OnPaint(painter);
    if (!m_pDxf || m_aSelList.empty()) return;
    painter.SetPen({ui::RGB(255, 0, 255), 1, ui::PenStyle::Dash});
    // Walks the entities rather than the list, since one group ID can stand for several frames.
    for (int id = 1; id <= m_pDxf->GetEntityCount(); ++id) {
        const ACAD_ENTITY& e = *m_pDxf->GetEntity(id - 1);
        if (!e.m_bHasExtents || std::find(m_aSelList.begin(), m_aSelList.end(), Key(id)) == m_aSelList.end()) continue;
        const ui::PointF a = m_cCoor.ToPixel(e.m_min.x, e.m_max.y), b = m_cCoor.ToPixel(e.m_max.x, e.m_min.y);
        // The margin gives a flat line, whose extents have no height, a visible frame.
        painter.Rectangle({a.x - kHitPixels, a.y - kHitPixels, b.x + kHitPixels, b.y + kHitPixels});
    }
}

void CAdvDxfWnd::PaintUnder(ui::Painter& painter) {
    // The map runs by ascending layer number, so higher layers are drawn over lower ones.
    for (const auto& [layer, dxf] : m_aDispDxf)
        if (dxf) PaintDrawing(painter, *dxf);
}
