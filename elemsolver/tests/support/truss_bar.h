#pragma once
// Test-only element: a plane truss bar (Ux, Uy at each of its two nodes)
// that works in local axes, with an axial line load.

#include "elemsolver/fem_element.h"
#include "elemsolver/fem_loads.h"

namespace femtest {

inline constexpr int kTrussBarType = 9000;
inline constexpr int kTrussLoadType = kTrussBarType + 1;

class TrussBar : public CFemElement {
public:
    TrussBar() { m_nType = kTrussBarType; }

    // Record: tag, id, number, two node numbers, EA, load count, loads.
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int GetNodeFreeNum() override { return 2; }
    int GetNodeFreeMap(int* out) override;
    // EA/L on the axial freedoms, local axes.
    int GetEleStiff(double* K) override;
    // Rows (c, s) and (-s, c) per node: local = lambda * global.
    int GetEleLamda(double* L) override;
    int DrawDXF(int, DXF*, float*) override { return 0; }

    double Length() const;

    double m_fEA = 1.0;
    int m_nodeNumbers[2] = {0, 0};
};

// Uniform axial load q along the bar: q L / 2 on each local axial freedom.
class TrussAxialLoad : public CFemEleLoad {
public:
    TrussAxialLoad() { m_nType = kTrussLoadType; }
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int GetEquLoad(CFemElement* element, double* out) override;

    double m_fQ = 0.0;
};

}  // namespace femtest
