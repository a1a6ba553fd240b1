# Foundation bearing capacity: uniform and layered soil by the code's
# formulas, non-uniform soil by a logarithmic-spiral mechanism per interval
# (centre searched on a grid), the report paragraph, strip table and sketch.
qb_part(LABEL S06-E
  SOURCES
    src/bearing_capacity.cpp
    src/bearing_records.cpp
    src/bearing_report.cpp
    src/bearing_sketch.cpp
    src/bearing_spiral.cpp
  TESTS
    ../tests/bearing/bearing_capacity_test.cpp
  TEST_FILTER "GcBearing*")

# The one-turn bound of the spiral.
list(APPEND QB_PART_LABELS "FIX-2|GcSpiralOneTurn*")
