# The data-file reader as a fuzz target, replaying the data files of the
# fixtures (those beside them and those of the example folders).
file(GLOB ldjx_data_corpus CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/*.dat
     ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/*/*.dat)
list(SORT ldjx_data_corpus)
qb_add_fuzz_target(ldjx_data_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/ldjx_data_fuzz.cpp
                   LIBS MovingLoadBeamCore CORPUS ${ldjx_data_corpus})
