#pragma once
// CPlanes: the three axis-parallel work planes of the OpenGL view (X = p,
// Y = p, Z = p), the point where a pick ray meets them, and their grids.

#include <memory>

#include <calcframe/geo_types.h>

#include "spacekernel_export.h"

class C3dCamera;

struct WORK_PLANE {
    float position = 0.0f;  // the plane's coordinate on its axis
    float colour[3] = {0.0f, 0.0f, 0.0f};
    float transparency = 0.2f;  // base alpha
    int enabled = 0;
    int visible = 1;
    float gridSize = 1.0f;  // written by each drawing
};

// The grid line at or below a (one step lower also when a is zero, negative
// or an exact negative multiple).
SPACEKERNEL_EXPORT double floor_g(double a, double g);
// The grid step for a plane seen from `distance`: a power of ten.
SPACEKERNEL_EXPORT double GridStepForDistance(double distance);

class SPACEKERNEL_EXPORT CPlanes {
public:
    CPlanes();
    CPlanes(const CPlanes& other);
    // Copies the planes, the marker count and the flag; the plane point is
    // not shared.
    CPlanes& operator=(const CPlanes& other);
    ~CPlanes();

    int IsXWorkPlaneEnable() const { return m_Planes[0].enabled; }
    int IsYWorkPlaneEnable() const { return m_Planes[1].enabled; }
    int IsZWorkPlaneEnable() const { return m_Planes[2].enabled; }
    void EnableXWorkPlane(int on) { m_Planes[0].enabled = on; }
    void EnableYWorkPlane(int on) { m_Planes[1].enabled = on; }
    void EnableZWorkPlane(int on) { m_Planes[2].enabled = on; }
    int IsXWorkPlaneVisible() const { return m_Planes[0].visible; }
    int IsYWorkPlaneVisible() const { return m_Planes[1].visible; }
    int IsZWorkPlaneVisible() const { return m_Planes[2].visible; }
    void SetXWorkPlaneVisibles(int on) { m_Planes[0].visible = on; }
    void SetYWorkPlaneVisibles(int on) { m_Planes[1].visible = on; }
    void SetZWorkPlaneVisibles(int on) { m_Planes[2].visible = on; }
    void SetUsingPlanePoint(bool on) { m_bUsingPlanePoint = on; }
    bool IsUsingPlanePoint() const { return m_bUsingPlanePoint; }

    void DrawWorkPlanes(C3dCamera* camera, bool highlight);
    // The nearest point ahead of origin where the ray meets an enabled
    // plane, first among planes it meets steeply (normal component above
    // 0.5), else among all; null when none. The point is kept.
    CGeoVertex* GetPointOnWorkPlanes(CGeoVertex* origin, CGeoVector* dir);
    // The active plane's position and normal; untouched without one.
    void GetCurrentWorkPlane(double& value, CGeoVector& normal) const;
    // The grid size of the first enabled plane in the order Z, Y, X; 0 when none.
    float GetActiveWorkPlaneGridSize() const;
    // The index (0 X, 1 Y, 2 Z) of the active plane, -1 without one.
    int ActivePlane() const;

    WORK_PLANE m_Planes[3];  // X, Y, Z
    WORK_PLANE* m_pActivePlane = nullptr;
    std::unique_ptr<CGeoVertex> m_pPlanePoint;
    int m_nMarkerCount = 2;
    bool m_bUsingPlanePoint = false;
};
