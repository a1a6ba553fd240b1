#pragma once
// Process-wide settings of the calculation framework. They belong to the
// user-interface thread.

#include <string>
#include <string_view>
#include <utility>

#include "calcframe_export.h"

CALCFRAME_EXPORT extern std::string G_strWorkPath;  // work folder of the run, ending with '/'
CALCFRAME_EXPORT extern std::string G_strExePath;   // folder of the running plug-in, ending with '/'
CALCFRAME_EXPORT extern int G_guifan;               // code edition: 89, 96, 98, 2002 or 2011
CALCFRAME_EXPORT extern float G_HightText;          // default text height of sketches
CALCFRAME_EXPORT extern float G_RatioText;          // default width factor of sketch texts
CALCFRAME_EXPORT extern int JS_OpenFileNum;         // files open through open_file
CALCFRAME_EXPORT extern int JS_ERROR_CODE;          // 0, or the code of the last failure

// Records the flag of the module-state switch (nothing else depends on it).
CALCFRAME_EXPORT void SetForOcxUse(int flag);

namespace calcframe {

CALCFRAME_EXPORT int ForOcxUse();

// Folder strings with exactly one trailing '/' ("" stays "").
CALCFRAME_EXPORT void SetWorkPath(std::string_view path);
CALCFRAME_EXPORT void SetExePath(std::string_view path);
// G_strExePath := folder of the module that holds the address ("" when
// it is not known).
CALCFRAME_EXPORT void SetExePathFromModule(const void* address);

// Sets a global for the length of a scope and restores it on exit, also
// when an exception leaves the scope.
template <class T>
class Scoped {
public:
    Scoped(T& global, T value) : global_(global), saved_(std::move(global)) {
        global_ = std::move(value);
    }
    ~Scoped() { global_ = std::move(saved_); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    T& global_;
    T saved_;
};

}  // namespace calcframe
