# pierharness default on the committed scheme: exit 0, the project file
# saved equal to the fixture, the tables document through LibreOffice and
# within the page.
# -DHARNESS=<pierharness> -DFIXTURE=<pier-default fixture> -DOUT=<scratch folder>
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${HARNESS} default ${FIXTURE} ${OUT}/run
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pierharness default failed (${rc}): ${out}${err}")
endif()
foreach(name pier.xml pier.cb)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/run/${name} ${FIXTURE}/${name} RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${name} saved differs from the fixture")
  endif()
endforeach()
qb_outside_check("the tables document" LIBREOFFICE --rtf ${OUT}/run/tables.rtf ${OUT}/office "施工类型" "是否反算配筋")
qb_outside_check("the page width" PAGE_WIDTH ${OUT}/run/tables.rtf OUTPUT width)
string(STRIP "${width}" width)
if(NOT width STREQUAL "")
  message(FATAL_ERROR "the tables document does not fit the page: ${width}")
endif()
