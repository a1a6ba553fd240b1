# The numbers of the square example's document, as quayrun YXB left it:
# the simply supported 6 m square, ν 0.3, against Timoshenko &
# Woinowsky-Krieger, Table 8: the mid-span moment 0.0479·qa² = 19.31 kN·m/m
# (design q 11.2 kN/m²) in both directions and the displacement
# 0.00406·qa⁴/D = 9.976 mm (characteristic q 9 kN/m²), each within 3 %.
# -DOUT=<the folder quayrun wrote>
file(READ ${OUT}/ZadeZuz_YXB_jss0.rtf document)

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
check_value("mid-span moment along the mid-span direction (kN.m/m)" ${along} 19310)
check_value("mid-span moment across it (kN.m/m)" ${across} 19310)
check_value("largest displacement (mm)" ${displacement} 9976)
