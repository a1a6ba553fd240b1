# One headless run of an example folder: copies the example into a fresh
# folder, runs lxlrun there, checks the files it leaves (and that it leaves
# no other) and audits every figure with ezdxf.
# -D LXLRUN=<exe> -D EXAMPLE=<folder> -D WORK=<folder> -D PYTHON=<python3>
#    -D EZDXF_CHECK=<script> -D QUERY_TITLE=<start of the query title>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(EXISTS ${EXAMPLE}/ZadeZuz_LDJX.dat)
  file(COPY ${EXAMPLE}/ZadeZuz_LDJX.dat DESTINATION ${WORK})
endif()
execute_process(COMMAND ${LXLRUN} ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lxlrun failed (${status})")
endif()

set(expected ZadeZuz_LDJX.dat ZadeZuz_LDJX.res ZadeZuz_LDJX.res.fem ZadeZuz_LDJX.res.h2d ZadeZuz_LDJX_jss0.rtf
             ZadeZuz_LDJX_jt0.dxf ZadeZuz_LDJX_jt1.dxf ZadeZuz_LDJX_jt2.dxf)
file(GLOB left RELATIVE ${WORK} ${WORK}/*)
list(SORT left)
if(NOT left STREQUAL expected)
  message(FATAL_ERROR "files left: ${left}\nexpected: ${expected}")
endif()
file(READ ${WORK}/ZadeZuz_LDJX.res tag)
if(NOT tag STREQUAL "DockBench_YXXResult_V1.0\n")
  message(FATAL_ERROR "result file: '${tag}'")
endif()

if(NOT PYTHON)
  message("no python3: the figures are not audited")
  return()
endif()
set(titles_0 "计算简图(单位:mm)")
set(titles_1 "弯矩(kN.m),剪力(kN),支座反力(kN)")
set(titles_2 "${QUERY_TITLE}")
foreach(i 0 1 2)
  execute_process(COMMAND ${PYTHON} ${EZDXF_CHECK} ${WORK}/ZadeZuz_LDJX_jt${i}.dxf --types LINE,TEXT
                          --texts "${titles_${i}}"
                  RESULT_VARIABLE audit OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(audit EQUAL 77)
    message("ezdxf is not installed: the figures are not audited")
    return()
  endif()
  if(NOT audit EQUAL 0)
    message(FATAL_ERROR "figure ${i}: ${out}${err}")
  endif()
endforeach()
