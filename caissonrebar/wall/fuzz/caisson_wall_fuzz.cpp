// Fuzz target of the wall files: the bytes are read as a wall data block
// and as a wall steel file. A block that was taken is written and must
// read back to the same bytes; a refused one leaves the wall as it was.
// The wall read is then joined, given bars and crack-checked with a fake
// section driver.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "../../tests/span/fake_driver.h"
#include "caissonrebar/caisson_wall.h"

namespace {

using Save = int (CGRQWRCCaissonWall::*)(calcframe::TextFile*);
using Load = int (CGRQWRCCaissonWall::*)(calcframe::TextFile*);

std::string Saved(CGRQWRCCaissonWall& wall, Save save) {
    auto out = calcframe::TextFile::ToMemory();
    (wall.*save)(out.get());
    return out->Bytes();
}

constexpr std::size_t kWrittenFinals = 64;
constexpr std::size_t kRefusedChecked = 4;

// fresh: what a new wall writes with save.
void RoundTrip(const std::string& bytes, Save save, Load load, const std::string& fresh) {
    CGRQWRCCaissonWall wall;
    cr_test::FakeDriver driver;
    wall.SetSectionDriver(&driver);
    auto in = calcframe::TextFile::FromBytes(bytes);
    const int loaded = (wall.*load)(in.get());
    // A final record may take one line of the file and a dozen written:
    // a few KB read thousands, whose writing and checks are the cost of a
    // run. The fuzzer reads every input and writes back walls of a few.
    const std::size_t finals = wall.stripFinals.size() * wall.lowerFinalsH.size() + 2 * wall.lowerFinalsH.size();
    if (loaded == 1 && finals > kWrittenFinals) return;
    if (loaded != 1) {
        // Each reader refuses most inputs (the other file's among them), and
        // writing the wall back is most of their cost: one in
        // kRefusedChecked of them, by size, shows that a refused read left
        // the wall as it was.
        if (bytes.size() % kRefusedChecked == 0 && Saved(wall, save) != fresh) std::abort();
        return;
    }
    const std::string first = Saved(wall, save);
    CGRQWRCCaissonWall again;
    auto back = calcframe::TextFile::FromBytes(first);
    if ((again.*load)(back.get()) != 1 || Saved(again, save) != first) std::abort();
    wall.IsCombEmpty();
    wall.SelectRein();
    const double alpha3s[3] = {1.0, 1.0, 1.0};
    wall.CalCrack(1.0, alpha3s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string freshData = [] {
        CGRQWRCCaissonWall wall;
        return Saved(wall, &CGRQWRCCaissonWall::SaveData);
    }();
    static const std::string freshSteel = [] {
        CGRQWRCCaissonWall wall;
        return Saved(wall, &CGRQWRCCaissonWall::SaveSteelResData);
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    RoundTrip(bytes, &CGRQWRCCaissonWall::SaveData, &CGRQWRCCaissonWall::LoadData, freshData);
    RoundTrip(bytes, &CGRQWRCCaissonWall::SaveSteelResData, &CGRQWRCCaissonWall::LoadSteelResData, freshSteel);
    // The calculation's messages gather in the process's sink: forgotten
    // after each input, they neither grow with the run nor count as a leak.
    calcframe::ResetMessageState();
    return 0;
}
