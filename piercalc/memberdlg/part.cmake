# The member dialog's help lookup and its confined opening.
qb_part(LABEL S26-D
  SOURCES
    src/gj_help.cpp
  TESTS
    ../tests/memberdlg/gj_help_test.cpp
  TEST_FILTER "PcMemberDialog*")
