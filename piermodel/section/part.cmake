# Pile and beam cross-sections: shape codes, area, second moments and
# centroid, composite stages, XML element and text record, outline sketch.
qb_part(LABEL S25-A
  SOURCES
    src/pdqw_section.cpp
    src/pdqw_section_io.cpp
    src/pdqw_section_draw.cpp
  TESTS
    ../tests/section/pdqw_section_test.cpp
  TEST_FILTER "PmSection*")
