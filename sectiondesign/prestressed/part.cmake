# Prestressed beams and slabs: crack resistance of normal and inclined
# sections stage by stage, the design steps that size the tendons and the
# cast-in-place top steel, and the check of a given prestressed design.
qb_part(LABEL S19-F
  SOURCES
    src/anticrack.cpp
    src/prestress_steps.cpp
    src/stage_check.cpp
    src/stage_document.cpp
  TESTS
    ../tests/prestressed/prestress_design_test.cpp
    ../tests/prestressed/stage_check_test.cpp
    ../tests/prestressed/stage_document_test.cpp
    ../tests/prestressed/every_kind_test.cpp
  TEST_FILTER "SdYylDesign*:SdStageCheck*:SdStageJss*")

# The review tool on a pretensioned rectangle and a prestressed composite
# slab checked as given: sketches audited with ezdxf, the document opened
# by LibreOffice (both skipped when the tool is missing, except under CI)
# and its check sections and precompression looked for.
function(qb_prestressed_review part_dir)
  if(NOT TARGET SectionDesignTests)
    return()
  endif()
  set(out ${CMAKE_BINARY_DIR}/prestressed_review)
  set(texts_yyl_rect 纯弯构件配筋验算 预应力损失 抗裂验算 σpc=21.03 END=====)
  set(texts_yyl_dhb 纯弯构件配筋验算 预应力损失 抗裂验算 σpc=4.81 END=====)
  foreach(member yyl_rect yyl_dhb)
    add_test(NAME PrestressedReviewRun_${member}
             COMMAND $<TARGET_FILE:sectiondesign_beam_review>
                     ${part_dir}/../tests/fixtures/prestressed/${member}.dat ${out}/${member})
    set_tests_properties(PrestressedReviewRun_${member} PROPERTIES LABELS S19-F FIXTURES_SETUP prestressed_${member})
    foreach(sketch 0 1)
      add_test(NAME PrestressedEzdxf_${member}_${sketch}
               COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                       ${out}/${member}/${member}_jt${sketch}.dxf --types LINE,TEXT --texts=)
      set_tests_properties(PrestressedEzdxf_${member}_${sketch} PROPERTIES LABELS S19-F SKIP_RETURN_CODE 77
                           FIXTURES_REQUIRED prestressed_${member})
    endforeach()
    add_test(NAME PrestressedLibreOffice_${member}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-rtf-libreoffice.sh --rtf ${out}/${member}/${member}_jss0.rtf
                     ${out}/${member}_office ${texts_${member}})
    set_tests_properties(PrestressedLibreOffice_${member} PROPERTIES LABELS S19-F SKIP_RETURN_CODE 77
                         FIXTURES_REQUIRED prestressed_${member})
  endforeach()
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_prestressed_review [[${QB_PART_DIR}]])")

# Prestressed members are checked with their given steel: the document and
# the prompt say so.
list(APPEND QB_PART_LABELS "FIX-2|SdCheckOnlyPrestress*")
