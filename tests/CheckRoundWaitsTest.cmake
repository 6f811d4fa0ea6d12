# Plants each way of losing a wait's answer in a copy of src/round and runs cmake/CheckRoundWaits.cmake on it:
# each must be reported, naming the file it was planted in; the ways of keeping the answer must pass.
# Run: cmake -DSOURCE_DIR=<repo> -DWORK_DIR=<scratch folder> -P tests/CheckRoundWaitsTest.cmake
cmake_minimum_required(VERSION 3.25)

# Each row: a name, then the lines planted in a round step's body (";" kept as "@", as CMake lists split on it),
# after any planted at namespace scope and a "$$".
set(reported
    "cast with spaces|static_cast< void >(WaitOn(c, 1.0))@"
    "cast as a call|void(WaitOn(c, 1.0))@"
    "C cast with spaces|( void )WaitOn(c, 1.0)@"
    "cast over two lines|(void)\n        PausableWaitOn(c, 1.0)@"
    "given to std::ignore|std::ignore = WaitOn(c, 1.0)@"
    "kept unused|[[maybe_unused]] bool x = WaitOn(c, 1.0)@"
    "kept, then cast away|const bool on = AnimationWaitOn(c, 1.0)@ (void)on@"
    "tested with an empty block|if (WaitOn(c, 1.0)) {}"
    "tested with an empty statement|if (!WaitOn(c, 1.0) || c.SkipDrawing)@"
    "a bare call|WaitOn(c, 1.0)@"
    "under an if that closed before it|if (c.SkipDrawing) WaitOn(c, 1.0)@"
    "given to another call|static_cast<void>(std::max(WaitOn(c, 1.0), true))@"
    "a function pointer|auto wait = &WaitOn@ if (!wait(c, 1.0)) return false@"
    "the waiter itself|c.RoundWaits\n        .Delay(1.0)@"
    "a member pointer|auto wait = &Waits::PausableWait@ (c.RoundWaits.*wait)(1.0)@"
    "a member pointer made elsewhere|(c.RoundWaits.*kWait)(1.0)@"
    "a question cast away|(void)AskOn(c, [&] {})@"
    "a question given to std::ignore|std::ignore = AskOn(c, [&] {})@"
    "a step cast away|static_cast<void>(c.Round->ContinuePlayOut())@"
    "a wait declared here, cast away|[[nodiscard]] bool PlantedWait(RoundContext& c) { return WaitOn(c, 1.0)@ }$$(void)PlantedWait(c)@"
    "a question to the host outside AskOn|c.Host.ShowNotice(\"Not enough money\")@"
    "the player saved outside AskOn|c.Host.SavePlayer()@"
    "the tallies saved outside AskOn|c.Host.SaveDecisionTallies(tallies)@"
    "the error tables written outside AskOn|c.Host.WriteErrorTables(tables)@"
    "the tip's save outside AskOn|c.Host.SaveCorrectionTipShown()@"
    "a question through another name of the host|auto& host = c.Host@ host.ShowNotice(\"Not enough money\")@"
    "a save through a pointer to the host|RoundHost* host = &c.Host@ host->SavePlayer()@"
    "a question through a name given on|auto& host = c.Host@ auto& again = host@ again.AskYesNo(\"Sure?\", \"\")@"
    "a question through a host handed in|void PlantedNotice(RoundHost& host) { host.ShowNotice(\"Not enough money\")@ }$$"
    "a lambda's wait called and dropped|[&] { return WaitOn(c, 1.0)@ }()@"
    "a lambda's wait kept, then called and dropped|auto step = [&] { if (!WaitOn(c, 1.0)) return false@ return true@ }@ step()@"
    "kept, then overwritten|bool on = WaitOn(c, 1.0)@ on = true@ if (!on) return false@"
    "lost to a constant|if (WaitOn(c, 1.0) || true) return false@"
    "lost to a comma|return WaitOn(c, 1.0), true@"
    "the same return either way|if (!c.Round->StepRound()) return false@ return false@"
    "the same end either way|void PlantedEnd(RoundContext& c) { if (!WaitOn(c, 1.0)) return@ }$$"
    "cast away with an empty comment|static_cast<void>(WaitOn(c, 1.0))@ //\n"
    "cast away, its reason on the line before|// the round ends here\n    static_cast<void>(WaitOn(c, 1.0))@")
set(passed
    "returned|return WaitOn(c, 1.0)@"
    "stopping on a no|if (!WaitOn(c, 1.0)) return false@"
    "kept and read|const bool on = WaitOn(c, 1.0)@ if (!on) return false@"
    "tested, the else acting|if (WaitOn(c, 1.0)) {} else return false@"
    "in a comment or a text|// (void)WaitOn(c, 1.0)@\n    c.View.ShowStatus(\"(void)WaitOn(c, 1.0)@\")@"
    "cast away with its reason|static_cast<void>(WaitOn(c, 1.0))@  // the round ends here either way\n"
    "a question inside AskOn|if (!AskOn(c, [&] { c.Host.ShowNotice(\"Not enough money\")@ })) return false@"
    "a question through another name of the host inside AskOn|auto& host = c.Host@ if (!AskOn(c, [&] { host.SavePlayer()@ })) return false@"
    "a lambda's wait tested|if (![&] { return WaitOn(c, 1.0)@ }()) return false@"
    "kept in either branch, then read|bool on = false@ if (c.SkipDrawing) { on = WaitOn(c, 1.0)@ } else { on = WaitOn(c, 2.0)@ } if (!on) return false@"
    "among a call's arguments|return std::min(WaitOn(c, 1.0), true)@")

set(copy "${WORK_DIR}/round-waits")
file(REMOVE_RECURSE "${copy}")
file(COPY "${SOURCE_DIR}/src/round" DESTINATION "${copy}/src")
set(target "${copy}/src/round/DealCard.cpp")
file(READ "${target}" original)

function(check_with row out_result out_output)
  string(FIND "${row}" "|" bar)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${row}" ${bar} -1 lines)
  string(REPLACE "@" ";" lines "${lines}")
  set(scope "")
  string(FIND "${lines}" "$$" split)
  if(NOT split EQUAL -1)
    string(SUBSTRING "${lines}" 0 ${split} scope)
    math(EXPR split "${split} + 2")
    string(SUBSTRING "${lines}" ${split} -1 lines)
  endif()
  file(WRITE "${target}" "${original}\nnamespace ovanta {\n${scope}\nbool PlantedStep(RoundContext& c) {\n    ${lines}\n    return true;\n}\n}  // namespace ovanta\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${copy} -P "${SOURCE_DIR}/cmake/CheckRoundWaits.cmake"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(row IN LISTS reported)
  string(REGEX REPLACE "\\|.*" "" name "${row}")
  check_with("${row}" result output)
  if(result EQUAL 0 OR NOT output MATCHES "src/round/DealCard.cpp: ")
    string(APPEND failures "not reported: ${name}\n${output}\n")
  endif()
endforeach()
foreach(row IN LISTS passed)
  string(REGEX REPLACE "\\|.*" "" name "${row}")
  check_with("${row}" result output)
  if(NOT result EQUAL 0)
    string(APPEND failures "reported although the answer is used: ${name}\n${output}\n")
  endif()
endforeach()
file(REMOVE_RECURSE "${copy}")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "Every planted lost wait was reported")
