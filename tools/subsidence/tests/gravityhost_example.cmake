# JiSuanChenJiang called by the gravity-host harness on a host example, with
# the stability file (L = 15 m) in HostStability beside the work folder:
# the entry's result, the data file (version 2), the tag-only result file,
# one document per operating condition (REPORTS), no figure, and the first
# document opened by LibreOffice with its key texts and the bed-stress lines
# TEXTS (separated by |).
# -DGRAVITYHOST=<gravityhost> -DFIXTURE=<folder> -DOUT=<scratch folder> -DREPORTS=<1 or 2>
# -DTEXTS=<texts>
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/HostStability)
file(WRITE ${OUT}/HostStability/WenDing_Exchange.dat "0,15\n0\n")
execute_process(COMMAND ${GRAVITYHOST} GRQW/Subsidence.so JiSuanChenJiang ${FIXTURE} ${OUT}/work
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gravityhost failed (${rc}): ${out}${err}")
endif()
string(REGEX MATCH "^[^\n]*" result "${out}")
if(NOT result STREQUAL "1")
  message(FATAL_ERROR "entry result '${result}': ${out}${err}")
endif()
set(work ${OUT}/work)
math(EXPR last "${REPORTS} - 1")
set(expected Subsidence.dat Subsidence.res)
foreach(i RANGE ${last})
  list(APPEND expected Subsidence_jss${i}.rtf)
endforeach()
foreach(name IN LISTS expected)
  if(NOT EXISTS ${work}/${name})
    message(FATAL_ERROR "missing ${name}: ${out}${err}")
  endif()
endforeach()
if(EXISTS ${work}/Subsidence_jss${REPORTS}.rtf)
  message(FATAL_ERROR "one document too many")
endif()
file(GLOB figures ${work}/Subsidence_jt*.dxf)
if(figures)
  message(FATAL_ERROR "the host mode draws no figure: ${figures}")
endif()
file(READ ${work}/Subsidence.res res)
if(NOT res STREQUAL "CJRes10\n")
  message(FATAL_ERROR "result file: '${res}'")
endif()
file(STRINGS ${work}/Subsidence.dat lines LIMIT_COUNT 1)
if(NOT lines STREQUAL "2")
  message(FATAL_ERROR "data file version: ${lines}")
endif()
string(REPLACE "|" ";" texts "${TEXTS}")
qb_outside_check("the document" LIBREOFFICE --rtf ${work}/Subsidence_jss0.rtf ${OUT}/office 地基沉降计算 前趾 后趾
                 最终沉降 填料产生的边载 ${texts})
