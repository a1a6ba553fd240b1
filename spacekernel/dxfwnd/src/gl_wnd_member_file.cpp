// The member file: little-endian int32 and float32 words through std::FILE*.

#include <cmath>
#include <cstring>

#include "spacekernel/gl_wnd.h"

namespace {

// Bytes between the stream's position and its end; -1 when it cannot seek.
long BytesLeft(std::FILE* file) {
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(file);
    // The stream is put back where it was, so the caller goes on reading from the same place.
    if (std::fseek(file, here, SEEK_SET) != 0 || end < here) return -1;
    return end - here;
}

bool ReadWord(std::FILE* file, std::uint32_t& word) {
    unsigned char b[4];
    if (std::fread(b, 1, 4, file) != 4) return false;
    // Building the word from single bytes gives the same value on a host of either byte order. The
    // bytes 44, 1, 0, 0 give 44 + 256 = 300.
    word = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    return true;
}

bool ReadInt(std::FILE* file, std::int32_t& value) {
    std::uint32_t word = 0;
    if (!ReadWord(file, word)) return false;
    value = static_cast<std::int32_t>(word);
    return true;
}

// A count of items of itemBytes each that must fit the bytes left.
bool ReadCount(std::FILE* file, long itemBytes, std::int32_t& count) {
    if (!ReadInt(file, count) || count < 0) return false;
    const long left = BytesLeft(file);
    // Dividing the bytes left avoids the overflow that count * itemBytes could meet. It also
    // bounds the later allocation: with 100 bytes left and 36 bytes per item, a count above 2 is
    // refused.
    return left >= 0 && count <= left / itemBytes;
}

// Refuses NaN and infinity, which would spoil boxes and normals. On failure out is left partly
// filled, so callers must discard it.
bool ReadFloats(std::FILE* file, std::int32_t count, int perItem, std::vector<float>& out) {
    out.resize(static_cast<std::size_t>(count) * perItem);
    for (float& value : out) {
        std::uint32_t word = 0;
        if (!ReadWord(file, word)) return false;
        std::memcpy(&value, &word, 4);
        if (!std::isfinite(value)) return false;
    }
    return true;
}

bool ReadItems(std::FILE* file, int perItem, std::vector<float>& out) {
    std::int32_t count = 0;
    return ReadCount(file, 4L * perItem, count) && ReadFloats(file, count, perItem, out);
}

bool WriteWord(std::FILE* file, std::uint32_t word) {
    const unsigned char b[4] = {static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
                                static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
    return std::fwrite(b, 1, 4, file) == 4;
}

// Keeps the low 32 bits. A negative value within the int32 range comes back unchanged through
// ReadInt.
bool WriteInt(std::FILE* file, long value) { return WriteWord(file, static_cast<std::uint32_t>(value)); }

bool WriteItems(std::FILE* file, const std::vector<float>& values, int perItem) {
    // The count is in items, not floats: 18 triangle floats are written as 2. The size must be a
    // multiple of perItem, since left-over floats would be written but not counted.
    if (!WriteInt(file, static_cast<long>(values.size() / perItem))) return false;
    for (float value : values) {
        std::uint32_t word = 0;
        std::memcpy(&word, &value, 4);
        if (!WriteWord(file, word)) return false;
    }
    return true;
}

}  // namespace

// Reads into a temporary and assigns at the end, so a failed read leaves this member untouched.
// The box, arrays and lists are not formed here; the caller does that with CalBox and AddGouJian.
int CYq3DGouJian::LoadData(std::FILE* file) {
    CYq3DGouJian read(0);
    std::int32_t head[6] = {};
    for (std::int32_t& word : head) {
        if (!ReadInt(file, word)) return 0;
    }
    if (!ReadItems(file, 9, read.m_Tri) || !ReadItems(file, 6, read.m_Edge)) return 0;
    std::int32_t extension = 0;
    if (!ReadInt(file, extension)) return 0;
    // A record whose extension word is 0 ends here and has no lines or points. SaveData writes 1
    // and then both lists, even when they are empty.
    if (extension > 0 && (!ReadItems(file, 6, read.m_Line) || !ReadItems(file, 3, read.m_Point))) return 0;
    m_nID = head[0];
    m_nZH = head[1];
    m_dwColor = static_cast<std::uint32_t>(head[2]);
    m_bVisible = head[3];
    m_bTransparent = head[4];
    m_nType = head[5];
    m_Tri = std::move(read.m_Tri);
    m_Edge = std::move(read.m_Edge);
    m_Line = std::move(read.m_Line);
    m_Point = std::move(read.m_Point);
    return 1;
}

int CYq3DGouJian::SaveData(std::FILE* file) const {
    // The order of these six words is the file format and must match the head indices in LoadData.
    const long head[6] = {m_nID, m_nZH, static_cast<long>(m_dwColor), m_bVisible, m_bTransparent, m_nType};
    for (long word : head) {
        if (!WriteInt(file, word)) return 0;
    }
    const bool written = WriteItems(file, m_Tri, 9) && WriteItems(file, m_Edge, 6) && WriteInt(file, 1) &&
                         WriteItems(file, m_Line, 6) && WriteItems(file, m_Point, 3);
    return written ? 1 : 0;
}

// Gives back the whole file or nothing: members is emptied at the start and filled once the last
// record and the trailer have been read.
int ReadGouJianFile(std::FILE* file, std::vector<std::unique_ptr<CYq3DGouJian>>& members) {
    members.clear();
    std::vector<std::unique_ptr<CYq3DGouJian>> read;
    // A record takes at least its nine int32 words (an extension-0 record).
    std::int32_t count = 0;
    // The nine words are six of header, the triangle count, the edge count and the extension,
    // making 36 bytes. A count that could not fit is refused before the loop.
    if (!ReadCount(file, 36, count)) return 0;
    for (std::int32_t i = 0; i < count; ++i) {
        auto member = std::make_unique<CYq3DGouJian>();
        if (!member->LoadData(file)) return 0;
        member->CalBox();
        read.push_back(std::move(member));
    }
    std::int32_t trailer = 0;
    // The trailing word must be present, but its value is not checked. WriteGouJianFile writes 0.
    if (!ReadInt(file, trailer)) return 0;
    members = std::move(read);
    return 1;
}

// On failure the words already written stay in the file, so a result of 0 means its content is
// incomplete.
int WriteGouJianFile(std::FILE* file, const std::vector<const CYq3DGouJian*>& members) {
    if (!WriteInt(file, static_cast<long>(members.size()))) return 0;
    for (const CYq3DGouJian* member : members) {
        if (!member->SaveData(file)) return 0;
    }
    return WriteInt(file, 0) ? 1 : 0;
}
