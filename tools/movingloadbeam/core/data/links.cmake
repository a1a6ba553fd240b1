# The data-file reader as a fuzz target, replaying the examples.
qb_add_fuzz_target(ldjx_data_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/ldjx_data_fuzz.cpp
                   LIBS MovingLoadBeamCore CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures)
