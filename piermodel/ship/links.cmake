# The ship regressions shared with the ship-load tool, compiled in
# privately (static, hidden).
target_link_libraries(PierModel PRIVATE ShipFormulas)
# The tests compare the ship's regressions with the shared ones.
if(TARGET PierModelTests)
  target_link_libraries(PierModelTests PRIVATE ShipFormulas)
endif()
