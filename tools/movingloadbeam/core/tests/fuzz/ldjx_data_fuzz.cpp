// The beam data-file reader on arbitrary bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include <calcframe/text_file.h>

#include "movingloadbeam/ldjx_data.h"

namespace {

// Reads arbitrary bytes as a beam data file; input that is accepted is written to memory, read
// into a second object and checked. FuzzData makes the reader and writer callable from outside the
// class.
class FuzzData : public CLdjxData {
public:
    int Read(calcframe::TextFile& f) { return ReadData(f); }
    int Write(calcframe::TextFile& f) { return WriteData(f); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzData data;
    auto in = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(bytes), size));
    if (data.Read(*in)) {
        // Whatever was read writes back and reads again.
        auto out = calcframe::TextFile::ToMemory();
        data.Write(*out);
        FuzzData again;
        auto back = calcframe::TextFile::FromBytes(out->Bytes());
        again.Read(*back);
        std::string message;
        // The results are ignored: only a crash or a sanitizer report counts as a failure.
        again.CheckJiXie(message);
    }
    return 0;
}
