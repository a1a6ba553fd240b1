// FreeType faces of the 3D view's fonts, loaded once per file.

#include <map>

#include "font_faces.h"

namespace spacekernel::view3d {
namespace {

// Loaded faces by file, kept for the process (the view draws from the UI
// thread; the lock keeps other callers safe).
class FaceCache {
public:
    ~FaceCache() {
        for (auto& [file, face] : faces_)
            if (face) FT_Done_Face(face);
        if (library_) FT_Done_FreeType(library_);
    }
    FT_Face Face(const std::string& file) {
        if (file.empty()) return nullptr;
        if (!library_ && FT_Init_FreeType(&library_) != 0) return nullptr;
        auto it = faces_.find(file);
        if (it != faces_.end()) return it->second;
        FT_Face face = nullptr;
        if (FT_New_Face(library_, file.c_str(), 0, &face) != 0) face = nullptr;
        faces_[file] = face;
        return face;
    }
    std::mutex lock;

private:
    FT_Library library_ = nullptr;
    std::map<std::string, FT_Face> faces_;
};

FaceCache& Cache() {
    static FaceCache cache;
    return cache;
}

}  // namespace

std::mutex& FaceLock() { return Cache().lock; }

FT_Face FaceOf(const std::string& file) { return Cache().Face(file); }

}  // namespace spacekernel::view3d
