#pragma once
// A local coordinate system given by three Euler angles (radians, z-x-z).

#include "elemsolver/fem_object.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CFemCoordinate : public CFemObject {
public:
    CFemCoordinate() { m_nType = FEM_TYPE_COORDINATE; }

    // Record: tag, id, the three angles (32 bytes).
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;

    double m_fPrecession = 0.0;
    double m_fNutation = 0.0;
    double m_fSpin = 0.0;
};
