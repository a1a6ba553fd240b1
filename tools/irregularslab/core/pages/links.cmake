# The grids offer the design code's concrete grades and bar diameters.
target_link_libraries(IrregularSlabCore PUBLIC MaterialCells)
