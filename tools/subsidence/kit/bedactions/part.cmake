# The actions of an operating condition on the wall and their items on the
# bed, shared by the settlement and bearing tools.
qb_part(LABEL S09-B
  SOURCES
    src/bed_host_reads.cpp
    src/bed_assembly.cpp
    src/bed_evaluation.cpp
  TESTS ../../tests/bedactions/bed_actions_test.cpp
  TEST_FILTER "CjBedActions*")
