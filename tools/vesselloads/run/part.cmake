# The ship-load run: the loads of every design ship and water level while
# the brief and detailed documents are written, the summary document, the
# result object and its file.
qb_part(LABEL S10-B
  SOURCES
    src/cbhz_run.cpp
    src/cbhz_document.cpp
    src/cbhz_summary.cpp
    src/cbhz_result.cpp
  TESTS
    ../tests/run/run_test.cpp
  TEST_FILTER "VlRun*")
list(APPEND QB_PART_LABELS "RL-5|VlRangesRefused*")
