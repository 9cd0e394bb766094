# cmake -DSOURCE=<file> -DTARGET=<file> -P WriteIfMissing.cmake
# Copies SOURCE to TARGET when no TARGET exists; an existing TARGET is left as it is. The copy
# takes a temporary name first, so an interrupted build leaves no half-written database.
if(EXISTS "${TARGET}")
  return()
endif()
file(COPY_FILE "${SOURCE}" "${TARGET}.new")
file(RENAME "${TARGET}.new" "${TARGET}" NO_REPLACE RESULT renamed)
# A rename that may not replace is made as a link under the new name, and CMake (3.25) leaves
# the temporary name linked as well; whether the rename was made or refused, that name goes.
file(REMOVE "${TARGET}.new")
if(renamed STREQUAL "0")
  message(STATUS "Wrote the delivered database ${TARGET}")
endif()
