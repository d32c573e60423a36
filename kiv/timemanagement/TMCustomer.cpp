#include "kiv/timemanagement/TMCustomer.h"

#include <cmath>
#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/base/Handle.h"
#include "kiv/timemanagement/TMHash.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMPatience.h"
#include "kiv/timemanagement/TMService.h"
#include "kiv/timemanagement/TMStation.h"
#include "kiv/timemanagement/TMTableReading.h"

namespace KIV::TimeManagement {

using Lanternkit::TPoint;

namespace {

Core::Handle<TMCustomer>& HoveredGuest() {
  static Core::Handle<TMCustomer> hovered;
  return hovered;
}

void WarnOnce(const std::string& text) {
  static std::set<std::string> warned;
  if (warned.insert(text).second) Lanternkit::LogPrintf("%s", text.c_str());
}

}  // namespace

TMCustomer::TMCustomer() = default;

TMCustomer::~TMCustomer() {
  machine_.ClearStates();
  if (HoveredGuest().Refers(this)) HoveredGuest().Reset();
  if (level_) level_->UnregisterCustomer(GetId());
}

void TMCustomer::InitFromTable(const Lanternkit::TWindowStyle& style) {
  TMCharacter::InitFromTable(style);
  serviceChoices_.clear();
  if (std::unique_ptr<Lanternkit::TLuaTable> list{style.GetTable("service")}) {
    int n = list->Length();
    for (int i = 1; i <= n; ++i) {
      std::unique_ptr<Lanternkit::TLuaTable> group = list->Table(i);
      std::vector<std::string> names;
      if (group) {
        names = StringListOf(*group);
      } else if (list->FieldType(i) == LUA_TSTRING) {
        names.push_back(list->GetString(i));
      }
      if (!names.empty()) serviceChoices_.push_back(std::move(names));
    }
  }
  numServices_ = ReadInt(style, "numServices", 0);
  hearts_ = static_cast<unsigned>(std::clamp(ReadInt(style, "initialPatience", 0), 0, static_cast<int>(kMaxHearts)));
  int seconds = ReadInt(style, "patienceReductionTime", 0);
  patiencePeriod_ = seconds > 0 && seconds < 2000000 ? seconds * 1000 : 0;
  if (patiencePeriod_ == 0)
    WarnOnce("Level: guest '" + GetScriptTypeName() + "' has no \"patienceReductionTime\"; its patience runs out at once");
  servicePosition_ = ReadPoint(style, "servicePosition", {40, -125});
  if (level_) level_->RegisterCustomer(GetId());
}

void TMCustomer::SetClock(Lanternkit::TClock* clock) { TMCharacter::SetClock(clock); }

// --- wishes ---

void TMCustomer::ChooseServices() {
  plannedServices_.clear();
  for (const std::vector<std::string>& group : serviceChoices_) {
    int index = level_ ? level_->Random().Index(static_cast<int>(group.size())) : 0;
    plannedServices_.push_back(group[static_cast<size_t>(index)]);
  }
}

std::string TMCustomer::BubbleStyleName(const std::string& service) {
  std::string own = service + "Style";
  return StyleExists(own) ? own : std::string("Style");
}

bool TMCustomer::PickNextService() {
  if (plannedServices_.empty() || !level_) return false;
  std::string name = plannedServices_.front();
  TMStation* station = GetCurrentStation();
  if (!station || !station->ProvidesService(name) || changeStation_) station = level_->FindStationForService(name);
  if (!station) return false;
  changeStation_ = false;
  if (currentService_) {
    RemoveChild(currentService_);
    delete currentService_;
    currentService_ = nullptr;
  }
  currentStation_ = station->GetId();
  Core::DisplayObject* created = CreateFromStyle(name, BubbleStyleName(name), this);
  currentService_ = created && created->Is<TMService>() ? static_cast<TMService*>(created) : nullptr;
  if (created && !currentService_) {
    RemoveChild(created);
    delete created;
  }
  if (currentService_) {
    currentService_->SetPosition(servicePosition_);
    currentService_->SetCustomer(this);
    currentService_->Show(false, false);
  }
  // A guest sent to a queue keeps its wish until it reaches a real station.
  if (!station->IsQueue()) plannedServices_.erase(plannedServices_.begin());
  return true;
}

TMStation* TMCustomer::GetCurrentStation() const { return Object::FindAs<TMStation>(currentStation_); }

void TMCustomer::SetCurrentStation(TMStation* station) { currentStation_ = station ? station->GetId() : 0; }

void TMCustomer::ReleaseStationAndService() {
  currentStation_ = 0;
  if (currentService_) {
    RemoveChild(currentService_);
    delete currentService_;
    currentService_ = nullptr;
  }
}

bool TMCustomer::IsConsuming() const { return currentService_ && currentService_->IsConsuming(); }

void TMCustomer::ShowService(bool visible, bool withBackground) {
  if (currentService_) currentService_->Show(visible, withBackground);
}

// --- patience ---

void TMCustomer::SetHearts(unsigned hearts) {
  hearts_ = std::min(hearts, kMaxHearts);
  if (patienceDisplay_) patienceDisplay_->SetValue(static_cast<float>(hearts_) / kMaxHearts);
}

void TMCustomer::AccumulatePatience() {
  if (scripted_) return;
  patienceElapsed_ += Now() - lastUpdateTime_;
}

bool TMCustomer::IsPatienceTickDue() const {
  double serviceMultiplier = currentService_ ? currentService_->GetPatienceMultiplier() : 1.0;
  double period = serviceMultiplier * patienceTimeMultiplier_ * patiencePeriod_;
  long long threshold = static_cast<long long>(std::floor(period + 0.5));
  return patienceElapsed_ > threshold;
}

void TMCustomer::LoseHeart() {
  if (hearts_ > 0) {
    --hearts_;
    if (hearts_ == 0 && level_)
      level_->Send(0, GetId(), level_->GetId(), MSG_GUEST_LOST, Core::TelegramPayload::Integer(kLostGuestPenalty));
  }
  if (patienceDisplay_) patienceDisplay_->SetValue(static_cast<float>(hearts_) / kMaxHearts);
}

void TMCustomer::GainHeart() {
  if (hearts_ >= kMaxHearts) return;
  ++hearts_;
  if (patienceDisplay_) patienceDisplay_->SetValue(static_cast<float>(hearts_) / kMaxHearts);
}

void TMCustomer::SetPatienceTimeMultiplier(float multiplier) {
  patienceTimeMultiplier_ = multiplier;
  if (patienceDisplay_) patienceDisplay_->SetBoosted(multiplier > 1.1f);
}

void TMCustomer::SetPatienceDisplay(TMPatience* display) {
  if (patienceDisplay_) {
    RemoveChild(patienceDisplay_);
    delete patienceDisplay_;
  }
  patienceDisplay_ = display;
  if (!display) return;
  display->SetValue(static_cast<float>(hearts_) / kMaxHearts);
  AddChild(display, false);
}

void TMCustomer::RunPatienceCycle() {
  AccumulatePatience();
  if (!IsPatienceTickDue()) return;
  ResetPatienceTimer();
  const Core::Handle<TMCustomer> self(this);
  if (currentService_ && currentService_->GetMood() < TMService::kAnnoyed) LoseHeart();
  if (!self.Alive()) return;
  if (currentService_) currentService_->DecreaseMood();
}

// --- mouse ---

TMCustomer* TMCustomer::Hovered() { return HoveredGuest().Get(); }

bool TMCustomer::HandleMouseMove(TPoint point) {
  if (PictureHit(point)) HoveredGuest() = this;
  else if (HoveredGuest().Refers(this)) HoveredGuest().Reset();
  return false;  // hovering a guest never hides the stations behind it from the pointer
}

void TMCustomer::SetEnabled(bool enabled) {
  TMCharacter::SetEnabled(enabled);
  if (!enabled && HoveredGuest().Refers(this)) HoveredGuest().Reset();
}

void TMCustomer::Draw(const Core::TDrawSpec& parentSpec) {
  TMCharacter::Draw(parentSpec);
  if (!HoveredGuest().Refers(this) || !IsVisible() || !IsEnabled()) return;
  Core::TDrawSpec& own = DrawSpec();
  float alpha = own.alpha;
  int blend = own.blendMode;
  own.alpha = alpha * 0.25f;
  own.blendMode = 2;  // additive
  TMCharacter::Draw(parentSpec);
  own.alpha = alpha;
  own.blendMode = blend;
}

void TMCustomer::HashInto(TMHash& hash) const {
  TMCharacter::HashInto(hash);
  hash.Add(hearts_);
  hash.Add(patienceElapsed_);
  hash.Add(currentService_ ? currentService_->GetMood() : -1);
  hash.Add(currentService_ ? std::string_view(currentService_->GetName()) : std::string_view());
  for (const std::string& wish : plannedServices_) hash.Add(wish);
}

}  // namespace KIV::TimeManagement
