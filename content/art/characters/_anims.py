"""The animations: for each name, the poses it draws, the order they play in, the time per frame and
whether it loops. Walk cycles are computed from a gait; the other animations are key poses.

Frame canvases: "std" is 128 x 160 with the feet at (64, 150); "big" (boats, boards, the tango
lunge, lying on a lounger) is 240 x 240 with the feet at (120, 214). The packer trims every frame to
what it shows, so the canvas only decides how much room a pose has.
"""

import math
from dataclasses import dataclass

from characters import _effects as fx
from characters._figure import Pose

CANVASES = {"std": (128, 160, 64, 150), "big": (240, 240, 120, 214)}


@dataclass
class Anim:
    name: str
    poses: list          # unique drawings
    order: list          # indices into poses, as played
    delay: int           # milliseconds per step
    loop: bool
    canvas: str = "std"
    anchors: list = None  # per pose: {name: (x, y)} relative to the feet, in frame pixels
    look: object = None   # another outfit for this animation (swimming without the robe and towel)


class Ctx:
    """What the pose builders need to know about the character."""

    def __init__(self, look, area=None, role=None):
        self.look = look
        self.body = look.body
        self.area = area
        self.role = role
        self.s = look.body.scale

    def fig(self, x, y):
        """A point in frame pixels (relative to the feet) in figure coordinates."""
        return x / self.s, y / self.s

    def shoulder_y(self):
        b = self.body
        return b.hip_y() - b.torso + 3

    def arm_len(self):
        return self.body.arm_upper + self.body.arm_lower


def base(view="front", **kw):
    return Pose(view=view, **kw)


def hang(ctx, s, view="front", dx=0.0, dy=0.0):
    """Where a relaxed hand hangs."""
    b = ctx.body
    sy = ctx.shoulder_y()
    if view == "side":
        return (3 + dx, sy + ctx.arm_len() - 2 + dy)
    sign = -1 if s == "a" else 1
    return (sign * (b.shoulder + 2) + dx * sign, sy + ctx.arm_len() - 1 + dy)


# ------------------------------------------------------------------------------------ gait

def foot_cycle(t, stride, lift):
    """(forward, up) of a foot at phase t: planted in front at 0, stance until 0.5, then swing."""
    t %= 1.0
    if t < 0.5:
        return stride * (1 - 4 * t), 0.0
    u = (t - 0.5) / 0.5
    return -stride + 2 * stride * (0.5 - 0.5 * math.cos(math.pi * u)), lift * math.sin(math.pi * u)


def foot_tilt(t):
    t %= 1.0
    if t < 0.08:
        return 10.0
    if t < 0.4:
        return 0.0
    if t < 0.55:
        return -16.0
    return 6.0 * math.sin(math.pi * (t - 0.55) / 0.45)


def walk_side(ctx, t, face="neutral", tray=None, arm_swing=12.0, prop=True):
    b = ctx.body
    S, lift = 11.0, 6.5
    fa, ua = foot_cycle(t, S, lift)
    fb, ub = foot_cycle(t + 0.5, S, lift)
    bob = -2.2 * abs(math.sin(2 * math.pi * t))
    sy = ctx.shoulder_y() + bob
    c = math.cos(2 * math.pi * t)
    hands = {"a": (3 + arm_swing * c, sy + ctx.arm_len() - 2 - 2.5 * max(0.0, -c)),
             "b": (5 - arm_swing * c, sy + ctx.arm_len() - 2 - 2.5 * max(0.0, c))}
    hold = {}
    if tray is not None:
        hands["a"] = (tray[0], tray[1] + 4.5)
        hold["a"] = "tray"
    return Pose(view="side", lift=bob, lean=-4, tilt=1.5, face=face,
                feet={"a": (1 - fa, -b.ankle - ua), "b": (3 - fb, -b.ankle - ub)},
                foot_angle={"a": foot_tilt(t), "b": foot_tilt(t + 0.5)}, hands=hands, hold=hold, prop=prop)


def walk_front(ctx, t, back=False, face="neutral", tray=None, prop=True):
    b = ctx.body
    S, lift = 9.0, 5.5
    fa, ua = foot_cycle(t, S, lift)
    fb, ub = foot_cycle(t + 0.5, S, lift)
    k = -0.32 if back else 0.32
    bob = -2.0 * abs(math.sin(2 * math.pi * t))
    sway = -1.3 * math.sin(2 * math.pi * t)
    c = math.cos(2 * math.pi * t)
    hx = b.shoulder + 2
    sy = ctx.shoulder_y() + bob
    hands = {"a": (sway - hx - 0.5 + 1.5 * c, sy + ctx.arm_len() - 1 + 2.0 * c),
             "b": (sway + hx + 0.5 + 1.5 * c, sy + ctx.arm_len() - 1 - 2.0 * c)}
    hold = {}
    if tray is not None:
        side = "b" if tray[0] > 0 else "a"
        hands[side] = (tray[0], tray[1] + 4.5)
        hold[side] = "tray"
    return Pose(view="back" if back else "front", x=sway, lift=bob, lean=1.2 * math.sin(2 * math.pi * t),
                tilt=-1.5 * math.sin(2 * math.pi * t), face=face,
                feet={"a": (-b.hip_joint - 0.5, -b.ankle + k * fa - ua), "b": (b.hip_joint + 0.5, -b.ankle + k * fb - ub)},
                hands=hands, hold=hold, prop=prop)


def walks(ctx, face="neutral", prop=True, prefix=""):
    n = 8
    return [Anim(prefix + "Side", [walk_side(ctx, i / n, face, prop=prop) for i in range(n)], list(range(n)), 80, True),
            Anim(prefix + "Up", [walk_front(ctx, i / n, True, face, prop=prop) for i in range(n)], list(range(n)), 80, True),
            Anim(prefix + "Down", [walk_front(ctx, i / n, False, face, prop=prop) for i in range(n)], list(range(n)), 80, True)]


# ------------------------------------------------------------------------------------ standing

def idle(ctx, face="neutral", tray=None, name="Idle"):
    """A gentle sway: left, middle, right, middle."""
    poses = []
    for k in (-1, 0, 1):
        hands = {"a": hang(ctx, "a", dy=-0.5 * k), "b": hang(ctx, "b", dy=0.5 * k)}
        hold = {}
        anchors = {}
        if tray is not None:
            hands["b"] = (tray[0], tray[1] + 4.5)
            hold["b"] = "tray"
        poses.append(Pose(x=0.8 * k, lean=0.9 * k, tilt=-1.6 * k, lift=-0.6 * abs(k), face=face, hands=hands, hold=hold))
    return Anim(name, poses, [0, 1, 2, 1], 150, True)


def wait(ctx):
    """Impatient: hands on the hips, a tapping foot, then a look at the watch."""
    b = ctx.body
    sy = ctx.shoulder_y()
    hips_hands = {"a": (-b.hips - 3, b.hip_y() - 4), "b": (b.hips + 3, b.hip_y() - 4)}
    watch = {"a": (-b.hips - 3, b.hip_y() - 4), "b": (-2, sy + 9)}
    tap_up = {"b": (b.hip_joint + 1.5, -b.ankle - 3.5)}
    poses = [Pose(face="impatient", look=(-1.0, 0.0), hands=hips_hands, tilt=-3, prop=False),
             Pose(face="impatient", look=(-1.0, 0.0), hands=hips_hands, tilt=-4, feet=tap_up, foot_angle={"b": -6},
                  prop=False),
             Pose(face="impatient", look=(-1.2, 1.2), hands=watch, tilt=7, x=0.5, prop=False)]
    return Anim("Wait", poses, [0, 1, 0, 1, 0, 1, 2, 2, 2, 2], 150, True)


def angry(ctx):
    b = ctx.body
    sy = ctx.shoulder_y()
    fists = {"a": (-b.shoulder - 7, sy + 20), "b": (b.shoulder + 7, sy + 20)}
    poses = []
    head_top = b.hip_y() - b.torso - b.neck - 2 * b.head_ry
    for i in range(3):
        up = {"a": (-b.hip_joint - 1, -b.ankle - 5)} if i == 0 else {"b": (b.hip_joint + 1, -b.ankle - 5)} if i == 2 else {}
        shake = (-1.2, 0, 1.2)[i]
        puff_l = fx.steam(-b.head_rx * 0.6 + shake, head_top - 3 - (i % 2) * 4, 0.4 + 0.5 * (i % 2))
        puff_r = fx.steam(b.head_rx * 0.6 + shake, head_top - 3 - ((i + 1) % 2) * 4, 0.4 + 0.5 * ((i + 1) % 2))
        vein = fx.anger_mark(b.head_rx * 0.55 + shake, head_top + 9, 0.9 + 0.15 * (i % 2))
        lift = -1.5 if i in (0, 2) else 0.8
        poses.append(Pose(face="angry", x=shake, lift=lift, feet=up, hands={k: (v[0], v[1] + lift) for k, v in fists.items()},
                          hand_shape={"a": "fist", "b": "fist"}, tilt=shake * 1.5, prop=False,
                          extras_front=[puff_l, puff_r, vein]))
    return Anim("Angry", poses, [0, 1, 2, 1], 150, True)


def happy(ctx):
    """A little hop of joy with hearts, ending on a happy stand."""
    b = ctx.body
    sy = ctx.shoulder_y()
    head_top = b.hip_y() - b.torso - b.neck - 2 * b.head_ry
    keys = [  # lift, hands up?, face, heart phase
        (3.0, 0.0, "happy", None),
        (-8.0, 1.0, "delighted", 0.0),
        (-4.0, 0.7, "delighted", 0.6),
        (0.0, 0.0, "happy", None),
    ]
    poses = []
    for lift, up, face, h in keys:
        hx = b.shoulder + 5 + 9 * up
        hy = sy + lift + (ctx.arm_len() - 2) * (1 - up) - 21 * up
        feet = {}
        if lift < 0:
            feet = {"a": (-b.hip_joint - 2, -b.ankle + lift + 2), "b": (b.hip_joint + 2, -b.ankle + lift + 2)}
        extras = []
        if h is not None:
            extras.append(fx.heart(-b.head_rx - 5, head_top + 6 - 14 * h, 4.5 + 2 * h, opacity=1.0 - 0.5 * h))
            extras.append(fx.heart(b.head_rx + 7, head_top - 2 - 12 * h, 3.5 + 2 * h, opacity=1.0 - 0.5 * h))
        poses.append(Pose(face=face, lift=lift, feet=feet, hands={"a": (-hx, hy), "b": (hx, hy)},
                          hand_shape={"a": "open", "b": "open"} if up > 0.5 else {}, extras_front=extras,
                          prop=up < 0.5))
    return Anim("Happy", poses, [0, 1, 1, 2, 0, 3], 90, False)


def celebrate(ctx, name="Celebrate"):
    """Jumping for joy with fists in the air, over and over."""
    b = ctx.body
    sy = ctx.shoulder_y()
    head_top = b.hip_y() - b.torso - b.neck - 2 * b.head_ry
    keys = [(-6.0, 0.9), (-11.0, 1.0), (-1.0, 0.6)]
    poses = [happy(ctx).poses[0]]      # the same crouch as a happy hop
    for i, (lift, up) in enumerate(keys, 1):
        feet = {}
        if lift < 0:
            feet = {"a": (-b.hip_joint - 3, -b.ankle + lift + 3), "b": (b.hip_joint + 3, -b.ankle + lift + 3)}
        hx = b.shoulder + 4 + 8 * up
        hy = sy + lift + (ctx.arm_len() - 6) * (1 - up) - 23 * up
        sparkles = []
        if up > 0.8:
            sparkles = [fx.sparkle(-b.head_rx - 6, head_top + 2 + i, 4 + i % 2), fx.sparkle(b.head_rx + 6, head_top + 10 - i, 3.5)]
        poses.append(Pose(face="shout" if up > 0.5 else "delighted", lift=lift, feet=feet,
                          hands={"a": (-hx, hy), "b": (hx, hy)}, hand_shape={"a": "fist", "b": "fist"},
                          extras_front=sparkles, prop=False))
    return Anim(name, poses, [0, 1, 2, 1, 3, 0], 100, True)


def dragged(ctx):
    """Held up by the mouse: arms up, legs dangling and kicking, surprised."""
    b = ctx.body
    sy = ctx.shoulder_y()
    poses = []
    for k in (-1, 0, 1):
        lift = -9.0
        feet = {"a": (-b.hip_joint - 1 + 2.5 * k, -b.ankle + lift + 1 - (4 if k < 0 else 0)),
                "b": (b.hip_joint + 1 + 2.5 * k, -b.ankle + lift + 1 - (4 if k > 0 else 0))}
        hands = {"a": (-b.shoulder - 6, sy + lift - 25), "b": (b.shoulder + 6, sy + lift - 25)}
        poses.append(Pose(face="worried" if k else "surprised", lift=lift, x=k * 0.8, lean=k * 2.5, tilt=-k * 3,
                          feet=feet, foot_angle={"a": -25 + 10 * k, "b": 25 + 10 * k}, hands=hands,
                          hand_shape={"a": "open", "b": "open"}, prop=False,
                          extras_front=[fx.sweat(b.head_rx + 4, b.hip_y() - b.torso - b.neck - b.head_ry * 1.4 + lift + k)]))
    return Anim("Dragged", poses, [0, 1, 2, 1], 120, True)


# ------------------------------------------------------------------------------------ sitting and lying

SEAT_Y = -30.0      # the hips of a sitting guest, above the feet point (the seat's height)


def seated_front(ctx, face="neutral", hands=None, hold=None, tilt=0.0, lean=0.0):
    """Sitting on a chair, seen from the front and a little above: the thighs come towards the viewer
    (short, the knees round), the shins go down to the floor."""
    b = ctx.body
    hip_y = SEAT_Y
    lift = hip_y - b.hip_y()
    knees = {"a": (-b.hip_joint - 5, hip_y + 9), "b": (b.hip_joint + 5, hip_y + 9)}
    feet = {"a": (-b.hip_joint + 1, -b.ankle), "b": (b.hip_joint - 1, -b.ankle)}
    if hands is None:
        hands = {"a": (-b.hip_joint - 1, hip_y + 5), "b": (b.hip_joint + 1, hip_y + 5)}
    return Pose(face=face, lift=lift, lean=lean, tilt=tilt, knee_at=knees, feet=feet, hands=hands, hold=hold or {},
                prop=False)


LOUNGER_HIP = (-9.0, -24.0)   # the hips of a guest lying on a sun lounger; the body is centred on x = 0


def lying(ctx, face="sleepy", hands=None, hold=None, tilt=0.0, breathe=0.0):
    """Reclined on a sun lounger, seen from the side: head to the right, feet to the left."""
    b = ctx.body
    hip = LOUNGER_HIP
    lift = hip[1] - b.hip_y()
    recline = 62.0
    feet = {"a": (hip[0] - b.leg + 3, hip[1] - 5), "b": (hip[0] - b.leg + 6, hip[1] - 1)}
    if hands is None:
        hands = {"a": (hip[0] - 4, hip[1] - 6 + breathe), "b": (hip[0] + 2, hip[1] - 8)}
    return Pose(view="side", x=hip[0], lift=lift + breathe * 0.3, lean=recline, tilt=tilt - 45 + breathe, face=face,
                feet=feet, knees={"a": 1, "b": 1}, foot_angle={"a": -75, "b": -75}, hands=hands, hold=hold or {},
                prop=False)


def sit(ctx):
    if ctx.area == "club":
        poses = [seated_front(ctx, "neutral"), seated_front(ctx, "neutral", tilt=2, lean=0.8)]
        return Anim("Sit", poses, [0, 1], 450, True)
    poses = [lying(ctx, "sleepy"), lying(ctx, "sleepy", breathe=-1.0)]
    return Anim("Sit", poses, [0, 1], 450, True, "big")


def consume(ctx):
    b = ctx.body
    drink = {"club": ("drink", "club_pink"), "pool": ("drink", "btn_bottom"), "beach": ("coconut", None)}.get(ctx.area, ("drink", None))
    item = drink if drink[1] else drink[0]
    if ctx.area == "club":
        hip_y = SEAT_Y
        sy = hip_y - b.torso + 3
        head_y = sy - b.neck - b.head_ry
        steps = [((b.hip_joint + 5, hip_y + 6), "happy", 0), ((b.shoulder + 2, sy + 12), "happy", -2),
                 ((5, head_y + 12), "sip", -7)]
        poses = [seated_front(ctx, face, hands={"a": (-b.hip_joint - 1, hip_y + 5), "b": h}, hold={"b": item}, tilt=t)
                 for h, face, t in steps]
        return Anim("Consume", poses, [0, 1, 2, 2, 2, 1, 0, 0], 200, True)
    hip = LOUNGER_HIP
    steps = [((hip[0] - 2, hip[1] - 12), "happy", 0), ((hip[0] + 4, hip[1] - 26), "happy", -4),
             ((hip[0] + 6, hip[1] - 38), "sip", -12)]
    poses = [lying(ctx, face, hands={"a": (hip[0] - 4, hip[1] - 6), "b": h}, hold={"b": item}, tilt=t) for h, face, t in steps]
    return Anim("Consume", poses, [0, 1, 2, 2, 2, 1, 0, 0], 200, True, "big")


# ------------------------------------------------------------------------------------ club activities

def conga(ctx):
    """In a conga line (facing left, hands on the shoulders in front): step, step, step, kick."""
    b = ctx.body
    sy = ctx.shoulder_y()

    def pose(front, kick=False):
        back = "b" if front == "a" else "a"
        base_x = {"a": 1.0, "b": 3.0}
        feet = {front: (base_x[front] - 6, -b.ankle), back: (base_x[back] + 6, -b.ankle)}
        lift = 0.0
        angles = {}
        if kick:
            feet = {front: (base_x[front] - 19, -b.ankle - 13), back: (base_x[back] + 1, -b.ankle)}
            lift = -1.5
            angles = {front: 30}
        sway = 3.0 if front == "a" else -3.0
        return Pose(view="side", x=sway * 0.3, lift=lift, lean=-5 + sway * 0.4, tilt=2 - sway, face="delighted" if kick else "happy",
                    feet=feet, foot_angle=angles, hands={"a": (-19, sy + 3 + lift), "b": (-16, sy + 5 + lift)},
                    prop=False)
    poses = [pose("a"), pose("b"), pose("a", True), pose("b", True)]
    return Anim("Conga", poses, [0, 1, 0, 2, 1, 0, 1, 3], 130, True)


def square_dance(ctx):
    """Clap, swing an arm up with a hop, clap, the other arm."""
    b = ctx.body
    sy = ctx.shoulder_y()
    hip_y = b.hip_y()
    clap = {"a": (-3, sy + 10), "b": (3, sy + 10)}
    poses = []
    for i in range(4):
        if i % 2 == 0:
            side = "a" if i == 0 else "b"
            up = {"b" if side == "a" else "a": (b.hip_joint * (1 if side == "a" else -1) + (2 if side == "a" else -2), -b.ankle - 4)}
            poses.append(Pose(face="happy", x=(-1.5 if side == "a" else 1.5), hands=clap, hand_shape={"a": "open", "b": "open"},
                              feet=up, tilt=(3 if side == "a" else -3), prop=False,
                              extras_front=[fx.sparkle(0, sy + 1, 3.5)]))
        else:
            arm = "a" if i == 1 else "b"
            other = "b" if arm == "a" else "a"
            sign = -1 if arm == "a" else 1
            hands = {arm: (sign * (b.shoulder + 12), sy - 22), other: (-sign * (b.hips + 3), hip_y - 4)}
            feet = {other: (-sign * (b.hip_joint + 9), -b.ankle - 7), arm: (sign * b.hip_joint, -b.ankle - 3)}
            poses.append(Pose(face="delighted", lift=-3, lean=sign * 4, tilt=sign * 5, hands=hands,
                              hand_shape={arm: "open"}, feet=feet, foot_angle={other: -sign * 20}, prop=False))
    return Anim("SquareDance", poses, [0, 1, 2, 3], 160, True)


def tango(ctx, rose=False):
    """A proud tango: hold, stride, lunge, head snap, a leg flick, a dip."""
    b = ctx.body
    sy = ctx.shoulder_y()
    hold = {"a": (-27, sy + 1), "b": (-9, sy + 9)}

    def P(**kw):
        kw.setdefault("hands", hold)
        kw.setdefault("hand_shape", {} if rose else {"a": "open"})
        kw.setdefault("face", "kiss")
        # The romantic one dances with his rose held high.
        return Pose(view="side", prop=False, hold={"a": ("rose", 160)} if rose else {}, **kw)
    poses = [
        P(tilt=-6, feet={"a": (0, -b.ankle), "b": (3, -b.ankle)}),
        P(lean=-6, tilt=-4, lift=2, feet={"a": (-17, -b.ankle), "b": (10, -b.ankle)}, foot_angle={"b": -12}),
        P(lean=-11, tilt=-6, lift=6, x=-4, feet={"a": (-27, -b.ankle), "b": (17, -b.ankle)}, foot_angle={"b": -20},
          hands={"a": (-36, sy + 4), "b": (-14, sy + 10)}),
        P(lean=-2, tilt=-4, lift=-1, feet={"a": (-1, -b.ankle), "b": (15, -b.ankle - 13)}, foot_angle={"b": -40}),
        P(lean=14, tilt=-10, lift=4, x=3, feet={"a": (-22, -b.ankle), "b": (6, -b.ankle)}, foot_angle={"a": -25},
          hands={"a": (-22, sy - 8), "b": (-6, sy + 6)}),
    ]
    return Anim("Tango", poses, [0, 1, 2, 2, 3, 4, 4, 1], 160, True, "big")


# ------------------------------------------------------------------------------------ pool activities

def swim(ctx):
    """Breaststroke in the pool, seen from the front: head and shoulders above the water, the arms
    sweeping out and back, a foam ring around the swimmer."""
    b = ctx.body
    water = -8.0
    base_sy = b.hip_y() - b.torso + 3
    keys = [  # hand x, hand y (from the water), head lift, face
        (5.0, -7.0, 0.0, "happy"),
        (17.0, -5.0, 0.0, "happy"),
        (27.0, -1.0, -2.0, "delighted"),
        (13.0, -1.0, -2.5, "happy"),
    ]
    poses = []
    for i, (hx, hy, up, face) in enumerate(keys):
        lift = water - 12 - base_sy + up
        sy = base_sy + lift
        drops = [fx.drops([(-hx - 5, water - 7), (hx + 6, water - 9)])] if i == 2 else []
        poses.append(Pose(face=face, lift=lift, tilt=(0, 0, -3, 3)[i],
                          hands={"a": (-hx, water + hy), "b": (hx, water + hy)}, hand_shape={"a": "open", "b": "open"},
                          hide_below=water + 1, prop=False, extras_back=[fx.water_shade(0, water, 24, 6)],
                          extras_top=[fx.ripple(0, water, 25 + (hx - 5) * 0.25, 5, i / 4)] + drops))
    return Anim("Swim", poses, list(range(len(keys))), 120, True)


def boat(ctx):
    """Sailing a small dinghy, waving now and then."""
    b = ctx.body
    poses = []
    keys = [(0.0, 0.0, False), (-1.5, -2.0, True)]
    for i, (bob, rock, wave) in enumerate(keys):
        hip = (14.0, -19.0 + bob)
        lift = hip[1] - b.hip_y()
        sy = hip[1] - b.torso + 3
        hands = {"a": (-12, sy - 14) if wave else (2, sy + 18), "b": (-2, sy + 14)}
        back, front = fx.sailboat(rock, bob, ctx.look.signature, i / 3)
        poses.append(Pose(view="side", x=hip[0], lift=lift, lean=rock - 2, face="delighted" if wave else "happy",
                          feet={"a": (hip[0] - 16, hip[1] + 4), "b": (hip[0] - 13, hip[1] + 6)}, knees={"a": -1, "b": -1},
                          hands=hands, hand_shape={"a": "open"} if wave else {}, prop=False,
                          extras_back=[back], extras_front=[front, fx.wake(36, 4, 18, i / 3)]))
    return Anim("Boat", poses, [0, 1], 260, True, "big")


def _in_water(face, lift, hands, water, shape=None, extras=()):
    return Pose(face=face, lift=lift, hands=hands, hand_shape=shape or {"a": "open", "b": "open"}, hide_below=water + 1,
                prop=False, extras_back=[fx.water_shade(0, water, 22, 6)],
                extras_top=[fx.ripple(0, water, 21, 4.5)] + list(extras))


def volley(ctx):
    """Waist-deep in the pool, ready for the ball: hands up, knees soft, bouncing."""
    water = -34.0
    poses = [_in_water("focus", 2 + k, {"a": (-28, -71 + k), "b": (28, -71 + k)}, water) for k in (0.0, -1.5, 1.0)]
    return Anim("Volley", poses, [0, 1, 0, 2], 150, True)


def hitball(ctx):
    """One hit: reach up, set the ball over the head with a little jump and a splash, back to the ready
    stance."""
    water = -34.0
    ready = volley(ctx).poses[0]
    reach = _in_water("focus", 0, {"a": (-19, -89), "b": (19, -89)}, water)
    hit = _in_water("delighted", -4, {"a": (-9, -95), "b": (9, -95)}, water, None,
                    [fx.drops([(-20, water - 6), (22, water - 9), (-12, water - 14)])])
    return Anim("Hitball", [ready, reach, hit], [0, 1, 2, 1, 0], 90, False)


# ------------------------------------------------------------------------------------ beach activities

def fishing(ctx):
    b = ctx.body
    poses = []
    keys = [(0.0, 0.0, -38, "happy"), (-1.0, -1.5, -40, "neutral"), (0.0, -1.0, -20, "surprised")]
    for i, (bob, rock, rod, face) in enumerate(keys):
        hip = (12.0, -18.0 + bob)
        lift = hip[1] - b.hip_y()
        sy = hip[1] - b.torso + 3
        grip = (-6, sy + 14)
        back, front = fx.rowboat(rock, bob, ctx.look.signature)
        tip_x = grip[0] + math.sin(math.radians(rod)) * 50
        tip_y = grip[1] + 2 - math.cos(math.radians(rod)) * 50
        float_x = -58
        bite = i == 2
        line = (f'<path d="M{tip_x:.2f} {tip_y:.2f} Q{(tip_x + float_x) / 2:.2f} {tip_y + 30 + (6 if not bite else -8):.2f} '
                f'{float_x} {-2 + (2 if bite else 0):.2f}" fill="none" stroke="#FFFFFF" stroke-width="1.4" stroke-opacity="0.9"/>')
        bobber = fx.fill_ellipse(float_x, -3 + (3 if bite else 0), 3.2, 3.2, "coral", stroke="ink", width=1.4)
        ripple = fx.wake(float_x - 9, 0, 18, i / 3)
        extras = []
        if i == 2:
            extras.append(fx.sparkle(grip[0] - 14, sy - 30, 5))
        poses.append(Pose(view="side", x=hip[0], lift=lift, lean=rock - 4, face=face,
                          feet={"a": (hip[0] - 17, hip[1] + 5), "b": (hip[0] - 14, hip[1] + 7)}, knees={"a": -1, "b": -1},
                          hands={"a": grip, "b": (grip[0] + 6, grip[1] + 4)}, hold={"a": ("rod", rod)}, prop=False,
                          extras_back=[back], extras_front=[front, line, bobber, ripple] + extras))
    return Anim("Fishing", poses, [0, 1, 0, 1, 0, 2], 220, True, "big")


def water_bike(ctx):
    b = ctx.body
    poses = []
    for i in range(2):
        bob = (0.0, -2.0)[i]
        rock = (0.0, -2.0)[i]
        hip = (12.0, -30.0 + bob)
        lift = hip[1] - b.hip_y()
        back, front = fx.jetski(rock, bob, ctx.look.signature)
        bar = (-19, -41 + bob)
        poses.append(Pose(view="side", x=hip[0], lift=lift, lean=-14, tilt=4, face="delighted" if i % 2 else "happy",
                          feet={"a": (hip[0] - 12, -12 + bob), "b": (hip[0] - 9, -10 + bob)}, knees={"a": -1, "b": -1},
                          hands={"a": bar, "b": (bar[0] + 3, bar[1] - 1)}, prop=False,
                          extras_back=[fx.spray(34, -2, i / 2), back], extras_front=[front, fx.wake(36, 3, 16, i / 2)]))
    return Anim("WaterBike", poses, [0, 1], 110, True, "big")


def wind_surf(ctx):
    b = ctx.body
    poses = []
    for i in range(2):
        bob = (0.0, -1.5)[i]
        rock = (0.0, -1.0)[i]
        back, front, boom = fx.windsurf(rock, bob, ctx.look.signature, i / 2)
        poses.append(Pose(view="side", x=14, lift=bob - 1, lean=16, tilt=-10, face="delighted" if i == 1 else "happy",
                          feet={"a": (2, -8 + bob), "b": (22, -8 + bob)}, knees={"a": -1, "b": -1},
                          hands={"a": (-6, -72 + bob), "b": (8, -73 + bob)}, hand_shape={"a": "fist", "b": "fist"},
                          prop=False,
                          extras_back=[back], extras_front=[front, boom, fx.wake(42, 2, 14, i / 2)]))
    return Anim("WindSurf", poses, [0, 1], 200, True, "big")


# ------------------------------------------------------------------------------------ guests and staff

def water_look(look):
    """In the pool the robe, the towel and the shoes stay on the deck."""
    changes = dict(neck=tuple(n for n in look.neck if n != "towel"), shoes="bare")
    if look.top == "robe":
        changes.update(top="swimsuit", sleeves="none", lower="none")
    return look.variant(**changes)


def guest_anims(ctx):
    anims = walks(ctx) + [idle(ctx), wait(ctx), sit(ctx), consume(ctx), angry(ctx), happy(ctx), celebrate(ctx),
                          dragged(ctx)]
    if ctx.area == "club":
        anims += [conga(ctx), square_dance(ctx), tango(ctx, rose=ctx.look.prop == "rose")]
    elif ctx.area == "pool":
        water = water_look(ctx.look)
        wet = Ctx(water, ctx.area, ctx.role)
        for anim in (swim(wet), boat(wet), volley(wet), hitball(wet)):
            anim.look = water
            anims.append(anim)
    elif ctx.area == "beach":
        anims += [fishing(ctx), water_bike(ctx), wind_surf(ctx)]
    return anims


# Where the game puts the carried items (relative to the feet): Idle_Tray and Down_Tray hold the tray on
# the right, every other animation on the left; walking sideways it is a little lower.
TRAY_RIGHT = (35, -86)
TRAY_LEFT = (-40, -86)
TRAY_SIDE = (-40, -82)


def _tray_anim(anim, ctx, point):
    anim.anchors = [{"tray": point} for _ in anim.poses]
    return anim


def staff_anims(ctx):
    s = ctx
    walk = walks(ctx, face="happy")
    tray_r, tray_l, tray_s = ctx.fig(*TRAY_RIGHT), ctx.fig(*TRAY_LEFT), ctx.fig(*TRAY_SIDE)
    n = 8
    anims = walk + [idle(ctx, "happy")]
    anims.append(_tray_anim(idle(ctx, "happy", tray=tray_r, name="Idle_Tray"), ctx, TRAY_RIGHT))
    anims.append(_tray_anim(Anim("Side_Tray", [walk_side(ctx, i / n, "happy", tray=tray_s) for i in range(n)],
                                 list(range(n)), 80, True), ctx, TRAY_SIDE))
    anims.append(_tray_anim(Anim("Up_Tray", [walk_front(ctx, i / n, True, "happy", tray=tray_l) for i in range(n)],
                                 list(range(n)), 80, True), ctx, TRAY_LEFT))
    anims.append(_tray_anim(Anim("Down_Tray", [walk_front(ctx, i / n, False, "happy", tray=tray_r) for i in range(n)],
                                 list(range(n)), 80, True), ctx, TRAY_RIGHT))
    anims.append(working(ctx))
    anims.append(_tray_anim(working_tray(ctx, tray_l), ctx, TRAY_LEFT))
    anims.append(cleaning(ctx))
    anims.append(serve(ctx))
    anims.append(celebrate(ctx))
    return anims


def working(ctx):
    """The job at a station: writing an order, shaking a cocktail, ticking a list, folding a towel."""
    b = ctx.body
    sy = ctx.shoulder_y()
    tool = ctx.role
    poses = []
    if tool == "shaker":
        for k in range(3):
            y = sy - 10 + (0, -8, 6)[k]
            x = 8 + (0, 2, -2)[k]
            poses.append(Pose(face="delighted" if k == 1 else "happy", tilt=(0, -3, 3)[k], lift=(0, -1, 0.5)[k],
                              hands={"a": (x - 6, y + 6), "b": (x + 4, y - 2)}, hold={"b": "shaker"}, prop=False))
        return Anim("Working", poses, [0, 1, 0, 2], 110, True)
    if tool in ("notepad", "clipboard"):
        for k in range(3):
            dx = (0, 3, 1)[k]
            dy = (0, 0.5, 2.5)[k]
            poses.append(Pose(face="focus", look=(0.5, 2.0), tilt=4,
                              hands={"a": (-7, sy + 13), "b": (-1 + dx, sy + 10 + dy)},
                              hold={"a": tool, "b": "pen"}, prop=False))
        return Anim("Working", poses, [0, 1, 2, 1], 120, True)
    # Folding or handing out a towel: both hands busy in front.
    for k in range(3):
        spread = (11, 13, 6)[k]
        y = sy + (14, 9, 12)[k]
        poses.append(Pose(face="happy", look=(0, 1.5), tilt=(2, 0, -2)[k],
                          hands={"a": (-spread, y), "b": (spread, y)},
                          extras_front=[_towel_between(spread, y, ctx.look.signature)], prop=False))
    return Anim("Working", poses, [0, 1, 2, 1], 130, True)


def _towel_between(spread, y, colour):
    from characters._rig import rounded_poly, fill_path, detail_path
    d = rounded_poly([(-spread, y - 2), (spread, y - 2), (spread - 1, y + 12), (-spread + 1, y + 12)], 2)
    return (fill_path(d, colour) + fill_path(rounded_poly([(-spread, y + 5), (spread, y + 5), (spread, y + 7), (-spread, y + 7)], 0.5),
                                             "white") + detail_path(d, width=2))


def working_tray(ctx, tray):
    """Serving from the tray: the tray stays on the left hand, the right hand takes and offers."""
    b = ctx.body
    sy = ctx.shoulder_y()
    poses = []
    reach = [(tray[0] + 12, tray[1] - 1), (2, sy + 6), (b.shoulder + 12, sy + 9)]
    for k, h in enumerate(reach):
        poses.append(Pose(face="happy", tilt=(-4, -1, 4)[k], look=(-1.5 if k == 0 else 1.0, 0),
                          hands={"a": (tray[0], tray[1] + 4.5), "b": h}, hold={"a": "tray"},
                          hand_shape={"b": "open" if k == 2 else "mitt"}, prop=False))
    return Anim("Working_Tray", poses, [0, 1, 2, 2, 1, 0], 130, True)


def cleaning(ctx):
    """Wiping a table or a lounger: the cloth goes round in circles."""
    b = ctx.body
    sy = ctx.shoulder_y()
    poses = []
    for k in range(3):
        a = 2 * math.pi * k / 3
        h = (8 + 9 * math.cos(a), sy + 24 + 4 * math.sin(a))
        poses.append(Pose(face="focus", look=(1.0, 2.0), tilt=4, lift=1.5, x=0.8 * math.cos(a),
                          hands={"a": (-b.hips - 2, b.hip_y() - 3), "b": h}, hold={"b": "cloth"}, prop=False,
                          extras_front=[fx.sparkle(h[0] + 8, h[1] - 8, 3)] if k == 1 else []))
    return Anim("Cleaning", poses, [0, 1, 2], 130, True)


def serve(ctx):
    """Presenting with a small bow, back to standing."""
    b = ctx.body
    sy = ctx.shoulder_y()
    keys = [(hang(ctx, "b"), 0, 0, "happy", "mitt"),
            ((b.shoulder + 10, sy + 16), 2, 0, "happy", "open"),
            ((b.shoulder + 16, sy + 10), 7, 1.5, "delighted", "open")]
    poses = []
    for h, tilt, lift, face, shape in keys:
        poses.append(Pose(face=face, tilt=tilt, lift=lift, hands={"a": hang(ctx, "a"), "b": h}, hand_shape={"b": shape},
                          prop=False))
    return Anim("Serve", poses, [0, 1, 2, 2, 1, 0], 100, False)
