# The host-mode settlement data and its file.
qb_part(LABEL S09-A
  SOURCES src/cj_host_data.cpp
  TESTS ../tests/hostdata/cj_host_data_test.cpp
  TEST_FILTER "CjHostData*")
