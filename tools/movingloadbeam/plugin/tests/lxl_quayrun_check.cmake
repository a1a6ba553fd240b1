# quayrun LXL on a fresh copy of an example folder: the files it leaves
# (and no other), the data file's tag, the result file's tag line, the
# document's condition lines, every figure audited by ezdxf with its titles,
# and the labels of the force diagrams against the example's closed forms.
# -D QUAYRUN=<exe> -D EXAMPLE=<folder> -D WORK=<folder>
#    -D LABELS_CHECK=<script> -D NUMBERS=<a,b,…> -D QUERY_TITLE=<start of the query title>
include(OutsideChecks)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${EXAMPLE}/ZadeZuz_LDJX.dat DESTINATION ${WORK})
execute_process(COMMAND ${QUAYRUN} LXL ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quayrun failed (${status})")
endif()

set(expected ZadeZuz_LDJX.dat ZadeZuz_LDJX.res ZadeZuz_LDJX.res.fem ZadeZuz_LDJX.res.h2d ZadeZuz_LDJX_jss0.rtf
             ZadeZuz_LDJX_jt0.dxf ZadeZuz_LDJX_jt1.dxf ZadeZuz_LDJX_jt2.dxf)
file(GLOB left RELATIVE ${WORK} ${WORK}/*)
list(SORT left)
if(NOT left STREQUAL expected)
  message(FATAL_ERROR "files left: ${left}\nexpected: ${expected}")
endif()
file(STRINGS ${WORK}/ZadeZuz_LDJX.dat first LIMIT_COUNT 1)
if(NOT first STREQUAL "DockBench_YXXData_V1.0")
  message(FATAL_ERROR "data file line 1: '${first}'")
endif()
file(READ ${WORK}/ZadeZuz_LDJX.res tag)
if(NOT tag STREQUAL "DockBench_YXXResult_V1.0\n")
  message(FATAL_ERROR "result file: '${tag}'")
endif()

# LibreOffice opens the document, which holds its headings and conditions.
qb_outside_check("the document" LIBREOFFICE --rtf ${WORK}/ZadeZuz_LDJX_jss0.rtf ${WORK}-office
                 "计算条件" "均布恒载" "恒载分项系数" "流动机械数目")

set(titles_0 "计算简图(单位:mm)")
set(titles_1 "弯矩(kN.m),剪力(kN),支座反力(kN)")
set(titles_2 "${QUERY_TITLE}")
foreach(i 0 1 2)
  qb_outside_check("figure ${i}" EZDXF ${WORK}/ZadeZuz_LDJX_jt${i}.dxf --types LINE,TEXT --texts "${titles_${i}}")
endforeach()
if(NUMBERS)
  qb_outside_check("figure 2 labels" PYTHON ${LABELS_CHECK} ${WORK}/ZadeZuz_LDJX_jt1.dxf --rel 1e-4 --values=${NUMBERS})
endif()
