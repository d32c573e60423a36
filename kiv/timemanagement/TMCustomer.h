// A guest of the framework: a character with wishes chosen from its script's option groups, the
// station and order bubble of its current wish, and patience (hearts) that runs down while it
// waits. The game's guests add their states; the operations here are what those states call.
#pragma once

#include <string>
#include <vector>

#include "kiv/timemanagement/TMCharacter.h"

namespace KIV::TimeManagement {

class TMPatience;
class TMService;
class TMStation;

class TMCustomer : public TMCharacter {
  KIV_OBJECT_TYPE(TMCustomer, TMCharacter)

 public:
  static constexpr unsigned kMaxHearts = 5;
  // The money a guest that runs out of patience costs.
  static constexpr int kLostGuestPenalty = 5;

  TMCustomer();
  ~TMCustomer() override;

  // The character keys, then "service", "numServices", "initialPatience", "patienceReductionTime",
  // "servicePosition"; registers with the level.
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;

  // Fills the wish list: one service from each option group, in the groups' order, chosen
  // uniformly with the level's generator.
  virtual void ChooseServices();
  // Chooses the station for the first wish and puts up its bubble; false when no station is free.
  virtual bool PickNextService();
  // Begins the guest's life once it has a station (the game's guests enter their first state).
  virtual void Start() {}
  // A self-serving order's patience ran out: the guest moves on by itself.
  virtual void OnServiceServesItself() {}
  // What the guest pays as it leaves (the game's guests pay for their remaining patience).
  virtual int DeparturePayment() const { return 0; }
  // The game's guests show an effect while a bonus of the level runs.
  virtual void SetPanicEffect(bool on) { (void)on; }
  void SetClock(Lanternkit::TClock* clock) override;

  // --- wishes, station, bubble ---
  const std::vector<std::vector<std::string>>& GetServiceChoices() const { return serviceChoices_; }
  std::vector<std::string>& GetPlannedServices() { return plannedServices_; }
  const std::vector<std::string>& GetPlannedServices() const { return plannedServices_; }
  // The first wish, or empty.
  std::string FirstWish() const { return plannedServices_.empty() ? std::string() : plannedServices_.front(); }
  void PushFrontWish(const std::string& service) { plannedServices_.insert(plannedServices_.begin(), service); }
  TMService* GetCurrentService() const { return currentService_; }
  TMStation* GetCurrentStation() const;
  void SetCurrentStation(TMStation* station);
  // Forgets the station and removes the bubble.
  void ReleaseStationAndService();
  void SetChangeStation(bool change) { changeStation_ = change; }
  // The current service is being consumed.
  bool IsConsuming() const;
  void ShowService(bool visible, bool withBackground);
  Lanternkit::TPoint GetServicePosition() const { return servicePosition_; }

  // --- patience ---
  unsigned GetHearts() const { return hearts_; }
  void SetHearts(unsigned hearts);
  int GetPatienceElapsed() const { return patienceElapsed_; }
  int GetPatiencePeriod() const { return patiencePeriod_; }
  float GetPatienceTimeMultiplier() const { return patienceTimeMultiplier_; }
  // Adds the time since the last update unless the guest is scripted (a tutorial's).
  void AccumulatePatience();
  bool IsPatienceTickDue() const;
  void ResetPatienceTimer() { patienceElapsed_ = 0; }
  // At 0 the level hears that the guest is lost (1047, with the penalty).
  void LoseHeart();
  void GainHeart();
  // Boosts above 1.1 show on the patience display.
  void SetPatienceTimeMultiplier(float multiplier);
  void SetPatienceDisplay(TMPatience* display);
  TMPatience* GetPatienceDisplay() const { return patienceDisplay_; }
  // The waiting states' per-frame patience: accumulate; at a tick, reset, lose a heart when the
  // order is already impatient or angry, then lower the order's mood.
  void RunPatienceCycle();

  // The guest under the mouse pointer, or null.
  static TMCustomer* Hovered();
  void SetEnabled(bool enabled) override;
  void Draw(const Core::TDrawSpec& parentSpec) override;

  void HashInto(TMHash& hash) const override;

 protected:
  bool HandleMouseMove(Lanternkit::TPoint point) override;
  // The style table of a service's bubble: "<Service>Style" when the script defines it, else "Style".
  static std::string BubbleStyleName(const std::string& service);

  std::vector<std::vector<std::string>> serviceChoices_;
  int numServices_ = 0;
  std::vector<std::string> plannedServices_;
  TMService* currentService_ = nullptr;  // a child
  Object::Id currentStation_ = 0;
  TMPatience* patienceDisplay_ = nullptr;  // a child
  unsigned hearts_ = 0;
  int patienceElapsed_ = 0;
  int patiencePeriod_ = 0;
  float patienceTimeMultiplier_ = 1.0f;
  Lanternkit::TPoint servicePosition_{40, -125};
  bool changeStation_ = false;
};

}  // namespace KIV::TimeManagement
