// Fuzz target of the stability exchange file the settlement and bearing
// tools import in host mode: both routes read from the same bytes; a route
// is taken whole or not at all.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <calcframe/text_file.h>

#include "subsidence/exchange_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(bytes), size);
    for (int route = 0; route < subsidence::kExchangeRoutes; ++route) {
        auto file = calcframe::TextFile::FromBytes(content);
        std::vector<CGRQWWDJSActionCombination> list;
        if (!subsidence::ReadStabilityRoute(*file, route, list) && !list.empty()) std::abort();
    }
    return 0;
}
