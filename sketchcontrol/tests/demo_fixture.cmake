# sketchctl-demo on the fixture script: exit 0, its transcript equals the
# committed one, and the drawing passes ezdxf with the kinds it drew.
include(OutsideChecks)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DEMO} ${FIXTURES}/sketch.txt ${WORK}/s.dxf
                RESULT_VARIABLE status OUTPUT_VARIABLE transcript ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "sketchctl-demo exited with ${status}: ${errors}")
endif()
file(READ ${FIXTURES}/sketch.transcript.txt expected)
if(NOT transcript STREQUAL expected)
  file(WRITE ${WORK}/transcript.txt "${transcript}")
  message(FATAL_ERROR "the transcript differs from sketch.transcript.txt: see ${WORK}/transcript.txt")
endif()
qb_outside_check("the sketch" EZDXF ${WORK}/s.dxf
                 --types LINE,POLYLINE,CIRCLE,TEXT,DIMENSION,INSERT,3DFACE --texts 钢筋)

# A script error exits 1 naming its line; a drawing that cannot be written 2.
file(WRITE ${WORK}/bad.txt "YqLine 0 0 1 1 0\nYqNothing 1\n")
execute_process(COMMAND ${DEMO} ${WORK}/bad.txt ${WORK}/bad.dxf RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 1 OR NOT errors MATCHES "bad.txt:2: unknown member")
  message(FATAL_ERROR "a script error gave ${status}: ${errors}")
endif()
execute_process(COMMAND ${DEMO} ${FIXTURES}/sketch.txt ${WORK}/missing/folder/s.dxf RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "an unwritable drawing gave ${status}")
endif()
