#pragma once
// Mouse picking on the section preview: placing an extra node of the soil
// model (snapped to the chain of fixed nodes), picking a soil region's
// boundary nodes, a circle by centre and rim, and a rectangle by two
// corners. Rubber-band marks and an info box go onto the preview's
// overlay. The owning page forwards its grid's button presses (0x1617) to
// ShowPick and the preview's mouse events (0x1680) to MonitorMouse.

#include <string>
#include <vector>

#include <calcframe/geo_types.h>
#include <spacekernel/dpoint.h>
#include <ui/types.h>

#include "gravitymodel/soil_domain.h"

#include "gravitymodel_export.h"

class CDxfWnd;
namespace ui {
struct PointF;
}

namespace gravitymodel {

class CGRQWXiongQiang;

// Request codes of the pick buttons.
inline constexpr long kPickExtraNode = 20140114;
inline constexpr long kPickRegion = 20140115;
inline constexpr long kPickCircle = 20150113;
inline constexpr long kPickRect = 20150831;

class GRAVITYMODEL_EXPORT CGRQWCatch {
public:
    CGRQWCatch() = default;
    virtual ~CGRQWCatch() = default;

    // Starts the pick the code asks for; the target (extra node or region,
    // from 1) is the high word of wParam, which the grid packs as the row.
    // The info box follows the mouse and the preview reports moves from
    // now on. 1 when the page should redraw its sketch. 0 and nothing
    // changed without a soil model or a preview.
    int ShowPick(ui::WPARAM wParam, long code);
    // One preview mouse event: 1 picked, 2 finish or cancel, 3 moved, 5 the
    // info box toggled (circle pick). 0 nothing to do, 1 the node pick was
    // cancelled, 2 the pick changed or ended. 0 and nothing changed
    // without a soil model or a preview.
    int MonitorMouse(unsigned event);
    // Ends any pick.
    void EndCatch();
    // Centre and radius (m) once exactly two points are picked; else 0.
    int GetCatchCircle(double& x, double& y, double& r) const;
    // The two corners (m) once exactly two points are picked; else 0.
    int GetCatchRect(double& x1, double& y1, double& x2, double& y2) const;

    CSoilLayerDomain* m_pDomain = nullptr;  // not owned
    int* m_pSelIndex = nullptr;             // receives the extra node being placed (from 0), −1 after
    CDxfWnd* m_pView = nullptr;             // not owned
    int m_bShowInfo = 0;
    double m_dScale = 1000.0;  // drawing units per metre
    int m_bNoLayer = 0;        // 1: the position lookup ignores the soil regions
    std::vector<CDomainGouJian> m_aGouJianDomain;  // the first is the breast wall
    const CGRQWXiongQiang* m_pXiongQiang = nullptr;  // not owned
    int m_bCatch = 1;          // 1: the node pick snaps to the fixed-node chain
    int m_nMode = 0;           // 0 none, 1 extra node, 2 region, 3 circle, 4 rectangle
    std::vector<int> m_aNodeBH;
    int m_nTarget = 0;
    CFPoint m_ptCur{};         // drawing coordinates
    std::vector<CDPoint> m_aPoints;
    int m_nInfoKind = 0;       // 0 nothing, 1 breast wall, 2 second structure region

private:
    // Snaps (x, y) (m) to the fixed-node chain (continued 1000 m toward +x
    // from its last and its first node) when within 1 m. 1 when snapped.
    int CatchPoint(double& x, double& y) const;
    // The nearest node (extra nodes first, winning ties): pt moved onto it,
    // its number returned; 0 without nodes.
    int GetNearPoint(CDPoint& pt) const;
    // 5 and the region in a soil region, else the structure region (from
    // 1) holding the point with index 0, else 0.
    void InWhichDomain(double x, double y, int& kind, int& index) const;
    std::string GetInfo(double x, double y, int& kind) const;
    int ShowInfo();
    int ShowCatchPoint(const ui::Point& pt);
    int ShowCatchRegion(const std::vector<CDPoint>& pts);
    int NodeBHToDPt(std::vector<CDPoint>& pts) const;
    int DrawPointSign(const ui::PointF& pt, int half);
    // Ends the pick: mode 0, info box off, the preview's pick flag off.
    void Finish();
};

}  // namespace gravitymodel
