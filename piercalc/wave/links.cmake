# The tests compare the design wave length with GravityModel's own
# dispersion root, an independent solution of the same relation.
if(TARGET PierCalcTests)
  target_link_libraries(PierCalcTests PRIVATE GravityModel)
endif()
