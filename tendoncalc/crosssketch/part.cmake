# The section outline sketch of the prestressed members.
qb_part(LABEL S22-A
  SOURCES
    src/jm_cross.cpp
  TESTS
    ../tests/crosssketch/jm_cross_test.cpp
  TEST_FILTER "TcJmCross*")
