/*
 * Scan-converts edge lists into per-pixel coverage counts for two paints. Callers add edges, take
 * Extent as the box, then Render. Render sorts the edges by top, keeps an active list for each
 * quarter-pixel sub-row, and adds spans into coverage_. Edges persist, reordered, across Render
 * until Clear; coverage_ and area_ describe the last Render only.
 */
#include "engine/text/MiniVecDraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Lanternkit {

namespace {
// Quarter-pixel position of x, kept far inside the int range.
int QuarterPixel(float x) {
  // Rounds to the nearest quarter pixel: x = 1.3 gives 5.
  float q = std::floor(x * 4.0f + 0.5f);
  return static_cast<int>(std::clamp(q, -1.0e9f, 1.0e9f));
}
bool Finite(TPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

void TLfMiniVecDraw::AddEdge(TPoint a, TPoint b, int group, int style) {
  // A horizontal edge never crosses a sub-row centre, so it is skipped. Non-finite points are
  // dropped.
  if (a.y == b.y || !Finite(a) || !Finite(b)) return;
  Edge e;
  bool downward = a.y < b.y;
  const TPoint& top = downward ? a : b;
  const TPoint& bottom = downward ? b : a;
  e.yTop = top.y;
  e.yBottom = bottom.y;
  e.xAtTop = top.x;
  e.dxdy = (bottom.x - top.x) / (bottom.y - top.y);
  e.winding = downward ? -1 : 1;
  // The group is kept within 0..63 so it fits the 64-bit inside mask in Render.
  e.group = static_cast<uint8_t>(std::clamp(group, 0, kMaxGroup));
  e.style = static_cast<uint16_t>(style);
  edges_.push_back(e);
}

void TLfMiniVecDraw::AddShapeEdge(TPoint a, TPoint b, int group, int style) {
  // Style 0 means outside in Render's even-odd toggle, so it cannot be an edge's style.
  if (style <= 0) return;
  AddEdge(a, b, std::max(group, kFirstShapeGroup), std::min(style, 65535));
}

void TLfMiniVecDraw::AddStrokeEdge(TPoint a, TPoint b, int group) {
  // Any group other than the outline group is treated as bold.
  AddEdge(a, b, group == kOutlineGroup ? kOutlineGroup : kBoldGroup, 1);
}

void TLfMiniVecDraw::AddStrokePolygon(const TPoint* points, int count, int group) {
  for (int i = 0; i < count; ++i) AddStrokeEdge(points[i], points[(i + 1) % count], group);
}

TIntRect TLfMiniVecDraw::Extent() const {
  if (edges_.empty()) return {};
  float x0 = edges_[0].xAtTop, x1 = x0, y0 = edges_[0].yTop, y1 = edges_[0].yBottom;
  for (const Edge& e : edges_) {
    // The x at the edge's bottom. The box is then widened by one: edges spanning x 0.3..2.7 give
    // left 0 and width 4.
    float xb = e.xAtTop + (e.yBottom - e.yTop) * e.dxdy;
    x0 = std::min({x0, e.xAtTop, xb});
    x1 = std::max({x1, e.xAtTop, xb});
    y0 = std::min(y0, e.yTop);
    y1 = std::max(y1, e.yBottom);
  }
  auto clampInt = [](float v) { return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)); };
  int left = clampInt(std::floor(x0)), top = clampInt(std::floor(y0));
  return {left, top, clampInt(std::ceil(x1)) - left + 1, clampInt(std::ceil(y1)) - top + 1};
}

void TLfMiniVecDraw::AddSpan(int row, int q0, int q1, int paint) {
  // Clips to the area in quarter-pixel units.
  q0 = std::max(q0, area_.x * 4);
  q1 = std::min(q1, (area_.x + area_.w) * 4);
  if (q0 >= q1) return;
  // Cells relative to the area's left edge (q0 >= area_.x * 4, so p0 >= 0).
  uint8_t* line = coverage_[paint].data() + static_cast<size_t>(row) * area_.w;
  // For example, q0 = 5 and q1 = 14 with area x 0 give p0 = 1 and p1 = 3. Pixels 1, 2 and 3 get 3,
  // 4 and 2, totalling 9 = 14 - 5.
  int p0 = (q0 >> 2) - area_.x, p1 = ((q1 - 1) >> 2) - area_.x;
  if (p0 == p1) {
    // The span lies inside one pixel and adds its width in quarters.
    line[p0] = static_cast<uint8_t>(line[p0] + (q1 - q0));
    return;
  }
  line[p0] = static_cast<uint8_t>(line[p0] + (4 - (q0 & 3)));
  for (int p = p0 + 1; p < p1; ++p) line[p] = static_cast<uint8_t>(line[p] + 4);
  line[p1] = static_cast<uint8_t>(line[p1] + (((q1 - 1) & 3) + 1));
}

void TLfMiniVecDraw::Render(const TIntRect& area) {
  area_ = area;
  if (area_.w < 0) area_.w = 0;
  if (area_.h < 0) area_.h = 0;
  size_t cells = static_cast<size_t>(area_.w) * area_.h;
  for (auto& c : coverage_) c.assign(cells, 0);
  if (cells == 0 || edges_.empty()) return;

  // Sorting by top lets edges become active through one forward index.
  std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.yTop < b.yTop; });
  active_.clear();
  size_t next = 0;
  int styleOf[kMaxGroup + 1];
  int windingOf[2];

  // Starts at the later of the area's top and the first edge's top.
  int firstSubRow = std::max(area_.y * 4, static_cast<int>(std::floor(std::max(edges_.front().yTop * 4, -1.0e9f))));
  int endSubRow = (area_.y + area_.h) * 4;
  for (int sub = firstSubRow; sub < endSubRow; ++sub) {
    // Samples at the sub-row centre: sub 5 gives y = 1.375.
    float y = (static_cast<float>(sub) + 0.5f) * 0.25f;
    while (next < edges_.size() && edges_[next].yTop <= y) active_.push_back(static_cast<int>(next++));
    // An edge is active for yTop <= y < yBottom.
    active_.erase(std::remove_if(active_.begin(), active_.end(), [&](int i) { return edges_[i].yBottom <= y; }),
                  active_.end());
    if (active_.empty()) {
      // No edge can start any more, so the remaining rows stay empty.
      if (next == edges_.size()) break;
      continue;
    }
    crossings_.clear();
    for (int i : active_) {
      const Edge& e = edges_[i];
      crossings_.push_back({QuarterPixel(e.xAtTop + (y - e.yTop) * e.dxdy), i});
    }
    // Equal positions are ordered by edge index, so the result does not depend on sort stability.
    std::sort(crossings_.begin(), crossings_.end(),
              [](const Crossing& a, const Crossing& b) { return a.q != b.q ? a.q < b.q : a.edge < b.edge; });

    std::memset(styleOf, 0, sizeof styleOf);
    windingOf[0] = windingOf[1] = 0;
    uint64_t inside = 0;
    // The arithmetic shift floors negatives: sub -1 is pixel row -1, relative to the area's top.
    int row = (sub >> 2) - area_.y;
    int previous = crossings_.front().q;
    for (size_t i = 0; i < crossings_.size();) {
      int q = crossings_[i].q;
      if (inside && q > previous) {
        // inside is non-zero here, as __builtin_clzll requires. The outline group 0 is highest
        // only when no other group is inside, so fill and bold cover the outline.
        int highest = 63 - __builtin_clzll(inside);
        AddSpan(row, previous, q, highest == kOutlineGroup ? kOutlinePaint : kFillPaint);
      }
      for (; i < crossings_.size() && crossings_[i].q == q; ++i) {
        const Edge& e = edges_[crossings_[i].edge];
        int g = e.group;
        bool in;
        if (g >= kFirstShapeGroup) {
          // Even-odd by style: an edge with the style currently set turns the group off, and any
          // other style sets it.
          styleOf[g] = styleOf[g] == e.style ? 0 : e.style;
          in = styleOf[g] != 0;
        } else {
          // Non-zero winding for each stroke group.
          windingOf[g] += e.winding;
          in = windingOf[g] != 0;
        }
        if (in) inside |= uint64_t{1} << g;
        else inside &= ~(uint64_t{1} << g);
      }
      previous = q;
    }
  }
}

}  // namespace Lanternkit
