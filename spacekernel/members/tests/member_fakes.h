#pragma once
// Test doubles shared by the member tests: a view that counts repaints and
// members that count the instances alive.

#include "spacekernel/gou_jian3d.h"
#include "spacekernel/view_port.h"

class FakeViewPort : public IViewPort {
public:
    CYqViewColours colours;
    int repaints = 0;

    CYqViewColours GetViewColours() const override { return colours; }
    void InvalidateViewPort() override { ++repaints; }

    // The members never ask the view for the rest.
    ui::Window* GetWindow() override { return nullptr; }
    void UnProjectScreenPoint(int, int, double, CGeoVertex&) override {}
    void ProjectWorldPoint(const CGeoVertex&, double&, double&, double&) override {}
    VIEW_PORT_VIEW_TYPE GetViewPortViewType() override { return VIEW_PORT_FREE; }
    void GetViewPortNormal(CGeoVector&) override {}
    int GetSnapSize() override { return 0; }
    SELECT_BUFFER GetHitsInRect(const ui::Rect&, int) override { return {}; }
    CGouJian3D* GetTopObject(SELECT_BUFFER) override { return nullptr; }
    CGouJian3D* GetTopObjectByType(SELECT_BUFFER, std::uint8_t) override { return nullptr; }
    bool IsOnAnyObject(SELECT_BUFFER) override { return false; }
    float GetGridSize() override { return 0.0f; }
    void GetWorldPointAfterSnap(const GET_SNAP_IN&, GET_SNAP_OUT&) override {}
    bool ProjectScreenPointOnPlane(int, int, CGeoVector&, double, CGeoVertex&) override { return false; }
    bool ProjectScreenPointOnLine(int, int, const CGeoVertex&, const CGeoVector&, CGeoVertex&) override {
        return false;
    }
    void SetHotObject(CGouJian3D*) override {}
    void SetEditableObject(CGouJian3D*) override {}
    CGouJian3D* GetHotObject() override { return nullptr; }
};

// Members that count how many of them are alive.
inline int g_aliveMembers = 0;

class CountedPoint : public CGjPoint3D {
public:
    explicit CountedPoint(std::uint32_t id = 0) {
        m_dwGouJianID = id;
        ++g_aliveMembers;
    }
    CountedPoint(const CountedPoint&) = delete;
    ~CountedPoint() override { --g_aliveMembers; }
};
