# Refuses an include that reaches past the include folders that hold the
# program's order. The compiler looks for a quoted include in the including
# file's own folder before any include folder, so in controls/
# "../windows/Tools.h" builds although "windows/Tools.h" does not; a ".." after
# a folder seen through an include folder leads back to the sources, where
# every folder lies; and a library whose files lie among those of another (the
# logic library's, the layer's small libraries) finds its neighbours' headers
# in its own folder. So an include whose path holds "..", or a quoted one that
# finds, through the file's own folder, a file lying in another folder or a
# file that is not one of its library's, stops the build. Another library's
# header is named from the top ("windows/Tools.h"), where the include folders
# decide whether it is seen.
#   cmake -DSTAMP=<file written when every source passes> -P check-includes.cmake
#         -- <source to check>... [--also <other file of the same library>...]
cmake_minimum_required(VERSION 3.25)

set(sources "")
set(library_files "")
set(reading "")
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  set(argument "${CMAKE_ARGV${i}}")
  if(argument STREQUAL "--")
    set(reading sources)
  elseif(argument STREQUAL "--also")
    set(reading also)
  elseif(reading)
    if(reading STREQUAL "sources")
      list(APPEND sources "${argument}")
    endif()
    get_filename_component(real "${argument}" REALPATH)
    list(APPEND library_files "${real}")
  endif()
endforeach()

set(refused "")
foreach(source ${sources})
  get_filename_component(folder "${source}" DIRECTORY)
  get_filename_component(real_folder "${folder}" REALPATH)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    string(REGEX MATCH "include[ \t]*([<\"])([^>\"]*)" found "${line}")
    set(kind "${CMAKE_MATCH_1}")
    set(path "${CMAKE_MATCH_2}")
    if(path MATCHES "(^|/)\\.\\.(/|$)")
      set(spelt "\"${path}\"")
      if(kind STREQUAL "<")
        set(spelt "<${path}>")
      endif()
      list(APPEND refused "${source}: #include ${spelt} climbs out of its folder")
    elseif(kind STREQUAL "\"" AND EXISTS "${folder}/${path}")
      get_filename_component(target "${folder}/${path}" REALPATH)
      get_filename_component(target_folder "${target}" DIRECTORY)
      if(NOT target_folder STREQUAL real_folder)
        list(APPEND refused "${source}: #include \"${path}\" reaches ${target} through the file's own folder")
      elseif(NOT target IN_LIST library_files)
        list(APPEND refused "${source}: #include \"${path}\" finds ${target}, which is not of its library")
      endif()
    endif()
  endforeach()
endforeach()

# One line per include, unwrapped, so that each names its file whole.
foreach(line ${refused})
  message(NOTICE "${line}")
endforeach()
if(refused)
  message(FATAL_ERROR "Name a header of another library from the top, as in \"windows/Tools.h\".")
endif()
file(TOUCH "${STAMP}")
