# inputfit on a fresh folder (the tool's own example): every control of the
# tool's calculation dialog must be seen whole, at its own size and grown.
# -DINPUTFIT=<inputfit> -DCODE=<tool code> -DOUT=<scratch folder>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${INPUTFIT} ${CODE} ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "inputfit ${CODE} (${rc}):\n${out}${err}")
endif()
