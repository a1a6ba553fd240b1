#pragma once
// Golden files of the section-design tests: a fresh text must equal the
// committed one; with QB_REGEN_FIXTURES=1 the fresh text replaces it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <winport/text_file.h>

namespace sdtest {

inline void CompareOrRegen(const std::string& fresh, const std::string& fixture) {
    if (std::getenv("QB_REGEN_FIXTURES")) {
        ASSERT_TRUE(winport::WriteFileAtomic(fixture, fresh));
    }
    std::string committed;
    ASSERT_TRUE(winport::ReadFileBytes(fixture, committed)) << fixture;
    EXPECT_EQ(fresh, committed) << fixture;
}

}  // namespace sdtest
