# quayrun LDDM on a fresh copy of the default example: exactly the files a
# calculation leaves, the data and result tags, the envelope figure audited
# by ezdxf with its titles, the document's runs and largest moment, and the
# document opened by LibreOffice; no temporary file.
# -DQUAYRUN=<exe> -DEXAMPLE=<folder> -DCHECK=<lddm_document_check.py> -DWORK=<folder>
include(OutsideChecks)
set(STEM ZadeZuz_6DDM)
file(REMOVE_RECURSE ${WORK} ${WORK}-tmp)
file(MAKE_DIRECTORY ${WORK} ${WORK}-tmp)
file(COPY ${EXAMPLE}/${STEM}.dat DESTINATION ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK}-tmp ${QUAYRUN} LDDM ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quayrun failed (${status})")
endif()

set(expected ${STEM}.dat ${STEM}.res ${STEM}_jss0.rtf ${STEM}_jt0.dxf)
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
if(NOT res STREQUAL "6DDMGKRes10\n")
  message(FATAL_ERROR "result file: '${res}'")
endif()

qb_outside_check("the envelope figure" EZDXF ${WORK}/${STEM}_jt0.dxf --types TEXT --texts "剪力包络图,弯矩包络图")
qb_outside_check("the document's runs" PYTHON ${CHECK} ${WORK}/${STEM}_jss0.rtf)
qb_outside_check("the document" LIBREOFFICE --rtf ${WORK}/${STEM}_jss0.rtf ${WORK}-office
                 "吊高数：2" "451.853" "详细结果")
qb_outside_check("the page width" PAGE_WIDTH ${WORK}/${STEM}_jss0.rtf)
