// The small numbered marker over a station that shows a command: in the colour of the employee who
// will carry it out, numbered by its place in that employee's list; a pending click (no employee
// yet) shows "?" and then counts the clicks waiting at the station.
#pragma once

#include "engine/core/Types.h"
#include "kiv/core/display/DisplayObjectContainer.h"

namespace KIV::Core {
class Bitmap;
class Text;
}  // namespace KIV::Core

namespace KIV::TimeManagement {

class TMEmployee;
class TMStation;

class TMCommandMarker : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(TMCommandMarker, DisplayObjectContainer)

 public:
  static constexpr const char* kBackImage = "level/core/common/textures/marker_back";
  static constexpr const char* kFrontImage = "level/core/common/textures/marker_front";
  static constexpr int kMaxCount = 5;

  TMCommandMarker(TMStation& station, TMEmployee* employee);

  // A negative number shows "?" and keeps the count.
  void SetNumber(int number);
  void Increment();
  void Decrement();
  void SetColour(const Lanternkit::TColor& colour);
  const Lanternkit::TColor& GetColour() const;

  TMStation* GetStation() const;
  TMEmployee* GetEmployee() const;
  bool IsPending() const { return employee_ == 0; }
  int GetCount() const { return count_; }
  const std::string& GetShownText() const { return shown_; }

 private:
  void ShowText(const std::string& text);

  Object::Id station_;
  Object::Id employee_;
  int count_ = 1;
  std::string shown_;
  Core::Bitmap* back_;   // children
  Core::Bitmap* front_;
  Core::Text* text_;
};

}  // namespace KIV::TimeManagement
