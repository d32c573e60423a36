// The telegram identifiers of the time-management framework (1 to 16, 1047, 1048): stations, the
// level and characters. The game adds its own from 1001 on; the receiving class decides what a
// telegram does.
#pragma once

namespace KIV::TimeManagement {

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

// From the resort range, but sent by the framework's own guests and staff:
constexpr int MSG_GUEST_LOST = 1047;         // a guest lost all patience; payload: the money to take away
constexpr int MSG_ITEMS_THROWN_AWAY = 1048;  // an employee threw items away; payload: the money to take away

}  // namespace KIV::TimeManagement
