# Renders the fixture drawing into the review folder as PNG, SVG and WMF.
file(MAKE_DIRECTORY ${OUT})
foreach(ext png svg wmf)
  execute_process(COMMAND ${RENDER} ${FIXTURE} ${OUT}/all_entities.${ext}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dxfrender failed for .${ext}: ${rc}")
  endif()
  file(SIZE ${OUT}/all_entities.${ext} size)
  if(size LESS 200)
    message(FATAL_ERROR "all_entities.${ext} is nearly empty (${size} bytes)")
  endif()
endforeach()
