# The high-pile wharf end to end on the committed scheme: project file,
# bent exchange files, three beam calculations with their records and
# tables, and the member dialog (headless, or in Qt with --gui).
list(APPEND PIERHARNESS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../src/bent_piles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/beam_fill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/member_dialog_host.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/default_command.cpp)
list(APPEND PIERHARNESS_TESTS ${CMAKE_CURRENT_LIST_DIR}/../tests/default_test.cpp)
list(APPEND PIERHARNESS_LABELS "S26-D|PhDefault*")

# The command on the committed scheme: the project file saved equal to the
# fixture, the tables document opened by LibreOffice and within the page.
qb_add_check_script(PierHarnessDefaultDocuments LABELS S26-D
                    SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../tests/default_document_check.cmake
                    ARGS -DHARNESS=$<TARGET_FILE:pierharness>
                         -DFIXTURE=${CMAKE_CURRENT_LIST_DIR}/../fixtures/pier-default
                         -DOUT=${CMAKE_BINARY_DIR}/shots/pierharness-default)

# The member dialog of `default --gui` in the Qt front end, offscreen; the
# screenshots go to <build>/screenshots.
qb_add_test_executable(PierHarnessQtTests
  SOURCES ${PROJECT_SOURCE_DIR}/tools/toolframe/tests/qt_main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../tests/member_dialog_window_test.cpp
  LIBS "$<LINK_LIBRARY:WHOLE_ARCHIVE,PierHarness>" QtUi Qt6::Widgets)
target_include_directories(PierHarnessQtTests PRIVATE ${PROJECT_SOURCE_DIR}/tools/toolframe/tests
                           ${CMAKE_CURRENT_LIST_DIR}/../tests)
target_compile_definitions(PierHarnessQtTests PRIVATE
  PIERHARNESS_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/../fixtures"
  SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
qb_discover_tests(PierHarnessQtTests LABEL S26-D ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
