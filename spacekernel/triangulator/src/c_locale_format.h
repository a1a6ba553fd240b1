#pragma once
// printf-style formatting in the C locale whatever the process locale is.

#include <cstdio>
#include <string>

namespace tricore::frame {

// Makes the C locale the calling thread's locale while it lives.
class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    void* cLocale_;
    void* previous_;
};

template <class... Args>
std::string c_locale_format(const char* format, const Args&... args) {
    CLocaleScope scope;
    const int length = std::snprintf(nullptr, 0, format, args...);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}

}  // namespace tricore::frame
