/*
 * Implements the guest tests' stations, the recording level and the fixture. Each station answers
 * a guest's telegram by updating the TMStation bookkeeping and replying through level_->Send with
 * no delay. The drop area also keeps fixed places and its own hit test. RegisterGuestTypes, run by
 * the fixture's constructor, must come before Build so that the table's type names resolve. Spawn
 * then starts guests, and StateOf and RunUntilState follow them by id.
 */
#include "tests/sunreef/guests/GuestFixture.h"

#include <algorithm>

#include "engine/script/WindowStyle.h"
#include "kiv/core/display/DisplayTypeRegistry.h"
#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMService.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"

namespace GuestTests {

using namespace KIV::Sunreef;

namespace {

template <class T>
KIV::Core::DisplayObject* Make() {
  return new T();
}

}  // namespace

// --- level ---

bool GuestLevel::HandleMessage(const Telegram& telegram) {
  // Every telegram is logged with its payload as a number, before the chain step and before the
  // base class handles it.
  numbers.emplace_back(telegram.message, telegram.payload.AsNumber());
  if (telegram.message == MSG_CHAIN_SERVICE) ChainStep(static_cast<int>(telegram.payload.AsInteger()));
  return SRTestLevel::HandleMessage(telegram);
}

std::vector<double> GuestLevel::ReceivedNumbers(int message) const {
  std::vector<double> out;
  for (const auto& [id, value] : numbers)
    if (id == message) out.push_back(value);
  return out;
}

// --- chair and queue ---

void GuestChair::InitFromTable(const Lanternkit::TWindowStyle& style) {
  TMStation::InitFromTable(style);
  consumeTimeMultiplier = static_cast<float>(style.GetNumber("consumeTimeMultiplier", 1));
  SetImage(style.GetString("image", ""));
}

bool GuestChair::HandleMessage(const Telegram& t) {
  // Logged before the switch, so messages the chair ignores are recorded too.
  received.push_back(t.message);
  switch (t.message) {
    case TM::MSG_STATION_CLICKED:
      ++clicks;
      return true;
    case MSG_GUEST_DROPPED_ON_STATION:
      AddIncoming(t.sender);
      return true;
    case MSG_GUEST_AT_STATION:
      Arrive(t.sender);
      // The guest is snapped to its service point only when its id still resolves to a display
      // object.
      if (auto* guest = Object::FindAs<KIV::Core::DisplayObject>(t.sender)) guest->SetPosition(GetServicePoint(t.sender));
      level_->Send(0, GetId(), t.sender, MSG_WAIT_FOR_SERVICE);
      return true;
    case MSG_GUEST_LEAVES_STATION:
      Leave(t.sender);
      // A front of 0 means the queue is empty, so nobody is called.
      if (TM::TMStationQueue* queue = GetQueue(); queue && queue->Front() != 0)
        level_->Send(0, GetId(), queue->Front(), MSG_STATION_CLOSED);
      return true;
    default:
      return false;
  }
}

bool GuestQueue::HandleMessage(const Telegram& t) {
  switch (t.message) {
    case MSG_GUEST_AT_STATION:
      Arrive(t.sender);
      level_->Send(0, GetId(), t.sender, MSG_JOIN_QUEUE);
      return true;
    case MSG_GUEST_LEAVES_STATION: {
      Leave(t.sender);
      // A copy is walked, so replies handled at once cannot change the list mid-loop.
      std::vector<Object::Id> waiting = GetPresent();
      for (Object::Id guest : waiting) level_->Send(0, GetId(), guest, MSG_QUEUE_ADVANCE);
      return true;
    }
    default:
      return false;
  }
}

// --- activity area ---

void GuestDropArea::InitFromTable(const Lanternkit::TWindowStyle& style) {
  TMStation::InitFromTable(style);
  placeOffset = TM::ReadPoint(style, "queueOffset", {0, 0});
  exits = TM::ReadPointList(style, "exitPositions");
  boxWidth = TM::ReadInt(style, "w", 100);
  boxHeight = TM::ReadInt(style, "h", 100);
  wrongDropMultiplier = static_cast<float>(style.GetNumber("wrongDropMultiplier", 1));
  indicatorArea = static_cast<float>(style.GetNumber("indicatorAreaMultiplier", 1));
  indicatorSpeed = static_cast<float>(style.GetNumber("indicatorSpeedMultiplier", 1));
  // Lua lists are 1-based, and entries that are not tables are skipped. Radii are half the given
  // size, so w = 400, h = 300 gives rx = 200, ry = 150.
  if (std::unique_ptr<Lanternkit::TLuaTable> list{style.GetTable("boundingCircles")}) {
    for (int i = 1, n = list->Length(); i <= n; ++i) {
      std::unique_ptr<Lanternkit::TLuaTable> e = list->Table(i);
      if (!e) continue;
      zones.push_back({e->GetFloat("x"), e->GetFloat("y"), e->GetFloat("w") / 2, e->GetFloat("h") / 2});
    }
  }
  // One free (0) slot per unit of capacity, and none for a negative capacity. capacity_ comes from
  // TMStation::InitFromTable, which must run first.
  places.assign(static_cast<size_t>(std::max(0, capacity_)), 0);
}

bool GuestDropArea::HandleMessage(const Telegram& t) {
  switch (t.message) {
    case MSG_GUEST_AT_STATION:
      Arrive(t.sender);
      level_->Send(0, GetId(), t.sender, MSG_WAIT_AT_DROP_AREA);
      return true;
    case MSG_GUEST_LEAVES_STATION:
      // A present guest without a place had it freed by ReleasePlace, which already lowered
      // assignedCount_. Raising the count here undoes that decrement before Leave runs.
      if (std::find(places.begin(), places.end(), t.sender) == places.end() && IsPresent(t.sender)) ++assignedCount_;
      Leave(t.sender);
      return true;
    default:
      return false;
  }
}

void GuestDropArea::AddIncoming(Object::Id guest) {
  TMStation::AddIncoming(guest);
  // When every slot is taken, the guest is still registered with the base but gets no place, so
  // its service point is the area's position.
  auto free = std::find(places.begin(), places.end(), Object::Id{0});
  if (free != places.end()) *free = guest;
}

void GuestDropArea::RemoveIncoming(Object::Id guest) {
  TMStation::RemoveIncoming(guest);
  // Only this guest's slot is freed. The others keep their index, so nobody moves up.
  std::replace(places.begin(), places.end(), guest, Object::Id{0});
}

void GuestDropArea::Leave(Object::Id guest) {
  TMStation::Leave(guest);
  std::replace(places.begin(), places.end(), guest, Object::Id{0});
}

// The point is the reach point plus slot index times the offset. With queueOffset (30, 0), slot 2
// stands 60 right of the reach point.
TPoint GuestDropArea::GetServicePoint(Object::Id guest) const {
  auto at = std::find(places.begin(), places.end(), guest);
  if (guest == 0 || at == places.end()) return GetPosition();
  return GetReachPoint() + placeOffset * static_cast<float>(at - places.begin());
}

bool GuestDropArea::HitTest(TPoint point, const KIV::Core::TDrawSpec& parentSpec, int) {
  bool ok = false;
  // A matrix that cannot be inverted, or an area with no zones, never hits.
  TPoint p = parentSpec.matrix.Inverse(&ok).Apply(point);
  if (!ok || zones.empty()) return false;
  TPoint at = GetPosition();
  // The box hangs from its bottom centre: x lies within position.x ± w/2, and y runs from
  // position.y − h to position.y. The halving is integer division.
  float left = at.x - boxWidth / 2;
  if (p.x < left || p.x > left + boxWidth || p.y < at.y - boxHeight || p.y > at.y) return false;
  for (const SR::SRPlacementZone& z : zones) {
    if (z.rx <= 0 || z.ry <= 0) continue;
    // Scaling the y offset by rx/ry turns the ellipse into a circle of radius rx.
    float py = z.cy + (p.y - z.cy) * z.rx / z.ry;
    if ((p.x - z.cx) * (p.x - z.cx) + (py - z.cy) * (py - z.cy) <= z.rx * z.rx) return true;
  }
  return false;
}

// Frees the slot only for a guest already present, not one that is merely incoming. The count
// never drops below 0.
void GuestDropArea::ReleasePlace(Object::Id guest) {
  auto at = std::find(places.begin(), places.end(), guest);
  if (guest == 0 || at == places.end() || !IsPresent(guest)) return;
  *at = 0;
  assignedCount_ = std::max(0, assignedCount_ - 1);
}

TPoint GuestDropArea::NextExitPoint() {
  if (exits.empty()) return GetReachPoint();
  // Exits are used in turn, starting from the second. With exits A and B the calls give B, A, B,
  // each relative to the area's position.
  exitIndex = (exitIndex + 1) % exits.size();
  return GetPosition() + exits[exitIndex];
}

// --- event, lines ---

void GuestEventStation::InitFromTable(const Lanternkit::TWindowStyle& style) {
  TMStation::InitFromTable(style);
  if (std::unique_ptr<Lanternkit::TLuaTable> table{style.GetTable("activity")})
    activity.ReadTable(Lanternkit::TWindowStyle(table.get()));
  // The station offers the activity's service whether or not an "activity" table was given.
  AddService(activity.service);
}

bool GuestEventStation::HandleMessage(const Telegram& t) {
  switch (t.message) {
    case MSG_EVENT_ACCEPTED:
      ++accepted;
      return true;
    case MSG_GUEST_AT_STATION:
      Arrive(t.sender);
      level_->Send(0, GetId(), t.sender, MSG_WAIT_FOR_EVENT);
      return true;
    default:
      return false;
  }
}

void GuestEventStation::Invite() {
  // Walks a copy of the level's customers, and each guest gets the activity's id as payload.
  for (Object::Id guest : std::vector<Object::Id>(level_->GetCustomers()))
    level_->Send(0, GetId(), guest, MSG_EVENT_INVITATION, TelegramPayload::ObjectId(activity.GetId()));
}

void GuestEventStation::End() {
  // Every guest is told the event is over before any guest is removed.
  std::vector<Object::Id> guests = GetPresent();
  for (Object::Id guest : guests) level_->Send(0, GetId(), guest, MSG_EVENT_OVER);
  for (Object::Id guest : guests) Leave(guest);
}

void GuestLine::InitFromTable(const Lanternkit::TWindowStyle& style) {
  TMStation::InitFromTable(style);
  answer = TM::ReadInt(style, "answer", MSG_WAIT_FOR_ACTIVITY);
  offset = TM::ReadPoint(style, "queueOffset", {0, 0});
}

bool GuestLine::HandleMessage(const Telegram& t) {
  switch (t.message) {
    case MSG_GUEST_AT_STATION:
      Arrive(t.sender);
      level_->Send(0, GetId(), t.sender, answer);
      return true;
    case MSG_GUEST_LEAVES_STATION:
      Leave(t.sender);
      return true;
    default:
      return false;
  }
}

// Present guests come first, then incoming ones. With two present, the one incoming guest stands
// two offsets from the reach point; an unknown guest gets the reach point itself.
TPoint GuestLine::GetServicePoint(Object::Id guest) const {
  std::vector<Object::Id> line = GetPresent();
  line.insert(line.end(), GetIncoming().begin(), GetIncoming().end());
  auto at = std::find(line.begin(), line.end(), guest);
  return GetReachPoint() + offset * static_cast<float>(at == line.end() ? 0 : at - line.begin());
}

void RegisterGuestTypes(KIV::Core::Game& game) {
  auto& registry = KIV::Core::DisplayTypeRegistry::Instance();
  Lanternkit::TScript* script = game.Script();
  registry.Register("GuestChair", &Make<GuestChair>, script);
  registry.Register("GuestQueue", &Make<GuestQueue>, script);
  registry.Register("GuestDropArea", &Make<GuestDropArea>, script);
  registry.Register("GuestEventStation", &Make<GuestEventStation>, script);
  registry.Register("GuestLine", &Make<GuestLine>, script);
  for (const char* service : {"Daiquiri", "Margarita", "DaiquiriDrag", "ReturnWaterBike", "PoolDeciding", "Salsa",
                              "Fishing", "WaterBike", "WindSurf", "Boat", "Swim", "Volley", "Conga", "SquareDance",
                              "Tango"})
    registry.Register(service, &Make<TM::TMService>, script);
  game.RegisterState("GuestLevel", &KIV::Core::CreateStateOf<GuestLevel>);
}

// --- fixture ---

GuestFixture::GuestFixture() { RegisterGuestTypes(fixture.Game()); }

GuestLevel& GuestFixture::Build(const std::string& globals, const std::string& children, const std::string& extra,
                                uint32_t seed) {
  std::string table = SRFixtures::SRLevelTable(children, extra);
  // 'SRTestLevel' with its quotes is 13 characters, and only the first occurrence is replaced. If
  // the table has none, find gives npos and replace throws std::out_of_range.
  table.replace(table.find("'SRTestLevel'"), 13, "'GuestLevel'");
  level = static_cast<GuestLevel*>(fixture.BuildLevel(globals, table, seed));
  return *level;
}

KIV::Core::DisplayObjectContainer* GuestFixture::GameLayer() { return level ? level->GetGameLayer() : nullptr; }

SRCustomer* GuestFixture::Spawn(const std::string& type, TPoint at, const std::vector<std::string>& wishes) {
  // The style name is the type name plus "Style", as GuestStyle writes it. Any object that is not
  // an SRCustomer gives null.
  KIV::Core::DisplayObject* created = TM::CreateFromStyle(type, type + "Style", GameLayer());
  if (!created || !created->Is<SRCustomer>()) return nullptr;
  auto* guest = static_cast<SRCustomer*>(created);
  guest->SetPosition(at);
  guest->GetPlannedServices() = wishes;
  guest->SetClock(&level->GetClock());
  guest->PickNextService();
  guest->Start();
  return guest;
}

std::string GuestFixture::StateOf(Object::Id guest) {
  auto* found = Object::FindAs<SRCustomer>(guest);
  // An id that no longer resolves reads "gone", so RunUntilState can wait for a guest to be
  // destroyed.
  return found ? found->StateName() : "gone";
}

bool GuestFixture::RunUntilState(Object::Id guest, const std::string& state, int maxFrames) {
  return fixture.RunUntil([&] { return StateOf(guest) == state; }, maxFrames);
}

void GuestFixture::Send(Object::Id receiver, int message, TelegramPayload payload, Object::Id sender) {
  level->Send(0, sender, receiver, message, payload);
}

std::string GuestStyle(const std::string& type, const std::string& services, const std::string& extra) {
  // For example, GuestStyle("X", "'A'") gives "XStyle = { speed = 600, …, service = { 'A' } }"
  // plus a newline. A non-empty extra is appended after a comma.
  return type + "Style = { speed = 600, initialPatience = 5, patienceReductionTime = 2, moneyPerHeart = 5, service = { " +
         services + " }" + (extra.empty() ? std::string() : ", " + extra) + " }\n";
}

}  // namespace GuestTests
