# caissonharness on a fixture folder: exit 0 with the document, the result
# file, the steel files and the diagrams; LibreOffice opens the document
# with the slab's size heading and the seismic note, its tables fit the
# page, ezdxf audits every diagram. A damaged copy of the fixture gives
# exit 2 and writes nothing.
# -DHARNESS=<caissonharness> -DFIXTURE=<fixture folder> -DOUT=<scratch folder>
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/work ${OUT}/damaged ${OUT}/none)
execute_process(COMMAND ${HARNESS} ${FIXTURE} ${OUT}/work
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "caissonharness failed (${rc}): ${out}${err}")
endif()
foreach(name caisson.rtf caisson-result.dat wall1.steel slab.steel wall1-g1-c1-p1.dxf slab-g1-c1.dxf)
  if(NOT EXISTS ${OUT}/work/${name})
    message(FATAL_ERROR "missing ${name}: ${out}${err}")
  endif()
endforeach()

file(READ ${FIXTURE}/caisson.dat bytes)
string(LENGTH "${bytes}" length)
math(EXPR half "${length} / 2")
string(SUBSTRING "${bytes}" 0 ${half} cut)
file(WRITE ${OUT}/damaged/caisson.dat "${cut}")
execute_process(COMMAND ${HARNESS} ${OUT}/damaged ${OUT}/none
                RESULT_VARIABLE rc ERROR_VARIABLE err)
file(GLOB written ${OUT}/none/*)
if(NOT rc EQUAL 2 OR err STREQUAL "" OR written)
  message(FATAL_ERROR "a damaged fixture: exit ${rc}, '${err}', wrote '${written}'")
endif()

qb_outside_check("the document" LIBREOFFICE --rtf ${OUT}/work/caisson.rtf ${OUT}/office "2.1 尺寸" "地震组合不计算裂缝")
qb_outside_check("the page width" PAGE_WIDTH ${OUT}/work/caisson.rtf OUTPUT width)
string(STRIP "${width}" width)
if(NOT width STREQUAL "")
  message(FATAL_ERROR "the document does not fit the page: ${width}")
endif()
file(GLOB drawings ${OUT}/work/*.dxf)
foreach(drawing IN LISTS drawings)
  qb_outside_check("ezdxf audit" EZDXF ${drawing} --types LINE,TEXT --texts 承载能力极限状态)
endforeach()
