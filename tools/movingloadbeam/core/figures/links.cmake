# lxlrun: a headless run of the tool through the test input page, built
# beside the tests and never installed; the example folders run through it.
if(TARGET MovingLoadBeamCoreTests)
  add_executable(lxlrun ${CMAKE_CURRENT_LIST_DIR}/../tests/headless/lxlrun.cpp)
  target_link_libraries(lxlrun PRIVATE MovingLoadBeamCore ShellRunner)
  target_include_directories(lxlrun PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../tests)
  add_dependencies(MovingLoadBeamCoreTests lxlrun)
  find_program(QB_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  set(lxl_fixtures ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures)
  foreach(example_and_title IN ITEMS
          "lxl-default|梁1-1截面(x=0.000m,x/L=0.000)左侧弯矩最小值("
          "lxl-twospan|梁1-1截面(x=0.000m,x/L=0.000)左侧弯矩最小值("
          "lxl-moving|梁1-1截面(x=0.000m,x/L=0.000)左侧弯矩最小值(")
    string(REPLACE "|" ";" parts "${example_and_title}")
    list(GET parts 0 example)
    list(GET parts 1 title)
    add_test(NAME LxlHeadless.${example}
             COMMAND ${CMAKE_COMMAND} -D LXLRUN=$<TARGET_FILE:lxlrun> -D EXAMPLE=${lxl_fixtures}/${example}
                     -D WORK=${CMAKE_CURRENT_BINARY_DIR}/lxl-headless/${example} -D PYTHON=${QB_SYSTEM_PYTHON}
                     -D EZDXF_CHECK=${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                     "-D QUERY_TITLE=${title}" -P ${CMAKE_CURRENT_LIST_DIR}/../tests/headless/lxl_headless_check.cmake)
    set_tests_properties(LxlHeadless.${example} PROPERTIES LABELS S28-C
                         SKIP_REGULAR_EXPRESSION "ezdxf is not installed")
  endforeach()
endif()
