/*
 * Reads and rewrites a 2D matrix as two axes, x as (a, b) and y as (c, d). Angles are measured so
 * that a pure rotation gives both axes the same angle, which lets scale, rotation and skew be
 * changed one at a time.
 */
#include "kiv/core/MatrixAxes.h"

#include <cmath>

namespace KIV::Core {

using Lanternkit::TMatrix2D;

float XAxisAngle(const TMatrix2D& m) { return std::atan2(m.b, m.a); }
float YAxisAngle(const TMatrix2D& m) { return std::atan2(-m.c, m.d); }
float XAxisLength(const TMatrix2D& m) { return std::sqrt(m.a * m.a + m.b * m.b); }
float YAxisLength(const TMatrix2D& m) { return std::sqrt(m.c * m.c + m.d * m.d); }

void SetAxisScale(TMatrix2D& m, float sx, float sy) {
  float lx = XAxisLength(m);
  // A zero-length axis has no direction to keep: atan2(0, 0) gives 0, so the axis restarts
  // unrotated as (sx, 0).
  if (lx > 0.0f) {
    m.a = m.a / lx * sx;
    m.b = m.b / lx * sx;
  } else {
    float angle = XAxisAngle(m);
    m.a = sx * std::cos(angle);
    m.b = sx * std::sin(angle);
  }
  float ly = YAxisLength(m);
  if (ly > 0.0f) {
    m.c = m.c / ly * sy;
    m.d = m.d / ly * sy;
  } else {
    // Same for y: a zero-length axis becomes (0, sy).
    float angle = YAxisAngle(m);
    m.c = -sy * std::sin(angle);
    m.d = sy * std::cos(angle);
  }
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

void SetRotation(TMatrix2D& m, float radians) {
  // Turns the y axis by the same amount as the x axis so the angle between them (the skew) is
  // kept; it must run before SetXAxisAngle, which changes the x angle it reads.
  SetYAxisAngle(m, YAxisAngle(m) + radians - XAxisAngle(m));
  SetXAxisAngle(m, radians);
}

// Unlike SetAxisScale and SetRotation, this discards any skew the matrix had.
void SetScaleThenRotation(TMatrix2D& m, float sx, float sy, float radians) {
  float cosine = std::cos(radians), sine = std::sin(radians);
  m.a = sx * cosine;
  m.b = sx * sine;
  m.c = -sy * sine;
  m.d = sy * cosine;
}

}  // namespace KIV::Core
