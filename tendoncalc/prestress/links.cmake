# The prestress block and both result files from arbitrary bytes; the
# block and result files of the tests are the seeds.
qb_add_fuzz_target(tendoncalc_prestress_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/prestress_fuzz.cpp
                   LIBS TendonCalc CalcFrame
                   CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/prestress)
