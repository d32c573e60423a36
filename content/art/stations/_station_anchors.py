"""Where guests sit, staff and guests arrive, markers and items go, relative to each station's
position, for the pictures drawn here. The game places a station's picture with its bottom middle on
the station's position, moved by "imageOffset"; staff always work at position + (0, 12).

Each value is {x, y}; drop areas also get suggested "w", "h", "boundingCircles" ({x, y, w, h}
ellipses, relative to the position: add the station's position, the game tests them in the level's
coordinates), "queuePositions" (relative to the reach point) and "exitPositions"; cooking stations
"barX", "barY"; events "eventArea" {x1, y1, x2, y2}.
"""

from _station_kit import GROUND
from _station_seats import SEAT_ANCHORS, QUEUE_OFFSET
from _station_makers import ITEM_POINT, BAR_POS, ITEM_MAKERS

AREA_PREFIX = {"club": "Club", "pool": "Pool", "beach": "Beach"}
SEATS = {"club": "ClubChair", "pool": "PoolSunChair", "beach": "BeachSunChair"}

ITEM_POINT_STATION = (ITEM_POINT[0], ITEM_POINT[1] - GROUND)
MAKER = {"reachPoint": (0, 34), "markPoint": (0, -150), "itemPoint": ITEM_POINT_STATION, "upgradeButtonPos": (0, 26)}
COOKING = {"reachPoint": (0, 34), "markPoint": (-16, -150), "barX": (BAR_POS[0],), "barY": (BAR_POS[1] - GROUND,),
           "upgradeButtonPos": (0, 26)}

DROP_AREAS = {
    "Pool": {"reachPoint": (0, 24), "w": (400,), "h": (212,),
             "boundingCircles": ((-118, -114, 150, 158), (0, -114, 170, 158), (118, -114, 150, 158)),
             "queuePositions": ((-150, 0), (-100, 0), (-50, 0), (50, 0), (100, 0), (150, 0)),
             "exitPositions": ((-230, -40), (230, -40), (-180, 30), (180, 30)),
             "upgradeButtonPos": (0, -110)},
    "DanceFloor": {"reachPoint": (0, 24), "w": (400,), "h": (214,),
                   "boundingCircles": ((-110, -110, 160, 190), (0, -110, 190, 196), (110, -110, 160, 190)),
                   "queuePositions": ((-150, 0), (-100, 0), (-50, 0), (50, 0), (100, 0), (150, 0)),
                   "exitPositions": ((-230, -30), (230, -30), (-160, 30), (160, 30)),
                   "upgradeButtonPos": (0, -110)},
    "Sea": {"reachPoint": (0, 40), "w": (560,), "h": (150,),
            "boundingCircles": ((-170, -80, 200, 120), (0, -86, 240, 130), (170, -80, 200, 120)),
            "queuePositions": ((-150, 0), (-100, 0), (-50, 0), (50, 0), (100, 0), (150, 0)),
            "exitPositions": ((-220, 40), (220, 40), (-120, 60), (120, 60)),
            "upgradeButtonPos": (0, -40)},
}

EVENTS = {"reachPoint": (0, 30), "markPoint": (0, -190), "eventArea": (-80, 16, 80, 76)}


def anchors_for(area):
    prefix = AREA_PREFIX[area]
    rows = [(SEATS[area], dict(SEAT_ANCHORS[area])),
            ("Queue", {"offset": QUEUE_OFFSET})]
    for kind, maker in ITEM_MAKERS.items():
        if maker[0] == area:
            rows.append((kind, dict(MAKER)))
    rows.append((f"{prefix}CookingStation", dict(COOKING)))
    rows.append((f"{prefix}CombinationStation", dict(MAKER)))
    drop = {"club": "DanceFloor", "pool": "Pool", "beach": "Sea"}[area]
    rows.append((drop, dict(DROP_AREAS[drop])))
    for kind in {"club": ("Bar", "DanceArea"), "pool": (), "beach": ("BeachCart",)}[area]:
        rows.append((kind, dict(EVENTS)))
    rows.append(("GarbageCanStation", {"reachPoint": (0, 30), "markPoint": (0, -104)}))
    return rows
