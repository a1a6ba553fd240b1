/*
 * Owns one dlopen handle and hands out addresses of symbols that the loaded library defines
 * itself. Load releases the held library before opening another, and Find works only between a
 * successful Load and the next Free. Both clear the error text on entry and fill it on failure, so
 * it describes the latest of these calls. Addresses from Find may become invalid once the handle
 * is closed.
 */
#include "winport/module.h"

#include <dlfcn.h>
#include <link.h>
#include <utility>

namespace winport {

namespace {

// The loader's text for the last failure, or `fallback` when it has none.
std::string LoaderError(const char* fallback) {
    const char* text = ::dlerror();
    return text != nullptr ? std::string(text) : std::string(fallback);
}

}  // namespace

Module::~Module() { Free(); }

Module::Module(Module&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      path_(std::move(other.path_)),
      error_(std::move(other.error_)) {}

Module& Module::operator=(Module&& other) noexcept {
    // Without this check, a self-assignment would close the library it is meant to keep.
    if (this != &other) {
        Free();
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
    }
    return *this;
}

bool Module::Load(const std::string& path) {
    Free();
    path_ = path;
    error_.clear();
    if (path.empty()) {
        error_ = "no library path given";
        return false;
    }
    ::dlerror();
    // RTLD_NOW resolves undefined functions here, so a missing dependency fails the load instead
    // of a later call.
    handle_ = ::dlopen(path.c_str(), RTLD_NOW);
    if (handle_ == nullptr) {
        error_ = LoaderError("the library could not be loaded");
        return false;
    }
    return true;
}

void* Module::Find(const char* exportName) {
    error_.clear();
    if (handle_ == nullptr) {
        error_ = "no library is loaded";
        return nullptr;
    }
    if (exportName == nullptr || *exportName == '\0') {
        error_ = "no export name given";
        return nullptr;
    }
    ::dlerror();
    void* address = ::dlsym(handle_, exportName);
    if (address == nullptr) {
        // A symbol can exist with the value null; dlerror then has no text and the fallback is
        // used.
        error_ = LoaderError("the export's address is null");
        return nullptr;
    }
    // dlsym also searches the library's dependencies (the C library among
    // them): only a symbol defined in this very file is its export.
    link_map* own = nullptr;
    link_map* found = nullptr;
    Dl_info info{};
    if (::dlinfo(handle_, RTLD_DI_LINKMAP, &own) != 0 ||
        ::dladdr1(address, &info, reinterpret_cast<void**>(&found), RTLD_DL_LINKMAP) == 0 || found != own) {
        error_ = std::string(exportName) + ": not defined in " + path_;
        return nullptr;
    }
    return address;
}

void Module::Free() {
    if (handle_ != nullptr) {
        ::dlclose(handle_);
        // Clearing the handle lets Free run again, from Load or the destructor, without a second
        // dlclose.
        handle_ = nullptr;
    }
}

bool Module::IsLoadedInProcess(const std::string& path) {
    if (path.empty()) return false;
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    // RTLD_NOLOAD still counts a reference; give it back.
    ::dlclose(handle);
    return true;
}

}  // namespace winport
