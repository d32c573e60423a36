"""Solves a pose into joint positions and assembles the figure's parts in drawing order.

A Pose says where the feet and hands should be (figure coordinates, see _rig), how the body leans and
lifts, which way the head tilts and what the face shows; the limbs are placed by two-bone solving.
The look (see _look) draws the clothes, hair, face and props onto the parts the figure hands it.
"""

from dataclasses import dataclass, field

from characters._rig import (Part, render_layer, two_bone, angle_down, rot, add, capsule)


@dataclass
class Body:
    """Proportions, in pixels (guests are about 113 px tall, staff about 128)."""
    head_rx: float = 20.5
    head_ry: float = 19.5
    neck: float = 4.0
    torso: float = 30.0        # hip line to shoulder line
    chest: float = 16.0        # half width of the torso at the shoulders
    waist: float = 14.0
    hips: float = 14.5
    shoulder: float = 15.0     # shoulder joint distance from the middle
    hip_joint: float = 6.5
    leg: float = 33.0          # hip joint to ankle
    ankle: float = 5.0         # ankle height above the ground
    arm_upper: float = 14.0
    arm_lower: float = 13.0
    arm_w: float = 8.5
    leg_w: float = 11.0
    hand_r: float = 4.8
    depth: float = 12.5        # half depth of the torso seen from the side
    scale: float = 1.0         # whole figure, about the feet

    def hip_y(self):
        return -self.ankle - self.leg


@dataclass
class Pose:
    view: str = "front"                 # "front", "back" or "side" (facing left)
    x: float = 0.0                      # pelvis shift
    lift: float = 0.0                   # pelvis height change (negative: up)
    lean: float = 0.0                   # torso angle, degrees clockwise
    tilt: float = 0.0                   # head angle on top of the lean
    face: str = "neutral"
    look: tuple = (0.0, 0.0)            # eye offset
    feet: dict = field(default_factory=dict)      # 'a'/'b' -> (x, y) ankle target
    knees: dict = field(default_factory=dict)     # 'a'/'b' -> bend sign, overriding the default
    knee_at: dict = field(default_factory=dict)   # 'a'/'b' -> (x, y): the knee placed by hand (sitting)
    foot_angle: dict = field(default_factory=dict)
    hands: dict = field(default_factory=dict)     # 'a'/'b' -> (x, y) wrist target
    elbows: dict = field(default_factory=dict)    # 'a'/'b' -> bend sign, overriding the default
    hand_shape: dict = field(default_factory=dict)  # 'a'/'b' -> "mitt", "open", "fist", "hold"
    hold: dict = field(default_factory=dict)      # 'a'/'b' -> name of what the hand holds
    prop: bool = True                   # whether the signature hand prop is shown
    extras_back: list = field(default_factory=list)   # SVG in figure coordinates, behind the figure
    extras_front: list = field(default_factory=list)  # SVG in figure coordinates, in front
    extras_mid: list = field(default_factory=list)    # between the far limbs and the body
    hide_below: float = None            # waterline: nothing of the figure below this y is drawn
    extras_top: list = field(default_factory=list)    # SVG over everything, never clipped (ripples)
    arms_behind_head: bool = False
    skirt_flow: float = 0.0             # skirt hem swing, pixels


class Joints:
    """Solved positions of one pose (figure coordinates)."""

    def __init__(self, body, pose):
        b = body
        self.view = pose.view
        side = pose.view == "side"
        self.pelvis = (pose.x, b.hip_y() + pose.lift)
        lean = pose.lean
        self.lean = lean
        self.head_angle = lean + pose.tilt
        self.neck = add(self.pelvis, rot(0, -b.torso + 1, lean))
        self.shoulders, self.hips = {}, {}
        for s, sign in (("a", -1), ("b", 1)):
            if side:
                # Near ('a') and far ('b') joints almost overlap when seen from the side.
                self.shoulders[s] = add(self.pelvis, rot(1 + (2.5 if s == "b" else 0), -b.torso + 3, lean))
                self.hips[s] = add(self.pelvis, rot(-1 + (2 if s == "b" else 0), 0, lean * 0.5))
            else:
                self.shoulders[s] = add(self.pelvis, rot(sign * b.shoulder, -b.torso + 3, lean))
                self.hips[s] = add(self.pelvis, rot(sign * b.hip_joint, 0, lean * 0.4))
        self.legs, self.arms = {}, {}
        for s, sign in (("a", -1), ("b", 1)):
            if side:
                default_foot = (self.pelvis[0] + (1 if s == "a" else 3), -b.ankle)
                bend = pose.knees.get(s, -1)
            else:
                default_foot = (self.hips[s][0] + sign * 1.0, -b.ankle)
                bend = pose.knees.get(s, 0)
            foot = pose.feet.get(s, default_foot)
            if s in pose.knee_at:
                knee = pose.knee_at[s]
                self.legs[s] = (knee, foot, _dist(self.hips[s], knee), _dist(knee, foot))
            else:
                self.legs[s] = two_bone(self.hips[s], foot, b.leg * 0.52, b.leg * 0.48, bend)
            sh = self.shoulders[s]
            if side:
                default_hand = (sh[0] + 2, sh[1] + b.arm_upper + b.arm_lower - 2)
            else:
                default_hand = (sh[0] + sign * 4, sh[1] + b.arm_upper + b.arm_lower - 1.5)
            hand = pose.hands.get(s, default_hand)
            if s in pose.elbows:
                self.arms[s] = two_bone(sh, hand, b.arm_upper, b.arm_lower, pose.elbows[s])
            else:
                self.arms[s] = _auto_elbow(sh, hand, b, sign, side, self.pelvis[0])


def _auto_elbow(shoulder, hand, b, sign, side, middle):
    """Elbows go outwards seen from the front, backwards seen from the side."""
    one = two_bone(shoulder, hand, b.arm_upper, b.arm_lower, 1)
    two = two_bone(shoulder, hand, b.arm_upper, b.arm_lower, -1)
    if side:
        return one if one[0][0] >= two[0][0] else two
    return one if (one[0][0] - middle) * sign >= (two[0][0] - middle) * sign else two


# ------------------------------------------------------------------------------------ limbs

def limb_parts(name, root, joint, end, w_top, w_mid, w_end, upper_fill, lower_fill, far=False,
               upper_clip=(), lower_clip=(), upper_details=(), lower_details=()):
    """Two segments from root through joint to end, each a Part turning about its own top joint."""
    a1 = angle_down(root, joint)
    a2 = angle_down(joint, end)
    l1 = max(0.5, _dist(root, joint))
    l2 = max(0.5, _dist(joint, end))
    up = Part(name + "_upper", capsule(l1, w_top, w_mid), upper_fill, root[0], root[1], a1, shade=2.2,
              clip=upper_clip, details=upper_details)
    lo = Part(name + "_lower", capsule(l2, w_mid, w_end), lower_fill, joint[0], joint[1], a2, shade=2.2,
              clip=lower_clip, details=lower_details)
    return up, lo, a1, a2, l1, l2


def _dist(p, q):
    return ((p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2) ** 0.5


# ------------------------------------------------------------------------------------ figure

def draw_figure(look, pose, canvas):
    """The whole figure as SVG in figure coordinates (origin at the feet)."""
    b = look.body
    j = Joints(b, pose)
    view = pose.view
    layers = []            # (name, svg)

    legs = {s: look.leg_parts(s, j, pose) for s in ("a", "b")}
    arms = {s: look.arm_parts(s, j, pose) for s in ("a", "b")}
    torso = look.torso_parts(j, pose)
    skirt = look.skirt_parts(j, pose)
    head = look.head_parts(j, pose)
    hair_back, hair_front = look.hair_parts(j, pose)
    headwear = look.headwear_parts(j, pose)
    neckwear_back, neckwear = look.neckwear_parts(j, pose)

    def L(parts):
        return render_layer(parts, canvas)

    def LA(layers):
        return "".join(render_layer(p, canvas) for p in layers)

    out = []
    if view == "side":
        out += [LA(arms["b"]), L(legs["b"]), *pose.extras_mid, L(hair_back), L(neckwear_back),
                L(legs["a"]), L(skirt), L(torso), L(neckwear), L(head), L(hair_front), L(headwear),
                LA(arms["a"])]
    elif view == "back":
        out += [*pose.extras_mid, L(legs["a"]), L(legs["b"]), L(skirt), L(neckwear_back), L(torso),
                L(neckwear)]
        if pose.arms_behind_head:
            out += [LA(arms["a"]), LA(arms["b"]), L(head), L(hair_front), L(hair_back), L(headwear)]
        else:
            out += [L(head), L(hair_front), L(hair_back), L(headwear), LA(arms["a"]), LA(arms["b"])]
    else:
        out += [*pose.extras_mid, L(hair_back), L(neckwear_back), L(legs["a"]), L(legs["b"]), L(skirt),
                L(torso), L(neckwear)]
        if pose.arms_behind_head:
            out += [LA(arms["a"]), LA(arms["b"]), L(head), L(hair_front), L(headwear)]
        else:
            out += [L(head), L(hair_front), L(headwear), LA(arms["a"]), LA(arms["b"])]
    body = "".join(x for x in out if x)
    if pose.hide_below is not None:
        cid = canvas.uid()
        y = pose.hide_below
        body = (f'<clipPath id="{cid}"><rect x="-300" y="-400" width="600" height="{400 + y:.2f}"/></clipPath>'
                f'<g clip-path="url(#{cid})">{body}</g>')
    return "".join(pose.extras_back) + body + "".join(pose.extras_front) + "".join(pose.extras_top)
