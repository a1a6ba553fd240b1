# Section data: the tool data base and the material records, tables and
# grade cells.
target_link_libraries(SectionDesign PUBLIC QuayTables Materials MaterialCells)
