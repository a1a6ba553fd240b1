/*
 * Checks that number arrays written as lines of text come back unchanged and that bad input is
 * refused. All but the last case work on in-memory TextFile objects: they save, take the bytes and
 * load from them. The last case puts several sections into one real file, and there the loads
 * follow the order of the saves, since each one continues where the one before stopped.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include <calcframe/js_result_base.h>
#include <calcframe/var_store.h>

#include "quaytables/quay_tables_base.h"
#include "quaytables/record_arrays.h"
#include "qbtest/scratch_folder.h"

using calcframe::TextFile;

namespace {

// Each value has at most three decimals, so the six that are written can hold it: i = 8 gives 10 -
// 300.5 + 0.001 = -290.499.
std::vector<double> Values(int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(i * 1.25 - 300.5 + (i % 7) * 1e-3);
    return v;
}

}  // namespace

TEST(QtbRecDoubleAry, RoundTripsAnyCount) {
    for (int n : {1, 10, 1000}) {
        const std::vector<double> values = Values(n);
        auto out = TextFile::ToMemory();
        ASSERT_EQ(SaveDoubleAry(out.get(), n, values.data()), 1);
        EXPECT_EQ(std::count(out->Bytes().begin(), out->Bytes().end(), '\n'), 1) << n;
        // -1 does not occur in the values, so an element the load skipped would show.
        std::vector<double> loaded(n, -1);
        auto in = TextFile::FromBytes(out->Bytes());
        EXPECT_EQ(LoadDoubleAry(in.get(), n, loaded.data()), n);
        EXPECT_EQ(loaded, values) << n;  // exact at six decimals
    }
}

TEST(QtbRecDoubleAry, FormatsAndEdges) {
    const double values[] = {1.5, -2.0, 0.1234567};
    auto out = TextFile::ToMemory();
    SaveDoubleAry(out.get(), 3, values);
    EXPECT_EQ(out->Bytes(), "1.500000,-2.000000,0.123457\n");
    EXPECT_EQ(SaveDoubleAry(out.get(), 0, values), 0);
    EXPECT_EQ(SaveDoubleAry(out.get(), std::vector<double>{}), 0);
    // The first line takes 9 + 10 + 9 = 28 bytes, so neither empty save added even a line break.
    EXPECT_EQ(out->Bytes().size(), 28u);  // nothing for n < 1

    double kept[4] = {9, 9, 9, 9};
    // The comment line is passed over, so the first load gets the two numbers and the second meets
    // the end.
    auto in = TextFile::FromBytes("## comment\n1,2\n");
    EXPECT_EQ(LoadDoubleAry(in.get(), 4, kept), 2);  // a short line keeps the tail
    EXPECT_EQ(kept[1], 2.0);
    EXPECT_EQ(kept[2], 9.0);
    EXPECT_EQ(LoadDoubleAry(in.get(), 4, kept), 0);  // end of file
}

TEST(QtbRecDoubleAry, VectorForms) {
    auto out = TextFile::ToMemory();
    SaveDoubleAry(out.get(), std::vector<double>{1, 2, 3});
    // Starts with one element, so the load has to resize it to three.
    std::vector<double> loaded{7};
    auto in = TextFile::FromBytes(out->Bytes());
    EXPECT_EQ(LoadDoubleAry(in.get(), 3, loaded), 3);
    EXPECT_EQ(loaded, (std::vector<double>{1, 2, 3}));

    std::vector<double> untouched{5};
    auto refused = TextFile::FromBytes("1,2\n");
    // A refused count must leave the vector as it was, neither resized nor cleared.
    EXPECT_EQ(LoadDoubleAry(refused.get(), 1000000000, untouched), 0);  // more than the file can hold
    EXPECT_EQ(LoadDoubleAry(refused.get(), 0, untouched), 0);
    EXPECT_EQ(untouched, (std::vector<double>{5}));
}

TEST(QtbRecMutiAry, TwentyFiveValuesTakeAHeaderAndThreeLines) {
    std::vector<int> ints(25);
    for (int i = 0; i < 25; ++i) ints[i] = i * i;
    auto out = TextFile::ToMemory();
    ASSERT_EQ(SaveMutiAry(out.get(), 25, ints.data()), 1);
    const std::string& bytes = out->Bytes();
    EXPECT_TRUE(bytes.starts_with("10,3\n0,1,4,9,16,25,36,49,64,81\n"));
    // The header and data lines of 10, 10 and 5 values make four line breaks.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 4);

    std::vector<int> loaded(25, -1);
    auto in = TextFile::FromBytes(bytes);
    EXPECT_EQ(LoadMutiAry(in.get(), 25, loaded.data()), 1);
    EXPECT_EQ(loaded, ints);

    std::vector<int> fewer(12, -1);  // extras are dropped
    auto again = TextFile::FromBytes(bytes + "next\n");
    EXPECT_EQ(LoadMutiAry(again.get(), 12, fewer.data()), 1);
    // Index 11 is the second value of the second data line, 11 * 11.
    EXPECT_EQ(fewer[11], 121);
    EXPECT_EQ(again->ReadBytes(5), "next\n");  // every line of the block was consumed
}

TEST(QtbRecMutiAry, DoublesAndRefusals) {
    const std::vector<double> values = Values(7);
    auto out = TextFile::ToMemory();
    SaveMutiAry(out.get(), 7, values.data(), 3);
    std::vector<double> loaded(7);
    auto in = TextFile::FromBytes(out->Bytes());
    EXPECT_EQ(LoadMutiAry(in.get(), 7, loaded.data()), 1);
    EXPECT_EQ(loaded, values);

    int v[2] = {1, 1};
    // The header promises two billion lines but one follows; the load has to fail although v needs
    // only two values.
    auto huge = TextFile::FromBytes("10,2000000000\n1,2\n");
    EXPECT_EQ(LoadMutiAry(huge.get(), 2, v), 0);
    // Here too the two wanted values are present, yet the missing second line fails the whole
    // block.
    auto truncated = TextFile::FromBytes("10,2\n1,2\n");
    EXPECT_EQ(LoadMutiAry(truncated.get(), 2, v), 0);
}

TEST(QtbRecResultFile, TagStoreAndDoublesRoundTripThroughAFile) {
    const qbtest::ScratchFolder scratch("qtbrec");
    const std::string path = scratch.File("result.res");
    CQuayTablesBase data;  // the tools' data base is a CJsDataBase
    CJsResultBase result;
    CVarStore store;
    store.SetVar("Ea", "主动土压力", "%.3f", 125.5);
    // The comma and the line break could split a plain text record, so the store has to bring them
    // back intact.
    store.SetVar("note", "说明", "%s", "a,b\nc");
    const std::vector<double> values = Values(1000);
    {
        auto f = TextFile::Open(path, "wt");
        ASSERT_TRUE(f);
        result.SetBiaoShi(f.get(), "TYLRes10");
        store.SaveData(f.get());
        SaveDoubleAry(f.get(), values);
        data.SaveBaseData(f.get());
        // Close is checked before the file is reopened, so a late write error is not mistaken for
        // a load fault.
        ASSERT_TRUE(f->Close());
    }
    auto f = TextFile::Open(path, "rt");
    ASSERT_TRUE(f);
    EXPECT_EQ(result.CheckBiaoShi(f.get(), "TYLRes10"), 1);
    CVarStore loadedStore;
    EXPECT_EQ(loadedStore.LoadData(f.get()), 1);
    std::vector<double> loaded;
    EXPECT_EQ(LoadDoubleAry(f.get(), 1000, loaded), 1000);
    CQuayTablesBase loadedData;
    EXPECT_EQ(loadedData.LoadBaseData(f.get()), 1);

    EXPECT_EQ(loadedStore.Entries().size(), 2u);
    EXPECT_EQ(loadedStore["Ea"], "125.500");
    EXPECT_EQ(loadedStore["note"], "a,b\nc");
    EXPECT_EQ(loadedStore.Description("Ea"), "主动土压力");
    EXPECT_EQ(loaded, values);
}
