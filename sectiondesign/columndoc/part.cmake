# Column documents: the short result prompt of a column section.
qb_part(LABEL S21-C
  SOURCES
    src/zhujm_prompt.cpp
  TESTS
    ../tests/columndoc/zhujm_prompt_test.cpp
  TEST_FILTER "SdColumnDoc*")
