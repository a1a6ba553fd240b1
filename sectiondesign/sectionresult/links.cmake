# The formula pictures of the capacity-check passage, typeset at build time
# into the library's "WMF" resources.
file(GLOB section_formulas CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/formulas/*.formula)
calcframe_add_formula_pictures(SectionDesign ${section_formulas})
if(TARGET SectionDesignTests)
  target_compile_definitions(SectionDesignTests PRIVATE
                             SECTIONDESIGN_FORMULAS="${CMAKE_CURRENT_LIST_DIR}/formulas")
endif()
