# Member kinds beside the ordinary beam: slabs per metre, deep beams with
# their distribution bars, pile caps; their bar selection and documents;
# the crack-width step and the stirrups of prestressed members.
qb_part(LABEL S19-C
  SOURCES
    src/spaced_bars.cpp
    src/slab_design.cpp
    src/deep_beam.cpp
    src/pile_cap.cpp
    src/doc_kinds.cpp
    src/crack_width.cpp
    src/yyl_gujin_calc.cpp
    src/prestressed_stirrups.cpp
  TESTS
    ../tests/beamkinds/kinds_test.cpp
    ../tests/beamkinds/crack_test.cpp
    ../tests/beamkinds/yyl_stirrup_test.cpp
  TEST_FILTER "SdSlab*:SdDeepBeam*:SdPileCap*:SdStageCrack*:SdYylStirrup*")

# The review tool on the deep beam, the pile cap and a beam whose tension
# steel the crack width raised: sketches audited with
# ezdxf, documents opened by LibreOffice (both skipped when the tool is
# missing, except under CI) and their key texts looked for.
function(qb_beamkinds_review part_dir)
  if(NOT TARGET SectionDesignTests)
    return()
  endif()
  set(out ${CMAKE_BINARY_DIR}/beam_kinds_review)
  set(texts_deep_beam 深梁截面设计 抗剪水平分布钢筋计算 4099 750 END=====)
  set(texts_pile_cap 桩帽截面设计 正截面受弯承载力计算 3163 END=====)
  set(texts_crack_beam 普通梁截面设计 裂缝宽度 0.157mm 2029 END=====)
  foreach(member deep_beam pile_cap crack_beam)
    add_test(NAME BeamKindsReviewRun_${member}
             COMMAND $<TARGET_FILE:sectiondesign_beam_review>
                     ${part_dir}/../tests/fixtures/beamkinds/${member}.dat ${out}/${member})
    set_tests_properties(BeamKindsReviewRun_${member} PROPERTIES LABELS S19-C FIXTURES_SETUP beam_kinds_${member})
    foreach(sketch 0 1)
      add_test(NAME BeamKindsEzdxf_${member}_${sketch}
               COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                       ${out}/${member}/${member}_jt${sketch}.dxf --types LINE,TEXT --texts=)
      set_tests_properties(BeamKindsEzdxf_${member}_${sketch} PROPERTIES LABELS S19-C SKIP_RETURN_CODE 77
                           FIXTURES_REQUIRED beam_kinds_${member})
    endforeach()
    add_test(NAME BeamKindsLibreOffice_${member}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-rtf-libreoffice.sh --rtf ${out}/${member}/${member}_jss0.rtf
                     ${out}/${member}_office ${texts_${member}})
    set_tests_properties(BeamKindsLibreOffice_${member} PROPERTIES LABELS S19-C SKIP_RETURN_CODE 77
                         FIXTURES_REQUIRED beam_kinds_${member})
  endforeach()
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_beamkinds_review [[${QB_PART_DIR}]])")
