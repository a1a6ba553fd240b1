# Wall: the fuzz target of the wall's data block and steel file, the
# fixture wall's files and damaged copies as seeds. A fixture wall's block
# is long; inputs are kept to 4 KB so that the fuzzer searches the block's
# reader (the wall without strips is a whole short seed).
qb_add_fuzz_target(caisson_wall_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/caisson_wall_fuzz.cpp MAX_LEN 4096
                   LIBS CaissonRebar CalcFrame CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/wall)
# The fixture wall's phase diagrams, written by a test and audited by ezdxf
# (77, skipped, without ezdxf; a failure under QUAY_CI).
if(TARGET CaissonRebarTests)
  set(shots ${CMAKE_BINARY_DIR}/screenshots)
  target_compile_definitions(CaissonRebarTests PRIVATE CAISSONREBAR_REVIEW_DIR="${shots}")
  add_test(NAME CaissonWallPhaseDxfWrite
           COMMAND $<TARGET_FILE:CaissonRebarTests>
                   --gtest_filter=CrWallEndToEnd.PhaseDiagramsForTheDxfAudit)
  set_tests_properties(CaissonWallPhaseDxfWrite PROPERTIES LABELS S23-C FIXTURES_SETUP caisson_wall_phase_dxf)
  add_test(NAME CaissonWallPhaseEzdxfAudit
           COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                   ${shots}/caisson_wall_phase.dxf --types LINE,TEXT --texts 承载能力极限状态,正常使用极限状态,1.5L以上,1.5L以下,第1跨)
  set_tests_properties(CaissonWallPhaseEzdxfAudit PROPERTIES LABELS S23-C SKIP_RETURN_CODE 77
                       FIXTURES_REQUIRED caisson_wall_phase_dxf)
endif()
