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
