# Rebar notation: CGangJin parses and prints bar groups, spacings and stirrups.
qb_part(LABEL PF-6
  SOURCES
    src/gang_jin.cpp
  TESTS
    tests/gang_jin_test.cpp
  TEST_FILTER "Notation*")
