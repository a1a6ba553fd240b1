# Settlement kernel: additional stress under strip, line and horizontal
# loads, layer-wise e-p settlement at a calculation vertical, degrees of
# consolidation (series, drainage segments, finite differences), and the
# settlement tables and sketch of the calculation documents.
qb_part(LABEL S06-C
  SOURCES
    src/additional_stress.cpp
    src/chen_jiang_final.cpp
    src/chen_jiang_res.cpp
    src/chen_jiang_uz.cpp
    src/gu_jie_du.cpp
    src/gu_jie_du_cff.cpp
    src/settlement_report.cpp
    src/settlement_sketch.cpp
  TESTS
    ../tests/settle/settle_test_support.cpp
    ../tests/settle/additional_stress_test.cpp
    ../tests/settle/chen_jiang_final_test.cpp
    ../tests/settle/consolidation_test.cpp
    ../tests/settle/gu_jie_du_cff_test.cpp
    ../tests/settle/settlement_report_test.cpp
  TEST_FILTER "GcSettle*")

# The stress at the loaded level and what it feeds.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/settle/loaded_level_test.cpp)
list(APPEND QB_PART_LABELS "FIX-2|GcLoadedLevel*")
