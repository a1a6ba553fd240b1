# quayrun, or QuayHost in the batch shell, on a folder where no file of the
# run can be saved (a file size limit of 0 makes every write fail; the data
# file is read whole): exit 1 naming the files it could not save, the data
# file as it was.
# -DPROGRAM=<quayrun or QuayHost> -DPLUGIN=<SeabedFlow.so> -DDATA=<data file>
# -DOUT=<scratch folder>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
configure_file(${DATA} ${OUT}/ZadeZuz_QianDiLiuSu.dat COPYONLY)
file(READ ${DATA} before HEX)
get_filename_component(program_name ${PROGRAM} NAME)
if(program_name STREQUAL "quayrun")
  set(arguments QDLS ${OUT})
else()
  set(arguments "${OUT}/,QDLS,${PLUGIN},ZADEZUZ_QianDiLiuSu,码头前底流速")
endif()
# The limit's signal is ignored (and stays so through env and exec), so a
# write past it fails instead.
execute_process(COMMAND sh -c "trap '' XFSZ; ulimit -f 0; exec \"$@\"" sh
                        env QUAY_SHELL=batch QT_QPA_PLATFORM=offscreen
                        ${PROGRAM} ${arguments}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "could not save ")
  message(FATAL_ERROR "${program_name} exited ${rc}: ${out}${err}")
endif()
file(READ ${OUT}/ZadeZuz_QianDiLiuSu.dat after HEX)
if(NOT after STREQUAL before)
  message(FATAL_ERROR "the data file changed")
endif()
