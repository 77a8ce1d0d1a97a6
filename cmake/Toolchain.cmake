# Compiler and linker settings shared by every target.

option(VESK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# Off, so that a player's compiler that knows warnings ours do not still builds the game. The presets turn it on.
option(VESK_WARNINGS_AS_ERRORS "Stop the build at the first warning" OFF)

# The rules depend on single and double precision, so nothing may fuse or reorder arithmetic.
add_compile_options(-Wall -Wextra -Wpedantic $<$<BOOL:${VESK_WARNINGS_AS_ERRORS}>:-Werror>
                    -Wno-missing-field-initializers -ffp-contract=off)

# GCC 12 reports overlapping copies inside std::string where there are none (GCC bug 105329).
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(VESK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
