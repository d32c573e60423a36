// Scale, rotation and skew of a 2-D matrix seen as two axes: the x axis is the row (a, b), the
// y axis the row (c, d). Scaling changes an axis's length and keeps its direction; skewing turns
// one axis; rotating turns both and keeps the skew between them.
#pragma once

#include "engine/core/Types.h"

namespace KIV::Core {

inline constexpr float kDegreesToRadians = 0.017453292f;
inline constexpr float kRadiansToDegrees = 57.295776f;
inline constexpr float kPi = 3.1415927f;

// Direction of the x axis, atan2(b, a), and of the y axis, atan2(-c, d), in radians.
float XAxisAngle(const Lanternkit::TMatrix2D& m);
float YAxisAngle(const Lanternkit::TMatrix2D& m);
float XAxisLength(const Lanternkit::TMatrix2D& m);
float YAxisLength(const Lanternkit::TMatrix2D& m);

// The directions of both axes (radians). A zero-length axis has no direction of its own, so the
// last known one is remembered for it: scaling an object to 0 and back keeps its rotation.
struct AxisDirections {
  float x = 0, y = 0;
};

// Axis lengths become sx and sy, keeping their directions.
void SetAxisScale(Lanternkit::TMatrix2D& m, float sx, float sy, AxisDirections& directions);
// Turns one axis to the angle (radians), keeping its length.
void SetXAxisAngle(Lanternkit::TMatrix2D& m, float radians);
void SetYAxisAngle(Lanternkit::TMatrix2D& m, float radians);
// Turns the x axis to the angle and the y axis by the same amount (skew is kept).
void SetRotation(Lanternkit::TMatrix2D& m, float radians, AxisDirections& directions);
// The x axis direction, or the remembered one when the axis has no length.
float XAxisAngle(const Lanternkit::TMatrix2D& m, const AxisDirections& directions);

// Scale (sx, sy) followed by a rotation (radians): rows (sx cos, sx sin) and (-sy sin, sy cos);
// the translation is left as it is.
void SetScaleThenRotation(Lanternkit::TMatrix2D& m, float sx, float sy, float radians);

}  // namespace KIV::Core
