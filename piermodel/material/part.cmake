# Material records of the model (concrete; pile concrete, steel and core
# filling; beam and slab cast-in-place and precast concrete) with their XML
# and text forms and the editing table; custom materials chosen from the
# material database through StockCatalog.
qb_part(LABEL S25-A
  SOURCES
    src/pdqw_material.cpp
    src/pdqw_material_io.cpp
    src/pdqw_mat_table.cpp
    src/sel_custom.cpp
  TESTS
    ../tests/material/pdqw_material_test.cpp
    ../tests/material/sel_custom_test.cpp
  TEST_FILTER "PmMaterial*")
