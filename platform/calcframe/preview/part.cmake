# The drawing preview on the window model: the painted view CDxfWnd, its
# placement over a placeholder, marked-up overlay text and viewer mode.
qb_part(LABEL PF-5
  SOURCES
    src/dxf_wnd.cpp
    src/text_ext.cpp
    src/viewer_mode.cpp
  TESTS
    tests/dxf_wnd_test.cpp
  TEST_FILTER "DxfPreview*")
qb_part(LABEL UX-2 TESTS tests/preview_colours_test.cpp TEST_FILTER "PreviewColours*")
qb_part(LABEL UX-2 TESTS tests/cjk_text_height_test.cpp TEST_FILTER "CjkTextHeight*")
