# quayrun ZTWD on a copy of an example folder (or on a fresh folder when
# EXAMPLE is empty): the data file (version 4), the tag-only result file,
# the result figure (ezdxf audit clean, holding the safety factor), the
# document that fits the page and that LibreOffice opens, and no temporary
# drawing left behind.
# -DQUAYRUN=<quayrun> -DEXAMPLE=<folder or ""> -DOUT=<scratch folder> -DPYTHON=<python3>
# -DEZDXF_CHECK=<script> -DRTF_CHECK=<script> -DWIDTH_CHECK=<script>
# -DK=<k> -DK_TOL=<tolerance>: the figure's safety factor within the tolerance of k.
# -DMOMENTS=<M_Rk;M_sd>: the document's resisting and sliding moments, each
# within 0.1 %, and the failing check.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/work)
set(work ${OUT}/work)
if(EXAMPLE)
  file(COPY ${EXAMPLE}/ DESTINATION ${work})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${QUAYRUN} ZTWD ${work}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quayrun failed (${rc}): ${out}${err}")
endif()
foreach(name ZadeZuz_ZTWD.dat ZadeZuz_ZTWD.res ZadeZuz_ZTWD_jt0.dxf ZadeZuz_ZTWD_jss0.rtf)
  if(NOT EXISTS ${work}/${name})
    message(FATAL_ERROR "missing ${name}")
  endif()
endforeach()
file(READ ${work}/ZadeZuz_ZTWD.res res)
if(NOT res STREQUAL "ZTWDRes10\n")
  message(FATAL_ERROR "result file: '${res}'")
endif()
file(STRINGS ${work}/ZadeZuz_ZTWD.dat first LIMIT_COUNT 1)
if(NOT first STREQUAL "4")
  message(FATAL_ERROR "data file line 1: ${first}")
endif()
file(GLOB leftovers ${work}/*ZTWDTmp*)
if(leftovers)
  message(FATAL_ERROR "temporary drawing left: ${leftovers}")
endif()

# The figure: audited, and its safety factor (the one text "…: k.kkk").
execute_process(COMMAND ${PYTHON} ${EZDXF_CHECK} ${work}/ZadeZuz_ZTWD_jt0.dxf --types LINE,TEXT,ARC --texts 安全系数
                RESULT_VARIABLE audit OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(audit EQUAL 77)
  message(STATUS "ezdxf not installed: audit skipped")
elseif(NOT audit EQUAL 0)
  message(FATAL_ERROR "ezdxf audit: ${report}")
endif()
if(DEFINED K AND NOT K STREQUAL "")
  file(STRINGS ${work}/ZadeZuz_ZTWD_jt0.dxf labels REGEX ": -?[0-9]+\\.[0-9][0-9][0-9]$")
  list(LENGTH labels count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "figure: ${count} safety-factor labels")
  endif()
  string(REGEX MATCH "-?[0-9]+\\.[0-9]+$" shown "${labels}")
  execute_process(COMMAND ${PYTHON} -c "import sys; sys.exit(0 if abs(${shown} - ${K}) <= ${K_TOL} else 1)"
                  RESULT_VARIABLE near)
  if(NOT near EQUAL 0)
    message(FATAL_ERROR "figure safety factor ${shown}, expected ${K} ± ${K_TOL}")
  endif()
endif()

# The document: within the page, opened by LibreOffice, and its moments.
execute_process(COMMAND ${PYTHON} ${WIDTH_CHECK} ${work}/ZadeZuz_ZTWD_jss0.rtf RESULT_VARIABLE fits OUTPUT_VARIABLE report)
if(NOT fits EQUAL 0)
  message(FATAL_ERROR "the document does not fit the page:\n${report}")
endif()
set(texts 整体稳定计算 一、已知条件 抗滑力矩标准值 滑动力矩设计值)
if(MOMENTS)
  list(APPEND texts 整体稳定不满足)
endif()
execute_process(COMMAND sh ${RTF_CHECK} --rtf ${work}/ZadeZuz_ZTWD_jss0.rtf ${OUT}/office ${texts}
                RESULT_VARIABLE opened OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(opened EQUAL 77)
  message(STATUS "LibreOffice not installed: document check skipped")
  return()
elseif(NOT opened EQUAL 0)
  message(FATAL_ERROR "LibreOffice check: ${report}")
endif()
if(MOMENTS)
  file(READ ${OUT}/office/demo.txt text)
  list(GET MOMENTS 0 resisting)
  list(GET MOMENTS 1 sliding)
  foreach(pair "抗滑力矩标准值 MRk: ;${resisting}" "滑动力矩设计值 Msd: ;${sliding}")
    list(GET pair 0 label)
    list(GET pair 1 expected)
    string(REGEX MATCH "${label}([0-9.]+)" found "${text}")
    set(value ${CMAKE_MATCH_1})
    execute_process(COMMAND ${PYTHON} -c "import sys; sys.exit(0 if abs(${value} / ${expected} - 1) <= 0.001 else 1)"
                    RESULT_VARIABLE near)
    if(NOT value OR NOT near EQUAL 0)
      message(FATAL_ERROR "${label}'${value}', expected ${expected} within 0.1 %")
    endif()
  endforeach()
endif()
