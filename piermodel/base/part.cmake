# The roots of the model: the record base, the check message and the member
# base with its 3D objects, and the file version of the project being read.
qb_part(LABEL S25-A
  SOURCES
    src/pdqw_base.cpp
  TESTS
    ../tests/base/pdqw_base_test.cpp
  TEST_FILTER "PmBase*")
