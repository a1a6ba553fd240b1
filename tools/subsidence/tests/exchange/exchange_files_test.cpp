// The exchange files: the stability file beside the work folder (the
// calculation length, both routes' combinations) and the bed-stress file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <calcframe/text_file.h>
#include <ui/backend.h>
#include <ui/script_backend.h>

#include "subsidence/exchange_files.h"

namespace exchange_files_test {

namespace fs = std::filesystem;
using namespace subsidence;

// Binary mode keeps line endings untouched, so the comparison with the committed file is byte for
// byte. A file that can't be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// <tmp>/HostStability/WenDing_Exchange.dat beside the work folder <tmp>/work/.
class CjExchange : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder. The
        // removal clears anything an earlier run with the same id left behind.
        root = fs::temp_directory_path() / ("cj-exchange-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "HostStability");
        fs::create_directories(root / "work");
        fs::copy_file(GRAVITYCHECKS_ACTION_FIXTURES "/exchange-two-routes.dat",
                      root / "HostStability" / "WenDing_Exchange.dat");
        work = (root / "work").string() + "/";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    std::string work;
    // Members are built in declaration order and destroyed in reverse, so the script must stay
    // declared before the scoped installer constructed from it.
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
};

TEST_F(CjExchange, PathAndLength) {
    // The last folder of the work path is swapped for HostStability, with or without a trailing
    // slash. An empty work path gives an empty result, not a relative path.
    EXPECT_EQ(StabilityExchangePath("/data/CJ/Ex1/"), "/data/CJ/HostStability/WenDing_Exchange.dat");
    EXPECT_EQ(StabilityExchangePath("/data/CJ/Ex1"), "/data/CJ/HostStability/WenDing_Exchange.dat");
    EXPECT_EQ(StabilityExchangePath(""), "");
    double length = 10.0;
    ASSERT_TRUE(ReadStabilityCalcLength(work, length));
    EXPECT_EQ(length, 25.5);
    double unchanged = 10.0;
    // From <root>/work/deeper/ the lookup goes to <root>/work/HostStability, which SetUp does not
    // create. The read fails and must leave the caller's 10.0 alone.
    EXPECT_FALSE(ReadStabilityCalcLength((root / "work" / "deeper").string() + "/", unchanged));
    EXPECT_EQ(unchanged, 10.0);
}

TEST_F(CjExchange, ImportAppendsARoute) {
    std::vector<CGRQWWDJSActionCombination> first;
    // The answer is scripted before the import, because the message box comes up inside that call.
    // Each import below needs its own answer.
    script.AnswerBox(ui::IDOK, "", "读入成功!");
    ASSERT_EQ(ImportStabilityCombinations(work, 0, first), 1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].actions.size(), 5u);
    script.AnswerBox(ui::IDOK, "", "读入成功!");
    ASSERT_EQ(ImportStabilityCombinations(work, 0, first), 1);
    // The vector is extended, not replaced: 2 combinations from the first import plus the same 2
    // again make 4.
    EXPECT_EQ(first.size(), 4u);

    std::vector<CGRQWWDJSActionCombination> second;
    script.AnswerBox(ui::IDOK, "", "读入成功!");
    ASSERT_EQ(ImportStabilityCombinations(work, 1, second), 1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].combType, mtcomb::kSeismic);

    // A file cut inside route 2 imports nothing.
    const fs::path file = root / "HostStability" / "WenDing_Exchange.dat";
    const std::string bytes = ReadAll(file);
    // The bytes were read in full beforehand, since opening the stream truncates the file. The
    // temporary stream closes at the end of the statement, so the shortened file is on disk before
    // the import opens it.
    std::ofstream(file, std::ios::binary) << bytes.substr(0, bytes.size() - 20);
    script.AnswerBox(ui::IDOK, "", "无稳定计算组合信息，读入失败!");
    EXPECT_EQ(ImportStabilityCombinations(work, 1, second), 0);
    EXPECT_EQ(second.size(), 1u);
    fs::remove(file);
    script.AnswerBox(ui::IDOK, "", "无稳定计算组合信息，读入失败!");
    EXPECT_EQ(ImportStabilityCombinations(work, 0, second), 0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CjExchange, BedStressFile) {
    std::vector<CGRQWWDJSActionCombination> routeOne;
    script.AnswerBox(ui::IDOK);
    ASSERT_EQ(ImportStabilityCombinations(work, 0, routeOne), 1);
    std::vector<CGRQWJiChuangYingLi> stresses(2);
    stresses[0].vertical = 850.0;
    stresses[0].overturningMoment = 1200.0;
    stresses[0].resistingMoment = 4600.0;
    stresses[0].baseWidth = 12.0;
    // The inputs must be set before this call. Here ξ = (4600 − 1200) / 850 = 4.0 m, exactly a
    // third of the 12 m width.
    stresses[0].CalYingLi(0);
    stresses[0].baseCheckOk = 1;
    stresses[1].vertical = 600.0;
    stresses[1].resistingMoment = 3000.0;
    stresses[1].baseWidth = 12.0;
    stresses[1].CalYingLi(0);

    // The route only points into routeOne and stresses, so neither vector may be resized while it
    // is in use.
    DJYLRoute route;
    for (std::size_t i = 0; i < routeOne.size(); ++i) {
        route.combinations.push_back(&routeOne[i]);
        route.bedStresses.push_back(&stresses[i]);
    }
    const fs::path out = root / "work" / "DJYL_Exchange.dat";
    ASSERT_EQ(WriteDJYLExchange(out.string(), {route}), 1);
    const std::string written = ReadAll(out);
    EXPECT_EQ(written, ReadAll(SUBSIDENCE_FIXTURES "/exchange/DJYL_Exchange.dat"));
    // One route: the second route's count is 0.
    EXPECT_EQ(written.substr(written.size() - 2), "0\n");

    // A counted combination without its bed-stress record: nothing written.
    route.bedStresses.pop_back();
    // The earlier output has to go first, or the existence check would find the old file.
    fs::remove(out);
    EXPECT_EQ(WriteDJYLExchange(out.string(), {route}), 0);
    EXPECT_FALSE(fs::exists(out));
    // The counts match again at 2 and 2, but a null record is refused like a missing one.
    route.bedStresses.push_back(nullptr);
    EXPECT_EQ(WriteDJYLExchange(out.string(), {route}), 0);
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace exchange_files_test
