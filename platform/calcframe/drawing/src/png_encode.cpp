#include "png_encode.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace calcframe {

namespace {

void AppendBigEndian32(std::string& out, std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

// Length, type, data and the CRC of type and data.
void AppendChunk(std::string& out, const char (&type)[5], const unsigned char* data, std::size_t size) {
    AppendBigEndian32(out, static_cast<std::uint32_t>(size));
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), size);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
    AppendBigEndian32(out, static_cast<std::uint32_t>(crc));
}

// zlib's fastest level: on line drawings the files come out about half
// as large again as at the default level, in a fraction of its time.
class Deflater {
public:
    Deflater() { ok_ = deflateInit(&stream_, Z_BEST_SPEED) == Z_OK; }
    ~Deflater() {
        if (ok_) deflateEnd(&stream_);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    bool Ok() const { return ok_; }
    // Compresses the bytes onto `out`; the last call ends the stream.
    bool Add(const unsigned char* data, std::size_t size, bool last, std::string& out) {
        stream_.next_in = const_cast<Bytef*>(data);
        stream_.avail_in = static_cast<uInt>(size);
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        unsigned char chunk[1 << 16];
        for (;;) {
            stream_.next_out = chunk;
            stream_.avail_out = sizeof chunk;
            const int status = deflate(&stream_, flush);
            if (status == Z_STREAM_ERROR) return false;
            out.append(reinterpret_cast<const char*>(chunk), sizeof chunk - stream_.avail_out);
            if (last ? status == Z_STREAM_END : stream_.avail_out != 0) return true;
        }
    }

private:
    z_stream stream_{};
    bool ok_ = false;
};

}  // namespace

std::string EncodeRgb24Png(const unsigned char* pixels, int width, int height, int stride) {
    if (width <= 0 || height <= 0) return {};
    Deflater deflater;
    if (!deflater.Ok()) return {};
    // Each row behind its filter byte, compressed as it is made: no buffer
    // of the whole image to clear and fill. The "up" filter turns a row
    // equal to the one above (most of a drawing's background) into zeros.
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
    std::vector<unsigned char> previous(rowBytes, 0), current(rowBytes, 0), filtered(rowBytes, 0);
    filtered[0] = 2;  // up
    std::string packed;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t px;
            std::memcpy(&px, row + 4 * static_cast<std::size_t>(x), sizeof px);
            unsigned char* rgb = current.data() + 1 + 3 * static_cast<std::size_t>(x);
            rgb[0] = static_cast<unsigned char>(px >> 16);
            rgb[1] = static_cast<unsigned char>(px >> 8);
            rgb[2] = static_cast<unsigned char>(px);
        }
        for (std::size_t i = 1; i < rowBytes; ++i)
            filtered[i] = static_cast<unsigned char>(current[i] - previous[i]);
        if (!deflater.Add(filtered.data(), rowBytes, y + 1 == height, packed)) return {};
        previous.swap(current);
    }

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    AppendBigEndian32(header, static_cast<std::uint32_t>(width));
    AppendBigEndian32(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, adaptive filters, no interlace
    AppendChunk(png, "IHDR", reinterpret_cast<const unsigned char*>(header.data()), header.size());
    AppendChunk(png, "IDAT", reinterpret_cast<const unsigned char*>(packed.data()), packed.size());
    AppendChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace calcframe
