# femharness3d run on plate.dat: contours.dxf audited by ezdxf with its
# titles decoded, and the displacement and σx maps apart, each beside its
# own colour key.
# -DHARNESS=<femharness3d> -DFIXTURES=<fixtures folder> -DOUT=<scratch folder>
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${HARNESS} run ${FIXTURES}/plate.dat ${OUT}/p.s2k ${OUT}/out
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "femharness3d run failed (${rc}): ${out}${err}")
endif()
qb_outside_check("ezdxf audit" EZDXF ${OUT}/out/contours.dxf --types SOLID,TEXT "--texts=位移,σx")
qb_outside_check("two maps with their keys" PYTHON ${CMAKE_CURRENT_LIST_DIR}/contour_maps_check.py ${OUT}/out/contours.dxf)
