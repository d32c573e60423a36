/*
 * Geometry helpers for the font converter. Cubic curves are split at t = 0.5 until one quadratic
 * is within the tolerance. Contours are flattened into polygons for the shoelace area and for the
 * crossing-count inside test. GroupContours builds on both: the largest contour's area sign fixes
 * the fill direction, contours wound that way start groups, and each opposite contour joins the
 * smallest one that surrounds at least 90% of its vertices.
 */
#include "tools/fonts/FontGeometry.h"

#include <algorithm>
#include <cmath>

namespace SunreefFonts {

namespace {
TVec Mid(TVec a, TVec b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

void SplitCubic(TVec p0, TVec c1, TVec c2, TVec p3, double tolerance, int depth, std::vector<TOutlineSegment>& out) {
  // A single quadratic with control (3(c1 + c2) - p0 - p3) / 4 is off by at most sqrt(3)/36 of
  // |p3 - 3 c2 + 3 c1 - p0|.
  double dx = p3.x - 3 * c2.x + 3 * c1.x - p0.x, dy = p3.y - 3 * c2.y + 3 * c1.y - p0.y;
  double error = std::sqrt(3.0) / 36.0 * std::sqrt(dx * dx + dy * dy);
  // The depth cap of 16 limits one cubic to at most 2^16 quadratics, even when the tolerance is
  // zero or negative.
  if (error <= tolerance || depth >= 16) {
    TOutlineSegment s;
    s.quadratic = true;
    s.control = {(3 * (c1.x + c2.x) - p0.x - p3.x) / 4, (3 * (c1.y + c2.y) - p0.y - p3.y) / 4};
    s.to = p3;
    out.push_back(s);
    return;
  }
  // One de Casteljau step: m is the point at t = 0.5, and the two halves share it as an endpoint.
  TVec a = Mid(p0, c1), b = Mid(c1, c2), c = Mid(c2, p3);
  TVec d = Mid(a, b), e = Mid(b, c), m = Mid(d, e);
  SplitCubic(p0, a, d, m, tolerance, depth + 1, out);
  SplitCubic(m, e, c, p3, tolerance, depth + 1, out);
}
}  // namespace

void CubicToQuadratics(TVec p0, TVec c1, TVec c2, TVec p3, double tolerance, std::vector<TOutlineSegment>& out) {
  SplitCubic(p0, c1, c2, p3, tolerance, 0, out);
}

std::vector<TVec> Flatten(const TOutlineContour& contour, int curveSteps) {
  std::vector<TVec> polygon{contour.start};
  TVec pen = contour.start;
  for (const TOutlineSegment& s : contour.segments) {
    if (s.quadratic) {
      // Adds curveSteps - 1 interior points, followed by the segment end. For example, curveSteps
      // 4 samples t = 0.25, 0.5 and 0.75. The start point is not repeated at the end; the callers
      // treat the polygon as closed by wrapping.
      for (int k = 1; k < curveSteps; ++k) {
        double t = static_cast<double>(k) / curveSteps, u = 1 - t;
        polygon.push_back({u * u * pen.x + 2 * u * t * s.control.x + t * t * s.to.x,
                           u * u * pen.y + 2 * u * t * s.control.y + t * t * s.to.y});
      }
    }
    polygon.push_back(s.to);
    pen = s.to;
  }
  return polygon;
}

double SignedArea(const std::vector<TVec>& p) {
  double sum = 0;
  // Shoelace sum over each edge, the last vertex joined back to the first. The sign gives the
  // winding, which GroupContours only compares against the largest contour's sign.
  for (size_t i = 0; i < p.size(); ++i) {
    const TVec& a = p[i];
    const TVec& b = p[(i + 1) % p.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum / 2;
}

bool InsidePolygon(TVec point, const std::vector<TVec>& p) {
  bool inside = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    // Even-odd rule on a ray towards +x. The first condition ensures the two y values differ, so
    // the division never divides by zero. An empty polygon runs no iterations and returns false.
    if ((p[i].y > point.y) != (p[j].y > point.y) &&
        point.x < (p[j].x - p[i].x) * (point.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
      inside = !inside;
  }
  return inside;
}

namespace {
// Nearly every vertex of the inner polygon lies inside the outer one (vertices on the boundary may
// go either way).
bool Surrounds(const std::vector<TVec>& outer, const std::vector<TVec>& inner) {
  size_t inside = 0;
  for (const TVec& v : inner) inside += InsidePolygon(v, outer) ? 1 : 0;
  // This requires at least 90% of the vertices, for example 18 of 20.
  return inside * 10 >= inner.size() * 9;
}
}  // namespace

std::vector<std::vector<int>> GroupContours(const std::vector<TOutlineContour>& contours) {
  std::vector<std::vector<TVec>> polygons;
  std::vector<double> areas;
  for (const auto& c : contours) {
    polygons.push_back(Flatten(c, 16));
    areas.push_back(SignedArea(polygons.back()));
  }
  std::vector<std::vector<int>> groups;
  if (contours.empty()) return groups;
  size_t largest = 0;
  for (size_t i = 1; i < areas.size(); ++i)
    if (std::fabs(areas[i]) > std::fabs(areas[largest])) largest = i;
  bool fillPositive = areas[largest] > 0;
  // Zero-area contours are counted as outer, so each starts a group of its own.
  auto isOuter = [&](size_t i) { return areas[i] == 0 || (areas[i] > 0) == fillPositive; };

  std::vector<int> groupOf(contours.size(), -1);
  for (size_t i = 0; i < contours.size(); ++i) {
    if (!isOuter(i)) continue;
    groupOf[i] = static_cast<int>(groups.size());
    groups.push_back({static_cast<int>(i)});
  }
  for (size_t h = 0; h < contours.size(); ++h) {
    if (isOuter(h)) continue;
    int parent = -1;
    for (size_t o = 0; o < contours.size(); ++o) {
      if (!isOuter(o) || !Surrounds(polygons[o], polygons[h])) continue;
      // The smallest surrounding outer contour is chosen, so a counter inside nested rings joins
      // the innermost ring rather than the outermost.
      if (parent < 0 || std::fabs(areas[o]) < std::fabs(areas[parent])) parent = static_cast<int>(o);
    }
    if (parent >= 0) {
      groups[groupOf[parent]].push_back(static_cast<int>(h));
    } else {
      groups.push_back({static_cast<int>(h)});
    }
  }
  // Indices inside each group are ascending. The groups come in order: all outer contours in index
  // order, then the counters that nothing surrounded.
  for (auto& g : groups) std::sort(g.begin(), g.end());
  return groups;
}

}  // namespace SunreefFonts
