# femharness3d run on cylinder.dat: the probes within 1 % of membrane theory
# and the reactions balanced (the command fails otherwise), the SAP2000
# tables in their order, the displacement table, contours.dxf audited by
# ezdxf with its two maps apart beside their keys, and the put-aside model
# read back bit for bit.
# -DHARNESS=<femharness3d> -DFIXTURES=<fixtures folder> -DOUT=<scratch folder>
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${HARNESS} run ${FIXTURES}/cylinder.dat ${OUT}/c.s2k ${OUT}/out
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "femharness3d run failed (${rc}): ${out}${err}")
endif()
string(REGEX MATCHALL "error [0-9.]+%" errors "${out}")
list(LENGTH errors count)
if(NOT count EQUAL 3 OR NOT out MATCHES "balanced\nreload: same\n$")
  message(FATAL_ERROR "unexpected output:\n${out}")
endif()
file(READ ${OUT}/c.s2k sap)
set(at -1)
foreach(table "PROGRAM CONTROL" "JOINT COORDINATES" "CONNECTIVITY - AREA" "LOAD CASE DEFINITIONS"
              "JOINT RESTRAINT ASSIGNMENTS" "AREA SECTION ASSIGNMENTS" "END TABLE DATA")
  string(FIND "${sap}" "${table}" next)
  if(next LESS_EQUAL at)
    message(FATAL_ERROR "c.s2k: ${table} missing or out of order")
  endif()
  set(at ${next})
endforeach()
file(STRINGS ${OUT}/out/disp.txt rows REGEX "^ +[0-9]+ ")
list(LENGTH rows count)
if(count LESS 60)
  message(FATAL_ERROR "disp.txt holds ${count} bottom-ring joints")
endif()
foreach(name results.txt temp/yq_BaseData.dat temp/yq_FemData.dat temp/yq_Result.dat)
  if(NOT EXISTS ${OUT}/out/${name})
    message(FATAL_ERROR "${name} not written")
  endif()
endforeach()
qb_outside_check("ezdxf audit" EZDXF ${OUT}/out/contours.dxf --types SOLID --texts=)
qb_outside_check("contour maps apart" PYTHON ${CMAKE_CURRENT_LIST_DIR}/contour_maps_check.py ${OUT}/out/contours.dxf)
