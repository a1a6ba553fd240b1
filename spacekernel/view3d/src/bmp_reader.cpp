/*
 * Turns an uncompressed BMP file into an RGB buffer with the top row first. LoadFromBmp reads the
 * whole file into memory and passes it to DecodeBmp, which checks the header's sizes against the
 * byte count before it allocates or copies pixels. A failed check gives null and a reason, which
 * LoadFromBmp turns into a message box. The byte readers do no bounds checks of their own and rely
 * on the length test at the start of DecodeBmp.
 */
#include "bmp_reader.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <new>
#include <vector>

#include <winport/message_box.h>

namespace view3d {
namespace {

constexpr std::size_t kInfoHeaderOffset = 14;
constexpr const char* kTooLarge = "picture too large";

std::uint32_t U32(std::span<const unsigned char> b, std::size_t at) {
    // The bytes are widened to unsigned before shifting; as a plain int, a top byte of 0x80 or
    // more would reach the sign bit.
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t U16(std::span<const unsigned char> b, std::size_t at) {
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

std::unique_ptr<unsigned char[]> Fail(std::string& error, const char* reason) {
    error = reason;
    return nullptr;
}

}  // namespace

std::unique_ptr<unsigned char[]> DecodeBmp(std::span<const unsigned char> bytes, int& width, int& height,
                                           std::string& error) {
    if (bytes.size() < kInfoHeaderOffset + 40) return Fail(error, "too short for the headers");
    const std::uint32_t infoSize = U32(bytes, 14);
    const auto w = std::int32_t(U32(bytes, 18));
    const auto h = std::int32_t(U32(bytes, 22));
    const int bits = U16(bytes, 28);
    const std::uint32_t coloursUsed = U32(bytes, 46);
    if (w < 1 || w > kMaxBmpSide || h < 1 || h > kMaxBmpSide) return Fail(error, "size out of range");
    if (bits != 4 && bits != 8 && bits != 24) return Fail(error, "bits per pixel not 4, 8 or 24");
    if (infoSize < 40 || infoSize > bytes.size() - kInfoHeaderOffset) return Fail(error, "bad header size");

    const std::size_t paletteStart = kInfoHeaderOffset + infoSize;
    std::size_t entries = 0;
    if (bits != 24) {
        const std::size_t most = std::size_t(1) << bits;
        // A count of 0 stands for the full palette: 16 entries at 4 bits, 256 at 8. At 24 bits
        // entries stays 0 whatever the header says.
        entries = coloursUsed == 0 ? most : coloursUsed;
        if (entries > most) return Fail(error, "palette larger than the bits allow");
    }
    const std::size_t rowsStart = paletteStart + 4 * entries;
    // Rows are padded to a multiple of 4 bytes: at width 5, 4 bits need 3 bytes and take 4, 8 bits
    // take 8, and 24 bits need 15 and take 16.
    const std::size_t rowBytes = bits == 4 ? (std::size_t(w + 1) / 2 + 3) / 4 * 4
                                 : bits == 8 ? (std::size_t(w) + 3) / 4 * 4
                                             : (3 * std::size_t(w) + 3) / 4 * 4;
    // The rowsStart test has to come first, as it keeps the unsigned subtraction from wrapping.
    if (rowsStart > bytes.size() || rowBytes * std::size_t(h) > bytes.size() - rowsStart)
        return Fail(error, "palette or rows beyond the end");

    // Failure gives null instead of an exception, and LoadFromBmp compares the reason's text to
    // pick its message.
    std::unique_ptr<unsigned char[]> out(new (std::nothrow) unsigned char[std::size_t(w) * std::size_t(h) * 3]);
    if (!out) return Fail(error, kTooLarge);
    const auto palette = bytes.subspan(paletteStart, 4 * entries);
    unsigned char* to = out.get();
    auto put = [&](std::size_t index) {
        // Entries are blue, green, red, reserved; an index past a short
        // palette reads black.
        if (index >= entries) {
            to[0] = to[1] = to[2] = 0;
        } else {
            to[0] = palette[4 * index + 2];
            to[1] = palette[4 * index + 1];
            to[2] = palette[4 * index];
        }
        to += 3;
    };
    for (std::int32_t row = h - 1; row >= 0; --row) {  // stored bottom-up
        const auto src = bytes.subspan(rowsStart + std::size_t(row) * rowBytes, rowBytes);
        for (std::int32_t x = 0; x < w; ++x) {
            if (bits == 4) {
                const unsigned char pair = src[std::size_t(x) / 2];
                // The left pixel of a pair sits in the high half: 0x3A gives index 3, then 10.
                put(x % 2 == 0 ? pair >> 4 : pair & 0x0F);
            } else if (bits == 8) {
                put(src[std::size_t(x)]);
            } else {
                to[0] = src[3 * std::size_t(x) + 2];
                to[1] = src[3 * std::size_t(x) + 1];
                to[2] = src[3 * std::size_t(x)];
                to += 3;
            }
        }
    }
    // Written only on success, so a failed decode leaves the caller's values as they were.
    width = w;
    height = h;
    return out;
}

std::unique_ptr<unsigned char[]> LoadFromBmp(const char* path, int* width, int* height) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        winport::MessageBox(nullptr, std::string("Can't open bmp file ") + path, "Error");
        return nullptr;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::string error;
    // An empty file skips decoding and leaves error empty, which leads to the general message
    // below.
    auto pixels = bytes.empty() ? nullptr : DecodeBmp(bytes, *width, *height, error);
    if (!pixels)
        winport::MessageBox(nullptr, error == kTooLarge ? "Can not load picture. \nPicture is too large." : "Read texture file",
                            "Error");
    return pixels;
}

}  // namespace view3d
