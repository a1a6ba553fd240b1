/*
 * Loads a small test library through Module, calls an export of it and follows who owns the
 * library. A failed call leaves its text in Error(), and a moved or freed Module no longer holds
 * the library. The tests share one process, so each must leave the library unloaded for the next.
 */
#include "winport/module.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

const std::string kTestModule = WINPORT_TEST_MODULE;

TEST(ModuleTest, LoadsFindsAndCallsAnExport) {
    winport::Module module;
    ASSERT_TRUE(module.Load(kTestModule)) << module.Error();
    EXPECT_TRUE(module.IsLoaded());
    EXPECT_EQ(module.Path(), kTestModule);
    using Add = int (*)(int, int);
    // A lookup by name carries no type, so the cast must match the export's real signature.
    auto add = reinterpret_cast<Add>(module.Find("winport_test_add"));
    ASSERT_NE(add, nullptr) << module.Error();
    EXPECT_EQ(add(2, 40), 42);
    EXPECT_TRUE(module.Error().empty());
}

TEST(ModuleTest, ReportsTheLoadersText) {
    winport::Module module;
    ASSERT_TRUE(module.Load(kTestModule));
    EXPECT_EQ(module.Find("winport_no_such_export"), nullptr);
    EXPECT_NE(module.Error().find("winport_no_such_export"), std::string::npos) << module.Error();

    const std::string missing = "/nonexistent/winport/Missing.so";
    // A failed Load also lets go of the library held before, so the export known to exist is no
    // longer found below.
    EXPECT_FALSE(module.Load(missing));
    EXPECT_FALSE(module.IsLoaded());
    EXPECT_NE(module.Error().find(missing), std::string::npos) << module.Error();
    EXPECT_NE(module.Error().find("No such file"), std::string::npos) << module.Error();
    EXPECT_EQ(module.Find("winport_test_add"), nullptr);
    EXPECT_FALSE(module.Error().empty());
}

TEST(ModuleTest, OwnershipMovesAndFreeUnloads) {
    // The checks below mean something only if no earlier test still holds the library.
    ASSERT_FALSE(winport::Module::IsLoadedInProcess(kTestModule));
    {
        winport::Module first;
        ASSERT_TRUE(first.Load(kTestModule));
        // Asking twice must not keep the library loaded.
        EXPECT_TRUE(winport::Module::IsLoadedInProcess(kTestModule));
        EXPECT_TRUE(winport::Module::IsLoadedInProcess(kTestModule));

        winport::Module second(std::move(first));
        EXPECT_FALSE(first.IsLoaded());
        EXPECT_TRUE(second.IsLoaded());
        winport::Module third;
        third = std::move(second);
        EXPECT_NE(third.Find("winport_test_add"), nullptr);
        EXPECT_TRUE(winport::Module::IsLoadedInProcess(kTestModule));
        third.Free();
        EXPECT_FALSE(third.IsLoaded());
        EXPECT_FALSE(winport::Module::IsLoadedInProcess(kTestModule));
        // Loaded once more so that the destructor, not Free, has to unload it at the closing
        // brace.
        ASSERT_TRUE(third.Load(kTestModule));
    }
    EXPECT_FALSE(winport::Module::IsLoadedInProcess(kTestModule));
}

}  // namespace
