#pragma once
// INI files with the semantics of the Windows private-profile functions.
// Section and key names compare case-insensitively; values are trimmed and
// a value in matching quotes loses them; lines starting with ';' are
// comments. The file is GBK on disk, UTF-8 in these calls, and every write
// rewrites it atomically.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "winport_export.h"

namespace winport {

// The value of `key` in `section`, or `defaultValue` (trailing blanks
// trimmed) when the file, section or key is missing. The result is cut to
// fit a buffer of `size` bytes in GBK (size - 1 bytes of text, whole
// characters only); size 0 gives "".
WINPORT_EXPORT std::string GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                    const std::string& path, std::size_t size = 4096);

// The value read as a decimal integer (leading blanks and sign accepted,
// digits up to the first other character; no digits gives 0), or
// `defaultValue` when the file, section or key is missing.
WINPORT_EXPORT int GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                         const std::string& path);

// Sets key = value, creating the file, section and key as needed. A null
// value deletes the key; a null key deletes the whole section. False when
// the file could not be written or `section` is null.
WINPORT_EXPORT bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const std::string& path);

// Sets every key = value of `entries` in `section` with one atomic rewrite
// of the file (all of them or, on a failure, none). False when the file
// could not be written, `section` is null, or a name or value would break
// the file's lines (nothing is written then).
WINPORT_EXPORT bool WritePrivateProfileStrings(const char* section, const std::vector<std::pair<std::string, std::string>>& entries,
                                const std::string& path);

// Section names in file order; keys of one section in file order.
WINPORT_EXPORT std::vector<std::string> GetPrivateProfileSectionNames(const std::string& path);
WINPORT_EXPORT std::vector<std::string> GetPrivateProfileKeys(const char* section, const std::string& path);

// The reading above as a function of the file's bytes (GBK): the sections
// in file order with their entries (key, value) as the look-ups see them;
// entries before the first section belong to none and are left out.
struct ProfileSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
};
WINPORT_EXPORT std::vector<ProfileSection> ReadProfileBytes(std::string_view bytes);

}  // namespace winport
