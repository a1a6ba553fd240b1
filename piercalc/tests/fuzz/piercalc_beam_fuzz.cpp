// The beam record on arbitrary bytes: the first byte picks the
// read-request flag (0 or 1), the rest is the record. A record that is
// taken is written, read back and written again equal; the data is then
// refreshed whole and every view of its grid and its crack table is built.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/text_file.h>

#include "piercalc/js_base_liang.h"
#include "piercalc/tab_gzjs_liang.h"
#include "piercalc/tab_lie_feng.h"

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
    CTab_GzJs_Liang grid;
    grid.m_pData = &data;
    grid.m_pLiang = data.m_Spans.empty() ? nullptr : &data.m_Spans.front();
    for (int mode = 0; mode <= 8; ++mode) {
        grid.m_nMode = mode;
        grid.ReSetCellData();
    }
    grid.m_bShowAllZM = 1;
    grid.m_nMode = 7;
    grid.ReSetCellData();
    CTab_LieFeng crack;
    crack.m_pData = &data;
    for (int mode : {0, 1, 4}) {
        crack.m_nMode = mode;
        crack.ReSetCellData();
    }
    return 0;
}
