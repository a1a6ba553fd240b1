// The beam record on arbitrary bytes: the first byte picks the
// read-request flag (0 or 1), the rest is the record. A record that is
// taken is written, read back and written again equal, and the data is
// refreshed whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/text_file.h>

#include "piercalc/js_base_liang.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    CJsBase_Liang data;
    data.m_bReadRequest = bytes[0] & 1;
    auto in = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(bytes) + 1, size - 1));
    if (data.LoadData(in.get()) != 1) return 0;
    auto out = calcframe::TextFile::ToMemory();
    data.SaveData(out.get());
    CJsBase_Liang again;
    auto back = calcframe::TextFile::FromBytes(out->Bytes());
    if (again.LoadData(back.get()) != 1) std::abort();
    auto second = calcframe::TextFile::ToMemory();
    again.SaveData(second.get());
    if (second->Bytes() != out->Bytes()) std::abort();
    data.ResetData_All();
    return 0;
}
