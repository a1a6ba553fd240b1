# The check dialog is a window of the UI layer.
target_link_libraries(PierModel PUBLIC Ui)

# The project file reader as a fuzz target, replaying the version and
# damaged fixtures and the committed harness scheme; a taken document is
# saved, read back and saved again, so inputs stay small.
qb_add_fuzz_target(piermodel_project_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/piermodel_project_fuzz.cpp
                   LIBS PierModel MAX_LEN 4096
                   CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/project
                          ${PROJECT_SOURCE_DIR}/tests/pierharness/fixtures/pier-default)
