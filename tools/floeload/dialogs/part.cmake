# The main dialog with its grid, the selection dialog with its grid and
# chart, and the tool's run.
qb_part(LABEL S33-B
  SOURCES
    src/ice_grids.cpp
    src/ice_dialogs.cpp
    src/ice_entry.cpp
  TESTS
    ../tests/dialogs/ice_dialogs_test.cpp
  TEST_FILTER "BhzDialogs*")
qb_part(LABEL UX-2 TESTS ../tests/dialogs/ice_frames_test.cpp TEST_FILTER "BhzFrames*")
