#pragma once
// Resources: files a module embeds at build time (CMake
// calcframe_add_resources / calcframe_add_formula_pictures), registered
// under the module's name while it is loaded. Types and names compare
// without case; numeric ids are looked up as their decimal text. Bitmaps
// are PNG files of type "BITMAP", formula pictures WMF files of type "WMF".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calcframe_export.h"

namespace calcframe {

struct ResourceEntry {
    const char* type;
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// Held by the generated code of a module: its resources are found while
// the object lives.
class CALCFRAME_EXPORT ResourceRegistration {
public:
    ResourceRegistration(std::string module, std::vector<ResourceEntry> entries);
    ~ResourceRegistration();
    ResourceRegistration(const ResourceRegistration&) = delete;
    ResourceRegistration& operator=(const ResourceRegistration&) = delete;
};

// Selects the module whose resources the look-ups on this thread see, for
// the scope; the previous selection comes back at its end. Without a scope
// every loaded module is searched in load order.
class CALCFRAME_EXPORT ResourceScope {
public:
    explicit ResourceScope(std::string_view module);
    ~ResourceScope();
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;

private:
    std::string previous_;
};

// The resource's bytes; nothing when there is no such resource.
CALCFRAME_EXPORT std::optional<std::string> FindResourceData(std::string_view type, std::string_view name);

}  // namespace calcframe

// Copies the resource into the file (written atomically): 1, or 0 when the
// resource is missing or the file cannot be written.
CALCFRAME_EXPORT int SaveResouceDataToFile(std::string_view name, std::string_view type, const std::string& path);
