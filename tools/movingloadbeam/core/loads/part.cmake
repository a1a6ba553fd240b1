# Element vectors and interpolation, model load items and the machinery
# placement search.
qb_part(LABEL S28-A
  SOURCES
    src/ldjx_vec.cpp
    src/ldjx_he_zai.cpp
    src/ldjx_ji_xie_item.cpp
    src/ldjx_ji_xie_zu.cpp
  TESTS
    ../tests/loads/vec_test.cpp
    ../tests/loads/load_item_test.cpp
    ../tests/loads/search_test.cpp
  TEST_FILTER "LxlVec*:LxlLoadItem*:LxlSearch*")
