// The ship-load data object and its data file.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>
#include <qbtest/record_damage.h>

#include "vesselloads/cbhz_data.h"

namespace data_file_test {

using vesselloads::CChuanBoHeZaiData;
using vesselloads::CPDQW_CBHZ;
using vesselloads::CPDQWShip;

// Checks that the ship-load data survives writing and reading, and that bad input is refused
// without altering the object. Saved turns a whole object or one ship block into bytes through an
// in-memory file, and Read feeds bytes back. Comparing Saved output before and after a call stands
// in for comparing the stored fields one by one. TwoShips supplies the filled sample that the
// round-trip, cut-file, count and version tests edit as text. The last test ties the same writer
// output to fixture files on disk.
std::string Saved(const CChuanBoHeZaiData& data) {
    auto out = calcframe::TextFile::ToMemory();
    data.WriteTo(out.get());
    return out->Bytes();
}

// Writes one ship block alone, so a test can look for its exact bytes inside a whole file or
// compare it with a new block.
std::string Saved(const CPDQW_CBHZ& block) {
    auto out = calcframe::TextFile::ToMemory();
    block.SaveData(out.get());
    return out->Bytes();
}

// Passes on ReadFrom's result: the tests expect 1 for an accepted file and 0 for a refused one.
int Read(CChuanBoHeZaiData& data, const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    return data.ReadFrom(in.get());
}

// Two ships with every kind of field away from its default.
std::unique_ptr<CChuanBoHeZaiData> TwoShips() {
    auto data = std::make_unique<CChuanBoHeZaiData>();
    data->FrontBottom = -14.5;
    data->PortType = 1;
    data->WharfType = 1;
    // The count must cover the blocks filled below. With 1 here, the values put into Ships[1]
    // would not be written, since the file holds just the counted blocks.
    data->ShipCount = 2;
    data->MooringDistance = 0.8;
    data->ShuiWei[4].Elevation = 2.25;
    data->ShuiWei[1].Waves[2].Height = 1.75;
    data->ShuiLiu.Values[6] = 170.0;
    data->Winds[2].Speed = 20.7;
    CPDQW_CBHZ& second = data->Ships[1];
    second.ShipA.Info.Name = "散货船甲";
    second.ShipA.DW = 70000;
    second.ShipA.Cb = 0.625;
    second.ShipA.ContainerWind = 1;
    second.ShipA.States[2].Axw = 1234.5;
    second.ShipA.States[0].ContainerAyw = 88.25;
    second.ShipB.ReserveA = 17000;
    second.SLL.ShipKind = 1;
    second.SLL.Theta = 30.0;
    second.SLL.Rows[3][4] = 0.5;
    second.XLL.n = 4;
    second.XLL.Alpha = 35.0;
    second.JKL.Mode = 0;
    second.KA.Vn = 0.15;
    second.XB.Pier = 1;
    second.XB.n = 3;
    second.Fxw[5] = 11.5;
    // The cell helpers turn several indices into one position in a flat array. The tests read back
    // through the same helper, so they don't depend on its layout.
    second.N[CPDQW_CBHZ::MooringCell(2, 4, 3)] = 650.25;
    second.Reserved15[2][14] = 3.5;
    second.Reserved15More[1][0] = 4.5;
    second.Squeeze[CPDQW_CBHZ::MooringCell(1, 3, 0)] = 66.5;
    second.E0[3] = 240.5;
    second.Fyc[CPDQW_CBHZ::CurrentCell(4, 1, 3)] = 9.75;
    second.EwGroup[19] = 12.125;
    // A value in the first block too, so a reader that skipped that block would fail the byte
    // comparison.
    data->Ships[0].ShipA.States[1].Displacement = 31000;
    return data;
}

TEST(VlDataFile, NewObjectDefaults) {
    const auto data = std::make_unique<CChuanBoHeZaiData>();
    EXPECT_EQ(data->FrontBottom, -10.0);
    EXPECT_EQ(data->ShuiWei[0].Elevation, 5.82);
    EXPECT_EQ(data->ShuiWei[3].Elevation, -0.6);
    // Compared with the nested type's own default instead of a number: the data object sets levels
    // 0 and 3 itself but leaves level 4 as its type makes it.
    EXPECT_EQ(data->ShuiWei[4].Elevation, gravitymodel::CMTShuiWeiInfo().Elevation);
    EXPECT_EQ(data->Winds[1].Scale, 6);
    EXPECT_EQ(data->Winds[1].Speed, 13.8);
    EXPECT_EQ(data->Winds[0].Speed, gravitymodel::CMTWindInfo().Speed);
    EXPECT_EQ(data->ShipCount, 1);
    EXPECT_EQ(data->MooringDistance, 0.5);
    EXPECT_EQ(data->MooringHeight, 0.5);
    EXPECT_EQ(data->MooringPrompt, 1);
    EXPECT_EQ(data->ShuiLiu.Values[6], 180.0);
    // Index 19 is the last of the 20 blocks, so this shows that the defaults also reach blocks
    // beyond ShipCount, which is 1 here.
    const CPDQW_CBHZ& block = data->Ships[19];
    EXPECT_EQ(block.XLL.n, 7);
    EXPECT_EQ(block.SLL.Rows[2][0], 0.14);
    EXPECT_EQ(block.XB.K2, 0.36);
    EXPECT_EQ(block.XB.Betam, 1.69);
    EXPECT_EQ(block.EwPier[7], 0.0);
    // 658 stored reals.
    const std::size_t reals = block.Fxw.size() + block.Fyw.size() + block.Fxsc.size() + block.Fxmc.size() +
                              block.Fyc.size() + block.N.size() + block.Nx.size() + block.Nz.size() + block.Ny.size() +
                              4 * block.Reserved15[0].size() + block.Reserved60.size() + block.Squeeze.size() +
                              2 * block.Reserved15More[0].size() + block.E0.size() + block.Ew0.size() +
                              block.EwPier.size() + block.EwGroup.size();
    // A changed array size would shift the values stored after it, so the total is pinned. The row
    // counts 4 and 2 in the sum are written by hand and must follow the arrays if those gain or
    // lose rows.
    EXPECT_EQ(reals, 658u);
}

TEST(VlDataFile, SaveAndReadBack) {
    const auto data = TwoShips();
    const std::string bytes = Saved(*data);
    auto back = std::make_unique<CChuanBoHeZaiData>();
    EXPECT_EQ(Read(*back, bytes), 1);
    // Equal bytes would also result if writer and reader both left out the same field, so the
    // values below are checked in the object itself.
    EXPECT_EQ(Saved(*back), bytes);
    EXPECT_EQ(back->ShipCount, 2);
    EXPECT_EQ(back->Ships[1].ShipA.Info.Name, "散货船甲");
    EXPECT_EQ(back->Ships[1].N[CPDQW_CBHZ::MooringCell(2, 4, 3)], 650.25);
    EXPECT_EQ(back->Ships[1].Reserved15[2][14], 3.5);
    EXPECT_EQ(back->Ships[1].Reserved15More[1][0], 4.5);
    EXPECT_EQ(back->Ships[1].EwGroup[19], 12.125);
    EXPECT_EQ(back->Ships[1].XB.Pier, 1);
    EXPECT_EQ(back->Ships[1].SLL.Theta, 30.0);
    EXPECT_EQ(back->Ships[1].ShipB.ReserveA, 17000);
    // Ship-line values keep six significant digits.
    auto precise = std::make_unique<CChuanBoHeZaiData>();
    // The two values show where the digits go: 123456.7 uses all six before the point and becomes
    // 123457, while 0.6251234 keeps six decimals and becomes 0.625123.
    precise->Ships[0].ShipA.DW = 123456.7;
    precise->Ships[0].ShipA.Cb = 0.6251234;
    // The target still holds the two ships from the first read, so this also checks that a read
    // replaces earlier contents.
    EXPECT_EQ(Read(*back, Saved(*precise)), 1);
    EXPECT_EQ(back->Ships[0].ShipA.DW, 123457.0);
    EXPECT_EQ(back->Ships[0].ShipA.Cb, 0.625123);
}

TEST(VlDataFile, OnlyTheUsedBlocksAreStored) {
    const auto data = TwoShips();
    const std::string bytes = Saved(*data);
    const CPDQW_CBHZ fresh;
    const std::string blocks = Saved(data->Ships[0]) + Saved(data->Ships[1]);
    EXPECT_NE(bytes.find(blocks), std::string::npos);
    // The blocks stand at the very end in index order, with nothing after them.
    EXPECT_EQ(bytes.substr(bytes.size() - blocks.size()), blocks);

    auto back = std::make_unique<CChuanBoHeZaiData>();
    back->Ships[5].XLL.n = 3;  // a block beyond the count is not touched
    EXPECT_EQ(Read(*back, bytes), 1);
    EXPECT_EQ(back->Ships[5].XLL.n, 3);
    for (std::size_t s = 2; s < back->Ships.size(); ++s) {
        // Block 5 was given n = 3 above and so differs from a new block, whose n is 7. The other
        // blocks past the count must still equal a new one.
        if (s != 5) {
            EXPECT_EQ(Saved(back->Ships[s]), Saved(fresh)) << s;
        }
    }
}

TEST(VlDataFile, VersionZeroOrLessIsRefused) {
    // The second text has a plausible berth line after its negative version, so the version alone
    // has to cause the refusal. The others are a zero version, an empty file and a line that is no
    // number.
    for (const char* text : {"0\n", "-2\n1.0,2,0.5,0.5,0,0\n", "", "garbage\n"}) {
        SCOPED_TRACE(text);
        auto data = std::make_unique<CChuanBoHeZaiData>();
        const std::string before = Saved(*data);
        EXPECT_EQ(Read(*data, text), 0);
        EXPECT_EQ(Saved(*data), before);
    }
    CChuanBoHeZaiData data;
    // A null file is reported as 0 in both directions, the same result as a refused file.
    EXPECT_EQ(data.ReadFrom(nullptr), 0);
    EXPECT_EQ(data.WriteTo(nullptr), 0);
}

TEST(VlDataFile, ACutFileIsRefusedAndChangesNothing) {
    const std::string bytes = Saved(*TwoShips());
    // (A cut inside the last number of the file leaves a whole number: no
    // file format can tell that.)
    for (const std::size_t cut : {std::size_t{2}, std::size_t{40}, bytes.size() / 3, bytes.size() / 2,
                                  bytes.size() - 40, bytes.size() - 12}) {
        SCOPED_TRACE(cut);
        auto data = std::make_unique<CChuanBoHeZaiData>();
        const std::string before = Saved(*data);
        // Even the cut 12 bytes before the end, when nearly everything has been read, must leave
        // the object as it was. Values from a partial read may therefore not stay in the object.
        EXPECT_EQ(Read(*data, bytes.substr(0, cut)), 0);
        EXPECT_EQ(Saved(*data), before);
    }
}

TEST(VlDataFile, ShipCountOutsideTheBlocks) {
    const std::string bytes = Saved(*TwoShips());
    // The ship count is the second field of the second line. These positions bracket it, so
    // withCount("25") turns "-14.500000,2,..." into "-14.500000,25,..." and leaves the other bytes
    // alone.
    const std::size_t line2 = bytes.find('\n') + 1;
    const std::size_t comma = bytes.find(',', line2);
    const std::size_t next = bytes.find(',', comma + 1);
    auto withCount = [&](const std::string& count) {
        return bytes.substr(0, comma + 1) + count + bytes.substr(next);
    };
    // A count outside 0..20 is refused, the object as it was.
    auto data = std::make_unique<CChuanBoHeZaiData>();
    const std::string before = Saved(*data);
    for (const char* count : {"25", "-3"}) {
        EXPECT_EQ(Read(*data, withCount(count)), 0) << count;
        EXPECT_EQ(Saved(*data), before) << count;
    }
    // 0: the berth, levels, current and winds, no ship.
    EXPECT_EQ(Read(*data, withCount("0")), 1);
    EXPECT_EQ(data->ShipCount, 0);
    // The new object starts at -10.0, so -14.5 proves that the berth line was taken from the file
    // although no ship follows.
    EXPECT_EQ(data->FrontBottom, -14.5);
    // The 14 characters are the ten of -14.500000, the count between its commas, and the first
    // digit of the next field. The offset found in the old bytes still fits because the version
    // line has the same length.
    EXPECT_EQ(Saved(*data).substr(line2, 14), "-14.500000,0,0");
}

TEST(VlDataFile, ShipLineOfVersionZero) {
    // The first line has 19 fields and the last is its version, 0. Four state lines follow
    // directly, where a version 1 ship would also have a ship-info line.
    const std::string text =
        "12,2,250,32.5,20,16000,0.7,0,60000,100,10,1,1,45000,61000,1,0,0,0\n"
        "0,45000,11.5,2000,500,0.5,10,1,1,0,0\n"
        "0,30000,8.25,2100,520,0.5,10,1,1,0,0\n"
        "0,20000,5.5,2200,540,0.5,10,1,1,0,0\n"
        "0,12000,3.75,2300,560,0.5,10,1,1,0,0\n";
    CPDQWShip ship;
    auto in = calcframe::TextFile::FromBytes(text);
    EXPECT_EQ(ship.LoadData(in.get()), 1);
    EXPECT_EQ(in->BytesLeft(), 0u);  // no ship-info line was read
    EXPECT_EQ(ship.Info.Int1, 12);
    // The old line carries no name, so the name must come out as this placeholder.
    EXPECT_EQ(ship.Info.Name, "未命名");
    EXPECT_EQ(ship.Info.ShipType, 2);
    EXPECT_EQ(ship.Info.Length, 250.0);
    EXPECT_EQ(ship.Info.Breadth, 32.5);
    EXPECT_EQ(ship.Info.Depth, 20.0);
    // The two deadweights come from different fields, the 15th (61000) for Info and the 9th
    // (60000) for DW. Their unequal values would reveal a mix-up.
    EXPECT_EQ(ship.Info.Deadweight, 61000.0);
    EXPECT_EQ(ship.DW, 60000.0);
    EXPECT_EQ(ship.Cb, 0.7);
    EXPECT_EQ(ship.FullDisplacement, 45000.0);
    EXPECT_EQ(ship.ContainerWind, 1);
    // With no ship-info line, the draughts are filled from the third field of the state lines:
    // 11.5, 8.25 and 5.5 for states 0 to 2, and 3.75 of state 3 goes to Real8.
    EXPECT_EQ(ship.Info.DraughtFull, 11.5);
    EXPECT_EQ(ship.Info.DraughtHalf, 8.25);
    EXPECT_EQ(ship.Info.DraughtBallast, 5.5);
    EXPECT_EQ(ship.Info.Real8, 3.75);
    EXPECT_EQ(ship.States[3].Axw, 2300.0);
    // The text field of an old line is read as atoi reads it.
    CPDQWShip other;
    auto in2 = calcframe::TextFile::FromBytes(" 7x,1\n0,1,2,3,4,5,6,7,8,9,10\n0,1,2,3,4,5,6,7,8,9,10\n"
                                               "0,1,2,3,4,5,6,7,8,9,10\n0,1,2,3,4,5,6,7,8,9,10\n");
    EXPECT_EQ(other.LoadData(in2.get()), 1);
    // From " 7x" the leading space is skipped and reading stops at the x, giving 7. The line ends
    // after two fields and is still accepted as an old one.
    EXPECT_EQ(other.Info.Int1, 7);
    EXPECT_EQ(other.Info.ShipType, 1);
}

TEST(VlDataFile, OldShipLinesInAWholeFile) {
    auto in = calcframe::TextFile::Open(std::string(VESSELLOADS_FIXTURES) + "/data/version0.dat", "rt");
    // Stops the test here if the fixture can't be opened, before the pointer is used.
    ASSERT_TRUE(in);
    auto data = std::make_unique<CChuanBoHeZaiData>();
    // Version 0 refers to the ship lines inside. The file's own version must be above 0, or
    // ReadFrom would refuse the whole file.
    EXPECT_EQ(data->ReadFrom(in.get()), 1);
    const CPDQWShip& ship = data->Ships[0].ShipA;
    EXPECT_EQ(ship.Info.Int1, 12);
    EXPECT_EQ(ship.Info.DraughtFull, 12.5);  // the state lines' old place
    EXPECT_EQ(ship.Info.DraughtHalf, 12.5);
    EXPECT_EQ(ship.Info.Real8, 12.5);
    EXPECT_EQ(data->Ships[0].XLL.n, 7);  // the rest of the block read in step
    EXPECT_EQ(data->Ships[0].KA.Rho, 0.8);
}

// The ship's line and the water levels of the data file refuse a version
// above the one their writer writes or outside the ones their format
// defines, naming the line and field, and the whole file with them.
TEST(VlNestedRecords, ShipAndLevelVersions) {
    CPDQWShip written;
    auto out = calcframe::TextFile::ToMemory();
    written.SaveData(out.get());
    const std::string ship = out->Bytes();
    // The arguments of the expected messages are line, field and value with the permitted range:
    // version 2 is above the written 1, and -1 lies outside 0 to 1. Keeping five lines leaves the
    // ship line, its info and three of the four states.
    qbtest::ExpectRefused(
        {
            {"newer ship", qbtest::WithField(ship, 1, 19, "2"), qbtest::NewerRecord(1, 2, 1)},
            {"ship version -1", qbtest::WithField(ship, 1, 19, "-1"), qbtest::FieldOutside(1, 19, "版本", -1, 0, 1)},
            {"ship info missing", qbtest::FirstLines(ship, 1), ""},
            {"a state missing", qbtest::FirstLines(ship, 5), ""},
        },
        [](calcframe::TextFile* f) {
            // A new ship for each call, so no case sees what an earlier one left. It hides the
            // outer string of the same name.
            CPDQWShip ship;
            return ship.LoadData(f);
        });
    // The version, the berth, the current, then the first level's line (4)
    // with its three waves.
    const std::string file = Saved(*TwoShips());
    // 1000000000 still fits a 32-bit int, so the refusal has to come from the version check and
    // not from a number too large to read. Six lines end after the second of the first level's
    // three waves.
    qbtest::ExpectRefused(
        {
            {"newer level", qbtest::WithField(file, 4, 3, "1000000000"), qbtest::NewerRecord(4, 1000000000, 1)},
            {"level version -1", qbtest::WithField(file, 4, 3, "-1"), qbtest::FieldOutside(4, 3, "版本", -1, 0, 1)},
            {"a wave missing", qbtest::FirstLines(file, 6), ""},
        },
        [](calcframe::TextFile* f) {
            // Goes through the whole-file reader, which shows that a refused level makes ReadFrom
            // fail as well.
            auto data = std::make_unique<CChuanBoHeZaiData>();
            return data->ReadFrom(f);
        });
}

TEST(VlDataFile, FixturesMatchAFreshWrite) {
    // The seed corpus of the reader's fuzz target: the new object and the
    // two-ship object as they are written now.
    const std::string folder = std::string(VESSELLOADS_FIXTURES) + "/data/";
    // A change to a default, to TwoShips or to the written format alters these bytes, and the
    // fixture files must then be written anew.
    const std::pair<std::string, std::string> files[] = {{"new.dat", Saved(*std::make_unique<CChuanBoHeZaiData>())},
                                                         {"two-ships.dat", Saved(*TwoShips())}};
    for (const auto& [name, bytes] : files) {
        auto in = calcframe::TextFile::Open(folder + name, "rt");
        ASSERT_TRUE(in) << name;
        // Compares the raw text without parsing it, so a difference in number format fails even
        // where the values are equal.
        EXPECT_EQ(in->Bytes(), bytes) << name;
    }
}

}  // namespace data_file_test
