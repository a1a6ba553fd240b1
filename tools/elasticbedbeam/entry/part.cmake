# The tool's descriptor and its entry run.
qb_part(LABEL S30-C
  SOURCES
    src/djl_entry.cpp
  TESTS
    ../tests/entry/entry_test.cpp
  TEST_FILTER "DjlEntry*")
qb_part(LABEL UX-2
  TESTS
    ../tests/entry/shell_run_test.cpp
  TEST_FILTER "DjlShellRun*")
# The window after "返回" from the crane run.
list(APPEND QB_PART_LABELS "UX-3|DjlShellBack*")
