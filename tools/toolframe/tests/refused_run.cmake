# quayrun on a folder whose data file the tool must refuse: exit 1, the
# reason on stderr, and every file of the folder byte for byte as it was.
# -DQUAYRUN=<quayrun> -DCODE=<tool code> -DDATA=<data file> -DNAME=<its name in the folder>
# -DOUT=<scratch folder> -DMESSAGE=<text the reason holds>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
configure_file(${DATA} ${OUT}/${NAME} COPYONLY)
file(READ ${OUT}/${NAME} before HEX)
execute_process(COMMAND ${QUAYRUN} ${CODE} ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "quayrun exited ${rc}, not 1: ${out}${err}")
endif()
string(FIND "${err}" "${MESSAGE}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "stderr lacks \"${MESSAGE}\": ${err}")
endif()
file(GLOB left RELATIVE ${OUT} ${OUT}/*)
# A tool's entry may make its empty scratch folder temp/ before it opens the
# data file; nothing else may appear.
file(GLOB temp_entries ${OUT}/temp/*)
if(IS_DIRECTORY ${OUT}/temp AND NOT temp_entries)
  list(REMOVE_ITEM left temp)
endif()
if(NOT left STREQUAL "${NAME}")
  message(FATAL_ERROR "the folder changed: ${left}")
endif()
file(READ ${OUT}/${NAME} after HEX)
if(NOT after STREQUAL before)
  message(FATAL_ERROR "${NAME} was rewritten")
endif()
