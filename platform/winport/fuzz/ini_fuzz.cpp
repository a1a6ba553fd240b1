// Fuzz target of the INI reader: read whatever the bytes hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "winport/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    winport::ReadProfileBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
