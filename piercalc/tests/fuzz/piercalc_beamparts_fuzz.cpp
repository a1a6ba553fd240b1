// The records of a beam calculation's parts and of a pile cap on arbitrary
// bytes: the first byte picks the record (span line, panel, support or
// pile with the read-request flag 0 or 1, section segment, pile-cap data,
// the two pile-cap reaction records), the rest is the record. A record
// that is taken is written, read back and written again equal; a support
// taken runs its stiffness.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "piercalc/beam_parts.h"
#include "piercalc/js_base_zhuangmao.h"

namespace {

class PileCap : public CJsBase_ZhuangMao {
public:
    using CJsBase_ZhuangMao::LoadData;
    using CJsBase_ZhuangMao::SaveData;
    int LoadData(const std::string&) override { return 0; }
    int SaveData(const std::string&) override { return 0; }
    int Pdqw_to_JsData(CPDQWGongCheng*, CPDQWFangAn*, int, int, int) override { return 0; }
};

template <class Data, class Load, class Save>
Data* RoundTrip(const std::string& bytes, Data& data, Load load, Save save) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    if (load(data, in.get()) != 1) return nullptr;
    auto out = calcframe::TextFile::ToMemory();
    save(data, out.get());
    Data again;
    auto back = calcframe::TextFile::FromBytes(out->Bytes());
    if (load(again, back.get()) != 1) std::abort();
    auto second = calcframe::TextFile::ToMemory();
    save(again, second.get());
    if (second->Bytes() != out->Bytes()) std::abort();
    return &data;
}

using File = calcframe::TextFile*;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    switch (bytes[0] % 10) {
    case 0: {
        CGzJs_LiangKua span;
        RoundTrip(text, span, [](auto& d, File f) { return d.LoadKuaData(f); },
                  [](auto& d, File f) { d.SaveKuaData(f); });
        break;
    }
    case 1: {
        CGzJs_Grid_of_Liang panel;
        RoundTrip(text, panel, [](auto& d, File f) { return d.LoadGridData(f); },
                  [](auto& d, File f) { d.SaveGridData(f); });
        break;
    }
    case 2:
    case 3: {
        const int request = bytes[0] % 10 == 3;
        CGzJs_ZM_of_Liang support;
        if (RoundTrip(text, support, [request](auto& d, File f) { return d.LoadJsZMData(f, request); },
                      [](auto& d, File f) { d.SaveJsZMData(f); }))
            support.Js_Ky();
        break;
    }
    case 4:
    case 5: {
        const int request = bytes[0] % 10 == 5;
        CGzJs_Pile_of_Liang pile;
        RoundTrip(text, pile, [request](auto& d, File f) { return d.LoadData(f, request); },
                  [](auto& d, File f) { d.SaveData(f); });
        break;
    }
    case 6: {
        JieMian segment;
        RoundTrip(text, segment, [](auto& d, File f) { return d.LoadData(f); }, [](auto& d, File f) { d.SaveData(f); });
        break;
    }
    case 7: {
        PileCap cap;
        RoundTrip(text, cap, [](auto& d, File f) { return d.LoadData(f); }, [](auto& d, File f) { d.SaveData(f); });
        break;
    }
    case 8: {
        CGzJs_ZM_of_ZFL reactions;
        RoundTrip(text, reactions, [](auto& d, File f) { return d.LoadDataF_HL(f); },
                  [](auto& d, File f) { d.SaveDataF_HL(f); });
        break;
    }
    default: {
        CGzJs_ZM_of_ZFL reactions;
        RoundTrip(text, reactions, [](auto& d, File f) { return d.LoadDataF_ZM(f); },
                  [](auto& d, File f) { d.SaveDataF_ZM(f); });
        break;
    }
    }
    calcframe::ResetMessageState();
    return 0;
}
