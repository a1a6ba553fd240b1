# quayrun on a fresh folder for each tool code; LibreOffice converts every
# document it left that closes with an "END=====" rule, and the page that
# holds the rule must hold more than the rule.
# -DQUAYRUN=<quayrun> -DCODES=<code;...> -DOUT=<scratch folder>
include(OutsideChecks)
foreach(code IN LISTS CODES)
  set(folder ${OUT}/${code})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${QUAYRUN} ${code} ${folder}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "quayrun ${code} failed (${rc}): ${out}${err}")
  endif()
  file(GLOB documents ${folder}/*.rtf)
  foreach(document IN LISTS documents)
    file(STRINGS ${document} closing REGEX "END=====")
    if(NOT closing)
      continue()
    endif()
    get_filename_component(name ${document} NAME_WE)
    qb_outside_check("${name} of ${code} closes on a page with more than its rule" LIBREOFFICE
                     --closing-text "END=====" --rtf ${document} ${folder}/${name}_office)
  endforeach()
endforeach()
