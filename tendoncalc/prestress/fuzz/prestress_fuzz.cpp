// Fuzz target of the prestress block and the two result files: the bytes
// are read as each; whatever was read whole, with every number finite, is
// written and must read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "../../tests/support/block_holder.h"
#include "tendoncalc/wanqu_result.h"

namespace {

void FuzzBlock(const std::string& bytes) {
    tendoncalc::testing::BlockHolder block;
    {
        calcframe::NonFiniteWatch watch;
        auto in = calcframe::TextFile::FromBytes(bytes);
        if (block.LoadData(in.get()) != 1 || !watch.First().empty()) return;
    }
    const std::string written = block.Bytes();
    tendoncalc::testing::BlockHolder again;
    auto back = calcframe::TextFile::FromBytes(written);
    if (again.LoadData(back.get()) != 1) std::abort();
    if (again.Bytes() != written) std::abort();
}

template <class Result>
void FuzzResult(const std::string& bytes) {
    Result result;
    auto in = calcframe::TextFile::FromBytes(bytes);
    if (result.LoadData(in.get()) != 1) {
        // A refused file leaves the values as they were.
        if (result.fValue1 != 0 || result.fValue2 != 0) std::abort();
        return;
    }
    auto out = calcframe::TextFile::ToMemory();
    if (result.SaveData(out.get()) != 1) std::abort();
    Result again;
    auto back = calcframe::TextFile::FromBytes(out->Bytes());
    if (again.LoadData(back.get()) != 1) std::abort();
    auto out2 = calcframe::TextFile::ToMemory();
    again.SaveData(out2.get());
    if (out2->Bytes() != out->Bytes()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FuzzBlock(bytes);
    FuzzResult<CWanQuResult>(bytes);
    FuzzResult<CZhouXinResult>(bytes);
    calcframe::ResetMessageState();
    return 0;
}
