// Fuzz target of the slab files: the bytes are read as a slab data block
// and as a slab steel file. A block that was taken is written and must
// read back to the same bytes; a refused one leaves the slab as it was.
// The slab read is then given bars and crack-checked with a fake section
// driver.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/text_file.h>

#include "../../tests/span/fake_driver.h"
#include "caissonrebar/caisson_slab.h"

namespace {

using Save = int (CGRQWRCCaissonSlab::*)(calcframe::TextFile*);
using Load = int (CGRQWRCCaissonSlab::*)(calcframe::TextFile*);

std::string Saved(CGRQWRCCaissonSlab& slab, Save save) {
    auto out = calcframe::TextFile::ToMemory();
    (slab.*save)(out.get());
    return out->Bytes();
}

// fresh: what a new slab writes with save.
void RoundTrip(const std::string& bytes, Save save, Load load, const std::string& fresh) {
    CGRQWRCCaissonSlab slab;
    cr_test::FakeDriver driver;
    slab.SetSectionDriver(&driver);
    auto in = calcframe::TextFile::FromBytes(bytes);
    const int loaded = (slab.*load)(in.get());
    const std::string first = Saved(slab, save);
    if (loaded != 1) {
        if (first != fresh) std::abort();
        return;
    }
    CGRQWRCCaissonSlab again;
    auto back = calcframe::TextFile::FromBytes(first);
    if ((again.*load)(back.get()) != 1 || Saved(again, save) != first) std::abort();
    slab.SelectRein();
    slab.TransReinFromFinal();
    const double alpha3s[3] = {1.0, 1.0, 1.0};
    slab.CalCrack(1.0, alpha3s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string freshData = [] {
        CGRQWRCCaissonSlab slab;
        return Saved(slab, &CGRQWRCCaissonSlab::SaveData);
    }();
    static const std::string freshSteel = [] {
        CGRQWRCCaissonSlab slab;
        return Saved(slab, &CGRQWRCCaissonSlab::SaveSteelResData);
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    RoundTrip(bytes, &CGRQWRCCaissonSlab::SaveData, &CGRQWRCCaissonSlab::LoadData, freshData);
    RoundTrip(bytes, &CGRQWRCCaissonSlab::SaveSteelResData, &CGRQWRCCaissonSlab::LoadSteelResData, freshSteel);
    return 0;
}
