# The floating-stability entry called by the gravity-host harness on the
# default scheme: with "计算" pressed it returns 1 and the metacentric height
# that FYWDJS.rtf prints; unscripted it returns 2 and NaN. Both save
# FYWDJS.dat in the work folder.
# -DGRAVITYHOST=<gravityhost> -DFIXTURE=<scheme folder> -DOUT=<scratch folder>
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GRAVITYHOST} --float --calculate GRQW/FloatCheck.so ${FIXTURE} ${OUT}/calculated 2,3,2.5
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gravityhost failed (${rc}): ${out}${err}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${out}")
list(GET lines 0 status)
list(GET lines 1 gm)
if(NOT status STREQUAL "1" OR NOT gm MATCHES "^-?[0-9]+\\.[0-9][0-9][0-9]$")
  message(FATAL_ERROR "calculated run: ${out}")
endif()
foreach(name FYWDJS.dat FYWDJS.rtf)
  if(NOT EXISTS ${OUT}/calculated/${name})
    message(FATAL_ERROR "missing ${name}: ${out}")
  endif()
endforeach()
file(READ ${OUT}/calculated/FYWDJS.rtf rtf)
# A minus sign is written as a non-breaking hyphen.
string(REGEX REPLACE "^-" "\\\\_" gm_rtf "${gm}")
string(FIND "${rtf}" " m = ${gm_rtf} " at)
if(at EQUAL -1)
  message(FATAL_ERROR "FYWDJS.rtf does not print m = ${gm}")
endif()

execute_process(COMMAND ${GRAVITYHOST} --float GRQW/FloatCheck.so ${FIXTURE} ${OUT}/closed
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "[^\n]+" lines "${out}")
list(GET lines 0 status)
list(GET lines 1 gm)
if(NOT rc EQUAL 0 OR NOT status STREQUAL "2" OR NOT gm STREQUAL "nan" OR NOT EXISTS ${OUT}/closed/FYWDJS.dat
   OR EXISTS ${OUT}/closed/FYWDJS.rtf)
  message(FATAL_ERROR "closed run (${rc}): ${out}${err}")
endif()
