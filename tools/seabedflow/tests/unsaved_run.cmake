# quayrun on a folder where no file of the run can be saved (each of the
# tool's file names is taken by a folder): exit 1 with the reason.
# -DQUAYRUN=<quayrun> -DOUT=<scratch folder>
file(REMOVE_RECURSE ${OUT})
foreach(name ZadeZuz_QianDiLiuSu.dat ZadeZuz_QianDiLiuSu.res ZadeZuz_QianDiLiuSu_jss0.rtf)
  file(MAKE_DIRECTORY ${OUT}/${name})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${QUAYRUN} QDLS ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "no file could be saved")
  message(FATAL_ERROR "quayrun exited ${rc}: ${out}${err}")
endif()
