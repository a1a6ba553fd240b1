#pragma once
// GL selection names for the objects of one pick pass. Selection names are
// 32 bits wide, so object addresses cannot serve as names: each object is
// given the next of 1, 2, … (0 and 0xFFFFFFFF are never issued) and a hit's
// name is mapped back to the object.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <GL/gl.h>

#include "glport_export.h"

namespace glport {

class GLPORT_EXPORT PickNames {
public:
    // The object's name, issued on first sight; 0 once every name is taken.
    GLuint NameOf(const void* object);
    // The object named, or null for a name this table did not issue.
    const void* ObjectOf(GLuint name) const;
    void Clear();
    std::size_t Size() const { return objects_.size(); }

private:
    std::vector<const void*> objects_;  // name n is objects_[n - 1]
    std::unordered_map<const void*, GLuint> names_;
};

}  // namespace glport
