/*
 * Builds a byte string out of numbers, counts and strings, and reads the same layout back, low
 * byte first on any host. Numbers go through one pair of templates, while counts and strings carry
 * a length prefix that starts small and widens through escape values. On the reading side each
 * fetch is checked against the bytes left, either in Take or in ReadString itself. The first
 * failure sets failed_, and the reads that follow then fail too, so a caller can run a sequence of
 * reads and test the outcome once.
 */
#include "winport/archive.h"

#include "winport/encoding.h"
#include "winport/text_file.h"

#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace winport {

namespace {

// Length prefixes of counts and strings.
constexpr std::uint8_t kByteEscape = 0xFF;
constexpr std::uint16_t kWordEscape = 0xFFFF;
// Reserved in the 16-bit length position, so a string of exactly 65534 bytes has to use the 32-bit
// form.
constexpr std::uint16_t kWideStringMark = 0xFFFE;
constexpr std::uint32_t kDwordEscape = 0xFFFFFFFF;

template <typename T>
void AppendLittleEndian(std::string& bytes, T value) {
    static_assert(std::is_unsigned_v<T>);
    // Shifting instead of copying memory fixes the order: the 16-bit value 0x1234 is stored as 34
    // 12.
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes.push_back(static_cast<char>(static_cast<std::uint8_t>(value >> (8 * i))));
    }
}

template <typename T>
T FromLittleEndian(const unsigned char* data) {
    static_assert(std::is_unsigned_v<T>);
    T value = 0;
    // Each byte is widened to T before the shift; left as a byte it would be promoted to int, too
    // narrow for the upper half of a 64-bit value.
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(T{data[i]} << (8 * i));
    return value;
}

}  // namespace

void ArchiveWriter::WriteByte(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
void ArchiveWriter::WriteInt16(std::int16_t v) { AppendLittleEndian(bytes_, static_cast<std::uint16_t>(v)); }
void ArchiveWriter::WriteUInt16(std::uint16_t v) { AppendLittleEndian(bytes_, v); }
void ArchiveWriter::WriteInt32(std::int32_t v) { AppendLittleEndian(bytes_, static_cast<std::uint32_t>(v)); }
void ArchiveWriter::WriteUInt32(std::uint32_t v) { AppendLittleEndian(bytes_, v); }
// The bit pattern is stored, not a rounded or printed value, so infinities and negative zero come
// back as they were.
void ArchiveWriter::WriteFloat(float v) { AppendLittleEndian(bytes_, std::bit_cast<std::uint32_t>(v)); }
void ArchiveWriter::WriteDouble(double v) { AppendLittleEndian(bytes_, std::bit_cast<std::uint64_t>(v)); }

void ArchiveWriter::WriteBytes(const void* data, std::size_t size) {
    if (size != 0) bytes_.append(static_cast<const char*>(data), size);
}

void ArchiveWriter::WriteCount(std::uint32_t count) {
    // The escape value itself cannot be stored as a plain word: 65534 becomes FE FF, but 65535
    // becomes FF FF followed by FF FF 00 00.
    if (count < kWordEscape) {
        WriteUInt16(static_cast<std::uint16_t>(count));
        return;
    }
    WriteUInt16(kWordEscape);
    if (count < kDwordEscape) {
        WriteUInt32(count);
        return;
    }
    WriteUInt32(kDwordEscape);
    // Reached by the single count 0xFFFFFFFF, which equals the 32-bit escape; it takes 2 + 4 + 8
    // bytes.
    AppendLittleEndian(bytes_, std::uint64_t{count});
}

void ArchiveWriter::WriteString(std::string_view utf8) {
    // The prefix counts GBK bytes, so the conversion must come first. A character without a GBK
    // form is stored as '?', and the loss is not reported to the caller.
    const std::string gbk = Utf8ToGbk(utf8).text;
    const std::size_t length = gbk.size();
    // 254 bytes need the prefix FE, 255 bytes need FF FF 00, and 65534 bytes need FF FF FF FE FF
    // 00 00.
    if (length < kByteEscape) {
        WriteByte(static_cast<std::uint8_t>(length));
    } else {
        WriteByte(kByteEscape);
        if (length < kWideStringMark) {
            WriteUInt16(static_cast<std::uint16_t>(length));
        } else {
            WriteUInt16(kWordEscape);
            if (length < kDwordEscape) {
                WriteUInt32(static_cast<std::uint32_t>(length));
            } else {
                WriteUInt32(kDwordEscape);
                AppendLittleEndian(bytes_, std::uint64_t{length});
            }
        }
    }
    bytes_.append(gbk);
}

bool ArchiveWriter::SaveTo(const std::string& path) const { return WriteFileAtomic(path, bytes_); }

ArchiveReader::ArchiveReader(std::string bytes) : bytes_(std::move(bytes)) {}

bool ArchiveReader::Open(const std::string& path, ArchiveReader& out) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) return false;
    // The reader is replaced only after the file was read, so a failed open leaves `out` as it
    // was.
    out = ArchiveReader(std::move(bytes));
    return true;
}

bool ArchiveReader::Take(void* data, std::size_t size) {
    // Comparing with the bytes left avoids the overflow that pos_ + size could have. It relies on
    // pos_ never passing the end, which holds because it moves only after this check or the one in
    // ReadString.
    if (failed_ || size > bytes_.size() - pos_) {
        failed_ = true;
        return false;
    }
    if (size != 0) std::memcpy(data, bytes_.data() + pos_, size);
    pos_ += size;
    return true;
}

namespace {

template <typename T>
bool ReadLittleEndian(ArchiveReader& reader, T& value) {
    unsigned char raw[sizeof(T)];
    // The bytes land in a local buffer first, so `value` is unchanged when the read fails.
    if (!reader.ReadBytes(raw, sizeof raw)) return false;
    value = FromLittleEndian<T>(raw);
    return true;
}

}  // namespace

bool ArchiveReader::ReadBytes(void* data, std::size_t size) { return Take(data, size); }

bool ArchiveReader::ReadByte(std::uint8_t& v) { return Take(&v, 1); }
bool ArchiveReader::ReadUInt16(std::uint16_t& v) { return ReadLittleEndian(*this, v); }
bool ArchiveReader::ReadUInt32(std::uint32_t& v) { return ReadLittleEndian(*this, v); }

bool ArchiveReader::ReadInt16(std::int16_t& v) {
    std::uint16_t raw;
    if (!ReadUInt16(raw)) return false;
    v = static_cast<std::int16_t>(raw);
    return true;
}

bool ArchiveReader::ReadInt32(std::int32_t& v) {
    std::uint32_t raw;
    if (!ReadUInt32(raw)) return false;
    v = static_cast<std::int32_t>(raw);
    return true;
}

bool ArchiveReader::ReadFloat(float& v) {
    std::uint32_t raw;
    if (!ReadUInt32(raw)) return false;
    v = std::bit_cast<float>(raw);
    return true;
}

bool ArchiveReader::ReadDouble(double& v) {
    std::uint64_t raw;
    if (!ReadLittleEndian(*this, raw)) return false;
    v = std::bit_cast<double>(raw);
    return true;
}

// Follows WriteCount's escapes but does not insist on the shortest form: FF FF 05 00 00 00 reads
// as 5.
bool ArchiveReader::ReadCount(std::uint32_t& count) {
    std::uint16_t word;
    if (!ReadUInt16(word)) return false;
    if (word != kWordEscape) {
        count = word;
        return true;
    }
    std::uint32_t dword;
    if (!ReadUInt32(dword)) return false;
    if (dword != kDwordEscape) {
        count = dword;
        return true;
    }
    std::uint64_t qword;
    if (!ReadLittleEndian(*this, qword)) return false;
    // Cutting a larger value to 32 bits would yield a plausible but wrong count, so it is a
    // failure instead.
    if (qword > std::numeric_limits<std::uint32_t>::max()) {
        failed_ = true;
        return false;
    }
    count = static_cast<std::uint32_t>(qword);
    return true;
}

// On failure `utf8` keeps its old text, but the prefix bytes already read are not given back.
bool ArchiveReader::ReadString(std::string& utf8) {
    std::uint64_t length = 0;
    std::uint8_t byte;
    if (!ReadByte(byte)) return false;
    length = byte;
    if (byte == kByteEscape) {
        std::uint16_t word;
        if (!ReadUInt16(word)) return false;
        length = word;
        // Wide strings are never written by our files; an escape we do not
        // read is a failure, not text.
        if (word == kWideStringMark) {
            failed_ = true;
            return false;
        }
        if (word == kWordEscape) {
            std::uint32_t dword;
            if (!ReadUInt32(dword)) return false;
            length = dword;
            // `length` is already 64 bits wide, so the longest form is read straight into it.
            if (dword == kDwordEscape && !ReadLittleEndian(*this, length)) return false;
        }
    }
    // The length is checked against the bytes left before anything is
    // allocated for it.
    if (failed_ || length > bytes_.size() - pos_) {
        failed_ = true;
        return false;
    }
    // A view into the buffer; the only copy made is the converted text.
    const std::string_view gbk(bytes_.data() + pos_, static_cast<std::size_t>(length));
    pos_ += static_cast<std::size_t>(length);
    utf8 = GbkToUtf8(gbk).text;
    return true;
}

}  // namespace winport
