# The rectangular deck slab by plate finite elements: its load and support
# records and text record, the 2D calculation model, the solve, the
# contour field of one load case and its band plot.
qb_part(LABEL S27-A
  SOURCES
    src/ju_xing_ban_model.cpp
    src/ju_xing_ban_record.cpp
    src/ju_xing_ban_results.cpp
    src/ju_xing_ban_contour.cpp
    src/ju_xing_ban_band_plot.cpp
  TESTS
    ../tests/deckslab/ju_xing_ban_plate_test.cpp
    ../tests/deckslab/ju_xing_ban_loads_test.cpp
    ../tests/deckslab/ju_xing_ban_record_test.cpp
    ../tests/deckslab/ju_xing_ban_band_plot_test.cpp
  TEST_FILTER "PcDeckSlab*:PcDeckContour*:*/PcDeckSlab*:*/PcDeckContour*")
