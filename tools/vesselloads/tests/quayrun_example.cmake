# quayrun CBHZ on a copy of the example folder: the data file (version 1),
# the result file (tag and record), both documents, and in them the closing
# mooring force of the standard value (650 kN for 50000 t) with its
# components along the line (α 30°, β 15°), the full state's lateral wind
# force and the berthing energy (0.8/2)·60000·0.1².
# -DQUAYRUN=<quayrun> -DEXAMPLE=<folder> -DOUT=<scratch folder>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(COPY ${EXAMPLE}/ DESTINATION ${OUT})
execute_process(COMMAND ${QUAYRUN} CBHZ ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quayrun failed (${rc}): ${out}${err}")
endif()
foreach(name ZadeZuz_CBHZ.dat ZadeZuz_CBHZ.res ZadeZuz_CBHZ_jss0.rtf ZadeZuz_CBHZ_jss1.rtf)
  if(NOT EXISTS ${OUT}/${name})
    message(FATAL_ERROR "missing ${name}: ${out}${err}")
  endif()
endforeach()
file(GLOB figures ${OUT}/*.dxf)
if(figures)
  message(FATAL_ERROR "the tool has no figure, yet: ${figures}")
endif()
file(STRINGS ${OUT}/ZadeZuz_CBHZ.dat first LIMIT_COUNT 1)
if(NOT first STREQUAL "1")
  message(FATAL_ERROR "data file line 1: '${first}'")
endif()
file(STRINGS ${OUT}/ZadeZuz_CBHZ.res res)
list(GET res 0 tag)
list(GET res 1 record)
# The record's first line: used N, Nx, Ny, Nz, then the mooring point.
if(NOT tag STREQUAL "CBGZRes10" OR NOT record MATCHES "^650\\.000000,313\\.92[0-9]*,543\\.73[0-9]*,168\\.23[0-9]*,")
  message(FATAL_ERROR "result file: ${res}")
endif()
foreach(document jss0 jss1)
  file(READ ${OUT}/ZadeZuz_CBHZ_${document}.rtf rtf)
  foreach(value "650.000(kN)" "313.926(kN)" "543.736(kN)" "168.232(kN)" "240.000(kJ)")
    string(FIND "${rtf}" "${value}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${document} lacks ${value}")
    endif()
  endforeach()
endforeach()
# The detailed document: the full state's lateral wind force 1011.4 kN.
file(READ ${OUT}/ZadeZuz_CBHZ_jss1.rtf rtf)
if(NOT rtf MATCHES "= 1011\\.[34][0-9][0-9]\\(kN\\)")
  message(FATAL_ERROR "the detailed document lacks Fxw = 1011.4 kN")
endif()
