#pragma once
// Field records shared by the flat shells' point and line loads: each
// shell's load adds its tag and its equivalent nodal loads. Values are per
// unit length for line loads.
#include <cstdint>

#include "elemsolver/fem_loads.h"

#include "elemsolver_export.h"

// Fx, Fy, Fz, Mx, My, Mz (global components) at the global point (X, Y,
// Z). Record after the load base: the nine doubles.
class ELEMSOLVER_EXPORT CShellPointLoadRecord : public CFemEleLoad {
public:
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    double m_fF[6] = {};
    double m_fX = 0.0, m_fY = 0.0, m_fZ = 0.0;
};

// Six values at the start and six at the end of the segment from (x1, y1,
// z1) to (x2, y2, z2); the first three of each are the forces the element
// applies, the last three are stored and not applied. Two integers held for
// the creator and a roll value neither stored nor used. Record after the
// load base: six start and six end doubles, the two int32, then x1, x2,
// y1, y2, z1, z2.
class ELEMSOLVER_EXPORT CShellLineLoadRecord : public CFemEleLoad {
public:
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    double m_fStart[6] = {};
    double m_fEnd[6] = {};
    double m_fX[2] = {}, m_fY[2] = {}, m_fZ[2] = {};
    std::int32_t m_nCreator[2] = {};
    double m_fRoll = 0.0;
};
