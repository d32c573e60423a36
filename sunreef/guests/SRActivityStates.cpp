/*
 * Runs the resort guest's placement and activity states on the areas. A placement state pulses the
 * marker while the guest is dragged, calls Judge each frame and judges once more on release; an
 * inside release hands over to the activity state named in the kind's row, or, for tango, to
 * waiting for a partner. SRActivityState::OnEnter settles hearts, money and objectives and starts
 * the consume timer; per-frame Move and Kind-specific hooks shape each activity; MSG_CONSUME_DONE
 * ends it. Counting only looks at guests whose current state is an SRActivityState, so guests
 * still being placed or waiting for tango are never counted.
 */
#include "sunreef/guests/SRActivityStates.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "kiv/core/base/Handle.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/Particles.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMService.h"
#include "kiv/timemanagement/TMStation.h"
#include "sunreef/SRMessages.h"
#include "sunreef/guests/SRActivityKind.h"
#include "sunreef/guests/SRCustomerStates.h"
#include "sunreef/guests/SRPlacementArea.h"
#include "sunreef/guests/SRSpace.h"
#include "sunreef/guests/SRVolleyBall.h"
#include "sunreef/level/SRLevel.h"

namespace KIV::Sunreef {

using Core::Telegram;
using Core::TelegramPayload;
using Lanternkit::TPoint;
using TimeManagement::TMService;
using TimeManagement::TMStation;
namespace TM = TimeManagement;

namespace {

using GuestHandle = Core::Handle<SRCustomer>;

constexpr const char* kAreaSound = "audio/FX/sr_customer_area.ogg";
constexpr const char* kGoodDropPool = "audio/FX/sr_customer_gooddroppool.ogg";
constexpr const char* kBadDropPool = "audio/FX/sr_customer_baddroppool.ogg";
constexpr const char* kGoodDropDance = "audio/FX/sr_customer_gooddropdance.ogg";
constexpr const char* kBadDropDance = "audio/FX/sr_customer_baddropdance.ogg";
constexpr const char* kPoolCorrect = "level/core/pool/particles/pfx_core_pool_place_correct.lua";
constexpr const char* kPoolIncorrect = "level/core/pool/particles/pfx_core_pool_place_incorrect.lua";
constexpr const char* kClubCorrect = "level/core/club/particles/pfx_core_club_place_correct.lua";
constexpr const char* kClubIncorrect = "level/core/club/particles/pfx_core_club_place_incorrect.lua";
constexpr int kReleaseEffectMs = 400;

// The guests of the area that are resort guests, in the area's order.
template <class Visit>
void ForEachGuestOn(const TMStation& area, Visit visit) {
  // Ids in the area's present list that no longer resolve to an SRCustomer are skipped.
  for (Core::Object::Id id : area.GetPresent())
    if (auto* guest = Core::Object::FindAs<SRCustomer>(id)) visit(*guest);
}

// The activity comes from the guest's current state, not from the kind stored on the guest, so it
// is null again as soon as the activity state is left.
const SRActivityKind* ActivityOf(const SRCustomer& guest) {
  auto state = const_cast<SRCustomer&>(guest).GetMachine().GetCurrentState();
  if (!state || !state->Is<SRActivityState>()) return nullptr;
  return &static_cast<SRActivityState*>(state.get())->Kind();
}

// Any other id on the area that still resolves to a live object, resort guest or not, means the
// guest is not alone.
bool IsAlone(const SRCustomer& guest, const TMStation& area) {
  for (Core::Object::Id id : area.GetPresent())
    if (id != guest.GetId() && Core::Object::Find(id)) return false;
  return true;
}

// A one-off effect where the guest stands, deleted once it has played.
void SpawnEffect(SRCustomer& guest, const char* path) {
  // Without a path (beach kinds have none) or a parent to draw in, no effect is made.
  Core::DisplayObjectContainer* parent = guest.GetParent();
  if (!path || !parent) return;
  auto* effect = new Core::Particles();
  effect->SetPosition(guest.GetPosition());
  parent->AddChild(effect, false);
  // The effect shares the guest's clock so it pauses and speeds up with the guest.
  if (guest.GetClock()) effect->SetClock(guest.GetClock());
  // An effect whose script is missing would never finish, and so never go away.
  if (!effect->Load(path, false)) {
    parent->RemoveChild(effect);
    delete effect;
    return;
  }
  // Auto-destroy hands the effect's lifetime to the display list once it has played for
  // kReleaseEffectMs.
  effect->SetAutoDestroy(true);
  effect->Play(kReleaseEffectMs);
}

// The returned object is owned by whoever takes it; SetActivitySprite deletes the previous one. A
// path ending in ".lua" becomes looping particles (Play(-1)); anything else is a bitmap playing
// "DoAnim". A path that is exactly ".lua" fails the length test and is treated as a picture.
Core::DisplayObject* MakeActivitySprite(const SRActivityKind& kind, SRCustomer& guest) {
  if (!kind.sprite) return nullptr;
  std::string path = kind.sprite;
  if (path.size() > 4 && path.compare(path.size() - 4, 4, ".lua") == 0) {
    auto* waves = new Core::Particles();
    if (guest.GetClock()) waves->SetClock(guest.GetClock());
    waves->Load(path, false);
    waves->Play(-1);
    return waves;
  }
  auto* picture = new Core::Bitmap();
  picture->SetImage(path);
  picture->SetClock(guest.GetClock());
  picture->PlayAnimation("DoAnim", 0);
  return picture;
}

// The activity is over (or never began): the guest leaves its spot for the area's standing place.
void LeaveSpot(SRCustomer& guest) {
  // The place is released by guest id, and the guest is moved to the area's next exit point
  // converted into its own parent's space; on an area that is not a placement area the guest stays
  // where it is.
  TMStation* station = guest.GetCurrentStation();
  SRPlacementArea* area = AsPlacementArea(station);
  if (!area) return;
  area->ReleasePlace(guest.GetId());
  guest.SetPosition(IntoParentSpaceOf(guest, *station, area->NextExitPoint()));
}

// The objectives an activity advances as it begins: its own, then the area's guests and complete sets.
void AdvanceStartGoals(SRCustomer& guest, const SRActivityKind& kind, const TMStation& area) {
  // Order: the kind's own start objective, then its per-activity count, then the area-wide sets
  // and guests counts.
  SRLevel* level = guest.GetResortLevel();
  if (!level) return;
  level->AdvanceObjective(kind.startGoal, 0);
  level->AdvanceObjective(kind.countGoal, CountActivity(area, kind.name));
  // These arrays are indexed by kind.area, so only areas 0 to 2 advance set and guest objectives;
  // any other area returns here.
  static const int kSetsGoal[] = {19, 39, 58}, kGuestsGoal[] = {20, 40, 59};  // club, pool, beach
  if (kind.area < 0 || kind.area > 2) return;
  SRActivityCount count = CountActivities(area);
  level->AdvanceObjective(kSetsGoal[kind.area], count.sets);
  level->AdvanceObjective(kGuestsGoal[kind.area], count.guests);
}

}  // namespace

// --- counting ---

SRActivityCount CountActivities(const TMStation& area) {
  // Example: Fishing 2, Swimming 1, Boat 3 gives guests 6 and sets 1; with only two different
  // activities sets stays 0.
  SRActivityCount count;
  std::map<std::string, int> perActivity;
  ForEachGuestOn(area, [&](SRCustomer& guest) {
    const SRActivityKind* kind = ActivityOf(guest);
    if (!kind) return;
    ++count.guests;
    ++perActivity[kind->name];
  });
  if (perActivity.size() > 2) {
    count.sets = perActivity.begin()->second;
    // The loop starts from the first entry's count, so the result is the smallest count over all
    // activities.
    for (const auto& [name, n] : perActivity) count.sets = std::min(count.sets, n);
  }
  return count;
}

int CountActivity(const TMStation& area, const std::string& activity) {
  int n = 0;
  ForEachGuestOn(area, [&](SRCustomer& guest) {
    const SRActivityKind* kind = ActivityOf(guest);
    if (kind && activity == kind->name) ++n;
  });
  return n;
}

// Only guests that already have a placed marker show it; see ShowPlacementMarker.
void ShowPlacedMarkers(const TMStation& area) {
  ForEachGuestOn(area, [](SRCustomer& guest) { guest.ShowPlacementMarker(true); });
}

void HidePlacedMarkers(const TMStation& area) {
  ForEachGuestOn(area, [](SRCustomer& guest) { guest.ShowPlacementMarker(false); });
}

// --- the guest's side ---

bool SRCustomer::IsInActivity() const { return ActivityOf(*this) != nullptr; }

// Hiding always applies; showing applies only to a marker that has been placed.
void SRCustomer::ShowPlacementMarker(bool shown) {
  if (marker_ && (placedMarker_ || !shown)) marker_->SetVisible(shown);
}

// --- placement ---

SRChargeState::Judgement SRChargeState::Judge(SRCustomer& guest, TMStation& area) {
  // Size starts as the gauge's value and is only ever shrunk by the zones.
  Judgement judgement;
  TPoint at = IntoParentSpaceOf(area, guest, guest.GetPosition());
  float unit = guest.MarkerUnit();
  judgement.size = guest.Gauge().Value();
  // The marker may be no larger than the zone around the guest leaves room for; of the zones that
  // hold the guest, the roomiest counts.
  if (SRPlacementArea* placement = AsPlacementArea(&area)) {
    // room stays -1 when no zone holds the guest, and then the gauge value is kept. Example: zone
    // rx 100, ry 60, guest at normalised distance 0.5, unit 30: room = 0.5 × 60 / 30 = 1.0, so a
    // gauge at 1.4 is cut to 1.0.
    double room = -1;
    for (const SRPlacementZone& zone : placement->GetPlacementZones()) {
      // Zones with zero, negative or NaN radii are skipped before they can divide by zero.
      if (!(zone.rx > 0) || !(zone.ry > 0)) continue;
      double nx = (at.x - zone.cx) / zone.rx, ny = (at.y - zone.cy) / zone.ry;
      double distance = std::sqrt(nx * nx + ny * ny);
      if (distance > 1) continue;
      room = std::max(room, (1 - distance) * std::min(zone.rx, zone.ry) / unit);
    }
    if (room >= 0) judgement.size = std::min(judgement.size, room);
  }
  Core::TDrawSpec parentSpec = area.GetParent() ? area.GetParent()->WorldDrawSpec() : Core::IdentityDrawSpec();
  // Inside-ness comes from a hit test of the guest's screen point against the area drawn in its
  // parent's world transform.
  judgement.inside = area.HitTest(ScreenPointOf(guest, guest.GetPosition()), parentSpec, 255);
  float radius = static_cast<float>(judgement.size) * unit;
  ForEachGuestOn(area, [&](SRCustomer& other) {
    if (&other == &guest || !other.HasPlacedMarker()) return;
    TPoint theirs = IntoParentSpaceOf(area, other, other.GetAnchor());
    // Two markers overlap when their centres are closer than the sum of radii: mine 30 px, theirs
    // 25 px, centres 50 px apart counts one overlap.
    if (std::hypot(theirs.x - at.x, theirs.y - at.y) < radius + other.MarkerRadius()) ++judgement.overlaps;
  });
  return judgement;
}

void SRChargeState::OnEnter(SRCustomer& guest) {
  const SRActivityKind& kind = Kind();
  TMStation* station = guest.GetCurrentStation();
  SRPlacementArea* area = AsPlacementArea(station);
  // Outside a placement area the gauge uses the kind's bounds and speed unscaled.
  double r = area ? area->GetIndicatorArea() : 1.0, s = area ? area->GetIndicatorSpeed() : 1.0;
  guest.MarkStateStart();
  guest.PlaySound(kAreaSound);
  // The gauge's clock must start before Set and before the first Step in OnExecute.
  guest.Gauge().StartClock(guest.Clock());
  if (station) ShowPlacedMarkers(*station);
  guest.Gauge().Set(kind.speed * s, kind.minimum * r, kind.maximum * r);
  guest.SetActivityKind(&kind);
  Core::Bitmap* marker = guest.Marker();
  marker->SetImage(kind.MarkerTexture("out"));
  marker->SetTint({1, 1, 1, 0.5f});
  marker->SetPosition(0, 0);
  // Size 0.8 holds only until the first OnExecute sets the judged size.
  guest.SetMarkerSize(0.8);
  guest.ShowShadow(false);
  guest.SetBeingPlaced(true);
  guest.SetPlacedMarker(false);
  // Starting as bad makes the first frame's verdict count as a change, and the frame test below
  // forces the texture anyway.
  guest.SetBadPlacement(true);
  marker->SetVisible(true);
  // The follow offset is taken from the press that started the drag (lastPress_).
  guest.BeginFollowMouse();
}

void SRChargeState::OnExecute(SRCustomer& guest) {
  TMStation* station = guest.GetCurrentStation();
  // The guest lost its station mid-drag: it gives up the service and picks another.
  if (!station) {
    guest.ReleaseStationAndService();
    guest.ChangeState<SRCustomerStatePickingService>();
    return;
  }
  guest.Gauge().Step(guest.Clock());
  Judgement judgement = Judge(guest, *station);
  guest.SetMarkerSize(judgement.size);
  bool good = judgement.Good();
  // The marker's texture is only swapped when the verdict flips (good while flagged bad, or bad
  // while flagged good) or on the state's first frame.
  if (good == guest.IsBadPlacement() || guest.GetStateFrames() <= 1)
    guest.Marker()->SetImage(Kind().MarkerTexture(good ? "right" : "wrong"));
  guest.SetBadPlacement(!good);
  guest.RaiseTutorialTrigger(judgement.inside ? 4 : 5);
  if (good) guest.RaiseTutorialTrigger(6);
  else if (judgement.inside) guest.RaiseTutorialTrigger(7);
}

void SRChargeState::OnExit(SRCustomer& guest) {
  guest.ShowShadow(true);
  if (Core::Bitmap* marker = guest.GetMarker()) marker->SetTint({1, 1, 1, 1});
  // A guest released inside keeps its marker as a placed marker; any other exit removes it.
  if (!guest.HasPlacedMarker()) guest.RemoveMarker();
  guest.EndFollowMouse();
  guest.SetBeingPlaced(false);
  if (TMStation* station = guest.GetCurrentStation()) HidePlacedMarkers(*station);
}

bool SRChargeState::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  if (telegram.message != TM::MSG_CHARACTER_RELEASED && telegram.message != TM::MSG_CHARACTER_RELEASED_ELSEWHERE)
    return false;
  Release(guest);
  return true;
}

void SRChargeState::Release(SRCustomer& guest) {
  // Following stops first so later pointer moves no longer drag the guest.
  guest.EndFollowMouse();
  TMStation* station = guest.GetCurrentStation();
  if (!station) return;  // the next frame sends the guest on
  // The release is judged where and when it happens.
  guest.Gauge().Step(guest.Clock());
  Judgement judgement = Judge(guest, *station);
  // Outside the area the guest snaps back to its anchor and waits again for its drop-area service.
  if (!judgement.inside) {
    guest.RaiseTutorialTrigger(10);
    guest.SetPosition(guest.GetAnchor());
    guest.SetBeingPlaced(false);
    guest.ChangeState<SRCustomerStateWaitingDropAreaService>();
    return;
  }
  const SRActivityKind& kind = Kind();
  // Any place the guest held before on the area is given up before the new anchor is set.
  if (SRPlacementArea* area = AsPlacementArea(station)) area->ReleasePlace(guest.GetId());
  guest.SetMarkerSize(judgement.size);
  guest.SetBadPlacement(!judgement.Good());
  guest.SetAnchor(guest.GetPosition());
  guest.SetPlacedMarker(true);
  bool dance = kind.area == SRLevel::kClub;
  const char* effects[2] = {nullptr, nullptr};  // correct, incorrect
  // Only pool and club have placement effects; beach kinds leave both null and SpawnEffect does
  // nothing. Any area other than the club uses the pool drop sounds.
  if (kind.area == SRLevel::kPool) effects[0] = kPoolCorrect, effects[1] = kPoolIncorrect;
  if (dance) effects[0] = kClubCorrect, effects[1] = kClubIncorrect;
  double rating;
  if (guest.IsBadPlacement()) {
    guest.RaiseTutorialTrigger(9);
    // A bad placement rates -1; a good one takes the gauge's rating for the judged size.
    rating = -1;
    guest.PlaySound(dance ? kBadDropDance : kBadDropPool);
    SpawnEffect(guest, effects[1]);
  } else {
    guest.RaiseTutorialTrigger(8);
    rating = guest.Gauge().Rating(judgement.size);
    guest.PlaySound(dance ? kGoodDropDance : kGoodDropPool);
    SpawnEffect(guest, effects[0]);
  }
  guest.SetLastRating(rating);
  // The handle is taken before StartActivity, whose state change can lose a heart and destroy the
  // guest; the rating is only sent if it survives.
  const GuestHandle self(&guest);
  StartActivity(guest);
  if (self.Alive()) guest.SendToLevel(MSG_ACTIVITY_RATED, TelegramPayload::Number(rating));
}

void SRChargeState::StartActivity(SRCustomer& guest) { guest.GetMachine().ChangeState(Kind().activityState()); }

void SRCustomerStateTangoCharge::StartActivity(SRCustomer& guest) {
  // The first other guest in SRCustomerStateTangoWaiting on the floor becomes the partner; with
  // none the guest waits itself.
  TMStation* floor = guest.GetCurrentStation();
  SRCustomer* partner = nullptr;
  if (floor) {
    ForEachGuestOn(*floor, [&](SRCustomer& other) {
      if (!partner && &other != &guest && other.IsInState<SRCustomerStateTangoWaiting>()) partner = &other;
    });
  }
  if (!partner) {
    guest.ChangeState<SRCustomerStateTangoWaiting>();
    return;
  }
  const GuestHandle self(&guest);
  // The partner's id is taken before the state change; the partner itself switches state when it
  // gets MSG_TANGO_PARTNER_ARRIVED.
  Core::Object::Id partnerId = partner->GetId();
  guest.SetPartner(partnerId);
  guest.GetMachine().ChangeState(Kind().activityState());
  if (self.Alive()) guest.SendTo(partnerId, MSG_TANGO_PARTNER_ARRIVED, TelegramPayload::ObjectId(guest.GetId()));
}

// --- the activities ---

void SRActivityState::OnEnter(SRCustomer& guest) {
  const SRActivityKind& kind = Kind();
  // Losing a heart or messages to the level can destroy the guest, so each step after one is
  // guarded by this handle.
  const GuestHandle self(&guest);
  guest.MarkStateStart();
  TMStation* station = guest.GetCurrentStation();
  SRPlacementArea* area = AsPlacementArea(station);
  SRLevel* level = guest.GetResortLevel();
  TMService* service = guest.GetCurrentService();
  if (service) service->SetConsuming(true);
  // The guest jumps to the anchor set at release, not where the drag left it.
  guest.SetPosition(guest.GetAnchor());
  guest.ShowShadow(false);
  guest.SetClickable(false);
  guest.ShowService(false, false);
  guest.SetActivitySprite(MakeActivitySprite(kind, guest));
  if (kind.sound) guest.PlaySound(kind.sound);
  bool bad = guest.IsBadPlacement();
  if (bad) {
    // A bad placement costs a heart and money: the area's share of what the service would earn.
    int chain = level ? level->GetChainBonus() * level->GetChainCount() : 0;
    double multiplier = area ? area->GetWrongDropMultiplier() : 1.0;
    int penalty = static_cast<int>(std::trunc(multiplier * ((service ? service->GetPrice() : 0) + chain)));
    guest.LoseHeart();
    if (!self.Alive()) return;
    if (level) level->AdvanceObjective(27, 0);
    guest.SendToLevel(TM::MSG_GUEST_LOST, TelegramPayload::Integer(penalty));
  } else if (service && service->GetMood() > TMService::kImpatient) {
    guest.GainHeart();
  }
  if (!self.Alive()) return;
  if (station) AdvanceStartGoals(guest, kind, *station);
  std::string pose = service ? service->GetCustomerConsumeAnim() : std::string();
  // The service's consume animation wins; without one the kind's name is used as the pose.
  guest.PlayAnimation(pose.empty() ? kind.name : pose);
  int consume = service ? service->GetConsumeTime() : 0;
  // Once no further guests will come, activities last a third as long; the +1 keeps the delay at
  // least 1 ms.
  if (level && level->NoFurtherGuests()) consume /= 3;
  guest.StartConsumeTimer(consume + 1);
  // The chain message carries 0 after a bad placement and 3 after a good one.
  guest.SendToLevel(MSG_CHAIN_SERVICE, TelegramPayload::Integer(bad ? 0 : 3));
  guest.SendToLevel(MSG_SERVICE_PAID, TelegramPayload::Integer(guest.ServicePayment()));
  if (!self.Alive()) return;
  // The move sign is reset to 1 before OnStart so tango dancers always begin moving towards +x.
  guest.SetMoveSign(1);
  OnStart(guest);
}

void SRActivityState::OnExecute(SRCustomer& guest) {
  // Move changes the guest's position, so the marker is re-offset afterwards to stay on the
  // anchor.
  Move(guest);
  guest.KeepMarkerAtAnchor();
}

void SRActivityState::OnExit(SRCustomer& guest) {
  // OnStop runs first so volley and conga bookkeeping happens while the guest is still on its
  // spot.
  OnStop(guest);
  guest.StopConsumeTimer();
  guest.ShowShadow(true);
  LeaveSpot(guest);
  guest.RemoveMarker();
  guest.PlayAnimation("Idle");
  guest.SetActivitySprite(nullptr);
  // Resets the mirroring FaceTowards applied during the activity.
  guest.SetPictureScaleX(1);
}

bool SRActivityState::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  // The consume timer's end finishes every activity; other messages go to the activity's own
  // handler.
  if (telegram.message == MSG_CONSUME_DONE) {
    guest.ChangeState<SRCustomerStatePickingService>();
    return true;
  }
  return OnActivityMessage(guest, telegram);
}

void SRBeachActivityState::Move(SRCustomer& guest) {
  SRLevel* level = guest.GetResortLevel();
  // A new random direction is drawn on frames 1, 121, 241 and so on; the direction is a unit
  // vector, so the guest moves one pixel a frame.
  if (level && (guest.GetStateFrames() - 1) % kFramesPerDirection == 0) {
    double angle = level->Random().Uniform() * 2 * M_PI;
    guest.SetActivityDirection({static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))});
  }
  TPoint direction = guest.GetActivityDirection();
  TPoint at = guest.GetPosition() + direction;
  TPoint anchor = guest.GetAnchor();
  float radius = DriftRadius(guest);
  // Back towards the anchor at the drift radius, across and (so the guest stays on the water) along.
  bool flipX = std::fabs(at.x - anchor.x) > radius, flipY = std::fabs(at.y - anchor.y) > radius;
  // Example: anchor x 100, radius 30, next x 131: x is clamped to 130 and the x direction is
  // flipped, so the guest heads back.
  if (flipX) at.x = anchor.x + std::clamp(at.x - anchor.x, -radius, radius);
  if (flipY) at.y = anchor.y + std::clamp(at.y - anchor.y, -radius, radius);
  guest.FlipActivityDirection(flipX, flipY);
  guest.SetPosition(at);
  guest.FaceTowards(guest.GetActivityDirection().x);
}

// --- volleyball ---

void SRCustomerStatePlayingVolley::OnStart(SRCustomer& guest) {
  // Hits restart at 0 and the guest is added to the level's players before the ball learns of it.
  guest.SetVolleyHits(0);
  if (SRLevel* level = guest.GetResortLevel()) {
    level->AddVolleyPlayer(guest.GetId());
    SRVolleyBall::PlayerJoined(*level, guest);
  }
}

void SRCustomerStatePlayingVolley::OnStop(SRCustomer& guest) {
  if (SRLevel* level = guest.GetResortLevel()) level->RemoveVolleyPlayer(guest.GetId());
}

bool SRCustomerStatePlayingVolley::OnActivityMessage(SRCustomer& guest, const Telegram& telegram) {
  // A thrown ball is swallowed without effect; only its arrival counts.
  if (telegram.message == MSG_VOLLEY_BALL_THROWN) return true;
  if (telegram.message != MSG_VOLLEY_BALL_REACHED) return false;
  SRLevel* level = guest.GetResortLevel();
  if (!level) return true;
  level->AdvanceObjective(35, 0);
  guest.SetVolleyHits(guest.GetVolleyHits() + 1);
  int limit = level->NoFurtherGuests() ? kHitsAtTheEnd : kHits;
  // The next player is looked up before a possible state change, whose OnStop removes this guest
  // from the players.
  Core::Object::Id next = level->NextVolleyPlayer(guest.GetId());
  // With kHits 5 the sixth arrival sends the guest on (the third when no further guests will
  // come); the ball is passed on either way.
  if (guest.GetVolleyHits() > limit) guest.ChangeState<SRCustomerStatePickingService>();
  else guest.PlayAnimation("Hitball");
  SRVolleyBall::Rally(*level, next);
  return true;
}

// --- dances ---

void SRCustomerStateCongaDancing::OnStart(SRCustomer& guest) {
  if (SRLevel* level = guest.GetResortLevel()) level->AddCongaDancer();
  if (Core::Bitmap* marker = guest.GetMarker()) marker->SetImage(kPlacedMarker);
}

void SRCustomerStateCongaDancing::OnStop(SRCustomer& guest) {
  if (SRLevel* level = guest.GetResortLevel()) level->RemoveCongaDancer();
}

void SRCustomerStateCongaDancing::Move(SRCustomer& guest) {
  SRLevel* level = guest.GetResortLevel();
  if (!level) return;
  // The line's travel folded back and forth across the dancer's spot.
  double radius = std::max(1.0f, DriftRadius(guest));
  double span = 4 * radius;
  double along = std::fmod(level->GetCongaOffset(), span);
  // fmod keeps the sign of a negative offset, so it is shifted into 0..span.
  if (along < 0) along += span;
  bool forward = along < 2 * radius;
  double x = forward ? along - radius : 3 * radius - along;
  TPoint anchor = guest.GetAnchor();
  guest.SetPosition({anchor.x + static_cast<float>(x), anchor.y});
  guest.FaceTowards(forward ? 1.0f : -1.0f);
}

void SRCustomerStateTangoDancing::Move(SRCustomer& guest) {
  TPoint at = guest.GetPosition();
  TPoint anchor = guest.GetAnchor();
  float radius = DriftRadius(guest);
  at.x += kStep * static_cast<float>(guest.GetMoveSign());
  // Past the radius the sign flips and x is clamped back onto the edge.
  if (std::fabs(at.x - anchor.x) > radius) {
    guest.SetMoveSign(-guest.GetMoveSign());
    at.x = anchor.x + std::clamp(at.x - anchor.x, -radius, radius);
  }
  guest.SetPosition(at);
  guest.FaceTowards(static_cast<float>(guest.GetMoveSign()));
}

void SRCustomerStateTangoWaiting::OnEnter(SRCustomer& guest) {
  guest.MarkStateStart();
  guest.SetPosition(guest.GetAnchor());
  // The waiting marker is fixed at size 1; the partner copies its own size onto this guest when it
  // arrives.
  guest.SetMarkerSize(1.0);
  guest.KeepMarkerAtAnchor();
  guest.SetClickable(false);
  guest.ShowShadow(false);
  guest.ShowService(false, false);
  TMStation* floor = guest.GetCurrentStation();
  guest.SetPatienceTimeMultiplier(floor ? floor->GetPatienceReductionTimeMultiplier() : 1.0f);
  // Patience restarts scaled by the floor's multiplier alone, without the level's bonuses that
  // SetUpWaiting adds.
  guest.ResetPatienceTimer();
  guest.SetPartner(0);
  guest.PlayAnimation("Idle");
}

void SRCustomerStateTangoWaiting::OnExecute(SRCustomer& guest) {
  const GuestHandle self(&guest);
  guest.PatienceTick();
  // A patience tick can destroy the guest or move it to another state; either way this frame ends
  // here.
  if (!self.Alive() || !guest.IsInState<SRCustomerStateTangoWaiting>()) return;
  SRLevel* level = guest.GetResortLevel();
  TMStation* floor = guest.GetCurrentStation();
  bool waitedTooLong = guest.Clock() - guest.GetStateStart() > kPatienceMs;
  // A lone guest gives up at once when it is the only live customer and the level expects nobody
  // more.
  bool nobodyElse = level && floor && IsAlone(guest, *floor) && level->LiveCustomers().size() <= 1 &&
                    level->NoFurtherGuests();
  if (waitedTooLong || nobodyElse || !floor) GiveUp(guest);
}

void SRCustomerStateTangoWaiting::OnExit(SRCustomer& guest) { guest.ShowShadow(true); }

void SRCustomerStateTangoWaiting::GiveUp(SRCustomer& guest) {
  guest.PlayAnimation("Idle");
  LeaveSpot(guest);
  guest.RemoveMarker();
  guest.ChangeState<SRCustomerStatePickingService>();
}

bool SRCustomerStateTangoWaiting::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  switch (telegram.message) {
    case MSG_TANGO_PARTNER_ARRIVED: {
      // A payload that is not a resort guest is swallowed without effect.
      auto* partner = telegram.payload.AsObject<SRCustomer>();
      if (!partner) return true;
      guest.SetPartner(partner->GetId());
      guest.SetMarkerSize(partner->GetMarkerSize());
      const SRActivityKind* tango = SRActivityKind::Named("Tango");
      guest.GetMachine().ChangeState(tango->activityState());
      return true;
    }
    // Handled like running out of patience: the guest leaves its spot and its marker.
    case MSG_CONSUME_DONE:  // the tutorial ends every activity
      GiveUp(guest);
      return true;
    default:
      return false;
  }
}

}  // namespace KIV::Sunreef
