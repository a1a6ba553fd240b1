# deckharness grids on the committed load set: the document of every grid
# opened by LibreOffice with the grids' captions, and within the page.
# -DHARNESS=<exe> -DLOADSET=<loadset.txt> -DWORK=<folder>
include(OutsideChecks)
file(REMOVE_RECURSE ${WORK} ${WORK}-office)
execute_process(COMMAND ${HARNESS} grids ${LOADSET} ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "deckharness grids failed (${status})")
endif()
qb_outside_check("the grid document" LIBREOFFICE --rtf ${WORK}/grids.rtf ${WORK}-office
                 流机参数交互 车轮号 序号 板尺寸 定点双机)
qb_outside_check("the page width" PAGE_WIDTH ${WORK}/grids.rtf)
