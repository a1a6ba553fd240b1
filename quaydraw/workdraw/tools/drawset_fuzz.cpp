// Fuzz target of the drawing settings file: read the bytes under the
// watch for non-finite numbers; a record that was taken is written and
// must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>

#include "workdraw/draw_set_access.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quaydraw::DrawSetTestAccess;
    auto file = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    quaydraw::CMTDrawSet set;
    const std::string fault =
        calcframe::WatchedReadFault(*file, [&] { return DrawSetTestAccess::Load(set, file.get()) == 1; });
    if (!fault.empty()) return 0;
    auto out = calcframe::TextFile::ToMemory();
    DrawSetTestAccess::Save(set, out.get());
    auto again = calcframe::TextFile::FromBytes(out->Bytes());
    quaydraw::CMTDrawSet back;
    if (DrawSetTestAccess::Load(back, again.get()) != 1) std::abort();
    return 0;
}
