#pragma once
// Helpers shared by the record tests: a private temporary folder and a
// locale switch.

#include <clocale>
#include <string>

#include "qbtest/scratch_folder.h"

namespace cfrec_test {

class TempFolder : public qbtest::ScratchFolder {
public:
    TempFolder() : qbtest::ScratchFolder("cfrec") {}
    std::string operator/(const std::string& name) const { return File(name); }
};

// Sets LC_ALL for the scope; ok() is false when the locale is missing.
class LocaleScope {
public:
    explicit LocaleScope(const char* name) {
        if (const char* current = std::setlocale(LC_ALL, nullptr)) saved_ = current;
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~LocaleScope() { std::setlocale(LC_ALL, saved_.c_str()); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
    bool ok() const { return ok_; }

private:
    std::string saved_ = "C";
    bool ok_ = false;
};

}  // namespace cfrec_test
