# quayrun of a section tool on a fresh copy of a fixture folder: exactly the
# files a calculation leaves, the data and result marks, both figures audited
# by ezdxf with their titles, the document opened by LibreOffice, and no
# temporary file in a private temporary folder.
# -DQUAYRUN=<exe> -DCODE=<LJM|ZJM> -DSTEM=<file stem> -DEXAMPLE=<folder> -DWORK=<folder>
# [-DTYPES=<entity kinds every figure holds>, default POLYLINE,TEXT]
include(OutsideChecks)
if(NOT DEFINED TYPES)
  set(TYPES POLYLINE,TEXT)
endif()
file(REMOVE_RECURSE ${WORK} ${WORK}-tmp)
file(MAKE_DIRECTORY ${WORK} ${WORK}-tmp)
file(COPY ${EXAMPLE}/${STEM}.dat DESTINATION ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK}-tmp ${QUAYRUN} ${CODE} ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quayrun failed (${status})")
endif()

set(expected Prompt.txt ${STEM}.dat ${STEM}.res ${STEM}_jss0.rtf ${STEM}_jt0.dxf ${STEM}_jt1.dxf)
file(GLOB left RELATIVE ${WORK} ${WORK}/*)
list(SORT left)
list(SORT expected)
if(NOT left STREQUAL expected)
  message(FATAL_ERROR "files left: ${left}\nexpected: ${expected}")
endif()
file(GLOB temporary ${WORK}-tmp/*)
if(temporary)
  message(FATAL_ERROR "temporary files left: ${temporary}")
endif()
# The section files start with their tag and carry a data / result mark.
foreach(kind data res)
  set(file ${WORK}/${STEM}.dat)
  set(mark ":data")
  if(kind STREQUAL res)
    set(file ${WORK}/${STEM}.res)
    set(mark ":result")
  endif()
  file(STRINGS ${file} head LIMIT_COUNT 2)
  list(GET head 1 second)
  if(NOT second MATCHES "^##.*${mark}$")
    message(FATAL_ERROR "${file}: no ${mark} mark: ${head}")
  endif()
endforeach()

qb_outside_check("the document" LIBREOFFICE --rtf ${WORK}/${STEM}_jss0.rtf ${WORK}-office)

set(title_0 "计算钢筋面积简图")
set(title_1 "尺寸简图")
foreach(i 0 1)
  qb_outside_check("figure ${i}" EZDXF ${WORK}/${STEM}_jt${i}.dxf --types ${TYPES} --texts "${title_${i}}")
endforeach()
