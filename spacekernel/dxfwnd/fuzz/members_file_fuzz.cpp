// The member file's reader on arbitrary bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "spacekernel/gl_wnd.h"

// Empty input is skipped because fmemopen may refuse a zero size. The const_cast does no harm, as
// the stream is opened for reading only.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!file) return 0;
    std::vector<std::unique_ptr<CYq3DGouJian>> members;
    ReadGouJianFile(file, members);
    std::fclose(file);
    return 0;
}
