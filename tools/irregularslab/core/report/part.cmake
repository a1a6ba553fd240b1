# The irregular slab's result figures and calculation document.
qb_part(LABEL S29-C
  SOURCES
    src/yxb_figures.cpp
    src/yxb_document.cpp
  TESTS
    ../tests/report/yxb_figures_test.cpp
    ../tests/report/yxb_report_test.cpp
  TEST_FILTER "YxbFigures*:YxbReport*")

# The filled contour of a contour figure with its value range.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/report/yxb_contour_fill_test.cpp)
list(APPEND QB_PART_LABELS "FIX-2|YxbContourFill*")

# The preview of a contour tab fills the bands of the document's picture.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/report/yxb_contour_preview_test.cpp)
list(APPEND QB_PART_LABELS "UX-2|YxbContourPreview*")
