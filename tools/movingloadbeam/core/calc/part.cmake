# The calculation of the beam: influence-line evaluation of point loads and
# envelopes.
qb_part(LABEL S28-B
  SOURCES
    src/ldjx_yxx.cpp
    src/ldjx_envelope.cpp
    src/ldjx_result.cpp
    src/ldjx_sections.cpp
    src/ldjx_ji_suan.cpp
    src/ldjx_influence_lines.cpp
    src/ldjx_combinations.cpp
    src/ldjx_sweep.cpp
    src/ldjx_line_groups.cpp
  TESTS
    ../tests/calc/influence_test.cpp
    ../tests/calc/envelope_test.cpp
    ../tests/calc/run_test.cpp
    ../tests/calc/influence_lines_test.cpp
    ../tests/calc/result_files_test.cpp
    ../tests/calc/shell_run_test.cpp
    ../tests/calc/sweep_test.cpp
    ../tests/calc/line_groups_test.cpp
  TEST_FILTER "LxlInfluence*:LxlEnvelope*:LxlRun*:LxlResult.*:LxlSweep*")
list(APPEND QB_PART_LABELS "PERF-3|LxlWorkerThreads*:LxlArraySweep*:LxlAlikeSides*")
list(APPEND QB_PART_LABELS "PERF-4|LxlLineGroups*:LxlSkippedGroups*")
