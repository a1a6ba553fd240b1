# Column data: the column section input with its member data file, the bar
# selection with its checks and marks, and the column result with its
# result file.
qb_part(LABEL S21-A
  SOURCES
    src/zhujm_data.cpp
    src/zhujm_data_file.cpp
    src/zhuxuanjin.cpp
    src/zhuxuanjin_checks.cpp
    src/zhujm_result.cpp
  TESTS
    ../tests/columndata/zhujm_data_test.cpp
    ../tests/columndata/zhujm_data_file_test.cpp
    ../tests/columndata/zhuxuanjin_test.cpp
    ../tests/columndata/zhuxuanjin_checks_test.cpp
    ../tests/columndata/zhujm_result_test.cpp
  TEST_FILTER "SdColumnData*:SdColumnSelection*:SdColumnResult*-SdColumnResultFileReadBack*")
list(APPEND QB_PART_LABELS "RL-3|SdRefusedColumnFile*:SdColumnResultFileReadBack*")
list(APPEND QB_PART_LABELS "RL-5|SdColumnVersionRefused*")
