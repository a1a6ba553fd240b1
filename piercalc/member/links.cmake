# The settings block carries the user-defined grades of SectionDesign.
target_link_libraries(PierCalc PUBLIC SectionDesign)
