#pragma once
// The one-node elastic support of the vertical-plane model (tag 80): a
// translational spring k along the direction a (radians in the X-Y plane)
// and a rotational spring kr on Rz, between its node and the ground. Local
// K = diag(k, 0, kr); local = T * global with T = [[c, s, 0], [-s, c, 0],
// [0, 0, 1]]. No loads.
//
// Record: tag, id, number (int32); k, a, kr (double); node number (int32).

#include "elemsolver/fem_element.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CEleSpring2D : public CFemElement {
public:
    static constexpr int kType = 80;

    CEleSpring2D() { m_nType = kType; }

    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int GetNodeFreeNum() override { return 3; }
    int GetNodeFreeMap(int* map) override;
    int GetEleStiff(double* K) override;
    int GetEleLamda(double* T) override;
    // Kind 0: the spring symbol turned into its direction, with its
    // stiffness; other kinds draw nothing. 0 when the drawing is not a 2D
    // canvas.
    int DrawDXF(int kind, DXF* dxf, float* param) override;

    int GetNodeXY(double& x, double& y);

    double m_fK = 0.0;      // translational stiffness
    double m_fAngle = 0.0;  // direction a
    double m_fKr = 0.0;     // rotational stiffness
    int m_nNodeNum = 0;     // 1-based node number
};
