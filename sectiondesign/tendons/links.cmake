# Prestress calculators: the column prestress record from arbitrary bytes;
# the stored records of the tests are the seeds.
qb_add_fuzz_target(colu_yyl_data_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/colu_yyl_data_fuzz.cpp
                   LIBS SectionDesign CalcFrame
                   CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/tendons)
