# cmake -DSOURCE=<file> -DTARGET=<file> -P WriteIfMissing.cmake
# Copies SOURCE to TARGET when no TARGET exists; an existing TARGET is left as it is. The copy
# takes a temporary name first, so an interrupted build leaves no half-written database.
if(EXISTS "${TARGET}")
  return()
endif()
file(COPY_FILE "${SOURCE}" "${TARGET}.new")
file(RENAME "${TARGET}.new" "${TARGET}" NO_REPLACE RESULT renamed)
# A rename that may not replace links the file under its new name, and CMake can leave the
# temporary name linked too: it goes either way.
file(REMOVE "${TARGET}.new")
if(renamed STREQUAL "0")
  message(STATUS "Wrote the delivered database ${TARGET}")
endif()
