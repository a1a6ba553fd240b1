# The platform and segment readers as a fuzz target, replaying the segment
# fixtures.
qb_add_fuzz_target(piermodel_segment_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/piermodel_segment_fuzz.cpp
                   LIBS PierModel CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/segment)
