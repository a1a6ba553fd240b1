# The selection's tests: a stand-in module that exports only the concrete
# chooser, laid out as <folder>/PDQW/StockCatalog.so, and the real module.
find_package(SQLite3 REQUIRED)
add_library(PmStockCatalogStandIn MODULE ${CMAKE_CURRENT_LIST_DIR}/../tests/material/stock_stand_in.cpp)
target_link_libraries(PmStockCatalogStandIn PRIVATE qb_options Materials)
set_target_properties(PmStockCatalogStandIn PROPERTIES PREFIX "" OUTPUT_NAME StockCatalog SUFFIX ".so"
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/stockcatalog-standin/PDQW)
if(TARGET PierModelTests)
  target_link_libraries(PierModelTests PRIVATE Ui SQLite::SQLite3)
  target_include_directories(PierModelTests PRIVATE ${PROJECT_SOURCE_DIR}/platform/stockcatalog/include)
  target_compile_definitions(PierModelTests PRIVATE
    PM_STANDIN_FOLDER="${CMAKE_BINARY_DIR}/tests/stockcatalog-standin/"
    PM_STOCKCATALOG_PATH="$<TARGET_FILE:StockCatalog>")
  add_dependencies(PierModelTests PmStockCatalogStandIn StockCatalog)
endif()
