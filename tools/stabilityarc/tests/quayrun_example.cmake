# quayrun ZTWD on a copy of an example folder (or on a fresh folder when
# EXAMPLE is empty): the data file (version 4), the tag-only result file,
# the result figure (ezdxf audit clean, holding the safety factor), the
# document that fits the page and that LibreOffice opens, and no temporary
# drawing left behind.
# -DQUAYRUN=<quayrun> -DEXAMPLE=<folder or ""> -DOUT=<scratch folder>
# -DK=<k> -DK_TOL=<tolerance>: the figure's safety factor within the tolerance of k.
# -DSAVES_EXAMPLE=ON: the data file saved is the example's, byte for byte.
# -DMOMENTS=<M_Rk;M_sd>: the document's resisting and sliding moments, each
# within 0.1 %, and the failing check.
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/work)
set(work ${OUT}/work)
if(EXAMPLE)
  file(COPY ${EXAMPLE}/ DESTINATION ${work})
endif()
execute_process(COMMAND ${QUAYRUN} ZTWD ${work}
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
if(SAVES_EXAMPLE)
  file(READ ${EXAMPLE}/ZadeZuz_ZTWD.dat given HEX)
  file(READ ${work}/ZadeZuz_ZTWD.dat saved HEX)
  if(NOT saved STREQUAL given)
    message(FATAL_ERROR "the run saved another data file than the example's")
  endif()
endif()
file(GLOB leftovers ${work}/*ZTWDTmp*)
if(leftovers)
  message(FATAL_ERROR "temporary drawing left: ${leftovers}")
endif()

# The figure: audited, and its safety factor (the one text "…: k.kkk").
qb_outside_check("ezdxf audit" EZDXF ${work}/ZadeZuz_ZTWD_jt0.dxf --types LINE,TEXT,ARC --texts 安全系数)
if(DEFINED K AND NOT K STREQUAL "")
  file(STRINGS ${work}/ZadeZuz_ZTWD_jt0.dxf labels REGEX ": -?[0-9]+\\.[0-9][0-9][0-9]$")
  list(LENGTH labels count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "figure: ${count} safety-factor labels")
  endif()
  string(REGEX MATCH "-?[0-9]+\\.[0-9]+$" shown "${labels}")
  qb_outside_check("figure safety factor ${shown}, expected ${K} ± ${K_TOL}" PYTHON
                   -c "import sys; sys.exit(0 if abs(${shown} - ${K}) <= ${K_TOL} else 1)")
endif()

# The document: within the page, opened by LibreOffice, and its moments.
qb_outside_check("the document within the page" PAGE_WIDTH ${work}/ZadeZuz_ZTWD_jss0.rtf)
set(texts 整体稳定计算 一、已知条件 抗滑力矩标准值 滑动力矩设计值)
if(MOMENTS)
  list(APPEND texts 整体稳定不满足)
endif()
qb_outside_check("LibreOffice check" LIBREOFFICE --rtf ${work}/ZadeZuz_ZTWD_jss0.rtf ${OUT}/office ${texts}
                 RAN opened)
# The moments are read from LibreOffice's text of the document.
if(MOMENTS AND opened)
  file(READ ${OUT}/office/demo.txt text)
  list(GET MOMENTS 0 resisting)
  list(GET MOMENTS 1 sliding)
  foreach(pair "抗滑力矩标准值 MRk: ;${resisting}" "滑动力矩设计值 Msd: ;${sliding}")
    list(GET pair 0 label)
    list(GET pair 1 expected)
    string(REGEX MATCH "${label}([0-9.]+)" found "${text}")
    set(value ${CMAKE_MATCH_1})
    if(NOT value)
      message(FATAL_ERROR "${label} not found, expected ${expected}")
    endif()
    qb_outside_check("${label}'${value}', expected ${expected} within 0.1 %" PYTHON
                     -c "import sys; sys.exit(0 if abs(${value} / ${expected} - 1) <= 0.001 else 1)")
  endforeach()
endif()
