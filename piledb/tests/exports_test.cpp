// The module's lookups as PierModel binds them: loaded by path.

#include <sys/stat.h>

#include <piermodel/shaft_catalog_abi.h>
#include <winport/module.h>

#include "db_fixture.h"
#include "pile_schema.h"

namespace {

// Loads the module from its file and calls its lookups through pointers found by symbol name, so
// the exported names are tested along with the behaviour. SetUp prepares the folder first, then
// loads the module and requires all three symbols. The tests cover empty and unknown data,
// failures with their messages, and a file without write permission.
class PdbExports : public PdbFixture {
protected:
    void SetUp() override {
        PdbFixture::SetUp();
        ASSERT_TRUE(module_.Load(PDB_SHAFT_CATALOG_MODULE));
        types_ = reinterpret_cast<shaftcatalog::PileTypeFromDBFn>(module_.Find(shaftcatalog::kPileTypeFromDB));
        pile_ = reinterpret_cast<shaftcatalog::PileFromDBFn>(module_.Find(shaftcatalog::kPileFromDB));
        rows_ = reinterpret_cast<shaftcatalog::PileMEPropertyFromDBFn>(module_.Find(shaftcatalog::kPileMEPropertyFromDB));
        ASSERT_TRUE(types_ && pile_ && rows_);
    }

    // Kept as a member so that the module object lives as long as the function pointers taken from
    // it.
    winport::Module module_;
    shaftcatalog::PileTypeFromDBFn types_ = nullptr;
    shaftcatalog::PileFromDBFn pile_ = nullptr;
    shaftcatalog::PileMEPropertyFromDBFn rows_ = nullptr;
};

TEST_F(PdbExports, EmptyAndUnknownAreNoFailure) {
    const std::string path = MakeDatabase("empty.db", kPileSchema);
    // The stale entry shows that a successful query of an empty table clears the list.
    std::vector<std::string> types{"stale"};
    EXPECT_EQ(types_(path.c_str(), 1, &types), 1);
    EXPECT_TRUE(types.empty());

    CPileSpecification spec;
    // Preset values reveal whether a lookup for an unknown type writes to its output; they must
    // survive although the result is 1.
    spec.type = "before";
    spec.outerD = 5;
    EXPECT_EQ(pile_(path.c_str(), 1, "PHC700A", &spec), 1);
    EXPECT_EQ(spec.type, "before");
    EXPECT_EQ(spec.outerD, 5);
    std::vector<CValueData> nu(2);
    // The null outputs also check that a caller may ask for only some of the lists.
    EXPECT_EQ(rows_(path.c_str(), 0, "x", &nu, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(nu.size(), 2u);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PdbExports, FailuresShowTheirBox) {
    const std::string missing = PathOf("missing.db");
    std::vector<std::string> types{"kept"};
    EXPECT_EQ(types_(missing.c_str(), 1, &types), 0);
    EXPECT_EQ(types, std::vector<std::string>{"kept"});
    CPileSpecification spec;
    EXPECT_EQ(pile_(missing.c_str(), 0, "x", &spec), 0);
    // Opening read-only must not create the missing file, as SQLite's default open mode would.
    EXPECT_FALSE(std::filesystem::exists(missing));
    // This file opens but lacks the pile tables, so the failure comes from the query and brings
    // the other message.
    const std::string tableless = MakeDatabase("other.db", "CREATE TABLE t (x);");
    EXPECT_EQ(types_(tableless.c_str(), 1, &types), 0);
    EXPECT_EQ(types, std::vector<std::string>{"kept"});
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"连接数据库失败！", "连接数据库失败！", "查询数据库失败!"}));
}

TEST_F(PdbExports, ReadOnlyFileServesEveryLookup) {
    // Rows go in with descending IDs, so the expected order can only come from the sorting by ID.
    // The doubled apostrophe is SQL's escape and stores PHC'500.
    const std::string path = MakeDatabase(
        "ro.db", std::string(kPileSchema) +
                     "INSERT INTO BZ_PHC (ID, Type, OuterD, Model) VALUES (2, 'PHC700A', 700, 'A'), (1, 'PHC''500', 500, 'AB');"
                     "INSERT INTO MEPROPERTY_PHC VALUES (2, 5, 100, 1, 2, NULL), (2, 4, -100, 3, 4, 5), (1, 6, 0, 7, 8, 9);");
    // Without write permission, a lookup that needed to write to the file would normally fail.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    const std::string before = BytesOf(path);

    std::vector<std::string> types;
    ASSERT_EQ(types_(path.c_str(), 1, &types), 1);
    EXPECT_EQ(types, (std::vector<std::string>{"PHC'500", "PHC700A"}));
    CPileSpecification spec;
    // The apostrophe would break a query that pasted the name into its text.
    ASSERT_EQ(pile_(path.c_str(), 1, "PHC'500", &spec), 1);
    EXPECT_EQ(std::tie(spec.kind, spec.id, spec.type, spec.model), std::make_tuple(1, 1, std::string("PHC'500"),
                                                                                   std::string("AB")));
    EXPECT_EQ(spec.outerD, 500);
    std::vector<CValueData> nu, mcr, mcrftk;
    ASSERT_EQ(rows_(path.c_str(), 1, "PHC700A", &nu, nullptr, &mcr, &mcrftk), 1);
    ASSERT_EQ(nu.size(), 2u);
    // Row 4 comes before row 5, though it was inserted later.
    EXPECT_EQ(nu[0].value, -100);  // ID order
    EXPECT_EQ(nu[1].value, 100);
    EXPECT_EQ(mcrftk[0].value, 5);
    // Row 5 holds NULL for Mcrftk, which must arrive as a cleared flag, while its Mcr of 2 stays
    // flagged.
    EXPECT_EQ(mcrftk[1].has, 0);
    EXPECT_EQ(mcr[1].value, 2);
    EXPECT_EQ(mcr[1].has, 1);
    // Comparing the bytes shows that none of the lookups altered the file.
    EXPECT_EQ(BytesOf(path), before);
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
