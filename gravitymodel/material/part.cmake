# Materials of the wharf project: member and fill materials, their records
# and lists.
qb_part(LABEL S03-A
  SOURCES
    src/mt_material.cpp
    src/material_list.cpp
  TESTS
    ../tests/material/material_test.cpp
  TEST_FILTER "GmMaterial*")
