#!/usr/bin/env python3
"""Makes the dog icons: each breed's head and shoulders on a round badge.

usage: tools/icons/dog_icons.py [--out ASSETS_DIR] [--check]

Writes Sprite/DogIcon/<Asset>.svg for every breed below. The colours, ears and markings
are those of the park's dog models (src/content/dogs/dog_breeds.cpp), so the icon shows
the dog that walks in the park; change both together.

  --check    write nothing; exit 1 when a file differs from what would be written

The drawing keeps to what the game's SVG reader draws: paths, circles and ellipses with
flat fills, opacity and round-joined strokes (no clipping, masks, filters or text), so
everything that must stay inside the badge is built from the badge's own arc.
"""
import argparse
import math
import sys
from pathlib import Path

INK = "#3D3450"
WHITE = "#FFFFFF"
TONGUE = "#F27E93"
INNER_EAR = "#F2A9A6"
TAG = "#FFC93C"

# The model's defaults (dog_look.h).
MARKING = "#2E2A34"
LIGHT = "#FFF8EA"
EYE = "#2B2233"
NOSE = "#2A222C"

RED, BLUE, YELLOW, GREEN = "#F2705E", "#5B9BE6", "#F7C948", "#56C15B"
PURPLE, PINK, TEAL = "#C45CF0", "#FF8FB8", "#3FC1B0"

OUTLINE = 6  # the interface icons' silhouette weight
DETAIL = 4  # their inner lines

C = 64  # badge centre
BADGE_R = 57


def breed(asset, coat, collar, ears, **kw):
    d = dict(asset=asset, coat=coat, collar=collar, ears=ears, marking=MARKING, light=LIGHT, eye=EYE,
             nose=NOSE, markings=set(), ear_size=1.0, muzzle=0.34, muzzle_width=1.0, head=1.0, fluff=0.0,
             top_knot=False, tongue=False, head_width=1.0, wrinkles=False)
    d.update(kw)
    return d


BREEDS = [
    breed("Dog_Beagle", "#D98E4A", RED, "long", tongue=True,
          markings={"saddle", "light_muzzle", "chest", "face_blaze", "dark_ears"}),
    breed("Dog_Corgi", "#E8893A", BLUE, "pointy", ear_size=1.35, tongue=True,
          markings={"light_muzzle", "chest", "face_blaze"}),
    breed("Dog_Labrador", "#8C5B3C", YELLOW, "floppy", ear_size=0.9, tongue=True),
    breed("Dog_Dachshund", "#B55A2C", GREEN, "long", muzzle=0.46, muzzle_width=0.85, head_width=0.9,
          markings={"dark_ears"}),
    breed("Dog_BorderCollie", "#34303B", RED, "folded", ear_size=1.15, fluff=0.5,
          markings={"face_blaze", "light_muzzle", "chest"}),
    breed("Dog_Pug", "#E6C293", TEAL, "folded", marking="#3A3036", ear_size=0.85, muzzle=0.1, muzzle_width=1.3,
          head=1.07, tongue=True, wrinkles=True, markings={"mask"}),
    breed("Dog_Dalmatian", "#FAF6F0", RED, "floppy", marking="#2E2A33", markings={"spots"}),
    breed("Dog_ShibaInu", "#D9783A", PURPLE, "pointy", light="#FFF1DC", ear_size=0.95, muzzle=0.3, fluff=0.3,
          markings={"light_muzzle", "chest", "eyebrows"}),
    breed("Dog_GoldenRetriever", "#E0A052", BLUE, "floppy", light="#F6D29A", ear_size=1.1, fluff=0.55,
          tongue=True, markings={"chest"}),
    breed("Dog_Pomeranian", "#F3A23F", PINK, "pointy", light="#FFD59A", ear_size=0.7, muzzle=0.14, fluff=1.0,
          head=1.04, markings={"chest"}),
    breed("Dog_Poodle", "#F0C39A", PINK, "long", ear_size=1.05, muzzle=0.42, muzzle_width=0.85, head_width=0.92,
          top_knot=True),
    breed("Dog_Husky", "#7C8697", RED, "pointy", eye="#7CC8F2", ear_size=1.05, fluff=0.45,
          markings={"light_muzzle", "chest", "eyebrows", "face_blaze"}),
    breed("Dog_Chihuahua", "#FBEFDD", PURPLE, "bat", marking="#D08A48", muzzle=0.12, head=1.14,
          markings={"patches", "dark_ears"}),
    breed("Dog_GermanShepherd", "#C98945", BLUE, "pointy", marking="#2F2A2E", ear_size=1.3, muzzle=0.42,
          markings={"saddle", "mask"}),
]


# ---- colours ----

def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def hexc(c):
    return "#" + "".join(f"{max(0, min(255, round(v))):02X}" for v in c)


def shade(colour, amount):
    """Towards white for a positive amount, towards black for a negative one (as the models)."""
    target = 255 if amount > 0 else 0
    return hexc([v + (target - v) * abs(amount) for v in rgb(colour)])


def mix(a, b, t):
    return hexc([x + (y - x) * t for x, y in zip(rgb(a), rgb(b))])


def brightness(colour):
    r, g, b = rgb(colour)
    return 0.299 * r + 0.587 * g + 0.114 * b


# ---- drawing ----

def f(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pt(p):
    return f"{f(p[0])} {f(p[1])}"


def style(fill, stroke=None, width=OUTLINE, extra=""):
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
    return s + extra


def on_circle(r, deg, cx=C, cy=C):
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def on_ellipse(cx, cy, rx, ry, deg):
    a = math.radians(deg)
    return (cx + rx * math.cos(a), cy + ry * math.sin(a))


class Svg:
    def __init__(self):
        self.parts = []

    def add(self, text):
        self.parts.append(text)

    def path(self, d, fill, stroke=None, width=OUTLINE, extra=""):
        self.add(f'<path d="{d}" {style(fill, stroke, width, extra)}/>')

    def circle(self, c, r, fill, stroke=None, width=OUTLINE, extra=""):
        self.add(f'<circle cx="{f(c[0])}" cy="{f(c[1])}" r="{f(r)}" {style(fill, stroke, width, extra)}/>')

    def ellipse(self, c, rx, ry, fill, stroke=None, width=OUTLINE, rotate=0, extra=""):
        t = f' transform="rotate({f(rotate)} {f(c[0])} {f(c[1])})"' if rotate else ""
        self.add(f'<ellipse cx="{f(c[0])}" cy="{f(c[1])}" rx="{f(rx)}" ry="{f(ry)}"{t} '
                 f'{style(fill, stroke, width, extra)}/>')

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n' +
                "".join(self.parts) + "\n</svg>\n")


def scallops(points, bulge):
    """Arcs that bulge outward between successive points: a fluffy edge."""
    out = []
    for a, b in zip(points, points[1:]):
        d = math.dist(a, b)
        out.append(f"A{f(d * bulge)} {f(d * bulge)} 0 0 1 {pt(b)}")
    return " ".join(out)


def cloud(cx, cy, rx, ry, n, bulge=0.62, a0=0.0, a1=360.0):
    pts = [on_ellipse(cx, cy, rx, ry, a0 + (a1 - a0) * i / n) for i in range(n + 1)]
    return f"M{pt(pts[0])} " + scallops(pts, bulge) + " Z"


# ---- the dog ----

class Dog:
    def __init__(self, b):
        self.b = b
        m = b["markings"]
        self.m = m
        self.coat = b["coat"]
        self.dark = brightness(self.coat) < 80
        self.ear_colour = (b["marking"] if ("mask" in m or "spots" in m)
                           else shade(self.coat, -0.2) if "dark_ears" in m else self.coat)
        if self.dark and brightness(self.ear_colour) < 80:  # a black ear on a black head would vanish
            self.ear_colour = shade(self.ear_colour, 0.14)
        # Head: an ellipse; everything on the face is placed from it.
        k = b["head"]
        self.hx, self.hy = C, 60
        self.rx, self.ry = 33 * k * b["head_width"], 30 * k
        # Muzzle: longer snouts read taller and narrower from the front.
        ml = b["muzzle"]
        self.mrx = (15 + 10 * ml) * b["muzzle_width"]
        self.mry = 8 + 20 * ml
        self.mcx = C
        self.mcy = self.hy + self.ry * 0.42 + self.mry * 0.35
        self.eye_y = self.hy - self.ry * 0.12
        self.eye_dx = self.rx * 0.48
        self.eye_r = 6.2 if ml > 0.2 else 7.4
        self.light = b["light"]
        self.chest = self.light if "chest" in m else self.coat

    # Layers from the back.
    def draw(self):
        s = Svg()
        self.badge(s)
        if self.b["fluff"] >= 0.9:
            self.mane(s)
        self.shoulders(s)
        if self.b["fluff"] > 0:
            self.ruff(s)
        self.collar(s)
        s.circle((C, C), BADGE_R, "none", INK)  # tidies every edge cut by the badge
        if self.b["ears"] in ("pointy", "bat"):
            self.upright_ears(s)
        if self.b["top_knot"]:
            self.top_knot(s)
        self.head(s)
        if self.b["ears"] in ("floppy", "long"):
            self.hanging_ears(s)
        if self.b["ears"] == "folded":
            self.folded_ears(s)
        self.face(s)
        self.tag(s)
        return s.text()

    def badge(self, s):
        tint = mix(self.b["collar"], WHITE, 0.7)
        s.circle((C, C), BADGE_R, tint)
        s.circle((C, C - 6), BADGE_R - 12, mix(self.b["collar"], WHITE, 0.8))

    def shoulders(self, s):
        b = self.b
        top = f"C{pt((106, 78))} {pt((92, 74))} {pt((64, 74))} C{pt((36, 74))} {pt((22, 78))} {pt(on_circle(BADGE_R, 152))}"
        if b["top_knot"]:  # the poodle is woolly to the shoulder
            pts = [on_circle(BADGE_R, 28), (104, 80), (88, 75), (64, 74), (40, 75), (24, 80), on_circle(BADGE_R, 152)]
            top = scallops(pts, 0.62)
        d = f"M{pt(on_circle(BADGE_R, 28))} {top} A{BADGE_R} {BADGE_R} 0 0 0 {pt(on_circle(BADGE_R, 28))} Z"
        s.path(d, self.coat, INK)
        if "saddle" in self.m:
            for sign in (-1, 1):
                x = lambda v: C + sign * (v - C)
                a_out, a_in = (152, 128) if sign < 0 else (28, 52)
                p_out, p_in = on_circle(BADGE_R, a_out), on_circle(BADGE_R, a_in)
                d = (f"M{pt(p_out)} C{pt((x(22), 78))} {pt((x(36), 74))} {pt((x(54), 74))} "
                     f"C{pt((x(50), 88))} {pt((x(40), 96))} {pt(p_in)} "
                     f"A{BADGE_R} {BADGE_R} 0 0 {1 if sign < 0 else 0} {pt(p_out)} Z")
                s.path(d, b["marking"])
        if "chest" in self.m:
            p0, p1 = on_circle(BADGE_R, 118), on_circle(BADGE_R, 62)
            d = (f"M{pt(p1)} C{pt((96, 100))} {pt((86, 84))} {pt((64, 84))} "
                 f"C{pt((42, 84))} {pt((32, 100))} {pt(p0)} A{BADGE_R} {BADGE_R} 0 0 0 {pt(p1)} Z")
            s.path(d, self.light)
        if "spots" in self.m:
            for c, r in (((32, 100), 4), ((44, 108), 3.2), ((99, 95), 5), ((86, 108), 3.5), ((106, 84), 2.6)):
                s.circle(c, r, b["marking"])
        if "patches" in self.m:
            s.ellipse((90, 100), 10, 7, b["marking"], rotate=-20)
            s.ellipse((34, 96), 5, 4, b["marking"], rotate=20)

    def ruff(self, s):
        fl = self.b["fluff"]
        colour = self.chest
        rx, ry = 30 + 10 * fl, 14 + 6 * fl
        s.path(cloud(C, 86, rx, ry, 9, 0.6, 5, 175), colour, INK, DETAIL)

    def mane(self, s):
        # A ball of fluff: the ruff reaches right round the head.
        s.path(cloud(C, 60, 44, 40, 16, 0.6, -90, 270), self.coat, INK)

    def collar(self, s):
        col = self.b["collar"]
        d = (f"M{pt((34, 86))} Q{pt((64, 104))} {pt((94, 86))} L{pt((95, 95))} "
             f"Q{pt((64, 114))} {pt((33, 95))} Z")
        s.path(d, col, INK, DETAIL)

    def tag(self, s):
        s.circle((C, 106), 5.5, TAG, INK, DETAIL)

    def upright_ears(self, s):
        b = self.b
        bat = b["ears"] == "bat"
        z = b["ear_size"]
        for sign in (-1, 1):
            x = lambda v: C + sign * (v - C)
            top = self.hy - self.ry
            if bat:
                base_in, base_out, tip = (C - 8, top + 5), (self.hx - self.rx + 2, self.hy - 6), (6, 10)
            else:
                base_in, base_out = (C - 10, top + 4), (self.hx - self.rx + 1, self.hy - self.ry * 0.45)
                tip = (self.hx - self.rx * 0.9 - 7 * (z - 1), 36 - 24 * z)
            base_in, base_out, tip = [(x(p[0]), p[1]) for p in (base_in, base_out, tip)]
            mid = ((base_in[0] + base_out[0]) / 2, (base_in[1] + base_out[1]) / 2)
            s.path(f"M{pt(base_out)} L{pt(tip)} L{pt(base_in)} Z", self.ear_colour, INK)
            inner = [(mid[0] + (p[0] - mid[0]) * 0.55, mid[1] + (p[1] - mid[1]) * 0.62 + 3) for p in (base_out, tip, base_in)]
            s.path(f"M{pt(inner[0])} L{pt(inner[1])} L{pt(inner[2])} Z", INNER_EAR)

    def hanging_ears(self, s):
        b = self.b
        long = b["ears"] == "long"
        z = b["ear_size"]
        length = (46 if long else 32) * z
        for sign in (-1, 1):
            x = lambda v: C + sign * (v - C)
            top = self.hy - self.ry * 0.72
            root = (x(46), top - 2)
            bottom = top + length
            if b["top_knot"]:  # the poodle's ears are as woolly as its top knot
                s.path(cloud(x(32), top + length * 0.55, 12, length * 0.5, 10, 0.62, -90, 270), self.ear_colour, INK)
                continue
            d = (f"M{pt(root)} C{pt((x(30), top - 6))} {pt((x(22 - (1 if long else 0)), top + length * 0.3))} "
                 f"{pt((x(22), bottom - 8))} C{pt((x(22), bottom + 3))} {pt((x(36), bottom + 3))} "
                 f"{pt((x(38), bottom - 8))} C{pt((x(40), top + length * 0.5))} {pt((x(44), top + 10))} "
                 f"{pt(root)} Z")
            s.path(d, self.ear_colour, INK)

    def folded_ears(self, s):
        b = self.b
        z = b["ear_size"]
        for sign in (-1, 1):
            x = lambda v: C + sign * (v - C)
            top = self.hy - self.ry
            p_in = (x(52), top + 3)
            p_out = (x(36 - 2 * z), top + 12)
            fold = (x(34 - 10 * z), top - 6 * z)
            tip = (x(24 - 6 * z), top + 14 * z)
            d = (f"M{pt(p_in)} Q{pt((x(44), top - 8 * z))} {pt(fold)} L{pt(tip)} "
                 f"Q{pt((x(34), top + 12))} {pt(p_out)} Z")
            s.path(d, self.ear_colour, INK)

    def top_knot(self, s):
        colour = shade(self.coat, 0.1)
        s.path(cloud(C, self.hy - self.ry + 2, 22, 14, 10, 0.62, -90, 270), colour, INK)

    def head(self, s):
        b = self.b
        hx, hy, rx, ry = self.hx, self.hy, self.rx, self.ry
        s.ellipse((hx, hy), rx, ry, self.coat)
        m = self.m
        if "light_muzzle" in m:
            # Light cheeks: the lower face below a line under the eyes.
            a = 18
            p0, p1 = on_ellipse(hx, hy, rx, ry, 180 - a), on_ellipse(hx, hy, rx, ry, a)
            d = (f"M{pt(p1)} A{f(rx)} {f(ry)} 0 0 1 {pt(p0)} "
                 f"C{pt((hx - rx * 0.6, self.eye_y + 4))} {pt((hx - 12, self.eye_y + 2))} {pt((hx, self.eye_y + 10))} "
                 f"C{pt((hx + 12, self.eye_y + 2))} {pt((hx + rx * 0.6, self.eye_y + 4))} {pt(p1)} Z")
            s.path(d, self.light)
        if "face_blaze" in m:
            top = hy - ry + 2
            d = (f"M{pt((hx - 9, self.mcy - 4))} C{pt((hx - 5, self.eye_y))} {pt((hx - 4, top + 8))} {pt((hx, top))} "
                 f"C{pt((hx + 4, top + 8))} {pt((hx + 5, self.eye_y))} {pt((hx + 9, self.mcy - 4))} Z")
            s.path(d, self.light)
        if "mask" in m:
            a = 28
            p0, p1 = on_ellipse(hx, hy, rx, ry, 180 - a), on_ellipse(hx, hy, rx, ry, a)
            if b["muzzle"] < 0.2:  # a flat face: the mask is the whole lower face
                d = (f"M{pt(p1)} A{f(rx)} {f(ry)} 0 0 1 {pt(p0)} "
                     f"C{pt((hx - rx * 0.5, self.eye_y + 2))} {pt((hx - 10, self.eye_y + 6))} {pt((hx, self.eye_y + 6))} "
                     f"C{pt((hx + 10, self.eye_y + 6))} {pt((hx + rx * 0.5, self.eye_y + 2))} {pt(p1)} Z")
            else:  # the shepherd's dark muzzle runs up the bridge of the nose
                p0, p1 = on_ellipse(hx, hy, rx, ry, 180 - 62), on_ellipse(hx, hy, rx, ry, 62)
                d = (f"M{pt(p1)} A{f(rx)} {f(ry)} 0 0 1 {pt(p0)} "
                     f"C{pt((hx - 20, self.mcy - 6))} {pt((hx - 7, self.eye_y + 6))} {pt((hx, self.eye_y))} "
                     f"C{pt((hx + 7, self.eye_y + 6))} {pt((hx + 20, self.mcy - 6))} {pt(p1)} Z")
            s.path(d, b["marking"])
        if "spots" in m:
            for c, r in (((hx - 19, hy - 17), 4.5), ((hx + 14, hy - 22), 3.5), ((hx + 24, hy - 6), 3.2)):
                s.circle(c, r, b["marking"])
        if "eyebrows" in m:
            for sign in (-1, 1):
                s.ellipse((hx + sign * self.eye_dx * 0.9, self.eye_y - 10), 4.2, 3, self.light, rotate=sign * 12)
        # The shaded underside, as the interface icons shade their round shapes.
        d = (f"M{pt((hx - rx, hy))} A{f(rx)} {f(ry)} 0 0 0 {pt((hx + rx, hy))} "
             f"A{f(rx)} {f(ry * 0.72)} 0 0 1 {pt((hx - rx, hy))} Z")
        s.path(d, INK, extra=' opacity="0.14"')
        s.ellipse((hx, hy), rx, ry, "none", INK)

    def face(self, s):
        b = self.b
        m = self.m
        if "mask" in m:
            muzzle = b["marking"]
        elif "light_muzzle" in m or "face_blaze" in m:
            muzzle = self.light
        else:
            muzzle = shade(self.coat, 0.22)
        # Eyes.
        for sign in (-1, 1):
            c = (C + sign * self.eye_dx, self.eye_y)
            r = self.eye_r
            if self.dark:
                s.circle(c, r + 1.5, shade(self.coat, 0.14))
            if brightness(b["eye"]) > 120:  # a light iris round a dark pupil
                s.circle(c, r + 0.6, b["eye"], INK, 2.5)
                s.circle(c, r * 0.5, INK)
            else:
                s.circle(c, r, INK if not self.dark else "#1E1A24")
            s.circle((c[0] + r * 0.33, c[1] - r * 0.36), r * 0.36, WHITE)
            s.circle((c[0] - r * 0.38, c[1] + r * 0.4), r * 0.16, WHITE, extra=' opacity="0.8"')
            if "mask" not in m:  # a touch of blush below each eye; it would only muddy a mask
                s.ellipse((C + sign * (self.eye_dx + 5), c[1] + r + 5), 5, 3, TONGUE, extra=' opacity="0.35"')
        # Muzzle, nose and mouth.
        s.ellipse((self.mcx, self.mcy), self.mrx, self.mry, muzzle, INK, DETAIL)
        if b["wrinkles"]:  # over the flat face
            for dy, w in ((-22, 8), (-17, 11)):
                y = self.hy + dy
                s.path(f"M{pt((C - w, y + 2))} Q{pt((C, y - 2))} {pt((C + w, y + 2))}", "none", INK, 3,
                       extra=' opacity="0.45"')
        nose_w = 8 + 3 * b["muzzle_width"]
        ny = self.mcy - self.mry * 0.45
        nose = (f"M{pt((C - nose_w, ny - 3))} Q{pt((C, ny - 7))} {pt((C + nose_w, ny - 3))} "
                f"Q{pt((C + nose_w * 0.6, ny + 6))} {pt((C, ny + 6))} Q{pt((C - nose_w * 0.6, ny + 6))} "
                f"{pt((C - nose_w, ny - 3))} Z")
        lines = shade(muzzle, 0.42) if brightness(muzzle) < 80 else INK
        if lines == INK:
            s.path(nose, INK)
        else:
            s.path(nose, "#1E1A24", lines, 2)
        s.ellipse((C - nose_w * 0.35, ny - 2.5), 2.6, 1.5, WHITE, extra=' opacity="0.8"')
        my = ny + 6
        mouth_y = min(self.mcy + self.mry * 0.55, my + 8)
        if b["tongue"]:
            s.path(f"M{pt((C - 6, mouth_y))} Q{pt((C - 6, mouth_y + 12))} {pt((C, mouth_y + 12))} "
                   f"Q{pt((C + 6, mouth_y + 12))} {pt((C + 6, mouth_y))} Z", TONGUE, INK, 3)
        s.path(f"M{pt((C, my))} L{pt((C, mouth_y))} M{pt((C - 9, mouth_y - 2))} Q{pt((C - 4.5, mouth_y + 3))} "
               f"{pt((C, mouth_y))} Q{pt((C + 4.5, mouth_y + 3))} {pt((C + 9, mouth_y - 2))}", "none", lines, 3.5)


def build(b):
    return Dog(b).draw()


def main():
    here = Path(__file__).resolve()
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=str(here.parents[2] / "assets"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    folder = Path(args.out) / "Sprite" / "DogIcon"
    stale = []
    for b in BREEDS:
        path = folder / (b["asset"] + ".svg")
        text = build(b)
        if args.check:
            if not path.exists() or path.read_text() != text:
                stale.append(path.name)
            continue
        folder.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    if args.check:
        known = {b["asset"] + ".svg" for b in BREEDS}
        stale += [p.name for p in folder.glob("*.svg") if p.name not in known]
        for name in stale:
            print(f"{name} differs from what {here.name} makes", file=sys.stderr)
        return 1 if stale else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
