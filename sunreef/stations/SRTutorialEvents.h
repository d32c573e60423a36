// The events stations and staff tell a running tutorial about (its steps wait for them by number).
#pragma once

namespace KIV::Sunreef::SRTutorialEvents {

inline constexpr int kCommandTaken = 11;          // a production station, the garbage can or an instrument took a click
inline constexpr int kItemHandedOver = 12;        // an item or combination station handed its item over
inline constexpr int kDelivered = 13;             // a staff member delivered to a guest
inline constexpr int kServiceCommandTaken = 14;   // an occupied or dirty chair took a click
inline constexpr int kCleanAgain = 15;            // a chair is clean again
inline constexpr int kEmployeeIdle = 16;          // a staff member became idle
inline constexpr int kEventStarted = 18;          // a ready event starts its event
inline constexpr int kEventGuestArrived = 19;     // an event's guests arrived
inline constexpr int kCommandsCancelled = 31;     // a busy staff member's commands were cancelled

}  // namespace KIV::Sunreef::SRTutorialEvents
