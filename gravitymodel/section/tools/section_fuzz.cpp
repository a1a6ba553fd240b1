// Fuzz target of the caisson section file: read the bytes; a section that
// was read is written and must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "gravitymodel/duanmian.h"

namespace {

void ReadAndRoundTrip(const std::uint8_t* data, std::size_t size) {
    using gravitymodel::CGRQWDuanMian_ChenXiang;
    auto file = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    CGRQWDuanMian_ChenXiang section;
    section.CreateZTJieGou(gravitymodel::CX_JuXing);
    const int rc = section.Load_Data(file.get());
    if (rc != 0 && rc != 1) std::abort();
    if (rc != 1) return;
    auto out = calcframe::TextFile::ToMemory();
    section.Save_Data(out.get());
    auto again = calcframe::TextFile::FromBytes(out->Bytes());
    CGRQWDuanMian_ChenXiang back;
    back.CreateZTJieGou(gravitymodel::CX_JuXing);
    if (back.Load_Data(again.get()) != 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadAndRoundTrip(data, size);
    // Messages are kept until a calculation clears them: one left from an
    // input would look like a leak to the fuzzer and cost a leak check.
    calcframe::ResetMessageState();
    return 0;
}
