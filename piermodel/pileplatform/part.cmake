# The pile platform: its segments in a row along the wharf, the expansion
# joints, the shared longitudinal axes, the surfacing and its ZT element.
qb_part(LABEL S25-E
  SOURCES
    src/pdqw_zhuangtai.cpp
  TESTS
    ../tests/pileplatform/pdqw_zhuangtai_test.cpp
  TEST_FILTER "PmPlatform*")

# Stored pile tops placed on the platform's axes again when read.
list(APPEND QB_PART_LABELS "FIX-3|PmLoadedPlatformAxes*")
