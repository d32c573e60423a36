// The hearts above a resort guest: five hearts in a row, red for the patience left, blue instead of
// red while a patience bonus runs, grey for the hearts lost.
#pragma once

#include <array>
#include <string>

#include "kiv/timemanagement/TMPatience.h"

namespace KIV::Core {
class Bitmap;
}

namespace KIV::Sunreef {

class SRPatience : public TimeManagement::TMPatience {
  KIV_OBJECT_TYPE(SRPatience, TMPatience)

 public:
  static constexpr int kHearts = 5;
  static constexpr const char* kRedHeart = "level/core/common/textures/heart_red";
  static constexpr const char* kGreyHeart = "level/core/common/textures/heart_grey";
  static constexpr const char* kBlueHeart = "level/core/common/textures/heart_blue";

  SRPatience();
  // The texture heart `index` (0 to 4) shows.
  const std::string& HeartTexture(int index) const;

 protected:
  void Show() override;

 private:
  std::array<Core::Bitmap*, kHearts> hearts_{};  // children
  std::array<std::string, kHearts> shown_;
};

}  // namespace KIV::Sunreef
