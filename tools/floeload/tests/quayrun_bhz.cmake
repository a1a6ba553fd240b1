# quayrun BHZ on a folder that does not exist: the tool calculates the
# defaults once, prints the result text with FI = 290.510 kN, succeeds,
# and leaves no folder (it keeps no files).
# -DQUAYRUN=<exe> -DOUT=<scratch folder>
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${QUAYRUN} BHZ ${OUT}/example
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quayrun BHZ failed (${status}): ${out}${err}")
endif()
foreach(text "极限挤压冰力标准值：" "      = 290.510(kN)")
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the result text lacks '${text}': ${out}")
  endif()
endforeach()
if(EXISTS ${OUT})
  message(FATAL_ERROR "quayrun BHZ made ${OUT}")
endif()
