# The lookups' tests: stand-ins for ShaftCatalog built on its export header,
# laid out as <folder>/PDQW/ShaftCatalog.so: one that answers from a text
# catalogue (also placed as the standard database beside it), and one
# without the exports.
set(pm_shaft_standin ${CMAKE_BINARY_DIR}/tests/shaftcatalog-standin/)
set(pm_shaft_noexport ${CMAKE_BINARY_DIR}/tests/shaftcatalog-noexport/)
add_library(PmShaftCatalogStandIn MODULE ${CMAKE_CURRENT_LIST_DIR}/../tests/pilespec/shaft_stand_in.cpp)
target_link_libraries(PmShaftCatalogStandIn PRIVATE qb_options PierModel)
set_target_properties(PmShaftCatalogStandIn PROPERTIES PREFIX "" OUTPUT_NAME ShaftCatalog SUFFIX ".so"
                      LIBRARY_OUTPUT_DIRECTORY ${pm_shaft_standin}PDQW)
add_library(PmShaftCatalogNoExport MODULE ${CMAKE_CURRENT_LIST_DIR}/../tests/pilespec/shaft_no_export.cpp)
target_link_libraries(PmShaftCatalogNoExport PRIVATE qb_options)
set_target_properties(PmShaftCatalogNoExport PROPERTIES PREFIX "" OUTPUT_NAME ShaftCatalog SUFFIX ".so"
                      LIBRARY_OUTPUT_DIRECTORY ${pm_shaft_noexport}PDQW)
configure_file(${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/pilespec/shaft_catalog.db
               ${pm_shaft_standin}PDQW/DataBase/标准构件.db COPYONLY)
if(TARGET PierModelTests)
  target_compile_definitions(PierModelTests PRIVATE
    PM_SHAFT_STANDIN_FOLDER="${pm_shaft_standin}"
    PM_SHAFT_NOEXPORT_FOLDER="${pm_shaft_noexport}")
  add_dependencies(PierModelTests PmShaftCatalogStandIn PmShaftCatalogNoExport)
endif()
