# The delivered database. The building tool makes a pristine copy from the schema whenever the
# schema or the tool changes (the tests copy it, an installation would ship it); the database
# beside the program is written from it only when none lies there. That one is the user's: it
# holds every row entered since, and only the program's start-up upgrades change its schema, so
# no build ever replaces it.
#
#   zelvora_delivered_database(<target> BUILDER <tool target or path> SCHEMA <folder>
#                              PRISTINE <file> PROGRAM_FOLDER <folder>)
function(zelvora_delivered_database target)
  cmake_parse_arguments(D "" "BUILDER;SCHEMA;PRISTINE;PROGRAM_FOLDER" "" ${ARGN})
  file(GLOB_RECURSE schema_files CONFIGURE_DEPENDS ${D_SCHEMA}/*)
  get_filename_component(pristine_folder ${D_PRISTINE} DIRECTORY)
  file(MAKE_DIRECTORY ${pristine_folder})
  add_custom_command(
    OUTPUT ${D_PRISTINE}
    COMMAND ${D_BUILDER} ${D_SCHEMA} ${D_PRISTINE}
    DEPENDS ${D_BUILDER} ${schema_files}
    COMMENT "Building the delivered database ${D_PRISTINE}")
  add_custom_target(${target} ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${D_PRISTINE} -DTARGET=${D_PROGRAM_FOLDER}/Qlm.vtb
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WriteIfMissing.cmake
    DEPENDS ${D_PRISTINE}
    VERBATIM)
endfunction()
