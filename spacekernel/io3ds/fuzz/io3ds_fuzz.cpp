// Fuzz target of the 3DS reader: the meshes of arbitrary bytes, for every
// object and for one chosen by the first byte. Every vertex and face the
// reader sets must lie inside the mesh it asked for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "spacekernel/file_sys.h"

namespace {

class CheckedMesh : public IMesh {
public:
    CheckedMesh(int vertices, int faces) : vertices_(vertices), faces_(faces) {}
    int GetVertexCount() override { return vertices_; }
    int GetFaceCount() override { return faces_; }
    void SetVertex(int i, float, float, float) override {
        if (i < 0 || i >= vertices_) std::abort();
    }
    void SetFace(int i, int a, int b, int c) override {
        if (i < 0 || i >= faces_) std::abort();
        for (int v : {a, b, c})
            if (v < 0 || v >= vertices_) std::abort();
    }

private:
    int vertices_;
    int faces_;
};

class CheckedScene : public IScene {
public:
    IMesh* CreateMesh(const char* name, int vertexCount, int faceCount) override {
        if (name == nullptr || vertexCount < 0 || faceCount < 0) std::abort();
        meshes_.push_back(std::make_unique<CheckedMesh>(vertexCount, faceCount));
        return meshes_.back().get();
    }
    int Count() const { return static_cast<int>(meshes_.size()); }

private:
    std::vector<std::unique_ptr<CheckedMesh>> meshes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    CheckedScene all;
    if (FileSys::Parse3ds(bytes, -1, &all) != all.Count()) std::abort();
    CheckedScene one;
    one.m_dScale = 1000;
    const int index = size > 0 ? data[0] % 4 : 0;
    if (FileSys::Parse3ds(bytes, index, &one) > 1) std::abort();
    return 0;
}
