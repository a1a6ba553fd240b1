/*
 * Checks that a triangulator can be constructed and allows 10 recursions by default.
 */
#include <gtest/gtest.h>
#include "tricore/triangulator.h"
TEST(Smoke, Constructs) { tricore::CTriangulator t; EXPECT_EQ(t.m_nMaxRecursion, 10); }
