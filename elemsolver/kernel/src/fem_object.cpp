/*
 * Reads and writes the type and ID that open a record; as the type comes first, GetNextType can
 * read it and step back, giving 0 if it cannot be read.
 */
#include "elemsolver/fem_object.h"

#include "elemsolver/record_io.h"

using namespace elemsolver;

int CFemObject::LoadBase(std::FILE* file) {
    return ReadInt32(file, m_nType) && ReadInt32(file, m_nID) ? 1 : 0;
}

int CFemObject::SaveBase(std::FILE* file) {
    return WriteInt32(file, m_nType) && WriteInt32(file, m_nID) ? 1 : 0;
}

int GetNextType(std::FILE* file) {
    const off_t here = ftello(file);
    if (here < 0) return 0;
    std::int32_t type = 0;
    const bool read = ReadInt32(file, type);
    fseeko(file, here, SEEK_SET);
    return read ? type : 0;
}
