// The binary model file, the result file and the identifier field.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "calcframe/messages.h"
#include "elemsolver/record_io.h"
#include "support/model_builders.h"
#include "support/scratch_work.h"

namespace model_file_test {

namespace {

using namespace femtest;
using Bytes = std::vector<unsigned char>;

// Lets a unique_ptr own a stdio stream. unique_ptr does not call its deleter on a null pointer, so
// a failed open never reaches fclose.
struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// Reads the whole stream whatever its position and leaves it at the start, so the caller can go on
// to read it from the first byte.
Bytes ReadAll(std::FILE* file) {
    std::rewind(file);
    Bytes bytes;
    // c is an int so that the byte 0xff stays distinct from EOF.
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
    std::rewind(file);
    return bytes;
}

// A read-only stream over the first `size` bytes.
File Over(Bytes& bytes, std::size_t size) {
    // fmemopen may refuse a length of 0, so an empty temporary file stands in. In the other case
    // the stream reads directly from bytes, which must outlive it and stay unchanged in size.
    if (size == 0) return File(std::tmpfile());
    return File(fmemopen(bytes.data(), size, "rb"));
}

// A truss with a coordinate system, a relation with two slaves, nodal and
// element loads in two cases.
void BuildStoredModel(TestModel& model) {
    MakePlaneTruss(model);
    model.SetLoadCaseNum(2);
    model.AddOneCoordinate(0.25, 0.0, 0.0);
    Fix(AddNode(model, 0, 0), {0, 1});
    CFemNode& b = AddNode(model, 3, 0);
    // Coordinate systems are numbered from 1, so this is the one added above, and the fixed
    // freedom 1 is the local y.
    b.m_nCoord = 1;
    Fix(b, {1});
    CFemNode& c = AddNode(model, 1.5, 2);
    AddNodeLoad(c, 1, {4, -6});
    AddNodeLoad(c, 2, {-1, -2});
    AddNode(model, 1.5, 3);
    AddNode(model, 1.5, 4);
    AddBar(model, 1, 2, 700);
    AddBar(model, 1, 3, 500);
    AddBar(model, 2, 3, 500);
    AddBar(model, 3, 4, 300);
    auto load = std::make_unique<TrussAxialLoad>();
    load->m_nCase = 2;
    load->m_fQ = 1.5;
    AddBar(model, 4, 5, 300).m_loads.push_back(std::move(load));
    auto relation = std::make_unique<CFemZhuCongGuanXi>();
    relation->m_nMaster = 3;
    relation->m_slaves = {4, 5};
    // Only freedom 0 of nodes 4 and 5 follows node 3; their other freedom stays independent.
    relation->m_nFreeNum = 1;
    relation->m_nFree[0] = 0;
    model.m_relations.push_back(std::move(relation));
    model.SetNodeInElement();
}

// Returns what the model writes, with the result part directly behind the model part when asked
// for. The tests use the difference in length to find where the results begin.
Bytes Saved(TestModel& model, bool withResult) {
    File file(std::tmpfile());
    EXPECT_EQ(model.SaveData(file.get()), 1);
    if (withResult) {
        EXPECT_EQ(model.SaveResult(file.get()), 1);
    }
    return ReadAll(file.get());
}

class FemModelFileTest : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
    ScratchWork work_;
};

TEST_F(FemModelFileTest, SaveLoadSaveGivesTheSameBytes) {
    TestModel model;
    BuildStoredModel(model);
    const Bytes first = Saved(model, false);
    // Counts, one coordinate system, one relation with two slaves, five
    // nodes with three loads, five bars (32 bytes) with one load (18).
    EXPECT_EQ(first.size(), 20u + 32 + (44 + 4 * 2) + (5 * 193 + 2 * 58) + (5 * 32 + 18));

    TestModel loaded;
    // The loading model is set up as a plane truss before it reads the file.
    MakePlaneTruss(loaded);
    // Over needs a buffer it can modify, and first has to stay as it is for the last comparison.
    Bytes copy = first;
    File in = Over(copy, copy.size());
    ASSERT_EQ(loaded.LoadData(in.get()), 1);
    EXPECT_EQ(loaded.GetLoadCaseNum(), 2);
    EXPECT_EQ(loaded.m_nodes.size(), 5u);
    // Element 2 joins nodes 1 and 3, so its second pointer must lead to the loaded model's own
    // third node. The next check shows that LoadData also restores the links from nodes to
    // elements: three bars meet at node 3.
    EXPECT_EQ(loaded.m_elements[1]->m_nodes[1], loaded.m_nodes[2].get());
    EXPECT_EQ(loaded.m_nodes[2]->m_elements.size(), 3u);
    EXPECT_EQ(Saved(loaded, false), first);
}

TEST_F(FemModelFileTest, LoadAppendsToTheModel) {
    TestModel model;
    BuildStoredModel(model);
    Bytes bytes = Saved(model, false);
    TestModel twice;
    MakePlaneTruss(twice);
    for (int i = 0; i < 2; ++i) {
        File in = Over(bytes, bytes.size());
        ASSERT_EQ(twice.LoadData(in.get()), 1);
    }
    // The second load must number its nodes behind the five already there, giving 10 nodes, 10
    // elements and 2 coordinate systems instead of replacing the first set.
    EXPECT_EQ(twice.m_nodes.size(), 10u);
    EXPECT_EQ(twice.m_elements.size(), 10u);
    EXPECT_EQ(twice.m_coordinates.size(), 2u);
}

TEST_F(FemModelFileTest, StoredResultsComeBackWithoutCalculation) {
    TestModel model;
    BuildStoredModel(model);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const double factors[2] = {1.0, 0.5};
    ASSERT_EQ(model.Out_Disp(factors), 1);
    const Bytes modelOnly = Saved(model, false);
    Bytes whole = Saved(model, true);
    const int nc = 2, neq = model.m_nEquationNum;
    // The result part is 8 bytes and then one double for each equation of each case, the same
    // values as m_loads.
    EXPECT_EQ(whole.size() - modelOnly.size(), 8u + 8u * nc * neq);

    TestModel loaded;
    MakePlaneTruss(loaded);
    File in = Over(whole, whole.size());
    ASSERT_EQ(loaded.LoadData(in.get()), 1);
    // Continues on the same stream, because the results start where LoadData stopped reading.
    ASSERT_EQ(loaded.LoadResult(in.get()), 1);
    for (std::size_t i = 0; i < model.m_nodes.size(); ++i)
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(loaded.m_nodes[i]->m_nEq[k], model.m_nodes[i]->m_nEq[k]);
            EXPECT_EQ(loaded.m_nodes[i]->m_fDisp[k], model.m_nodes[i]->m_fDisp[k]);
        }
    EXPECT_EQ(loaded.m_loads, model.m_loads);
    // Clears the x displacements so that the next Out_Disp has to compute them again from the
    // loaded vectors.
    for (std::size_t i = 0; i < model.m_nodes.size(); ++i) loaded.m_nodes[i]->m_fDisp[0] = 0.0;
    ASSERT_EQ(loaded.Out_Disp(factors), 1);
    for (std::size_t i = 0; i < model.m_nodes.size(); ++i)
        EXPECT_EQ(loaded.m_nodes[i]->m_fDisp[0], model.m_nodes[i]->m_fDisp[0]);

    // Results of another case count are refused and change nothing.
    TestModel other;
    other.SetLoadCaseNum(3);
    File results = Over(whole, whole.size());
    // Skips the model part, so that the differing case count, 3 against the stored 2, is what
    // LoadResult meets.
    std::fseek(results.get(), static_cast<long>(modelOnly.size()), SEEK_SET);
    EXPECT_EQ(other.LoadResult(results.get()), 0);
    EXPECT_EQ(other.m_nEquationNum, 0);
    EXPECT_TRUE(other.m_loads.empty());
}

TEST_F(FemModelFileTest, TruncatedFilesAreRefusedAtEveryLength) {
    TestModel model;
    BuildStoredModel(model);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const std::size_t modelBytes = Saved(model, false).size();
    Bytes whole = Saved(model, true);
    // Tries every proper prefix of the file. Below modelBytes the load fails and must leave the
    // model empty with its initial single case; from modelBytes on, the model loads and only the
    // results are refused. At exactly modelBytes no result byte is left at all.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        TestModel loaded;
        MakePlaneTruss(loaded);
        File in = Over(whole, size);
        const int data = loaded.LoadData(in.get());
        if (size < modelBytes) {
            EXPECT_EQ(data, 0);
            EXPECT_TRUE(loaded.m_nodes.empty());
            EXPECT_TRUE(loaded.m_elements.empty());
            EXPECT_EQ(loaded.GetLoadCaseNum(), 1);
        } else {
            ASSERT_EQ(data, 1);
            EXPECT_EQ(loaded.LoadResult(in.get()), 0);
            EXPECT_TRUE(loaded.m_loads.empty());
        }
    }
}

// Writes the value with its lowest byte first, whatever the machine's byte order; for example
// 40000 becomes 40 9c 00 00 in hex. The cast to unsigned makes the shifts of a negative value
// plain bit moves.
void PutInt32(Bytes& bytes, std::size_t at, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(value) >> (8 * i));
}

TEST_F(FemModelFileTest, CraftedCountsAndTagsAreRefused) {
    TestModel model;
    BuildStoredModel(model);
    const Bytes good = Saved(model, false);
    // The nodes begin at byte 104: five counts of 4 bytes, one coordinate system of 32 bytes, and
    // a relation of 44 bytes plus two slave numbers of 4 bytes. The offsets below depend on this
    // model, so a change to BuildStoredModel means working them out again.
    const std::size_t firstNode = 20 + 32 + 52;
    const struct {
        const char* what;
        std::size_t at;
        std::int32_t value;
    } cases[] = {
        {"negative case count", 0, -1},     {"case count beyond 16 bits", 0, 40000},
        {"negative C", 4, -1},              {"C beyond the file", 4, 1000},
        {"R beyond the file", 8, 0x7fffffff}, {"N beyond the file", 12, 100},
        {"E beyond the file", 16, 0x10000000}, {"coordinate tag", 20, 12},
        {"relation tag", 52, 11},           {"node tag", firstNode, 16},
        {"node load tag", firstNode + 2 * 193 + 193, 13},
        {"element tag", good.size() - (5 * 32 + 18), 4711},
        {"slave count", 52 + 40, 1000},     {"node load count", firstNode + 189, 50},
        {"element node number", good.size() - (5 * 32 + 18) + 12, 6},
    };
    // Each case starts again from the good bytes and changes one field, so a refusal can only come
    // from that field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = good;
        PutInt32(bytes, c.at, c.value);
        TestModel loaded;
        MakePlaneTruss(loaded);
        File in = Over(bytes, bytes.size());
        EXPECT_EQ(loaded.LoadData(in.get()), 0);
        EXPECT_TRUE(loaded.m_nodes.empty());
        EXPECT_TRUE(loaded.m_elements.empty());
    }
    // A node freedom count beyond the six per-freedom entries.
    Bytes bytes = good;
    bytes[firstNode + 12] = 7;
    TestModel loaded;
    File in = Over(bytes, bytes.size());
    EXPECT_EQ(loaded.LoadData(in.get()), 0);
}

TEST_F(FemModelFileTest, EveryByteChangedLoadsOrFailsCleanly) {
    TestModel model;
    BuildStoredModel(model);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const Bytes good = Saved(model, true);
    // A changed byte may still give a readable file, for instance when it lies in a coordinate or
    // a load. So the test accepts either outcome: a refused load must leave all four lists empty,
    // and an accepted one must get through the results and be saved again.
    for (std::size_t at = 0; at < good.size(); ++at)
        for (unsigned char value : {0x00, 0x7f, 0x80, 0xff}) {
            Bytes bytes = good;
            bytes[at] = value;
            TestModel loaded;
            MakePlaneTruss(loaded);
            File in = Over(bytes, bytes.size());
            if (!loaded.LoadData(in.get())) {
                EXPECT_TRUE(loaded.m_nodes.empty() && loaded.m_elements.empty() && loaded.m_coordinates.empty() &&
                            loaded.m_relations.empty());
                continue;
            }
            if (loaded.LoadResult(in.get())) loaded.Out_Disp(nullptr);
            File out(std::tmpfile());
            EXPECT_EQ(loaded.SaveData(out.get()), 1);
        }
}

TEST_F(FemModelFileTest, FailedWritesAreReported) {
    TestModel model;
    BuildStoredModel(model);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    // On Linux every write to this device fails for lack of space. The model is small enough to
    // sit in the stdio buffer, so the failure may appear only when the buffer is flushed, and
    // SaveData must notice it there too.
    File full(std::fopen("/dev/full", "wb"));
    ASSERT_TRUE(full);
    EXPECT_EQ(model.SaveData(full.get()), 0);
    // The error flag of a stream stays set; clearing it makes SaveResult detect its own failure
    // instead of inheriting the earlier one.
    std::clearerr(full.get());
    EXPECT_EQ(model.SaveResult(full.get()), 0);
}

TEST_F(FemModelFileTest, IdentifierFieldPassesAPrefixAndReportsAMismatch) {
    TestModel model;
    File file(std::tmpfile());
    ASSERT_EQ(model.SetBiaoShi(file.get(), "QuayBench 有限元模型 v1"), 1);
    const Bytes field = ReadAll(file.get());
    ASSERT_EQ(field.size(), 100u);
    EXPECT_EQ(field[99], 0);
    // The required text may be shorter than the stored one, as long as the field begins with it.
    EXPECT_EQ(model.CheckBiaoShi(file.get(), "QuayBench 有限元"), 1);
    // Each check reads the 100-byte field and moves the stream past it.
    std::rewind(file.get());
    EXPECT_EQ(model.CheckBiaoShi(file.get(), "QuayBench 有限元模型 v1"), 1);
    std::rewind(file.get());
    calcframe::ResetMessageState();
    EXPECT_EQ(model.CheckBiaoShi(file.get(), "Other"), 0);
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"文件标识符不对应\n 本文件：QuayBench 有限元模型 v1\n 要  求：Other"});
}

TEST_F(FemModelFileTest, LongIdentifiersAreCutAtACharacter) {
    TestModel model;
    std::string identifier = "ab";
    // Two letters and 60 characters of two bytes need 122 bytes, more than the field holds. 48
    // characters end at byte 97; a 49th would fill bytes 98 and 99 and leave no room for the
    // terminator.
    for (int i = 0; i < 60; ++i) identifier += "模";
    File file(std::tmpfile());
    ASSERT_EQ(model.SetBiaoShi(file.get(), identifier.c_str()), 1);
    const Bytes field = ReadAll(file.get());
    ASSERT_EQ(field.size(), 100u);
    EXPECT_NE(field[97], 0);  // "ab" and 48 two-byte characters
    EXPECT_EQ(field[98], 0);
    EXPECT_EQ(field[99], 0);

    // A field without a terminator is shown with its 100 bytes at most.
    Bytes unterminated(100, 'x');
    File in = Over(unterminated, unterminated.size());
    calcframe::ResetMessageState();
    EXPECT_EQ(model.CheckBiaoShi(in.get(), "y"), 0);
    EXPECT_EQ(InfoLines(),
              std::vector<std::string>{"文件标识符不对应\n 本文件：" + std::string(100, 'x') + "\n 要  求：y"});
    // The first check has used up all 100 bytes, so this one finds nothing left to read and must
    // fail as well.
    EXPECT_EQ(model.CheckBiaoShi(in.get(), "y"), 0);  // short read
}

}  // namespace

}  // namespace model_file_test
