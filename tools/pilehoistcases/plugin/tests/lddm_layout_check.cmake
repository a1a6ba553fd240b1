# quayrun LDDM on a copy of the default example, then its document through
# LibreOffice: the hoisting picture on page 1, after the conditions.
# -DQUAYRUN=<exe> -DEXAMPLE=<folder> -DCHECK=<lddm_layout_check.py> -DWORK=<folder>
include(OutsideChecks)
set(STEM ZadeZuz_6DDM)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${EXAMPLE}/${STEM}.dat DESTINATION ${WORK})
execute_process(COMMAND ${QUAYRUN} LDDM ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quayrun failed (${status}): ${out}${err}")
endif()
qb_outside_check("the document" LIBREOFFICE --rtf ${WORK}/${STEM}_jss0.rtf ${WORK}/office "吊运简图" RAN converted)
if(converted)
  qb_outside_check("the picture's page" PYTHON ${CHECK} ${WORK}/office/demo.pdf)
endif()
