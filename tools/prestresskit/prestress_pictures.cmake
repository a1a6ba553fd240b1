# The section pictures of the two prestressed member tools (included by
# tools/ before any tool folder, so that every part of both tools can call
# it). Where the kit's prestresspic writes them, and how a target embeds
# the one it shows.
set(QB_PRESTRESS_PICTURE_DIR ${CMAKE_BINARY_DIR}/tools/prestresskit/pictures)
# Embeds the named picture (IDR_KXB or IDR_TXL) as a "WMF" resource of the target.
function(prestress_tool_add_picture target name)
  set(file ${QB_PRESTRESS_PICTURE_DIR}/${name}.wmf)
  set_source_files_properties(${file} PROPERTIES GENERATED TRUE)
  add_dependencies(${target} qb_prestress_pictures)
  calcframe_add_resources(${target} TYPE WMF FILES ${file})
endfunction()
