# The override dialog of host mode: computed wave pressures beside the
# adopted ones, per condition and water level.
qb_part(LABEL S07-D
  SOURCES
    src/bll_modify.cpp
  TESTS
    ../tests/override/bll_modify_test.cpp
  TEST_FILTER "WtHostModify*")
