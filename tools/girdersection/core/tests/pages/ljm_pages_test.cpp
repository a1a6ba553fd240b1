// The picture choice, the option-switch predicates and the switches, editors
// and pick on the design tab in a headless run.

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <calcframe/globals.h>
#include <calcframe/resources.h>
#include <calcframe/tab_input.h>
#include <calcframe/yq_metafile.h>
#include <piermodel/sel_custom.h>
#include <stockcatalog/stock_catalog.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/dialog.h>

#include "girdersection/ljm_entry.h"
#include "girdersection/ljm_pages.h"
#include "girdersection/ljm_run.h"
#include "girdersection/ljm_templates.h"
#include "qbtest/scratch_folder.h"

namespace ljm_pages_test {

// Tests on two levels. Predicates and picture names are checked as plain functions of a
// CLiangJMData built by Member; page behaviour is checked by running RunLjmEntry headlessly in a
// scratch folder, with RunOnDesignTab handing the design page to the test and pressing OK
// afterwards. Page tests write through page.m_pData and then call RefreshGrids or a page method,
// so a change to the data must come before the refresh that is checked. Answers for nested dialogs
// and message boxes are registered on the backend before the call that opens them.
CLiangJMData Member(int kind, int shape, int beamType = 0, int crossBeam = 0, int slabType = 0) {
    CLiangJMData d;
    d.m_nKind = kind;
    d.m_nShape = shape;
    d.m_nBeamType = beamType;
    d.m_bCrossBeam = crossBeam;
    d.m_nSlabType = slabType;
    return d;
}

TEST(LjmPicture, ChoiceByKindAndShape) {
    struct Case {
        CLiangJMData data;
        const char* name;
    };
    // The first two rows differ in beam type alone: type 1 selects the SHEN picture although the
    // shape is 0 in both. Kind 1 reuses two pictures of kind 0 in the opposite order: shape 1
    // gives HLX2 and shape 2 gives HLX1, while kind 0 has HLX1 at shape 4 and HLX2 at shape 5. An
    // empty name means the combination has no picture.
    const Case cases[] = {
        {Member(0, 0, 1), "IDR_WMF_JM_SHEN"}, {Member(0, 0), "IDR_WMF_JM_JX"},       {Member(0, 1), "IDR_WMF_JM_GZX"},
        {Member(0, 2), "IDR_WMF_JM_TX"},      {Member(0, 3), "IDR_WMF_JM_DTX"},      {Member(0, 4), "IDR_WMF_JM_HLX1"},
        {Member(0, 5), "IDR_WMF_JM_HLX2"},    {Member(1, 0), "IDR_WMF_JM_JX_DH"},    {Member(1, 1), "IDR_WMF_JM_HLX2"},
        {Member(1, 2), "IDR_WMF_JM_HLX1"},    {Member(1, 3), ""},                    {Member(1, 5), ""},
        {Member(2, 0), "IDR_WMF_JM_BAN"},     {Member(3, 2), "IDR_WMF_JM_BAN_DH"},   {Member(4, 0), "IDR_WMF_JM_ZHUANGMAO"},
    };
    // The beam type is not in the failure text, so "0/0" stands for either of the first two rows;
    // the expected name tells them apart.
    for (const Case& c : cases)
        EXPECT_EQ(ljmpage::PictureName(c.data), c.name) << c.data.m_nKind << "/" << c.data.m_nShape;
}

TEST(LjmSwitch, WhereThePrestressAndBentUpBoxesAreOffered) {
    EXPECT_TRUE(ljmpage::PrestressAllowed(Member(0, 0)));
    EXPECT_FALSE(ljmpage::PrestressAllowed(Member(0, 0, 1)));  // deep
    // Shapes 4 and 5 of kind 0 rule prestress out even with beam type 0.
    EXPECT_FALSE(ljmpage::PrestressAllowed(Member(0, 4)));
    EXPECT_FALSE(ljmpage::PrestressAllowed(Member(0, 5)));
    EXPECT_TRUE(ljmpage::PrestressAllowed(Member(1, 0)));
    // The fourth argument is the cross-beam switch: turning it on withdraws the prestress box from
    // a kind 1 member that otherwise has it.
    EXPECT_FALSE(ljmpage::PrestressAllowed(Member(1, 0, 0, 1)));
    EXPECT_TRUE(ljmpage::PrestressAllowed(Member(2, 0)));
    // The fifth argument is the slab type; type 1 withdraws the box for kind 2.
    EXPECT_FALSE(ljmpage::PrestressAllowed(Member(2, 0, 0, 0, 1)));
    EXPECT_TRUE(ljmpage::PrestressAllowed(Member(3, 0)));
    EXPECT_FALSE(ljmpage::PrestressAllowed(Member(4, 0)));

    EXPECT_TRUE(ljmpage::BentUpAllowed(Member(0, 2)));
    EXPECT_FALSE(ljmpage::BentUpAllowed(Member(0, 0, 1)));
    EXPECT_TRUE(ljmpage::BentUpAllowed(Member(1, 0)));
    EXPECT_FALSE(ljmpage::BentUpAllowed(Member(2, 0)));
    EXPECT_FALSE(ljmpage::BentUpAllowed(Member(4, 0)));

    EXPECT_EQ(ljmpage::PrestressTableMode(Member(0, 0)), 0);
    EXPECT_EQ(ljmpage::PrestressTableMode(Member(2, 0)), 0);
    EXPECT_EQ(ljmpage::PrestressTableMode(Member(3, 0)), 1);
    EXPECT_EQ(ljmpage::PrestressTableMode(Member(1, 0)), 1);
    // The cross-beam switch moves kind 1 from mode 1 to mode 2. The table mode is thus independent
    // of PrestressAllowed, which is false for this same member.
    EXPECT_EQ(ljmpage::PrestressTableMode(Member(1, 0, 0, 1)), 2);
}

// The design tab of a run on a fresh folder, driven by the handler.
void RunOnDesignTab(const std::function<void(ui::ScriptDialog& shell, ui::ScriptDialog& design)>& steps) {
    // Declared first so that it is destroyed last: the folder has to exist for as long as the
    // headless run uses it.
    const qbtest::ScratchFolder scratch("ljm-pages-run");
    const std::filesystem::path& folder = scratch.dir();
    const std::string path = folder.string() + "/";
    dialogshell::RunOptions options;
    options.folder = path;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
                                    auto design = d.Page(ljmpage::kDesignPageId);
                                    // ASSERT_TRUE returns from this lambda only, so without the
                                    // page neither the steps nor the OK click below are carried
                                    // out.
                                    ASSERT_TRUE(design.has_value());
                                    steps(d, *design);
                                    // Pressed after the steps, so whatever they leave in the data
                                    // is what the dialog is accepted with.
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    dialogshell::RunHeadless([&] { return RunLjmEntry(path.c_str(), ""); }, std::move(options));
}

TEST(LjmPage, DefaultBeamOffersBothBoxesAndTheButtonsFollowTheTicks) {
    RunOnDesignTab([](ui::ScriptDialog&, ui::ScriptDialog& design) {
        EXPECT_EQ(design.Checked(ljmpage::kYylCheckId), 0);
        EXPECT_TRUE(design.Item(ljmpage::kYylCheckId)->IsEnabled());
        EXPECT_FALSE(design.Item(ljmpage::kYylButtonId)->IsEnabled());
        // Ticking goes through the dialog, not the data, so this covers the page's own reaction to
        // the box: the button is disabled before the tick and enabled after it, with no
        // RefreshGrids call here.
        EXPECT_TRUE(design.Check(ljmpage::kYylCheckId, true));
        EXPECT_TRUE(design.Item(ljmpage::kYylButtonId)->IsEnabled());
        EXPECT_EQ(design.Checked(ljmpage::kAsbCheckId), 0);
        EXPECT_TRUE(design.Check(ljmpage::kAsbCheckId, true));
        EXPECT_TRUE(design.Item(ljmpage::kAsbButtonId)->IsEnabled());
    });
}

}  // namespace ljm_pages_test

namespace ljm_pages_test {

// Every chosen picture is embedded and reads with ink; the write of a
// picture file is gone (nothing in the temporary folder).
TEST(LjmPicture, EveryChoiceIsEmbeddedAndReads) {
    // Runs through 5 kinds, 6 shapes and beam types 0 and 1, 60 combinations in all, so several of
    // them lead to the same picture.
    for (int kind = 0; kind <= 4; ++kind)
        for (int shape = 0; shape <= 5; ++shape)
            for (int deep = 0; deep <= 1; ++deep) {
                const std::string name = ljmpage::PictureName(Member(kind, shape, deep));
                // Combinations without a picture are legitimate, for example kind 1 with shape 3,
                // and have nothing to look up.
                if (name.empty()) continue;
                const auto bytes = calcframe::FindResourceData("WMF", name);
                // Has to be an ASSERT, because the next lines dereference the optional.
                ASSERT_TRUE(bytes.has_value()) << name;
                CYqMetaFile picture;
                EXPECT_EQ(picture.LoadBytes(*bytes), 1) << name;
                EXPECT_GT(picture.GetEntityCount(), 4) << name;
            }
}

}  // namespace ljm_pages_test

namespace ljm_pages_test {

// The cast is to a reference, so a page of another type throws std::bad_cast instead of yielding
// null. The result refers to the open dialog's own object and must not be kept beyond the run.
CDlgLiangJMSheJi& DesignPage(ui::ScriptDialog& design) { return dynamic_cast<CDlgLiangJMSheJi&>(design.GetDialog()); }

// A refresh writes no switch: a pile cap shows the prestress box off and
// disabled, the data keeps its switches (the run takes the rules on its
// copy, ApplyLjmRunRules).
TEST(LjmSwitch, PileCapShowsNoPrestressAndADeepBeamShowsNoBentUpTick) {
    RunOnDesignTab([](ui::ScriptDialog&, ui::ScriptDialog& design) {
        CDlgLiangJMSheJi& page = DesignPage(design);
        // A reference to the page's own data, not a copy: the writes below are what the next
        // RefreshGrids shows.
        CLiangJMData& d = *page.m_pData;
        // Not stored, and not written by showing: the editor and the run
        // take the tendon diameter as given.
        EXPECT_EQ(d.m_pYYLData->m_bDiameterGiven, 0);
        d.m_bYYL = 1;
        // Set to 0 with prestress on, to prove that the refresh leaves this switch alone as well.
        d.m_bCrackBack = 0;
        page.RefreshGrids();
        EXPECT_EQ(d.m_bCrackBack, 0);
        EXPECT_EQ(design.Checked(ljmpage::kYylCheckId), 1);
        // Kind 4 does not allow prestress, so the box must read 0 while m_bYYL stays 1. Box and
        // data differ on purpose here.
        d.m_nKind = 4;
        page.RefreshGrids();
        EXPECT_EQ(d.m_bYYL, 1);
        EXPECT_EQ(design.Checked(ljmpage::kYylCheckId), 0);
        EXPECT_FALSE(design.Item(ljmpage::kYylCheckId)->IsEnabled());
        EXPECT_FALSE(design.Item(ljmpage::kYylButtonId)->IsEnabled());
        // The rules are applied to a separate object: m_bYYL becomes 0 in `run`, while the page's
        // data keeps the user's choice.
        CLiangJMData run = d;
        ApplyLjmRunRules(run);
        EXPECT_EQ(run.m_bYYL, 0);
        // Back to an ordinary beam before the second half, which needs beam type to be the only
        // reason for refusing the bent-up box.
        d.m_nKind = 0;
        d.m_bYYL = 0;
        page.RefreshGrids();
        EXPECT_EQ(design.Checked(ljmpage::kYylCheckId), 0);

        d.m_bAsb = 1;
        // Beam type 1 at kind 0 is refused by BentUpAllowed: the box shows 0 and is disabled, yet
        // m_bAsb is still 1 at the end.
        d.m_nBeamType = 1;
        page.RefreshGrids();
        EXPECT_EQ(design.Checked(ljmpage::kAsbCheckId), 0);
        EXPECT_FALSE(design.Item(ljmpage::kAsbCheckId)->IsEnabled());
        EXPECT_FALSE(design.Item(ljmpage::kAsbButtonId)->IsEnabled());
        EXPECT_EQ(d.m_bAsb, 1);
    });
}

TEST(LjmEditor, CancelKeepsTheDataOkAssignsBack) {
    RunOnDesignTab([](ui::ScriptDialog&, ui::ScriptDialog& design) {
        CDlgLiangJMSheJi& page = DesignPage(design);
        CLiangJMData& d = *page.m_pData;
        // A known start value different from the 2 typed in the editor, so that a cancelled and an
        // accepted edit can be told apart.
        d.m_pYYLData->m_nClass = 0;
        // Builds a handler that makes the same edit and then presses the given button. `button` is
        // captured by value because the returned lambda outlives this call.
        auto editPrestress = [](int button) {
            return [button](ui::ScriptDialog& dialog) {
                dynamic_cast<CTabYYL*>(dialog.Item(kTabInputTableId))->m_pYYLData->m_nClass = 2;
                dialog.Click(button);
            };
        };
        // The handler is registered under the dialog's caption and has to be in place before
        // OnPrestressEditor opens it.
        design.Backend().OnDialog("预应力参数", editPrestress(ui::IDCANCEL));
        page.OnPrestressEditor();
        // The editor's table was changed to 2 but the page still reads 0, so the table must be
        // working on data of its own until OK.
        EXPECT_EQ(d.m_pYYLData->m_nClass, 0);
        design.Backend().OnDialog("预应力参数", editPrestress(ui::IDOK));
        page.OnPrestressEditor();
        EXPECT_EQ(d.m_pYYLData->m_nClass, 2);

        d.m_Asb.m_nNum = 2;
        auto editAsb = [](int button) {
            return [button](ui::ScriptDialog& dialog) {
                dynamic_cast<CTabBeamAsb*>(dialog.Item(kTabInputTableId))->m_pAsb->m_nNum = 7;
                dialog.Click(button);
            };
        };
        design.Backend().OnDialog("弯起钢筋参数", editAsb(ui::IDCANCEL));
        page.OnBentUpEditor();
        EXPECT_EQ(d.m_Asb.m_nNum, 2);
        design.Backend().OnDialog("弯起钢筋参数", editAsb(ui::IDOK));
        page.OnBentUpEditor();
        EXPECT_EQ(d.m_Asb.m_nNum, 7);

        // The cross-beam editor edits in place: a cancel puts the values back.
        d.m_nKind = 1;
        // Together with kind 1 this is the state in which the grades table offers the cross-beam
        // editor.
        d.m_bCrossBeam = 1;
        d.m_dLayerH[1] = 300;
        d.m_pYYLData->m_dAs[3] = 10;
        auto editCrossBeam = [](int button) {
            return [button](ui::ScriptDialog& dialog) {
                auto& editor = dynamic_cast<CDlgBotCrossBeam&>(dialog.GetDialog());
                editor.m_pData->m_dLayerH[1] = 450;
                // This value lies behind the m_pYYLData pointer, unlike m_dLayerH. Undoing a
                // cancel therefore has to restore the pointed-to values too; a saved copy of the
                // pointer alone would leave 20 here.
                editor.m_pData->m_pYYLData->m_dAs[3] = 20;
                dialog.Click(button);
            };
        };
        design.Backend().OnDialog(ljmpage::kCrossBeamDialogId, editCrossBeam(ui::IDCANCEL));
        // 20140418 is the button code that the grades table gives its cross-beam row; the page
        // opens the editor from that code.
        page.OnCellButton(0, 20140418);
        EXPECT_EQ(d.m_dLayerH[1], 300);
        EXPECT_EQ(d.m_pYYLData->m_dAs[3], 10);
        design.Backend().OnDialog(ljmpage::kCrossBeamDialogId, editCrossBeam(ui::IDOK));
        page.OnCellButton(0, 20140418);
        EXPECT_EQ(d.m_dLayerH[1], 450);
        EXPECT_EQ(d.m_pYYLData->m_dAs[3], 20);
    });
}

TEST(LjmPick, WithoutADatabaseTheDataKeepsItsMaterials) {
    const qbtest::ScratchFolder scratch("ljm-pick-install");
    const std::filesystem::path& install = scratch.dir();
    RunOnDesignTab([&](ui::ScriptDialog&, ui::ScriptDialog& design) {
        // Set inside the steps, once the dialog is open, so the pick looks in the empty install
        // folder.
        calcframe::Scoped<std::string> exe(G_strExePath, install.string() + "/");
        CDlgLiangJMSheJi& page = DesignPage(design);
        CLiangJMData& d = *page.m_pData;
        // Copied as strings before the picks, since the comparison at the end needs the old
        // values.
        const std::string concrete = d.m_CustomRC.m_strConName[0], bar = d.m_CustomRC.m_strZJName[0];
        // Two answers are queued ahead, matching the two material picks below.
        design.Backend().AnswerBox(ui::IDOK);
        design.Backend().AnswerBox(ui::IDOK);
        EXPECT_EQ(page.OnCellButton(0, 20120518), 0);
        EXPECT_EQ(page.OnCellButton(0, 20120619), 0);
        // A code that belongs to neither pick returns 0 as well, and the materials stay as they
        // were.
        EXPECT_EQ(page.OnCellButton(0, 12345), 0);
        EXPECT_EQ(d.m_CustomRC.m_strConName[0], concrete);
        EXPECT_EQ(d.m_CustomRC.m_strZJName[0], bar);
    });
}

}  // namespace ljm_pages_test

namespace ljm_pages_test {

// The page's grades table offers the cross-beam editor's button on a
// composite beam with the cross-beam switch on, and only there; a
// document's table never does: the code of the row's button, or 0 without
// the row.
int CrossBeamButton(CLiangJMData& d, bool onPage = true) {
    CTabDengJiLiang table;
    table.m_pData = &d;
    table.m_bOffersCrossBeamEditor = onPage;
    // Fills the rows from the data and the flag, so both must be set before it.
    table.UpdateTable();
    // Rows are counted from 1 up to and including m_nHangNum.
    for (int r = 1; r <= table.m_nHangNum; ++r)
        if (const CETCell* c = table.GetCell(r, 1); c && c->Text() == "现浇下横梁参数") {
            const CETCell* button = table.GetCell(r, 2);
            // -1 reports a row that is there without a button, which keeps it distinct from 0, no
            // such row.
            return button && button->HasButton() ? button->ButtonCode() : -1;
        }
    return 0;
}

TEST(LjmPage, GradesTableOffersTheCrossBeamEditor) {
    // The edition is a global, so it is fixed here to keep the table's rows independent of what
    // other tests set.
    calcframe::Scoped<int> edition(G_guifan, 2011);
    CLiangJMData crossBeam = Member(1, 0, 0, 1);
    EXPECT_EQ(CrossBeamButton(crossBeam), 20140418);
    EXPECT_EQ(CrossBeamButton(crossBeam, false), 0);
    CLiangJMData without = Member(1, 0);
    EXPECT_EQ(CrossBeamButton(without), 0);
    // The switch is on but the kind is 0: the switch alone does not bring the row.
    CLiangJMData ordinary = Member(0, 0, 0, 1);
    EXPECT_EQ(CrossBeamButton(ordinary), 0);
}

}  // namespace ljm_pages_test

namespace ljm_pages_test {

// The install folder's database, and the chooser scripted: the picked
// concrete's name and record land in the data's first concrete.
TEST(LjmPick, ChooserOnTheInstallDatabaseWritesNameAndRecord) {
    const qbtest::ScratchFolder scratch("ljm-pick-database");
    const std::filesystem::path& install = scratch.dir();
    // sqlite3_open creates a missing file but not its folder.
    std::filesystem::create_directories(install / "DataBase");
    const std::string db = (install / "DataBase" / "标准构件.db").string();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    const char* sql =
        "CREATE TABLE CUSTOM_HNT (ID INTEGER PRIMARY KEY, Name TEXT UNIQUE NOT NULL, fcuk INTEGER, fc REAL, "
        "fcm REAL, ft REAL, fck REAL, fcmk REAL, ftk REAL, Ec REAL, Ecc REAL, Vc REAL, at REAL);"
        "INSERT INTO CUSTOM_HNT VALUES (1, '高强C65', 65, 29.7, 29.7, 2.09, 41.5, 41.5, 2.93, 36500, 14600, 0.2, "
        "1e-5);";
    EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    // Closed before the run, so the page opens a finished file that no other connection holds.
    sqlite3_close(raw);
    // Two parent_path steps drop the file name and the folder holding it: a path "x/y/z.db" gives
    // "x".
    pier::ScopedStockCatalogFolder real(
        std::filesystem::path(LJM_STOCKCATALOG_PATH).parent_path().parent_path().string());
    ASSERT_TRUE(real.Applied());

    RunOnDesignTab([&](ui::ScriptDialog&, ui::ScriptDialog& design) {
        calcframe::Scoped<std::string> exe(G_strExePath, install.string() + "/");
        CDlgLiangJMSheJi& page = DesignPage(design);
        // Registered before the pick. Row 0 has to be the concrete inserted above, as the name
        // check below confirms.
        design.Backend().OnDialog(stockcatalog::kDlgConcreteChooser, [](ui::ScriptDialog& d) {
            EXPECT_TRUE(d.Select(stockcatalog::kIdList, 0));
            EXPECT_TRUE(d.Click(stockcatalog::kIdPick));
        });
        EXPECT_EQ(page.OnCellButton(0, 20120518), 0);
        EXPECT_EQ(page.m_pData->m_CustomRC.m_strConName[0], "高强C65");
        // Name and record are checked separately, because a pick that changed only the name would
        // leave the strengths of the former concrete: 65 and 41.5 come from the inserted row.
        EXPECT_EQ(page.m_pData->m_CustomRC.m_ConProp[0].fcuk, 65);
        EXPECT_FLOAT_EQ(page.m_pData->m_CustomRC.m_ConProp[0].fck, 41.5f);
    });
}

}  // namespace ljm_pages_test
