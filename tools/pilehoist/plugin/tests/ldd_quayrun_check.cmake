# quayrun LDD on a fresh copy of the default example: exactly the files a
# calculation leaves, the data and result tags, both figures audited by
# ezdxf with their titles, the document's numbers against plain statics,
# and the document opened by LibreOffice; no temporary file.
# -DQUAYRUN=<exe> -DEXAMPLE=<folder> -DCHECK=<ldd_document_check.py> -DWORK=<folder>
include(OutsideChecks)
set(STEM ZadeZuz_6DD)
file(REMOVE_RECURSE ${WORK} ${WORK}-tmp)
file(MAKE_DIRECTORY ${WORK} ${WORK}-tmp)
file(COPY ${EXAMPLE}/${STEM}.dat DESTINATION ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK}-tmp ${QUAYRUN} LDD ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quayrun failed (${status})")
endif()

set(expected ${STEM}.dat ${STEM}.res ${STEM}_jss0.rtf ${STEM}_jt0.dxf ${STEM}_jt1.dxf)
file(GLOB left RELATIVE ${WORK} ${WORK}/*)
list(REMOVE_ITEM left Prompt.txt)
list(SORT left)
list(SORT expected)
if(NOT left STREQUAL expected)
  message(FATAL_ERROR "files left: ${left}\nexpected: ${expected}")
endif()
file(GLOB temporary ${WORK}-tmp/*)
if(temporary)
  message(FATAL_ERROR "temporary files left: ${temporary}")
endif()
file(STRINGS ${WORK}/${STEM}.dat head LIMIT_COUNT 1)
if(NOT head STREQUAL "MT6DD_V10")
  message(FATAL_ERROR "data file tag: ${head}")
endif()
file(READ ${WORK}/${STEM}.res res)
if(NOT res STREQUAL "6DDRes10\n")
  message(FATAL_ERROR "result file: '${res}'")
endif()

qb_outside_check("figure 0" EZDXF ${WORK}/${STEM}_jt0.dxf --types TEXT --texts "O")
qb_outside_check("figure 1" EZDXF ${WORK}/${STEM}_jt1.dxf --types TEXT --texts "剪力图,弯矩图")
qb_outside_check("the document's numbers" PYTHON ${CHECK} ${WORK}/${STEM}_jss0.rtf ${WORK}/${STEM}.dat)
qb_outside_check("the document" LIBREOFFICE --rtf ${WORK}/${STEM}_jss0.rtf ${WORK}-office
                 "451.853" "14.000" "桩身内力")
qb_outside_check("the page width" PAGE_WIDTH ${WORK}/${STEM}_jss0.rtf)
