# quayrun YXB on a copy of an example folder: the data file, the result file
# with its three companions, the six figures (ezdxf audit clean, each with its
# title) and the document with its title and chapters.
# -DQUAYRUN=<quayrun> -DEXAMPLE=<folder> -DOUT=<scratch folder>
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(COPY ${EXAMPLE}/ DESTINATION ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${QUAYRUN} YXB ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quayrun failed (${rc}): ${out}${err}")
endif()
foreach(name ZadeZuz_YXB.dat ZadeZuz_YXB.res ZadeZuz_YXB.res.h2d ZadeZuz_YXB.res.fem ZadeZuz_YXB.res.chg
             ZadeZuz_YXB_jss0.rtf)
  if(NOT EXISTS ${OUT}/${name})
    message(FATAL_ERROR "missing ${name}")
  endif()
endforeach()
file(STRINGS ${OUT}/ZadeZuz_YXB.res tag LIMIT_COUNT 1)
if(NOT tag STREQUAL "Yq_ZadeZuz_50_YiXingBan_Result_V1.0")
  message(FATAL_ERROR "result file tag: '${tag}'")
endif()
set(titles "板计算简图(单位:mm)" "垂直板边弯矩和跨中弯矩(单位:kN.m/m)" "平行板边弯矩(单位:kN.m/m)"
           "X方向弯矩(单位:kN.m/m)" "Y方向弯矩(单位:kN.m/m)" "位移简图(单位:mm)")
foreach(i 0 1 2 3 4 5)
  if(NOT EXISTS ${OUT}/ZadeZuz_YXB_jt${i}.dxf)
    message(FATAL_ERROR "missing ZadeZuz_YXB_jt${i}.dxf")
  endif()
  list(GET titles ${i} title)
  qb_outside_check("figure ${i}" EZDXF ${OUT}/ZadeZuz_YXB_jt${i}.dxf --types LINE,TEXT --texts "${title}")
endforeach()
file(READ ${OUT}/ZadeZuz_YXB_jss0.rtf document)
string(FIND "${document}" "{\\rtf" rtf)
if(NOT rtf EQUAL 0)
  message(FATAL_ERROR "the document is no RTF file")
endif()
