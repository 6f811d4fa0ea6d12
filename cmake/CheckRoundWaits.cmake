# Fails when round code waits other than through WaitOn/PausableWaitOn/AnimationWaitOn (src/round/RoundGuards.h),
# whose answer tells the caller whether its round is still on: a Delay, PausableWait or
# AnimationDelay of any waiter, however the call is laid out over lines, or a wait's answer cast away.
# Run: cmake -DSOURCE_DIR=<repo> -P cmake/CheckRoundWaits.cmake
if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/round/*.cpp" "${SOURCE_DIR}/src/round/*.h"
     "${SOURCE_DIR}/src/play/*.cpp" "${SOURCE_DIR}/src/play/*.h")
list(REMOVE_ITEM files "src/round/RoundGuards.cpp")
set(space "[ \t\r\n]*")
set(raw_wait "(\\.|->)${space}(Delay|PausableWait|AnimationDelay)${space}\\(")
set(dropped "(static_cast<void>${space}\\(|\\(void\\))${space}(Pausable|Animation)?WaitOn${space}\\(")
set(errors "")
foreach(file IN LISTS files)
  file(READ "${SOURCE_DIR}/${file}" text)
  foreach(pattern IN ITEMS "${raw_wait}" "${dropped}")
    string(REGEX MATCHALL "${pattern}" found "${text}")
    foreach(match IN LISTS found)
      string(REGEX REPLACE "[ \t\r\n]+" "" match "${match}")
      string(APPEND errors "${file}: ${match}\n")
    endforeach()
  endforeach()
endforeach()
if(errors)
  message(FATAL_ERROR "Round code waits without asking whether its round is still on (use WaitOn):\n${errors}")
endif()
message(STATUS "Every round wait answers")
