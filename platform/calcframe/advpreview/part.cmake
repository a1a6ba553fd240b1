# The selecting preview: CAdvDxfWnd adds entity selection, background
# layers and mouse modes (pan, zoom, window zoom) to the drawing preview.
qb_part(LABEL S35-A
  SOURCES
    src/adv_dxf_wnd.cpp
  TESTS
    tests/adv_dxf_wnd_test.cpp
  TEST_FILTER "AdvDxfWnd*")
