# The member calculation dialog with its help lookup and confined opening.
qb_part(LABEL S26-D
  SOURCES
    src/gj_help.cpp
    src/dlg_gj_pdqw.cpp
  TESTS
    ../tests/memberdlg/gj_help_test.cpp
    ../tests/memberdlg/dlg_gj_pdqw_test.cpp
  TEST_FILTER "PcMemberDialog*")
