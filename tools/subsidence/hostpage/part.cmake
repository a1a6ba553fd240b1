# The host-mode pages and tables of the settlement tool.
qb_part(LABEL S09-B
  SOURCES src/cj_host_pages.cpp
  TESTS ../tests/hostpage/cj_host_pages_test.cpp
  TEST_FILTER "CjHostPage*")
