"""Everything one area (club, pool or beach) shows of its places and things, as the sink's atlases:

level/core/AREA/stations/  every station kind at levels 0-3 with its previews, the queue spot, the
                           garbage can, the drop area, the events, decorations and instruments; and
                           anchors.lua (where guests, staff, markers and items go)
level/core/AREA/items/     the items, the order bubbles and drag pictures of every service, the
                           volley ball; icons/ holds the 48 px icons of the items and activities
"""

from _station_kit import GROUND, SequenceBuilder, still, plot
from _station_seats import seat_sequences, queue_spot_sequence
from _station_makers import (maker_sequences, cooking_sequences, ITEM_MAKERS, COOKERS, COMBINERS, MAKER_W, MAKER_H,
                             COOK_W, COOK_H, ITEM_POINT, BAR_POS)
from _station_extras import DECORATIONS, instrument, garbage_can, INSTRUMENTS
from _station_places import (pool_area, dance_floor, sea_area, POOL_W, POOL_H, FLOOR_W, FLOOR_H, SEA_W, SEA_H,
                             EVENTS, EVENT_SIZES, EVENT_ACTIVITIES, POOL_BASIN, FLOOR_TOP_W, FLOOR_BOTTOM_W, FLOOR_DEPTH)
from _station_items import ITEMS, item
from _station_bubbles import bubble_image, drag_image, services_of, item_icon, activity_icon
from _station_icons import volleyball, ACTIVITIES
from sunreef_assets.svg import g

AREA_PREFIX = {"club": "Club", "pool": "Pool", "beach": "Beach"}
SEATS = {"club": "ClubChair", "pool": "PoolSunChair", "beach": "BeachSunChair"}
DROP_AREAS = {"club": "DanceFloor", "pool": "Pool", "beach": "Sea"}
AREA_EVENTS = {"club": ("Bar", "DanceArea"), "pool": (), "beach": ("BeachCart",)}
INSTRUMENT_SIZE = (150, 128)
GARBAGE_SIZE = (60, 80)


def placed(w, h, dx=0, ground=GROUND):
    """Puts object coordinates (feet at y = 0) on a w x h canvas whose bottom middle is the origin."""
    return lambda frag: g(frag, transform=f"translate({w // 2 + dx} {h - ground})")


def file_name(type_name):
    return type_name.lower()


def previews(base, sequences):
    """previewImage of each level: the look the next level buys, as its own name (no new pixels)."""
    out = []
    for seq in sequences:
        level = int(seq.name.rsplit("_", 1)[1])
        if level == 0:
            continue
        preview = SequenceBuilder(f"{base}_preview_{level}", seq.width, seq.height, seq.reg)
        preview = preview.add("Normal", seq.frames[0], 1000, False).build()
        preview.crop_group = seq.name
        out.append(preview)
    return out


def leveled(base, w, h, draw, plot_rx, ground=GROUND, plot_y=0):
    """A station whose levels are still pictures: level 0 is its place marked on the floor."""
    place = placed(w, h, ground=ground)
    out = [still(f"{base}_0", w, h, place(plot(0, plot_y, plot_rx)))]
    for level in (1, 2, 3):
        out.append(still(f"{base}_{level}", w, h, place(draw(level))))
    return out


def instrument_sequences(area, kind):
    base = file_name(AREA_PREFIX[area] + kind)
    w, h = INSTRUMENT_SIZE
    place = lambda frag: g(frag, transform=f"translate({w // 2} {h - GROUND}) scale(1.2)")
    out = [still(f"{base}_0", w, h, place(plot(0, 0, 46)))]
    for level in (1, 2, 3):
        seq = SequenceBuilder(f"{base}_{level}", w, h)
        seq.add("Normal", place(instrument(area, kind, level, "Normal")), 1000, False)
        seq.add("Playing", [place(instrument(area, kind, level, "Playing", p)) for p in (0, 1)], 150, True)
        seq.add("Cooldown", place(instrument(area, kind, level, "Cooldown")), 1000, False)
        out.append(seq.build("Normal"))
    return out


def drop_area_sequences(area):
    base = file_name(DROP_AREAS[area])
    if area == "pool":
        return leveled(base, POOL_W, POOL_H, pool_area, 170, ground=8, plot_y=-105)
    if area == "beach":
        return leveled(base, SEA_W, SEA_H, sea_area, 200, ground=20, plot_y=-70)
    place = placed(FLOOR_W, FLOOR_H, ground=2)
    out = [still(f"{base}_0", FLOOR_W, FLOOR_H, place(plot(0, -100, 150)))]
    for level in (1, 2, 3):
        seq = SequenceBuilder(f"{base}_{level}", FLOOR_W, FLOOR_H)
        seq.add("Normal", place(dance_floor(level)), 1000, False)
        out.append(seq.build("Normal"))
    return out


def event_sequence(kind):
    w, h = EVENT_SIZES[kind]
    place = placed(w, h)
    draw = EVENTS[kind]
    seq = SequenceBuilder(file_name(kind), w, h)
    seq.add("Normal", place(draw("Normal", 0)), 1000, False)
    for level in (0, 1, 2):
        seq.add(f"Level_{level}", place(draw("Normal", level)), 1000, False)
    seq.add("Level_3", [place(draw("Normal", 3, b)) for b in (0, 1)], 350, True)
    seq.add("Broadcasting", [place(draw("Broadcasting", 3, b)) for b in (0, 1)], 220, True)
    for name in EVENT_ACTIVITIES[kind]:
        seq.add(name, place(draw("Normal", 3, 0, name)), 1000, False)
    return seq.build("Normal")


def garbage_sequence(area):
    w, h = GARBAGE_SIZE
    place = placed(w, h)
    seq = SequenceBuilder("garbagecan", w, h)
    seq.add("Normal", place(garbage_can(area)), 1000, False)
    seq.add("Used", [place(garbage_can(area, k)) for k in (1, 2, 2, 1, 0)], 90, False)
    return seq.build("Normal")


def station_sequences(area):
    prefix = AREA_PREFIX[area]
    seqs = []

    def add_with_previews(base, sequences):
        seqs.extend(sequences)
        seqs.extend(previews(base, sequences))

    seat = file_name(SEATS[area])
    add_with_previews(seat, seat_sequences(area, seat))
    seqs.append(queue_spot_sequence(area))
    for kind, maker in ITEM_MAKERS.items():
        if maker[0] == area:
            add_with_previews(file_name(kind), maker_sequences(kind, file_name(kind)))
    cook = f"{prefix}CookingStation"
    add_with_previews(file_name(cook), cooking_sequences(cook, file_name(cook)))
    comb = f"{prefix}CombinationStation"
    add_with_previews(file_name(comb), maker_sequences(comb, file_name(comb)))
    add_with_previews(file_name(DROP_AREAS[area]), drop_area_sequences(area))
    for kind in AREA_EVENTS[area]:
        seqs.append(event_sequence(kind))
    for kind, (deco_area, draw, w, h, _) in DECORATIONS.items():
        if deco_area == area:
            add_with_previews(file_name(kind), leveled(file_name(kind), w, h, draw, w * 0.4))
    for kind in INSTRUMENTS:
        add_with_previews(file_name(prefix + kind), instrument_sequences(area, kind))
    seqs.append(garbage_sequence(area))
    return seqs


def item_sequences(area):
    prefix = AREA_PREFIX[area]
    seqs = []
    for type_name, (draw, fname, _) in ITEMS.items():
        if type_name.startswith(prefix) or (area == "club" and type_name in ("DaiquiriItem", "CubaLibreItem", "MargaritaItem")):
            # the item stands on the middle of its picture, so placed at a point it stands there
            seqs.append(still(f"item_{fname}", 56, 120, item(type_name, 28, 60, 1.0)))
    for service, wish in services_of(area).items():
        seqs.append(bubble_image(f"bubble_{service.lower()}", service, wish))
        seqs.append(drag_image(f"drag_{service.lower()}", service, wish))
    if area == "pool":
        ball = SequenceBuilder("volleyball", 34, 34)
        frames = [g(volleyball(13, t / 4), transform="translate(17 17)") for t in range(4)]
        ball.add("Normal", frames[0], 1000, False)
        ball.add("Spin", frames, 70, True)
        seqs.append(ball.build("Spin"))
    return seqs


def area_icons(area):
    """(file name, Svg) of the 48 px icons of the area's items and activities."""
    prefix = AREA_PREFIX[area]
    out = []
    for type_name, (_, fname, _) in ITEMS.items():
        if type_name.startswith(prefix) or (area == "club" and type_name in ("DaiquiriItem", "CubaLibreItem", "MargaritaItem")):
            out.append((fname, item_icon(type_name)))
    for service, wish in services_of(area).items():
        if wish[0] == "activity" and wish[2] is None:
            out.append((service.lower(), activity_icon(service)))
    return out


def anchors_lua(area):
    """The points a level author needs, relative to each station's position, as a Lua table."""
    from _station_anchors import anchors_for
    rows = anchors_for(area)
    lines = [f"-- Where guests, staff, markers and items go at the {area}'s stations, relative to each station's",
             "-- position (its picture's bottom middle unless imageOffset moves the picture). Written by",
             "-- content/art/stations with the pictures; see content/art/stations/README.md.",
             "StationAnchors = StationAnchors or {}"]
    for type_name, points in rows:
        fields = ", ".join(f"{key} = {lua_value(value)}" for key, value in points.items())
        lines.append(f"StationAnchors.{type_name} = {{{fields}}}")
    return "\n".join(lines) + "\n"


def lua_value(value):
    """(1, 2) -> {1, 2}; (5,) -> 5; ((1, 2), (3, 4)) -> {{1, 2}, {3, 4}}."""
    if isinstance(value, tuple) and len(value) == 1:
        return str(value[0])
    if isinstance(value, tuple):
        return "{" + ", ".join(lua_value(v) if isinstance(v, tuple) else str(v) for v in value) + "}"
    return str(value)


def build_area(sink, area):
    sink.atlas(f"level/core/{area}/stations", "stations_", station_sequences(area))
    sink.atlas(f"level/core/{area}/items", "items_", item_sequences(area))
    for fname, doc in area_icons(area):
        sink.image(f"level/core/{area}/items/icons/{fname}.png", doc)
    sink.text_file(f"level/core/{area}/stations/anchors.lua", anchors_lua(area))
