# The e-p curve dialog of a soil layer.
qb_part(LABEL S09-A
  SOURCES src/ep_curve_dialog.cpp
  TESTS ../tests/epcurve/ep_curve_dialog_test.cpp
  TEST_FILTER "CjEp*")
