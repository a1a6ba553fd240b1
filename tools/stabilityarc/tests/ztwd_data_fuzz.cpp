// Any bytes as a stability data file: the reader ends and leaves counts
// within the load arrays, and what it read writes out again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/text_file.h>

#include "stabilityarc/zhengti_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    data.m_pDomain = &domain;
    auto in = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(bytes), size));
    if (data.LoadData(in.get()) != 1) std::abort();
    for (int n : {data.m_nFenBuNum[0], data.m_nFenBuNum[1], data.m_nJiZhongNum[0], data.m_nJiZhongNum[1],
                  data.m_nFenBuNumT, data.m_nJiZhongNumT})
        if (n < 0 || n > CZhengTiWenDingData::kMaxLoads) std::abort();
    if (data.m_nGongYi < 0 || data.m_nGongYi >= CZhengTiWenDingData::kRoutes) std::abort();
    auto out = calcframe::TextFile::ToMemory();
    data.SaveData(out.get());
    return 0;
}
