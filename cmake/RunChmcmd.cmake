# Runs the CHM compiler on one help project and fails on anything it warns about: a file the
# project lists that is missing stops it, but a broken link or picture in a page is only a
# warning to it, and would ship a help page with a dead link.
#
#   cmake -DCHMCMD=<chmcmd> -DPROJECT=<file.hhp> -DOUTPUT_DIR=<folder> -P RunChmcmd.cmake

cmake_minimum_required(VERSION 3.25)

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
# chmcmd writes the compiled file into the folder it runs in.
execute_process(COMMAND "${CHMCMD}" "${PROJECT}"
  WORKING_DIRECTORY "${OUTPUT_DIR}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "Warning|Error")
  get_filename_component(name "${PROJECT}" NAME_WE)
  file(REMOVE "${OUTPUT_DIR}/${name}.chm")
  message(FATAL_ERROR "chmcmd could not compile ${PROJECT} cleanly (status ${result}):\n${output}")
endif()
