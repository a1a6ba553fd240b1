// Fuzz target of the span blocks: the first byte chooses a span
// block, a final's full or steel block, a strip-span block or a member root
// block with both section bodies, and the other bytes are read as it. A
// block that was taken is written and must read back to the same bytes; a
// refused one leaves the record as it was. One block an input keeps each
// run short: writing the blocks back is most of the work.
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

// The bytes of a fresh record; written once, as every fresh record writes
// the same (and reads back to them, checked on the first call).
template <class T, class Block>
const std::string& FreshBytes() {
    static const std::string bytes = [] {
        T record;
        std::string saved = Saved<Block>(record);
        T again;
        auto in = calcframe::TextFile::FromBytes(saved);
        if (Block::Load(again, in.get()) != 1 || Saved<Block>(again) != saved) std::abort();
        return saved;
    }();
    return bytes;
}

template <class T, class Block = FullBlock>
void RoundTrip(const std::string& bytes) {
    const std::string& fresh = FreshBytes<T, Block>();
    T record;
    auto in = calcframe::TextFile::FromBytes(bytes);
    const int loaded = Block::Load(record, in.get());
    const std::string first = Saved<Block>(record);
    if (loaded != 1) {
        if (first != fresh) std::abort();
        return;
    }
    if (first == fresh) return;
    T again;
    auto back = calcframe::TextFile::FromBytes(first);
    if (Block::Load(again, back.get()) != 1 || Saved<Block>(again) != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    // '0' … '4' name the blocks in the order below (the seeds' first byte).
    switch (static_cast<unsigned char>(data[0] - '0') % 5) {
        case 0: RoundTrip<CMTRCSpan>(bytes); break;
        case 1: RoundTrip<CMTRCSpanFinal>(bytes); break;
        case 2: RoundTrip<CMTRCSpanFinal, SteelBlock>(bytes); break;
        case 3: RoundTrip<CGRQWRCCaissonWallSpanUp>(bytes); break;
        default: RoundTrip<Member>(bytes); break;
    }
    return 0;
}
