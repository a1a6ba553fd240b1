# The data-file reader as a fuzz target, replaying the fixtures.
qb_add_fuzz_target(elasticbedbeam_data_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/djl_data_fuzz.cpp
                   LIBS ElasticBedBeamCore
                   CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/djl-default
                          ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/djl-bad)
