#pragma once
// Test-only element: a plane frame beam (Ux, Uy, θz at each of its two
// nodes) with the closed-form stiffness of a slender beam in local axes.

#include "elemsolver/fem_element.h"

namespace femtest {

inline constexpr int kFrameBeamType = 9010;

class FrameBeam : public CFemElement {
public:
    FrameBeam() { m_nType = kFrameBeamType; }

    // Record: tag, id, number, two node numbers, EA, EI (40 bytes).
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int GetNodeFreeNum() override { return 3; }
    int GetNodeFreeMap(int* out) override;
    int GetEleStiff(double* K) override;
    // Rows (c, s, 0), (-s, c, 0), (0, 0, 1) per node.
    int GetEleLamda(double* L) override;
    int DrawDXF(int, DXF*, float*) override { return 0; }

    double Length() const;

    double m_fEA = 1.0;
    double m_fEI = 1.0;
    int m_nodeNumbers[2] = {0, 0};
};

}  // namespace femtest
