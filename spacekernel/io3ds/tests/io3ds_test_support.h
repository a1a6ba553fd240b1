/*
 * Builds inputs for both directions of the 3DS code and records what the loader delivers. MakeBody
 * lays out the binary body that the exporter reads, while Chunk, Concat and Text assemble file
 * bytes by hand, including malformed ones. RecordingScene hands the loader a RecordedMesh for each
 * accepted object; that mesh checks every index it is given, so a test fails even if it never
 * looks at the recorded data.
 */
#pragma once
// Bodies, chunks and a recording scene for the 3DS tests.

#include <array>
#include <bit>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "spacekernel/export_3ds.h"
#include "spacekernel/file_sys.h"

namespace io3ds_test {

using Bytes = std::vector<std::uint8_t>;

// Overwrites width bytes in place, lowest first; the buffer must already be large enough, as
// nothing here grows it.
inline void Put(Bytes& b, std::size_t at, std::uint64_t v, int width) {
    for (int k = 0; k < width; ++k) b[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
}

struct Face {
    int a, b, c;
};

// A body in the host's layout, with filler where bytes are not read.
inline Bytes MakeBody(std::int32_t number, const std::vector<std::array<double, 3>>& vertices,
                      const std::vector<Face>& faces) {
    // The 0xEE filler makes a read from a wrong offset show up as a wrong value instead of a
    // plausible zero.
    Bytes b(17 + 32 * vertices.size() + 20 * faces.size(), 0xEE);
    Put(b, 5, static_cast<std::uint32_t>(number), 4);
    Put(b, 9, faces.size(), 2);
    Put(b, 13, vertices.size(), 2);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k)
            Put(b, 17 + 32 * i + 8 + 8 * k, std::bit_cast<std::uint64_t>(vertices[i][k]), 8);
    for (std::size_t j = 0; j < faces.size(); ++j) {
        // Corners sit 4 bytes apart after 8 leading bytes of the 20-byte record; the exporter
        // takes the low 16 bits of each.
        std::size_t at = 17 + 32 * vertices.size() + 20 * j + 8;
        Put(b, at, 0xABCD0000u | static_cast<std::uint32_t>(faces[j].a), 4);  // high bits ignored
        Put(b, at + 4, static_cast<std::uint32_t>(faces[j].b), 4);
        Put(b, at + 8, static_cast<std::uint32_t>(faces[j].c), 4);
    }
    return b;
}

// A chunk: id, length, content.
inline Bytes Chunk(std::uint16_t id, const Bytes& content) {
    Bytes b(6 + content.size());
    Put(b, 0, id, 2);
    // The length includes the 6-byte header, so empty content gives 6, the smallest length the
    // loader accepts.
    Put(b, 2, content.size() + 6, 4);
    std::copy(content.begin(), content.end(), b.begin() + 6);
    return b;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

inline Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Counts and vector sizes are set together by RecordingScene::CreateMesh and must agree, since the
// setters check against the counts and store into the vectors.
struct RecordedMesh : IMesh {
    std::string name;
    int vertexCount = 0, faceCount = 0;
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<int, 3>> faces;

    int GetVertexCount() override { return vertexCount; }
    int GetFaceCount() override { return faceCount; }
    void SetVertex(int i, float x, float y, float z) override {
        EXPECT_TRUE(i >= 0 && i < vertexCount);
        // at() throws on a bad index, so a failed expectation above is not followed by a write
        // outside the vector.
        vertices.at(static_cast<std::size_t>(i)) = {x, y, z};
    }
    void SetFace(int i, int a, int b, int c) override {
        EXPECT_TRUE(i >= 0 && i < faceCount);
        for (int v : {a, b, c}) EXPECT_TRUE(v >= 0 && v < vertexCount) << v;
        faces.at(static_cast<std::size_t>(i)) = {a, b, c};
    }
};

struct RecordingScene : IScene {
    // Held by pointer so that the meshes handed to the loader keep their addresses when this
    // vector grows.
    std::vector<std::unique_ptr<RecordedMesh>> meshes;
    std::set<std::string> refused;  // names for which no mesh is made

    IMesh* CreateMesh(const char* name, int vertexCount, int faceCount) override {
        // Null tells the loader to skip the object; nothing is recorded for it.
        if (refused.count(name)) return nullptr;
        auto mesh = std::make_unique<RecordedMesh>();
        mesh->name = name;
        mesh->vertexCount = vertexCount;
        mesh->faceCount = faceCount;
        // Sized up front, so entries the loader never sets stay zero.
        mesh->vertices.resize(static_cast<std::size_t>(vertexCount));
        mesh->faces.resize(static_cast<std::size_t>(faceCount));
        meshes.push_back(std::move(mesh));
        return meshes.back().get();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& m : meshes) names.push_back(m->name);
        return names;
    }
};

}  // namespace io3ds_test
