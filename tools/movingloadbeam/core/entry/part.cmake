# The entry sequence of the tool: work path, data object, descriptor, pages
# and the calculation dialog shell.
qb_part(LABEL S28-A
  TESTS
    ../tests/entry/entry_test.cpp
  TEST_FILTER "LxlEntry*")
