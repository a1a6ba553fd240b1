# tendonharness wharfbeam on the beam and the slab: the summaries are the
# ones the calculator's tests keep, byte for byte, and the verdict dumps are
# written.
# -DHARNESS=<tendonharness> -DOUT=<scratch folder> -DEXPECTED=<summary fixtures>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(scenario beam slab)
  execute_process(COMMAND ${HARNESS} wharfbeam ${scenario} ${OUT}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tendonharness wharfbeam ${scenario} failed (${rc}): ${out}${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${scenario}_summary.txt
                          ${EXPECTED}/${scenario}_summary.txt RESULT_VARIABLE differs)
  if(differs)
    file(READ ${OUT}/${scenario}_summary.txt summary)
    message(FATAL_ERROR "the ${scenario} summary differs from ${EXPECTED}/${scenario}_summary.txt:\n${summary}")
  endif()
  file(STRINGS ${OUT}/${scenario}_verdicts.txt verdicts LIMIT_COUNT 1)
  if(NOT verdicts MATCHES "^result ")
    message(FATAL_ERROR "the ${scenario} verdict dump starts '${verdicts}'")
  endif()
endforeach()
