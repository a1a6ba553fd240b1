# Installs the build into a scratch prefix and runs the installed programs
# from there: QuayHost on a test plug-in copied into the installed tree,
# and QuayBench offscreen for a few seconds. Nothing of the build is
# removed; the installed files must not lean on it (their libraries resolve
# inside the prefix).
#   cmake -DBUILD=<build> -DPLUGIN=<test plug-in> -DPREFIX=<scratch> -P install_run.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(file QuayBench QuayHost quayrun libWinPort.so TXT.SHX HZTXT.SHX QuayBench.ini Res GRQW/TXT.SHX)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# Every library of the installed programs comes from the prefix or the system.
foreach(program QuayHost QuayBench)
  execute_process(COMMAND ldd ${PREFIX}/${program} OUTPUT_VARIABLE libraries)
  string(FIND "${libraries}" "${BUILD}/app/" leaning)
  if(NOT leaning EQUAL -1 OR libraries MATCHES "not found")
    message(FATAL_ERROR "${program} does not stand alone:\n${libraries}")
  endif()
endforeach()

file(COPY_FILE ${PLUGIN} ${PREFIX}/GRQW/EarthThrust.so)
set(ENV{QUAY_RECORD} ${PREFIX}/record.txt)
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{HOME} ${PREFIX}/home)
set(ENV{XDG_CONFIG_HOME} ${PREFIX}/home/config)
set(ENV{XDG_DATA_HOME} ${PREFIX}/home/data)
set(ENV{XDG_RUNTIME_DIR} ${PREFIX}/runtime)
file(MAKE_DIRECTORY ${PREFIX}/runtime)
file(CHMOD ${PREFIX}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${PREFIX}/QuayHost "${PREFIX}/work/,TYL,${PREFIX}/GRQW/EarthThrust.so,ZADEZUZ_TuYaLi,T"
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT EXISTS ${PREFIX}/record.txt)
  message(FATAL_ERROR "the installed QuayHost did not run the plug-in: ${status} ${errors}")
endif()

# The launcher keeps running until it is stopped.
execute_process(COMMAND ${PREFIX}/QuayBench TIMEOUT 12 RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status MATCHES "timeout")
  message(FATAL_ERROR "the installed QuayBench ended by itself: ${status} ${errors}")
endif()
if(NOT EXISTS ${PREFIX}/home/config/QuayBench/QuayBench.ini)
  message(FATAL_ERROR "the installed QuayBench made no settings file of its user")
endif()
file(REMOVE_RECURSE ${PREFIX})
