# The plug-in's dynamic symbol table defines exactly the two entries.
# -DMODULE=<VesselLoads.so>
execute_process(COMMAND nm -D --defined-only ${MODULE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed: ${err}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${out}")
set(names)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
  # Symbols of the linker and the C runtime, not of the module's code.
  if(NOT name MATCHES "^(_init|_fini|__bss_start|_edata|_end|__end__)$")
    list(APPEND names ${name})
  endif()
endforeach()
list(SORT names)
if(NOT names STREQUAL "JiSuanChuanBoHeZai;ZADEZUZ_ChuanBoHeZai")
  message(FATAL_ERROR "exports: ${names}")
endif()
