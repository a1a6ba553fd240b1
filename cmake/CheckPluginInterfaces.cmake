# Run by the test PluginInterfaces: every module loaded at run time by path
# (each .so under the plug-in folders GRQW/ and PDQW/, each module beside
# the programs, and each qb_add_plugin module wherever it lies) defines in
# its dynamic symbol table exactly the names its callers look up:
#  - the entries the tool table gives it, as the host looks them up (the
#    program tooltable prints the table), so a tool added there is covered;
#  - the host-mode entries its own sources define: the QUAY_TOOL_ENTRY
#    functions taking the design scheme (gravitymodel::CGRQWFangAn*), which
#    the gravity-wharf design program looks up by name;
#  - for the modules no tool table row names, what their callers look up
#    (below).
# Nothing links against a module; anything else it exports (template
# instances, inline members, type information, a stray function) could bind
# another module's references to its copy or be bound by theirs.
#   cmake -DAPP=<install-like folder> -DTOOL_TABLE=<tooltable> -DMODULE_LIST=<file> -P CheckPluginInterfaces.cmake
# The list file, written by the build, sets QB_PLUGIN_MODULES to entries
# "<module file>|<source>|<source>..." of every qb_add_plugin module.
cmake_minimum_required(VERSION 3.25)
include(${MODULE_LIST})

# The modules that no tool table row names, relative to APP, with the names
# their callers look up.
# GravityModel's RunYXCX finds CaissonDialogs.so beside libGravityModel.so
# and calls YXCXDoModal; the floating-stability report writes its two
# tables through the others.
set(expected_CaissonDialogs.so YXCXDoModal InsertNTTable InsertDLQTable)
# A platform library in the section tools' folder, not a tool: PierModel's
# material chooser (piermodel/material/src/sel_custom.cpp) loads it by path
# and calls its two choosers, the interface it keeps.
set(expected_PDQW/StockCatalog.so HNTFromDB GJFromDB)
# The pile section database: PierModel's pile lookups
# (piermodel/pilespec/src/pile_database.cpp) load it by path and call its
# three lookups; outside programs open its two pile list dialogs.
set(expected_PDQW/ShaftCatalog.so PileTypeFromDB PileFromDB PileMEPropertyFromDB ShowLPileDB ShowPHCDB)

execute_process(COMMAND ${TOOL_TABLE} RESULT_VARIABLE status OUTPUT_VARIABLE table ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR table STREQUAL "")
  message(FATAL_ERROR "${TOOL_TABLE} printed no tool table (${status}): ${errors}")
endif()
string(REGEX MATCHALL "[^\n]+" rows "${table}")
foreach(row IN LISTS rows)
  separate_arguments(fields UNIX_COMMAND "${row}")
  list(GET fields 1 module)
  list(GET fields 2 entry)
  list(APPEND expected_${module} ${entry})
endforeach()

set(modules)
foreach(record IN LISTS QB_PLUGIN_MODULES)
  string(REPLACE "|" ";" sources "${record}")
  list(POP_FRONT sources file)
  file(RELATIVE_PATH module ${APP} ${file})
  list(APPEND modules ${module})
  foreach(source IN LISTS sources)
    file(READ ${source} text)
    string(REGEX MATCHALL "QUAY_TOOL_ENTRY int [A-Za-z0-9_]+\\([^)]*\\)" entries "${text}")
    foreach(entry IN LISTS entries)
      if(entry MATCHES "^QUAY_TOOL_ENTRY int ([A-Za-z0-9_]+)\\(.*gravitymodel::CGRQWFangAn\\*")
        list(APPEND expected_${module} ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endforeach()
endforeach()
file(GLOB_RECURSE in_plugin_folders RELATIVE ${APP} ${APP}/GRQW/*.so ${APP}/PDQW/*.so)
# Beside the programs, lib*.so are the shared libraries (their interface is
# their export macros, qb_export_interface); any other .so is a module.
file(GLOB beside_programs RELATIVE ${APP} ${APP}/*.so)
list(FILTER beside_programs EXCLUDE REGEX "^lib")
list(APPEND modules ${in_plugin_folders} ${beside_programs})
list(REMOVE_DUPLICATES modules)
list(SORT modules)
if(NOT modules)
  message(FATAL_ERROR "no module under ${APP}")
endif()

set(problems)
foreach(module IN LISTS modules)
  execute_process(COMMAND nm -D --defined-only ${APP}/${module}
                  RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    list(APPEND problems "${module}: nm failed (${status}): ${errors}")
    continue()
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  set(defined)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^.* " "" name "${line}")
    list(APPEND defined ${name})
  endforeach()
  set(expected ${expected_${module}})
  list(REMOVE_DUPLICATES expected)
  set(beyond ${defined})
  if(expected)
    list(REMOVE_ITEM beyond ${expected})
  endif()
  set(missing ${expected})
  if(defined)
    list(REMOVE_ITEM missing ${defined})
  endif()
  list(LENGTH beyond count)
  if(count GREATER 0)
    list(SUBLIST beyond 0 8 shown)
    list(JOIN shown " " shown)
    list(JOIN expected " " callers)
    list(APPEND problems "${module}: ${count} dynamic symbols beyond what its callers look up (${callers}): ${shown}")
  endif()
  if(missing)
    list(JOIN missing " " missing)
    list(APPEND problems "${module}: does not export ${missing}")
  endif()
  list(JOIN expected "," callers)
  message(STATUS "${module}: ${callers}")
endforeach()
if(problems)
  list(JOIN problems "\n" problems)
  message(FATAL_ERROR "${problems}")
endif()
list(LENGTH modules count)
message(STATUS "${count} modules export exactly what their callers look up")
