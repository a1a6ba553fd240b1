# The quay crane with its legs and wheels, its table, and the crane state
# of a scheme.
qb_part(LABEL S25-C
  SOURCES
    src/pdqw_menji.cpp
    src/pdqw_menji_table.cpp
    src/pdqw_mjstate.cpp
  TESTS
    ../tests/crane/pdqw_menji_test.cpp
    ../tests/crane/pdqw_menji_table_test.cpp
  TEST_FILTER "PmCrane*")
