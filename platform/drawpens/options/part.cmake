# Option sets of the pens (COptItem and its records) and the table
# environment G_TbEnv.
qb_part(LABEL PF-6
  SOURCES
    src/opt_item.cpp
    src/opt_item_file.cpp
    src/tb_env.cpp
  TESTS
    tests/opt_item_test.cpp
  TEST_FILTER "Options*")
