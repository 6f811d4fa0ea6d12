# One INTERFACE target carries the language standard, warnings and sanitizers.
add_library(ovanta_options INTERFACE)
target_compile_features(ovanta_options INTERFACE cxx_std_20)
target_compile_options(ovanta_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough -Wformat=2)

# Debug information names paths relative to the source folder, so objects do not depend on where
# it lies. Only the debug map: a map of the preprocessor's paths hides the project's headers from
# ccache's list of includes, and a changed header then brings back a stale object.
target_compile_options(ovanta_options INTERFACE -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)

# mold links the many test programs against the two big static libraries in a fraction of the time.
find_program(OVANTA_MOLD mold)
if(OVANTA_MOLD)
  target_link_options(ovanta_options INTERFACE -fuse-ld=mold)
endif()

# GCC 12 at -O2 reports -Wrestrict inside libstdc++'s own std::string code (for example
# "L" + std::to_string(n)); it is a false positive of that compiler (GCC bug 105329), not a
# fault of ours. Silenced only for GCC 12 Release builds so other builds still report it.
target_compile_options(ovanta_options INTERFACE
  $<$<AND:$<CONFIG:Release>,$<CXX_COMPILER_ID:GNU>,$<VERSION_GREATER_EQUAL:$<CXX_COMPILER_VERSION>,12>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)

if(OVANTA_SANITIZE)
  target_compile_options(ovanta_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(ovanta_options INTERFACE -fsanitize=address,undefined)
endif()

# The model library must stay free of Qt: fail the configure step if anything links it in.
function(ovanta_assert_no_qt target)
  foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libs ${target} ${prop})
    if(libs)
      foreach(lib IN LISTS libs)
        if(lib MATCHES "Qt[56]?::|Qt[56]")
          message(FATAL_ERROR "${target} must not link Qt (found ${lib} in ${prop})")
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()
