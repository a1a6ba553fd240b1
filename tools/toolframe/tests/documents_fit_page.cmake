# quayrun on a fresh folder for each tool code, then every document it left
# must fit the page (tables, pictures, numbers unbroken with their signs and
# units).
# -DQUAYRUN=<quayrun> -DCODES=<code;...> -DOUT=<scratch folder>
include(OutsideChecks)
foreach(code IN LISTS CODES)
  set(folder ${OUT}/${code})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${QUAYRUN} ${code} ${folder}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "quayrun ${code} failed (${rc}): ${out}${err}")
  endif()
  file(GLOB documents ${folder}/*.rtf)
  if(NOT documents)
    message(FATAL_ERROR "quayrun ${code} left no document")
  endif()
  qb_outside_check("documents of ${code} within the page" PAGE_WIDTH ${documents})
endforeach()
