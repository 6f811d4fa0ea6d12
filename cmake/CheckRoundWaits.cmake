# Fails when round code waits other than through WaitOn/PausableWaitOn (src/round/RoundGuards.h),
# whose answer tells the caller whether its round is still on.
# Run: cmake -DSOURCE_DIR=<repo> -P cmake/CheckRoundWaits.cmake
if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/round/*.cpp" "${SOURCE_DIR}/src/round/*.h"
     "${SOURCE_DIR}/src/play/*.cpp" "${SOURCE_DIR}/src/play/*.h")
list(REMOVE_ITEM files "src/round/RoundGuards.cpp")
set(errors "")
foreach(file IN LISTS files)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "Waits\\.(Delay|PausableWait)\\(")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND errors "${file}: ${line}\n")
  endforeach()
endforeach()
if(errors)
  message(FATAL_ERROR "Round code waits without asking whether its round is still on (use WaitOn):\n${errors}")
endif()
message(STATUS "Every round wait answers")
