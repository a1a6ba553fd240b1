# The calculation samples the plate members of the finite-element model.
target_link_libraries(IrregularSlabCore PUBLIC ElemSolver)
