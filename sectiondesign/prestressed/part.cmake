# Prestressed beams and slabs: crack resistance of normal and inclined
# sections stage by stage, the design steps that size the tendons and the
# cast-in-place top steel, and the check of a given prestressed design.
qb_part(LABEL S19-F
  SOURCES
    src/anticrack.cpp
    src/prestress_steps.cpp
  TESTS
    ../tests/prestressed/prestress_design_test.cpp
  TEST_FILTER "SdYylDesign*:SdYylDesignCheck*")
