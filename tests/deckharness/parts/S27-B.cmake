# The deck-load fixtures and the records, grids and machinery commands.
list(APPEND DECKHARNESS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../src/load_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/load_fixtures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/records_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/grids_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/machine_placements.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/machine_sweep.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/machinery_command.cpp)
list(APPEND DECKHARNESS_TESTS ${CMAKE_CURRENT_LIST_DIR}/../tests/deck_loads_harness_test.cpp)
list(APPEND DECKHARNESS_LABELS "S27-B|DhLoad*:DhSweep*")

# The commands on the committed fixtures: every record file comes back as
# its input or golden, the sketches and the band plot go to ezdxf, the grid
# document to LibreOffice and the page-width check, and the sweep checks
# its superposition itself.
set(deckloads_out ${CMAKE_BINARY_DIR}/shots/deckharness-loads)
set(deckloads_fixtures ${CMAKE_CURRENT_LIST_DIR}/../fixtures)
add_test(NAME DeckHarnessRecords
         COMMAND $<TARGET_FILE:deckharness> records ${deckloads_fixtures} ${deckloads_out}/records)
set_tests_properties(DeckHarnessRecords PROPERTIES LABELS S27-B FIXTURES_SETUP deckloads_records)
foreach(file loadset items combinations)
  add_test(NAME DeckHarnessSame-${file}
           COMMAND ${CMAKE_COMMAND} -E compare_files ${deckloads_fixtures}/${file}.txt ${deckloads_out}/records/${file}.txt)
  set_tests_properties(DeckHarnessSame-${file} PROPERTIES LABELS S27-B FIXTURES_REQUIRED deckloads_records)
endforeach()
foreach(file loadset combinations)
  add_test(NAME DeckHarnessSame-legacy-${file}
           COMMAND ${CMAKE_COMMAND} -E compare_files ${deckloads_fixtures}/legacy-${file}.golden.txt
                   ${deckloads_out}/records/legacy-${file}.txt)
  set_tests_properties(DeckHarnessSame-legacy-${file} PROPERTIES LABELS S27-B FIXTURES_REQUIRED deckloads_records)
endforeach()
add_test(NAME DeckHarnessItemsDxf
         COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                 ${deckloads_out}/records/items.dxf --types LINE,TEXT,POLYLINE,DIMENSION
                 --texts 100.000,集装箱箱角,海侧,六轮流机)
set_tests_properties(DeckHarnessItemsDxf PROPERTIES LABELS S27-B SKIP_RETURN_CODE 77 FIXTURES_REQUIRED deckloads_records)

qb_add_check_script(DeckHarnessGrids LABELS S27-B
  SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../tests/deck_grids_check.cmake
  ARGS -DHARNESS=$<TARGET_FILE:deckharness> -DLOADSET=${deckloads_fixtures}/loadset.txt -DWORK=${deckloads_out}/grids)

add_test(NAME DeckHarnessMachinery
         COMMAND $<TARGET_FILE:deckharness> machinery ${deckloads_fixtures}/deck-ss.txt ${deckloads_fixtures}/loadset.txt
                 ${deckloads_out}/machinery)
set_tests_properties(DeckHarnessMachinery PROPERTIES LABELS S27-B FIXTURES_SETUP deckloads_machinery)
add_test(NAME DeckHarnessMachineryBand
         COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                 ${deckloads_out}/machinery/band-mx.dxf --types SOLID,TEXT,LINE --texts=)
set_tests_properties(DeckHarnessMachineryBand PROPERTIES LABELS S27-B SKIP_RETURN_CODE 77
                     FIXTURES_REQUIRED deckloads_machinery)
