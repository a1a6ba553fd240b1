# The page-fit check itself: a document whose numbers fit passes, and one
# with a number wider than its cell, one with its unit, and a minus sign
# that may wrap is refused with each named.
# -DFIXTURES=<folder with fits.rtf and breaks.rtf>
include(OutsideChecks)
qb_outside_check("a document whose numbers fit" PAGE_WIDTH ${FIXTURES}/fits.rtf RAN ran)
if(NOT ran)
  return()
endif()
execute_process(COMMAND ${QB_SYSTEM_PYTHON} ${QB_PAGE_WIDTH_CHECK} ${FIXTURES}/breaks.rtf
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "broken numbers passed the check (${status}): ${report}")
endif()
foreach(fault "minus sign of -23038.912 may wrap" "number 432000.000 wider than its cell"
              "23038.912 kN wider than its cell")
  string(FIND "${report}" "${fault}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the check did not say \"${fault}\":\n${report}")
  endif()
endforeach()
