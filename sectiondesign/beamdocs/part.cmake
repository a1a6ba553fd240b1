# Beam documents: the document frame every member kind shares, the ordinary
# beam's calculation document, the prompts of beams, slabs, deep beams and
# pile caps, the bottom/top reinforcement messages and the check of given
# reinforcement.
qb_part(LABEL S19-B
  SOURCES
    src/capacity_check.cpp
    src/capacity_driver.cpp
    src/reinforcement_messages.cpp
    src/prompt_beam.cpp
    src/doc_frame.cpp
    src/doc_beam.cpp
  TESTS
    ../tests/beamdocs/capacity_test.cpp
    ../tests/beamdocs/messages_test.cpp
    ../tests/beamdocs/jss_test.cpp
  TEST_FILTER "SdBeamJss*:SdBeamPrompt*:SdBeamMsg*:SdChengZai*")

# The review tool on the three member files of the documents: the sketches
# audited with ezdxf, the document opened by LibreOffice (both skipped when
# the tool is missing, except under CI) and its key texts looked for.
function(qb_beamdocs_review part_dir)
  if(NOT TARGET SectionDesignTests)
    return()
  endif()
  set(out ${CMAKE_BINARY_DIR}/beam_docs_review)
  set(texts_rect_pass 普通梁截面设计 正截面受弯承载力计算 1383 300.00 END=====)
  set(texts_over_single 普通梁截面设计 正截面受弯承载力计算 超筋 钢筋未选出 300.00)
  set(texts_t_torsion 普通梁截面设计 正截面受弯承载力计算 剪扭截面承载力计算 1849 1912)
  foreach(member rect_pass over_single t_torsion)
    add_test(NAME BeamDocsReviewRun_${member}
             COMMAND $<TARGET_FILE:sectiondesign_beam_review>
                     ${part_dir}/../tests/fixtures/beamdocs/${member}.dat ${out}/${member})
    set_tests_properties(BeamDocsReviewRun_${member} PROPERTIES LABELS S19-B FIXTURES_SETUP beam_docs_${member})
    foreach(sketch 0 1)
      add_test(NAME BeamDocsEzdxf_${member}_${sketch}
               COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                       ${out}/${member}/${member}_jt${sketch}.dxf --types LINE,TEXT --texts=)
      set_tests_properties(BeamDocsEzdxf_${member}_${sketch} PROPERTIES LABELS S19-B SKIP_RETURN_CODE 77
                           FIXTURES_REQUIRED beam_docs_${member})
    endforeach()
    add_test(NAME BeamDocsLibreOffice_${member}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-rtf-libreoffice.sh --rtf ${out}/${member}/${member}_jss0.rtf
                     ${out}/${member}_office ${texts_${member}})
    set_tests_properties(BeamDocsLibreOffice_${member} PROPERTIES LABELS S19-B SKIP_RETURN_CODE 77
                         FIXTURES_REQUIRED beam_docs_${member})
  endforeach()
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_beamdocs_review [[${QB_PART_DIR}]])")
