# JiSuanDiJiCZL called by the gravity-host harness on a two-route host
# example, with the stability file (L = 15 m, no combinations) in
# HostStability beside the work folder: the entry's result, the data file
# (version 7), the tag-only result file, the four documents (the first
# opened by LibreOffice with its key texts) and the bed-stress exchange
# file with one combination and its two stress lines per route.
# The two route figures are audited by ezdxf and hold both titles.
# -DGRAVITYHOST=<gravityhost> -DFIXTURE=<folder> -DOUT=<scratch folder>
# -DTYPES=<entity types the figures hold>
cmake_policy(SET CMP0007 NEW)
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/HostStability)
file(WRITE ${OUT}/HostStability/WenDing_Exchange.dat "2,15\n0\n0\n")
execute_process(COMMAND ${GRAVITYHOST} GRQW/BearingCheck.so JiSuanDiJiCZL ${FIXTURE} ${OUT}/work
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gravityhost failed (${rc}): ${out}${err}")
endif()
string(REGEX MATCH "^[^\n]*" result "${out}")
if(NOT result STREQUAL "1")
  message(FATAL_ERROR "entry result '${result}': ${out}${err}")
endif()
set(work ${OUT}/work)
foreach(name BearingCheck.dat BearingCheck.res DJYL_Exchange.dat BearingCheck_jss0.rtf BearingCheck_jss1.rtf
             BearingCheck_jss2.rtf BearingCheck_jss3.rtf)
  if(NOT EXISTS ${work}/${name})
    message(FATAL_ERROR "missing ${name}: ${out}${err}")
  endif()
endforeach()
file(READ ${work}/BearingCheck.res res)
if(NOT res STREQUAL "CZLRes10\n")
  message(FATAL_ERROR "result file: '${res}'")
endif()
file(STRINGS ${work}/BearingCheck.dat lines)
list(GET lines 0 version)
list(GET lines 1 settings)
if(NOT version STREQUAL "7" OR NOT settings MATCHES "^15\\.000000,0,")
  message(FATAL_ERROR "data file: ${version} / ${settings}")
endif()
# Per route: the count 1, the combination record, then its two stress lines
# (the first ends with the record version 1 and H1).
file(STRINGS ${work}/DJYL_Exchange.dat exchange)
list(GET exchange 0 count1)
if(NOT count1 STREQUAL "1")
  message(FATAL_ERROR "route 1 count: ${count1}")
endif()
set(stress 0)
foreach(line IN LISTS exchange)
  if(line MATCHES "^[-0-9.]+,[-0-9.]+,[-0-9.]+,[-0-9.]+,[-0-9.]+,[-0-9.]+,[-0-9.]+,[-0-9.]+,[-0-9.]+,[-0-9.]+,1,[-0-9.]+$")
    math(EXPR stress "${stress} + 1")
  endif()
endforeach()
if(NOT stress EQUAL 2)
  message(FATAL_ERROR "bed-stress records: ${stress} (want one per route)")
endif()
foreach(figure 0 1)
  set(dxf ${work}/BearingCheck_jt${figure}.dxf)
  if(NOT EXISTS ${dxf})
    message(FATAL_ERROR "missing BearingCheck_jt${figure}.dxf")
  endif()
  qb_outside_check("ezdxf audit of figure ${figure}" EZDXF ${dxf} --types ${TYPES} --texts 基床顶部应力,基床底部应力)
endforeach()
qb_outside_check("the document" LIBREOFFICE --rtf ${work}/BearingCheck_jss0.rtf ${OUT}/office
                 地基承载力验算计算 一、组合信息 二、计算结果 总竖)
