# Six-point pile hoisting: the hoisting data and its file, the sketch, the
# input tables, one lifting position (rig geometry, forces, internal forces
# along the pile, diagrams) and the sweep over pile angles and hoisting
# heights with its envelopes.
qb_part(LABEL S26-A
  SOURCES
    src/six_point_data.cpp
    src/six_point_sketch.cpp
    src/six_point_tables.cpp
    src/six_point_rig.cpp
    src/six_point_hoist.cpp
    src/six_point_sweep.cpp
  TESTS
    ../tests/hoist/six_point_data_test.cpp
    ../tests/hoist/six_point_tables_test.cpp
    ../tests/hoist/six_point_rig_test.cpp
    ../tests/hoist/six_point_hoist_test.cpp
    ../tests/hoist/six_point_sweep_test.cpp
  TEST_FILTER "PcHoist*")

# A failed run's forces kept out of the envelope.
list(APPEND QB_PART_LABELS "FIX-3|PcSweepFailedRun*")
# The pile record's flags, its type line and newer tags.
qb_part(LABEL RL-4 TESTS ../tests/hoist/six_point_pile_flags_test.cpp TEST_FILTER "PileRecordFlags*")
