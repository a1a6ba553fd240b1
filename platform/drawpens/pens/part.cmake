# The pens: CPenJT with its state, primitives, dimensions, symbols, bars,
# leaders and loads; the sketch pens CPenSGT and CPenSGT2.
qb_part(LABEL PF-6
  SOURCES
    src/pen_state.cpp
    src/pen_emit.cpp
    src/pen_draw.cpp
    src/pen_dims.cpp
    src/pen_symbols.cpp
    src/pen_steel.cpp
    src/pen_leaders.cpp
    src/pen_loads.cpp
    src/pen_sgt.cpp
  TESTS
    tests/pen_state_test.cpp
    tests/pen_primitives_test.cpp
  TEST_FILTER "Pens*")
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/tests/pens_fixture.cpp)

# The review fixture: written by a tool, opened by ezdxf, rendered to
# <build>/screenshots/pens.png.
function(qb_pens_fixture part_dir)
  add_executable(pens_fixture ${part_dir}/tools/pens_fixture_main.cpp ${part_dir}/tests/pens_fixture.cpp)
  set_target_properties(pens_fixture PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_include_directories(pens_fixture PRIVATE ${part_dir}/tests)
  target_link_libraries(pens_fixture PRIVATE qb_options DrawPens)
  target_include_directories(DrawPensTests PRIVATE ${part_dir}/tests)

  set(shots ${CMAKE_BINARY_DIR}/screenshots)
  add_test(NAME PensFixtureWrite
           COMMAND $<TARGET_FILE:pens_fixture> ${shots}/pens.dxf)
  set_tests_properties(PensFixtureWrite PROPERTIES LABELS PF-6 FIXTURES_SETUP pens_fixture)
  add_test(NAME PensFixtureDir COMMAND ${CMAKE_COMMAND} -E make_directory ${shots})
  set_tests_properties(PensFixtureDir PROPERTIES LABELS PF-6 FIXTURES_SETUP pens_dir)
  set_tests_properties(PensFixtureWrite PROPERTIES FIXTURES_REQUIRED pens_dir)

  add_test(NAME PensEzdxfAudit COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py ${shots}/pens.dxf
                   --types LINE,TEXT,CIRCLE,ARC,POLYLINE,SOLID,3DFACE,INSERT,DIMENSION --texts 配筋图)
  set_tests_properties(PensEzdxfAudit PROPERTIES LABELS PF-6 SKIP_RETURN_CODE 77 FIXTURES_REQUIRED pens_fixture)
  add_test(NAME PensRenderReview
           COMMAND $<TARGET_FILE:dxfrender> ${shots}/pens.dxf
                   ${shots}/pens.png --size 2200x1400)
  set_tests_properties(PensRenderReview PROPERTIES LABELS PF-6 FIXTURES_REQUIRED pens_fixture)
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_pens_fixture [[${QB_PART_DIR}]])")
