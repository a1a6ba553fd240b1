// The deck slab's record reader on arbitrary bytes: a record that is taken
// is written, read back and written again to the same bytes, and its 2D
// calculation model is built (not solved).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "piercalc/ju_xing_ban_fem.h"

namespace {

struct ModelOnly : CJuXingBanJSFem {
    using CJuXingBanJSFem::GenFemData;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(bytes), size);
    // The harness fixtures carry two lines of their own before the record.
    if (text.rfind("DeckHarness,", 0) == 0)
        for (int line = 0; line < 2 && !text.empty(); ++line) text.erase(0, text.find('\n') + 1);
    ModelOnly slab;
    auto in = calcframe::TextFile::FromBytes(text);
    if (slab.LoadData(in.get()) == 1) {
        auto out = calcframe::TextFile::ToMemory();
        slab.SaveData(out.get());
        ModelOnly again;
        auto back = calcframe::TextFile::FromBytes(out->Bytes());
        if (again.LoadData(back.get()) != 1) std::abort();
        auto second = calcframe::TextFile::ToMemory();
        again.SaveData(second.get());
        if (second->Bytes() != out->Bytes()) std::abort();
        slab.GenFemData();
    }
    calcframe::ResetMessageState();
    return 0;
}
