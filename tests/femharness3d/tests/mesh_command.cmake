# femharness3d mesh on shapes.dat: every member meshed, its area check
# passed and no inner edge left with one shell; mesh.dxf audited by ezdxf.
# -DHARNESS=<femharness3d> -DFIXTURES=<fixtures folder> -DOUT=<scratch folder>
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${HARNESS} mesh ${FIXTURES}/shapes.dat ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "femharness3d mesh failed (${rc}): ${out}${err}")
endif()
string(REGEX MATCHALL "member [0-9]+ nodes [0-9]+ shells [0-9]+ [^\n]*" members "${out}")
list(LENGTH members count)
if(NOT count EQUAL 7)
  message(FATAL_ERROR "expected seven meshed members:\n${out}")
endif()
foreach(member IN LISTS members)
  if(NOT member MATCHES "unshared inner edges 0$" OR member MATCHES "FAILED")
    message(FATAL_ERROR "mesh check failed: ${member}")
  endif()
endforeach()
qb_outside_check("ezdxf audit" EZDXF ${OUT}/mesh.dxf --types 3DFACE --texts=)
