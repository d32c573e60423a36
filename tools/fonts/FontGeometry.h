// Outline geometry for the font converter: contours of lines and quadratic curves (font units,
// y down), cubic-to-quadratic splitting, flattening, and grouping contours so that filling each group
// even-odd and taking the union covers what the font's non-zero fill covers.
#pragma once

#include <vector>

namespace SunreefFonts {

struct TVec {
  double x = 0, y = 0;
};

struct TOutlineSegment {
  bool quadratic = false;
  TVec control;  // quadratic only
  TVec to;
};

struct TOutlineContour {
  TVec start;
  std::vector<TOutlineSegment> segments;
};

// Appends quadratics that stay within `tolerance` (font units) of the cubic p0 c1 c2 p3.
void CubicToQuadratics(TVec p0, TVec c1, TVec c2, TVec p3, double tolerance, std::vector<TOutlineSegment>& out);

// The contour as a closed polygon, each curve cut into `curveSteps` straight pieces.
std::vector<TVec> Flatten(const TOutlineContour& contour, int curveSteps);
double SignedArea(const std::vector<TVec>& polygon);
bool InsidePolygon(TVec point, const std::vector<TVec>& polygon);

// Contour indices per group: each contour wound the way the glyph's largest contour is wound starts a
// group; each contour wound the other way (a counter) joins the smallest such contour around it, or
// stands alone when nothing surrounds it.
std::vector<std::vector<int>> GroupContours(const std::vector<TOutlineContour>& contours);

}  // namespace SunreefFonts
