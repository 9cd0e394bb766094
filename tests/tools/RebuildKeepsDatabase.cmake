# cmake -DBUILDER=<build_database> -DSOURCE_DIR=<sources> -DWORK=<folder> -DGENERATOR=<generator>
#       -P RebuildKeepsDatabase.cmake
# Builds the delivered database's rule in WORK, gives the database beside the program a row,
# changes a schema file's time and builds again: the pristine copy is made anew, the user's
# database keeps its bytes and its row. A first build into a folder without a database writes one.
find_program(SQLITE3 sqlite3 REQUIRED)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result STREQUAL "0")
    message(FATAL_ERROR "${ARGN} failed:\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

function(expect condition text)
  if(${condition})
  else()
    message(FATAL_ERROR "${text}")
  endif()
endfunction()

set(build ${WORK}/build)
set(database ${build}/Qlm.vtb)
set(pristine ${build}/delivered/Qlm.vtb)
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE_DIR}/resources/schema DESTINATION ${WORK})

run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/tools/rebuild -B ${build} -G ${GENERATOR}
    -DZELVORA_SOURCE_DIR=${SOURCE_DIR} -DBUILDER=${BUILDER} -DSCHEMA=${WORK}/schema)
run(${CMAKE_COMMAND} --build ${build})
expect("EXISTS;${database}" "the first build wrote no database beside the program")
expect("EXISTS;${pristine}" "the first build made no pristine delivered database")
expect("NOT;EXISTS;${database}.new" "the first build left its temporary copy beside the database")

# The user's row, and the file as it stands with it.
run(${SQLITE3} ${database} "INSERT INTO KritikStokBilgileriTablosu (DepoNo, UrunNo, KritikStokMiktari) VALUES (7, 8, 9.5)")
file(SHA256 ${database} before)

# The schema changes after the pristine copy was made: the next build must make it anew.
run(touch -d "2000-01-01" ${pristine})
file(TOUCH ${WORK}/schema/queries/KritikStokSorgusu.sql)
run(${CMAKE_COMMAND} --build ${build})

file(TIMESTAMP ${pristine} made "%Y")
expect("NOT;made;STREQUAL;2000" "the rebuild did not make the pristine delivered database anew")
file(SHA256 ${database} after)
expect("before;STREQUAL;after" "the rebuild changed the database beside the program")
run(${SQLITE3} ${database} "SELECT KritikStokMiktari FROM KritikStokBilgileriTablosu WHERE DepoNo=7 AND UrunNo=8")
string(STRIP "${output}" row)
expect("row;STREQUAL;9.5" "the user's row is gone after the rebuild: '${row}'")
run(${SQLITE3} ${pristine} "SELECT Count(*) FROM KritikStokBilgileriTablosu")
string(STRIP "${output}" rows)
expect("rows;STREQUAL;0" "the pristine delivered database holds rows: ${rows}")
