# quayrun of a prestressed member tool on a fresh copy of a fixture folder,
# with a private temporary folder: exactly the files a calculation leaves
# (data, result, figure, document), the data file's tag line, the result
# file's one tag line, the figure audited by ezdxf with its sizes, the
# document opened by LibreOffice with its sections and fitting the page, and
# no temporary file.
# -DQUAYRUN=<exe> -DCODE=<KXB|TXL> -DSTEM=<file stem> -DTAG=<data tag>
# -DEXAMPLE=<folder> -DWORK=<folder> -DSIZES=<sizes of the figure, comma-separated>
include(OutsideChecks)
file(REMOVE_RECURSE ${WORK} ${WORK}-tmp)
file(MAKE_DIRECTORY ${WORK} ${WORK}-tmp)
file(COPY ${EXAMPLE}/${STEM}.dat DESTINATION ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK}-tmp ${QUAYRUN} ${CODE} ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quayrun failed (${status})")
endif()

set(expected ${STEM}.dat ${STEM}.res ${STEM}_jss0.rtf ${STEM}_jt0.dxf)
file(GLOB left RELATIVE ${WORK} ${WORK}/*)
list(SORT left)
list(SORT expected)
if(NOT left STREQUAL expected)
  message(FATAL_ERROR "files left: ${left}\nexpected: ${expected}")
endif()
file(GLOB temporary ${WORK}-tmp/*)
if(temporary)
  message(FATAL_ERROR "temporary files left: ${temporary}")
endif()
file(STRINGS ${WORK}/${STEM}.dat head LIMIT_COUNT 1)
if(NOT head STREQUAL TAG)
  message(FATAL_ERROR "${STEM}.dat starts with ${head}, not ${TAG}")
endif()
file(READ ${WORK}/${STEM}.res result)
if(NOT result STREQUAL "WanQu20\n")
  message(FATAL_ERROR "${STEM}.res holds: ${result}")
endif()

qb_outside_check("the figure" EZDXF ${WORK}/${STEM}_jt0.dxf --types POLYLINE,DIMENSION --texts=)
# The sizes stand in the figure's dimensions.
qb_outside_check("the figure's sizes" PYTHON -c
  "import sys, ezdxf\nd = ezdxf.readfile(sys.argv[1])\nt = [e.dxf.get('text', '') for e in d.modelspace().query('DIMENSION')]\nmissing = [s for s in sys.argv[2].replace(';', ',').split(',') if s not in t]\nsys.exit('sizes not dimensioned: %s in %s' % (missing, t) if missing else 0)"
  ${WORK}/${STEM}_jt0.dxf ${SIZES})
qb_outside_check("the document" LIBREOFFICE --rtf ${WORK}/${STEM}_jss0.rtf ${WORK}-office
                 "计算项目" "预应力损失" "正截面抗弯承载力计算")
qb_outside_check("the document's width" PAGE_WIDTH ${WORK}/${STEM}_jss0.rtf)
