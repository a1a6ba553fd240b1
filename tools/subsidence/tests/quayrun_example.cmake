# quayrun CJ on a copy of an example folder (or on a fresh folder when
# EXAMPLE is empty): the data file (version 1), the tag-only result file,
# the result figure (ezdxf audit clean, holding its title) and the document
# (opened by LibreOffice, holding FINAL when given).
# -DQUAYRUN=<quayrun> -DEXAMPLE=<folder or ""> -DOUT=<scratch folder> -DFINAL=<text or "">
# -DPYTHON=<python3> -DEZDXF_CHECK=<script> -DRTF_CHECK=<script>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/work)
set(work ${OUT}/work)
if(EXAMPLE)
  file(COPY ${EXAMPLE}/ DESTINATION ${work})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${QUAYRUN} CJ ${work}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quayrun failed (${rc}): ${out}${err}")
endif()
foreach(name ZadeZuz_ChenJiang.dat ZadeZuz_ChenJiang.res ZadeZuz_ChenJiang_jt0.dxf ZadeZuz_ChenJiang_jss0.rtf)
  if(NOT EXISTS ${work}/${name})
    message(FATAL_ERROR "missing ${name}")
  endif()
endforeach()
file(READ ${work}/ZadeZuz_ChenJiang.res res)
if(NOT res STREQUAL "CJTRes10\n")
  message(FATAL_ERROR "result file: '${res}'")
endif()
file(STRINGS ${work}/ZadeZuz_ChenJiang.dat lines)
list(GET lines 0 version)
list(GET lines 1 parameters)
if(NOT version STREQUAL "1")
  message(FATAL_ERROR "data file version: ${version}")
endif()
if(NOT EXAMPLE AND NOT parameters MATCHES "^-1\\.000000,0\\.000000,5\\.000000,30\\.000000,40\\.000000,10\\.000000,")
  message(FATAL_ERROR "a fresh folder did not run on the defaults: ${parameters}")
endif()
execute_process(COMMAND ${PYTHON} ${EZDXF_CHECK} ${work}/ZadeZuz_ChenJiang_jt0.dxf --types LINE,TEXT
                        --texts 沉降计算结果简图
                RESULT_VARIABLE audit OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(audit EQUAL 77)
  message(STATUS "ezdxf not installed: audit skipped")
elseif(NOT audit EQUAL 0)
  message(FATAL_ERROR "ezdxf audit of the figure: ${report}")
endif()
set(texts 沉降计算 二、计算结果)
if(FINAL)
  list(APPEND texts "${FINAL}")
endif()
execute_process(COMMAND sh ${RTF_CHECK} --rtf ${work}/ZadeZuz_ChenJiang_jss0.rtf ${OUT}/office ${texts}
                RESULT_VARIABLE office OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(office EQUAL 77)
  message(STATUS "LibreOffice not installed: document check skipped")
elseif(NOT office EQUAL 0)
  message(FATAL_ERROR "the document: ${report}")
endif()
