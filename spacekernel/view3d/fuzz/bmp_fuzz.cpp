// The background picture's reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int width = 0, height = 0;
    std::string error;
    auto pixels = view3d::DecodeBmp(std::span<const unsigned char>(data, size), width, height, error);
    if (pixels) {
        // Touch the last pixel: the buffer must hold width × height × 3 bytes.
        volatile unsigned char last = pixels[std::size_t(width) * std::size_t(height) * 3 - 1];
        (void)last;
    }
    return 0;
}
