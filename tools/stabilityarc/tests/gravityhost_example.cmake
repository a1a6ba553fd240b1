# The host-mode entry of StabilityArc called by the gravity-host harness on
# the host example: the entry's result 1, the data, result, figure and
# document files, the figure audited by ezdxf, the document within the page
# and opened by LibreOffice, no temporary drawing, and the scheme saved back
# as it came.
# -DGRAVITYHOST=<gravityhost> -DFIXTURE=<folder> -DOUT=<scratch folder>
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
set(work ${OUT}/work)
execute_process(COMMAND ${GRAVITYHOST} GRQW/StabilityArc.so JiSuanZhengTiWenDing ${FIXTURE} ${work}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gravityhost failed (${rc}): ${out}${err}")
endif()
string(REGEX MATCH "^[^\n]*" result "${out}")
if(NOT result STREQUAL "1")
  message(FATAL_ERROR "entry result '${result}': ${out}${err}")
endif()
foreach(name JiSuanZTWD.dat JiSuanZTWD.res JiSuanZTWD_jt0.dxf JiSuanZTWD_jss0.rtf)
  if(NOT EXISTS ${work}/${name})
    message(FATAL_ERROR "missing ${name}: ${out}${err}")
  endif()
endforeach()
file(READ ${work}/JiSuanZTWD.res res)
if(NOT res STREQUAL "ZTWDRes10\n")
  message(FATAL_ERROR "result file: '${res}'")
endif()
file(READ ${FIXTURE}/scheme.txt before)
file(READ ${work}/scheme.txt after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the entry changed the host's scheme")
endif()
file(GLOB leftovers ${work}/*ZTWDTmp*)
if(leftovers)
  message(FATAL_ERROR "temporary drawing left: ${leftovers}")
endif()
qb_outside_check("ezdxf audit" EZDXF ${work}/JiSuanZTWD_jt0.dxf --types LINE,TEXT,ARC --texts 安全系数,胸墙,沉箱主体)
qb_outside_check("the document within the page" PAGE_WIDTH ${work}/JiSuanZTWD_jss0.rtf)
qb_outside_check("LibreOffice check" LIBREOFFICE --rtf ${work}/JiSuanZTWD_jss0.rtf ${OUT}/office 整体稳定计算 抗滑力矩标准值
                 波浪力产生的滑动力矩设计值 集中力产生的滑动力矩设计值)
