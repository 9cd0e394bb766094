# The layer check as a build step: it runs whenever a source file of the program or its tests
# changes, before any subsystem library is compiled, and fails the build on an include that runs
# upward (cmake/CheckLayers.cmake).
file(GLOB_RECURSE layer_checked_files CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/platform/*.h ${CMAKE_SOURCE_DIR}/platform/*.cpp
     ${CMAKE_SOURCE_DIR}/app/*.h ${CMAKE_SOURCE_DIR}/app/*.cpp
     ${CMAKE_SOURCE_DIR}/masterdata/*.h ${CMAKE_SOURCE_DIR}/masterdata/*.cpp
     ${CMAKE_SOURCE_DIR}/movements/*.h ${CMAKE_SOURCE_DIR}/movements/*.cpp
     ${CMAKE_SOURCE_DIR}/stocklists/*.h ${CMAKE_SOURCE_DIR}/stocklists/*.cpp
     ${CMAKE_SOURCE_DIR}/movementlists/*.h ${CMAKE_SOURCE_DIR}/movementlists/*.cpp
     ${CMAKE_SOURCE_DIR}/program/*.h ${CMAKE_SOURCE_DIR}/program/*.cpp
     ${CMAKE_SOURCE_DIR}/tests/*.h ${CMAKE_SOURCE_DIR}/tests/*.cpp)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/layers.stamp
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${CMAKE_BINARY_DIR}/layers.stamp
          -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
  DEPENDS ${layer_checked_files} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMENT "Checking that no include runs upward through the layers"
  VERBATIM)
add_custom_target(layer_check ALL DEPENDS ${CMAKE_BINARY_DIR}/layers.stamp)
