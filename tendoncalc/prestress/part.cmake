# The prestress input block of every prestressed member, its check, and the
# material parameters, control stress and losses computed from it.
qb_part(LABEL S22-A
  SOURCES
    src/yyl_data.cpp
    src/prestress_check.cpp
    src/yyl_params.cpp
    src/yyl_losses.cpp
  TESTS
    ../tests/prestress/yyl_data_test.cpp
    ../tests/prestress/yyl_params_test.cpp
    ../tests/prestress/yyl_loss_test.cpp
  TEST_FILTER "TcPrestress*:TcLoss*-TcLossStage*")
