/*
 * Keeps embedded data blocks in one process-wide table, grouped by module, and finds them by type
 * and name. A ResourceRegistration holds its module in the table while it lives, and a
 * ResourceScope narrows the lookups of its thread to one module. Registration, removal and lookup
 * share one mutex.
 */
#include "calcframe/resources.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include <winport/text_file.h>

namespace calcframe {
namespace {

struct Module {
    // Tells which entries to remove, so two registrations may use the same module name.
    const ResourceRegistration* owner;
    std::string name;
    std::vector<ResourceEntry> entries;
};

struct Registry {
    std::mutex mutex;
    std::vector<Module> modules;
};

Registry& TheRegistry() {
    // Built on first use, so registrations made by static objects find it ready whatever their
    // order.
    static Registry registry;
    return registry;
}

// Empty means that all modules are searched.
thread_local std::string t_selected;

bool SameText(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

ResourceRegistration::ResourceRegistration(std::string module, std::vector<ResourceEntry> entries) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.modules.push_back({this, std::move(module), std::move(entries)});
}

ResourceRegistration::~ResourceRegistration() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.modules, [this](const Module& m) { return m.owner == this; });
}

// Scopes nest: each one restores what it found, so they must end in reverse order.
ResourceScope::ResourceScope(std::string_view module) : previous_(t_selected) { t_selected = std::string(module); }

ResourceScope::~ResourceScope() { t_selected = previous_; }

std::optional<std::string> FindResourceData(std::string_view type, std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    for (const Module& m : r.modules) {
        if (!t_selected.empty() && !SameText(m.name, t_selected)) continue;
        for (const ResourceEntry& e : m.entries)
            if (SameText(e.type, type) && SameText(e.name, name))
                return std::string(reinterpret_cast<const char*>(e.data), e.size);
    }
    return std::nullopt;
}

}  // namespace calcframe

int SaveResouceDataToFile(std::string_view name, std::string_view type, const std::string& path) {
    const auto data = calcframe::FindResourceData(type, name);
    // Tests that the block was found, not its size, so an empty one is written too.
    return data && !path.empty() && winport::WriteFileAtomic(path, *data) ? 1 : 0;
}
