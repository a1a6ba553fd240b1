# The pile calculation: the data of one pile built from the model and the
# bent calculation's exchange files, its records, and the m method,
# capacity and stiffness computations; the exchange list and the force
# record of one load combination at one pile.
qb_part(LABEL S26-B
  SOURCES
    src/pai_jia_nei_li_data.cpp
    src/gz_js_liang_to_pile.cpp
    src/js_base_zhuang.cpp
    src/js_base_zhuang_records.cpp
    src/js_base_zhuang_build.cpp
    src/zhuang_m_method.cpp
    src/zhuang_stiffness.cpp
  TESTS
    ../tests/pile/pai_jia_nei_li_data_test.cpp
    ../tests/pile/js_base_zhuang_records_test.cpp
    ../tests/pile/pile_exchange_files_test.cpp
    ../tests/pile/zhuang_methods_test.cpp
    ../tests/pile/pdqw_to_js_data_test.cpp
  TEST_FILTER "PcPile*-PcPileCap*:PcPileTables*:PcPileDrawing*")

# No soil layers told once without reading one; a support file whose commit
# fails keeps the piles' calculated flags.
list(APPEND QB_PART_LABELS "FIX-3|PcNoSoilLayers*:PcSupportFileCommit*")
# Force record names that read like comment lines.
qb_part(LABEL RL-4 TESTS ../tests/pile/force_record_name_test.cpp TEST_FILTER "ForceRecordName*")
