# The floating-stability tool's stand-alone and host-mode runs and the host
# calculation dialog.
qb_part(LABEL S10-C
  SOURCES
    src/fywd_entry.cpp
    src/fywd_calc_dialog.cpp
  TESTS
    ../tests/entry/fywd_entry_test.cpp
  TEST_FILTER "FywdEntry*")
