# Fails the build when a file includes a header from a layer it may not use.
#
# The layers, bottom up: platform <- resources <- shell <- engine, windows, process, scheduling
# (one layer) <- addin <- deliverables, host. Within the middle layer the template windows use
# the engine but none of the process features: these open the windows, never the other way.
# A folder may include its own headers and those of the folders listed for it below. The
# in-memory stand-ins (platform/*/memory/) are the host's and the tests' business: only they,
# the benchmarks, the fuzz programs and the stand-ins themselves may include them. Quoted
# includes are checked; none may climb out with "..".
#
#   cmake -DROOT=<source dir> -P CheckIncludes.cmake

cmake_minimum_required(VERSION 3.25)

set(middle_layer engine windows process scheduling)
set(allowed_platform     platform)
set(allowed_resources    platform resources)
set(allowed_shell        platform resources shell)
set(allowed_engine       platform resources shell ${middle_layer})
set(allowed_windows      platform resources shell engine windows)
set(allowed_process      ${allowed_engine})
set(allowed_scheduling   ${allowed_engine})
set(allowed_addin        ${allowed_engine} addin)
set(allowed_deliverables ${allowed_addin} deliverables)
set(allowed_host         platform host)
set(allowed_tests        platform resources shell ${middle_layer} addin deliverables host tests)
set(allowed_bench        ${allowed_tests} bench)
set(allowed_fuzz         ${allowed_tests} fuzz)
set(may_include_memory   host tests bench fuzz)

set(folders platform resources shell ${middle_layer} addin deliverables host tests bench fuzz)
set(bad)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(here "${file}" DIRECTORY)
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    string(FIND "${shown}" "/memory/" in_memory)
    foreach(line IN LISTS lines)
      string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
      set(header "${CMAKE_MATCH_1}")
      # Where the header is: beside the file, from the source root, or a test's support header.
      if(header MATCHES "\\.\\.")
        list(APPEND bad "${shown}: \"${header}\" climbs out of its folder")
        continue()
      elseif(EXISTS "${here}/${header}")
        file(RELATIVE_PATH target "${ROOT}" "${here}/${header}")
      elseif(EXISTS "${ROOT}/${header}")
        set(target "${header}")
      elseif(folder MATCHES "^(tests|bench|fuzz)$" AND EXISTS "${ROOT}/tests/${header}")
        set(target "tests/${header}")
      else()
        list(APPEND bad "${shown}: \"${header}\" is not a header of this tree")
        continue()
      endif()
      string(REGEX MATCH "^[^/]+" layer "${target}")
      if(NOT layer IN_LIST allowed_${folder})
        list(APPEND bad "${shown}: ${folder}/ may not include ${target}")
      elseif(target MATCHES "^platform/[^/]+/memory/" AND in_memory EQUAL -1
             AND NOT folder IN_LIST may_include_memory)
        list(APPEND bad "${shown}: only the host and the tests use the stand-ins (${target})")
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " listing)
  message(FATAL_ERROR "Includes that cross the layers (see docs/architecture.md):\n  ${listing}")
endif()
