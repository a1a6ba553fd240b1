# Input forms: a modal dialog around a grid, label and value forms.
qb_part(LABEL PF-7
  SOURCES
    src/tab_input.cpp
    src/easy_input.cpp
  TESTS
    tests/forms_test.cpp
  TEST_FILTER "CfForms*")
