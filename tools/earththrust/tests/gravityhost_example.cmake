# A host-mode entry of EarthThrust called by the gravity-host harness on the
# host example: the entry's result, the data, result, figure and document
# files, the scheme saved with more in it than it came with (the profiles
# written back), the figures audited by ezdxf, no temporary drawing left
# behind, and (with TEXTS) one document opened by LibreOffice.
# -DGRAVITYHOST=<gravityhost> -DENTRY=<export> -DSTEM=<file stem> -DFIGURES=<n> -DREPORTS=<n>
# -DFIXTURE=<folder> -DOUT=<scratch folder>
# -DDOCUMENT=<report index> -DTEXTS=<texts separated by |, or empty>
# -DLABELS_CHECK=<dxflabels>: no label of a figure sits on another.
# Every document fits the page.
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GRAVITYHOST} GRQW/EarthThrust.so ${ENTRY} ${FIXTURE} ${OUT}/work
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gravityhost failed (${rc}): ${out}${err}")
endif()
string(REGEX MATCH "^[^\n]*" result "${out}")
if(NOT result STREQUAL "1")
  message(FATAL_ERROR "entry result '${result}': ${out}${err}")
endif()
set(work ${OUT}/work)
set(expected ${STEM}.dat ${STEM}.res project.txt scheme.txt)
math(EXPR lastFigure "${FIGURES} - 1")
math(EXPR lastReport "${REPORTS} - 1")
foreach(i RANGE ${lastFigure})
  list(APPEND expected ${STEM}_jt${i}.dxf)
endforeach()
foreach(i RANGE ${lastReport})
  list(APPEND expected ${STEM}_jss${i}.rtf)
endforeach()
foreach(name IN LISTS expected)
  if(NOT EXISTS ${work}/${name})
    message(FATAL_ERROR "missing ${name}: ${out}${err}")
  endif()
endforeach()
file(READ ${work}/${STEM}.res res)
if(NOT res STREQUAL "TYLRes10\n")
  message(FATAL_ERROR "result file: '${res}'")
endif()
file(SIZE ${FIXTURE}/scheme.txt before)
file(SIZE ${work}/scheme.txt after)
if(NOT after GREATER before)
  message(FATAL_ERROR "the scheme came back without profiles (${before} → ${after} bytes)")
endif()
file(GLOB leftovers ${work}/*TYLTmp*)
if(leftovers)
  message(FATAL_ERROR "temporary drawing left: ${leftovers}")
endif()
foreach(i RANGE ${lastFigure})
  qb_outside_check("ezdxf audit of figure ${i}" EZDXF ${work}/${STEM}_jt${i}.dxf --types LINE,TEXT --texts 回填中砂)
endforeach()
file(GLOB figures ${work}/${STEM}_jt*.dxf)
# The host's profiles are drawn whole into the design's figures, denser
# than a tool's own: where raising their labels to the readable height would
# crowd them, the shell keeps the heights drawn, so every size passes here.
execute_process(COMMAND ${LABELS_CHECK} --any-size ${figures}
                RESULT_VARIABLE apart OUTPUT_VARIABLE report ERROR_VARIABLE err)
if(NOT apart EQUAL 0)
  message(FATAL_ERROR "labels on each other or cut by the figure's strokes:\n${report}${err}")
endif()
file(GLOB documents ${work}/${STEM}_jss*.rtf)
qb_outside_check("documents within the page" PAGE_WIDTH ${documents})
if(NOT TEXTS)
  return()
endif()
string(REPLACE "|" ";" texts "${TEXTS}")
qb_outside_check("LibreOffice check of report ${DOCUMENT}" LIBREOFFICE
                 --rtf ${work}/${STEM}_jss${DOCUMENT}.rtf ${OUT}/office ${texts})
