// The host-mode entry run in the headless shell with the real page and
// calculation made through recording factories: the data file written,
// the calculation length, the report tabs, the geology merge, and a null
// project or scheme.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <calcframe/text_file.h>
#include <dialogshell/shell_runner.h>

#include "host/cj_host_fixture.h"
#include "subsidence/bed_host_reads.h"
#include "subsidence/cj_host_calc.h"
#include "subsidence/cj_host_pages.h"
#include "subsidence/cj_host_run.h"

namespace cj_host_run_test {

namespace fs = std::filesystem;
using namespace subsidence;

// The calculation notes what the entry gave it.
class RecordingCalc : public CChenJiangHostJiSuan {
public:
    // The values are noted before the base calculation runs, so they are what the entry handed
    // over and not what the calculation may have made of them.
    int JiSuan() override {
        seenLength = Data().calcLength;
        seenLayers = Data().geology.Holes[0].UsedLayers();
        return CChenJiangHostJiSuan::JiSuan();
    }
    // Static, because the entry owns the object the factory makes and the test never holds it. The
    // values outlast a run, so they are only meaningful after a Run in the same test.
    static inline double seenLength = 0;
    static inline int seenLayers = 0;
};

class CjHostRun : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("cj-host-run-" + std::to_string(::getpid()));
        fs::remove_all(root);
        // No HostStability folder is made beside the work folder, so a test starts without a
        // stability length unless it writes that file itself.
        fs::create_directories(root / "work");
        work = (root / "work").string() + "/";
    }
    void TearDown() override { fs::remove_all(root); }

    // Wraps the entry in a callable for the headless shell and hands back the entry's result. The
    // two factories count their calls, and the calculation factory supplies the recording class in
    // place of the plain one.
    int Run(cj_host::HostFixture& host) {
        auto entry = [&] {
            return RunChenJiangHost(
                &host.project, &host.scheme, work.c_str(), "",
                [&] {
                    ++pages;
                    return std::make_unique<CDlgChenJiangHost>();
                },
                [&] {
                    ++calcs;
                    return std::make_unique<RecordingCalc>();
                });
        };
        dialogshell::RunOptions options;
        options.folder = work;
        return dialogshell::RunHeadless(entry, options).result;
    }

    fs::path root;
    std::string work;
    // Every test gets a new fixture object, so the counts start at 0 and a count of 1 means
    // exactly one object was made.
    int pages = 0, calcs = 0;
};

TEST_F(CjHostRun, FreshFolderWritesTheDataFile) {
    cj_host::HostFixture host;
    Run(host);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(calcs, 1);
    std::ifstream in(root / "work" / "Subsidence.dat");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "2");
    // No stability file: the caisson's length.
    EXPECT_EQ(RecordingCalc::seenLength, host.Section().GetMainGouJianPtr()->GetL());
    // The default fixture has 2 crane rails, which gives one operating condition and so one
    // report, numbered from 0.
    EXPECT_TRUE(fs::exists(root / "work" / "Subsidence_jss0.rtf"));
    EXPECT_FALSE(fs::exists(root / "work" / "Subsidence_jss1.rtf"));
}

TEST_F(CjHostRun, StabilityLengthAndTwoConditions) {
    fs::create_directories(root / "HostStability");
    // The second value on the first line, 15, is the calculation length expected below. It
    // replaces the caisson length used when this file is absent.
    std::ofstream(root / "HostStability" / "WenDing_Exchange.dat") << "0,15\n0\n";
    // Three rails bring in the second operating condition, hence the second report file.
    cj_host::HostFixture host(3);
    Run(host);
    EXPECT_EQ(RecordingCalc::seenLength, 15.0);
    EXPECT_TRUE(fs::exists(root / "work" / "Subsidence_jss1.rtf"));
    CChenJiangHostData described;
    ChenJiangHostDescriptor(described, 2);
    // The titles count conditions from 1, while the array and the report files count from 0.
    EXPECT_EQ(described.m_strJssTitle[0], "工艺1计算书");
    EXPECT_EQ(described.m_strJssTitle[1], "工艺2计算书");
    EXPECT_EQ(described.m_nNumJt, 0);
}

TEST_F(CjHostRun, NullProjectOrScheme) {
    cj_host::HostFixture host;
    auto page = [&] {
        ++pages;
        return std::make_unique<CDlgChenJiangHost>();
    };
    auto calc = [&] {
        ++calcs;
        return std::make_unique<CChenJiangHostJiSuan>();
    };
    // The entry is called directly, without the headless shell, because it has to return 0 before
    // it makes a page.
    EXPECT_EQ(RunChenJiangHost(nullptr, &host.scheme, work.c_str(), "", page, calc), 0);
    EXPECT_EQ(RunChenJiangHost(&host.project, nullptr, work.c_str(), "", page, calc), 0);
    // Both counters only ever go up, so a sum of 0 shows that neither factory was called in either
    // run.
    EXPECT_EQ(pages + calcs, 0);
    EXPECT_FALSE(fs::exists(root / "work" / "Subsidence.dat"));
}

// Shared layers keep the file's settlement values; the project's added
// layers and everything else are the project's.
TEST_F(CjHostRun, GeologyMerge) {
    gravitymodel::CMTDiZhi file, project;
    // The file knows layers 0 and 1 only. Layer 2 lies beyond them, so its 9.5 below can come only
    // from the project.
    file.Holes[0].LayerCount = 2;
    file.Holes[0].Layers[0].GamaAbove = 17.5;
    file.Holes[0].Layers[0].Cv = 0.004;
    file.Holes[0].Layers[0].EpCurve.Pressures = {0, 100};
    file.Holes[0].Layers[0].EpCurve.VoidRatios = {0.9, 0.8};
    file.Holes[0].Layers[1].PreConsolidationP = 120;
    // Set in the file but not one of the values carried over: the merged layer must show the
    // project's flag, as it does the project's name.
    file.Holes[0].Layers[0].IsDrainLayer = 0;
    project.Holes[0].Layers[0].SetName("粉质黏土");
    project.Holes[0].Layers[2].GamaBelow = 9.5;
    gravitymodel::CMTDiZhi merged;
    // File first, project second, result last. Both inputs have the same type, so swapping them
    // would still compile and reverse which side wins.
    MergeGeology(file, project, merged);
    const auto& h = merged.Holes[0];
    EXPECT_EQ(h.UsedLayers(), project.Holes[0].UsedLayers());
    EXPECT_EQ(h.Layers[0].GamaAbove, 17.5);
    EXPECT_EQ(h.Layers[0].Cv, 0.004);
    EXPECT_EQ(h.Layers[0].EpCurve.Pressures.size(), 2u);
    EXPECT_EQ(h.Layers[0].Name, "粉质黏土");
    EXPECT_EQ(h.Layers[0].IsDrainLayer, project.Holes[0].Layers[0].IsDrainLayer);
    EXPECT_EQ(h.Layers[1].PreConsolidationP, 120.0);
    EXPECT_EQ(h.Layers[2].GamaBelow, 9.5);
}

// Saves through the project's own writer into a memory file, so the comparison covers exactly what
// a real save would put on disk.
std::string ProjectBytes(const cj_host::HostFixture& host) {
    auto f = calcframe::TextFile::ToMemory();
    host.project.Save_Data(f.get());
    return f->Bytes();
}

std::string SchemeBytes(const cj_host::HostFixture& host) {
    auto f = calcframe::TextFile::ToMemory();
    host.scheme.Save_Data(f.get());
    return f->Bytes();
}

// Read in binary so that a difference in line endings counts as a difference. A missing file comes
// back empty.
std::string Stored(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The committed host examples (one and two operating conditions) are what
// the fixture builder writes.
TEST(CjHostRunFixture, ExampleFoldersAreAFreshWrite) {
    // Any change to the fixture's values or to the writers shows up here, and the committed
    // folders then have to be written again.
    for (auto [folder, rails] : {std::pair{"cj-host", 2}, {"cj-host-two", 3}}) {
        const cj_host::HostFixture host(rails);
        const fs::path dir = fs::path(SUBSIDENCE_FIXTURES) / folder;
        // A plain truth check with the file name as its message, so a mismatch does not print two
        // whole files.
        EXPECT_TRUE(Stored(dir / "project.txt") == ProjectBytes(host)) << folder << "/project.txt";
        EXPECT_TRUE(Stored(dir / "scheme.txt") == SchemeBytes(host)) << folder << "/scheme.txt";
        // What the gravity-host example's closed forms take of the section: a
        // 1 m single-layer bed of γ′ 14 kN/m³, a 13.4 m base from x = −1.
        const auto& section = const_cast<cj_host::HostFixture&>(host).Section();
        EXPECT_EQ(section.JiChuang.TwoLayers, 0);
        EXPECT_EQ(section.JiChuang.GetH(), 1.0);
        EXPECT_EQ(section.JiChuang.Material[0].GamaBelow, 14.0);
        // With the toe at −1 and a width of 13.4, the heel lies at x = 12.4.
        EXPECT_EQ(HostToeX(section), -1.0);
        EXPECT_EQ(HostBaseWidth(section), 13.4);
    }
}

}  // namespace cj_host_run_test
