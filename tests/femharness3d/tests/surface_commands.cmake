# femharness3d's develop and model commands against their golden outputs:
# shapes.dat developed (areas and way-back residuals as printed, the
# outlines audited by ezdxf) and lframe.bin solved (the tip deflection beside
# its hand value); make-fixtures writes lframe.bin as the fixture holds it.
# -DHARNESS=<femharness3d> -DFIXTURES=<fixtures folder> -DOUT=<scratch folder>
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(run_harness expected)
  execute_process(COMMAND ${HARNESS} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "femharness3d ${ARGN} failed (${rc}): ${out}${err}")
  endif()
  file(READ ${FIXTURES}/${expected} golden)
  if(NOT out STREQUAL golden)
    message(FATAL_ERROR "femharness3d ${ARGN}:\n${out}\nexpected:\n${golden}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run_harness(shapes_develop.txt develop ${FIXTURES}/shapes.dat ${OUT})
# Each developed area equals its surface (plan) area to ten decimals, and
# every member comes back within 1e-9.
string(REGEX MATCHALL "developed area [0-9.]+ [a-z]+ area [0-9.]+ residual below 1e-9" members "${output}")
list(LENGTH members count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "expected four curved members:\n${output}")
endif()
foreach(member IN LISTS members)
  string(REGEX MATCH "developed area ([0-9.]+) [a-z]+ area ([0-9.]+)" match "${member}")
  if(NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
    message(FATAL_ERROR "areas differ: ${member}")
  endif()
endforeach()
qb_outside_check("ezdxf audit" EZDXF ${OUT}/develop.dxf --types LINE --texts=)

run_harness(lframe_model.txt model ${FIXTURES}/lframe.bin)
if(NOT output MATCHES "difference below 1e-6")
  message(FATAL_ERROR "tip deflection off its hand value:\n${output}")
endif()

execute_process(COMMAND ${HARNESS} make-fixtures ${OUT}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make-fixtures failed: ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/lframe.bin ${FIXTURES}/lframe.bin RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "make-fixtures writes another lframe.bin")
endif()
