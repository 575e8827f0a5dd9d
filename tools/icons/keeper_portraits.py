#!/usr/bin/env python3
"""Makes the park keeper's portraits for the tutorial's dialogue: one per expression.

usage: tools/icons/keeper_portraits.py [--out ASSETS_DIR] [--check]

Writes Sprite/Actor/Actor_Keeper_<Expression>.svg. She is drawn as the park's people are
built: a big round head, rosy cheeks, a ranger's hat with a coral band, a green keeper's
shirt with a coral neckerchief and a coin-gold badge, and a braid over her shoulder.

  --check    write nothing; exit 1 when a file differs from what would be written

Only what the game's SVG reader draws: paths, circles and ellipses with flat fills,
opacity and round-joined strokes.
"""
import argparse
import sys
from pathlib import Path

INK = "#3D3450"
SKIN = "#F5C9A6"
SKIN_SHADE = "#E8AE8A"
CHEEK = "#F59A9A"
HAIR = "#A0522D"
HAIR_SHADE = "#7E3F22"
HAT = "#D9A15E"
HAT_SHADE = "#B77E42"
BAND = "#F2705E"
SHIRT = "#4FA36A"
SHIRT_SHADE = "#3F8756"
SCARF = "#F2705E"
SCARF_SHADE = "#D4574A"
GOLD = "#FFC93C"
GOLD_SHADE = "#E8A92A"
WHITE = "#FFFFFF"
SUN = "#F7C948"

W, H = 380, 443
LINE = 7  # silhouette
FINE = 5  # inner lines


def stroke(width=LINE):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def shape(d, fill, width=LINE):
    return f'<path d="{d}" fill="{fill}" {stroke(width)}/>'


def flat(d, fill, opacity=1.0):
    op = f' opacity="{opacity}"' if opacity < 1 else ""
    return f'<path d="{d}" fill="{fill}"{op}/>'


def line(d, width=FINE):
    return f'<path d="{d}" fill="none" {stroke(width)}/>'


def circle(cx, cy, r, fill, width=LINE, outline=True):
    s = f" {stroke(width)}" if outline else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{s}/>'


def ellipse(cx, cy, rx, ry, fill, opacity=1.0):
    op = f' opacity="{opacity}"' if opacity < 1 else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{op}/>'


def sparkle(cx, cy, r):
    q = r * 0.28
    d = (f"M{cx} {cy - r} Q{cx + q} {cy - q} {cx + r} {cy} Q{cx + q} {cy + q} {cx} {cy + r} "
         f"Q{cx - q} {cy + q} {cx - r} {cy} Q{cx - q} {cy - q} {cx} {cy - r} Z")
    return shape(d, SUN, 4)


# ---------------------------------------------------------------- the figure


def back_hair():
    return [shape("M96 178 C88 250 92 300 120 318 L260 318 C288 300 292 250 284 178 Z", HAIR)]


def body():
    parts = [
        shape("M26 452 C26 360 80 322 190 322 C300 322 354 360 354 452 Z", SHIRT),
        flat("M300 340 C336 360 350 400 352 452 L300 452 Z", SHIRT_SHADE),
        # the pocket and its button
        shape("M96 382 H150 V420 Q123 432 96 420 Z", SHIRT_SHADE, FINE),
        # neck and neckerchief
        shape("M164 270 H216 V326 Q190 340 164 326 Z", SKIN, FINE),
        shape("M128 318 Q190 346 252 318 L236 352 Q190 372 144 352 Z", SCARF),
        shape("M178 350 L202 350 L214 402 L190 390 L166 402 Z", SCARF_SHADE, FINE),
        # the keeper's badge: a gold shield with a paw
        shape("M232 384 H278 V410 Q278 428 255 436 Q232 428 232 410 Z", GOLD, FINE),
        ellipse(255, 414, 8, 7, GOLD_SHADE),
        ellipse(245, 401, 3.6, 4.2, GOLD_SHADE),
        ellipse(252, 397, 3.6, 4.2, GOLD_SHADE),
        ellipse(259, 397, 3.6, 4.2, GOLD_SHADE),
        ellipse(266, 401, 3.6, 4.2, GOLD_SHADE),
    ]
    return parts


def braid():
    # Over her left shoulder, three plaits and a coral tie.
    return [
        circle(282, 290, 19, HAIR),
        circle(288, 322, 18, HAIR),
        circle(292, 352, 16, HAIR),
        shape("M280 368 L304 368 L300 380 L284 380 Z", BAND, FINE),
        shape("M284 380 Q292 400 300 380 Z", HAIR, FINE),
    ]


def head():
    return [
        circle(100, 208, 20, SKIN),
        circle(280, 208, 20, SKIN),
        circle(190, 196, 94, SKIN),
        flat("M118 246 C140 292 240 292 262 246 C250 282 130 282 118 246 Z", SKIN_SHADE, 0.6),
        # the fringe, swept to one side under the hat
        shape("M104 170 C112 118 200 104 268 132 C284 150 288 170 286 186 C256 160 220 150 186 156 "
              "C158 160 130 170 104 190 Z", HAIR),
        flat("M190 150 C220 146 256 156 280 176 L284 160 C262 140 226 134 190 140 Z", HAIR_SHADE, 0.7),
    ]


def hat():
    return [
        shape("M128 124 C126 64 160 40 190 40 C220 40 254 64 252 124 Z", HAT),
        flat("M190 44 C214 46 246 66 248 120 L226 120 C226 80 212 54 190 44 Z", HAT_SHADE, 0.7),
        line("M190 46 C184 70 184 96 190 122", FINE),
        shape("M128 104 H252 V126 H128 Z", BAND, FINE),
        shape("M46 132 C60 108 120 114 190 114 C260 114 320 108 334 132 C318 150 62 150 46 132 Z", HAT),
        flat("M56 136 C110 146 270 146 324 136 C300 150 80 152 56 136 Z", HAT_SHADE),
        circle(160, 115, 10, GOLD, FINE),
    ]


def cheeks():
    out = [ellipse(132, 240, 19, 11, CHEEK, 0.75), ellipse(248, 240, 19, 11, CHEEK, 0.75)]
    for x, y in ((122, 230), (132, 226), (142, 231), (238, 231), (248, 226), (258, 230)):
        out.append(ellipse(x, y, 2.2, 2.2, SKIN_SHADE))
    out.append(ellipse(190, 226, 7, 5, SKIN_SHADE))
    return out


# ---------------------------------------------------------------- faces


def eye_open(cx, cy, big=False):
    rx, ry = (13, 18) if big else (11, 15)
    return [ellipse(cx, cy, rx, ry, INK), circle(cx - 4, cy - 6, 4.5 if big else 4, WHITE, outline=False),
            circle(cx + 4, cy + 6, 2, WHITE, outline=False)]


def eye_closed(cx, cy):
    return [line(f"M{cx - 13} {cy + 3} Q{cx} {cy - 13} {cx + 13} {cy + 3}", 6)]


def eye_wink(cx, cy):
    return [line(f"M{cx - 13} {cy - 2} Q{cx} {cy + 10} {cx + 13} {cy - 2}", 6)]


def brows(left_lift=0, right_lift=0):
    return [line(f"M142 {178 - left_lift} Q156 {170 - left_lift} 172 {176 - left_lift}", 5),
            line(f"M208 {176 - right_lift} Q224 {170 - right_lift} 238 {178 - right_lift}", 5)]


def mouth_smile():
    return [line("M170 248 Q190 266 210 248", 6)]


def mouth_open_smile(wide=1.0):
    x0, x1 = 190 - 26 * wide, 190 + 26 * wide
    return [shape(f"M{x0} 244 Q190 252 {x1} 244 Q{x1 - 4} 282 190 284 Q{x0 + 4} 282 {x0} 244 Z", "#8E3B4A", FINE),
            flat(f"M{190 - 14 * wide} 274 Q190 262 {190 + 14 * wide} 274 Q190 284 {190 - 14 * wide} 274 Z", "#F27E93")]


def mouth_talk():
    return [shape("M176 250 Q190 246 204 250 Q204 270 190 272 Q176 270 176 250 Z", "#8E3B4A", FINE),
            flat("M182 266 Q190 260 198 266 Q190 272 182 266 Z", "#F27E93")]


def mouth_grin():
    return [shape("M164 246 Q190 256 218 242 Q212 274 190 276 Q168 274 164 246 Z", "#8E3B4A", FINE),
            flat("M168 248 Q190 256 216 244 L214 252 Q190 262 168 254 Z", WHITE)]


# ---------------------------------------------------------------- hands


def raised_finger():
    # Her right hand beside her face, the index finger up: "listen, this is how it works".
    return [
        shape("M338 452 C342 420 344 390 330 366 L296 380 C300 400 306 430 304 452 Z", SHIRT),
        shape("M302 336 C296 360 308 382 330 382 C352 382 360 360 352 336 Z", SKIN),
        shape("M304 344 L304 286 Q304 274 314 274 Q324 274 324 286 L324 342 Z", SKIN),
        line("M326 348 H350", FINE),
        line("M324 362 H350", FINE),
        line("M306 366 Q318 358 330 370", FINE),
    ]


def thumb_up():
    return [
        shape("M340 452 C344 420 346 394 334 372 L298 384 C302 404 308 430 306 452 Z", SHIRT),
        shape("M300 340 C298 366 308 384 332 384 C354 384 362 364 356 340 Z", SKIN),
        shape("M312 342 L316 300 Q318 288 330 290 Q340 294 336 308 L332 342 Z", SKIN),
        line("M306 354 H352", FINE),
        line("M306 368 H350", FINE),
    ]


def waving_hand():
    return [
        shape("M52 452 C46 420 44 392 54 364 L90 376 C84 400 80 430 82 452 Z", SHIRT),
        shape("M40 318 C30 352 46 376 70 378 C96 378 104 352 96 320 Z", SKIN),
        shape("M44 330 L34 282 Q32 270 42 268 Q52 268 54 280 L60 326 Z", SKIN, FINE),
        shape("M58 322 L56 270 Q56 258 66 258 Q76 258 76 270 L76 322 Z", SKIN, FINE),
        shape("M76 324 L82 276 Q84 264 94 266 Q102 270 100 282 L94 328 Z", SKIN, FINE),
    ]


EXPRESSIONS = {
    # warm and welcoming: the default
    "Happy": dict(eyes=lambda: eye_open(158, 204) + eye_open(222, 204), brows=brows(), mouth=mouth_smile()),
    # a big reveal: eyes wide, a wave and sparkles
    "Excited": dict(eyes=lambda: eye_open(158, 202, True) + eye_open(222, 202, True), brows=brows(8, 8),
                    mouth=mouth_open_smile(), hands=waving_hand(),
                    extra=[sparkle(40, 70, 20), sparkle(344, 62, 16), sparkle(330, 190, 11)]),
    # telling how something works
    "Explain": dict(eyes=lambda: eye_open(158, 204) + eye_open(222, 204), brows=brows(0, 8), mouth=mouth_talk(),
                    hands=raised_finger()),
    # well done: a wink and a thumb up
    "Wink": dict(eyes=lambda: eye_open(158, 204) + eye_wink(222, 206), brows=brows(4, 0), mouth=mouth_grin(),
                 hands=thumb_up(), extra=[sparkle(346, 120, 14)]),
    # delighted, eyes closed with joy
    "Cheer": dict(eyes=lambda: eye_closed(158, 206) + eye_closed(222, 206), brows=brows(6, 6),
                  mouth=mouth_open_smile(0.9)),
}


def portrait(expr):
    e = EXPRESSIONS[expr]
    parts = back_hair() + body() + braid() + head() + cheeks() + e["eyes"]() + e["brows"] + e["mouth"]
    parts += hat() + e.get("hands", []) + e.get("extra", [])
    body_text = "".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="-6 -6 {W + 12} {H + 6}">\n'
            f"{body_text}\n</svg>\n")


def main():
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=here.parent.parent / "assets")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    folder = args.out / "Sprite" / "Actor"
    stale = []
    for expr in EXPRESSIONS:
        path = folder / f"Actor_Keeper_{expr}.svg"
        text = portrait(expr)
        if args.check:
            if not path.exists() or path.read_text() != text:
                stale.append(path.name)
        else:
            folder.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
