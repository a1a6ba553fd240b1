// FreeType faces of the 3D view's fonts, loaded once per file.

#include <map>

#include <fontconfig/fontconfig.h>

#include "font_faces.h"

namespace spacekernel::view3d {
namespace {

// Loaded faces by file, kept for the process (the view draws from the UI
// thread; the lock keeps other callers safe).
class FaceCache {
public:
    // Faces go before the library, because FT_Done_FreeType frees the faces that are left and
    // their handles would then be dangling.
    ~FaceCache() {
        for (auto& [file, face] : faces_)
            if (face) FT_Done_Face(face);
        if (library_) FT_Done_FreeType(library_);
    }
    // Does not lock by itself; the caller holds the lock. The cache keeps ownership, so callers
    // must not release the face.
    FT_Face Face(const std::string& file) {
        if (file.empty()) return nullptr;
        if (!library_ && FT_Init_FreeType(&library_) != 0) return nullptr;
        auto it = faces_.find(file);
        if (it != faces_.end()) return it->second;
        FT_Face face = nullptr;
        if (FT_New_Face(library_, file.c_str(), 0, &face) != 0) face = nullptr;
        // A failed load is stored as null too, so a bad file is tried only once. A library that
        // fails to start is not remembered and is tried again on the next call.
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

// Hold this from FaceOf until the glyph data has been read: each FT_Load_Glyph overwrites the one
// glyph slot of the shared face.
std::mutex& FaceLock() { return Cache().lock; }

FT_Face FaceOf(const std::string& file) { return Cache().Face(file); }

namespace {

std::string MatchWithFontconfig(const std::string& family, int weight) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Weights fall into two classes, so 400 and 500 ask for the same face.
    FcPatternAddInteger(pattern, FC_WEIGHT, weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Both substitutions have to run before the match, which expects a completed pattern.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

}  // namespace

std::string MatchFontFamily(const std::string& family, int weight) {
    // Loading fontconfig's configuration takes long; a face is matched once.
    static std::mutex lock;
    static std::map<std::pair<std::string, bool>, std::string> matched;
    const std::pair<std::string, bool> key{family, weight >= 600};
    std::lock_guard<std::mutex> guard(lock);
    auto it = matched.find(key);
    // The lock is held during the search, so a second caller waits instead of loading the
    // configuration again. An empty result is stored as well and is not searched for again.
    if (it == matched.end()) it = matched.emplace(key, MatchWithFontconfig(family, weight)).first;
    return it->second;
}

}  // namespace spacekernel::view3d
