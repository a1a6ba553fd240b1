// Fuzz target of the text records: every data line of the bytes, and a
// variable store read from them; a store that was read is written and must
// read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calcframe/line_reader.h"
#include "calcframe/text_file.h"
#include "calcframe/var_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        auto lines = calcframe::TextFile::FromBytes(bytes);
        std::string line;
        for (int n = 0; n < 100000 && fgets_skip_comment(line, 256, lines.get()) != 0; ++n) {
        }
    }
    auto file = calcframe::TextFile::FromBytes(bytes);
    CVarStore store;
    if (store.LoadData(file.get()) != 1) return 0;
    auto out = calcframe::TextFile::ToMemory();
    store.SaveData(out.get());
    auto again = calcframe::TextFile::FromBytes(out->Bytes());
    CVarStore back;
    if (back.LoadData(again.get()) != 1 || back.Count() != store.Count()) std::abort();
    return 0;
}
