#pragma once
// Golden record bytes for the record tests: little-endian fields built one
// by one, and an object's record saved to or read from a scratch file.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "elemsolver/fem_object.h"

namespace femtest {

// Little-endian bytes, field by field.
class Bytes {
public:
    Bytes& i32(std::int32_t v) { return put(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)), 4); }
    Bytes& i16(std::int16_t v) { return put(static_cast<std::uint64_t>(static_cast<std::uint16_t>(v)), 2); }
    Bytes& f64(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return put(bits, 8);
    }
    Bytes& load(std::int32_t tag, std::int32_t id, std::int16_t loadCase) { return i32(tag).i32(id).i16(loadCase); }
    std::string str() const { return s_; }

private:
    Bytes& put(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) s_.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        return *this;
    }
    std::string s_;
};

inline std::string Saved(CFemObject& object) {
    std::FILE* file = std::tmpfile();
    EXPECT_EQ(object.SaveData(file), 1);
    std::rewind(file);
    std::string bytes;
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<char>(c));
    std::fclose(file);
    return bytes;
}

// Reads the object from the bytes; the result of LoadData.
inline int Loaded(CFemObject& object, const std::string& bytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    const int result = object.LoadData(file);
    std::fclose(file);
    return result;
}

}  // namespace femtest
