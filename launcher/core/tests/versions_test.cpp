/*
 * Checks two version rules against tables of strings: how a stored data version ranks against the
 * program's own, and how the software version text is put together from a file version and a
 * product version.
 */
#include <gtest/gtest.h>

#include <winport/version.h>

#include "launcher/versions.h"

namespace {

// 1 means the stored version is older, -1 newer. Empty parts are skipped and "a" counts as 0; a
// missing part ranks as older, and an extra one as newer even when it is 0.
TEST(CompareDataVersion, AgainstTheProgramDataVersion) {
    const struct {
        const char* stored;
        int expected;
    } cases[] = {
        {"1.0.20161229.0", 0},
        {"1.0.20161229", 1},
        {"1.0.20170101.0", -1},
        {"1.0..20161229.0", 0},
        {".1.0.20161229.0.", 0},
        {"", 1},
        {"1.0.20161229.0.0", -1},
        {"1.0.20161228.9", 1},
        {"1.a.20161229.0", 0},
    };
    for (const auto& c : cases) {
        CQuayBenchData data;
        data.storedDataVersion = c.stored;
        EXPECT_EQ(CompareDataVersion(data), c.expected) << c.stored;
    }
}

// The file version's third part follows the underscore, and a product third part of 2 adds "PB2".
// Too few parts give the fixed fallback text.
TEST(GetSoftwareVersion, FromFileAndProductVersions) {
    EXPECT_EQ(GetSoftwareVersion("1.0.70320.3", "1.0.0.0"), "1.0_70320");
    EXPECT_EQ(GetSoftwareVersion("1.0.70320.3", "1.0.2.0"), "1.0PB2_70320");
    EXPECT_EQ(GetSoftwareVersion("12.34.5", "12.34.0"), "12.34_5");
    EXPECT_EQ(GetSoftwareVersion("", ""), "1.0.20161229.0");
    EXPECT_EQ(GetSoftwareVersion("1.0.70320.3", ""), "1.0.20161229.0");
    EXPECT_EQ(GetSoftwareVersion("1", "1.0.0.0"), "1.0.20161229.0");
    // The launcher's own text is the one every document's header shows.
    EXPECT_EQ(GetSoftwareVersion(), winport::SuiteSoftwareVersion());
}

}  // namespace
