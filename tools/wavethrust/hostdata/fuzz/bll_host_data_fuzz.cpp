// Fuzz target of the wave-force tool's host-mode data file: read and round trip (its calculation needs
// the host's model) (see toolframe/data_file_fuzz.h).

#include <cstddef>
#include <cstdint>

#include <toolframe/data_file_fuzz.h>

#include "wavethrust/bll_host_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return toolframe::FuzzDataFile<wavethrust::CBoLangLiHostData>(bytes, size);
}
