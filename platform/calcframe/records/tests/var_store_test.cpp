/*
 * Checks the ordered variable store in memory and through its saved form. Sample supplies entries
 * with line breaks, commas, an empty value and Chinese text, and Saved turns a store into bytes,
 * so that whole stores can be compared. Loading is all or nothing: a store is replaced only when
 * everything read is valid.
 */
#include <gtest/gtest.h>

#include "calcframe/var_store.h"

using calcframe::TextFile;

namespace {

std::string Saved(const CVarStore& store) {
    auto f = TextFile::ToMemory();
    store.SaveData(f.get());
    return f->Bytes();
}

CVarStore Sample() {
    CVarStore store;
    store.SetVar("As", "受拉钢筋面积", "%8.2f", 1256.6371);
    // The literal is split because a hex escape would otherwise take the digits 06 as part of
    // itself.
    store.SetVar("note", "multi", "%s", "line one\nline, two\x01" "06red");
    store.SetVar("empty", "", "%s", "");
    store.SetVar("名称", "中文", "%s", "混凝土C30");
    return store;
}

}  // namespace

TEST(CfRecVarStore, SetReplacesInPlaceAndKeepsOrder) {
    CVarStore store = Sample();
    store.SetVar("As", "again", "%d", 7);
    store.SetVar("note", "删除", "%s", "");  // a deleted variable keeps its key
    ASSERT_EQ(store.Count(), 4u);
    EXPECT_EQ(store.Entries()[0].key, "As");
    EXPECT_EQ(store["As"], "7");
    EXPECT_EQ(store.Description("As"), "again");
    EXPECT_TRUE(store.Contains("note"));
    EXPECT_EQ(store["note"], "");
    EXPECT_EQ(store["missing"], "");
    EXPECT_EQ(store.Description("missing"), "");

    // The copy must own its entries, since the original is cleared next.
    CVarStore copy = store;
    store.Clear();
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_EQ(copy["As"], "7");
    store = copy;
    EXPECT_EQ(store["名称"], "混凝土C30");
}

TEST(CfRecVarStore, SaveLoadSaveIsByteIdentical) {
    const CVarStore store = Sample();
    const std::string first = Saved(store);
    // The entry line gives byte lengths as saved: key "As" 2, six GBK characters 12, and "
    // 1256.64" 8. Lengths let strings hold commas and line breaks.
    EXPECT_TRUE(first.starts_with("VARSTORE,4\n2,12,8\nAs"));
    CVarStore loaded;
    // The extra line shows that loading stops right after the last entry, so other records can
    // follow in the same file.
    auto in = TextFile::FromBytes(first + "after\n");
    ASSERT_EQ(loaded.LoadData(in.get()), 1);
    EXPECT_EQ(loaded["note"], "line one\nline, two\x01" "06red");
    EXPECT_EQ(loaded["empty"], "");
    EXPECT_EQ(loaded.Description("名称"), "中文");
    EXPECT_EQ(Saved(loaded), first);
    EXPECT_EQ(in->ReadBytes(6), "after\n");
}

TEST(CfRecVarStore, DamagedStoresLeaveTheStoreUnchanged) {
    const std::string good = Saved(Sample());
    // Some cases begin with a sound entry, so a loader that stored entries as it read them would
    // fail the count below. The last case lacks only the final line break.
    const std::string cases[] = {
        "VARSTORE,1000000000\n2,0,0\nab\n",  // count above the bytes left
        "VARSTORE,1\n2,0,999\nab\n",         // length above the bytes left
        "VARSTORE,1\n-1,0,0\n\n",
        "VARSTORE,2\n1,0,0\na\n",            // fewer entries than counted
        "VARSTORE,1\n1,0,0\nab\n",           // no "\n" after the strings
        "VARSTOR,0\n",
        "VARSTORE,-1\n",
        "VARSTORE,2\n1,0,0\n?\n1,0,0\n\xF6\n",  // "\xF6" is no GBK text: saved as "?", the first key
        "",
        good.substr(0, good.size() - 1),
    };
    for (const std::string& bytes : cases) {
        CVarStore store;
        store.SetVar("keep", "", "%d", 1);
        auto in = TextFile::FromBytes(bytes);
        EXPECT_EQ(store.LoadData(in.get()), 0) << bytes;
        EXPECT_EQ(store.Count(), 1u);
        EXPECT_EQ(store["keep"], "1");
    }
    CVarStore store;
    EXPECT_EQ(store.LoadData(nullptr), 0);
    EXPECT_EQ(store.SaveData(nullptr), 0);
}

TEST(CfRecVarStore, FormatWithoutArgumentsIsLiteral) {
    CVarStore store;
    // With no arguments the conversions stay as text, so a value containing percent signs
    // survives.
    store.SetVar("k", "", "%s%d%s");
    EXPECT_EQ(store["k"], "%s%d%s");
}
