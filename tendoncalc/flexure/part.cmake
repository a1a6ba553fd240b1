# The flexural member's calculation by JTJ 267-98: the frame and its
# preparation, the section properties, the losses and the stirrup area.
qb_part(LABEL S22-B
  SOURCES
    src/wanqu_frame.cpp
    src/wanqu_section.cpp
    src/wanqu_losses.cpp
  TESTS
    ../tests/flexure/wanqu_frame_test.cpp
    ../tests/flexure/wanqu_section_test.cpp
    ../tests/flexure/wanqu_loss_test.cpp
  TEST_FILTER "TcFrame*:TcSection*:TcLossStage*")
