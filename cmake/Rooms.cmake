# A room is a top-level folder built as one library. It sees its own headers and those of the rooms that it links,
# and no others: its include path is a folder that holds nothing but a link to the room.

function(vesk_expose_folder target scope folder)
  set(door ${PROJECT_BINARY_DIR}/rooms/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${door}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${door}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${door})
endfunction()

# The sources under a folder, less its main.cpp.
function(vesk_find_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Every header of a folder, compiled once in the folder's own library: a header that only the rooms above include is
# held to the same rule as a source.
function(vesk_compile_headers target folder)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  list(SORT headers)
  list(TRANSFORM headers REPLACE "(.+)" "#include \"\\1\"\n")
  string(JOIN "" text ${headers})
  set(file ${PROJECT_BINARY_DIR}/rooms/${target}.headers.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
  target_sources(${target} PRIVATE ${file})
endfunction()

# vesk_add_library(<target> <folder> [PUBLIC <room>...] [PRIVATE <library>...])
function(vesk_add_library target folder)
  vesk_find_sources(sources ${folder})
  add_library(${target} STATIC ${sources})
  vesk_expose_folder(${target} PUBLIC ${folder})
  vesk_compile_headers(${target} ${folder})
  target_link_libraries(${target} ${ARGN})
endfunction()

# vesk_add_room(<folder> [PUBLIC <room>...] [PRIVATE <library>...])
function(vesk_add_room room)
  vesk_add_library(${room} ${room} ${ARGN})
endfunction()

# vesk_add_stacked_room(<room> FOLDERS <folder>... [PUBLIC <room>...] [PRIVATE <library>...]) builds a room whose
# folders are rooms of their own, bottom first: each folder sees the folders before it in the list and no others, and
# the room is all of them. Every source of the room must lie in a folder of the list.
function(vesk_add_stacked_room room)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
  set(below ${arg_PUBLIC})
  set(prefixes "")
  foreach(folder IN LISTS arg_FOLDERS)
    string(REPLACE "/" "-" name ${folder})
    set(target ${room}-${name})
    vesk_add_library(${target} ${room}/${folder} PUBLIC ${below} PRIVATE ${arg_PRIVATE})
    set(below ${target})
    list(APPEND prefixes ${room}/${folder}/)
  endforeach()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${room}/*.h
       ${PROJECT_SOURCE_DIR}/${room}/*.cpp)
  foreach(file IN LISTS files)
    set(placed FALSE)
    foreach(prefix IN LISTS prefixes)
      string(FIND ${file} ${prefix} at)
      if(at EQUAL 0)
        set(placed TRUE)
      endif()
    endforeach()
    if(NOT placed)
      message(FATAL_ERROR "${file} lies in no folder of the order of ${room}/: give its folder a place in the list")
    endif()
  endforeach()
  add_library(${room} INTERFACE)
  target_link_libraries(${room} INTERFACE ${below})
endfunction()

# vesk_add_program(<target> <folder> <library>...) builds every source under the folder into one program.
function(vesk_add_program target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  add_executable(${target} ${sources})
  vesk_expose_folder(${target} PRIVATE ${folder})
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
