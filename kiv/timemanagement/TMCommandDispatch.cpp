// The level's command dispatch: clicks on stations become commands of the best employee, or wait
// as pending clicks until an employee can take them; markers over the stations show both.
#include <algorithm>
#include <cmath>

#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/Stage.h"
#include "kiv/timemanagement/TMCommandMarker.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMStation.h"

namespace KIV::TimeManagement {

namespace {

// A station may wait for this many pending clicks; further clicks are ignored, so the pending
// marker's count (which stops at 5) always matches the clicks it stands for.
constexpr int kMaxPendingClicks = TMCommandMarker::kMaxCount;

const std::vector<TMCommandMarker*>& NoMarkers() {
  static const std::vector<TMCommandMarker*> none;
  return none;
}

float Distance(Lanternkit::TPoint a, Lanternkit::TPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

TMEmployee* TMLevel::BestEmployee(TMStation& station) const {
  TMEmployee* best = nullptr;
  double bestScore = 1000000;
  for (TMEmployee* employee : employees_) {
    if (!station.CanBeServedBy(*employee)) continue;
    if (employee->HasCommand(station)) return employee;
    std::vector<TMStation*> commands = employee->GetCommands();
    Lanternkit::TPoint from = employee->GetPosition();
    if (!commands.empty() && commands.back()) from = commands.back()->GetPosition();
    int busy = static_cast<int>(commands.size()) + (employee->GetCurrentCommand() ? 1 : 0);
    double score = busy * 10000.0 + Distance(station.GetPosition(), from);
    if (score < bestScore) {
      best = employee;
      bestScore = score;
    }
  }
  return best;
}

void TMLevel::OnStationClicked(TMStation& station) {
  TMEmployee* employee = BestEmployee(station);
  if (!employee) {
    int waiting = static_cast<int>(std::count(pendingClicks_.begin(), pendingClicks_.end(), station.GetId()));
    if (waiting >= kMaxPendingClicks) return;
    pendingClicks_.push_back(station.GetId());
  }
  station.AddCommandCount();
  AddMarker(station, employee);
  if (employee) Send(0, GetId(), station.GetId(), MSG_EMPLOYEE_CHOSEN, Core::TelegramPayload::ObjectOf(employee));
}

void TMLevel::RetryPendingClicks() {
  bool assigned = true;
  while (assigned) {
    assigned = false;
    std::vector<Object::Id> keep;
    while (!pendingClicks_.empty()) {
      Object::Id id = pendingClicks_.front();
      pendingClicks_.erase(pendingClicks_.begin());
      TMStation* station = Object::FindAs<TMStation>(id);
      if (!station) continue;
      TMEmployee* employee = BestEmployee(*station);
      if (!employee) {
        keep.push_back(id);
        continue;
      }
      assigned = true;
      RemoveMarker(*station, nullptr);
      AddMarker(*station, employee);
      Send(0, GetId(), station->GetId(), MSG_EMPLOYEE_CHOSEN, Core::TelegramPayload::ObjectOf(employee));
    }
    pendingClicks_ = std::move(keep);
  }
}

const std::vector<TMCommandMarker*>& TMLevel::MarkersOf(const TMStation& station) const {
  auto found = markersByStation_.find(station.GetId());
  return found == markersByStation_.end() ? NoMarkers() : found->second;
}

const std::vector<TMCommandMarker*>& TMLevel::MarkersOf(const TMEmployee& employee) const {
  auto found = markersByEmployee_.find(employee.GetId());
  return found == markersByEmployee_.end() ? NoMarkers() : found->second;
}

void TMLevel::InsertByCommandOrder(std::vector<TMCommandMarker*>& markers, TMCommandMarker* marker,
                                   const TMEmployee& employee) const {
  // The same rule as the employee's command list, over the markers' stations.
  std::vector<TMStation*> stations;
  stations.reserve(markers.size());
  for (TMCommandMarker* existing : markers) stations.push_back(existing->GetStation());
  TMStation* station = marker->GetStation();
  size_t index = station ? TMEmployee::InsertionIndex(stations, *station, employee.CurrentCommandPriority())
                         : markers.size();
  markers.insert(markers.begin() + static_cast<std::ptrdiff_t>(std::min(index, markers.size())), marker);
}

void TMLevel::AddMarker(TMStation& station, TMEmployee* employee) {
  std::vector<TMCommandMarker*>& stationMarkers = markersByStation_[station.GetId()];
  TMCommandMarker* marker = nullptr;
  if (employee) {
    marker = new TMCommandMarker(station, employee);
    stationMarkers.push_back(marker);
    int code = employee->GetCode();
    if (code >= 0 && code < static_cast<int>(markerColors_.size())) marker->SetColour(markerColors_[static_cast<size_t>(code)]);
    std::vector<TMCommandMarker*>& employeeMarkers = markersByEmployee_[employee->GetId()];
    InsertByCommandOrder(employeeMarkers, marker, *employee);
    int number = 1;
    for (TMCommandMarker* m : employeeMarkers) m->SetNumber(number++);
  } else {
    if (!stationMarkers.empty() && stationMarkers.front()->IsPending()) {
      stationMarkers.front()->Increment();
      return;
    }
    marker = new TMCommandMarker(station, nullptr);
    stationMarkers.insert(stationMarkers.begin(), marker);
    marker->SetNumber(-1);
    if (!markerColors_.empty()) marker->SetColour(markerColors_.front());
  }
  LayoutMarkers(station);
  Core::DisplayObjectContainer* overlay = gameOverlay_ ? gameOverlay_ : &GetStage();
  overlay->AddChild(marker, false);
}

void TMLevel::RemoveMarkerFromLists(TMCommandMarker* marker) {
  for (auto* map : {&markersByStation_, &markersByEmployee_}) {
    for (auto it = map->begin(); it != map->end();) {
      auto& list = it->second;
      list.erase(std::remove(list.begin(), list.end(), marker), list.end());
      it = list.empty() ? map->erase(it) : std::next(it);
    }
  }
  if (Core::DisplayObjectContainer* parent = marker->GetParent()) parent->RemoveChild(marker);
  delete marker;
}

void TMLevel::RemoveMarker(TMStation& station, TMEmployee* employee) {
  auto found = markersByStation_.find(station.GetId());
  if (found == markersByStation_.end() || found->second.empty()) return;
  std::vector<TMCommandMarker*>& stationMarkers = found->second;
  if (employee) {
    auto mine = std::find_if(stationMarkers.begin(), stationMarkers.end(),
                             [employee](TMCommandMarker* m) { return m->GetEmployee() == employee; });
    if (mine == stationMarkers.end()) return;
    RemoveMarkerFromLists(*mine);
    // Commands are done in order: every later number of the employee moves down by one.
    for (TMCommandMarker* m : MarkersOf(*employee)) m->Decrement();
    station.RemoveCommandCount();
  } else {
    TMCommandMarker* first = stationMarkers.front();
    if (!first->IsPending()) return;
    first->Decrement();
    if (first->GetCount() <= 0) RemoveMarkerFromLists(first);
  }
  LayoutMarkers(station);
}

void TMLevel::LayoutMarkers(TMStation& station) {
  const std::vector<TMCommandMarker*>& markers = MarkersOf(station);
  float n = static_cast<float>(markers.size());
  Lanternkit::TPoint anchor = station.GetMarkAnchor();
  for (size_t i = 0; i < markers.size(); ++i)
    markers[i]->SetPosition(anchor.x - markerOffset_ * n * 0.5f + markerOffset_ * static_cast<float>(i), anchor.y);
}

void TMLevel::CancelAllCommands() {
  pendingClicks_.clear();
  for (TMEmployee* employee : std::vector<TMEmployee*>(employees_)) employee->CancelCommands();
  for (TMStation* station : stations_) station->ResetCommands();
  for (Object::Id guest : std::vector<Object::Id>(customers_)) Send(0, GetId(), guest, MSG_COMMANDS_CANCELLED);
  std::vector<TMCommandMarker*> doomed;
  for (auto& [id, list] : markersByStation_) doomed.insert(doomed.end(), list.begin(), list.end());
  for (TMCommandMarker* marker : doomed) RemoveMarkerFromLists(marker);
  markersByStation_.clear();
  markersByEmployee_.clear();
}

}  // namespace KIV::TimeManagement
