# Code rules: the headers the rule parts share inside the library.
target_include_directories(SectionDesign PRIVATE ${CMAKE_CURRENT_LIST_DIR}/internal)
