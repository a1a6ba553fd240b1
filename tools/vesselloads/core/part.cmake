# The ship-load engine: the design ship and its formulas, the data object
# and its file, the load records and the loads of one ship at one water
# level.
qb_part(LABEL S10-A
  SOURCES
    src/cbhz_ship.cpp
    src/cbhz_ship_dialogs.cpp
    src/cbhz_wind_current.cpp
    src/cbhz_mooring_impact.cpp
    src/cbhz_record_lines.cpp
    src/cbhz_data_file.cpp
    src/ship_level.cpp
  TESTS
    ../tests/core/ship_test.cpp
    ../tests/core/wind_current_test.cpp
    ../tests/core/mooring_impact_test.cpp
    ../tests/core/data_file_test.cpp
    ../tests/core/ship_level_test.cpp
  TEST_FILTER "VlShip*:VlWind*:VlCurrent*:VlMooring*:VlSqueeze*:VlBerthing*:VlImpact*:VlDataFile*")

# The governing case when no case gives a line force.
list(APPEND QB_PART_LABELS "FIX-2|VlGoverningSums*")
list(APPEND QB_PART_LABELS "RL-5|VlNestedRecords*")
