# Wall report: the sections of the wall's combinations and the wall's own
# report chapters (forces and reinforcement, detailed cracks, the final
# crack table with the cases that govern it).
qb_part(LABEL S23-D
  SOURCES
    src/wall_comb_report.cpp
    src/wall_final_crack.cpp
  TESTS
    ../tests/wallreport/wall_report_test.cpp
  TEST_FILTER "CrWallReport*")
