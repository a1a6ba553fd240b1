# The project's site records, profiles, machines and ship loads: the site
# fixture and the site command.
list(APPEND PIERHARNESS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../src/site_document.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/site_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/site_command.cpp)
list(APPEND PIERHARNESS_TESTS ${CMAKE_CURRENT_LIST_DIR}/../tests/site_test.cpp)
list(APPEND PIERHARNESS_LABELS "S25-F|PhSite*")

# The site command on the committed fixtures: it checks the dispersion
# residuals and layer sums itself; its copies must equal the fixtures and
# its drawings pass ezdxf.
set(pierharness_site_out ${CMAKE_BINARY_DIR}/shots/pierharness-site)
add_test(NAME PierHarnessSiteRun
         COMMAND $<TARGET_FILE:pierharness> site ${CMAKE_CURRENT_LIST_DIR}/../fixtures ${pierharness_site_out})
set_tests_properties(PierHarnessSiteRun PROPERTIES LABELS S25-F FIXTURES_SETUP pierharness_site)
foreach(copy site.txt profiles.xml machines.xml ships.cb)
  add_test(NAME PierHarnessSiteSame_${copy}
           COMMAND ${CMAKE_COMMAND} -E compare_files ${CMAKE_CURRENT_LIST_DIR}/../fixtures/${copy}
                   ${pierharness_site_out}/${copy})
  set_tests_properties(PierHarnessSiteSame_${copy} PROPERTIES LABELS S25-F FIXTURES_REQUIRED pierharness_site)
endforeach()
add_test(NAME PierHarnessSiteProfilesDxf
         COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                 ${pierharness_site_out}/profiles.dxf --types LINE,TEXT --texts 天然面,开挖面,回填面)
add_test(NAME PierHarnessSiteMachinesDxf
         COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                 ${pierharness_site_out}/machines.dxf --types LINE,TEXT,POLYLINE,DIMENSION --texts=)
set_tests_properties(PierHarnessSiteProfilesDxf PierHarnessSiteMachinesDxf PROPERTIES
                     LABELS S25-F SKIP_RETURN_CODE 77 FIXTURES_REQUIRED pierharness_site)
