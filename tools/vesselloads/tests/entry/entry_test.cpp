// The ship-load entries: descriptors, the host take-over and the host run
// with the shell closed by a script.

#include <cmath>
#include <filesystem>
#include <numbers>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>

#include "vesselloads/cbhz_entry.h"
#include "vesselloads/cbhz_run.h"

namespace entry_test {

namespace fs = std::filesystem;
using namespace vesselloads;

// The host side of a run, a project and one scheme loaded from the fixture files, whose ship
// record receives the results. The constructor uses EXPECT because ASSERT returns from the
// function and does not compile in a constructor; a failed load is therefore reported but does not
// stop the test.
struct HostModel {
    gravitymodel::CGRQWGongCheng project;
    gravitymodel::CGRQWFangAn scheme;

    HostModel() {
        const fs::path folder = VESSELLOADS_HOST_FIXTURES;
        EXPECT_EQ(project.LoadData((folder / "project.txt").string()), 1);
        scheme.CreateData();
        auto f = calcframe::TextFile::Open((folder / "scheme.txt").string(), "rt");
        EXPECT_EQ(scheme.Load_Data(f.get()), 1);
        // As the host program does: the section's front bottom is the
        // project's.
        scheme.DuanMian->SeabedLevel = project.BaseInfo.FrontBottom;
    }
    // The ship record sits inside the scheme's section, so this is valid once the scheme has been
    // loaded.
    gravitymodel::CMTChuanBoHeZai& Ship() { return scheme.DuanMian->HeZai.Ship; }
};

class VlEntry : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string. Each test
        // gets its own folder and cannot see files left by another.
        std::string pattern = (fs::temp_directory_path() / "cbhz-entry-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        // The trailing slash is needed because the tests join folder and file name with a plain
        // plus.
        folder = pattern + "/";
    }
    void TearDown() override { fs::remove_all(folder); }

    // The host entry with the shell closed by the button (calculating first
    // when asked).
    int RunHostClosedBy(HostModel& host, int button, bool calculate) {
        dialogshell::RunOptions options;
        options.folder = folder;
        // The handler runs later, inside RunHeadless, so it captures the button and the flag by
        // value. The calculate click has to come first, since the second click closes the shell.
        options.handlers.push_back({kDlgJiSuanId, [button, calculate](ui::ScriptDialog& d) {
                                        if (calculate) {
                                            EXPECT_TRUE(d.Click(kShellCalculateId));
                                        }
                                        EXPECT_TRUE(d.Click(button));
                                    }});
        const auto run = dialogshell::RunHeadless(
            [&] { return RunHost(&host.project, &host.scheme, folder.c_str(), ""); }, std::move(options));
        // The transcript collects what the shell and the message list reported, so a failed check
        // can print why a calculation gave no force.
        transcript = dialogshell::DescribeRun(run);
        for (const auto& message : calcframe::Messages()) transcript += message.text + "\n";
        return run.result;
    }

    std::string folder;
    std::string transcript;
};

TEST_F(VlEntry, Descriptors) {
    CChuanBoHeZaiData alone;
    DescribeStandAlone(alone);
    EXPECT_EQ(alone.m_strCode, "CBHZ");
    EXPECT_EQ(alone.m_strCaption, "船舶荷载计算");
    EXPECT_EQ(alone.m_strFileStem, "ZadeZuz_CBHZ");
    EXPECT_EQ(alone.m_strFullName, "船舶荷载计算工具");
    EXPECT_EQ(alone.m_nNumJt, 0);
    // The stand-alone tool declares two report parts and the host entry three, and the entries
    // also differ in file stem and mooring prompt. The stems keep their files apart in a shared
    // folder.
    EXPECT_EQ(alone.m_nNumJss, 2);
    EXPECT_EQ(alone.MooringPrompt, 1);
    CChuanBoHeZaiData host;
    DescribeHost(host);
    EXPECT_EQ(host.m_strFileStem, "HostVesselLoads");
    EXPECT_EQ(host.m_strFullName, "船舶荷载计算");
    EXPECT_EQ(host.m_nNumJss, 3);
    EXPECT_EQ(host.MooringPrompt, 0);
    EXPECT_EQ(host.m_nFlag[0], 1);
    EXPECT_EQ(host.m_nFlag[7], 1);
}

TEST_F(VlEntry, TakeOverKeepsTheBlocksOwnValues) {
    HostModel host;
    host.project.BaseInfo.PortType = 1;
    host.project.ShipCount = 2;
    host.project.Ships[1].Name = "十万吨级散货船";
    host.project.ShuiWei[2].Elevation = 0.75;
    host.project.Winds[2].Speed = 30.0;
    host.project.ShuiLiu.Values[3] = 1.3;
    auto data = std::make_unique<CChuanBoHeZaiData>();
    // These values belong to the tool rather than to the host, so the take-over must merge field
    // by field and not replace the whole block.
    data->Ships[1].ShipA.States[0].Axw = 1500;
    data->Ships[1].XLL.n = 4;
    // With two host ships, block 3 lies beyond the count and must stay as it was.
    data->Ships[3].ShipA.Info.Name = "untouched";
    TakeOverFromHost(*data, host.project, host.scheme);
    EXPECT_EQ(data->PortType, 1);
    // The front bottom is read from the scheme's section; HostModel has already set that to the
    // project's value.
    EXPECT_EQ(data->FrontBottom, host.scheme.DuanMian->SeabedLevel);
    EXPECT_EQ(data->ShuiWei[2].Elevation, 0.75);
    EXPECT_EQ(data->Winds[2].Speed, 30.0);
    EXPECT_EQ(data->ShuiLiu.Values[3], 1.3);
    EXPECT_EQ(data->ShipCount, 2);
    EXPECT_EQ(data->Ships[1].ShipA.Info.Name, "十万吨级散货船");
    // The port type is passed on to the block's current record too, which would otherwise keep
    // choosing its tables by the old type.
    EXPECT_EQ(data->Ships[1].SLL.PortType, 1);
    EXPECT_EQ(data->Ships[1].ShipA.States[0].Axw, 1500.0);
    EXPECT_EQ(data->Ships[1].XLL.n, 4);
    EXPECT_EQ(data->Ships[3].ShipA.Info.Name, "untouched");
    // A host without ships sets the count to 0 but clears no block, so the earlier name is still
    // there.
    host.project.ShipCount = 0;
    TakeOverFromHost(*data, host.project, host.scheme);
    EXPECT_EQ(data->ShipCount, 0);
    EXPECT_EQ(data->Ships[1].ShipA.Info.Name, "十万吨级散货船");
}

TEST_F(VlEntry, CancelledShellLeavesTheSchemeAndSavesTheData) {
    HostModel host;
    // Marker values go into the result record, and a copy is taken below, so any write-back by a
    // cancelled run would show.
    host.Ship().R[3] = 123.0;
    host.Ship().R[0] = 2.5;
    const auto before = host.Ship().R;
    // RunHost returns 1 here although the shell was cancelled, so its result does not tell a
    // caller which button closed the shell.
    EXPECT_EQ(RunHostClosedBy(host, ui::IDCANCEL, false), 1);
    EXPECT_EQ(host.Ship().R, before);
    // The entered data is saved even on cancel; just the scheme is left alone.
    EXPECT_TRUE(fs::exists(folder + "HostVesselLoads.dat"));
}

TEST_F(VlEntry, CalculatedShellWritesTheMooringForceBack) {
    HostModel host;
    // The shell is again closed by cancel, yet the force is written back. What decides is whether
    // a calculation was made, not the closing button.
    EXPECT_EQ(RunHostClosedBy(host, ui::IDCANCEL, true), 1);
    const auto& R = host.Ship().R;
    EXPECT_GT(R[kRecordUsedN], 0.0) << transcript;
    // The two are equal when the computed force is not below the standard one, as for this
    // fixture.
    EXPECT_EQ(R[kRecordUsedN], R[kRecordComputedN]);
    // The components follow the force in the record, and the third is the vertical one, N · sin
    // 15°.
    EXPECT_NEAR(R[kRecordUsedN + 3], R[kRecordUsedN] * std::sin(15.0 * std::numbers::pi / 180.0), 1e-9);
    EXPECT_EQ(R[kRecordMooringDistance], 0.5);
    EXPECT_EQ(R[kRecordMooringHeight], 0.5);
    EXPECT_TRUE(fs::exists(folder + "HostVesselLoads.dat"));
    EXPECT_TRUE(fs::exists(folder + "HostVesselLoads.res"));
}

TEST_F(VlEntry, HostProjectWithoutShipsStoresNone) {
    HostModel host;
    host.project.ShipCount = 0;
    EXPECT_EQ(RunHostClosedBy(host, ui::IDCANCEL, false), 1);
    CChuanBoHeZaiData saved;
    // A wrong count is planted so that the load has to overwrite it with the stored 0.
    saved.ShipCount = 5;
    ASSERT_EQ(saved.LoadData(folder + "HostVesselLoads.dat"), 1);
    EXPECT_EQ(saved.ShipCount, 0);
}

TEST_F(VlEntry, StandAloneReturnsTheShellsResult) {
    // Unlike the host entry, the stand-alone entry hands the closing button back to its caller.
    for (const int button : {ui::IDCANCEL, ui::IDOK}) {
        SCOPED_TRACE(button);
        dialogshell::RunOptions options;
        options.handlers.push_back({kDlgJiSuanId, [button](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(button)); }});
        const auto run = dialogshell::RunHeadless([&] { return RunStandAlone(folder.c_str(), "X"); }, std::move(options));
        EXPECT_EQ(run.result, button);
    }
    // Batch: open, calculate, OK; the files of the stand-alone stem.
    const auto run = dialogshell::RunHeadless([&] { return RunStandAlone(folder.c_str(), ""); }, {});
    // With no handler given, the headless run opens the shell, calculates and confirms by itself,
    // so the result is OK and the result and report files exist.
    EXPECT_EQ(run.result, ui::IDOK);
    for (const char* name : {"ZadeZuz_CBHZ.dat", "ZadeZuz_CBHZ.res", "ZadeZuz_CBHZ_jss0.rtf", "ZadeZuz_CBHZ_jss1.rtf"})
        EXPECT_TRUE(fs::exists(folder + name)) << name;
    // Two report parts are numbered 0 and 1, so a third file would mean that the host's count of
    // three was used.
    EXPECT_FALSE(fs::exists(folder + "ZadeZuz_CBHZ_jss2.rtf"));
}

TEST_F(VlEntry, NullHostPointersReturnOne) {
    // The null check comes before any file access: the call returns 1, the same as a normal run,
    // and no data file appears.
    EXPECT_EQ(RunHost(nullptr, nullptr, folder.c_str(), ""), 1);
    EXPECT_FALSE(fs::exists(folder + "HostVesselLoads.dat"));
}

}  // namespace entry_test
