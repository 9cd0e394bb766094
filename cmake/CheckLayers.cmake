# cmake -DROOT=<source tree> [-DSTAMP=<file>] -P CheckLayers.cmake
# Fails, naming each file and include, when a file includes a folder above its own layer:
# platform/ below app/ (itself in layers: shared/ below progress/ below output/ below lists/ below
# frame/) below masterdata/, movements/, stocklists/, movementlists/ (movementlists
# may use movements and stocklists); program/ (the executable) sees them all, bench/ the lists
# whose builds it times. A test folder sees what its subsystem sees, the shared test support and
# the test folders below it.

cmake_minimum_required(VERSION 3.25)
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(platform_sees platform resources)
set(app/shared_sees ${platform_sees} app/shared)
set(app/progress_sees ${app/shared_sees} app/progress)
set(app/output_sees ${app/progress_sees} app/output)
set(app/lists_sees ${app/output_sees} app/lists)
set(app/frame_sees ${app/lists_sees} app/frame)
set(app_sees ${app/frame_sees})
set(masterdata_sees ${app_sees} masterdata)
set(movements_sees ${app_sees} movements)
set(stocklists_sees ${app_sees} stocklists)
set(movementlists_sees ${app_sees} movements stocklists movementlists)
set(program_sees ${app_sees} masterdata movements stocklists movementlists program)
set(tools_sees ${platform_sees})
set(bench_sees ${movementlists_sees})

set(support_sees ${platform_sees} tests/support)
set(tests/support_sees ${support_sees})
set(tests/platform_sees ${support_sees} tests/platform)
set(tests/app_sees ${app_sees} ${support_sees} tests/app)
foreach(dir masterdata movements stocklists)
  set(tests/${dir}_sees ${${dir}_sees} ${support_sees} tests/app tests/${dir})
endforeach()
set(tests/movementlists_sees ${movementlists_sees} ${support_sees} tests/app tests/movements tests/stocklists tests/movementlists)
# The tests on a desktop of their own drive the windows of the master data, of the movements and of
# the stock lists.
set(tests/desktop_sees ${app_sees} masterdata movements stocklists ${support_sees} tests/app tests/masterdata
    tests/movements tests/stocklists tests/desktop)

# The tests of the whole program work the windows of every folder, the movement windows through
# their fixture.
set(tests/program_sees ${program_sees} ${support_sees} tests/app tests/movements tests/program)

set(layers platform resources app/shared app/progress app/output app/lists app/frame masterdata movements stocklists movementlists program tools bench)
set(checked ${layers} tests/support tests/platform tests/app tests/masterdata tests/movements tests/stocklists
            tests/movementlists tests/desktop tests/program)

# The folder an include names, as the layers know it ("tests/app" for a test folder, "app/lists"
# for a layer of app/), or nothing.
function(named_folder path out)
  string(REGEX MATCH "^[^/]+" top "${path}")
  if(top STREQUAL "tests" OR top STREQUAL "app")
    string(REGEX MATCH "^[^/]+/[^/]+" top "${path}")
  endif()
  list(FIND checked "${top}" known)
  if(known EQUAL -1)
    set(top "")
  endif()
  set(${out} "${top}" PARENT_SCOPE)
endfunction()

set(upward "")
foreach(folder ${checked})
  if(NOT IS_DIRECTORY "${ROOT}/${folder}")
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" path "${line}")
      named_folder("${path}" target)
      if(target AND NOT target IN_LIST ${folder}_sees)
        string(APPEND upward "\n  ${file} includes ${path}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(upward)
  message(FATAL_ERROR "Includes that run upward through the layers:${upward}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
