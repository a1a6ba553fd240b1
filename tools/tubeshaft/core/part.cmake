# The pile tool: data and its file, the check of the forces, the verdict
# document, the tables, the page and the entries' run.
qb_part(LABEL S33-A
  SOURCES
    src/guanzhuang_data.cpp
    src/guanzhuang_calc.cpp
    src/guanzhuang_page.cpp
  TESTS
    ../tests/core/guanzhuang_test.cpp
  TEST_FILTER "PileCheck*")
# No verdict left beside data it is not of.
list(APPEND QB_PART_LABELS "FIX-4|PileStaleVerdict*")

# What the file holds is kept: counts, newer files, a type the database
# lacks, and a database that cannot answer.
qb_part(LABEL RL-4 TESTS ../tests/core/guanzhuang_kept_test.cpp TEST_FILTER "TubePile*")
