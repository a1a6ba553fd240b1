# Installs the build into a scratch prefix and runs the installed programs
# from there. Nothing of the build is removed; the installed files must not
# lean on it.
#   cmake -DBUILD=<build> -DPLUGIN=<test plug-in> -DPREFIX=<scratch> -P install_run.cmake
# runs QuayHost on a test plug-in copied into the installed tree, and
# QuayBench offscreen for a few seconds; their libraries resolve inside the
# prefix.
#   scripts/private-mounts.sh cmake -DBUILD=<build> -DPREFIX=<scratch> -DHIDE_BUILD=ON -P install_run.cmake
# runs in a private mount namespace: once installed, the build's
# install-like folder is hidden behind an empty tmpfs (as if the build had
# moved away; other processes still see it). Every RUNPATH of the installed
# tree and of the build's test executables and tools then names folders
# relative to the file and inside its tree, and quayrun, started from the
# prefix, runs TYL on a fresh folder and writes its data file.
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

# Every RUNPATH (or RPATH) entry of the ELF files directly in each folder is
# relative to the file ($ORIGIN), none is empty (the loader reads an empty
# one as the current folder), and each stays inside <root>.
function(check_runpaths root)
  set(checked 0)
  foreach(folder IN LISTS ARGN)
    file(GLOB files LIST_DIRECTORIES false ${folder}/*)
    foreach(file IN LISTS files)
      # Files that are not ELF (or went away: tests run beside this one) are
      # not read.
      execute_process(COMMAND readelf -d ${file} RESULT_VARIABLE status OUTPUT_VARIABLE dynamic ERROR_QUIET)
      if(NOT status EQUAL 0)
        continue()
      endif()
      math(EXPR checked "${checked} + 1")
      string(REGEX MATCHALL "Library r[a-z]*path: \\[[^]\n]*\\]" paths "${dynamic}")
      foreach(path IN LISTS paths)
        string(REGEX REPLACE "^Library r[a-z]*path: \\[(.*)\\]$" "\\1" value "${path}")
        if(value MATCHES "(^|:)(:|$)")
          message(FATAL_ERROR "${file}: an empty entry (the current folder) in [${value}]")
        endif()
        string(REPLACE ":" ";" entries "${value}")
        foreach(entry IN LISTS entries)
          if(NOT entry MATCHES "^\\$ORIGIN(/|$)")
            message(FATAL_ERROR "${file}: ${entry} is not relative to the file ([${value}])")
          endif()
          string(REGEX REPLACE "^\\$ORIGIN" "${folder}" resolved "${entry}")
          cmake_path(NORMAL_PATH resolved)
          cmake_path(IS_PREFIX root "${resolved}" NORMALIZE inside)
          if(NOT inside)
            message(FATAL_ERROR "${file}: ${entry} leaves ${root} ([${value}])")
          endif()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
  if(checked EQUAL 0)
    message(FATAL_ERROR "no ELF file in ${ARGN}")
  endif()
  message(STATUS "${checked} files under ${root}: every RUNPATH relative and inside")
endfunction()

if(HIDE_BUILD)
  execute_process(COMMAND mount -t tmpfs tmpfs ${BUILD}/app RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR EXISTS ${BUILD}/app/quayrun)
    message(FATAL_ERROR "cannot hide ${BUILD}/app (run through scripts/private-mounts.sh): ${status} ${errors}")
  endif()
  file(GLOB_RECURSE installed_folders LIST_DIRECTORIES true ${PREFIX}/*)
  list(FILTER installed_folders EXCLUDE REGEX "/(Res|DataBase)(/|$)")
  set(folders ${PREFIX})
  foreach(path IN LISTS installed_folders)
    if(IS_DIRECTORY ${path})
      list(APPEND folders ${path})
    endif()
  endforeach()
  check_runpaths(${PREFIX} ${folders})
  check_runpaths(${BUILD} ${BUILD}/tests ${BUILD}/tools)

  set(work ${PREFIX}/work-tyl)
  file(MAKE_DIRECTORY ${work})
  execute_process(COMMAND ${PREFIX}/quayrun TYL ${work} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT EXISTS ${work}/ZadeZuz_TYL.dat)
    message(FATAL_ERROR "quayrun TYL from ${PREFIX} with ${BUILD}/app hidden (${status}): ${out}${err}")
  endif()
  file(REMOVE_RECURSE ${PREFIX})
  return()
endif()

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
