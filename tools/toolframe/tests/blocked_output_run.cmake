# quayrun on an example whose folder holds a folder where one of the tool's
# outputs goes: the run fails (exit 1) naming that file, and no result file
# is left beside the data.
# -DQUAYRUN=<quayrun> -DCODE=<tool code> -DNAME=<data file name>
# -DEXAMPLE=<a whole data file of the tool> -DOUT=<scratch folder>
# -DBLOCKED=<the output's file name>
cmake_policy(SET CMP0054 NEW)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/${BLOCKED})
configure_file(${EXAMPLE} ${OUT}/${NAME} COPYONLY)
execute_process(COMMAND ${QUAYRUN} ${CODE} ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "quayrun exited ${rc}, not 1: ${out}${err}")
endif()
string(FIND "${err}" "could not save ${OUT}/${BLOCKED}" named)
if(named EQUAL -1)
  message(FATAL_ERROR "the unsaved ${BLOCKED} is not named: ${err}")
endif()
string(REGEX REPLACE "\\.dat$" ".res" result_name ${NAME})
if(EXISTS ${OUT}/${result_name})
  message(FATAL_ERROR "${result_name} was written beside outputs that were not")
endif()
file(REMOVE_RECURSE ${OUT})
