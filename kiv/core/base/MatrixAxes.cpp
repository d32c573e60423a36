/*
 * Reads and writes a 2-D matrix as two axis rows. Writers that receive an AxisDirections first
 * refresh it from the axes that have length. This way an axis that was scaled to zero gets back
 * its last direction.
 */
#include "kiv/core/base/MatrixAxes.h"

#include <cmath>

namespace KIV::Core {

using Lanternkit::TMatrix2D;

float XAxisAngle(const TMatrix2D& m) { return std::atan2(m.b, m.a); }
float YAxisAngle(const TMatrix2D& m) { return std::atan2(-m.c, m.d); }
float XAxisLength(const TMatrix2D& m) { return std::sqrt(m.a * m.a + m.b * m.b); }
float YAxisLength(const TMatrix2D& m) { return std::sqrt(m.c * m.c + m.d * m.d); }

namespace {

// The present directions, falling back to the remembered ones for zero-length axes, and
// remembered from now on.
void UpdateDirections(const TMatrix2D& m, AxisDirections& directions) {
  if (XAxisLength(m) > 0) directions.x = XAxisAngle(m);
  if (YAxisLength(m) > 0) directions.y = YAxisAngle(m);
}

}  // namespace

float XAxisAngle(const TMatrix2D& m, const AxisDirections& directions) {
  return XAxisLength(m) > 0 ? XAxisAngle(m) : directions.x;
}

void SetAxisScale(TMatrix2D& m, float sx, float sy, AxisDirections& directions) {
  UpdateDirections(m, directions);
  // When the x axis has zero length, directions.x is the remembered angle, so scaling 0 back to 1
  // restores the earlier rotation.
  m.a = sx * std::cos(directions.x);
  m.b = sx * std::sin(directions.x);
  m.c = -sy * std::sin(directions.y);
  m.d = sy * std::cos(directions.y);
}

void SetXAxisAngle(TMatrix2D& m, float radians) {
  float length = XAxisLength(m);
  m.a = length * std::cos(radians);
  m.b = length * std::sin(radians);
}

void SetYAxisAngle(TMatrix2D& m, float radians) {
  float length = YAxisLength(m);
  m.c = -length * std::sin(radians);
  m.d = length * std::cos(radians);
}

void SetRotation(TMatrix2D& m, float radians, AxisDirections& directions) {
  UpdateDirections(m, directions);
  // The y axis turns by the same amount as the x axis. Example: x 0, y 0.2, rotate to 0.5, giving
  // y 0.7, so the 0.2 skew is kept.
  directions.y += radians - directions.x;
  directions.x = radians;
  // Each setter keeps the current length of its own axis, so the order of these two calls does not
  // change the result.
  SetYAxisAngle(m, directions.y);
  SetXAxisAngle(m, directions.x);
}

void SetScaleThenRotation(TMatrix2D& m, float sx, float sy, float radians) {
  float cosine = std::cos(radians), sine = std::sin(radians);
  m.a = sx * cosine;
  m.b = sx * sine;
  m.c = -sy * sine;
  m.d = sy * cosine;
}

}  // namespace KIV::Core
