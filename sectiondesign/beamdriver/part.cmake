# Beam design driver: input checks, the design pass with its second-moment
# envelope, ordinary beams of every shape, construction rules and the bar
# selection.
qb_part(LABEL S19-A
  SOURCES
    src/driver_core.cpp
    src/driver_gouzao.cpp
    src/driver_beam.cpp
    src/driver_select.cpp
  TESTS
    ../tests/beamdriver/driver_test.cpp
    ../tests/beamdriver/review_fixture_test.cpp
  TEST_FILTER "SdDriver*:SdGouZao*:SdOrdinaryBeam*:SdRebarPick*")
list(APPEND QB_PART_LABELS "RL-4|SdBeamRanges*")

# The review tool runs a member file in the order of the calculation dialog;
# its sketches of the committed members are audited with ezdxf (skipped
# without python3-ezdxf, except under CI).
function(qb_beamdriver_review part_dir)
  add_executable(sectiondesign_beam_review ${part_dir}/tools/beam_review.cpp)
  set_target_properties(sectiondesign_beam_review PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_link_libraries(sectiondesign_beam_review PRIVATE qb_options SectionDesign CalcFrame WinPort)
  if(NOT TARGET SectionDesignTests)
    return()
  endif()
  add_dependencies(SectionDesignTests sectiondesign_beam_review)
  set(out ${CMAKE_BINARY_DIR}/beam_review)
  foreach(member t_beam ledger_beam)
    add_test(NAME BeamReviewRun_${member}
             COMMAND $<TARGET_FILE:sectiondesign_beam_review>
                     ${part_dir}/../tests/fixtures/beamdriver/${member}.dat ${out})
    set_tests_properties(BeamReviewRun_${member} PROPERTIES LABELS S19-A FIXTURES_SETUP beam_review_${member})
    foreach(sketch 0 1)
      add_test(NAME BeamReviewEzdxf_${member}_${sketch}
               COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                       ${out}/${member}_jt${sketch}.dxf --types LINE,TEXT --texts=)
      set_tests_properties(BeamReviewEzdxf_${member}_${sketch} PROPERTIES LABELS S19-A SKIP_RETURN_CODE 77
                           FIXTURES_REQUIRED beam_review_${member})
    endforeach()
  endforeach()
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_beamdriver_review [[${QB_PART_DIR}]])")
