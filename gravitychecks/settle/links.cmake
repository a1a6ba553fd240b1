# The settlement tables go through CalcFrame's writer and QuayTables' rows,
# the sketch onto CalcFrame's canvas, the solver's notices into CalcFrame's
# message list.
target_link_libraries(GravityChecks PUBLIC QuayTables CalcFrame)
