/*
 * Turns integers and doubles into bytes, lowest byte first, and back, so that the stored form does
 * not depend on the machine's byte order. The typed functions go through WriteLittle and
 * ReadLittle on unsigned values, and the array functions repeat the typed ones. CountFits lets a
 * reader check a stored count against the bytes left before it makes room for the entries.
 */
#include "elemsolver/record_io.h"

#include <bit>
#include <cstring>

namespace elemsolver {
namespace {

template <class Unsigned>
bool WriteLittle(std::FILE* file, Unsigned bits) {
    unsigned char bytes[sizeof(Unsigned)];
    // 0x01020304 goes out as 04 03 02 01.
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    return std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
}

template <class Unsigned>
bool ReadLittle(std::FILE* file, Unsigned& bits) {
    unsigned char bytes[sizeof(Unsigned)];
    // The target is set only once all its bytes have arrived, so a short read leaves it unchanged.
    if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return false;
    bits = 0;
    // Widened before the shift, because the top byte of a 64-bit value moves by 56 places, more
    // than an int has.
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
        bits |= static_cast<Unsigned>(static_cast<Unsigned>(bytes[i]) << (8 * i));
    return true;
}

}  // namespace

bool WriteInt32(std::FILE* file, std::int32_t value) {
    return WriteLittle(file, static_cast<std::uint32_t>(value));
}
bool WriteInt16(std::FILE* file, std::int16_t value) {
    return WriteLittle(file, static_cast<std::uint16_t>(value));
}
bool WriteUInt8(std::FILE* file, std::uint8_t value) { return WriteLittle(file, value); }
bool WriteDouble(std::FILE* file, double value) {
    return WriteLittle(file, std::bit_cast<std::uint64_t>(value));
}

// Stops at the first failure, with the earlier values already written. A count of 0 or less writes
// nothing and succeeds.
bool WriteInt32s(std::FILE* file, const std::int32_t* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!WriteInt32(file, values[i])) return false;
    return true;
}
bool WriteDoubles(std::FILE* file, const double* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!WriteDouble(file, values[i])) return false;
    return true;
}

bool ReadInt32(std::FILE* file, std::int32_t& value) {
    std::uint32_t bits;
    if (!ReadLittle(file, bits)) return false;
    value = static_cast<std::int32_t>(bits);
    return true;
}
bool ReadInt16(std::FILE* file, std::int16_t& value) {
    std::uint16_t bits;
    if (!ReadLittle(file, bits)) return false;
    value = static_cast<std::int16_t>(bits);
    return true;
}
bool ReadUInt8(std::FILE* file, std::uint8_t& value) { return ReadLittle(file, value); }
bool ReadDouble(std::FILE* file, double& value) {
    std::uint64_t bits;
    if (!ReadLittle(file, bits)) return false;
    value = std::bit_cast<double>(bits);
    return true;
}

// Values read before a failure stay in the array.
bool ReadInt32s(std::FILE* file, std::int32_t* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!ReadInt32(file, values[i])) return false;
    return true;
}
bool ReadDoubles(std::FILE* file, double* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!ReadDouble(file, values[i])) return false;
    return true;
}

// Measures by seeking to the end and back, so it needs a file that can seek; -1 means the length
// could not be found.
long long BytesLeft(std::FILE* file) {
    const off_t here = ftello(file);
    if (here < 0 || fseeko(file, 0, SEEK_END) != 0) return -1;
    const off_t end = ftello(file);
    if (fseeko(file, here, SEEK_SET) != 0 || end < 0) return -1;
    return static_cast<long long>(end - here);
}

bool CountFits(std::FILE* file, std::int32_t count, long long recordBytes) {
    if (count < 0) return false;
    const long long left = BytesLeft(file);
    // 3 records of 58 bytes pass if at least 174 bytes are left. The product is formed in long
    // long, so a large count does not overflow.
    return left >= 0 && static_cast<long long>(count) * recordBytes <= left;
}

}  // namespace elemsolver
