# quayrun on a fresh folder for each tool code, then every document it left
# must fit the page (tables, pictures, numbers unbroken in their cells).
# -DQUAYRUN=<quayrun> -DCODES=<code;...> -DOUT=<scratch folder>
# -DPYTHON=<python3> -DWIDTH_CHECK=<scripts/check-rtf-width.py>
foreach(code IN LISTS CODES)
  set(folder ${OUT}/${code})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${QUAYRUN} ${code} ${folder}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "quayrun ${code} failed (${rc}): ${out}${err}")
  endif()
  file(GLOB documents ${folder}/*.rtf)
  if(NOT documents)
    message(FATAL_ERROR "quayrun ${code} left no document")
  endif()
  execute_process(COMMAND ${PYTHON} ${WIDTH_CHECK} ${documents} RESULT_VARIABLE fits OUTPUT_VARIABLE report)
  if(NOT fits EQUAL 0)
    message(FATAL_ERROR "documents of ${code} do not fit the page:\n${report}")
  endif()
endforeach()
