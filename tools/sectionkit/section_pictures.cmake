# The section pictures both section tools embed (included by tools/ before
# any tool folder, so that ColumnSection can call it too).
# Where the kit's sectionpic writes the section pictures, and how a target
# embeds the ones it shows.
set(QB_SECTION_PICTURE_DIR ${CMAKE_BINARY_DIR}/tools/sectionkit/pictures)
# Embeds the named section pictures (IDR_WMF_…) as "WMF" resources of the target.
function(section_tool_add_pictures target)
  set(files)
  foreach(name IN LISTS ARGN)
    list(APPEND files ${QB_SECTION_PICTURE_DIR}/${name}.wmf)
    set_source_files_properties(${QB_SECTION_PICTURE_DIR}/${name}.wmf PROPERTIES GENERATED TRUE)
  endforeach()
  add_dependencies(${target} qb_section_pictures)
  calcframe_add_resources(${target} TYPE WMF FILES ${files})
endfunction()

