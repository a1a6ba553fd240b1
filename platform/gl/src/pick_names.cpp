/*
 * Gives objects selection names counting from 1 and finds them again by name, with 0 meaning none.
 */
#include "glport/pick_names.h"

namespace glport {

namespace {
constexpr std::size_t kLastName = 0xFFFFFFFEu;
}

GLuint PickNames::NameOf(const void* object) {
    if (auto it = names_.find(object); it != names_.end()) return it->second;
    // Stops before the cast to GLuint could wrap round to 0.
    if (objects_.size() >= kLastName) return 0;
    objects_.push_back(object);
    const auto name = GLuint(objects_.size());
    names_.emplace(object, name);
    return name;
}

const void* PickNames::ObjectOf(GLuint name) const {
    if (name == 0 || name > objects_.size()) return nullptr;
    return objects_[name - 1];
}

// Numbering restarts at 1, so names handed out earlier must not be used afterwards.
void PickNames::Clear() {
    objects_.clear();
    names_.clear();
}

}  // namespace glport
