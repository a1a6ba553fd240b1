// Reading, adding, updating, deleting and restoring piles.

#include <shaftcatalog/pile_operations.h>

#include "db_fixture.h"
#include "pile_schema.h"

namespace {

using namespace shaftcatalog;

// Each test gets its own piles.db with the four tables empty and already open in db_. The
// operations take both db_ and path_, and Dump reads the file by path, so results are checked
// apart from the functions under test.
class PdbPileOperations : public PdbFixture {
protected:
    void SetUp() override {
        PdbFixture::SetUp();
        path_ = MakeDatabase("piles.db", kPileSchema);
        ASSERT_EQ(db_.OpenDB(path_), CLocalData::kOk);
    }
    // One string for both PHC tables, so comparing it before and after a call reveals any changed
    // cell. The large-pile tables are not part of it.
    std::string Tables() { return Dump(path_, "SELECT * FROM BZ_PHC") + "#" + Dump(path_, "SELECT * FROM MEPROPERTY_PHC"); }

    // Builds a pile of kind 1 whose four lists have equal length. Row i holds Nu = 100i, Mu = 10 +
    // i, Mcr = 20 + i and Mcrftk = 30 + i, so with rows = 3 the last one is 200, 12, 22, 32. The
    // has flags keep their default, which is written as a present value.
    static CPileRecord Phc(const std::string& type, int rows) {
        CPileRecord r;
        r.typeRow.kind = 1;
        r.typeRow.type = type;
        r.typeRow.model = "A";
        r.typeRow.outerD = 700;
        r.typeRow.thickness = 130;
        r.typeRow.steelNum = 12;
        for (int i = 0; i < rows; ++i) {
            CValueData n, m, c, f;
            n.value = i * 100.0;
            m.value = 10.0 + i;
            c.value = 20.0 + i;
            f.value = 30.0 + i;
            r.nu.push_back(n);
            r.mu.push_back(m);
            r.mcr.push_back(c);
            r.mcrftk.push_back(f);
        }
        return r;
    }

    std::string path_;
    CLocalData db_;
};

TEST_F(PdbPileOperations, NewPileHasTwentyTwoFlaggedRows) {
    CPileRecord fresh = CPileRecord::NewPile(1);
    fresh.typeRow.type = "PHC新";
    ASSERT_EQ(AddPile(db_, path_, 1, fresh), 1);  // empty table: ID 1
    CPileRecord read;
    ASSERT_EQ(ReadPile(db_, path_, 1, 1, read, kBoth), 1);
    ASSERT_EQ(read.nu.size(), 22u);
    for (std::size_t i = 0; i < 22; ++i) {
        // Row 0 is -8000 and row 21 is -8000 + 21000 = 13000.
        EXPECT_EQ(read.nu[i].value, -8000.0 + 1000.0 * static_cast<double>(i));
        for (const auto* list : {&read.mu, &read.mcr, &read.mcrftk}) {
            EXPECT_EQ((*list)[i].value, 0.0);
            // A flagged 0 is a stored number, not NULL; an update would skip values that came back
            // unflagged.
            EXPECT_EQ((*list)[i].has, 1);
        }
    }
    EXPECT_EQ(read.typeRow.kind, 1);
    EXPECT_EQ(read.typeRow.type, "PHC新");
    std::vector<int> ids;
    ASSERT_EQ(ListPileIds(db_, path_, 1, ids), 1);
    EXPECT_EQ(ids, std::vector<int>{1});
}

TEST_F(PdbPileOperations, TypeColumnsMapOntoMembers) {
    Run(path_, "INSERT INTO BZ_LARGEPILE VALUES (4, 'D1200', 1200, 900, 0.4948, 12.4, 0.0678, 24, 60, 48, 15.2, 1860, 8.5);"
               "INSERT INTO BZ_PHC VALUES (3, 'PHC 600 AB', 600, 'AB', 110, 10.7, 14, 506, 6.0, 0.44, 0.7);");
    CPileRecord large;
    large.typeRow.steelDp = 77;  // no column of this kind: kept
    ASSERT_EQ(ReadPile(db_, path_, 0, 4, large, kTypeRow), 1);
    const CPileSpecification& l = large.typeRow;
    EXPECT_EQ(std::tie(l.kind, l.id, l.type, l.holeNum, l.steelNum), std::make_tuple(0, 4, std::string("D1200"), 24, 48));
    EXPECT_EQ((std::vector<double>{l.outerD, l.innerD, l.area, l.mass, l.inertia, l.holeD, l.steelD, l.fptk, l.sigmaPc,
                                   l.steelDp}),
              (std::vector<double>{1200, 900, 0.4948, 12.4, 0.0678, 60, 15.2, 1860, 8.5, 77}));
    CPileRecord phc;
    ASSERT_EQ(ReadPile(db_, path_, 1, 3, phc, kTypeRow), 1);
    const CPileSpecification& p = phc.typeRow;
    EXPECT_EQ(std::tie(p.kind, p.id, p.type, p.model, p.steelNum), std::make_tuple(1, 3, std::string("PHC 600 AB"),
                                                                                   std::string("AB"), 14));
    // For this kind SigmaCe arrives in sigmaPc, the member that takes SigmaPc for the large piles,
    // and MainReinDp arrives in steelDp.
    EXPECT_EQ((std::vector<double>{p.outerD, p.thickness, p.steelD, p.steelDp, p.sigmaPc, p.mass, p.roul}),
              (std::vector<double>{600, 110, 10.7, 506, 6.0, 0.44, 0.7}));

    // Written back by an update, the row reads the same.
    ASSERT_EQ(UpdatePile(db_, path_, 1, 3, phc), 1);
    // Dump marks integers with i and reals with r, prints text bare and NULL as ~, so a column
    // written back with another type would show.
    EXPECT_EQ(Dump(path_, "SELECT * FROM BZ_PHC"), "i3|PHC 600 AB|r600.000000|AB|r110.000000|r10.700000|i14|r506.000000|"
                                                   "r6.000000|r0.440000|r0.700000");
}

TEST_F(PdbPileOperations, QuotedTypeAndUnflaggedValues) {
    CPileRecord r = Phc("PHC'700", 3);
    // The second row loses one value and the third loses all but Nu; each unflagged value must be
    // stored as NULL, whatever number it still holds.
    r.mcrftk[1].has = 0;
    r.mu[2].has = r.mcr[2].has = r.mcrftk[2].has = 0;
    ASSERT_EQ(AddPile(db_, path_, 1, r), 1);
    EXPECT_EQ(Dump(path_, "SELECT PILEID, ID, Nu, Mu, Mcr, Mcrftk FROM MEPROPERTY_PHC ORDER BY ID"),
              "i1|i1|r0.000000|r10.000000|r20.000000|r30.000000;"
              "i1|i2|r100.000000|r11.000000|r21.000000|~;"
              "i1|i3|r200.000000|~|~|~");
    // A duplicate name gives -1 and its own message, distinct from the 0 of a failed write.
    EXPECT_EQ(AddPile(db_, path_, 1, r), -1);  // the name exists
    EXPECT_EQ(Boxes(), std::vector<std::string>{"数据库中已存在桩型编号为\"PHC'700\"的桩型!"});

    CPileRecord read;
    ASSERT_EQ(ReadPile(db_, path_, 1, 1, read, kBoth), 1);
    EXPECT_EQ(read.typeRow.type, "PHC'700");
    EXPECT_EQ(read.mcrftk[1].has, 0);
    // NULL comes back as value 0 with has 0, so only the flag tells it from a stored zero.
    EXPECT_EQ(read.mcrftk[1].value, 0.0);
    EXPECT_EQ(read.mu[1].has, 1);
    EXPECT_EQ(read.mcr[1].has, 1);

    // The row with nothing flagged is left alone by an update.
    for (auto& v : read.mu) v.value += 1000;
    read.typeRow.type = "PHC'701";
    ASSERT_EQ(UpdatePile(db_, path_, 1, 1, read), 1);
    EXPECT_EQ(Dump(path_, "SELECT Type FROM BZ_PHC"), "PHC'701");
    EXPECT_EQ(Dump(path_, "SELECT Mu, Mcrftk FROM MEPROPERTY_PHC ORDER BY ID"),
              "r1010.000000|r30.000000;r1011.000000|~;~|~");
}

TEST_F(PdbPileOperations, UpdateIsKeyedOnTheRow) {
    // Nu has more than six decimals, so an update that looked for the row by a rounded Nu would
    // miss it. Only Mu of the first row may change, from 1 to 99; the second keeps 4.
    Run(path_, "INSERT INTO BZ_PHC (ID, Type) VALUES (1, 'P');"
               "INSERT INTO MEPROPERTY_PHC VALUES (1, 1, -123.4567891, 1, 2, 3), (1, 2, 0, 4, 5, 6);");
    CPileRecord read;
    ASSERT_EQ(ReadPile(db_, path_, 1, 1, read, kBoth), 1);
    read.mu[0].value = 99;
    ASSERT_EQ(UpdatePile(db_, path_, 1, 1, read), 1);
    EXPECT_EQ(Dump(path_, "SELECT Mu FROM MEPROPERTY_PHC ORDER BY ID"), "r99.000000;r4.000000");

    // A row that vanished fails the update, and nothing of it is written.
    Run(path_, "DELETE FROM MEPROPERTY_PHC WHERE ID = 2;");
    read.mu[0].value = 7;
    read.typeRow.type = "Q";
    const std::string before = Tables();
    // The record still carries two rows while the table has one. The update must undo the new type
    // name and the changed Mu along with the row it cannot find.
    EXPECT_EQ(UpdatePile(db_, path_, 1, 1, read), 0);
    EXPECT_EQ(Tables(), before);
}

TEST_F(PdbPileOperations, DeletedTopIdComesBackClean) {
    ASSERT_EQ(AddPile(db_, path_, 1, Phc("A", 2)), 1);
    ASSERT_EQ(AddPile(db_, path_, 1, Phc("B", 2)), 2);
    ASSERT_EQ(DeletePile(db_, path_, 1, 2), 1);
    EXPECT_EQ(Dump(path_, "SELECT COUNT(*) FROM MEPROPERTY_PHC WHERE PILEID = 2"), "i0");
    // Rows an older program left under the next ID.
    Run(path_, "INSERT INTO MEPROPERTY_PHC VALUES (2, 50, 1, 1, 1, 1);");
    ASSERT_EQ(AddPile(db_, path_, 1, Phc("C", 1)), 2);
    CPileRecord read;
    ASSERT_EQ(ReadPile(db_, path_, 1, 2, read, kProperties), 1);
    ASSERT_EQ(read.nu.size(), 1u);
    EXPECT_EQ(read.mu[0].value, 10.0);
}

TEST_F(PdbPileOperations, FailedRowWritesNothing) {
    ASSERT_EQ(AddPile(db_, path_, 1, Phc("A", 1)), 1);
    // Phc gives Nu 0, 100, 200, so a pile of three rows fails on its last one, after valid rows
    // came before it; a pile of one row passes.
    Run(path_, "CREATE TRIGGER no_big BEFORE INSERT ON MEPROPERTY_PHC WHEN NEW.Nu > 150 "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::string before = Tables();
    EXPECT_EQ(AddPile(db_, path_, 1, Phc("B", 3)), 0);
    EXPECT_EQ(Tables(), before);
    // Inside a caller's transaction the savepoint undoes only its own work.
    ASSERT_EQ(db_.BeginTransaction(path_), CLocalData::kOk);
    ASSERT_EQ(AddPile(db_, path_, 1, Phc("C", 1)), 2);
    EXPECT_EQ(AddPile(db_, path_, 1, Phc("D", 3)), 0);
    ASSERT_EQ(db_.CommitTransaction(path_), CLocalData::kOk);
    EXPECT_EQ(Dump(path_, "SELECT Type FROM BZ_PHC ORDER BY ID"), "A;C");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"增加桩型内力性能失败!", "增加桩型内力性能失败!"}));
}

TEST_F(PdbPileOperations, RestoreDefaultsCopiesTheStandardTables) {
    // Both kinds have rows in the standard file, so that restoring kind 1 can be seen to leave
    // BZ_LARGEPILE empty.
    const std::string standard = MakeDatabase(
        "standard.db", std::string(kPileSchema) +
                           "INSERT INTO BZ_PHC (ID, Type) VALUES (1, 'PHC700A');"
                           "INSERT INTO MEPROPERTY_PHC VALUES (1, 1, -8000, NULL, 12.5, NULL);"
                           "INSERT INTO BZ_LARGEPILE (ID, Type) VALUES (1, 'L');");
    ASSERT_EQ(AddPile(db_, path_, 1, Phc("mine", 2)), 1);
    // RestoreDefaults works from paths and not through db_, so the fixture's own connection is
    // closed before the file is changed.
    db_.CloseDB(path_);
    ASSERT_EQ(RestoreDefaults(path_, 1, standard), 1);
    // The pile "mine" is gone rather than merged, and NULL columns are copied as NULL.
    EXPECT_EQ(Tables(), "i1|PHC700A|~|~|~|~|~|~|~|~|~#i1|i1|r-8000.000000|~|r12.500000|~");
    EXPECT_EQ(Dump(path_, "SELECT COUNT(*) FROM BZ_LARGEPILE"), "i0");
    EXPECT_EQ(RestoreDefaults(path_, 1, PathOf("none.db")), 0);
    EXPECT_TRUE(StandardDatabasePath().ends_with("/DataBase/标准构件.db"));
}

}  // namespace
