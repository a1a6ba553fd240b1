#pragma once
// IViewPort: what the 3D view offers the members, the document that it shows
// and the interactive commands. All of them hold a pointer to it and never
// own it. The operations are grouped by use (the colours and the repaint the
// members need come first), not in any other program's slot order: the
// interface is ordinary C++ with no binary layout to match.

#include <cstdint>

#include <calcframe/geo_types.h>
#include <ui/types.h>

#include "spacekernel_export.h"

class CGouJian3D;
class CYqCADDataBase;

namespace ui {
class Window;
}

// What members read from the view when they draw for display.
struct SPACEKERNEL_EXPORT CYqViewColours {
    const CGouJian3D* highlighted = nullptr;  // the member shown highlighted
    float highlight[3] = {1.0f, 0.0f, 0.0f};
    float selection[3] = {0.0f, 1.0f, 0.0f};
};

class SPACEKERNEL_EXPORT IViewPort {
public:
    // The standard view the view port looks along; every other direction
    // (axonometric or free) is VIEW_PORT_FREE.
    enum VIEW_PORT_VIEW_TYPE {
        VIEW_PORT_FREE = 0,
        VIEW_PORT_POS_X = 1,
        VIEW_PORT_NEG_X = 2,
        VIEW_PORT_POS_Z = 3,
        VIEW_PORT_NEG_Z = 4,
        VIEW_PORT_POS_Y = 5,
        VIEW_PORT_NEG_Y = 6,
    };

    // A pick's result: the hit count of the selection pass (negative when
    // the records overflowed the buffer) and the records, per hit: name
    // count, minimum depth, maximum depth, names. Valid until the next pick
    // by any view.
    struct SELECT_BUFFER {
        int hits = 0;
        std::uint32_t* records = nullptr;
    };

    // Where the cursor is and how to turn it into a world point. mode: 0 a
    // free point, 1 the view's snap type, any other value a snap type.
    struct GET_SNAP_IN {
        int x = 0;
        int y = 0;
        int mode = 0;
        bool fixX = false;
        bool fixY = false;
        bool fixZ = false;
        CGeoVertex reference;  // the fixed coordinates come from it
    };

    struct GET_SNAP_OUT {
        CGeoVertex point;
        bool onWorkPlane = false;
        double planeValue = 0.0;  // the work plane's position along its axis
        CGeoVector planeNormal;
    };

    IViewPort() = default;
    IViewPort(const IViewPort&) = default;
    IViewPort& operator=(const IViewPort&) = default;
    virtual ~IViewPort();

    // The highlighted member (null at first) and the highlight and selection
    // colours (red and green at first).
    virtual CYqViewColours GetViewColours() const = 0;
    // Asks the view to repaint.
    virtual void InvalidateViewPort() = 0;

    virtual ui::Window* GetWindow() = 0;
    // The world point under client pixel (x, y) at `depth` beyond the focal
    // plane (0: on it).
    virtual void UnProjectScreenPoint(int x, int y, double depth, CGeoVertex& out) = 0;
    virtual void ProjectWorldPoint(const CGeoVertex& p, double& sx, double& sy, double& sz) = 0;
    virtual VIEW_PORT_VIEW_TYPE GetViewPortViewType() = 0;
    // Unit vector from the eye to the look-at point.
    virtual void GetViewPortNormal(CGeoVector& out) = 0;
    // Half-side of the snap square, pixels.
    virtual int GetSnapSize() = 0;
    // Members drawn under the client rectangle.
    virtual SELECT_BUFFER GetHitsInRect(const ui::Rect& rect, int mode) = 0;
    // The nearest member of the hits, or null (also when unnamed geometry
    // lies nearest).
    virtual CGouJian3D* GetTopObject(SELECT_BUFFER buffer) = 0;
    // The nearest member of the type among the named hits, or null.
    virtual CGouJian3D* GetTopObjectByType(SELECT_BUFFER buffer, std::uint8_t type) = 0;
    virtual bool IsOnAnyObject(SELECT_BUFFER buffer) = 0;
    // The grid step of the active work plane, 0 without one.
    virtual float GetGridSize() = 0;
    virtual void GetWorldPointAfterSnap(const GET_SNAP_IN& in, GET_SNAP_OUT& out) = 0;
    // The pick ray of (x, y) against the plane n·X + d = 0.
    virtual bool ProjectScreenPointOnPlane(int x, int y, CGeoVector& normal, double d, CGeoVertex& out) = 0;
    // The point of the line (p, dir) nearest the pick ray of (x, y) on screen.
    virtual bool ProjectScreenPointOnLine(int x, int y, const CGeoVertex& p, const CGeoVector& dir,
                                          CGeoVertex& out) = 0;
    virtual void SetHotObject(CGouJian3D* member) = 0;
    virtual void SetEditableObject(CGouJian3D* member) = 0;
    virtual CGouJian3D* GetHotObject() = 0;

    CYqCADDataBase* m_pDataBase = nullptr;  // the document shown; not owned
    // Kept and copied with the interface for the hosts; the view reads none.
    double m_dHostValue1 = 1.0;
    double m_dHostValue2 = 0.0;
    std::uint32_t m_dwHostWords[4] = {};
};
