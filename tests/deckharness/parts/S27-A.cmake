# The slab and wave commands, the three slab fixtures and the wave fixture.
list(APPEND DECKHARNESS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../src/slab_fixtures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/wave_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/slab_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/wave_command.cpp)
list(APPEND DECKHARNESS_TESTS ${CMAKE_CURRENT_LIST_DIR}/../tests/deckharness_test.cpp)
list(APPEND DECKHARNESS_LABELS "S27-A|DhFixtures*:DhSlab*:DhWave*")

# The commands on the committed fixtures: the slab runs check their plate
# coefficients and statics themselves, their field reads back and their
# band plots go to ezdxf; the wave run checks its values itself and its
# reports must equal the committed ones.
set(deckharness_out ${CMAKE_BINARY_DIR}/shots/deckharness)
set(deckharness_fixtures ${CMAKE_CURRENT_LIST_DIR}/../fixtures)
foreach(slab ss clamped mixed)
  add_test(NAME DeckHarnessSlab-${slab}
           COMMAND $<TARGET_FILE:deckharness> slab ${deckharness_fixtures}/deck-${slab}.txt ${deckharness_out}/${slab})
  set_tests_properties(DeckHarnessSlab-${slab} PROPERTIES LABELS S27-A FIXTURES_SETUP deckharness_${slab})
  foreach(q 1 2 3 4 5 6)
    add_test(NAME DeckHarnessBand-${slab}-${q}
             COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                     ${deckharness_out}/${slab}/band-${q}.dxf --types SOLID,TEXT,LINE --texts=)
    set_tests_properties(DeckHarnessBand-${slab}-${q} PROPERTIES LABELS S27-A SKIP_RETURN_CODE 77
                         FIXTURES_REQUIRED deckharness_${slab})
  endforeach()
endforeach()
add_test(NAME DeckHarnessWave
         COMMAND $<TARGET_FILE:deckharness> wave ${deckharness_fixtures}/wave.txt ${deckharness_out}/wave)
set_tests_properties(DeckHarnessWave PROPERTIES LABELS S27-A FIXTURES_SETUP deckharness_wave)
foreach(report wave-report uplift-report)
  add_test(NAME DeckHarnessSame-${report}
           COMMAND ${CMAKE_COMMAND} -E compare_files ${deckharness_fixtures}/${report}.txt
                   ${deckharness_out}/wave/${report}.txt)
  set_tests_properties(DeckHarnessSame-${report} PROPERTIES LABELS S27-A FIXTURES_REQUIRED deckharness_wave)
endforeach()
