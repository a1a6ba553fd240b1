# The finite-difference solver reports through CalcFrame's message list.
target_link_libraries(GravityChecks PUBLIC CalcFrame)
