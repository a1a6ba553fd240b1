# The slab is solved by ElemSolver's horizontal 2D driver and plate
# triangles; its text record is read into a fuzz target from the deck
# harness's fixtures.
target_link_libraries(PierCalc PUBLIC ElemSolver)
