// Without libFuzzer, a fuzz target runs the files named on its command line
// through its entry, so saved inputs can be replayed under any compiler.
// Arguments starting with '-' (libFuzzer's flags) are ignored.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <winport/text_file.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') continue;
        std::string bytes;
        if (!winport::ReadFileBytes(argv[i], bytes)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    return 0;
}
