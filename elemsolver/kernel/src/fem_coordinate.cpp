/*
 * Stores a coordinate system as the common object header followed by precession, nutation and
 * spin; both methods must keep this order, since the record holds bare values.
 */
#include "elemsolver/fem_coordinate.h"

#include "elemsolver/record_io.h"

using namespace elemsolver;

int CFemCoordinate::LoadData(std::FILE* file) {
    return LoadBase(file) && ReadDouble(file, m_fPrecession) && ReadDouble(file, m_fNutation) &&
                   ReadDouble(file, m_fSpin)
               ? 1
               : 0;
}

int CFemCoordinate::SaveData(std::FILE* file) {
    return SaveBase(file) && WriteDouble(file, m_fPrecession) && WriteDouble(file, m_fNutation) &&
                   WriteDouble(file, m_fSpin)
               ? 1
               : 0;
}
