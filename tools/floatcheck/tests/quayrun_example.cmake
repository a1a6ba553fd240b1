# quayrun FYWD on a copy of the box example: the data file (version 1), the
# result file (its tag only), the document with the box's metacentric
# height 0.451 m (its closed form, checked by the unit tests) and the
# verdict against the far-tow limit with liquid ballast, and no figure.
# -DQUAYRUN=<quayrun> -DEXAMPLE=<folder> -DOUT=<scratch folder>
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/work)
file(COPY ${EXAMPLE}/ DESTINATION ${OUT}/work)
execute_process(COMMAND ${QUAYRUN} FYWD ${OUT}/work
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quayrun failed (${rc}): ${out}${err}")
endif()
foreach(name ZadeZuz_FYWD.dat ZadeZuz_FYWD.res ZadeZuz_FYWD_jss0.rtf)
  if(NOT EXISTS ${OUT}/work/${name})
    message(FATAL_ERROR "missing ${name}: ${out}${err}")
  endif()
endforeach()
file(GLOB figures ${OUT}/work/*.dxf)
if(figures)
  message(FATAL_ERROR "the tool has no figure, yet: ${figures}")
endif()
file(STRINGS ${OUT}/work/ZadeZuz_FYWD.dat first LIMIT_COUNT 1)
if(NOT first STREQUAL "1")
  message(FATAL_ERROR "data file line 1: '${first}'")
endif()
file(READ ${OUT}/work/ZadeZuz_FYWD.res res)
if(NOT res STREQUAL "ZTWDRes10\n")
  message(FATAL_ERROR "result file: '${res}'")
endif()
file(READ ${OUT}/work/ZadeZuz_FYWD_jss0.rtf rtf)
string(FIND "${rtf}" " m = 0.451 " at)
if(at EQUAL -1)
  message(FATAL_ERROR "the document lacks m = 0.451")
endif()
qb_outside_check("the document" LIBREOFFICE --rtf ${OUT}/work/ZadeZuz_FYWD_jss0.rtf ${OUT}/office
                 "m = 0.451" "JTS 167-2-2009")
