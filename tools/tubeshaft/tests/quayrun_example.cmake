# quayrun PHC or DGZ on a copy of an example folder: the data file and the
# verdict "Prompt.txt" and nothing else (no result, no figure, no
# document); the verdict checked against the standard database by
# verdict_check.py, and opened by LibreOffice (as an .rtf copy).
# -DQUAYRUN=<quayrun> -DCODE=<PHC|DGZ> -DSTEM=<data file stem> -DKIND=<0|1>
# -DEXAMPLE=<folder> -DDATABASE=<standard database> -DVERDICT_CHECK=<script> -DOUT=<scratch folder>
# -DKEYS=<the capacities the verdict prints, comma-separated>
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/work)
file(COPY ${EXAMPLE}/ DESTINATION ${OUT}/work)
execute_process(COMMAND ${QUAYRUN} ${CODE} ${OUT}/work
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quayrun failed (${rc}): ${out}${err}")
endif()
file(GLOB left RELATIVE ${OUT}/work ${OUT}/work/*)
list(SORT left)
if(NOT left STREQUAL "${STEM}.dat;Prompt.txt")
  message(FATAL_ERROR "the folder holds: ${left}")
endif()
execute_process(COMMAND ${QB_SYSTEM_PYTHON} ${VERDICT_CHECK} ${OUT}/work/Prompt.txt ${DATABASE} ${KIND}
                        ${OUT}/work/${STEM}.dat
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the verdict does not match the database: ${out}${err}")
endif()
message(STATUS "${out}")
configure_file(${OUT}/work/Prompt.txt ${OUT}/Prompt.rtf COPYONLY)
string(REPLACE "," ";" keys "${KEYS}")
qb_outside_check("the verdict" LIBREOFFICE --rtf ${OUT}/Prompt.rtf ${OUT}/office "承载力验算" "抗裂验算" "此桩型" ${keys})
qb_outside_check("the verdict within the page" PAGE_WIDTH ${OUT}/Prompt.rtf)
