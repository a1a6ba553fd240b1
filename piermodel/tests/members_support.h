#pragma once
// Helpers of the member tests: an XML document written through a callback
// and read back as bytes, the volume of a closed triangle solid, and the
// entities of a drawing by kind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <calcframe/dxf.h>
#include <calcframe/dxf_entities.h>
#include <glport/pole3d.h>
#include <markupio/xml_load_save.h>
#include <piermodel/pdqw_base.h>
#include <winport/text_file.h>

namespace pm_test {

// Sets the version of the file being read for a scope.
struct ScopedFileVersion {
    explicit ScopedFileVersion(int v) : kept(G_nFileVersion) { G_nFileVersion = v; }
    ~ScopedFileVersion() { G_nFileVersion = kept; }
    ScopedFileVersion(const ScopedFileVersion&) = delete;
    ScopedFileVersion& operator=(const ScopedFileVersion&) = delete;
    int kept;
};

// The document `write` makes, as bytes.
inline std::string WrittenXml(const std::function<void(CYqXMLLoadAndSave&)>& write) {
    std::string folder = (std::filesystem::temp_directory_path() / "pm-members-XXXXXX").string();
    EXPECT_NE(mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/members.xml";
    {
        CYqXMLLoadAndSave writer(path.c_str(), 1);
        write(writer);
    }
    std::string bytes;
    winport::ReadFileBytes(path, bytes);
    std::filesystem::remove_all(folder);
    return bytes;
}

// Signed volume of a closed triangle solid by the divergence theorem
// (positive when every triangle faces outwards).
inline double Volume(const CPole3D& s) {
    double v = 0;
    for (int j = 0; j < s.TriangleCount(); ++j) {
        int a = 0, b = 0, c = 0;
        EXPECT_TRUE(s.Corners(j, a, b, c));
        const float* p = &s.m_aVertex[static_cast<std::size_t>(a) * 3];
        const float* q = &s.m_aVertex[static_cast<std::size_t>(b) * 3];
        const float* r = &s.m_aVertex[static_cast<std::size_t>(c) * 3];
        v += (double(p[0]) * (double(q[1]) * r[2] - double(q[2]) * r[1]) -
              double(p[1]) * (double(q[0]) * r[2] - double(q[2]) * r[0]) +
              double(p[2]) * (double(q[0]) * r[1] - double(q[1]) * r[0])) /
             6;
    }
    return v;
}

// Whether the point lies at (x, y).
inline ::testing::AssertionResult At(const CFPoint& p, float x, float y) {
    if (p.x == x && p.y == y) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") is not (" << x << ", " << y << ")";
}

// The entities of one kind, in drawing order.
template <class T>
std::vector<const T*> EntitiesOf(const DXF& dxf) {
    std::vector<const T*> out;
    for (int i = 0; i < dxf.GetEntityCount(); ++i)
        if (auto* e = dynamic_cast<const T*>(dxf.GetEntity(i))) out.push_back(e);
    return out;
}

}  // namespace pm_test
