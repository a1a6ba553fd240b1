# The base of every member calculation: design settings, bar groups, the
# member's note, the base record, the member selection record and the
# library folder of a work folder; the note dialog.
qb_part(LABEL S26-B
  SOURCES
    src/gz_gou_jian_pj.cpp
    src/gz_js_base_gj.cpp
    src/gz_js_gj_selected.cpp
    src/dlg_gj_note.cpp
  TESTS
    ../tests/member/gz_js_base_gj_test.cpp
    ../tests/member/dlg_gj_note_test.cpp
  TEST_FILTER "PcMember*-PcMemberDialog*")
