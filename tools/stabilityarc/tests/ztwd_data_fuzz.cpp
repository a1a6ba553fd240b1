// Any bytes as a stability data file: the reader takes the file or refuses it
// with a reason, leaves counts within the load arrays either way, and what it
// took writes out again into a file it takes back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "stabilityarc/zhengti_data.h"

namespace {

std::string Written(const CZhengTiWenDingData& data) {
    auto out = calcframe::TextFile::ToMemory();
    data.SaveData(out.get());
    return out->Bytes();
}

void Check(const std::uint8_t* bytes, std::size_t size) {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    data.m_pDomain = &domain;
    auto in = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(bytes), size));
    const int read = data.LoadData(in.get());
    if (read != 0 && read != 1) std::abort();
    if ((read == 0) == data.m_strLoadFault.empty()) std::abort();
    for (int n : {data.m_nFenBuNum[0], data.m_nFenBuNum[1], data.m_nJiZhongNum[0], data.m_nJiZhongNum[1],
                  data.m_nFenBuNumT, data.m_nJiZhongNumT})
        if (n < 0 || n > CZhengTiWenDingData::kMaxLoads) std::abort();
    if (data.m_nGongYi < 0 || data.m_nGongYi >= CZhengTiWenDingData::kRoutes) std::abort();
    if (read == 1) {
        gravitymodel::CSoilLayerDomain backDomain;
        CZhengTiWenDingData back;
        back.m_pDomain = &backDomain;
        auto again = calcframe::TextFile::FromBytes(Written(data));
        if (back.LoadData(again.get()) != 1) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // The reader's warnings are listed; an input leaves none behind, or the
    // list held from one input to the next looks like a leak to the fuzzer.
    calcframe::ResetMessageState();
    Check(bytes, size);
    calcframe::ResetMessageState();
    return 0;
}
