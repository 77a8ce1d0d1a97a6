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

# vesk_add_library(<target> <folder> [PUBLIC <room>...] [PRIVATE <library>...])
function(vesk_add_library target folder)
  vesk_find_sources(sources ${folder})
  add_library(${target} STATIC ${sources})
  vesk_expose_folder(${target} PUBLIC ${folder})
  target_link_libraries(${target} ${ARGN})
endfunction()

# vesk_add_room(<folder> [PUBLIC <room>...] [PRIVATE <library>...])
function(vesk_add_room room)
  vesk_add_library(${room} ${room} ${ARGN})
endfunction()

# vesk_add_program(<target> <folder> <library>...) builds every source under the folder into one program.
function(vesk_add_program target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  add_executable(${target} ${sources})
  vesk_expose_folder(${target} PRIVATE ${folder})
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
