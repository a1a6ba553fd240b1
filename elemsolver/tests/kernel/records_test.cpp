/*
 * Checks the binary records of nodes, loads, coordinate systems and master-slave relations byte by
 * byte. A test saves an object to a temporary file, inspects size and offsets in a byte copy, then
 * loads the same file into a new object. Bytes leaves the file at its start, which is what lets
 * LoadData follow it directly. Records are packed and little-endian, beginning with a four-byte
 * type tag and a four-byte ID. Damaged input is covered by records cut one byte short and by an
 * impossible count.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "elemsolver/fem_coordinate.h"
#include "elemsolver/fem_loads.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_zhucong.h"
#include "elemsolver/record_io.h"
#include "support/truss_bar.h"

namespace records_test {

namespace {

// unique_ptr does not call its deleter for a null pointer, so fclose is not reached when tmpfile
// fails.
struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// tmpfile opens a binary file for reading and writing and removes it when it is closed.
File Temp() { return File(std::tmpfile()); }

std::vector<unsigned char> Bytes(std::FILE* file) {
    // Switching from writing to reading on one stream needs a repositioning call in between, which
    // rewind supplies.
    std::rewind(file);
    std::vector<unsigned char> bytes;
    // The character stays an int until it has been compared with EOF, so a data byte 0xFF does not
    // end the loop.
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
    std::rewind(file);
    return bytes;
}

std::int32_t Int32At(const std::vector<unsigned char>& bytes, std::size_t at) {
    // The top byte is made unsigned before its shift, because a value of 0x80 or more would reach
    // the sign bit of an int.
    return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                     static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

double DoubleAt(const std::vector<unsigned char>& bytes, std::size_t at) {
    std::uint64_t bits = 0;
    // Starting with byte 7 leaves byte 0 lowest, as a little-endian record needs; memcpy then
    // reinterprets the bits without converting the number.
    for (int i = 7; i >= 0; --i) bits = bits << 8 | bytes[at + i];
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Writes the record, checks its size, and truncates it by one byte to check
// that a short read is refused.
template <class T>
void ExpectShortReadRefused(const std::vector<unsigned char>& bytes, T&& make) {
    // Only the last byte is missing, so a reader that checks just its first fields would not
    // refuse the record. The factory supplies a new object for the attempt.
    File file = Temp();
    std::fwrite(bytes.data(), 1, bytes.size() - 1, file.get());
    std::rewind(file.get());
    auto object = make();
    EXPECT_EQ(object->LoadData(file.get()), 0);
}

TEST(FemRecordsTest, CoordinateRecordIs32Bytes) {
    CFemCoordinate system;
    system.m_nID = 3;
    system.m_fPrecession = 0.5;
    system.m_fNutation = -1.25;
    system.m_fSpin = 3.0;
    File file = Temp();
    ASSERT_EQ(system.SaveData(file.get()), 1);
    const auto bytes = Bytes(file.get());
    // Tag 4, ID 4 and three doubles 24 make 32 bytes. The doubles start at 8, which puts the
    // second angle at 16.
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(Int32At(bytes, 0), 11);
    EXPECT_EQ(Int32At(bytes, 4), 3);
    EXPECT_EQ(DoubleAt(bytes, 16), -1.25);
    CFemCoordinate read;
    ASSERT_EQ(read.LoadData(file.get()), 1);
    EXPECT_EQ(read.m_nID, 3);
    EXPECT_EQ(read.m_fSpin, 3.0);
    ExpectShortReadRefused(bytes, [] { return std::make_unique<CFemCoordinate>(); });
}

TEST(FemRecordsTest, NodalLoadRecordIs58Bytes) {
    CFemNodeLoad load;
    load.m_nID = 2;
    // As a 16-bit integer -3 is 0xFFFD, stored as FD then FF; it also shows that the sign survives
    // loading.
    load.m_nCase = -3;
    for (int i = 0; i < 6; ++i) load.m_fValue[i] = i + 0.5;
    File file = Temp();
    ASSERT_EQ(load.SaveData(file.get()), 1);
    const auto bytes = Bytes(file.get());
    // Tag and ID 8, the case 2 and six doubles 48 make 58. Value i stands at 10 + 8 * i without
    // padding, so the last is at 50.
    ASSERT_EQ(bytes.size(), 58u);
    EXPECT_EQ(bytes[8], 0xFD);  // int16 case, little-endian
    EXPECT_EQ(bytes[9], 0xFF);
    EXPECT_EQ(DoubleAt(bytes, 10), 0.5);
    EXPECT_EQ(DoubleAt(bytes, 50), 5.5);
    CFemNodeLoad read;
    ASSERT_EQ(read.LoadData(file.get()), 1);
    EXPECT_EQ(read.m_nCase, -3);
    double out[6];
    read.GetLoadFenLiang(out);
    EXPECT_EQ(out[5], 5.5);
    ExpectShortReadRefused(bytes, [] { return std::make_unique<CFemNodeLoad>(); });
}

TEST(FemRecordsTest, NodeRecordIs193BytesAnd58PerLoad) {
    CFemNode node(3);
    node.m_nID = 9;
    node.m_nNum = 4;
    node.m_nCoord = 2;
    node.m_x = 1.0;
    node.m_y = 2.0;
    node.m_z = 3.0;
    node.m_nFlag = 77;
    node.m_nYueShu[5] = YUESHU_GIVEN_DISP;
    node.m_fYueShu[5] = 0.25;
    node.m_nEq[0] = 8;
    node.m_fDisp[1] = -0.5;
    for (short c = 1; c <= 2; ++c) {
        auto load = std::make_unique<CFemNodeLoad>();
        load->m_nCase = c;
        node.m_loads.push_back(std::move(load));
    }
    File file = Temp();
    ASSERT_EQ(node.SaveData(file.get()), 1);
    const auto bytes = Bytes(file.get());
    // The arrays are written with six places although the node has three freedoms: kinds from 45,
    // their values from 69, equation numbers from 117 and displacements from 141. The load count
    // at 189 closes the 193 bytes, and the load records follow it.
    ASSERT_EQ(bytes.size(), 193u + 2 * 58u);
    EXPECT_EQ(Int32At(bytes, 8), 4);     // number
    EXPECT_EQ(bytes[12], 3);             // the one-byte freedom count
    EXPECT_EQ(Int32At(bytes, 13), 2);    // coordinate system
    EXPECT_EQ(DoubleAt(bytes, 17), 1.0);  // x
    EXPECT_EQ(Int32At(bytes, 41), 77);   // reserved integer after z
    // The sixth kind is at 45 + 5 * 4 = 65 and its value at 69 + 5 * 8 = 109.
    EXPECT_EQ(Int32At(bytes, 65), 3);    // sixth kind
    EXPECT_EQ(DoubleAt(bytes, 109), 0.25);
    EXPECT_EQ(Int32At(bytes, 117), 8);   // first equation number
    EXPECT_EQ(DoubleAt(bytes, 149), -0.5);
    EXPECT_EQ(Int32At(bytes, 189), 2);   // load count
    EXPECT_EQ(Int32At(bytes, 193), 12);  // first load's tag

    // Built with six freedoms, so the 3 checked below can only come from the file.
    CFemNode read(6);
    ASSERT_EQ(read.LoadData(file.get()), 1);
    EXPECT_EQ(read.m_nFreeNum, 3);
    EXPECT_EQ(read.m_nFlag, 77);
    EXPECT_EQ(read.m_nYueShu[5], YUESHU_GIVEN_DISP);
    ASSERT_EQ(read.m_loads.size(), 2u);
    EXPECT_EQ(read.m_loads[1]->m_nCase, 2);
    ExpectShortReadRefused(bytes, [] { return std::make_unique<CFemNode>(3); });
}

TEST(FemRecordsTest, RelationRecordIs44BytesAnd4PerSlave) {
    CFemZhuCongGuanXi relation;
    relation.m_nMaster = 5;
    relation.m_nFreeNum = 2;
    relation.m_nFree[0] = 0;
    relation.m_nFree[1] = 1;
    relation.m_slaves = {6, 7, 8};
    File file = Temp();
    ASSERT_EQ(relation.SaveData(file.get()), 1);
    const auto bytes = Bytes(file.get());
    // Sixteen bytes come before the six-place freedom list, which ends at 40 where the slave count
    // stands. Slaves start at 44, so the third is at 52.
    ASSERT_EQ(bytes.size(), 44u + 3 * 4u);
    EXPECT_EQ(Int32At(bytes, 16), 0);   // dof list, all six written
    EXPECT_EQ(Int32At(bytes, 36), -1);
    EXPECT_EQ(Int32At(bytes, 40), 3);   // slave count
    EXPECT_EQ(Int32At(bytes, 52), 8);
    CFemZhuCongGuanXi read;
    ASSERT_EQ(read.LoadData(file.get()), 1);
    EXPECT_EQ(read.m_slaves, (std::vector<int>{6, 7, 8}));
    // Freedom 1 is among the two in use; freedom 2 is not, although the list has room for it.
    EXPECT_EQ(read.bInclude_Freedom(1), 1);
    EXPECT_EQ(read.bInclude_Freedom(2), 0);
    ExpectShortReadRefused(bytes, [] { return std::make_unique<CFemZhuCongGuanXi>(); });
}

TEST(FemRecordsTest, CountsBeyondTheFileAreRefused) {
    File file = Temp();
    CFemZhuCongGuanXi relation;
    relation.SaveData(file.get());
    // The relation has no slaves, so its record ends with the count at offset 40, which is
    // overwritten in place.
    std::fseek(file.get(), 40, SEEK_SET);
    elemsolver::WriteInt32(file.get(), 0x7fffffff);  // slave count
    std::rewind(file.get());
    CFemZhuCongGuanXi read;
    // The claimed slaves would need about 8 GB at four bytes each, while no byte follows the
    // count. The list has to stay empty.
    EXPECT_EQ(read.LoadData(file.get()), 0);
    EXPECT_TRUE(read.m_slaves.empty());
}

TEST(FemRecordsTest, ElementLoadBaseCarriesTheCase) {
    femtest::TrussAxialLoad load;
    load.m_nID = 1;
    load.m_nCase = 4;
    File file = Temp();
    ASSERT_EQ(load.SaveBase(file.get()), 1);
    const auto bytes = Bytes(file.get());
    // The part shared by element loads is tag 4, ID 4 and a two-byte case at offset 8. The load's
    // own fields are not written by SaveBase.
    ASSERT_EQ(bytes.size(), 10u);
    EXPECT_EQ(Int32At(bytes, 0), femtest::kTrussLoadType);
    EXPECT_EQ(bytes[8], 4);
}

// A load whose record holds its fields in another order than it declares
// them, the way the element loads describe their records.
class ReorderedLoad : public CFemEleLoad {
public:
    ReorderedLoad() { m_nType = 999; }
    // The pointers must stand in the same order as the values in SaveData; a difference would
    // exchange fields without changing the record size.
    int LoadData(std::FILE* file) override { return LoadFields(file, {&m_fC, &m_fA, &m_fB}); }
    int SaveData(std::FILE* file) override { return SaveFields(file, {m_fC, m_fA, m_fB}); }
    int GetEquLoad(CFemElement*, double*) override { return 0; }
    double m_fA = 0.0, m_fB = 0.0, m_fC = 0.0;
};

TEST(FemRecordsTest, LoadFieldsFollowTheRecordAndAShortOneChangesNothing) {
    ReorderedLoad load;
    load.m_nID = 7;
    load.m_nCase = 2;
    load.m_fA = 1.5, load.m_fB = -2.25, load.m_fC = 4.0;
    File file = Temp();
    ASSERT_EQ(load.SaveData(file.get()), 1);
    const auto bytes = Bytes(file.get());
    // The shared 10 bytes and three doubles make 34. The doubles follow the list given to
    // SaveFields, C, A, B, and not the declaration order.
    ASSERT_EQ(bytes.size(), 34u);
    EXPECT_EQ(DoubleAt(bytes, 10), 4.0);
    EXPECT_EQ(DoubleAt(bytes, 18), 1.5);
    EXPECT_EQ(DoubleAt(bytes, 26), -2.25);

    ReorderedLoad read;
    ASSERT_EQ(read.LoadData(file.get()), 1);
    EXPECT_EQ(read.m_nID, 7);
    EXPECT_EQ(read.m_nCase, 2);
    EXPECT_EQ(read.m_fA, 1.5);
    EXPECT_EQ(read.m_fB, -2.25);
    EXPECT_EQ(read.m_fC, 4.0);

    File cut = Temp();
    // The cut falls in the last double, so C and A can still be read in full. That they keep 7 and
    // 9 shows that fields are stored only once all of them have been read.
    std::fwrite(bytes.data(), 1, bytes.size() - 1, cut.get());
    std::rewind(cut.get());
    ReorderedLoad kept;
    kept.m_fA = 9.0, kept.m_fB = 8.0, kept.m_fC = 7.0;
    EXPECT_EQ(kept.LoadData(cut.get()), 0);
    EXPECT_EQ(kept.m_fA, 9.0);
    EXPECT_EQ(kept.m_fB, 8.0);
    EXPECT_EQ(kept.m_fC, 7.0);
}

// A caller can look at the tag to choose an object and then let that object load the record from
// its start, so the position must be kept even when no complete tag is left. The file is 33 bytes
// long: at 32 one byte remains, at 33 none, and both give 0.
TEST(FemRecordsTest, GetNextTypePeeksWithoutMoving) {
    File file = Temp();
    CFemCoordinate system;
    system.SaveData(file.get());
    std::fputc(0x2A, file.get());  // three bytes short of a tag at the end
    std::rewind(file.get());
    EXPECT_EQ(GetNextType(file.get()), FEM_TYPE_COORDINATE);
    EXPECT_EQ(std::ftell(file.get()), 0);
    std::fseek(file.get(), 32, SEEK_SET);
    EXPECT_EQ(GetNextType(file.get()), 0);
    EXPECT_EQ(std::ftell(file.get()), 32);
    std::fseek(file.get(), 0, SEEK_END);
    EXPECT_EQ(GetNextType(file.get()), 0);
    EXPECT_EQ(std::ftell(file.get()), 33);
}

}  // namespace

}  // namespace records_test
