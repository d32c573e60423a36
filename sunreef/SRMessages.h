// The resort's telegram identifiers, grouped by range: 1001-1052 guests, staff and stations,
// 2000-2005 level flow and comics, 3001-3023 screen flow, upgrades and timed station work (the
// framework's own are 1 to 16, 1047 and 1048). The receiving class decides what a telegram does; the comments say
// who sends it to whom.
#pragma once

namespace KIV::Sunreef {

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
constexpr int MSG_WAIT_FOR_RETURN = 1029;           // a rent station: hand the rented object back here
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

}  // namespace KIV::Sunreef
