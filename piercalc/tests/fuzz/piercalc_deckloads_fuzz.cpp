// Every deck-load record reader on arbitrary bytes: a record that is taken
// is written, read back and written again to the same bytes; a load set
// taken also has its duplicate cases filtered and every load grid filled.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "piercalc/deck_load_items.h"
#include "deckloads/slab_data.h"
#include "piercalc/load_combinations.h"
#include "piercalc/load_grids.h"
#include "piercalc/load_set.h"
#include "piercalc/machines.h"

namespace {

template <class Grid>
void Fill(deckloads_test::SlabData& data) {
    Grid grid;
    grid.m_pData = &data;
    grid.ReSetCellData();
}

template <class... Grids>
void FillEvery(deckloads_test::SlabData& data) {
    (Fill<Grids>(data), ...);
}

template <class T>
bool RoundTrips(const std::string& bytes) {
    T first;
    auto in = calcframe::TextFile::FromBytes(bytes);
    if (first.LoadData(in.get()) != 1) return false;
    auto out = calcframe::TextFile::ToMemory();
    first.SaveData(out.get());
    T again;
    auto back = calcframe::TextFile::FromBytes(out->Bytes());
    if (again.LoadData(back.get()) != 1) std::abort();
    auto second = calcframe::TextFile::ToMemory();
    again.SaveData(second.get());
    if (second->Bytes() != out->Bytes()) std::abort();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    if (RoundTrips<CBanHeZai>(text)) {
        deckloads_test::SlabData data;
        auto in = calcframe::TextFile::FromBytes(text);
        data.m_BanHeZai.LoadData(in.get());
        data.m_BanHeZai.FilterLJGK();
        // The count grids first: they size the lists the others show.
        FillEvery<CTabLJGK_Num, CTabLJGK_Num_SGQ, CTabLunZai, CTabLunZai_SGQ, CTabJXHZ, CTabJXHZ_SGQ, CTabJunBuHZ,
                  CTabLJGK, CTabLJGK_SGQ, CTabLJPt_Num, CTabLJPt_Num_SGQ, CTabLJPt, CTabLJPt_SGQ>(data);
    }
    RoundTrips<CLoad_HZZH_All>(text);
    RoundTrips<CLoadZH_One>(text);
    RoundTrips<CLoadXX>(text);
    RoundTrips<CFuJiaDZL>(text);
    RoundTrips<CJuBuJunZai>(text);
    RoundTrips<CHeZai_ZDY>(text);
    RoundTrips<CXiangJiaoHZ>(text);
    RoundTrips<CLJPt>(text);
    RoundTrips<CLunZai>(text);
    RoundTrips<CJiXie>(text);
    RoundTrips<CLJGK>(text);
    calcframe::ResetMessageState();
    return 0;
}
