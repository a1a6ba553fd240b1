# Build helpers shared by every folder of the project.
#
# The build tree is laid out like an installed program: QB_INSTALL_DIR holds
# the two programs, the shared libraries, the plug-in folders (GRQW/, PDQW/),
# Res/ and DataBase/. Test executables stay outside it, in
# ${CMAKE_BINARY_DIR}/tests.

set(QB_INSTALL_DIR ${CMAKE_BINARY_DIR}/app CACHE INTERNAL "Install-like output folder")
set(QB_TEST_DIR ${CMAKE_BINARY_DIR}/tests CACHE INTERNAL "Test executables")

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${QB_INSTALL_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${QB_INSTALL_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
# Every executable and library finds what it links relative to itself
# ($ORIGIN), never through an absolute path into the build folder: a copied
# tree loads its own libraries. What the install-like folder holds is built
# with its installed RUNPATH (qb_install_layout).
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

option(QB_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(qb_options INTERFACE)
target_compile_options(qb_options INTERFACE -Wall -Wextra)
# Sources are named relative to the clone in __FILE__ and in the debug
# information, so that a fresh clone in another folder reuses what the
# compiler cache holds (assert and GoogleTest put __FILE__ into most objects).
target_compile_options(qb_options INTERFACE -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
# GCC 12 reports overlapping copies inside libstdc++'s operator+ of a string
# literal and a temporary string in optimised builds (a known false
# positive of that release), so -Wrestrict is off there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(qb_options INTERFACE -Wno-restrict)
endif()
if(QB_SANITIZE)
  # GCC's "undefined" leaves out float-cast-overflow: a double converted to an
  # integer it does not fit is a fault here too, so it is named.
  target_compile_options(qb_options INTERFACE -fsanitize=address,undefined,float-cast-overflow
                                              -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined,float-cast-overflow)
  target_link_options(qb_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()

option(QB_SANITIZE_THREAD "Build with ThreadSanitizer (the tsan preset)" OFF)
if(QB_SANITIZE_THREAD)
  target_compile_options(qb_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(qb_options INTERFACE -fsanitize=thread)
endif()

# Programs, libraries and plug-ins of the product carry version information
# (FileVersion, ProductVersion), looked up by file name at run time.
function(qb_register_module name)
  set_property(GLOBAL APPEND PROPERTY QB_MODULE_TARGETS ${name})
endfunction()

# qb_product_folder(target out): the folder of a registered module relative
# to the install-like folder ("." for its top), or "" when the target is
# not part of the product (a static library, or a harness built outside it).
function(qb_product_folder target out)
  set(${out} "" PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
  elseif(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
    get_target_property(folder ${target} LIBRARY_OUTPUT_DIRECTORY)
  else()
    return()
  endif()
  if(NOT folder)
    set(folder ${QB_INSTALL_DIR})
  endif()
  file(RELATIVE_PATH destination ${QB_INSTALL_DIR} ${folder})
  if(destination MATCHES "^\\.\\.")
    return()
  endif()
  if(destination STREQUAL "")
    set(destination .)
  endif()
  set(${out} ${destination} PARENT_SCOPE)
endfunction()

# `cmake --install <build> --prefix <dir>` lays out <dir> as the build's
# install-like folder: every program, shared library and plug-in of it where
# the build put it, and every other file of the folder (fonts, skins, data,
# default settings). Each is built with the RUNPATH it is installed with:
# its own folder and the install folder, both relative to itself ($ORIGIN,
# $ORIGIN/.. for a plug-in folder), so the build tree and any copy of it
# load their libraries from themselves, and no entry is left empty (CMake
# pads a build RUNPATH that is rewritten at install time with empty
# entries, which the loader reads as the current folder). Run at the end of
# the top-level folder, once every target is known.
function(qb_install_layout)
  get_property(targets GLOBAL PROPERTY QB_MODULE_TARGETS)
  set(excluded)
  foreach(target IN LISTS targets)
    qb_product_folder(${target} destination)
    if(NOT destination)
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    set(rpath "$ORIGIN")
    if(NOT destination STREQUAL ".")
      file(RELATIVE_PATH up ${QB_INSTALL_DIR}/${destination} ${QB_INSTALL_DIR})
      list(APPEND rpath "$ORIGIN/${up}")
    endif()
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "${rpath}" BUILD_WITH_INSTALL_RPATH ON)
    install(TARGETS ${target} RUNTIME DESTINATION ${destination} LIBRARY DESTINATION ${destination})
    if(type STREQUAL "EXECUTABLE")
      list(APPEND excluded PATTERN ${target} EXCLUDE)
    endif()
  endforeach()
  install(DIRECTORY ${QB_INSTALL_DIR}/ DESTINATION . USE_SOURCE_PERMISSIONS
          PATTERN "*.so" EXCLUDE PATTERN "Work" EXCLUDE ${excluded})
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL qb_install_layout)

# QB_BUILD_TESTS OFF (the release preset, which ./run.sh builds) leaves out
# of the default build every compiled target that is not a program, library
# or plug-in of the product: test executables and their stand-ins, fuzz
# targets, benchmarks and fixture generators. They stay defined, so a folder
# never asks which kind of tree it is in, and anything the product needs
# (the build tools that draw its pictures and fonts) is still built as a
# dependency. Run at the end of the top-level folder, once every target is
# known.
option(QB_BUILD_TESTS "Build the tests, benchmarks and fuzz targets with the product" ON)
function(qb_collect_compiled_targets folder out)
  get_property(found DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    qb_collect_compiled_targets(${subfolder} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
function(qb_leave_out_tests)
  if(QB_BUILD_TESTS)
    return()
  endif()
  qb_collect_compiled_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    qb_product_folder(${target} folder)
    if(NOT folder)
      set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL qb_leave_out_tests)

# Writes the table of module file names and versions that WinPort compiles.
# Called once, after every folder has been added.
function(qb_write_version_table)
  get_property(targets GLOBAL PROPERTY QB_MODULE_TARGETS)
  set(version "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
  set(content "// Generated by CMake: file name, FileVersion, ProductVersion.\n")
  foreach(target IN LISTS targets)
    string(APPEND content "{\"$<TARGET_FILE_NAME:${target}>\", \"${version}\", \"${version}\"},\n")
  endforeach()
  file(GENERATE OUTPUT ${QB_VERSION_TABLE} CONTENT "${content}")
endfunction()

# qb_add_subfolders([EXCLUDE name...])
# Adds every direct sub-folder of the current folder that has a CMakeLists.txt.
function(qb_add_subfolders)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(folder ${list_file} DIRECTORY)
    get_filename_component(name ${folder} NAME)
    if(NOT name IN_LIST ARG_EXCLUDE)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

include(GenerateExportHeader)

# qb_export_interface(Name [COMPILED_BY <target>])
# A shared library exports its interface only: it is compiled with hidden
# visibility, and what other libraries, programs, plug-ins and the host-mode
# exchange use is marked <NAME>_EXPORT (a class whole, or a function or
# variable) in its public headers, from the generated "<name>_export.h".
# COMPILED_BY names the object library that compiles its sources.
function(qb_export_interface name)
  cmake_parse_arguments(ARG "" "COMPILED_BY" "" ${ARGN})
  if(NOT ARG_COMPILED_BY)
    set(ARG_COMPILED_BY ${name})
  endif()
  set_target_properties(${ARG_COMPILED_BY} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  string(TOLOWER ${name} lower)
  set(folder ${CMAKE_BINARY_DIR}/exports/${name})
  generate_export_header(${name} EXPORT_FILE_NAME ${folder}/${lower}_export.h)
  target_include_directories(${ARG_COMPILED_BY} PUBLIC ${folder})
endfunction()

# qb_add_library(Name SHARED|STATIC SOURCES ... [LIBS ...] [PRIVATE_LIBS ...] [OBJECTS])
# A library of the project: warnings on, public headers in ./include. A
# SHARED one exports its interface only (qb_export_interface). OBJECTS
# compiles its sources once into the object library <Name>Objects, which
# tests that reach behind the interface link in place of the library.
function(qb_add_library name kind)
  cmake_parse_arguments(ARG "OBJECTS" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  set(compiled ${name})
  if(ARG_OBJECTS)
    set(compiled ${name}Objects)
    add_library(${compiled} OBJECT ${ARG_SOURCES})
    add_library(${name} ${kind})
    target_link_libraries(${name} PUBLIC ${compiled})
  else()
    add_library(${name} ${kind} ${ARG_SOURCES})
  endif()
  qb_register_module(${name})
  target_include_directories(${compiled} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${compiled} PUBLIC ${ARG_LIBS} PRIVATE qb_options ${ARG_PRIVATE_LIBS})
  if(kind STREQUAL "SHARED")
    qb_export_interface(${name} COMPILED_BY ${compiled})
  endif()
endfunction()

# qb_add_plugin(Name [FOLDER GRQW|PDQW] SOURCES ... EXPORTS <symbol>... [LIBS ...] [HIDDEN])
# A module loaded at run time by absolute path: a tool plug-in in a plug-in
# folder of the install folder ("GRQW\X.dll" in the tool table is GRQW/X.so
# here), or without FOLDER a library module beside the programs
# (CaissonDialogs.so). It links with a version script made from EXPORTS, so
# its dynamic symbols are those names alone: nothing it compiles in (the
# standard library's template instances, the inline members and type
# information of the classes it uses) binds another module's references or
# is bound by them. HIDDEN also compiles it with hidden visibility (the
# exports then carry QUAY_TOOL_ENTRY). The test PluginInterfaces checks
# every module against the names its callers look up.
function(qb_add_plugin name)
  cmake_parse_arguments(ARG "HIDDEN" "FOLDER" "SOURCES;LIBS;EXPORTS" ${ARGN})
  if(NOT ARG_EXPORTS)
    message(FATAL_ERROR "qb_add_plugin(${name}): EXPORTS is required")
  endif()
  add_library(${name} MODULE ${ARG_SOURCES})
  qb_register_module(${name})
  # The host loads a plug-in by its absolute path; what it needs is found
  # beside it or in the install folder above it (its RUNPATH,
  # qb_install_layout), never through a search path.
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so"
                        LIBRARY_OUTPUT_DIRECTORY ${QB_INSTALL_DIR}/${ARG_FOLDER})
  if(ARG_HIDDEN)
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endif()
  target_link_libraries(${name} PRIVATE qb_options ${ARG_LIBS})
  list(JOIN ARG_EXPORTS ";\n    " globals)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${name}_exports.map)
  file(CONFIGURE OUTPUT ${map} @ONLY
       CONTENT "/* Generated by qb_add_plugin: the dynamic symbols of ${name}. */\n{\n  global:\n    ${globals};\n  local:\n    *;\n};\n")
  target_link_options(${name} PRIVATE "LINKER:--version-script=${map}")
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${map})
  set(sources)
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND sources ${source})
  endforeach()
  list(JOIN sources "|" sources)
  set_property(GLOBAL APPEND PROPERTY QB_PLUGIN_MODULES "$<TARGET_FILE:${name}>|${sources}")
endfunction()

# The test PluginInterfaces (label CI-2): every module loaded by path
# exports exactly what its callers look up (cmake/CheckPluginInterfaces.cmake).
# Added once every target is known.
function(qb_add_plugin_interface_check)
  get_property(modules GLOBAL PROPERTY QB_PLUGIN_MODULES)
  set(content "set(QB_PLUGIN_MODULES\n")
  foreach(module IN LISTS modules)
    string(APPEND content "  [==[${module}]==]\n")
  endforeach()
  string(APPEND content ")\n")
  set(list_file ${CMAKE_BINARY_DIR}/plugin_modules.cmake)
  file(GENERATE OUTPUT ${list_file} CONTENT "${content}")
  add_test(NAME PluginInterfaces
           COMMAND ${CMAKE_COMMAND} -DAPP=${QB_INSTALL_DIR} -DTOOL_TABLE=$<TARGET_FILE:tooltable>
                   -DMODULE_LIST=${list_file} -P ${PROJECT_SOURCE_DIR}/cmake/CheckPluginInterfaces.cmake)
  set_tests_properties(PluginInterfaces PROPERTIES LABELS CI-2)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL qb_add_plugin_interface_check)

# qb_add_program(Name SOURCES ... [LIBS ...])
function(qb_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  qb_register_module(${name})
  target_link_libraries(${name} PRIVATE qb_options ${ARG_LIBS})
endfunction()

# CTest reads this script to register the suites; its exit code of a skipped
# run is compiled into the test main below.
set(QB_SUITE_TESTS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/QuaySuiteTests.cmake)
include(${QB_SUITE_TESTS_SCRIPT})

# The main of every test executable (or, for one with a main of its own,
# qbtest::ExitCode): a run in which no test passed and none failed exits with
# qbtest::kSkippedExitCode, which the suites are registered to show as
# skipped; any failure exits non-zero.
add_library(qb_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/testmain/test_main.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/testmain/exit_code.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/testmain/other_threads.cpp)
target_include_directories(qb_test_main PUBLIC ${CMAKE_CURRENT_LIST_DIR}/testmain/include)
target_link_libraries(qb_test_main PUBLIC GTest::gtest GTest::gmock PRIVATE qb_options)
target_compile_definitions(qb_test_main PUBLIC QB_SKIPPED_EXIT_CODE=${QB_SKIPPED_EXIT_CODE})
# Separate objects, so that an executable with a main of its own takes only
# ExitCode (and the thread wait of other_threads.h) from the archive.
set_target_properties(qb_test_main PROPERTIES UNITY_BUILD OFF)

# qb_add_test_executable(Name SOURCES ... [LIBS ...])
# One GoogleTest executable per library; register its suites with
# qb_discover_tests.
function(qb_add_test_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY QB_TEST_EXECUTABLES ${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QB_TEST_DIR})
  target_link_libraries(${name} PRIVATE qb_options qb_test_main ${ARG_LIBS})
  # CTest starts the executable once per test. A fixed-address executable
  # needs no relocation of its data at start-up, which under the sanitizers
  # is millions of pointers (their metadata) and most of a short test's time.
  target_link_options(${name} PRIVATE -no-pie)
endfunction()

# qb_discover_tests(Executable LABEL <issue id> [FILTER <gtest filter>]
#                   [ENVIRONMENT <VAR=value>...])
# Registers the executable's test suites (of the tests the filter selects)
# with CTest under the label of the issue that built them, so `ctest -L <id>`
# runs them: one CTest test per suite, <executable>.<suite>, running its
# tests in one process. The suites are listed when CTest starts, again only
# after the executable changed.
function(qb_discover_tests target)
  cmake_parse_arguments(ARG "" "LABEL;FILTER" "ENVIRONMENT" ${ARGN})
  if(NOT ARG_LABEL)
    message(FATAL_ERROR "qb_discover_tests(${target}): LABEL is required")
  endif()
  if(NOT ARG_FILTER)
    set(ARG_FILTER "*")
  endif()
  string(MD5 key "${ARG_LABEL}|${ARG_FILTER}")
  string(SUBSTRING ${key} 0 8 key)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_${key})
  file(GENERATE OUTPUT ${base}_include.cmake CONTENT
       "include([==[${QB_SUITE_TESTS_SCRIPT}]==])
set(QB_CMAKE_COMMAND [==[${CMAKE_COMMAND}]==])
qb_suite_tests([==[$<TARGET_FILE:${target}>]==] [==[${ARG_FILTER}]==] [==[${ARG_LABEL}]==]
               [==[${CMAKE_CURRENT_BINARY_DIR}]==] [==[${ARG_ENVIRONMENT}]==]
               [==[$<TARGET_PROPERTY:${target},QB_SUITE_TIMEOUTS>]==] [==[${base}.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
  set_property(GLOBAL APPEND PROPERTY QB_TEST_EXECUTABLES ${target})
  set_property(TARGET ${target} APPEND PROPERTY QB_SUITE_LISTS ${base}.cmake.suites)
endfunction()

# qb_suite_timeout(Executable <suite> <seconds>)
# The CTest test <Executable>.<suite> of a suite that may outlast the test
# presets' default timeout (300 s) on a slow machine gets a timeout of its own.
function(qb_suite_timeout target suite seconds)
  set_property(TARGET ${target} APPEND PROPERTY QB_SUITE_TIMEOUTS "${suite}=${seconds}")
endfunction()

# The test SuiteLabels (label CI-1): every suite of every test executable is
# registered under a label, every executable lists its tests, and every
# CTest test carries a label, no skip pattern and a name of its own. Added
# once every target is known.
function(qb_add_suite_label_check)
  get_property(targets GLOBAL PROPERTY QB_TEST_EXECUTABLES)
  list(REMOVE_DUPLICATES targets)
  set(content "set(QB_CHECKED_EXECUTABLES\n")
  foreach(target IN LISTS targets)
    get_target_property(lists ${target} QB_SUITE_LISTS)
    if(NOT lists)
      set(lists)
    endif()
    list(JOIN lists "|" joined)
    string(APPEND content "  [==[$<TARGET_FILE:${target}>|${joined}]==]\n")
  endforeach()
  string(APPEND content ")\n")
  set(list_file ${CMAKE_BINARY_DIR}/suite_labels.cmake)
  file(GENERATE OUTPUT ${list_file} CONTENT "${content}")
  add_test(NAME SuiteLabels COMMAND ${CMAKE_COMMAND} -DQB_SUITE_LABEL_LIST=${list_file}
           -DQB_BUILD_DIR=${CMAKE_BINARY_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/CheckSuiteLabels.cmake)
  # It lists the tests of every test executable: a minute on two cores.
  set_tests_properties(SuiteLabels PROPERTIES LABELS CI-1 TIMEOUT 600)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL qb_add_suite_label_check)

# qb_add_gtest(Name LABEL <id> SOURCES ... [LIBS ...])
# The common case: one executable whose tests all carry one label.
function(qb_add_gtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  qb_add_test_executable(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
  qb_discover_tests(${name} LABEL ${ARG_LABEL})
endfunction()

# The system's Python, where Debian's python3-ezdxf lives (a python3 of
# pyenv or of a virtual environment earlier on PATH lacks it).
find_program(QB_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(QB_SYSTEM_PYTHON python3)

# qb_add_check_script(Name LABELS <id>... SCRIPT <file.cmake> [ARGS -D<name>=<value>...])
# A test run by a CMake script that calls outside checkers through
# cmake/OutsideChecks.cmake (include(OutsideChecks)). It fails when any check
# fails; it shows as skipped (77) when every check passed but one was left out
# for a missing package, which under QUAY_CI=1 fails it instead.
function(qb_add_check_script name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SCRIPT" "LABELS;ARGS")
  add_test(NAME ${name}
           COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/run_check_script.sh ${CMAKE_CURRENT_BINARY_DIR}/${name}.left-out
                   ${CMAKE_COMMAND} -DCMAKE_MODULE_PATH=${PROJECT_SOURCE_DIR}/cmake
                   -DQB_SYSTEM_PYTHON=${QB_SYSTEM_PYTHON} ${ARG_ARGS} -P ${ARG_SCRIPT})
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" SKIP_RETURN_CODE 77)
endfunction()

# Libraries made of parts owned by different work items.
#
# qb_add_parted_library(Name SHARED|STATIC [LIBS ...] [TEST_LIBS ...] [OBJECTS])
# Defines the library from every */part.cmake below the current folder (no
# part, no library) and one test executable <Name>Tests. A part.cmake calls
# qb_part() once. With OBJECTS the tests link the library's objects
# (<Name>Objects), so that they reach what the library does not export.
function(qb_add_parted_library name kind)
  cmake_parse_arguments(ARG "OBJECTS" "" "LIBS;TEST_LIBS" ${ARGN})
  set(QB_PART_SOURCES)
  set(QB_PART_TESTS)
  set(QB_PART_INCLUDES)
  set(QB_PART_LABELS)
  file(GLOB parts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/part.cmake)
  list(SORT parts)
  foreach(part IN LISTS parts)
    get_filename_component(QB_PART_DIR ${part} DIRECTORY)
    include(${part})
  endforeach()
  if(NOT QB_PART_SOURCES)
    return()
  endif()
  set(objects)
  set(tested ${name})
  if(ARG_OBJECTS)
    set(objects OBJECTS)
    set(tested ${name}Objects)
  endif()
  qb_add_library(${name} ${kind} SOURCES ${QB_PART_SOURCES} LIBS ${ARG_LIBS} ${objects})
  target_include_directories(${tested} PUBLIC ${QB_PART_INCLUDES})
  if(QB_PART_TESTS)
    qb_add_test_executable(${name}Tests SOURCES ${QB_PART_TESTS} LIBS ${tested} ${ARG_TEST_LIBS})
    foreach(entry IN LISTS QB_PART_LABELS)
      string(REPLACE "|" ";" pair "${entry}")
      list(GET pair 0 label)
      list(GET pair 1 filter)
      qb_discover_tests(${name}Tests LABEL ${label} FILTER ${filter})
    endforeach()
  endif()
endfunction()

# qb_part(LABEL <issue id> SOURCES ... [TESTS ...] [TEST_FILTER <gtest filter>])
# Inside a part.cmake: the part's sources (relative to its folder), its test
# sources, and the filter that selects its test suites (they carry LABEL).
# The part's headers live in <part>/include.
macro(qb_part)
  cmake_parse_arguments(QB_PART_ARG "" "LABEL;TEST_FILTER" "SOURCES;TESTS" ${ARGN})
  foreach(src IN LISTS QB_PART_ARG_SOURCES)
    list(APPEND QB_PART_SOURCES ${QB_PART_DIR}/${src})
  endforeach()
  foreach(src IN LISTS QB_PART_ARG_TESTS)
    list(APPEND QB_PART_TESTS ${QB_PART_DIR}/${src})
  endforeach()
  if(EXISTS ${QB_PART_DIR}/include)
    list(APPEND QB_PART_INCLUDES ${QB_PART_DIR}/include)
  endif()
  if(QB_PART_ARG_TESTS)
    if(NOT QB_PART_ARG_LABEL OR NOT QB_PART_ARG_TEST_FILTER)
      message(FATAL_ERROR "qb_part in ${QB_PART_DIR}: tests need LABEL and TEST_FILTER")
    endif()
    list(APPEND QB_PART_LABELS "${QB_PART_ARG_LABEL}|${QB_PART_ARG_TEST_FILTER}")
  endif()
endmacro()

# Every fuzz target, for scripts/fuzz.sh and CI's replay.
add_custom_target(qb_fuzz_targets)

# qb_add_fuzz_target(Name SOURCES ... [LIBS ...] [CORPUS <folder or file>...]
#                    [MAX_LEN <bytes>])
# A fuzz target defining LLVMFuzzerTestOneInput: linked with libFuzzer under
# Clang, otherwise with a main that replays the files given as arguments.
# Built into ${CMAKE_BINARY_DIR}/tools. With CORPUS, the test <Name>Corpus
# (label RL-1) runs every file of the corpus through the target once.
# MAX_LEN bounds the inputs scripts/fuzz.sh makes (carried by the replay
# test as QB_FUZZ_MAX_LEN): a target whose inputs cost by their length
# searches more of its reader on short ones.
function(qb_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "MAX_LEN" "SOURCES;LIBS;CORPUS" ${ARGN})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/fuzz_replay_main.cpp)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_link_libraries(${name} PRIVATE qb_options WinPort ${ARG_LIBS})
  add_dependencies(qb_fuzz_targets ${name})
  set(inputs)
  foreach(entry IN LISTS ARG_CORPUS)
    if(IS_DIRECTORY ${entry})
      # Files only: libFuzzer takes a run of files as inputs to replay,
      # but any folder among them as a corpus to grow.
      file(GLOB files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${entry}/*)
      list(SORT files)
      list(APPEND inputs ${files})
    else()
      list(APPEND inputs ${entry})
    endif()
  endforeach()
  if(inputs)
    add_test(NAME ${name}Corpus COMMAND ${name} ${inputs})
    set_tests_properties(${name}Corpus PROPERTIES LABELS RL-1)
    if(ARG_MAX_LEN)
      set_tests_properties(${name}Corpus PROPERTIES ENVIRONMENT QB_FUZZ_MAX_LEN=${ARG_MAX_LEN})
    endif()
  endif()
endfunction()

# With QB_FUZZ (Clang only) every library is also built for libFuzzer's
# coverage, so that long fuzz runs (scripts/fuzz.sh <seconds>, the fuzz
# preset) see the code they exercise, and optimised (-O1, the sanitizers
# kept): the readers' per-line work (strings, field splitting, formatting)
# runs several times slower unoptimised, which made the large-file readers
# run a few inputs a second. Replaying the corpora needs neither: the dev
# build links its fuzz targets with libFuzzer already.
option(QB_FUZZ "Instrument every target for the libFuzzer targets (Clang)" OFF)
if(QB_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QB_FUZZ needs Clang (CC=clang CXX=clang++)")
  endif()
  target_compile_options(qb_options INTERFACE -fsanitize=fuzzer-no-link -O1)
endif()
