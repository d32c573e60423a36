# The level runner through the real program: the automatic player wins a shipped level, a player who
# only dismisses screens does not, two runs on one seed give the same result, and the input recorded
# from a run replays to the same result.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(LEVEL_ARGS --headless --no-render --level ${LEVEL} --seed 1)

# One run in its own user folder; its result file is WORK/NAME.json.
function(run_level name)
  execute_process(COMMAND ${GAME} ${LEVEL_ARGS} --user-dir ${WORK}/${name} --result ${WORK}/${name}.json ${ARGN}
                  RESULT_VARIABLE status ERROR_VARIABLE log TIMEOUT 300)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: the run exited with ${status}:\n${log}")
  endif()
  file(READ ${WORK}/${name}.json json)
  set(${name} "${json}" PARENT_SCOPE)
endfunction()

function(expect_key json key expected what)
  string(JSON value GET "${json}" ${key})
  if(NOT value STREQUAL expected)
    message(FATAL_ERROR "${what}: \"${key}\" is ${value}, expected ${expected}:\n${json}")
  endif()
endfunction()

run_level(bot --play bot --record ${WORK}/bot.input)
expect_key("${bot}" won ON "the bot")
string(JSON served GET "${bot}" guestsServed)
string(JSON arrived GET "${bot}" guestsArrived)
if(served LESS 1 OR arrived LESS served)
  message(FATAL_ERROR "the bot served ${served} of ${arrived} guests:\n${bot}")
endif()

run_level(again --play bot)
if(NOT again STREQUAL bot)
  message(FATAL_ERROR "two bot runs on one seed differ:\n${bot}\n${again}")
endif()

run_level(replay --input ${WORK}/bot.input)
if(NOT replay STREQUAL bot)
  message(FATAL_ERROR "the recorded run replays differently:\n${bot}\n${replay}")
endif()

run_level(idle --play idle)
expect_key("${idle}" won OFF "the idle player")
expect_key("${idle}" guestsServed 0 "the idle player")
