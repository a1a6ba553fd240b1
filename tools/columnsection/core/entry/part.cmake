# The entry sequence: code edition, work path, data with its prestress
# record, descriptor, calculation and the shell with its pages.
qb_part(LABEL S21-C
  SOURCES
    src/zjm_entry.cpp
    src/zjm_run.cpp
  TESTS
    ../tests/entry/zjm_entry_test.cpp
  TEST_FILTER "ZjmEntry*")
list(APPEND QB_PART_LABELS "RL-5|ZjmSavedAsGiven*:ZjmRunRules*")
