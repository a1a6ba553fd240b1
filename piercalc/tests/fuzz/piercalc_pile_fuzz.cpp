// The member base record (with the settings block it carries), the member
// note file and the pile force record on arbitrary bytes: a record that is
// taken is written again, read back and written equal. The settings block
// is reached through the base record alone: writing its five grade blocks
// is the cost of a run.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "piercalc/gz_js_base_gj.h"
#include "piercalc/pile_exchange.h"

namespace {

class Member : public CGzJsBase_GJ {
public:
    using CGzJsBase_GJ::LoadData;
    using CGzJsBase_GJ::SaveData;
    int LoadData(const std::string&) override { return 0; }
    int SaveData(const std::string&) override { return 0; }
    int Pdqw_to_JsData(CPDQWGongCheng*, CPDQWFangAn*, int, int, int) override { return 0; }
};

template <class Data, class Load, class Save>
void RoundTrip(const std::string& bytes, Load load, Save save) {
    Data data;
    auto in = calcframe::TextFile::FromBytes(bytes);
    if (load(data, in.get()) != 1) return;
    auto out = calcframe::TextFile::ToMemory();
    save(data, out.get());
    Data again;
    auto back = calcframe::TextFile::FromBytes(out->Bytes());
    if (load(again, back.get()) != 1) std::abort();
    auto second = calcframe::TextFile::ToMemory();
    save(again, second.get());
    if (second->Bytes() != out->Bytes()) std::abort();
}

template <class Data>
void RecordRoundTrip(const std::string& bytes) {
    RoundTrip<Data>(
        bytes, [](Data& d, calcframe::TextFile* f) { return d.LoadData(f); },
        [](Data& d, calcframe::TextFile* f) { d.SaveData(f); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    RecordRoundTrip<Member>(text);
    RecordRoundTrip<CPaiJiaNeiLiData>(text);
    RoundTrip<Member>(
        text, [](Member& d, calcframe::TextFile* f) { return d.LoadNote(f); },
        [](Member& d, calcframe::TextFile* f) { d.SaveNote(f); });
    calcframe::ResetMessageState();
    return 0;
}
