#pragma once
// Binary archives with the byte layout of MFC's CArchive for the types our
// files store: little-endian integers, IEEE floats and doubles, counts as 16
// bits or 0xFFFF followed by 32 bits, and strings with MFC's length prefix
// (GBK bytes on disk, UTF-8 in memory). Reads past the end fail and leave
// the target unchanged; once a read failed, every later read fails too.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "winport_export.h"

namespace winport {

class WINPORT_EXPORT ArchiveWriter {
public:
    void WriteByte(std::uint8_t v);
    void WriteInt16(std::int16_t v);
    void WriteUInt16(std::uint16_t v);
    void WriteInt32(std::int32_t v);
    void WriteUInt32(std::uint32_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteBytes(const void* data, std::size_t size);
    void WriteCount(std::uint32_t count);
    void WriteString(std::string_view utf8);

    const std::string& Bytes() const { return bytes_; }
    // Writes the bytes to `path` atomically.
    bool SaveTo(const std::string& path) const;

private:
    std::string bytes_;
};

class WINPORT_EXPORT ArchiveReader {
public:
    explicit ArchiveReader(std::string bytes);
    // False when the file cannot be read.
    static bool Open(const std::string& path, ArchiveReader& out);

    bool ReadByte(std::uint8_t& v);
    bool ReadInt16(std::int16_t& v);
    bool ReadUInt16(std::uint16_t& v);
    bool ReadInt32(std::int32_t& v);
    bool ReadUInt32(std::uint32_t& v);
    bool ReadFloat(float& v);
    bool ReadDouble(double& v);
    bool ReadBytes(void* data, std::size_t size);
    // A count is only a number: a caller that sizes a container by it bounds
    // it by Remaining() first.
    bool ReadCount(std::uint32_t& count);
    // Fails without allocating when the length exceeds the bytes left, and
    // on MFC's wide-string mark (our files hold GBK strings only).
    bool ReadString(std::string& utf8);

    std::size_t Remaining() const { return failed_ ? 0 : bytes_.size() - pos_; }
    bool Failed() const { return failed_; }

private:
    bool Take(void* data, std::size_t size);
    std::string bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace winport
