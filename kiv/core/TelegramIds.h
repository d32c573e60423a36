// Every telegram identifier used by the game, grouped by range: 1-16 the time-management framework,
// 1001-1052 resort play, 2000-2005 level flow, 3001-3023 screen flow, upgrades and timed station work.
// The receiving class decides what a telegram does; the comments say who sends it to whom.
#pragma once

#include <cstddef>

namespace KIV::Core {

// --- framework: stations, level, characters ---
constexpr int MSG_STATION_CLICKED = 1;               // a click on a station
constexpr int MSG_STATION_MOUSE_RELEASED = 2;        // mouse released over a station
constexpr int MSG_STATION_POINTER_ENTER = 3;         // pointer enters a station (sent 1 ms later)
constexpr int MSG_STATION_POINTER_LEAVE = 4;         // pointer leaves a station; also the upgrade dialog's "no"
constexpr int MSG_CHARACTER_PRESSED = 5;             // press on a character
constexpr int MSG_CHARACTER_RELEASED = 6;            // release over the character
constexpr int MSG_CHARACTER_RELEASED_ELSEWHERE = 7;  // release elsewhere
constexpr int MSG_COMMAND_ADDED = 8;                 // an employee added a station to its commands
constexpr int MSG_REQUEST_COMMAND = 9;               // a station asks the level for a command
constexpr int MSG_EMPLOYEE_CHOSEN = 10;              // the level hands a chosen employee to a station
constexpr int MSG_ORDER_ANGRY = 11;                  // a guest's order became angry
constexpr int MSG_LEVEL_WON = 12;
constexpr int MSG_LEVEL_LOST = 13;
constexpr int MSG_GOAL_PROGRESS = 14;         // a goal took progress
constexpr int MSG_UPGRADE_LEVEL_BOUGHT = 15;  // to the upgraded station or employee itself
constexpr int MSG_COMMANDS_CANCELLED = 16;    // an employee's commands were cancelled

// --- resort play: guests, staff and stations ---
constexpr int MSG_EMPLOYEE_POINTER_ENTER = 1001;  // upgrade screen
constexpr int MSG_EMPLOYEE_POINTER_LEAVE = 1002;  // upgrade screen
constexpr int MSG_GUEST_AT_STATION = 1003;        // a guest arrived at a station
constexpr int MSG_EMPLOYEE_AT_STATION = 1004;     // an employee reached a station's staff point
constexpr int MSG_WAIT_FOR_ITEM = 1005;
constexpr int MSG_ITEM_HANDED_OVER = 1006;
constexpr int MSG_WAIT_FOR_SERVICE = 1007;  // the guest may wait here for its service
constexpr int MSG_SERVE_GUEST = 1008;
constexpr int MSG_ORDER_TAKEN = 1009;
constexpr int MSG_ITEM_DELIVERED = 1010;
constexpr int MSG_CONSUME_DONE = 1011;  // consumption time is over (a timer)
constexpr int MSG_GUEST_LEAVES_STATION = 1012;
constexpr int MSG_STATION_CLOSED = 1013;  // a place is free / the station no longer serves the guest
constexpr int MSG_WAIT_AT_DROP_AREA = 1014;
constexpr int MSG_TANGO_PARTNER_ARRIVED = 1015;
constexpr int MSG_EVENT_METER_AMOUNT = 1016;  // amount for an event's meter
constexpr int MSG_EVENT_INVITATION = 1017;    // payload: the event's invitation record
constexpr int MSG_EVENT_ACCEPTED = 1018;
constexpr int MSG_COMMAND_ITEM_STATION = 1019;  // command for an employee from an item station
constexpr int MSG_COMMAND_COMBINATION_STATION = 1020;
constexpr int MSG_COMMAND_SERVICE_STATION = 1021;
constexpr int MSG_CLEAN_STATION = 1023;
constexpr int MSG_CLEANING_FINISHED = 1024;         // cleaning or set-up finished
constexpr int MSG_JOIN_QUEUE = 1025;                // walk to a place in the queue
constexpr int MSG_QUEUE_ADVANCE = 1026;             // the queue moved
constexpr int MSG_VOLLEY_BALL_REACHED = 1027;       // the volley ball reached a player
constexpr int MSG_WAIT_FOR_ACTIVITY = 1028;         // start the activity
constexpr int MSG_GUEST_DROPPED_ON_STATION = 1031;  // the guest chose or was dropped onto a station
constexpr int MSG_EVENT_READY_CLICKED = 1035;
constexpr int MSG_EVENT_START_ACTIVITY = 1036;  // start the event with an activity
constexpr int MSG_WAIT_FOR_EVENT = 1037;        // wait for the event to end
constexpr int MSG_RUN_EVENT_MINIGAME = 1038;
constexpr int MSG_EVENT_OVER = 1039;
constexpr int MSG_SERVICE_PAID = 1041;    // payload: the amount
constexpr int MSG_ACTIVITY_RATED = 1042;  // payload: the rating
constexpr int MSG_GUEST_REACHED_EVENT = 1043;
constexpr int MSG_GUEST_APPEARED = 1044;
constexpr int MSG_GUEST_GONE = 1045;
constexpr int MSG_GUEST_DEPARTING = 1046;
constexpr int MSG_GUEST_LOST = 1047;  // the guest lost all patience
constexpr int MSG_ITEMS_THROWN_AWAY = 1048;
constexpr int MSG_STAR_EARNED = 1049;
constexpr int MSG_PANIC_BONUS_START = 1050;
constexpr int MSG_PANIC_BONUS_OVER = 1051;
constexpr int MSG_PANIC_COOLDOWN_OVER = 1052;

// --- level flow and comics ---
constexpr int MSG_RESULTS_CONFIRMED = 2000;  // objectives or results confirmed
constexpr int MSG_CONTINUE_AFTER_RESULTS = 2001;
constexpr int MSG_BEGIN_COMIC_FINISHED = 2003;
constexpr int MSG_START_PLAY = 2004;
constexpr int MSG_COMIC_ENDED_WITH_CREDITS = 2005;

// --- screen flow, upgrades and timed station work ---
constexpr int MSG_MINIGAME_TIME_UP = 3001;
constexpr int MSG_MINIGAME_COMPLETION_CONFIRMED = 3002;
constexpr int MSG_TUTORIAL_WAIT_OVER = 3003;  // a tutorial step's wait time ran out
constexpr int MSG_LEAVE_UPGRADE_SCREEN = 3004;
constexpr int MSG_SHOW_RESULTS = 3005;
constexpr int MSG_UPGRADE_SCREEN_OPENS = 3006;
constexpr int MSG_PLAY_STARTS = 3007;
constexpr int MSG_LEVEL_SETUP_FINISHED = 3008;
constexpr int MSG_STATION_UPGRADE_BOUGHT = 3009;
constexpr int MSG_STAFF_UPGRADE_BOUGHT = 3010;
constexpr int MSG_BUY_NEXT_UPGRADE = 3011;  // buy the next upgrade level
constexpr int MSG_OPEN_PAUSE_SCREEN = 3012;
constexpr int MSG_VOLLEY_BALL_THROWN = 3013;
constexpr int MSG_CHAIN_SERVICE = 3014;  // payload: the chain type
constexpr int MSG_COMMAND_COOKING_STATION = 3015;
constexpr int MSG_SET_UP_COOKING_STATION = 3016;
constexpr int MSG_COOKING_DONE = 3017;
constexpr int MSG_WAIT_FOR_DISH = 3018;
constexpr int MSG_DISH_HANDED_OVER = 3019;
constexpr int MSG_COMMAND_GARBAGE_CAN = 3020;
constexpr int MSG_THROW_AWAY_ITEMS = 3021;  // throw away the carried items
constexpr int MSG_WAIT_FOR_COMBINED_ITEM = 3022;
constexpr int MSG_COMBINED_ITEM_HANDED_OVER = 3023;

struct TelegramIdEntry {
  int id;
  const char* name;
};

#define KIV_TELEGRAM_ID(name) \
  TelegramIdEntry { name, #name }
// Every identifier above, in ascending order (for logs and checks).
inline constexpr TelegramIdEntry kTelegramIds[] = {
    KIV_TELEGRAM_ID(MSG_STATION_CLICKED),
    KIV_TELEGRAM_ID(MSG_STATION_MOUSE_RELEASED),
    KIV_TELEGRAM_ID(MSG_STATION_POINTER_ENTER),
    KIV_TELEGRAM_ID(MSG_STATION_POINTER_LEAVE),
    KIV_TELEGRAM_ID(MSG_CHARACTER_PRESSED),
    KIV_TELEGRAM_ID(MSG_CHARACTER_RELEASED),
    KIV_TELEGRAM_ID(MSG_CHARACTER_RELEASED_ELSEWHERE),
    KIV_TELEGRAM_ID(MSG_COMMAND_ADDED),
    KIV_TELEGRAM_ID(MSG_REQUEST_COMMAND),
    KIV_TELEGRAM_ID(MSG_EMPLOYEE_CHOSEN),
    KIV_TELEGRAM_ID(MSG_ORDER_ANGRY),
    KIV_TELEGRAM_ID(MSG_LEVEL_WON),
    KIV_TELEGRAM_ID(MSG_LEVEL_LOST),
    KIV_TELEGRAM_ID(MSG_GOAL_PROGRESS),
    KIV_TELEGRAM_ID(MSG_UPGRADE_LEVEL_BOUGHT),
    KIV_TELEGRAM_ID(MSG_COMMANDS_CANCELLED),
    KIV_TELEGRAM_ID(MSG_EMPLOYEE_POINTER_ENTER),
    KIV_TELEGRAM_ID(MSG_EMPLOYEE_POINTER_LEAVE),
    KIV_TELEGRAM_ID(MSG_GUEST_AT_STATION),
    KIV_TELEGRAM_ID(MSG_EMPLOYEE_AT_STATION),
    KIV_TELEGRAM_ID(MSG_WAIT_FOR_ITEM),
    KIV_TELEGRAM_ID(MSG_ITEM_HANDED_OVER),
    KIV_TELEGRAM_ID(MSG_WAIT_FOR_SERVICE),
    KIV_TELEGRAM_ID(MSG_SERVE_GUEST),
    KIV_TELEGRAM_ID(MSG_ORDER_TAKEN),
    KIV_TELEGRAM_ID(MSG_ITEM_DELIVERED),
    KIV_TELEGRAM_ID(MSG_CONSUME_DONE),
    KIV_TELEGRAM_ID(MSG_GUEST_LEAVES_STATION),
    KIV_TELEGRAM_ID(MSG_STATION_CLOSED),
    KIV_TELEGRAM_ID(MSG_WAIT_AT_DROP_AREA),
    KIV_TELEGRAM_ID(MSG_TANGO_PARTNER_ARRIVED),
    KIV_TELEGRAM_ID(MSG_EVENT_METER_AMOUNT),
    KIV_TELEGRAM_ID(MSG_EVENT_INVITATION),
    KIV_TELEGRAM_ID(MSG_EVENT_ACCEPTED),
    KIV_TELEGRAM_ID(MSG_COMMAND_ITEM_STATION),
    KIV_TELEGRAM_ID(MSG_COMMAND_COMBINATION_STATION),
    KIV_TELEGRAM_ID(MSG_COMMAND_SERVICE_STATION),
    KIV_TELEGRAM_ID(MSG_CLEAN_STATION),
    KIV_TELEGRAM_ID(MSG_CLEANING_FINISHED),
    KIV_TELEGRAM_ID(MSG_JOIN_QUEUE),
    KIV_TELEGRAM_ID(MSG_QUEUE_ADVANCE),
    KIV_TELEGRAM_ID(MSG_VOLLEY_BALL_REACHED),
    KIV_TELEGRAM_ID(MSG_WAIT_FOR_ACTIVITY),
    KIV_TELEGRAM_ID(MSG_GUEST_DROPPED_ON_STATION),
    KIV_TELEGRAM_ID(MSG_EVENT_READY_CLICKED),
    KIV_TELEGRAM_ID(MSG_EVENT_START_ACTIVITY),
    KIV_TELEGRAM_ID(MSG_WAIT_FOR_EVENT),
    KIV_TELEGRAM_ID(MSG_RUN_EVENT_MINIGAME),
    KIV_TELEGRAM_ID(MSG_EVENT_OVER),
    KIV_TELEGRAM_ID(MSG_SERVICE_PAID),
    KIV_TELEGRAM_ID(MSG_ACTIVITY_RATED),
    KIV_TELEGRAM_ID(MSG_GUEST_REACHED_EVENT),
    KIV_TELEGRAM_ID(MSG_GUEST_APPEARED),
    KIV_TELEGRAM_ID(MSG_GUEST_GONE),
    KIV_TELEGRAM_ID(MSG_GUEST_DEPARTING),
    KIV_TELEGRAM_ID(MSG_GUEST_LOST),
    KIV_TELEGRAM_ID(MSG_ITEMS_THROWN_AWAY),
    KIV_TELEGRAM_ID(MSG_STAR_EARNED),
    KIV_TELEGRAM_ID(MSG_PANIC_BONUS_START),
    KIV_TELEGRAM_ID(MSG_PANIC_BONUS_OVER),
    KIV_TELEGRAM_ID(MSG_PANIC_COOLDOWN_OVER),
    KIV_TELEGRAM_ID(MSG_RESULTS_CONFIRMED),
    KIV_TELEGRAM_ID(MSG_CONTINUE_AFTER_RESULTS),
    KIV_TELEGRAM_ID(MSG_BEGIN_COMIC_FINISHED),
    KIV_TELEGRAM_ID(MSG_START_PLAY),
    KIV_TELEGRAM_ID(MSG_COMIC_ENDED_WITH_CREDITS),
    KIV_TELEGRAM_ID(MSG_MINIGAME_TIME_UP),
    KIV_TELEGRAM_ID(MSG_MINIGAME_COMPLETION_CONFIRMED),
    KIV_TELEGRAM_ID(MSG_TUTORIAL_WAIT_OVER),
    KIV_TELEGRAM_ID(MSG_LEAVE_UPGRADE_SCREEN),
    KIV_TELEGRAM_ID(MSG_SHOW_RESULTS),
    KIV_TELEGRAM_ID(MSG_UPGRADE_SCREEN_OPENS),
    KIV_TELEGRAM_ID(MSG_PLAY_STARTS),
    KIV_TELEGRAM_ID(MSG_LEVEL_SETUP_FINISHED),
    KIV_TELEGRAM_ID(MSG_STATION_UPGRADE_BOUGHT),
    KIV_TELEGRAM_ID(MSG_STAFF_UPGRADE_BOUGHT),
    KIV_TELEGRAM_ID(MSG_BUY_NEXT_UPGRADE),
    KIV_TELEGRAM_ID(MSG_OPEN_PAUSE_SCREEN),
    KIV_TELEGRAM_ID(MSG_VOLLEY_BALL_THROWN),
    KIV_TELEGRAM_ID(MSG_CHAIN_SERVICE),
    KIV_TELEGRAM_ID(MSG_COMMAND_COOKING_STATION),
    KIV_TELEGRAM_ID(MSG_SET_UP_COOKING_STATION),
    KIV_TELEGRAM_ID(MSG_COOKING_DONE),
    KIV_TELEGRAM_ID(MSG_WAIT_FOR_DISH),
    KIV_TELEGRAM_ID(MSG_DISH_HANDED_OVER),
    KIV_TELEGRAM_ID(MSG_COMMAND_GARBAGE_CAN),
    KIV_TELEGRAM_ID(MSG_THROW_AWAY_ITEMS),
    KIV_TELEGRAM_ID(MSG_WAIT_FOR_COMBINED_ITEM),
    KIV_TELEGRAM_ID(MSG_COMBINED_ITEM_HANDED_OVER),
};
#undef KIV_TELEGRAM_ID

// The constant's name ("MSG_GUEST_LOST"), or null for an identifier not in the table.
constexpr const char* TelegramName(int id) {
  for (const auto& entry : kTelegramIds)
    if (entry.id == id) return entry.name;
  return nullptr;
}

}  // namespace KIV::Core
