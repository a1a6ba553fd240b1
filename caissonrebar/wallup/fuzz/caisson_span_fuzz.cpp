// Fuzz target of the span blocks: the bytes read as a span block, a final's
// full and steel blocks, a strip-span block and a member root block with
// both section bodies. A block that was taken is written and must read
// back to the same bytes; a refused one leaves the record as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/text_file.h>

#include "caissonrebar/cx_root.h"
#include "caissonrebar/rc_span.h"
#include "caissonrebar/span_final.h"
#include "caissonrebar/wall_span_up.h"

namespace {

class Member final : public CGRQWRCChenXiangGJ {
public:
    void SelectRein() override {}
    int CalCrack(double, const double*) override { return 1; }
    int IsCombEmpty() const override { return 1; }
};

struct FullBlock {
    template <class T>
    static int Save(T& r, calcframe::TextFile* f) { return r.SaveData(f); }
    template <class T>
    static int Load(T& r, calcframe::TextFile* f) { return r.LoadData(f); }
};

struct SteelBlock {
    static int Save(CMTRCSpanFinal& r, calcframe::TextFile* f) { return r.SaveSteelData(f); }
    static int Load(CMTRCSpanFinal& r, calcframe::TextFile* f) { return r.LoadSteelData(f); }
};

template <class Block, class T>
std::string Saved(T& record) {
    auto out = calcframe::TextFile::ToMemory();
    Block::Save(record, out.get());
    return out->Bytes();
}

template <class T, class Block = FullBlock>
void RoundTrip(const std::string& bytes) {
    T record;
    const std::string before = Saved<Block>(record);
    auto in = calcframe::TextFile::FromBytes(bytes);
    if (Block::Load(record, in.get()) != 1) {
        if (Saved<Block>(record) != before) std::abort();
        return;
    }
    const std::string first = Saved<Block>(record);
    T again;
    auto back = calcframe::TextFile::FromBytes(first);
    if (Block::Load(again, back.get()) != 1 || Saved<Block>(again) != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    RoundTrip<CMTRCSpan>(bytes);
    RoundTrip<CMTRCSpanFinal>(bytes);
    RoundTrip<CMTRCSpanFinal, SteelBlock>(bytes);
    RoundTrip<CGRQWRCCaissonWallSpanUp>(bytes);
    RoundTrip<Member>(bytes);
    return 0;
}
