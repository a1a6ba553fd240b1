// FileSys::load3ds: the chunk tree is walked over the file's bytes in
// memory; every length and count is checked against the bytes of its chunk.

#include <algorithm>
#include <bit>
#include <optional>
#include <string>

#include <winport/encoding.h>
#include <winport/text_file.h>

#include "chunk_ids.h"

#include "spacekernel/file_sys.h"

namespace {

using namespace io3ds_chunks;

constexpr std::size_t kChunkHeader = 6;
constexpr std::size_t kNameLimit = 80;  // bytes, the zero included

using Bytes = std::span<const std::uint8_t>;

std::uint16_t U16(Bytes b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }

std::uint32_t U32(Bytes b, std::size_t at) {
    return static_cast<std::uint32_t>(U16(b, at)) | static_cast<std::uint32_t>(U16(b, at + 2)) << 16;
}

float F32(Bytes b, std::size_t at) { return std::bit_cast<float>(U32(b, at)); }

// A chunk's content [begin, end).
struct Chunk {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Finds the chunk `id` among the chunks from `pos` to `end`. A header that
// does not fit, or a length below the header or past `end`, ends the
// search.
std::optional<Chunk> FindChunk(Bytes b, std::size_t pos, std::size_t end, std::uint16_t id) {
    while (pos + kChunkHeader <= end) {
        const std::uint16_t found = U16(b, pos);
        const std::size_t length = U32(b, pos + 2);
        if (length < kChunkHeader || length > end - pos) return std::nullopt;
        if (found == id) return Chunk{pos + kChunkHeader, pos + length};
        pos += length;
    }
    return std::nullopt;
}

// A list chunk's 16-bit count, when the chunk holds `recordSize` bytes for
// each of its records.
std::optional<std::size_t> ListCount(Bytes b, const Chunk& list, std::size_t recordSize) {
    if (list.end - list.begin < 2) return std::nullopt;
    const std::size_t count = U16(b, list.begin);
    if (count * recordSize > list.end - list.begin - 2) return std::nullopt;
    return count;
}

// Loads one mesh object whose mesh chunk starts at `pos`; true when the
// scene made a mesh for it.
bool LoadMesh(Bytes b, std::size_t pos, const Chunk& object, const std::string& name, IScene& scene) {
    const auto mesh = FindChunk(b, pos, object.end, kMesh);
    if (!mesh) return false;
    const auto vertexList = FindChunk(b, mesh->begin, mesh->end, kVertices);
    const auto faceList = FindChunk(b, mesh->begin, mesh->end, kFaces);
    if (!vertexList || !faceList) return false;
    const auto vertices = ListCount(b, *vertexList, 12);
    const auto faces = ListCount(b, *faceList, 8);
    if (!vertices || !faces) return false;
    const std::size_t faceStart = faceList->begin + 2;
    for (std::size_t j = 0; j < *faces; ++j)
        for (std::size_t k = 0; k < 3; ++k)
            if (U16(b, faceStart + 8 * j + 2 * k) >= *vertices) return false;

    IMesh* target = scene.CreateMesh(winport::GbkToUtf8(name).text.c_str(), static_cast<int>(*vertices),
                                     static_cast<int>(*faces));
    if (!target) return false;
    const std::size_t vertexStart = vertexList->begin + 2;
    for (std::size_t i = 0; i < *vertices && static_cast<long long>(i) < target->GetVertexCount(); ++i) {
        const std::size_t at = vertexStart + 12 * i;
        const double x = F32(b, at), y = F32(b, at + 4), z = F32(b, at + 8);
        target->SetVertex(static_cast<int>(i), static_cast<float>((x - scene.m_dOffsetX) * scene.m_dScale),
                          static_cast<float>((z - scene.m_dOffsetY) * scene.m_dScale),
                          static_cast<float>((y - scene.m_dOffsetZ) * scene.m_dScale));
    }
    for (std::size_t j = 0; j < *faces && static_cast<long long>(j) < target->GetFaceCount(); ++j) {
        const std::size_t at = faceStart + 8 * j;
        target->SetFace(static_cast<int>(j), U16(b, at), U16(b, at + 4), U16(b, at + 2));
    }
    return true;
}

}  // namespace

int FileSys::Parse3ds(Bytes bytes, int index, IScene* scene) {
    if (!scene) return 0;
    const auto main = FindChunk(bytes, 0, bytes.size(), kMain);
    if (!main) return 0;
    const auto editor = FindChunk(bytes, main->begin, main->end, kEditor);
    if (!editor) return 0;

    int made = 0;
    int meshObjects = 0;
    std::size_t pos = editor->begin;
    while (const auto object = FindChunk(bytes, pos, editor->end, kObject)) {
        pos = object->end;
        std::size_t nameEnd = object->begin;
        const std::size_t nameLimit = std::min(object->end, object->begin + kNameLimit);
        while (nameEnd < nameLimit && bytes[nameEnd] != 0) ++nameEnd;
        if (nameEnd == nameLimit) continue;  // no zero within the limit
        const std::size_t next = nameEnd + 1;
        if (next + 2 > object->end || U16(bytes, next) != kMesh) continue;  // not a mesh
        const bool wanted = index == -1 || index == meshObjects;
        ++meshObjects;
        if (!wanted) continue;
        const std::string name(reinterpret_cast<const char*>(bytes.data() + object->begin), nameEnd - object->begin);
        if (LoadMesh(bytes, next, *object, name, *scene)) ++made;
    }
    return made;
}

void FileSys::load3ds(const char* path, int index, IScene* scene) {
    std::string bytes;
    if (!path || !scene || !winport::ReadFileBytes(path, bytes)) return;
    Parse3ds({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, index, scene);
}

void FileSys::laodobj(const char*, IScene*) {}
