"""A character's look: skin, hair, face, clothes and props, drawn onto the parts of a posed figure.

Look.*_parts(joints, pose) return the Parts of one layer; _figure.draw_figure orders the layers.
Clothes are described by a few words (top "blazer", lower "trousers", sleeves "long", shoes "boot")
so that one character can wear club, pool and beach outfits with the same face and hair.
"""

from dataclasses import dataclass, replace

from sunreef_assets.palette import darken, lighten, mix, resolve
from sunreef_assets.svg import PathBuilder, num

from characters import _face
from characters import _hair
from characters import _props
from characters._figure import Body, limb_parts
from characters._rig import (Part, capsule, ellipse_path, rounded_poly, poly, rot, sub, detail_path, fill_path,
                  fill_ellipse, LIGHT, SHADE)

FAR = 0.16      # far limbs seen from the side are this much darker

FULL_BODY = ("dress", "gown", "robe", "swimsuit", "apron_dress")
SKIN_TOPS = ("bare", "swimsuit", "tankini", "bikini")


@dataclass
class Look:
    name: str
    body: Body
    skin: str
    hair: str = "short"
    hair_colour: str = "#5A3A2A"
    hair_accent: str = "coral"
    lashes: bool = False
    marks: tuple = ()             # freckles, moustache, beard, stubble, blush, lines
    glasses: str = None           # round, rect, shades
    lips: str = None
    top: str = "tee"
    top_colour: str = "white"
    trim: str = "white"           # collars, shirt under a jacket, sashes
    accent: str = "coral"         # ties, badges, ribbons
    pattern: str = None
    sleeves: str = "short"        # none, cap, short, long
    sleeve_colour: str = None
    lower: str = "trousers"       # trousers, shorts, trunks, skirt, swim, none
    lower_colour: str = "ink_soft"
    lower_pattern: str = None
    shoes: str = "shoe"           # shoe, boot, heel, sandal, bare, sneaker
    shoe_colour: str = "ink"
    head: tuple = ()              # cowboy, veil, fin_cap, heart_shades, visor, sunflower, headset, shades_up, flower, goggles
    head_colour: str = None
    neck: tuple = ()              # lei, lanyard, binoculars, headphones, towel, whistle, pearls, badge, tote
    neck_colour: str = None
    prop: str = None              # held in hand 'a': rose, briefcase, fan
    prop_colour: str = None
    signature: str = "coral"

    def variant(self, **changes):
        return replace(self, **changes)

    # ------------------------------------------------------------------------------- helpers

    def _far(self, colour, far):
        return darken(colour, FAR) if far else colour

    def _shaded(self, shape, colour, angle, k=3.0, flip=False):
        """A shape with its own shade, for garment pieces drawn inside a part's clip."""
        lx, ly = rot(LIGHT[0] * k, LIGHT[1] * k, -angle)
        if flip:
            lx = -lx
        return (fill_path(shape, darken(resolve(colour), SHADE))
                + f'<path d="{shape}" fill="{resolve(colour)}" transform="translate({num(lx)} {num(ly)})"/>')

    def lower_worn(self):
        """What covers the legs: a dress or a robe comes with bare legs unless shorts are worn under it."""
        if self.top in FULL_BODY and self.lower == "trousers":
            return "none"
        return self.lower

    def sleeve_fill(self):
        if self.sleeve_colour:
            return self.sleeve_colour
        if self.top in ("vest",):
            return self.trim
        return self.top_colour

    # ------------------------------------------------------------------------------- legs

    def leg_parts(self, s, j, pose):
        b = self.body
        far = pose.view == "side" and s == "b"
        hip = j.hips[s]
        knee, ankle, l1, l2 = j.legs[s]
        skin = self._far(self.skin, far)
        lower = self.lower_worn()
        covered_thigh = lower in ("trousers", "shorts", "trunks")
        thigh_fill = self._far(self.lower_colour, far) if covered_thigh else skin
        shin_fill = self._far(self.lower_colour, far) if lower == "trousers" else skin
        w = b.leg_w
        thigh_w = w + (1.5 if lower in ("shorts", "trunks") else 0)
        up, lo, a1, a2, l1, l2 = limb_parts("leg_" + s, hip, knee, ankle, thigh_w, w * 0.92, w * 0.82,
                                            thigh_fill, shin_fill, far)
        if lower in ("shorts", "trunks"):
            # The hem of the shorts: an outline along the rounded end of the thigh piece.
            r = w * 0.46
            up.details.append(detail_path(PathBuilder().M(-thigh_w / 2, l1 - 1).Q(0, l1 + r * 1.2, thigh_w / 2, l1 - 1).d))
            if self.lower_pattern == "stripe":
                up.clip.append(fill_path(poly([(-thigh_w, l1 - 6), (thigh_w, l1 - 6), (thigh_w, l1 - 3.5),
                                               (-thigh_w, l1 - 3.5)]), self.trim))
        if self.shoes == "boot":
            lo.clip.append(self._shaded(poly([(-w, l2 * 0.35), (w, l2 * 0.35), (w, l2 + 8), (-w, l2 + 8)]),
                                        self._far(self.shoe_colour, far), a2, 2.2))
            lo.details.append(detail_path(PathBuilder().M(-w * 0.46, l2 * 0.35).L(w * 0.46, l2 * 0.35).d))
        foot = self.foot_part(s, ankle, pose, far)
        return [lo, up, foot]

    def foot_part(self, s, ankle, pose, far):
        angle = pose.foot_angle.get(s, 0.0)
        view = pose.view
        colour = {"bare": self.skin, "sandal": self.skin}.get(self.shoes, self.shoe_colour)
        colour = self._far(colour, far)
        if view == "side":
            shape = rounded_poly([(5.0, -2.5), (4.5, 4.5), (-9.5, 4.5), (-10.0, 1.0), (-4.0, -1.5)], [3, 2, 3, 3, 3])
            hl = (-4, 0.5, 3, 1.2, 0.45)
        else:
            sgn = -1 if s == "a" else 1
            shape = ellipse_path(sgn * 1.0, 2.3, 6.2, 4.2)
            hl = (sgn * 1 - 2.2, 0.6, 2.6, 1.2, 0.45)
            if view == "back":
                hl = None
        details = []
        if self.shoes == "sandal":
            details.append(detail_path(PathBuilder().M(-4.5, 0.5).L(4.5, 0.5).d, colour=self._far(self.shoe_colour, far), width=2.4))
        elif self.shoes == "sneaker":
            details.append(detail_path(PathBuilder().M(-5, 3.5).L(5, 3.5).d, colour=self.signature, width=1.8))
        elif self.shoes == "heel" and view == "side":
            details.append(fill_path(poly([(2.5, 4), (5, 4), (5, 8), (3.2, 8)]), colour))
        return Part("foot_" + s, shape, colour, ankle[0], ankle[1], angle, shade=1.6, highlight=hl, details=details)

    # ------------------------------------------------------------------------------- arms

    def arm_parts(self, s, j, pose):
        """The arm as one layer, or two layers (upper arm, then forearm and hand) when folded."""
        b = self.body
        far = pose.view == "side" and s == "b"
        sh = j.shoulders[s]
        elbow, wrist, l1, l2 = j.arms[s]
        skin = self._far(self.skin, far)
        sleeve = self._far(self.sleeve_fill(), far)
        sleeves = "none" if self.top in SKIN_TOPS + ("tank",) else self.sleeves
        upper_fill = sleeve if sleeves in ("short", "long", "cap") else skin
        lower_fill = sleeve if sleeves == "long" else skin
        w = b.arm_w
        up_w = w + (1.8 if sleeves in ("short", "cap") else 0.6 if sleeves == "long" else 0)
        up, lo, a1, a2, l1, l2 = limb_parts("arm_" + s, sh, elbow, wrist, up_w, w * 0.9, w * 0.8,
                                            upper_fill, lower_fill, far)
        if sleeves == "cap":
            up.clip.append(self._shaded(poly([(-w, l1 * 0.45), (w, l1 * 0.45), (w, l1 + 6), (-w, l1 + 6)]), skin, a1, 2))
            up.details.append(detail_path(PathBuilder().M(-up_w / 2, l1 * 0.45).Q(0, l1 * 0.45 + 2.5, up_w / 2, l1 * 0.45).d))
        elif sleeves == "short":
            up.details.append(detail_path(PathBuilder().M(-up_w / 2, l1 - 0.5).Q(0, l1 + up_w * 0.55, up_w / 2, l1 - 0.5).d))
        elif sleeves == "long" and self.top in ("blazer", "robe"):
            cuff = self.trim if self.top == "blazer" else self.top_colour
            lo.clip.append(self._shaded(poly([(-w, l2 - 3), (w, l2 - 3), (w, l2 + 8), (-w, l2 + 8)]),
                                        self._far(cuff, far), a2, 1.5))
        hand_shape = pose.hand_shape.get(s, "mitt")
        hand = _props.hand(s, wrist, a2, self._far(self.skin, far), hand_shape, b.hand_r, pose.view)
        held = pose.hold.get(s)
        if held is None and s == "a" and pose.prop and self.prop:
            held = self.prop
        behind, front = _props.held(held, wrist, a2, self, pose, far) if held else ([], [])
        bend = abs(((a2 - a1) + 180) % 360 - 180)
        if bend > 95:
            return [[up], [*behind, lo, hand, *front]]
        return [[*behind, lo, up, hand, *front]]

    # ------------------------------------------------------------------------------- torso

    def torso_geometry(self, view):
        b = self.body
        if view == "side":
            return b.depth, b.depth - 1.2, b.depth - 0.5
        return b.chest, b.waist, b.hips

    def torso_shape(self, view):
        T = self.body.torso
        top, waist, hips = self.torso_geometry(view)
        pts = [(-top, -T), (top, -T), (waist, -T * 0.45), (hips, -1), (hips - 1, 5), (-hips + 1, 5), (-hips, -1),
               (-waist, -T * 0.45)]
        if view == "side":
            pts = [(-top + 1, -T), (top, -T), (waist + 0.5, -T * 0.45), (hips, -1), (hips - 1, 5), (-hips + 1, 5),
                   (-hips, -1), (-waist - 1, -T * 0.5)]
        return rounded_poly(pts, [8, 8, 6, 3, 3, 3, 3, 6])

    def torso_parts(self, j, pose):
        b = self.body
        view = pose.view
        T = b.torso
        px, py = j.pelvis
        ang = j.lean
        top_w, waist_w, hip_w = self.torso_geometry(view)
        shape = self.torso_shape(view)
        fx = -top_w * 0.42 if view == "side" else 0.0          # where the front middle line is
        base = self.skin if self.top in SKIN_TOPS else self.top_colour
        clip, details = [], []
        sh = lambda d, c, k=3.0: clip.append(self._shaded(d, c, ang, k))
        wide = top_w + 6
        waist_y = -T * 0.16
        # Lower garment band (trousers, shorts, trunks, swim bottoms, skirt waistband).
        banded = self.top not in FULL_BODY or (self.top == "swimsuit" and self.lower in ("shorts", "trunks"))
        if banded and self.lower in ("trousers", "shorts", "trunks", "swim", "skirt"):
            y0 = waist_y + (4.5 if self.lower == "swim" else 0)
            sh(poly([(-wide, y0), (wide, y0), (wide, 12), (-wide, 12)]), self.lower_colour)
            if self.lower_pattern == "stripe":
                clip.append(fill_path(poly([(-wide, y0 + 2.5), (wide, y0 + 2.5), (wide, y0 + 4.5), (-wide, y0 + 4.5)]),
                                      self.trim))
            details.append(detail_path(PathBuilder().M(-hip_w + 0.5, y0).Q(fx, y0 + 1.2, hip_w - 0.5, y0).d))
            if self.lower == "trousers" and self.top in ("shirt", "blazer", "vest", "polo"):
                # A belt with a buckle.
                clip.append(fill_path(poly([(-wide, y0), (wide, y0), (wide, y0 + 3), (-wide, y0 + 3)]),
                                      mix(self.lower_colour, "ink", 0.45)))
                if view != "back":
                    clip.append(fill_path(rounded_poly([(fx - 2.5, y0 - 0.5), (fx + 2.5, y0 - 0.5), (fx + 2.5, y0 + 3.5),
                                                        (fx - 2.5, y0 + 3.5)], 1), "sun"))
        top = self.top
        neck_y = -T
        if top in SKIN_TOPS:
            if top == "bare":
                if view != "back":
                    details.append(fill_ellipse(fx + (1 if view == "side" else 0), -T * 0.28, 1.0, 1.4,
                                                mix(self.skin, "trunk_dark", 0.55)))
            elif top == "swimsuit":
                suit = rounded_poly([(-wide, -T * 0.66), (fx - 3, -T * 0.6), (fx, -T * 0.52), (fx + 3, -T * 0.6),
                                     (wide, -T * 0.66), (wide, 12), (-wide, 12)], 2)
                if view == "back":
                    suit = poly([(-wide, -T * 0.55), (wide, -T * 0.55), (wide, 12), (-wide, 12)])
                sh(suit, self.top_colour)
                self._pattern(clip, view, T, fx, -T * 0.55)
                for sx in ((-top_w + 4, -top_w + 7) if view != "side" else ()), ((top_w - 7, top_w - 4) if view != "side" else ()):
                    if sx:
                        clip.append(fill_path(poly([(sx[0], -T - 2), (sx[1], -T - 2), (sx[1] + 1, -T * 0.6), (sx[0] + 1, -T * 0.6)]),
                                              self.top_colour))
                if view == "side":
                    clip.append(fill_path(poly([(1, -T - 2), (4, -T - 2), (3, -T * 0.6), (0, -T * 0.6)]), self.top_colour))
                details.append(detail_path(PathBuilder().M(-top_w + 0.5, -T * 0.64).Q(fx - 3, -T * 0.58, fx, -T * 0.5)
                                           .Q(fx + 3, -T * 0.58, top_w - 0.5, -T * 0.64).d, width=1.6)
                               if view == "front" else "")
            elif top in ("tankini", "bikini"):
                bottom = -T * 0.2 if top == "tankini" else -T * 0.45
                piece = rounded_poly([(-wide, -T * 0.68), (fx, -T * 0.56), (wide, -T * 0.68), (wide, bottom),
                                      (-wide, bottom)], 2)
                if view == "back":
                    piece = poly([(-wide, -T * 0.62), (wide, -T * 0.62), (wide, -T * 0.45), (-wide, -T * 0.45)])
                sh(piece, self.top_colour)
                self._pattern(clip, view, T, fx, -T * 0.6)
                for x in ((-top_w + 5, top_w - 5) if view != "side" else (1.5,)):
                    clip.append(fill_path(poly([(x - 1.5, -T - 2), (x + 1.5, -T - 2), (x + 1.5, -T * 0.62), (x - 1.5, -T * 0.62)]),
                                          self.top_colour))
        else:
            self._pattern(clip, view, T, fx, None)
            if top == "tank":
                for sgn in (-1, 1):
                    clip.append(self._shaded(ellipse_path(sgn * (top_w + 3), -T + 2, 6.5, 9), self.skin, ang, 2))
        # Neckline and garment details (not seen from behind).
        if view != "back":
            self._front_details(top, view, T, fx, top_w, clip, details, ang)
        else:
            if top in ("shirt", "hawaiian", "polo", "blazer"):
                details.append(fill_path(PathBuilder().M(-6, -T - 1).Q(0, -T + 3.5, 6, -T - 1).L(5, -T - 2).L(-5, -T - 2).Z().d,
                                         self.trim if top == "blazer" else lighten(self.top_colour, 0.15)))
        torso = Part("torso", shape, base, px, py, ang, clip=clip, details=details,
                     highlight=(fx - top_w * 0.45, -T * 0.7, top_w * 0.35, T * 0.18, 0.35), shade=3.2)
        neck = Part("neck", capsule(b.neck + 7, 10, 10), self.skin, j.neck[0], j.neck[1] + 2,
                    j.head_angle + 180, shade=1.5)
        return [neck, torso]

    def _pattern(self, clip, view, T, fx, clip_top):
        p = self.pattern
        if not p:
            return
        if p == "flowers":
            spots = [(-9, -T * 0.8), (5, -T * 0.7), (-3, -T * 0.42), (10, -T * 0.35), (-11, -T * 0.2), (2, -T * 0.1),
                     (12, -T * 0.85), (-6, -T * 0.05)]
            for x, y in spots:
                if clip_top is not None and y < clip_top:
                    continue
                clip.append(_props.flower(x, y, 3.4, self.accent))
        elif p == "dots":
            for i, (x, y) in enumerate([(-8, -T * 0.8), (4, -T * 0.7), (-3, -T * 0.45), (9, -T * 0.42), (-10, -T * 0.2),
                                        (3, -T * 0.15), (11, -T * 0.8)]):
                if clip_top is not None and y < clip_top:
                    continue
                clip.append(fill_ellipse(x, y, 1.9, 1.9, self.accent))
        elif p == "stripes":
            for k in range(6):
                y = -T + 3 + k * 6
                if clip_top is not None and y < clip_top:
                    continue
                clip.append(fill_path(poly([(-30, y), (30, y), (30, y + 2.6), (-30, y + 2.6)]), self.accent))
        elif p == "star" and view != "back":
            from sunreef_assets.svg import rounded_star
            clip.append(f'<path d="{rounded_star(fx + (0 if view != "side" else -1), -T * 0.55, 5.6, 2.6)}" '
                        f'fill="{resolve(self.accent)}" stroke="{resolve("ink")}" stroke-width="1.4"/>')
        elif p == "chevron" and view != "back":
            clip.append(fill_path(poly([(-20, -T * 0.62), (fx, -T * 0.38), (20, -T * 0.62), (20, -T * 0.5),
                                        (fx, -T * 0.26), (-20, -T * 0.5)]), self.accent))
        elif p == "sequins":
            for x, y in [(-8, -T * 0.75), (6, -T * 0.62), (-2, -T * 0.35), (9, -T * 0.22), (-10, -T * 0.15)]:
                clip.append(_props.glint(x, y, 2.6))

    def _front_details(self, top, view, T, fx, top_w, clip, details, ang):
        side = view == "side"
        if top in ("tee", "rash", "tank", "dress", "gown", "apron_dress", "polo", "shirt", "hawaiian"):
            if top in ("tee", "rash"):
                d = PathBuilder().M(fx - 6, -T - 1).Q(fx, -T + 6, fx + 6, -T - 1).Z().d
                clip.append(fill_path(d, self.skin))
                details.append(detail_path(PathBuilder().M(fx - 6, -T).Q(fx, -T + 6, fx + 6, -T).d))
            elif top == "tank":
                d = PathBuilder().M(fx - 7, -T - 1).Q(fx, -T + 9, fx + 7, -T - 1).Z().d
                clip.append(fill_path(d, self.skin))
                details.append(detail_path(PathBuilder().M(fx - 7, -T).Q(fx, -T + 9, fx + 7, -T).d))
            elif top in ("dress", "gown", "apron_dress"):
                d = (PathBuilder().M(fx - 9, -T - 2).L(fx - 8, -T * 0.78).Q(fx - 4, -T * 0.62, fx, -T * 0.7)
                     .Q(fx + 4, -T * 0.62, fx + 8, -T * 0.78).L(fx + 9, -T - 2).Z().d)
                clip.append(fill_path(d, self.skin))
                details.append(detail_path(PathBuilder().M(fx - 8, -T * 0.78).Q(fx - 4, -T * 0.62, fx, -T * 0.7)
                                           .Q(fx + 4, -T * 0.62, fx + 8, -T * 0.78).d, width=1.8))
                # Waist sash.
                clip.append(fill_path(poly([(-30, -T * 0.3), (30, -T * 0.3), (30, -T * 0.18), (-30, -T * 0.18)]), self.trim))
                if top == "apron_dress":
                    apron = rounded_poly([(fx - 7, -T * 0.62), (fx + 7, -T * 0.62), (fx + 9, 12), (fx - 9, 12)], 2)
                    clip.append(self._shaded(apron, "white", ang, 2))
                    details.append(detail_path(apron, width=1.6))
            else:   # collared shirts
                d = PathBuilder().M(fx - 5, -T - 1).L(fx, -T + 7).L(fx + 5, -T - 1).Z().d
                clip.append(fill_path(d, self.skin))
                collar_colour = self.trim if top != "hawaiian" else lighten(self.top_colour, 0.25)
                if top == "polo":
                    collar_colour = self.trim
                for sgn in ((-1, 1) if not side else (-1, 1)):
                    c = PathBuilder().M(fx, -T + 6).L(fx + sgn * 8, -T - 1).L(fx + sgn * 3, -T - 1).Z().d
                    clip.append(fill_path(c, collar_colour))
                    details.append(detail_path(c, width=1.6))
                if top != "hawaiian":
                    for k in range(3 if top == "shirt" else 1):
                        details.append(fill_ellipse(fx, -T * 0.62 + k * 7, 1.2, 1.2, "ink"))
        elif top in ("blazer", "vest"):
            # Shirt showing in the V of the jacket, a tie or a bow tie, lapels.
            v = PathBuilder().M(fx - 8, -T - 1).L(fx, -T * 0.4).L(fx + 8, -T - 1).Z().d
            clip.append(fill_path(v, self.trim))
            if "bowtie" in self.neck or self.accent_tie() == "bow":
                details.append(_props.bow_tie(fx, -T + 3.5, self.accent))
            else:
                details.append(_props.tie(fx, -T + 2.5, T * 0.5, self.accent))
            for sgn in (-1, 1):
                details.append(detail_path(PathBuilder().M(fx + sgn * 8, -T - 1).L(fx, -T * 0.4).d, width=1.8))
                lap = PathBuilder().M(fx + sgn * 8, -T - 0.5).L(fx + sgn * 3.5, -T * 0.62).L(fx + sgn * 7.5, -T * 0.72).Z().d
                clip.append(fill_path(lap, darken(self.top_colour, 0.15)))
            details.append(fill_ellipse(fx + 1.5, -T * 0.3, 1.3, 1.3, "ink"))
            details.append(fill_ellipse(fx + 1.5, -T * 0.15, 1.3, 1.3, "ink"))
        elif top == "robe":
            v = PathBuilder().M(fx - 7, -T - 1).L(fx + 1, -T * 0.3).L(fx + 7, -T - 1).Z().d
            clip.append(fill_path(v, self.trim))
            for sgn in (-1, 1):
                details.append(detail_path(PathBuilder().M(fx + sgn * 7, -T - 1).L(fx + 1, -T * 0.3).d, width=1.8))
            clip.append(fill_path(poly([(-30, -T * 0.22), (30, -T * 0.22), (30, -T * 0.1), (-30, -T * 0.1)]),
                                  darken(self.top_colour, 0.2)))

    def accent_tie(self):
        return "bow" if self.top == "vest" or "bowtie" in self.neck else "long"

    # ------------------------------------------------------------------------------- skirt

    def skirt_parts(self, j, pose):
        kind = None
        if self.top in ("dress", "apron_dress"):
            kind, colour = "knee", self.top_colour
        elif self.top == "gown":
            kind, colour = "long", self.top_colour
        elif self.top == "robe":
            kind, colour = "knee", self.top_colour
        elif self.top == "swimsuit" and self.lower == "skirt":
            kind, colour = "short", self.lower_colour
        elif self.lower == "skirt":
            kind, colour = "knee", self.lower_colour
        if not kind:
            return []
        b = self.body
        px, py = j.pelvis
        ang = j.lean
        view = pose.view
        top_w, waist_w, hip_w = self.torso_geometry(view)
        # The hem follows the feet: wide enough to cover where the knees go.
        fa = rot(*sub(j.legs["a"][0], j.pelvis), -ang)
        fb = rot(*sub(j.legs["b"][0], j.pelvis), -ang)
        length = {"short": b.leg * 0.36, "knee": b.leg * 0.62, "long": b.leg + b.ankle - 3}[kind]
        if kind == "long":
            ka = rot(*sub(j.legs["a"][1], j.pelvis), -ang)
            kb = rot(*sub(j.legs["b"][1], j.pelvis), -ang)
            left = min(ka[0], kb[0]) - 7
            right = max(ka[0], kb[0]) + 7
            length = min(length, max(ka[1], kb[1]) - 2)
        else:
            left = min(fa[0], fb[0]) - 8
            right = max(fa[0], fb[0]) + 8
        left = min(left, -hip_w - 3) + pose.skirt_flow
        right = max(right, hip_w + 3) + pose.skirt_flow
        y0 = -b.torso * 0.3
        shape = rounded_poly([(-waist_w, y0), (waist_w, y0), (hip_w + 1, 0), (right, length), (left, length),
                              (-hip_w - 1, 0)], [3, 3, 6, 3, 3, 6])
        details = []
        if kind in ("knee", "long") and self.top != "robe":
            for x in (-0.35, 0.3):
                xx = left + (right - left) * (0.5 + x)
                details.append(detail_path(PathBuilder().M(xx * 0.35, 3).Q(xx * 0.9, length * 0.5, xx, length - 1).d,
                                           colour=darken(colour, 0.35), width=1.5))
        clip = []
        if self.top == "gown" and self.pattern == "sequins":
            for x, y in [(-6, length * 0.3), (5, length * 0.55), (-3, length * 0.8), (8, length * 0.2)]:
                clip.append(_props.glint(x, y, 2.4))
        return [Part("skirt", shape, colour, px, py, ang, details=details, clip=clip, shade=3.0,
                     highlight=(left * 0.5, length * 0.3, 3, length * 0.25, 0.3))]

    # ------------------------------------------------------------------------------- head

    def head_geometry(self):
        b = self.body
        return 0.0, -(b.neck + b.head_ry), b.head_rx, b.head_ry

    def head_parts(self, j, pose):
        b = self.body
        cx, cy, R, Q = self.head_geometry()
        hx, hy = j.neck
        ang = j.head_angle
        view = pose.view
        ears = []
        shape = ellipse_path(cx, cy, R, Q)
        details = []
        if view == "side":
            ears.append(Part("ear", ellipse_path(cx + R * 0.32, cy + 2.5, 4.2, 5.2), self.skin, hx, hy, ang, shade=1.2,
                             outline=0))
            shape = ellipse_path(cx, cy, R, Q)
            nose = Part("nose", ellipse_path(cx - R + 0.8, cy + 5.2, 3.3, 3.0), self.skin, hx, hy, ang, shade=0)
        else:
            for sgn in (-1, 1):
                ears.append(Part("ear", ellipse_path(cx + sgn * (R - 0.5), cy + 3, 4.2, 5.0), self.skin, hx, hy, ang,
                                 shade=1.2))
            nose = None
        if view != "back":
            brow = darken(self.hair_colour, 0.35) if self.hair not in ("none", "bald") else mix(self.hair_colour, "ink", 0.5)
            details.append(_face.face(pose.face, view, cx, cy, R, pose.look, brow, self.lashes, self.marks,
                                      self.glasses if "shades_up" not in self.head else None, self.lips, self.skin))
            if view == "side":
                details.append(detail_path(PathBuilder().M(cx + R * 0.32 + 0.5, cy + 0.5).Q(cx + R * 0.32 - 1.5, cy + 3,
                                                                                          cx + R * 0.32 + 0.5, cy + 5).d,
                                           colour=darken(self.skin, 0.35), width=1.4))
        if "beard" in self.marks and view != "back":
            ox = -4 if view == "side" else 0
            beard = (PathBuilder().M(cx - R + 3 + ox * 0.5, cy + 2).Q(cx - R + 4 + ox, cy + Q + 3, cx + ox, cy + Q + 3.5)
                     .Q(cx + R - 4 + ox * 0.2, cy + Q + 3, cx + R - 3, cy + 2).Q(cx + R * 0.3 + ox, cy + Q * 0.55,
                                                                               cx + ox, cy + Q * 0.62)
                     .Q(cx - R * 0.3 + ox, cy + Q * 0.55, cx - R + 3 + ox * 0.5, cy + 2).Z().d)
            details.insert(0, fill_path(beard, self.hair_colour) + detail_path(beard, width=1.6))
        if "stubble" in self.marks and view != "back":
            ox = -4 if view == "side" else 0
            details.insert(0, fill_path(ellipse_path(cx + ox, cy + Q * 0.62, R * 0.62, Q * 0.36),
                                        mix(self.skin, self.hair_colour, 0.3)))
        head = Part("head", shape, self.skin, hx, hy, ang, details=details,
                    highlight=(cx - R * 0.45, cy - Q * 0.5, R * 0.32, Q * 0.2, 0.45), shade=3.5)
        parts = ears + [head]
        if nose:
            parts.append(nose)
        return parts

    def hair_parts(self, j, pose):
        cx, cy, R, Q = self.head_geometry()
        hx, hy = j.neck
        ang = j.head_angle
        h = _hair.Head(cx, cy, R, Q, pose.view)
        if "fin_cap" in self.head:
            return [], []
        back, front = _hair.style(self.hair, h, self.hair_colour, self.hair_accent)
        if "veil_crown" in self.head:
            # Behind the hair seen from the front and side; over it seen from behind.
            veil = _props.veil_back(self, pose.view)
            back.insert(len(back) if pose.view == "back" else 0, veil)

        def parts(items, name):
            out = []
            for item in items:
                pname, d, colour, det = item
                hl = None
                if pname in ("crown", "afro", "puff"):
                    hl = (cx - R * 0.35, cy - Q * 0.72, R * 0.3, Q * 0.12, 0.4)
                if pname == "veil":
                    out.append(Part(name + "_veil", d, colour, hx, hy, ang, details=det + [detail_path(d, width=1.8)],
                                    shade=1.5, outline=0, opacity=0.78))
                    continue
                out.append(Part(name + "_" + pname, d, colour, hx, hy, ang, details=det, highlight=hl, shade=2.5))
            return out
        return parts(back, "hair_back"), parts(front, "hair")

    def headwear_parts(self, j, pose):
        out = []
        for item in self.head:
            out += _props.headwear(item, self, j, pose)
        return out

    def neckwear_parts(self, j, pose):
        back, front = [], []
        for item in self.neck:
            b, f = _props.neckwear(item, self, j, pose)
            back += b
            front += f
        return back, front
