# Span: the design span with its result set (section design and crack
# checks of three positions through SectionDesign's drivers behind a seam),
# and the final reinforcement records of a span.
qb_part(LABEL S23-B
  SOURCES
    src/section_driver.cpp
    src/rc_span.cpp
    src/span_final.cpp
  TESTS
    ../tests/span/fake_driver.h
    ../tests/span/rc_span_test.cpp
    ../tests/span/rc_span_real_test.cpp
    ../tests/span/span_final_test.cpp
  TEST_FILTER "CrSpan*:CrFinal*-CrSpanReport*")
