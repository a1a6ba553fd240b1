# Outside checkers run by a test script (cmake -P) on the files a run
# produced: ezdxf audits a figure, LibreOffice converts a document, python3
# checks that a document fits the page or computes what the script compares.
# The script is registered with qb_add_check_script (QuayBuild.cmake), which
# runs it through run_check_script.sh with the system python3 and this folder
# on CMAKE_MODULE_PATH, so that it starts with include(OutsideChecks).
#
# A checker that cannot run (python3 missing, or the checker exits 77 and
# names its missing package: python3-ezdxf, libreoffice-writer-nogui,
# poppler-utils) fails the test under QUAY_CI=1. Elsewhere that check is left
# out with a line naming the package, the script goes on with every other
# check, and the test ends with 77 (skipped) only if nothing else failed. A -P
# script cannot choose its exit code, so each check left out is written to the
# file $ENV{QB_SKIPPED_CHECKS}, and the runner exits 77 when it is not empty.

set(QB_EZDXF_CHECK ${CMAKE_CURRENT_LIST_DIR}/../platform/calcframe/drawing/tests/ezdxf_check.py)
set(QB_OFFICE_CHECK ${CMAKE_CURRENT_LIST_DIR}/../scripts/check-rtf-libreoffice.sh)
set(QB_PAGE_WIDTH_CHECK ${CMAKE_CURRENT_LIST_DIR}/../scripts/check-rtf-width.py)

# qb_outside_check(<what> <checker> <argument>... [RAN <variable>] [OUTPUT <variable>])
#   EZDXF        ezdxf_check.py <file.dxf> [--types …] [--texts …] [--labels=…]
#   LIBREOFFICE  check-rtf-libreoffice.sh [--max-pages <n>] --rtf <file.rtf> <work folder> <text>…
#   PAGE_WIDTH   check-rtf-width.py <file.rtf>…
#   PYTHON       python3 <argument>… (a checker script of the test, or -c <code>)
# A check that fails stops the script with <what> and the checker's report.
# RAN is set to TRUE when the check ran and FALSE when it was left out;
# OUTPUT receives the checker's report.
function(qb_outside_check what checker)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "RAN;OUTPUT" "")
  set(missing)
  set(report)
  if(checker STREQUAL "LIBREOFFICE")
    set(command sh ${QB_OFFICE_CHECK})
  else()
    if(checker STREQUAL "EZDXF")
      set(command ${QB_SYSTEM_PYTHON} ${QB_EZDXF_CHECK})
    elseif(checker STREQUAL "PAGE_WIDTH")
      set(command ${QB_SYSTEM_PYTHON} ${QB_PAGE_WIDTH_CHECK})
    elseif(checker STREQUAL "PYTHON")
      set(command ${QB_SYSTEM_PYTHON})
    else()
      message(FATAL_ERROR "qb_outside_check(${what}): unknown checker ${checker}")
    endif()
    if(NOT QB_SYSTEM_PYTHON OR NOT EXISTS "${QB_SYSTEM_PYTHON}")
      set(missing "python3 is not installed")
    endif()
  endif()
  if(NOT missing)
    execute_process(COMMAND ${command} ${ARG_UNPARSED_ARGUMENTS}
                    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
    if(status EQUAL 77)
      string(STRIP "${report}" missing)
    elseif(NOT status EQUAL 0)
      message(FATAL_ERROR "${what}: ${report}")
    endif()
  endif()
  if(missing)
    if("$ENV{QUAY_CI}" STREQUAL "1")
      message(FATAL_ERROR "${what}: ${missing}, and CI runs every outside check")
    endif()
    if(NOT DEFINED ENV{QB_SKIPPED_CHECKS})
      message(FATAL_ERROR "${what}: ${missing}; run the script through run_check_script.sh to show it skipped")
    endif()
    message("${what} left out: ${missing}")
    file(APPEND "$ENV{QB_SKIPPED_CHECKS}" "${what}: ${missing}\n")
  endif()
  if(ARG_RAN)
    if(missing)
      set(${ARG_RAN} FALSE PARENT_SCOPE)
    else()
      set(${ARG_RAN} TRUE PARENT_SCOPE)
    endif()
  endif()
  if(ARG_OUTPUT)
    set(${ARG_OUTPUT} "${report}" PARENT_SCOPE)
  endif()
endfunction()
