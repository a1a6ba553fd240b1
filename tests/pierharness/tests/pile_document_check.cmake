# pierharness pile on the committed fixture: exit 0 with every closed form
# met, then the capacity document through LibreOffice and the page width.
# -DHARNESS=<pierharness> -DFIXTURE=<fixture folder> -DOUT=<scratch folder>
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${HARNESS} pile ${FIXTURE} ${OUT}/run
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pierharness pile failed (${rc}): ${out}${err}")
endif()
qb_outside_check("the capacity document" LIBREOFFICE --rtf ${OUT}/run/pile-qk.rtf ${OUT}/office "桩端：qR")
qb_outside_check("the page width" PAGE_WIDTH ${OUT}/run/pile-qk.rtf OUTPUT width)
string(STRIP "${width}" width)
if(NOT width STREQUAL "")
  message(FATAL_ERROR "the capacity document does not fit the page: ${width}")
endif()
