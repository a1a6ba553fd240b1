// CExport3DS: the file is built in memory and written atomically.

#include "spacekernel/export_3ds.h"

#include <bit>
#include <limits>

#include <winport/text_file.h>

#include "chunk_ids.h"

namespace {

using namespace io3ds_chunks;

// Sizes in bytes of a body's header and of one vertex and one face record. With 3 vertices and 1
// face a body needs 17 + 96 + 20 = 133 bytes.
constexpr std::size_t kHeaderSize = 17;
constexpr std::size_t kVertexRecord = 32;
constexpr std::size_t kFaceRecord = 20;

// None of these readers checks bounds; WriteOneBody compares the body's size with the header and
// both lists before it reads from them.
std::uint32_t ReadU32(CExport3DS::Body body, std::size_t at) {
    // Each byte is widened before the shift, because a plain byte would be promoted to int and a
    // top byte of 0x80 or more would reach the sign bit.
    return static_cast<std::uint32_t>(body[at]) | static_cast<std::uint32_t>(body[at + 1]) << 8 |
           static_cast<std::uint32_t>(body[at + 2]) << 16 | static_cast<std::uint32_t>(body[at + 3]) << 24;
}

std::uint16_t ReadU16(CExport3DS::Body body, std::size_t at) {
    return static_cast<std::uint16_t>(body[at] | body[at + 1] << 8);
}

double ReadDouble(CExport3DS::Body body, std::size_t at) {
    std::uint64_t bits = 0;
    // Going from byte 7 down to byte 0 leaves byte 0 in the lowest 8 bits, so the stored order is
    // little-endian whatever the host's order is.
    for (int k = 7; k >= 0; --k) bits = bits << 8 | body[at + static_cast<std::size_t>(k)];
    return std::bit_cast<double>(bits);
}

void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void PutU32(std::string& out, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

void PutFloat(std::string& out, float v) { PutU32(out, std::bit_cast<std::uint32_t>(v)); }

// The length counts these six header bytes as well as the content and all nested chunks.
void PutHeader(std::string& out, std::uint16_t id, std::uint32_t length) {
    PutU16(out, id);
    PutU32(out, length);
}

}  // namespace

long CExport3DS::WriteOneBody(Body body, std::string& out) const {
    // Must come before the counts are read at offsets 9 and 13. Zero means refused, and nothing
    // has been appended to out yet.
    if (body.size() < kHeaderSize) return 0;
    const std::size_t faces = ReadU16(body, 9);
    const std::size_t vertices = ReadU16(body, 13);
    const std::size_t faceStart = kHeaderSize + kVertexRecord * vertices;
    // Both counts are at most 65535, so this sum cannot overflow. A longer body is accepted and
    // its tail is not read.
    if (body.size() < faceStart + kFaceRecord * faces) return 0;

    // The longest 32-bit number, -2147483648, has exactly 11 characters, so the cut never shortens
    // a name.
    const std::string name = std::to_string(static_cast<std::int32_t>(ReadU32(body, 5))).substr(0, 11);
    const std::size_t header = static_cast<std::size_t>(m_nIDSize + m_nLengthSize);
    // All lengths are worked out from the inside outwards before anything is written, since each
    // header precedes its content. For 3 vertices, 1 face and the name "7" they are 44, 54, 16,
    // 120 for the mesh and 128 for the object.
    const std::size_t vertexList = header + m_nShortSize + 3 * m_nFloatSize * vertices;
    const std::size_t localAxes = header + 12 * m_nFloatSize;
    const std::size_t faceList = header + m_nShortSize + (3 * m_nIDSize + m_nShortSize) * faces;
    const std::size_t mesh = header + vertexList + localAxes + faceList;
    const std::size_t object = header + name.size() + 1 + mesh;

    PutHeader(out, kObject, static_cast<std::uint32_t>(object));
    out.append(name);
    out.push_back('\0');
    PutHeader(out, kMesh, static_cast<std::uint32_t>(mesh));

    PutHeader(out, kVertices, static_cast<std::uint32_t>(vertexList));
    PutU16(out, static_cast<std::uint16_t>(vertices));
    for (std::size_t i = 0; i < vertices; ++i) {
        const std::size_t at = kHeaderSize + kVertexRecord * i + 8;
        PutFloat(out, static_cast<float>(ReadDouble(body, at)));
        // The third coordinate goes second; the loader relies on this exchange to restore the
        // body's axes.
        PutFloat(out, static_cast<float>(ReadDouble(body, at + 16)));
        PutFloat(out, static_cast<float>(ReadDouble(body, at + 8)));
    }

    PutHeader(out, kLocalAxes, static_cast<std::uint32_t>(localAxes));
    // Three unit axes followed by a zero origin.
    for (float v : {1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f}) PutFloat(out, v);

    PutHeader(out, kFaces, static_cast<std::uint32_t>(faceList));
    PutU16(out, static_cast<std::uint16_t>(faces));
    for (std::size_t j = 0; j < faces; ++j) {
        const std::size_t at = faceStart + kFaceRecord * j + 8;
        PutU16(out, ReadU16(body, at));      // a
        PutU16(out, ReadU16(body, at + 8));  // c
        PutU16(out, ReadU16(body, at + 4));  // b
        PutU16(out, 0);                      // flags
    }
    return static_cast<long>(object);
}

int CExport3DS::write3DS(const std::string& path, std::span<const Body> bodies) const {
    std::string file;
    // Both lengths are unknown until every body is appended, so zeros hold their places at offsets
    // 2 and 8.
    PutHeader(file, kMain, 0);
    PutHeader(file, kEditor, 0);
    std::size_t sum = 0;
    for (Body body : bodies) {
        const long length = WriteOneBody(body, file);
        // One refused body abandons the whole export before the disk is touched, so a file already
        // at the path stays as it was.
        if (length == 0) return 0;
        sum += static_cast<std::size_t>(length);
    }
    if (sum > std::numeric_limits<std::uint32_t>::max() - 12) return 0;
    // The main chunk counts its own header and the editor's, the editor only its own: a sum of 128
    // gives 140 and 134.
    const auto main = static_cast<std::uint32_t>(12 + sum), editor = static_cast<std::uint32_t>(6 + sum);
    for (int k = 0; k < 4; ++k) {
        file[static_cast<std::size_t>(2 + k)] = static_cast<char>((main >> (8 * k)) & 0xFF);
        file[static_cast<std::size_t>(8 + k)] = static_cast<char>((editor >> (8 * k)) & 0xFF);
    }
    return winport::WriteFileAtomic(path, file) ? 1 : 0;
}
