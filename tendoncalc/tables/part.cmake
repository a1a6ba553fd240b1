# The flexural member's input tables: other parameters and local
# compression, prestress parameters, the kinds of steel and their rows, in
# both code editions.
qb_part(LABEL S22-D
  SOURCES
    src/table_prompts.cpp
    src/wanqu_qita.cpp
    src/wanqu_yylcs.cpp
    src/wanqu_peijin.cpp
  TESTS
    ../tests/tables/qita_table_test.cpp
    ../tests/tables/yylcs_table_test.cpp
    ../tests/tables/peijin_table_test.cpp
  TEST_FILTER "TcTable*")
