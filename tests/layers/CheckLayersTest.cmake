# cmake -DSCRIPT=<CheckLayers.cmake> -DTREE=<folder> -P CheckLayersTest.cmake
# Runs the layer check over a small tree in which some includes run upward or sideways and the
# others are allowed, and passes when the check fails naming exactly the wrong ones.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -P ${SCRIPT}
                RESULT_VARIABLE result ERROR_VARIABLE said OUTPUT_VARIABLE said_out)
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with upward includes")
endif()
set(expected
    "app/frame/Frame.cpp includes masterdata/Window.h"
    "app/shared/Text.cpp includes app/lists/ListKit.h"
    "masterdata/Window.cpp includes movements/Entry.h"
    "platform/jet/Db.cpp includes app/frame/Frame.h"
    "stocklists/List.h includes movementlists/Movements.h"
    "tests/app/FrameTest.cpp includes masterdata/Window.h"
    "tests/app/FrameTest.cpp includes tests/masterdata/Fixture.h")
string(REGEX MATCHALL "[a-z/]+/[A-Za-z]+\\.(cpp|h) includes [A-Za-z/]+\\.h" named "${said}")
list(SORT named)
if(NOT named STREQUAL expected)
  string(REPLACE ";" "\n  " named_lines "${named}")
  message(FATAL_ERROR "The check named:\n  ${named_lines}\nThe whole message:\n${said}")
endif()
