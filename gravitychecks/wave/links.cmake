# The wave rules' interpolation tables come from QuayTables, their reports go
# through CalcFrame's writer.
target_link_libraries(GravityChecks PUBLIC QuayTables CalcFrame)
