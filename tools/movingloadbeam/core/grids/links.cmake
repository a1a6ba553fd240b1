# The design grids take their grade and diameter cells from Materials (MaterialCells).
target_link_libraries(MovingLoadBeamCore PUBLIC MaterialCells)
