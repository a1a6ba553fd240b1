// Tests that fail, skip and pass on purpose, for the check of how their
// suites are registered and reported (check_registration.cmake).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

TEST(OnlyFails, Fails) { FAIL() << "fails on purpose"; }

// A failure whose output holds what GoogleTest prints for a skipped run.
TEST(FailsWithSkipText, Fails) {
    std::puts("[  SKIPPED ] 1 test, listed below:");
    std::puts("[  PASSED  ] 0 tests.");
    FAIL() << "fails on purpose";
}

TEST(OnlySkipped, Skips) { GTEST_SKIP() << "skipped on purpose"; }

TEST(SkipAndPass, Skips) { GTEST_SKIP() << "skipped on purpose"; }
TEST(SkipAndPass, Passes) { SUCCEED(); }

TEST(SkipAndFail, Skips) { GTEST_SKIP() << "skipped on purpose"; }
TEST(SkipAndFail, Fails) { FAIL() << "fails on purpose"; }

// Passes only with both variables of the registration's environment.
TEST(Environment, HoldsBothVariables) {
    const char* first = std::getenv("QB_PROBE_FIRST");
    const char* second = std::getenv("QB_PROBE_SECOND");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::string(first), "1");
    EXPECT_EQ(std::string(second), "two");
}

// Parameterised and typed suites: their listing carries comments.
class Parameterised : public testing::TestWithParam<int> {};
TEST_P(Parameterised, Positive) { EXPECT_GT(GetParam(), 0); }
INSTANTIATE_TEST_SUITE_P(Small, Parameterised, testing::Values(1, 2));

template <typename T>
class Typed : public testing::Test {};
using TypedTypes = testing::Types<int, double>;
TYPED_TEST_SUITE(Typed, TypedTypes);
TYPED_TEST(Typed, DefaultIsZero) { EXPECT_EQ(TypeParam{}, TypeParam(0)); }
