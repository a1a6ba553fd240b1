// The pile database lookups against stand-ins for ShaftCatalog: a missing
// database or module (a box each), a module without the exports (none),
// and a stand-in that answers from a text catalogue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <winport/message_box.h>
#include <winport/module.h>

#include "piermodel/pile_database.h"

namespace pile_database_test {

// Puts three pile lookups through ways they can fail and through answers read from a small text
// catalogue, checking results, outputs and message boxes together. A ScopedShaftCatalogFolder
// picks the module to load, a recording backend catches the boxes, and an Outputs record full of
// marker values shows whether a lookup wrote anything. The folder and the backend have to be in
// place before the first lookup, since the lookups are handed neither.
const std::string kCatalogue = std::string(PIERMODEL_FIXTURES) + "/pilespec/shaft_catalog.db";
const std::string kStandIn = std::string(PM_SHAFT_STANDIN_FOLDER) + "PDQW/ShaftCatalog.so";

// Marker values for the outputs, so a lookup that clears, appends or overwrites before it has
// succeeded is caught. The four lists start as equal copies of one entry with value -1, which a
// fresh CValueData (0) does not have.
struct Outputs {
    std::vector<std::string> types{"kept"};
    CPileSpecification pile;
    std::vector<CValueData> nu, mu, mcr, mcrftk;
    Outputs() {
        pile.type = "kept";
        pile.outerD = 9;
        nu.resize(1);
        nu[0].value = -1;
        mu = mcr = mcrftk = nu;
    }
    // Runs the three lookups: their results.
    std::vector<int> Ask(const std::string& db, int kind, const std::string& type) {
        // A braced list is evaluated left to right: types, pile, properties.
        return {GetCylinderPileType(db, kind, types), GetCylinderPile(db, kind, type, pile),
                GetCylinderPilePro(db, kind, type, &nu, &mu, &mcr, &mcrftk)};
    }
    bool Untouched() const {
        const std::vector<CValueData>* lists[] = {&nu, &mu, &mcr, &mcrftk};
        // The size is tested before element 0 is read, so an emptied list counts as touched and is
        // not indexed.
        for (const auto* list : lists)
            if (list->size() != 1 || (*list)[0].value != -1) return false;
        return types == std::vector<std::string>{"kept"} && pile.type == "kept" && pile.outerD == 9;
    }
};

TEST(PmPileSpecDatabase, FailuresBeforeTheExportTouchNothing) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    // Each case breaks one thing and keeps the rest good: the database path, the module folder,
    // then the exports.
    const struct {
        const char* folder;
        std::string db;
        const char* box;  // null: no box
    } cases[] = {
        {PM_SHAFT_STANDIN_FOLDER, "/nonexistent/标准构件.db", kPileDatabaseMissingText},
        {"/nonexistent-shaftcatalog/", kCatalogue, kShaftCatalogNotFoundText},
        {PM_SHAFT_NOEXPORT_FOLDER, kCatalogue, nullptr},
    };
    for (const auto& c : cases) {
        pier::ScopedShaftCatalogFolder folder(c.folder);
        ASSERT_TRUE(folder.Applied());
        boxes.Clear();
        Outputs out;
        // The property lookup reports failure as 2, the other two as 0, so callers cannot test all
        // three alike.
        EXPECT_EQ(out.Ask(c.db, 1, "PHC600AB110"), (std::vector<int>{0, 0, 2})) << c.folder;
        EXPECT_TRUE(out.Untouched()) << c.folder;
        const auto shown = boxes.Shown();
        if (!c.box) {
            EXPECT_TRUE(shown.empty()) << c.folder;
            continue;
        }
        ASSERT_EQ(shown.size(), 3u) << c.folder;
        for (const auto& box : shown) {
            EXPECT_EQ(box.text, c.box);
            EXPECT_EQ(box.flags & winport::MB_ICONMASK, winport::MB_ICONERROR);
        }
    }
    // A relative folder is refused and the one in force stays absolute. The database path is
    // joined on without a separator, so the folder string itself has to end in a slash.
    pier::ScopedShaftCatalogFolder relative("relative/folder");
    EXPECT_FALSE(relative.Applied());
    EXPECT_EQ(pier::ShaftCatalogFolder().front(), '/');
    EXPECT_EQ(pier::StandardDatabasePath(), pier::ShaftCatalogFolder() + "PDQW/DataBase/标准构件.db");
}

TEST(PmPileSpecDatabase, StandInAnswersPathKindAndType) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    pier::ScopedShaftCatalogFolder folder(PM_SHAFT_STANDIN_FOLDER);
    std::vector<std::string> types{"stale"};
    ASSERT_EQ(GetCylinderPileType(kCatalogue, 1, types), 1);
    EXPECT_EQ(types, (std::vector<std::string>{"PHC500A100", "PHC600AB110", "PHC800B110"}));
    ASSERT_EQ(GetCylinderPileType(kCatalogue, 0, types), 1);
    EXPECT_EQ(types, (std::vector<std::string>{"DGZ1200", "DGZ1400"}));
    EXPECT_FALSE(winport::Module::IsLoadedInProcess(kStandIn));  // released after each call

    CPileSpecification pile;
    ASSERT_EQ(GetCylinderPile(kCatalogue, 1, "PHC600AB110", pile), 1);
    EXPECT_EQ(pile.kind, 1);
    EXPECT_EQ(pile.id, 2);
    EXPECT_EQ(pile.model, "AB");
    EXPECT_EQ(pile.outerD, 600.0);
    EXPECT_EQ(pile.thickness, 110.0);
    // A type of the other kind, or none at all: 1, the record as it was.
    pile.outerD = 5;
    // The result 1 says only that the catalogue was read; whether the type was found has to be
    // seen from the record.
    EXPECT_EQ(GetCylinderPile(kCatalogue, 0, "PHC600AB110", pile), 1);
    EXPECT_EQ(GetCylinderPile(kCatalogue, 1, "PHC999", pile), 1);
    EXPECT_EQ(pile.outerD, 5.0);

    std::vector<CValueData> nu, mcrftk;
    std::vector<CValueData> mu(2);
    ASSERT_EQ(GetCylinderPilePro(kCatalogue, 1, "PHC600AB110", &nu, nullptr, nullptr, &mcrftk), 1);
    ASSERT_EQ(nu.size(), 3u);
    EXPECT_EQ(nu[0].value, -500.0);
    EXPECT_EQ(nu[2].value, 2000.0);
    // Each matching row adds one entry to each list asked for, an empty field included, so one
    // index means the same row across the lists.
    ASSERT_EQ(mcrftk.size(), 3u);
    EXPECT_EQ(mcrftk[1].value, 210.0);
    EXPECT_EQ(mcrftk[1].has, 1);
    EXPECT_EQ(mcrftk[2].has, 0);  // an empty field
    EXPECT_EQ(mu.size(), 2u);     // not asked for
    std::vector<CValueData> kept(1);
    EXPECT_EQ(GetCylinderPilePro(kCatalogue, 1, "PHC999", &kept, &kept, nullptr, nullptr), 1);
    EXPECT_EQ(kept.size(), 1u);

    // The stand-in reads the file it is handed: another file holds no types.
    EXPECT_EQ(GetCylinderPileType(std::string(PIERMODEL_FIXTURES) + "/pile/pile.txt", 1, types), 1);
    EXPECT_TRUE(types.empty());
    EXPECT_TRUE(boxes.Shown().empty());
    // A folder is no database file.
    types = {"kept"};
    EXPECT_EQ(GetCylinderPileType(std::string(PIERMODEL_FIXTURES) + "/pilespec", 1, types), 0);
    EXPECT_EQ(types, std::vector<std::string>{"kept"});
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, kPileDatabaseMissingText);
}

TEST(PmPileSpecDatabase, ModuleTheProcessHoldsStaysLoaded) {
    pier::ScopedShaftCatalogFolder folder(PM_SHAFT_STANDIN_FOLDER);
    winport::Module held;
    // This handle is a second reference to the module: a lookup may drop only its own, and the
    // module must outlive the call.
    ASSERT_TRUE(held.Load(kStandIn)) << held.Error();
    std::vector<std::string> types;
    EXPECT_EQ(GetCylinderPileType(kCatalogue, 1, types), 1);
    EXPECT_EQ(types.size(), 3u);
    EXPECT_TRUE(winport::Module::IsLoadedInProcess(kStandIn));
    std::vector<CValueData> nu;
    EXPECT_EQ(GetCylinderPilePro(kCatalogue, 0, "DGZ1200", &nu, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(nu.size(), 1u);
    EXPECT_TRUE(winport::Module::IsLoadedInProcess(kStandIn));
    // Gone with the last reference, which also shows that the two lookups left none of theirs
    // behind.
    held.Free();
    EXPECT_FALSE(winport::Module::IsLoadedInProcess(kStandIn));
}

}  // namespace pile_database_test
