# The option arrays of the model: the texts of every fixed choice, indexed
# by the stored choice.
qb_part(LABEL S25-A
  SOURCES
    src/option_arrays.cpp
  TESTS
    ../tests/options/option_arrays_test.cpp
  TEST_FILTER "PmOptions*")
