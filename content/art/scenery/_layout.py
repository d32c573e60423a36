"""Play layouts of the area scenery: where stations stand, where people walk, and the navigation graph.

An area's layout names a spot for every kind of station (its position is the bottom centre of its
footprint, the point the station's picture stands on), the queue, the drop area's calm place, the
staff's resting points and the entrance. The navigation graph is built from the layout: named nodes
(the entrance, reach points, junctions) joined wherever the straight walk between two nodes stays on
the walkable floor and clear of every footprint. Every edge is written in both directions, because
the level's graph is directed. build() refuses a graph that leaves a node unreachable or a reach point
without a node, so a broken layout never reaches the game.
"""

import math
from dataclasses import dataclass, field


@dataclass
class Spot:
    """A station's place: position (x, y) is the bottom centre of its picture, about w x h; the station
    stands on the floor over `depth` pixels above the position (people pass behind it above that, and
    are drawn behind it because the game sorts by the feet). reach is the point, relative to the
    position, where people stand to use it (None: nobody walks there)."""
    kind: str
    name: str
    x: float
    y: float
    w: float
    h: float
    reach: tuple = None
    depth: float = 34
    solid: bool = True       # walks go around it

    def box(self, margin=0.0):
        """The floor the station stands on."""
        return (self.x - self.w / 2 - margin, self.y - self.depth - margin, self.x + self.w / 2 + margin,
                self.y + margin)

    def picture(self):
        return (self.x - self.w / 2, self.y - self.h, self.x + self.w / 2, self.y)

    def reach_point(self):
        return None if self.reach is None else (self.x + self.reach[0], self.y + self.reach[1])


@dataclass
class Queue:
    """A station queue: slot i (from 0) at pos + offset * i; newcomers join at pos + offset * capacity."""
    name: str
    pos: tuple
    offset: tuple
    capacity: int

    def slots(self):
        return [(self.pos[0] + self.offset[0] * i, self.pos[1] + self.offset[1] * i) for i in range(self.capacity)]

    def reach_point(self):
        return (self.pos[0] + self.offset[0] * self.capacity, self.pos[1] + self.offset[1] * self.capacity)


@dataclass
class Layout:
    area: str
    name: str
    walk: list                     # the walkable floor: a polygon of (x, y)
    spots: list                    # Spot
    queue: Queue
    entrance: tuple                # where guests appear and leave (off the edge)
    staff: list                    # staff resting points
    junctions: list                # extra graph nodes on open floor
    drop_places: list = field(default_factory=list)   # suggested waiting places beside the drop area
    drop_exits: list = field(default_factory=list)    # where guests stand after an activity
    notes: str = ""

    def spot(self, name):
        return next(s for s in self.spots if s.name == name)

    def of_kind(self, kind):
        return [s for s in self.spots if s.kind == kind]


# ------------------------------------------------------------------------------------- geometry

def inside(polygon, x, y):
    hit = False
    n = len(polygon)
    for i in range(n):
        x0, y0 = polygon[i]
        x1, y1 = polygon[(i + 1) % n]
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def segment_hits_box(a, b, box):
    """Liang-Barsky clipping: does the segment a-b pass through the open box?"""
    x0, y0, x1, y1 = box
    t0, t1 = 0.0, 1.0
    dx, dy = b[0] - a[0], b[1] - a[1]
    for p, q in ((-dx, a[0] - x0), (dx, x1 - a[0]), (-dy, a[1] - y0), (dy, y1 - a[1])):
        if p == 0:
            if q <= 0:
                return False
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 >= t1:
            return False
    return t1 - t0 > 1e-6


def segment_on_floor(polygon, a, b, step=6.0):
    length = math.dist(a, b)
    count = max(1, int(length / step))
    for i in range(count + 1):
        t = i / count
        if not inside(polygon, a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t):
            return False
    return True


# ------------------------------------------------------------------------------ navigation graph

MAX_EDGE = 190          # longer walks go through junctions, so paths bend around the furniture
CLEARANCE = 4           # extra room kept around footprints


def graph_nodes(layout):
    """(name, (x, y)) for every node, in index order: entrance, queue, stations, drop area, staff, junctions."""
    nodes = [("entrance", layout.entrance), ("queue", layout.queue.reach_point())]
    for spot in layout.spots:
        point = spot.reach_point()
        if point is not None:
            nodes.append((f"{spot.name}", point))
    for i, p in enumerate(layout.drop_exits):
        nodes.append((f"dropexit{i + 1}", p))
    for i, p in enumerate(layout.staff):
        nodes.append((f"staff{i + 1}", p))
    for i, p in enumerate(layout.junctions):
        nodes.append((f"j{i + 1}", p))
    return nodes


def _on_floor_or_entrance(layout, a, b, ia, ib):
    # The entrance lies off the screen edge: its walk only has to reach the floor.
    if ia == 0 or ib == 0:
        inner = b if ia == 0 else a
        return inside(layout.walk, *inner)
    return segment_on_floor(layout.walk, a, b)


def graph_edges(layout, nodes):
    blockers = [s.box(CLEARANCE) for s in layout.spots if s.solid]
    edges = []
    for i in range(len(nodes)):
        for j in range(i + 1, len(nodes)):
            a, b = nodes[i][1], nodes[j][1]
            if math.dist(a, b) > MAX_EDGE:
                continue
            if not _on_floor_or_entrance(layout, a, b, i, j):
                continue
            if any(segment_hits_box(a, b, box) for box in blockers):
                continue
            edges.append((i, j))
    return edges


def check_graph(layout, nodes, edges):
    problems = []
    for name, (x, y) in nodes[1:]:
        if not inside(layout.walk, x, y):
            problems.append(f"node {name} ({x}, {y}) is off the walkable floor")
    for name, point in nodes:
        for spot in layout.spots:
            if spot.solid and segment_hits_box(point, point, spot.box()):
                problems.append(f"node {name} lies on the floor of {spot.name}")
    seen, todo = {0}, [0]
    links = {}
    for a, b in edges:
        links.setdefault(a, []).append(b)
        links.setdefault(b, []).append(a)
    while todo:
        n = todo.pop()
        for m in links.get(n, []):
            if m not in seen:
                seen.add(m)
                todo.append(m)
    for i, (name, _) in enumerate(nodes):
        if i not in seen:
            problems.append(f"node {name} cannot be reached from the entrance")
    if problems:
        raise SystemExit(f"layout {layout.area}/{layout.name}:\n  " + "\n  ".join(problems))


def navgraph_xml(layout):
    nodes = graph_nodes(layout)
    edges = graph_edges(layout, nodes)
    check_graph(layout, nodes, edges)
    lines = ["<?xml version=\"1.0\" encoding=\"utf-8\"?>",
             f"<!-- Navigation graph of the {layout.area} layout \"{layout.name}\" (content/art/scenery/README.md);",
             "     generated by content/art/scenery from the layout, every edge listed both ways. -->",
             "<Graph>", "  <Nodes>"]
    for i, (name, (x, y)) in enumerate(nodes):
        lines.append(f"    <Node X=\"{x:g}\" Y=\"{y:g}\"/> <!-- {i} {name} -->")
    lines += ["  </Nodes>", "  <Edges>"]
    for a, b in edges:
        lines.append(f"    <Edge Cost=\"1\" From=\"{a}\" To=\"{b}\"/>")
        lines.append(f"    <Edge Cost=\"1\" From=\"{b}\" To=\"{a}\"/>")
    lines += ["  </Edges>", "</Graph>", ""]
    return "\n".join(lines)


def lua_table(layout):
    """The layout as a Lua table a level script may read (positions only; the stations' own keys stay in
    the level): SceneryLayout.<kind> lists {x, y, reachX, reachY}."""
    out = [f"-- Suggested places for the {layout.area} layout \"{layout.name}\" (generated; see "
           "content/art/scenery/README.md).",
           "-- Each station entry: x, y = its position (the bottom centre of its picture), reachX, reachY = where",
           "-- people stand to use it, relative to the position.",
           "SceneryLayout = {"]
    kinds = []
    for spot in layout.spots:
        if spot.kind not in kinds:
            kinds.append(spot.kind)
    for kind in kinds:
        out.append(f"  {kind} = {{")
        for s in layout.of_kind(kind):
            reach = s.reach or (0, 0)
            out.append(f"    {{ name = \"{s.name}\", x = {s.x:g}, y = {s.y:g}, reachX = {reach[0]:g}, reachY = {reach[1]:g} }},")
        out.append("  },")
    q = layout.queue
    out.append(f"  queue = {{ pos = {{ {q.pos[0]:g}, {q.pos[1]:g} }}, offset = {{ {q.offset[0]:g}, {q.offset[1]:g} }}, "
               f"capacity = {q.capacity} }},")
    out.append("  entrance = { " + f"{layout.entrance[0]:g}, {layout.entrance[1]:g}" + " },")
    out.append("  staff = { " + ", ".join(f"{{ {x:g}, {y:g} }}" for x, y in layout.staff) + " },")
    drop = layout.of_kind("droparea")[0]
    rx, ry = drop.reach_point()
    out.append("  -- the drop area's waiting places relative to its reach point (its \"queuePositions\") and the")
    out.append("  -- places guests step to after an activity relative to its position (its \"exitPositions\")")
    out.append("  dropQueuePositions = { " + ", ".join(f"{{ {x - rx:g}, {y - ry:g} }}" for x, y in layout.drop_places)
               + " },")
    out.append("  dropExitPositions = { " + ", ".join(f"{{ {x - drop.x:g}, {y - drop.y:g} }}" for x, y in layout.drop_exits)
               + " },")
    out.append(f"  navgraph = \"level/core/{layout.area}/navgraph_{layout.name}.xml\",")
    out.append("}")
    return "\n".join(out) + "\n"


def write(sink, layout):
    sink.text_file(f"level/core/{layout.area}/navgraph_{layout.name}.xml", navgraph_xml(layout))
    sink.text_file(f"level/core/{layout.area}/scenery/layout_{layout.name}.lua", lua_table(layout))
