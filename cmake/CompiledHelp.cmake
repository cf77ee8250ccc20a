# Compiled HTML Help: the help files are built from HTML pages with Debian's CHM compiler
# (chmcmd, package fp-utils), and the stand-in HTML Help reads them with chmlib (libchm-dev).
# scripts/install-deps.sh installs both.

find_program(CHMCMD chmcmd)
if(NOT CHMCMD)
  message(FATAL_ERROR "chmcmd, the CHM compiler that builds the help files, is missing: "
                      "install the Debian package fp-utils (scripts/install-deps.sh does)")
endif()
find_path(CHMLIB_INCLUDE_DIR chm_lib.h)
find_library(CHMLIB_LIBRARY chm)
if(NOT CHMLIB_INCLUDE_DIR OR NOT CHMLIB_LIBRARY)
  message(FATAL_ERROR "chmlib, which the stand-in HTML Help reads help files with, is missing: "
                      "install the Debian package libchm-dev (scripts/install-deps.sh does)")
endif()

# Compiles the help project PROJECT (a .hhp file naming "NAME.chm" as its compiled file, next to
# the pages it lists) into OUTPUT_DIR/NAME.chm and puts that file's path into the variable OUT.
# A page the project lists or links that is not there fails the build.
function(scribbet_compiled_help out project output_dir)
  get_filename_component(name "${project}" NAME_WE)
  get_filename_component(source_dir "${project}" DIRECTORY)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source_dir}/*")
  set(chm "${output_dir}/${name}.chm")
  # chmcmd locks each page while it reads it and fails ("Try again") instead of waiting when
  # another chmcmd holds it: projects of one folder share pages, so a parallel build compiles
  # them one after the other.
  string(MAKE_C_IDENTIFIER "scribbet_help_last_of_${source_dir}" last_of_folder)
  get_property(compiled_before GLOBAL PROPERTY ${last_of_folder})
  add_custom_command(OUTPUT "${chm}"
    COMMAND ${CMAKE_COMMAND} -DCHMCMD=${CHMCMD} -DPROJECT=${project} -DOUTPUT_DIR=${output_dir}
            -P ${CMAKE_SOURCE_DIR}/cmake/RunChmcmd.cmake
    DEPENDS ${sources} ${compiled_before} ${CMAKE_SOURCE_DIR}/cmake/RunChmcmd.cmake
    COMMENT "Compiling the help file ${name}.chm")
  set_property(GLOBAL PROPERTY ${last_of_folder} "${chm}")
  set(${out} "${chm}" PARENT_SCOPE)
endfunction()
