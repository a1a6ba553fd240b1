// The bearing tool's host-mode run, headless: a fresh folder, the data file
// written whatever the shell did, the exchange file only after a
// calculation (and lined up with combinations added later), the stored
// calculation length ignored, the borehole merge.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <calcframe/text_file.h>
#include <dialogshell/shell_runner.h>

#include "bearingcheck/czl_host_pages.h"
#include "bearingcheck/czl_host_run.h"
#include "host/cj_host_fixture.h"

namespace czl_host_run_test {

namespace fs = std::filesystem;
using namespace bearingcheck;

// The calculation notes what the entry gave it; it may add a combination
// after calculating, as an engineer may.
class RecordingCalc : public CDiJiCZLHostJiSuan {
public:
    // Notes the inputs before the base calculation runs, so the values are those the entry handed
    // over and not ones the calculation changed.
    int JiSuan() override {
        seenLength = Data().calcLength;
        seenCohesion = Data().borehole.Layers[0].CAbove;
        const int result = CDiJiCZLHostJiSuan::JiSuan();
        // The && keeps calls at zero while addAfter is off. With it on, only the first calculation
        // appends a combination; the repeat finds calls at 2 and leaves the list alone, so the run
        // can settle.
        if (addAfter && ++calls == 1) Data().routeCombinations[0].push_back(NewDiJiCZLCombination(0));
        return result;
    }
    // Static because the run builds its calculation through a factory and the test never holds
    // that object; the values must outlive it.
    static inline double seenLength = 0;
    static inline double seenCohesion = 0;
    static inline bool addAfter = false;
    static inline int calls = 0;
};

// Each test gets an empty work folder under a root named by process id, so test processes running
// side by side do not share files.
class CzlHostRun : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("czl-host-run-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "work");
        work = (root / "work").string() + "/";
        // Statics outlive a test, so a switch or count left by the previous one would change what
        // the next run calculates.
        RecordingCalc::addAfter = false;
        RecordingCalc::calls = 0;
    }
    void TearDown() override { fs::remove_all(root); }
    // Runs the real entry under the headless shell, with the host page and the recording
    // calculation as factories. Calling it twice in one test makes the second run start from the
    // files the first left in work.
    int Run(cj_host::HostFixture& host) {
        auto entry = [&] {
            return RunDiJiCZLHost(
                &host.project, &host.scheme, work.c_str(), "", [] { return std::make_unique<CDlgDiJiCZLHost>(); },
                [] { return std::make_unique<RecordingCalc>(); });
        };
        dialogshell::RunOptions options;
        options.folder = work;
        return dialogshell::RunHeadless(entry, options).result;
    }
    // A missing file reads as an empty string, so comparing the content or checking that it is not
    // empty also proves that the file exists.
    std::string Read(const char* name) {
        std::ifstream in(root / "work" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root;
    std::string work;
};

TEST_F(CzlHostRun, FreshFolderAndTheExchangeFile) {
    cj_host::HostFixture host(3);
    Run(host);
    EXPECT_EQ(Read("BearingCheck.dat").substr(0, 2), "7\n");
    EXPECT_EQ(Read("BearingCheck.res"), "CZLRes10\n");
    const std::string exchange = Read("DJYL_Exchange.dat");
    EXPECT_EQ(exchange.substr(0, 2), "1\n");
    EXPECT_DOUBLE_EQ(RecordingCalc::seenLength, host.Section().GetMainGouJianPtr()->GetL());

    // A combination added after the calculation: the run calculates again
    // and the exchange file counts it with its record.
    RecordingCalc::addAfter = true;
    // Removed so that the file opened below can only come from the second run.
    fs::remove(root / "work" / "DJYL_Exchange.dat");
    Run(host);
    auto f = calcframe::TextFile::Open((root / "work" / "DJYL_Exchange.dat").string(), "rt");
    ASSERT_TRUE(f);
    std::string line;
    ASSERT_TRUE(f->ReadPhysicalLine(line));
    // One combination from the first run plus the one appended after calculating gives 2.
    EXPECT_EQ(std::stoi(line), 2);
    // The records alternate, a combination and then its bed stresses, read from one running
    // position. A combination without its stress record would make a load fail here.
    for (int j = 0; j < 2; ++j) {
        CGRQWWDJSActionCombination c;
        ASSERT_EQ(c.LoadData(f.get()), 1);
        CGRQWJiChuangYingLi bed;
        ASSERT_EQ(bed.LoadData(f.get()), 1);
    }
}

TEST_F(CzlHostRun, PierProjectWritesNoExchangeFile) {
    cj_host::HostFixture host(2);
    // WharfType is the only setting this test changes on the fixture; the data file must still
    // appear while the exchange file must not.
    host.project.BaseInfo.WharfType = 1;
    Run(host);
    EXPECT_FALSE(Read("BearingCheck.dat").empty());
    EXPECT_FALSE(fs::exists(root / "work" / "DJYL_Exchange.dat"));
}

TEST_F(CzlHostRun, StoredLengthIgnoredAndBoreholeMerged) {
    cj_host::HostFixture host(2);
    Run(host);
    // Edit the stored file: another length and the first layer's cohesion.
    CDiJiCZLHostData stored;
    // Set before reading, because the reader takes the number of routes from the project.
    stored.project = &host.project;
    {
        // The inner block ends the reading handle's life before the same path is opened for
        // writing.
        auto in = calcframe::TextFile::Open((root / "work" / "BearingCheck.dat").string(), "rt");
        ASSERT_EQ(stored.ReadFrom(in.get()), 1);
    }
    stored.calcLength = 99;
    stored.borehole.Layers[0].CAbove = 42;
    {
        auto out = calcframe::TextFile::Open((root / "work" / "BearingCheck.dat").string(), "wt");
        stored.WriteTo(out.get());
        // Closed explicitly so the edited text is complete on disk before the next run reads it.
        out->Close();
    }
    Run(host);
    // The two edits must fare differently: the length 99 gives way to the main member's length,
    // while the cohesion 42 reaches the calculation.
    EXPECT_DOUBLE_EQ(RecordingCalc::seenLength, host.Section().GetMainGouJianPtr()->GetL());
    EXPECT_EQ(RecordingCalc::seenCohesion, 42.0);

    gravitymodel::CMTBZZK fromFile = host.project.DiZhi.Holes[0];
    // The file's hole differs from the project's in layer count, one value and the name. The merge
    // must take the value 7.5 from the file but the name and the layers in use from the project.
    fromFile.LayerCount = 1;
    fromFile.Layers[0].GamaBelow = 7.5;
    fromFile.Layers[0].Name = "文件";
    gravitymodel::CMTBZZK merged;
    MergeDiJiCZLBorehole(fromFile, host.project.DiZhi.Holes[0], merged);
    EXPECT_EQ(merged.Layers[0].GamaBelow, 7.5);
    EXPECT_EQ(merged.Layers[0].Name, host.project.DiZhi.Holes[0].Layers[0].Name);
    EXPECT_EQ(merged.UsedLayers(), host.project.DiZhi.Holes[0].UsedLayers());
}

TEST_F(CzlHostRun, NullProjectOrScheme) {
    cj_host::HostFixture host(2);
    // Counts the pages built; it must stay 0, which shows that the entry returns before it calls
    // the page factory.
    int made = 0;
    auto page = [&] {
        ++made;
        return std::make_unique<CDlgDiJiCZLHost>();
    };
    auto calc = [] { return std::make_unique<CDiJiCZLHostJiSuan>(); };
    EXPECT_EQ(RunDiJiCZLHost(nullptr, &host.scheme, work.c_str(), "", page, calc), 0);
    EXPECT_EQ(RunDiJiCZLHost(&host.project, nullptr, work.c_str(), "", page, calc), 0);
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(fs::exists(root / "work" / "BearingCheck.dat"));
}

}  // namespace czl_host_run_test
