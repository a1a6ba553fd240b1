# A host-mode entry run by the gravity-host harness on a host example, then
# its calculation document converted by LibreOffice must not exceed a page
# count.
# -DGRAVITYHOST=<gravityhost> -DPLUGIN=<GRQW/<tool>.so> -DENTRY=<export> -DFIXTURE=<folder>
# -DOUT=<scratch folder> -DDOCUMENT=<document file name> -DMAX_PAGES=<n>
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GRAVITYHOST} ${PLUGIN} ${ENTRY} ${FIXTURE} ${OUT}/work
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gravityhost failed (${rc}): ${out}${err}")
endif()
if(NOT EXISTS ${OUT}/work/${DOCUMENT})
  message(FATAL_ERROR "no ${DOCUMENT}: ${out}${err}")
endif()
qb_outside_check("page count of ${DOCUMENT}" LIBREOFFICE --max-pages ${MAX_PAGES} --rtf ${OUT}/work/${DOCUMENT} ${OUT}/office
                 RAN counted OUTPUT report)
if(counted)
  message(STATUS "${DOCUMENT}: ${report}")
endif()
