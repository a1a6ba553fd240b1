#pragma once
// Byte-level helpers of the 3D model tests: records built by hand in
// little-endian order, and streams over bytes in memory.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace model3d_test {

// Appends little-endian fields, as the record layouts list them.
class Bytes {
public:
    Bytes& I(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int k = 0; k < 4; ++k) s_.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
        return *this;
    }
    Bytes& D(double v) {
        std::uint64_t u = 0;
        std::memcpy(&u, &v, 8);
        for (int k = 0; k < 8; ++k) s_.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
        return *this;
    }
    Bytes& Text(const std::string& t) {
        s_ += t;
        return *this;
    }
    const std::string& str() const { return s_; }

private:
    std::string s_;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A read stream over a copy of the bytes (an empty one reads nothing).
class ReadStream {
public:
    explicit ReadStream(std::string bytes) : bytes_(std::move(bytes)) {
        if (bytes_.empty()) bytes_.push_back('\0'), empty_ = true;
        file_.reset(fmemopen(bytes_.data(), empty_ ? 0 : bytes_.size(), "rb"));
        if (empty_ && !file_) file_.reset(std::tmpfile());
    }
    std::FILE* get() const { return file_.get(); }

private:
    std::string bytes_;
    bool empty_ = false;
    File file_;
};

// What a writer puts on a stream.
template <class Write>
std::string Written(Write write) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&buffer, &size);
    write(f);
    std::fclose(f);
    std::string out(buffer, size);
    std::free(buffer);
    return out;
}

}  // namespace model3d_test
