# Span: the beam and column section design of SectionDesign.
target_link_libraries(CaissonRebar PUBLIC SectionDesign)
