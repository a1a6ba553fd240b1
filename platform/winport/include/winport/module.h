#pragma once
// Shared libraries loaded by path at run time.

#include <string>

#include "winport_export.h"

namespace winport {

class WINPORT_EXPORT Module {
public:
    Module() = default;
    ~Module();
    Module(Module&& other) noexcept;
    Module& operator=(Module&& other) noexcept;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // dlopen(path, RTLD_NOW); on failure false with the loader's text in
    // Error().
    bool Load(const std::string& path);
    // The address of an export defined in this library's own file, or null
    // with the reason in Error() (a symbol that only a dependency defines,
    // such as the C library's, is not found).
    void* Find(const char* exportName);
    // Unloads now (the destructor does it otherwise).
    void Free();

    bool IsLoaded() const { return handle_ != nullptr; }
    const std::string& Path() const { return path_; }
    const std::string& Error() const { return error_; }

    // True when the library at `path` is already loaded in this process
    // (RTLD_NOLOAD); it is not loaded by asking.
    static bool IsLoadedInProcess(const std::string& path);

private:
    void* handle_ = nullptr;
    std::string path_;
    std::string error_;
};

}  // namespace winport
