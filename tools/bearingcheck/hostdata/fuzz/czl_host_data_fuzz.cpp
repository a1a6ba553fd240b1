// Fuzz target of the bearing-capacity tool's host-mode data file: read and round trip (its calculation
// needs the host's model) (see toolframe/data_file_fuzz.h).

#include <cstddef>
#include <cstdint>

#include <toolframe/data_file_fuzz.h>

#include "bearingcheck/czl_host_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return toolframe::FuzzDataFile<bearingcheck::CDiJiCZLHostData>(bytes, size);
}
