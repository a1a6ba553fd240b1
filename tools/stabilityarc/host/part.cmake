# The stability tool in host mode: what it takes from the host's project and
# section.
qb_part(LABEL S08-C
  SOURCES
    src/zhengti_host_water.cpp
    src/zhengti_host_structure.cpp
    src/zhengti_host_lines.cpp
    src/zhengti_host_loads.cpp
  TESTS
    ../tests/host/zt_host_water_test.cpp
    ../tests/host/zt_host_translation_test.cpp
  TEST_FILTER "ZtHost*")
