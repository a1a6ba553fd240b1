# The entry sequence: code edition, work path, data with its prestress
# record, descriptor, calculation and the shell with its pages.
qb_part(LABEL S21-C
  SOURCES
    src/ljm_entry.cpp
    src/ljm_run.cpp
  TESTS
    ../tests/entry/ljm_entry_test.cpp
  TEST_FILTER "LjmEntry*")
list(APPEND QB_PART_LABELS "RL-5|LjmSavedAsGiven*:LjmRunRules*")
