#pragma once
// Little-endian binary fields of the model file, written and read one field
// at a time (never as a struct dump). Every reader returns false on a short
// read and leaves its target unspecified.

#include <cstdint>
#include <cstdio>

#include "elemsolver_export.h"

namespace elemsolver {

ELEMSOLVER_EXPORT bool WriteInt32(std::FILE* file, std::int32_t value);
bool WriteInt16(std::FILE* file, std::int16_t value);
bool WriteUInt8(std::FILE* file, std::uint8_t value);
ELEMSOLVER_EXPORT bool WriteDouble(std::FILE* file, double value);
ELEMSOLVER_EXPORT bool WriteInt32s(std::FILE* file, const std::int32_t* values, int count);
bool WriteDoubles(std::FILE* file, const double* values, int count);

ELEMSOLVER_EXPORT bool ReadInt32(std::FILE* file, std::int32_t& value);
bool ReadInt16(std::FILE* file, std::int16_t& value);
bool ReadUInt8(std::FILE* file, std::uint8_t& value);
ELEMSOLVER_EXPORT bool ReadDouble(std::FILE* file, double& value);
ELEMSOLVER_EXPORT bool ReadInt32s(std::FILE* file, std::int32_t* values, int count);
bool ReadDoubles(std::FILE* file, double* values, int count);

// Bytes between the file position and the end; -1 when the file cannot
// tell. Readers use it to refuse counts the file cannot hold.
long long BytesLeft(std::FILE* file);

// Whether `count` records of `recordBytes` each can still follow.
ELEMSOLVER_EXPORT bool CountFits(std::FILE* file, std::int32_t count, long long recordBytes);

}  // namespace elemsolver
