// Resource places and reading resources from the folder or the archive.

#include "skinui/resources.h"

#include <zip.h>

#include <memory>
#include <mutex>

#include <winport/paths.h>
#include <winport/text_file.h>

#include "skinui/paint_manager.h"

namespace skinui {
namespace {

// Keeps the places where skin resources are found and loads a resource by name as bytes. The
// static setters and getters share one Places object and take its mutex for each access.
// LoadResource checks the name, tries the folder and then the archive, and returns nullopt on
// failure, so an empty vector stands for an empty resource.
struct Places {
    std::mutex mutex;
    std::string instance;
    std::string folder;
    std::string zip;
};

Places& GetPlaces() {
    // Built on first use, so it is ready even when called during static initialisation.
    static Places places;
    return places;
}

bool SafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    size_t start = 0;
    // Whole parts between slashes of either kind are compared, so "a/../b" is refused while "a..b"
    // passes. With <= the empty part after a trailing slash is visited too, and the loop then
    // ends.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_close(archive); }
};

std::optional<std::vector<std::uint8_t>> ReadFromZip(const std::string& zipPath, std::string_view name) {
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(zipPath.c_str(), ZIP_RDONLY, &error));
    if (!archive) return std::nullopt;
    const std::string entry(name);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip marks which fields it filled in, so the size may be used only when its bit is set.
    if (zip_stat(archive.get(), entry.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return std::nullopt;
    // Skins and images are small; a huge entry is not one of ours.
    if (stat.size > (64u << 20)) return std::nullopt;
    zip_file_t* file = zip_fopen(archive.get(), entry.c_str(), 0);
    if (file == nullptr) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<size_t>(stat.size));
    // An empty entry needs no read. An error (-1) or a short read fails the comparison below and
    // yields nullopt instead of partial bytes.
    const zip_int64_t read = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    if (read != static_cast<zip_int64_t>(bytes.size())) return std::nullopt;
    return bytes;
}

}  // namespace

void CPaintManagerUI::SetInstance(std::string installFolder) {
    std::lock_guard lock(GetPlaces().mutex);
    GetPlaces().instance = winport::AsFolder(installFolder);
}

std::string CPaintManagerUI::GetInstancePath() {
    std::lock_guard lock(GetPlaces().mutex);
    return GetPlaces().instance;
}

void CPaintManagerUI::SetResourcePath(std::string folder) {
    std::lock_guard lock(GetPlaces().mutex);
    // An empty path stays empty, because LoadResource takes that to mean that no folder is set.
    GetPlaces().folder = folder.empty() ? folder : winport::AsFolder(folder);
}

std::string CPaintManagerUI::GetResourcePath() {
    std::lock_guard lock(GetPlaces().mutex);
    return GetPlaces().folder;
}

void CPaintManagerUI::SetResourceZip(std::string fileName) {
    std::lock_guard lock(GetPlaces().mutex);
    GetPlaces().zip = std::move(fileName);
}

std::string CPaintManagerUI::GetResourceZip() {
    std::lock_guard lock(GetPlaces().mutex);
    return GetPlaces().zip;
}

std::optional<std::vector<std::uint8_t>> LoadResource(std::string_view name) {
    if (!SafeName(name)) return std::nullopt;
    // Both values are copied out, so the lock is not held while files are read.
    const std::string folder = CPaintManagerUI::GetResourcePath();
    const std::string zip = CPaintManagerUI::GetResourceZip();
    if (!folder.empty()) {
        std::string text;
        // A file in the folder takes precedence over the archive entry of the same name; if it
        // cannot be read, the archive is tried.
        if (winport::ReadFileBytes(folder + std::string(name), text)) return std::vector<std::uint8_t>(text.begin(), text.end());
    }
    if (zip.empty()) return std::nullopt;
    // A relative archive name is resolved against the instance folder, so SetInstance has to come
    // first.
    const std::string zipPath = zip.front() == '/' ? zip : CPaintManagerUI::GetInstancePath() + zip;
    if (!winport::FileExists(zipPath)) return std::nullopt;
    return ReadFromZip(zipPath, name);
}

}  // namespace skinui
