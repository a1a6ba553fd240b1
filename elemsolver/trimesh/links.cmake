# The triangulator core, linked privately: none of its symbols is exported.
target_link_libraries(ElemSolverObjects PRIVATE TriCore)
