# Column rules: the appendix-E tables, embedded as "GRID" resources "E.2.a"
# and "E.2.b" of the library.
calcframe_add_resources(SectionDesign TYPE GRID FILES
  ${CMAKE_CURRENT_LIST_DIR}/data/E.2.a.txt
  ${CMAKE_CURRENT_LIST_DIR}/data/E.2.b.txt)
