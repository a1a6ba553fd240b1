// Without libFuzzer, a fuzz target runs the files named on its command line
// through its entry, so saved inputs can be replayed under any compiler.

#include <cstddef>
#include <cstdint>
#include <string>

#include <winport/text_file.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string bytes;
        if (!winport::ReadFileBytes(argv[i], bytes)) return 1;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    return 0;
}
