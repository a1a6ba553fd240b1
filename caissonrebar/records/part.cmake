# Records: the member base, the force, reinforcement and crack records and
# the loads of an action combination, with their text blocks.
qb_part(LABEL S23-A
  SOURCES
    src/record_lines.cpp
    src/rc_gou_jian.cpp
    src/nei_li.cpp
    src/rein_res.cpp
    src/crack_res.cpp
    src/comb_loads.cpp
  TESTS
    ../tests/records/nei_li_test.cpp
    ../tests/records/rein_res_test.cpp
    ../tests/records/crack_res_test.cpp
    ../tests/records/comb_loads_test.cpp
  TEST_FILTER "CrRecord*:CrComb*")
