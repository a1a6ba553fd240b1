# The host-mode entry JiSuanChuanBoHeZai called by the gravity-host harness
# on a scheme: result 1, the data, result and three document files, and a
# saved scheme whose ship-load record holds the used mooring force with its
# components along the line (α 30°, β 15°) and the mooring point 0.5/0.5.
# -DGRAVITYHOST=<gravityhost> -DFIXTURE=<folder> -DOUT=<scratch folder>
include(OutsideChecks)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GRAVITYHOST} GRQW/VesselLoads.so JiSuanChuanBoHeZai ${FIXTURE} ${OUT}/work
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gravityhost failed (${rc}): ${out}${err}")
endif()
string(REGEX MATCH "^[^\n]*" result "${out}")
if(NOT result STREQUAL "1")
  message(FATAL_ERROR "entry result '${result}': ${out}${err}")
endif()
set(work ${OUT}/work)
foreach(name HostVesselLoads.dat HostVesselLoads.res HostVesselLoads_jss0.rtf HostVesselLoads_jss1.rtf
             HostVesselLoads_jss2.rtf scheme.txt project.txt)
  if(NOT EXISTS ${work}/${name})
    message(FATAL_ERROR "missing ${name}: ${out}${err}")
  endif()
endforeach()
# The ship-load record's first line in the saved scheme.
file(STRINGS ${work}/scheme.txt lines REGEX "^[0-9.]+,[0-9.]+,[0-9.]+,[0-9.]+,0\\.500000,0\\.500000,")
if(NOT lines)
  message(FATAL_ERROR "no ship-load record with the mooring point 0.5/0.5 in the saved scheme")
endif()
list(GET lines 0 line)
qb_outside_check("the record's components along the line (${line})" PYTHON -c "
import math, sys
N, Nx, Ny, Nz = (float(v) for v in sys.argv[1].split(',')[:4])
a, b = math.radians(30), math.radians(15)
ok = N > 0 and all(abs(v - w) < 2e-6 * max(1, N) for v, w in
     ((Nx, N*math.sin(a)*math.cos(b)), (Ny, N*math.cos(a)*math.cos(b)), (Nz, N*math.sin(b))))
sys.exit(0 if ok else 1)" "${line}")
qb_outside_check("LibreOffice check of the brief document" LIBREOFFICE
                 --rtf ${work}/HostVesselLoads_jss0.rtf ${OUT}/office 系缆力最终计算值)
