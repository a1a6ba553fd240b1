# quayrun on a copy of an example folder (none: a fresh folder, the tool's
# default example), then no two labels of any figure it left may sit on
# each other, no text be under the least readable height, nor (unless
# LABELS_ONLY) a curve, symbol or coloured band cut a label.
# -DQUAYRUN=<quayrun> -DCODE=<tool code> [-DEXAMPLE=<folder>] -DOUT=<scratch folder>
# -DLABELS_CHECK=<dxflabels> [-DLABELS_ONLY=1]
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
if(EXAMPLE)
  file(GLOB inputs ${EXAMPLE}/*)
  file(COPY ${inputs} DESTINATION ${OUT})
endif()
execute_process(COMMAND ${QUAYRUN} ${CODE} ${OUT}/
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quayrun ${CODE} failed (${rc}): ${out}${err}")
endif()
file(GLOB figures ${OUT}/*.dxf)
if(NOT figures)
  message(FATAL_ERROR "quayrun ${CODE} left no figure")
endif()
set(only)
if(LABELS_ONLY)
  set(only --labels-only)
endif()
execute_process(COMMAND ${LABELS_CHECK} ${figures} ${only}
                RESULT_VARIABLE apart OUTPUT_VARIABLE report ERROR_VARIABLE err)
if(NOT apart EQUAL 0)
  message(FATAL_ERROR "labels on each other, too small or cut by the figure's strokes:\n${report}${err}")
endif()
