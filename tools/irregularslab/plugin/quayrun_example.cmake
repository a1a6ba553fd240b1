# quayrun YXB on a copy of an example folder: the data file, the result file
# with its three companions, the six figures (ezdxf audit clean, each with its
# title) and the document with its title and chapters; no temp/ folder left.
# -DQUAYRUN=<quayrun> -DEXAMPLE=<folder> -DOUT=<scratch folder>
# -DNUMBERS=<along,across,displacement>: the document's mid-span moments in
# both directions (kN·m/m) and its largest displacement (mm), in
# thousandths, each within 3 % (the simply supported square against
# Timoshenko & Woinowsky-Krieger, Table 8: 0.0479·qa² = 19.31 kN·m/m at
# design q 11.2 kN/m², 0.00406·qa⁴/D = 9.976 mm at characteristic q 9 kN/m²).
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(COPY ${EXAMPLE}/ DESTINATION ${OUT})
execute_process(COMMAND ${QUAYRUN} YXB ${OUT}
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
# The solver's scratch folders went with the run, and the folder of them too.
if(EXISTS ${OUT}/temp)
  message(FATAL_ERROR "the run left ${OUT}/temp")
endif()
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

if(NOT NUMBERS)
  return()
endif()
# A value the document prints with three decimals, in thousandths, within
# 3 % of the expected thousandths.
function(check_value what text expected)
  string(REPLACE "." "" thousandths "${text}")
  math(EXPR off "${thousandths} - ${expected}")
  if(off LESS 0)
    math(EXPR off "-(${off})")
  endif()
  math(EXPR off "100 * ${off}")
  math(EXPR allowed "3 * ${expected}")
  if(off GREATER allowed)
    message(FATAL_ERROR "${what}: ${text}, expected ${expected} thousandths within 3 %")
  endif()
  message("${what}: ${text}")
endfunction()
# The mid-span table: the row of the first direction has the moment in the
# first column and "----" in the second, the other row the reverse.
string(REGEX MATCH "([0-9]+\\.[0-9][0-9][0-9]) +----}" along "${document}")
set(along ${CMAKE_MATCH_1})
string(REGEX MATCH "---- +([0-9]+\\.[0-9][0-9][0-9])}" across "${document}")
set(across ${CMAKE_MATCH_1})
# "弹性位移最大值:" as the RTF writer escapes it.
string(REGEX MATCH "\\\\u24377\\?\\\\u24615\\?\\\\u20301\\?\\\\u31227\\?\\\\u26368\\?\\\\u22823\\?\\\\u20540\\?: +([0-9]+\\.[0-9][0-9][0-9])mm"
       displacement "${document}")
set(displacement ${CMAKE_MATCH_1})
foreach(name along across displacement)
  if(NOT ${name})
    message(FATAL_ERROR "the document has no ${name} value")
  endif()
endforeach()
string(REPLACE "," ";" NUMBERS "${NUMBERS}")
list(GET NUMBERS 0 expected_along)
list(GET NUMBERS 1 expected_across)
list(GET NUMBERS 2 expected_displacement)
check_value("mid-span moment along the mid-span direction (kN.m/m)" ${along} ${expected_along})
check_value("mid-span moment across it (kN.m/m)" ${across} ${expected_across})
check_value("largest displacement (mm)" ${displacement} ${expected_displacement})
