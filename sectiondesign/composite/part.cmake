# Composite beams and slabs: the staged design of composite beams and
# composite slabs and the bar selection of slabs and composite slabs.
qb_part(LABEL S19-D
  SOURCES
    src/slab_select.cpp
    src/composite_slab.cpp
    src/composite_beam.cpp
    src/composite_messages.cpp
    src/composite_document.cpp
    src/composite_prompt.cpp
  TESTS
    ../tests/composite/slab_select_test.cpp
    ../tests/composite/composite_slab_test.cpp
    ../tests/composite/composite_beam_test.cpp
    ../tests/composite/composite_document_test.cpp
    ../tests/composite/composite_messages_test.cpp
  TEST_FILTER "SdComposite*")

# The review tool on the plain slab and the composite members: sketches
# audited with ezdxf, the document opened by LibreOffice (both skipped when
# the tool is missing, except under CI) and its texts looked for.
function(qb_composite_review part_dir)
  if(NOT TARGET SectionDesignTests)
    return()
  endif()
  set(out ${CMAKE_BINARY_DIR}/composite_review)
  set(fixtures ${part_dir}/../tests/fixtures)
  set(file_slab ${fixtures}/beamkinds/slab.dat)
  set(texts_slab 板截面设计 E8@167 E8@103 END=====)
  set(file_dhl_i ${fixtures}/composite/dhl_i.dat)
  set(texts_dhl_i 叠合梁截面设计 叠合构件叠合面受剪承载力计算 430.00kN 6E25 END=====)
  set(file_dhl_two ${fixtures}/composite/dhl_two.dat)
  set(texts_dhl_two 叠合梁截面设计 叠合构件叠合面受剪承载力计算 457.36kN 3E20 END=====)
  set(file_dhb ${fixtures}/composite/dhb.dat)
  set(texts_dhb 叠合板截面设计 叠合构件叠合面受剪承载力计算 130.00kN E10@91 END=====)
  foreach(member slab dhl_i dhl_two dhb)
    add_test(NAME CompositeReviewRun_${member}
             COMMAND $<TARGET_FILE:sectiondesign_beam_review>
                     ${file_${member}} ${out}/${member})
    set_tests_properties(CompositeReviewRun_${member} PROPERTIES LABELS S19-D FIXTURES_SETUP composite_${member})
    foreach(sketch 0 1)
      add_test(NAME CompositeEzdxf_${member}_${sketch}
               COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                       ${out}/${member}/${member}_jt${sketch}.dxf --types LINE,TEXT --texts=)
      set_tests_properties(CompositeEzdxf_${member}_${sketch} PROPERTIES LABELS S19-D SKIP_RETURN_CODE 77
                           FIXTURES_REQUIRED composite_${member})
    endforeach()
    add_test(NAME CompositeLibreOffice_${member}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-rtf-libreoffice.sh --rtf ${out}/${member}/${member}_jss0.rtf
                     ${out}/${member}_office ${texts_${member}})
    set_tests_properties(CompositeLibreOffice_${member} PROPERTIES LABELS S19-D SKIP_RETURN_CODE 77
                         FIXTURES_REQUIRED composite_${member})
  endforeach()
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_composite_review [[${QB_PART_DIR}]])")
