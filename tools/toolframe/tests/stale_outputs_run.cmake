# quayrun on an example, then on the same folder with one field changed so
# that the second run stops (a refused check, a failed calculation): exit 1,
# and no output of the first run (its prompt among them) is left beside the
# changed data.
# -DQUAYRUN=<quayrun> -DCODE=<tool code> -DNAME=<data file name>
# -DEXAMPLE=<a whole data file of the tool> -DOUT=<scratch folder>
# -DEDIT=<line>:<field>:<text>: the field (counted from 1) and its new text
cmake_policy(SET CMP0054 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/replace_field.cmake)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
configure_file(${EXAMPLE} ${OUT}/${NAME} COPYONLY)

execute_process(COMMAND ${QUAYRUN} ${CODE} ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the first run exited ${rc}: ${out}${err}")
endif()
if(NOT EXISTS ${OUT}/Prompt.txt)
  message(FATAL_ERROR "the first run wrote no Prompt.txt")
endif()

string(REPLACE ":" ";" edit "${EDIT}")
list(GET edit 0 line)
list(GET edit 1 field)
list(GET edit 2 value)
file(READ ${OUT}/${NAME} text)
replace_field("${text}" ${line} ${field} "${value}" changed)
file(WRITE ${OUT}/${NAME} "${changed}")
execute_process(COMMAND ${QUAYRUN} ${CODE} ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "the run on the changed data exited ${rc}, not 1: ${out}${err}")
endif()
file(GLOB left RELATIVE ${OUT} ${OUT}/*)
if(NOT left STREQUAL NAME)
  message(FATAL_ERROR "beside the changed data: ${left}\n${err}")
endif()
file(READ ${OUT}/${NAME} kept)
if(NOT kept STREQUAL changed)
  message(FATAL_ERROR "the changed data file was not kept as it was")
endif()
file(REMOVE_RECURSE ${OUT})
