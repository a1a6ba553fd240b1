# The hoisting pictures both hoisting tools embed (included by tools/ before
# any tool folder, so that every folder can call it).
# Where the kit's hoistpic writes them, and how a target embeds the ones it
# shows.
set(QB_HOIST_PICTURE_DIR ${CMAKE_BINARY_DIR}/tools/hoistkit/pictures)
# Embeds the named hoisting pictures as "BITMAP" resources of the target.
function(pile_hoist_add_pictures target)
  set(files)
  foreach(name IN LISTS ARGN)
    set(file ${QB_HOIST_PICTURE_DIR}/${name}.png)
    set_source_files_properties(${file} PROPERTIES GENERATED TRUE)
    list(APPEND files ${file})
  endforeach()
  add_dependencies(${target} qb_hoist_pictures)
  calcframe_add_resources(${target} TYPE BITMAP FILES ${files})
endfunction()
