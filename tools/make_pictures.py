#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws every built-in picture of Rodinné vorizi.

Writes into assets/pictures/:
  * the four picture sets (card faces): Image1..28.jpg (children's set with a
    religious theme), Image1..18ad.jpg (Advent), Image1..18va.jpg (Christmas),
    Image1..18ve.jpg (Easter);
  * the theme pictures of the five colour themes: card backs imgKarta1..5.jpg,
    sound-card faces imgKartaNota1..5.jpg, player badges imgHrac1..5.jpg, the
    on-turn badge imgHracAkt1.jpg, window backgrounds imgPoz1..4.jpg and
    ImgPoz5.jpg, and the plain grey field ImgPoz0.jpg;
and the contact sheet docs/picture-sets.png.  Finally it checks every file
(size, baseline or progressive JPEG, byte size) and that no motif repeats
within a set and no picture serves two cards, and prints a summary; the exit
code is non-zero when a check fails.

Run from anywhere with Debian's interpreter (it needs Debian's Pillow):

    /usr/bin/python3 tools/make_pictures.py            # draw, then check
    /usr/bin/python3 tools/make_pictures.py --check    # check only
    /usr/bin/python3 tools/make_pictures.py --table    # print the motif table

Motifs are emoji from Debian's fonts-noto-color-emoji (Noto Color Emoji,
Apache 2.0), some combined with shapes drawn here; lettering uses DejaVu.
The output is the same on every run (no randomness without a fixed seed).
"""

import io
import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageOps, ImageStat

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "pictures")
SHEET = os.path.join(ROOT, "docs", "picture-sets.png")

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
SANS_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SERIF_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"

LANCZOS = Image.Resampling.LANCZOS
BICUBIC = Image.Resampling.BICUBIC


# --------------------------------------------------------------------------
# small helpers

def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def rgba(hex_colour, alpha=255):
    return rgb(hex_colour) + (alpha,)


def mix(c1, c2, t):
    """The colour a fraction t of the way from c1 to c2 (hex strings or tuples)."""
    a = rgb(c1) if isinstance(c1, str) else c1
    b = rgb(c2) if isinstance(c2, str) else c2
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def vertical_gradient(size, top, bottom):
    w, h = size
    column = Image.new("RGB", (1, 256))
    for y in range(256):
        column.putpixel((0, y), mix(top, bottom, y / 255))
    return column.resize((w, h), BICUBIC)


def radial_gradient(size, centre, edge, reach=1.0):
    """centre colour in the middle fading to edge colour at the corners."""
    w, h = size
    mask = Image.radial_gradient("L")  # 256x256, 0 in the middle, 255 at r=128
    mask = mask.point(lambda v: min(255, round(v / reach)))
    mask = mask.resize((round(w * 1.42), round(h * 1.42)), BICUBIC)
    mask = mask.crop(((mask.width - w) // 2, (mask.height - h) // 2,
                      (mask.width - w) // 2 + w, (mask.height - h) // 2 + h))
    return Image.composite(Image.new("RGB", size, rgb(edge)), Image.new("RGB", size, rgb(centre)), mask)


def add_noise(img, amount, seed):
    """Very faint fixed grain, so that wide gradients do not show bands."""
    rnd = random.Random(seed)
    noise = Image.frombytes("L", img.size, rnd.randbytes(img.size[0] * img.size[1]))
    noise = noise.point(lambda v: 128 + round((v - 127.5) / 127.5 * amount))
    grey = Image.merge("RGB", (noise, noise, noise))
    # img + (noise - 128): done with add/subtract so it saturates correctly
    up = ImageChops.subtract(grey, Image.new("RGB", img.size, (128,) * 3))
    down = ImageChops.subtract(Image.new("RGB", img.size, (128,) * 3), grey)
    return ImageChops.subtract(ImageChops.add(img, up), down)


def crop_alpha(img):
    box = img.getchannel("A").getbbox()
    return img.crop(box) if box else img


def fit(img, box_w, box_h):
    """Scales an RGBA image to fit in box_w x box_h, keeping its shape."""
    scale = min(box_w / img.width, box_h / img.height)
    size = (max(1, round(img.width * scale)), max(1, round(img.height * scale)))
    return img.resize(size, LANCZOS if scale < 1 else BICUBIC)


def font(path, size):
    return ImageFont.truetype(path, size)


# --------------------------------------------------------------------------
# emoji

_emoji_font = None
_emoji_cache = {}


def emoji(ch):
    """One Noto Color Emoji glyph as a tightly cropped RGBA image (about 128 px)."""
    global _emoji_font
    if ch not in _emoji_cache:
        if _emoji_font is None:
            _emoji_font = ImageFont.truetype(EMOJI_FONT, 109)  # the size of its bitmaps
        im = Image.new("RGBA", (180, 180), (0, 0, 0, 0))
        ImageDraw.Draw(im).text((10, 10), ch, font=_emoji_font, embedded_color=True)
        im = crop_alpha(im)
        if im.width < 40 or im.height < 40:
            raise SystemExit(f"emoji {ch!r} did not render (missing from the font?)")
        _emoji_cache[ch] = im
    return _emoji_cache[ch].copy()


def combo(parts, size=1000):
    """Puts several pieces on one transparent canvas.

    parts: (piece, cx, cy, height) with the centre and height as fractions of
    the canvas; piece is an emoji string or an RGBA image.
    """
    canvas = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    for piece, cx, cy, h in parts:
        im = emoji(piece) if isinstance(piece, str) else piece
        im = fit(im, size * 4, size * h)
        canvas.alpha_composite(im, (round(cx * size - im.width / 2), round(cy * size - im.height / 2)))
    return crop_alpha(canvas)


def colourize(img, dark, middle, light):
    """Recolours an RGBA picture by its lightness, keeping its alpha."""
    grey = ImageOps.autocontrast(img.convert("L"), cutoff=1)
    out = ImageOps.colorize(grey, rgb(dark), rgb(light), mid=rgb(middle)).convert("RGBA")
    out.putalpha(img.getchannel("A"))
    return out


# --------------------------------------------------------------------------
# drawn motifs (drawn at 1024 px, then halved for smooth edges)

S = 1024


def canvas():
    img = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def finish(img):
    return crop_alpha(img.resize((S // 2, S // 2), LANCZOS))


def thick_line(d, points, width, fill):
    d.line(points, fill=fill, width=width, joint="curve")
    r = width / 2
    for x, y in (points[0], points[-1]):
        d.ellipse((x - r, y - r, x + r, y + r), fill=fill)


def rotated_ellipse(img, cx, cy, w, h, angle, fill, outline=None, width=0):
    pad = max(w, h) + 8
    piece = Image.new("RGBA", (pad, pad), fill[:3] + (0,))  # no dark fringe when rotated
    d = ImageDraw.Draw(piece)
    d.ellipse(((pad - w) / 2, (pad - h) / 2, (pad + w) / 2, (pad + h) / 2),
              fill=fill, outline=outline, width=width)
    piece = piece.rotate(angle, resample=BICUBIC)
    img.alpha_composite(piece, (round(cx - pad / 2), round(cy - pad / 2)))


def egg_points(cx, cy, a, b, narrow=0.14, n=120):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        s = math.sin(t)
        pts.append((cx + a * math.cos(t) * (1 + narrow * s), cy + b * s))
    return pts


def draw_ark():
    img, d = canvas()
    # the animals stand in the ark: drawn first, the hull covers their feet
    giraffe = fit(emoji("🦒"), 500, 560)
    img.alpha_composite(giraffe, (150, 680 - giraffe.height))
    elephant = fit(emoji("🐘"), 420, 340)
    img.alpha_composite(elephant, (560, 690 - elephant.height))
    # hull
    top, bottom = 600, 850
    d.polygon([(90, top - 60), (170, top), (854, top), (934, top - 60), (830, bottom), (194, bottom)],
              fill=rgba("#8B5A2B"))
    d.polygon([(90, top - 60), (170, top), (854, top), (934, top - 60), (922, top - 20), (102, top - 20)],
              fill=rgba("#B27A42"))
    for y in (top + 70, top + 140, top + 210):
        d.line([(130, y), (894, y)], fill=rgba("#6C4320"), width=12)
    d.polygon([(90, top - 60), (170, top), (194, bottom), (130, top + 100)], fill=rgba("#74481F"))
    d.polygon([(934, top - 60), (854, top), (830, bottom), (894, top + 100)], fill=rgba("#74481F"))
    for x in range(260, 780, 125):
        d.ellipse((x, top + 22, x + 30, top + 52), fill=rgba("#4E2E12"))
    # waves
    for row, colour in ((860, "#4FA3E0"), (910, "#2F7FC4")):
        pts = [(i, row + 20 * math.sin(i / 1024 * 6 * math.pi)) for i in range(0, 1025, 16)]
        d.polygon(pts + [(1024, row + 50), (0, row + 50)], fill=rgba(colour))
    return finish(img)


def draw_tablets():
    img, d = canvas()
    numerals = (("I", "II", "III", "IV", "V"), ("VI", "VII", "VIII", "IX", "X"))
    f = font(SERIF_BOLD, 62)
    for k, x0 in enumerate((130, 530)):
        x1 = x0 + 364
        d.rounded_rectangle((x0 + 10, 190, x1 + 10, 880), radius=30, fill=rgba("#6E6E7C"))
        d.pieslice((x0 + 10, 110, x1 + 10, 470), 180, 360, fill=rgba("#6E6E7C"))
        d.rounded_rectangle((x0, 180, x1, 870), radius=30, fill=rgba("#BDBDC8"))
        d.pieslice((x0, 100, x1, 460), 180, 360, fill=rgba("#BDBDC8"))
        d.pieslice((x0 + 28, 128, x1 - 28, 432), 180, 360, fill=rgba("#D2D2DB"))
        d.rectangle((x0 + 28, 280, x1 - 28, 842), fill=rgba("#D2D2DB"))
        for i, n in enumerate(numerals[k]):
            y = 330 + i * 104
            d.text(((x0 + x1) / 2, y), n, font=f, fill=rgba("#4A4A58"), anchor="mm")
    return finish(img)


def draw_cross(wood="#A0652F", light="#C58A4E", dark="#6E4120", rays=True):
    img, d = canvas()
    if rays:
        glow = Image.new("RGBA", (S, S), (0, 0, 0, 0))
        g = ImageDraw.Draw(glow)
        for i in range(16):
            a = 2 * math.pi * i / 16 + math.pi / 16
            g.polygon([(512, 380), (512 + 370 * math.cos(a - 0.1), 380 + 370 * math.sin(a - 0.1)),
                       (512 + 370 * math.cos(a + 0.1), 380 + 370 * math.sin(a + 0.1))],
                      fill=rgba("#FFD54F", 150))
        g.ellipse((272, 140, 752, 620), fill=rgba("#FFE082", 120))
        mask = Image.new("L", (S, S), 0)
        ImageDraw.Draw(mask).ellipse((192, 60, 832, 700), fill=255)
        glow.putalpha(ImageChops.multiply(glow.getchannel("A"), mask.filter(ImageFilter.GaussianBlur(60))))
        img.alpha_composite(glow)
    for box in ((442, 110, 582, 950), (232, 300, 792, 430)):
        d.rectangle((box[0] + 14, box[1] + 14, box[2] + 14, box[3] + 14), fill=rgba(dark))
        d.rectangle(box, fill=rgba(wood))
        d.rectangle((box[0], box[1], box[0] + 30, box[3]) if box[3] - box[1] > 300 else
                    (box[0], box[1], box[2], box[1] + 28), fill=rgba(light))
    for x in (500, 530):  # grain
        d.line([(x, 460), (x, 900)], fill=mix(wood, dark, 0.45) + (255,), width=6)
    return finish(img)


def draw_wreath():
    img, d = canvas()
    cx, cy = 512, 700
    d.ellipse((cx - 440, cy - 200, cx + 440, cy + 200), fill=rgba("#1E5E25"))
    rnd = random.Random(7)
    for i in range(150):
        a = 2 * math.pi * i / 150 + rnd.uniform(-0.05, 0.05)
        r = rnd.uniform(0.62, 0.97)
        x, y = cx + 400 * r * math.cos(a), cy + 180 * r * math.sin(a)
        colour = ("#2E7D32", "#388E3C", "#1B5E20", "#43A047")[i % 4]
        rotated_ellipse(img, x, y, 130, 46, -math.degrees(a) + 90 + rnd.uniform(-40, 40), rgba(colour))
    d.ellipse((cx - 230, cy - 95, cx + 230, cy + 95), fill=(0, 0, 0, 0))
    for i in range(10):
        a = 2 * math.pi * i / 10 + 0.3
        x, y = cx + 330 * math.cos(a), cy + 150 * math.sin(a)
        d.ellipse((x - 24, y - 24, x + 24, y + 24), fill=rgba("#D32F2F"))
        d.ellipse((x - 12, y - 16, x, y - 4), fill=rgba("#FF8A80"))
    # four candles: three violet, one pink; back ones first
    candles = ((330, 600, "#7B3FA0"), (694, 600, "#E27BB1"), (230, 730, "#7B3FA0"), (794, 730, "#7B3FA0"))
    for x, base, colour in candles:
        top = base - 330
        d.rounded_rectangle((x - 52, top, x + 52, base), radius=14, fill=rgba(colour))
        d.rectangle((x - 36, top + 10, x - 18, base - 10), fill=mix(colour, "#FFFFFF", 0.3) + (255,))
        d.line([(x, top), (x, top - 34)], fill=rgba("#3E2723"), width=10)
        halo = Image.new("RGBA", (S, S), (0, 0, 0, 0))
        ImageDraw.Draw(halo).ellipse((x - 50, top - 150, x + 50, top - 16), fill=rgba("#FFE082", 120))
        img.alpha_composite(halo)
        d.polygon([(x, top - 150), (x + 30, top - 60), (x, top - 26), (x - 30, top - 60)], fill=rgba("#FFB300"))
        d.ellipse((x - 30, top - 92, x + 30, top - 26), fill=rgba("#FFB300"))
        d.ellipse((x - 15, top - 75, x + 15, top - 36), fill=rgba("#FFF59D"))
    return finish(img)


def draw_mitre():
    img, d = canvas()
    red, gold, darkred = rgba("#C62828"), rgba("#F2C230"), rgba("#8E1B1B")
    # two ribbons hanging behind
    d.polygon([(350, 840), (450, 840), (440, 990), (340, 970)], fill=darkred)
    d.polygon([(574, 840), (674, 840), (684, 970), (584, 990)], fill=darkred)
    for x0, x1 in ((343, 443), (581, 681)):
        d.rectangle((x0, 925, x1, 948), fill=gold)
    # left side: a quarter arch from the brim up to the point
    pts = [(250 + 262 * (1 - math.cos(t * math.pi / 80)), 880 - 760 * math.sin(t * math.pi / 80)) for t in range(41)]
    right = [(S - x, y) for x, y in reversed(pts)]
    d.polygon(pts + right, fill=red)
    d.polygon([(250, 880), (774, 880), (774, 760), (250, 760)], fill=red)
    # gold trim: brim, middle band, cross
    d.rectangle((250, 790, 774, 880), fill=gold)
    d.rectangle((470, 150, 554, 790), fill=gold)
    d.rectangle((380, 390, 644, 470), fill=gold)
    d.ellipse((482, 400, 542, 460), fill=rgba("#1565C0"))
    for x in range(290, 760, 80):
        d.ellipse((x, 818, x + 34, 852), fill=rgba("#B71C1C"))
    return finish(img)


def draw_gingerbread():
    img, d = canvas()
    brown, icing = rgba("#B5652A"), rgba("#FFFFFF")
    thick_line(d, [(400, 470), (200, 600)], 170, brown)
    thick_line(d, [(624, 470), (824, 600)], 170, brown)
    thick_line(d, [(440, 700), (330, 900)], 180, brown)
    thick_line(d, [(584, 700), (694, 900)], 180, brown)
    d.rounded_rectangle((350, 380, 674, 780), radius=120, fill=brown)
    d.ellipse((362, 90, 662, 390), fill=brown)
    # icing: zigzags across the hands and feet
    for (x0, y0, x1, y1) in ((150, 560, 250, 650), (774, 560, 874, 650), (275, 840, 385, 930), (639, 840, 749, 930)):
        pts = [(x0 + (x1 - x0) * i / 6, y0 + (y1 - y0) * i / 6 + (28 if i % 2 else -28)) for i in range(7)]
        d.line(pts, fill=icing, width=16, joint="curve")
    d.ellipse((440, 190, 480, 236), fill=icing)
    d.ellipse((544, 190, 584, 236), fill=icing)
    d.arc((440, 210, 584, 320), 20, 160, fill=icing, width=16)
    for y, colour in ((470, "#D32F2F"), (560, "#2E7D32"), (650, "#D32F2F")):
        d.ellipse((484, y, 540, y + 56), fill=rgba(colour))
    return finish(img)


def draw_cut_apple():
    img, d = canvas()
    # stem and leaf above the cut half
    d.line([(512, 250), (540, 90)], fill=rgba("#6D4C41"), width=34)
    rotated_ellipse(img, 650, 130, 230, 110, 20, rgba("#43A047"))
    d = ImageDraw.Draw(img)
    d.line([(560, 150), (740, 110)], fill=rgba("#2E7D32"), width=8)
    # the apple cut across: red skin, two lobes at the top
    for box in ((110, 200, 560, 930), (464, 200, 914, 930), (150, 330, 874, 950)):
        d.ellipse(box, fill=rgba("#C62828"))
    for box in ((148, 238, 538, 895), (486, 238, 876, 895), (186, 360, 838, 914)):
        d.ellipse(box, fill=rgba("#FFF1C1"))
    cx, cy = 512, 590
    star = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        r = 240 if i % 2 == 0 else 100
        star.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d.polygon(star, fill=rgba("#9CCC65"))
    inner = [(cx + (x - cx) * 0.8, cy + (y - cy) * 0.8) for x, y in star]
    d.polygon(inner, fill=rgba("#E6EE9C"))
    for i in range(5):
        a = -math.pi / 2 + 2 * math.pi * i / 5
        x, y = cx + 120 * math.cos(a), cy + 120 * math.sin(a)
        rotated_ellipse(img, x, y, 130, 66, -math.degrees(a), rgba("#4E2A0E"))
        rotated_ellipse(img, x - 14 * math.cos(a), y - 14 * math.sin(a), 50, 20, -math.degrees(a), rgba("#8D6E63"))
    return finish(img)


def draw_walnut_boat():
    img, d = canvas()
    # water
    for row, colour in ((700, "#64B5F6"), (780, "#1E88E5")):
        pts = [(i, row + 26 * math.sin(i / 1024 * 5 * math.pi + row)) for i in range(0, 1025, 16)]
        d.polygon(pts + [(1024, row + 200), (0, row + 200)], fill=rgba(colour))
    # half walnut shell
    d.chord((170, 380, 854, 900), 0, 180, fill=rgba("#7B4A1E"))
    d.chord((200, 400, 824, 870), 0, 180, fill=rgba("#9C6430"))
    d.ellipse((170, 560, 854, 700), fill=rgba("#6B3F17"))
    d.ellipse((196, 574, 828, 682), fill=rgba("#C99A63"))
    tex = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    t = ImageDraw.Draw(tex)
    for k in range(6):  # the wrinkled shell
        x = 270 + k * 97
        t.arc((x - 70, 660, x + 70, 860), 15, 165, fill=rgba("#5E3612"), width=12)
        t.arc((x - 20, 720, x + 80, 820), 200, 340, fill=rgba("#B07A42"), width=9)
    t.arc((230, 600, 794, 880), 20, 160, fill=rgba("#5E3612"), width=12)
    shell = Image.new("L", (S, S), 0)
    ImageDraw.Draw(shell).chord((200, 400, 824, 870), 0, 180, fill=255)
    shell.paste(0, (0, 0, S, 650))
    img.paste(tex, (0, 0), ImageChops.multiply(tex.getchannel("A"), shell))
    # the little candle and its light
    glow = Image.new("RGBA", (S, S), rgba("#FFE082", 0))
    ImageDraw.Draw(glow).ellipse((330, 60, 694, 420), fill=rgba("#FFE082", 170))
    img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(50)))
    d.rounded_rectangle((470, 340, 554, 630), radius=10, fill=rgba("#E53935"))
    d.rectangle((482, 350, 500, 620), fill=rgba("#FF8A80"))
    d.line([(512, 340), (512, 305)], fill=rgba("#3E2723"), width=10)
    d.polygon([(512, 160), (546, 260), (512, 300), (478, 260)], fill=rgba("#FFB300"))
    d.ellipse((478, 226, 546, 300), fill=rgba("#FFB300"))
    d.ellipse((495, 244, 529, 290), fill=rgba("#FFF59D"))
    return finish(img)


def draw_kraslice():
    img, d = canvas()
    shape = egg_points(512, 540, 330, 440)
    d.polygon(shape, fill=rgba("#C62828"))
    deco = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    g = ImageDraw.Draw(deco)
    g.rectangle((0, 470, S, 610), fill=rgba("#FDD835"))
    g.rectangle((0, 490, S, 590), fill=rgba("#1565C0"))
    for x in range(150, 900, 76):
        g.ellipse((x, 515, x + 40, 565), fill=rgba("#FFFFFF"))
    for y0 in (300, 740):
        pts = [(x, y0 + (40 if (x // 60) % 2 else -40)) for x in range(100, 960, 60)]
        g.line(pts, fill=rgba("#FFFFFF"), width=22, joint="curve")
    for cx, cy in ((512, 190), (400, 880), (624, 880)):
        for k in range(6):
            a = 2 * math.pi * k / 6
            g.ellipse((cx + 48 * math.cos(a) - 30, cy + 48 * math.sin(a) - 30,
                       cx + 48 * math.cos(a) + 30, cy + 48 * math.sin(a) + 30), fill=rgba("#FDD835"))
        g.ellipse((cx - 26, cy - 26, cx + 26, cy + 26), fill=rgba("#FFFFFF"))
    mask = Image.new("L", (S, S), 0)
    ImageDraw.Draw(mask).polygon(shape, fill=255)
    img.paste(deco, (0, 0), ImageChops.multiply(deco.getchannel("A"), mask))
    shade = Image.new("L", (S, S), 0)
    ImageDraw.Draw(shade).ellipse((300, 110, 1000, 1080), fill=70)
    shade = ImageChops.multiply(shade.filter(ImageFilter.GaussianBlur(60)), mask)
    img.paste(Image.new("RGBA", (S, S), (60, 0, 0, 255)), (0, 0), ImageChops.subtract(shade, Image.new("L", (S, S), 20)))
    hl = Image.new("RGBA", (S, S), (255, 255, 255, 0))
    ImageDraw.Draw(hl).ellipse((300, 200, 400, 380), fill=(255, 255, 255, 110))
    img.alpha_composite(hl.filter(ImageFilter.GaussianBlur(14)))
    return finish(img)


def draw_pomlazka():
    wide = Image.new("RGBA", (2 * S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(wide)
    # ribbons at the tip, fluttering out
    colours = ("#E53935", "#FDD835", "#43A047", "#1E88E5", "#FB8C00")
    for k, colour in enumerate(colours):
        pts = []
        for i in range(0, 41):
            t = i / 40
            x = 1240 + 520 * t
            y = 512 + (k - 2) * 95 * t * 1.5 + 50 * math.sin(t * 3 * math.pi + k)
            pts.append((x, y))
        d.line(pts, fill=rgba(colour), width=62, joint="curve")
    # handle binding
    d.rounded_rectangle((160, 420, 470, 604), radius=60, fill=rgba("#8D5A2B"))
    for x in range(180, 470, 44):
        d.line([(x, 420), (x + 30, 604)], fill=rgba("#5E3A18"), width=14)
    # the plait
    for i in range(13):
        x = 480 + i * 62
        taper = 1 - i / 34
        up = i % 2 == 0
        rotated_ellipse(wide, x, 512 + (-30 if up else 30) * taper, round(215 * taper), round(122 * taper),
                        30 if up else -30, rgba("#D2A467" if up else "#A9763C"), outline=rgba("#6E4A20"), width=8)
    d.ellipse((1225, 480, 1290, 545), fill=rgba("#E53935"))
    wide = crop_alpha(wide)
    wide = wide.rotate(35, resample=BICUBIC, expand=True)
    return crop_alpha(fit(wide, S // 2, S // 2))


def draw_catkins():
    img, d = canvas()
    twigs = (
        [(420, 1000), (470, 620), (500, 330), (520, 60)],
        [(470, 620), (700, 420), (860, 230)],
        [(500, 330), (300, 150)],
    )
    for pts in twigs:
        d.line(pts, fill=rgba("#6D4C41"), width=40, joint="curve")

    def along(pts, t):
        seg = len(pts) - 1
        i = min(int(t * seg), seg - 1)
        u = t * seg - i
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        return x0 + (x1 - x0) * u, y0 + (y1 - y0) * u, math.degrees(math.atan2(y1 - y0, x1 - x0))

    buds = [(twigs[0], t, s) for t, s in ((0.42, 1), (0.6, -1), (0.78, 1), (1.0, 0))]
    buds += [(twigs[1], t, s) for t, s in ((0.5, -1), (1.0, 0))]
    buds += [(twigs[2], t, s) for t, s in ((0.45, 1), (1.0, 0))]
    for pts, t, side in buds:
        x, y, ang = along(pts, t)
        d.ellipse((x - 24, y - 24, x + 24, y + 24), fill=rgba("#7B3B22"))
    for pts, t, side in buds:
        x, y, ang = along(pts, t)
        tilt = ang + 40 * side  # leaning forward, away from the twig
        bx = x + 95 * math.cos(math.radians(tilt))
        by = y + 95 * math.sin(math.radians(tilt))
        rotated_ellipse(img, bx, by, 230, 120, -tilt, rgba("#A2A2AE"))
        rotated_ellipse(img, bx, by, 212, 102, -tilt, rgba("#D9D9E2"))
        rotated_ellipse(img, bx + 18 * math.cos(math.radians(tilt)) - 8, by + 18 * math.sin(math.radians(tilt)) - 10,
                        120, 44, -tilt, rgba("#FAFAFC"))
    return finish(img)


def draw_daffodil():
    img, d = canvas()
    d.line([(512, 560), (500, 1000)], fill=rgba("#388E3C"), width=40)
    d.polygon([(500, 1000), (300, 640), (330, 620), (520, 930)], fill=rgba("#43A047"))
    d.polygon([(510, 1000), (760, 700), (735, 680), (500, 930)], fill=rgba("#2E7D32"))
    cx, cy = 512, 400
    for k in range(6):
        a = 90 + k * 60
        x = cx + 165 * math.cos(math.radians(a))
        y = cy - 165 * math.sin(math.radians(a))
        rotated_ellipse(img, x, y, 300, 170, a, rgba("#FFE76A"), outline=rgba("#F2C230"), width=6)
    d = ImageDraw.Draw(img)
    d.ellipse((cx - 118, cy - 118, cx + 118, cy + 118), fill=rgba("#FB8C00"))
    for k in range(14):
        a = 2 * math.pi * k / 14
        d.ellipse((cx + 108 * math.cos(a) - 26, cy + 108 * math.sin(a) - 26,
                   cx + 108 * math.cos(a) + 26, cy + 108 * math.sin(a) + 26), fill=rgba("#FB8C00"))
    d.ellipse((cx - 84, cy - 84, cx + 84, cy + 84), fill=rgba("#E65100"))
    d.ellipse((cx - 46, cy - 46, cx + 46, cy + 46), fill=rgba("#FFB74D"))
    return finish(img)


def draw_moses_basket():
    """The baby looks out of the basket: the front of the basket (below the
    near edge of its opening) is laid over the baby again."""
    img = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    basket = fit(emoji("🧺"), 900, 660)
    bw, bh = basket.size
    bx, by = (S - bw) // 2, S - bh - 20
    img.alpha_composite(basket, (bx, by))
    baby = fit(emoji("👶"), 420, 420)
    img.alpha_composite(baby, ((S - baby.width) // 2, by + round(bh * 0.37) - round(baby.height * 0.86)))
    # the opening of the basket is an ellipse; its near edge hides the baby's chin
    cx, cy, rx, ry = bw * 0.5, bh * 0.30, bw * 0.37, bh * 0.075
    front = Image.new("L", (bw, bh), 0)
    fd = ImageDraw.Draw(front)
    fd.rectangle((0, cy, bw, bh), fill=255)
    fd.pieslice((cx - rx, cy - ry, cx + rx, cy + ry), 0, 180, fill=0)
    img.paste(basket, (bx, by), ImageChops.multiply(front, basket.getchannel("A")))
    return finish(img)


def star_points(cx, cy, r_out, r_in, n=5, turn=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = turn + math.pi * i / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def flame(d, x, y, h, core=True):
    """A candle flame standing on (x, y), h tall."""
    w = h * 0.42
    d.polygon([(x, y - h), (x + w / 2, y - h * 0.45), (x, y), (x - w / 2, y - h * 0.45)], fill=rgba("#FFB300"))
    d.ellipse((x - w / 2, y - h * 0.62, x + w / 2, y), fill=rgba("#FFB300"))
    if core:
        d.ellipse((x - w / 4, y - h * 0.5, x + w / 4, y - h * 0.05), fill=rgba("#FFF59D"))


def draw_advent_calendar():
    """A card calendar with 24 little windows; a few stand open."""
    img, d = canvas()
    d.rounded_rectangle((90, 150, 950, 960), radius=40, fill=rgba("#7A1E1E"))
    d.rounded_rectangle((70, 130, 930, 940), radius=40, fill=rgba("#C62828"))
    # a snowy roof line and a star at the top make it a picture, not an office calendar
    d.polygon([(70, 250), (500, 20), (930, 250)], fill=rgba("#2E7D32"))
    d.polygon([(150, 250), (500, 70), (850, 250)], fill=rgba("#43A047"))
    d.polygon(star_points(500, 165, 70, 30), fill=rgba("#FFD54F"))
    f = font(SANS_BOLD, 62)
    opened = {5, 12, 17}
    for i in range(24):
        r, c = divmod(i, 6)
        x0, y0 = 115 + c * 135, 290 + r * 160
        box = (x0, y0, x0 + 115, y0 + 140)
        if i + 1 in opened:
            d.rectangle(box, fill=rgba("#FFF3C4"))
            d.ellipse((x0 + 30, y0 + 40, x0 + 85, y0 + 100), fill=rgba("#6D3B12"))  # a chocolate inside
            d.polygon([(x0, y0), (x0 - 38, y0 + 18), (x0 - 38, y0 + 158), (x0, y0 + 140)], fill=rgba("#F2D16B"))
        else:
            d.rectangle(box, fill=rgba("#F7E7C6"), outline=rgba("#D4AF37"), width=8)
            d.text((x0 + 57, y0 + 72), str(i + 1), font=f, fill=rgba("#7A1E1E"), anchor="mm")
    return finish(img)


def draw_mittens():
    """Two knitted mittens (one thumb each) on a string."""
    img, d = canvas()
    d.arc((200, 60, 820, 620), 200, 340, fill=rgba("#5D4037"), width=16)
    for k, cx in enumerate((310, 714)):
        mit = Image.new("RGBA", (S, S), (0, 0, 0, 0))
        m = ImageDraw.Draw(mit)
        side = -1 if k == 0 else 1
        m.rounded_rectangle((cx - 150, 300, cx + 150, 820), radius=150, fill=rgba("#C62828"))
        # the thumb on the inner side
        rotated_ellipse(mit, cx - side * 160, 560, 120, 230, side * 30, rgba("#C62828"))
        m = ImageDraw.Draw(mit)
        m.rectangle((cx - 150, 760, cx + 150, 930), fill=rgba("#F5F5F5"))
        for y in (790, 850, 900):
            m.line([(cx - 140, y), (cx + 140, y)], fill=rgba("#D0D0D0"), width=10)
        for j in range(3):  # a band of white stitches
            for x in range(cx - 110, cx + 120, 55):
                y = 470 + j * 90
                m.polygon([(x, y - 22), (x + 22, y), (x, y + 22), (x - 22, y)], fill=rgba("#FFFFFF"))
        if k == 1:
            mit = mit.rotate(-12, center=(cx, 600), resample=BICUBIC)
        else:
            mit = mit.rotate(12, center=(cx, 600), resample=BICUBIC)
        img.alpha_composite(mit)
    return finish(img)


def draw_lantern():
    img, d = canvas()
    glow = Image.new("RGBA", (S, S), rgba("#FFE082", 0))
    ImageDraw.Draw(glow).ellipse((250, 300, 774, 880), fill=rgba("#FFE082", 170))
    img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(60)))
    d = ImageDraw.Draw(img)
    dark, metal = rgba("#263238"), rgba("#455A64")
    d.arc((420, 20, 604, 200), 180, 360, fill=dark, width=26)  # the ring to carry it by
    d.polygon([(512, 120), (740, 300), (284, 300)], fill=metal)
    d.rectangle((270, 300, 754, 340), fill=dark)
    d.rectangle((310, 340, 714, 860), fill=rgba("#FFF6D5"))
    # the candle behind the glass
    d.rounded_rectangle((450, 600, 574, 850), radius=10, fill=rgba("#FAFAFA"))
    d.line([(512, 600), (512, 570)], fill=rgba("#3E2723"), width=10)
    flame(d, 512, 580, 190)
    for x in (310, 492, 532, 714):  # frame bars
        d.rectangle((x - 20 if x in (310, 714) else x, 340, x + 20 if x in (310, 714) else x + 0, 860), fill=dark)
    d.rectangle((290, 340, 330, 860), fill=dark)
    d.rectangle((694, 340, 734, 860), fill=dark)
    d.rectangle((270, 850, 754, 920), fill=dark)
    d.rectangle((300, 920, 724, 960), fill=metal)
    return finish(img)


def draw_paper_chain():
    """A children's paper chain hung from two corners: flat links and links seen
    edge-on in turn, each through the next."""
    img, d = canvas()
    colours = ("#E53935", "#43A047", "#FDD835", "#1E88E5", "#8E24AA", "#FB8C00") * 2 + ("#E53935",)
    curve = [(130 + 764 * k / 400, 150 + 560 * math.sin(math.pi * k / 400)) for k in range(401)]
    lengths = [0.0]
    for (x0, y0), (x1, y1) in zip(curve, curve[1:]):
        lengths.append(lengths[-1] + math.hypot(x1 - x0, y1 - y0))
    n = len(colours)
    for i, colour in enumerate(colours):
        goal = lengths[-1] * i / (n - 1)
        k = min(range(len(lengths)), key=lambda j: abs(lengths[j] - goal))
        x, y = curve[k]
        x1, y1 = curve[min(k + 1, 400)] if k < 400 else curve[k]
        x0, y0 = curve[max(k - 1, 0)]
        angle = -math.degrees(math.atan2(y1 - y0, x1 - x0))
        if i % 2 == 0:  # flat: a ring along the chain
            rotated_ellipse(img, x, y, 300, 200, angle, (0, 0, 0, 0), outline=rgba(colour), width=56)
        else:  # edge-on: a bar across it
            rotated_ellipse(img, x, y, 80, 300, angle, rgba(colour))
            rotated_ellipse(img, x - 8, y - 8, 30, 230, angle, mix(colour, "#FFFFFF", 0.4) + (255,))
    return finish(img)


def draw_birch_rod():
    """The devil's birch rod from St Nicholas's evening: a bundle of thin twigs fanning
    out, the handle bound with a red ribbon and a bow."""
    img, d = canvas()
    rnd = random.Random(11)
    browns = ("#4A2A12", "#6B3D1C", "#5A3318", "#7E4A24")
    bx, by = 512, 650  # where the bundle is tied
    # the twigs: fanning out above the ribbon, each a little bent, with short side shoots
    for i in range(23):
        t = i / 22
        ang = math.radians(-30 + 60 * t + rnd.uniform(-3, 3))
        length = rnd.uniform(520, 620) * (1 - 0.25 * abs(t - 0.5))
        bend = rnd.uniform(-0.25, 0.25)
        pts = []
        for k in range(11):
            u = k / 10
            a = ang + bend * u * u
            pts.append((bx + (t - 0.5) * 60 + length * u * math.sin(a), by - length * u * math.cos(a)))
        colour = rgba(browns[i % 4])
        d.line(pts, fill=colour, width=16 if i % 3 else 20, joint="curve")
        for k in (5, 7, 8):  # side shoots leaning outwards
            if rnd.random() < 0.6:
                x, y = pts[k]
                side = 1 if ang > 0 else -1
                a2 = ang + side * math.radians(rnd.uniform(25, 40))
                n = rnd.uniform(60, 110)
                d.line([(x, y), (x + n * math.sin(a2), y - n * math.cos(a2))], fill=colour, width=10)
    # the bound handle below, its cut ends at the bottom
    d.polygon([(bx - 62, by - 40), (bx + 62, by - 40), (bx + 50, 990), (bx - 50, 990)], fill=rgba("#5A3318"))
    for k in range(-4, 5):
        d.line([(bx + k * 13, by), (bx + k * 10.5, 985)], fill=rgba(browns[k % 4]), width=8)
    for k in range(-4, 5):
        d.ellipse((bx + k * 10.5 - 7, 978, bx + k * 10.5 + 7, 994), fill=rgba("#C99A63"))
    # the red ribbon: a band round the bundle and a bow with two tails
    red, dark = rgba("#D32F2F"), rgba("#9A1B1B")
    d.rounded_rectangle((bx - 80, by - 50, bx + 80, by + 40), radius=14, fill=red)
    d.line([(bx - 80, by - 8), (bx + 80, by - 8)], fill=dark, width=8)
    d.polygon([(bx - 10, by + 10), (bx - 140, by + 260), (bx - 90, by + 250), (bx - 70, by + 290), (bx + 10, by + 30)],
              fill=red)
    d.polygon([(bx + 10, by + 10), (bx + 150, by + 230), (bx + 100, by + 230), (bx + 90, by + 275), (bx - 10, by + 30)],
              fill=rgba("#E53935"))
    for side in (-1, 1):  # the two loops, their insides showing darker
        rotated_ellipse(img, bx + side * 120, by - 40, 240, 130, -side * 20, red, outline=dark, width=12)
        rotated_ellipse(img, bx + side * 105, by - 36, 130, 52, -side * 20, dark)
    d = ImageDraw.Draw(img)
    d.ellipse((bx - 44, by - 78, bx + 44, by + 4), fill=rgba("#E53935"), outline=dark, width=10)
    img = img.rotate(-32, resample=BICUBIC, center=(512, 560))
    return finish(img)


def heart_points(cx, cy, size, n=200):
    """A heart size wide, its middle at (cx, cy)."""
    k = size / 34
    return [(cx + k * 16 * math.sin(t) ** 3,
             cy - k * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)))
            for t in (2 * math.pi * i / n for i in range(n))]


def draw_gingerbread_heart():
    """An iced gingerbread heart hung on a red ribbon: white icing lines along its edge,
    a flower in the middle."""
    img, d = canvas()
    cx, cy = 512, 640
    red, dark = rgba("#D32F2F"), rgba("#9A1B1B")
    # the ribbon loop it hangs by, fixed behind the dip between the two lobes
    loop = [(512 + 150 * math.sin(t) * math.sin(t / 2), 530 - 245 * (1 - math.cos(t)))
            for t in (2 * math.pi * i / 80 for i in range(81))]
    d.line(loop, fill=red, width=40, joint="curve")
    d.polygon(heart_points(cx + 14, cy + 22, 880), fill=rgba("#6E3510"))  # its thickness
    d.polygon(heart_points(cx, cy, 880), fill=rgba("#A8561E"))
    sheen = Image.new("RGBA", (S, S), rgba("#D08040", 0))
    ImageDraw.Draw(sheen).ellipse((200, 380, 560, 640), fill=rgba("#D08040", 150))
    sheen = sheen.filter(ImageFilter.GaussianBlur(50))
    inside = Image.new("L", (S, S), 0)
    ImageDraw.Draw(inside).polygon(heart_points(cx, cy, 880), fill=255)
    sheen.putalpha(ImageChops.multiply(sheen.getchannel("A"), inside))
    img.alpha_composite(sheen)
    d = ImageDraw.Draw(img)
    icing = rgba("#FFFFFF")
    # icing: a line inside the edge, dots between it and the edge, a flower in the middle
    line = heart_points(cx, cy + 6, 700, n=240)
    d.line(line + [line[0]], fill=icing, width=20, joint="curve")
    for x, y in heart_points(cx, cy + 2, 800, n=30)[1:]:
        d.ellipse((x - 15, y - 15, x + 15, y + 15), fill=icing)
    fx, fy = cx, cy + 40
    for k in range(6):
        a = 2 * math.pi * k / 6 - math.pi / 2
        rotated_ellipse(img, fx + 78 * math.cos(a), fy + 78 * math.sin(a), 120, 64, -math.degrees(a),
                        (255, 255, 255, 0), outline=icing, width=18)
    d = ImageDraw.Draw(img)
    d.ellipse((fx - 36, fy - 36, fx + 36, fy + 36), fill=rgba("#E53935"), outline=icing, width=12)
    # a little bow where the ribbon meets the heart
    bx, by = 512, 505
    for side in (-1, 1):
        rotated_ellipse(img, bx + side * 62, by, 120, 70, -side * 15, red, outline=dark, width=10)
    d = ImageDraw.Draw(img)
    d.polygon([(bx - 8, by), (bx - 60, by + 110), (bx - 20, by + 100)], fill=red)
    d.polygon([(bx + 8, by), (bx + 60, by + 110), (bx + 20, by + 100)], fill=red)
    d.ellipse((bx - 30, by - 30, bx + 30, by + 30), fill=rgba("#E53935"), outline=dark, width=8)
    return finish(img)


def draw_lucia():
    """A girl with the crown of candles on St Lucy's day."""
    img = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    girl = fit(emoji("👧"), 640, 640)
    img.alpha_composite(girl, ((S - girl.width) // 2, S - girl.height - 20))
    d = ImageDraw.Draw(img)
    top = S - girl.height + 60
    xs = (290, 400, 512, 624, 734)
    for x in xs:
        off = abs(x - 512) * 0.25
        d.rounded_rectangle((x - 26, top - 170 + off, x + 26, top + 10), radius=8, fill=rgba("#FFFFFF"),
                            outline=rgba("#BDBDBD"), width=5)
        flame(d, x, top - 175 + off, 120)
    d.ellipse((230, top - 30, 794, top + 90), outline=rgba("#2E7D32"), width=50)
    for x in range(260, 780, 70):
        d.ellipse((x - 14, top + 10, x + 14, top + 38), fill=rgba("#D32F2F"))
    return finish(img)


def draw_barborka():
    """A cherry twig cut on St Barbara's day, blossoming in a glass of water."""
    img, d = canvas()
    brown = rgba("#5D3A1A")
    d.line([(520, 960), (500, 560), (430, 260), (380, 70)], fill=brown, width=34, joint="curve")
    d.line([(500, 560), (700, 330), (790, 180)], fill=brown, width=28, joint="curve")
    d.line([(440, 300), (260, 200)], fill=brown, width=22)
    blossom = emoji("🌸")
    for x, y, s in ((380, 80, 190), (260, 200, 170), (790, 180, 190), (700, 330, 170), (470, 420, 160), (600, 470, 150)):
        b = fit(blossom, s, s)
        img.alpha_composite(b, (round(x - b.width / 2), round(y - b.height / 2)))
    rotated_ellipse(img, 640, 560, 130, 60, 35, rgba("#7CB342"))
    # a plain glass of water
    glass = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    g = ImageDraw.Draw(glass)
    g.polygon([(330, 640), (694, 640), (660, 990), (364, 990)], fill=rgba("#B3E5FC", 150))
    g.polygon([(340, 730), (684, 730), (660, 990), (364, 990)], fill=rgba("#4FC3F7", 150))
    g.line([(330, 640), (364, 990), (660, 990), (694, 640)], fill=rgba("#81D4FA"), width=12)
    g.line([(380, 680), (405, 940)], fill=rgba("#FFFFFF", 200), width=16)
    img.alpha_composite(glass)
    return finish(img)


def draw_nativity():
    """The stable with Mary, Joseph and the child in the manger, the star above."""
    img, d = canvas()
    wood, dark = rgba("#8D5A2B"), rgba("#5D3A1A")
    d.polygon([(40, 380), (512, 150), (984, 380), (930, 420), (512, 215), (94, 420)], fill=dark)
    d.rectangle((110, 390, 150, 960), fill=wood)
    d.rectangle((874, 390, 914, 960), fill=wood)
    d.polygon([(150, 400), (512, 215), (874, 400), (874, 960), (150, 960)], fill=rgba("#3E2A4F"))
    d.polygon(star_points(512, 90, 95, 38), fill=rgba("#FFD54F"))
    d.line([(512, 180), (512, 250)], fill=rgba("#FFD54F"), width=14)
    d.rectangle((90, 920, 934, 980), fill=rgba("#E0B85A"))  # straw
    mary = fit(emoji("🧕"), 300, 300)
    joseph = fit(emoji("🧔"), 300, 300)
    img.alpha_composite(joseph, (640, 430))
    img.alpha_composite(mary, (90 + (240 - mary.width // 2) - 0, 440))
    d = ImageDraw.Draw(img)
    # bodies in cloaks below the faces
    d.pieslice((130, 690, 450, 1150), 180, 360, fill=rgba("#1E63B5"))
    d.pieslice((620, 690, 940, 1150), 180, 360, fill=rgba("#8D6E63"))
    # the manger with the child
    d.polygon([(330, 770), (694, 770), (640, 930), (384, 930)], fill=wood)
    d.line([(360, 930), (330, 990)], fill=dark, width=24)
    d.line([(664, 930), (694, 990)], fill=dark, width=24)
    baby = fit(emoji("👶"), 230, 230)
    d.ellipse((370, 700, 654, 800), fill=rgba("#FFFFFF"))
    img.alpha_composite(baby, ((S - baby.width) // 2, 760 - baby.height + 40))
    d = ImageDraw.Draw(img)
    d.polygon([(330, 770), (694, 770), (670, 840), (354, 840)], fill=wood)
    d.rectangle((330, 760, 694, 790), fill=rgba("#E0B85A"))
    return finish(img.crop((0, 0, S, S)))


def carp_scale(length):
    """One carp scale, root up, free edge down: round, its root edge scalloped where
    the grooves fan out from the centre, fine growth rings, pearly gold."""
    a = length * 0.5  # half width
    pad = 30
    w, h = round(2 * a + 2 * pad), round(length + 2 * pad)
    cx = w / 2
    fy = length * 0.48  # the centre the scale grew from
    n = 5  # scallops along the root edge

    def outline(k):
        """The outline, shrunk by k towards the centre."""
        pts = []
        for i in range(n * 12 + 1):  # the root edge, left to right
            t = i / (n * 12)
            x = -a * 0.86 + 2 * a * 0.86 * t
            pts.append((x, length * 0.04 * abs(math.sin(math.pi * n * t)) + length * 0.06 * (2 * t - 1) ** 2))
        for i in range(0, 121):  # right side down, round free edge, left side up
            t = math.pi / 2 - math.pi * i / 120
            pts.append((a * math.sin(t), length - a + a * math.cos(t)))
        pts.insert(n * 12 + 1, (a, length * 0.2))  # straight sides down from the root corners
        pts.append((-a, length * 0.2))
        return [(cx + x * k, pad + fy + (y - fy) * k) for x, y in pts]

    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).polygon(outline(1), fill=255)
    mask = mask.filter(ImageFilter.GaussianBlur(length * 0.03)).point(lambda v: 255 if v > 128 else 0)
    img.paste(Image.new("RGBA", (w, h), rgba("#8A6212")), (0, 0), mask)
    inner = mask.filter(ImageFilter.MinFilter(2 * round(length * 0.025) + 1))
    body = radial_gradient((w, h), "#FFF1A8", "#E0A91E", reach=0.8).convert("RGBA")
    img.paste(body, (0, 0), inner)
    lines = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ld = ImageDraw.Draw(lines)
    for k in (0.45, 0.7):  # growth rings
        pts = outline(k)
        ld.line(pts + [pts[0]], fill=rgba("#C08A1A", 170), width=round(length * 0.018), joint="curve")
    for i in range(n + 1):  # grooves from the centre to the notches of the root edge
        x = cx - a * 0.86 + 2 * a * 0.86 * i / n
        ld.line([(cx, pad + fy), (x, pad + length * 0.06)], fill=rgba("#A8770F"), width=round(length * 0.03))
    lines.putalpha(ImageChops.multiply(lines.getchannel("A"), inner))
    img.alpha_composite(lines)
    # a glossy crescent along the free edge, tinted pearly at its ends
    gloss = Image.new("L", (w, h), 0)
    gd = ImageDraw.Draw(gloss)
    r = a * 0.8
    ccy = pad + length - a
    gd.arc((cx - r, ccy - r, cx + r, ccy + r), 25, 155, fill=255, width=round(length * 0.07))
    gloss = ImageChops.multiply(gloss.filter(ImageFilter.GaussianBlur(length * 0.015)), inner)
    tint = Image.new("RGBA", (w, h), (255, 255, 255, 255))
    td = ImageDraw.Draw(tint)
    td.rectangle((0, 0, cx - a * 0.45, h), fill=(255, 205, 235, 255))
    td.rectangle((cx + a * 0.45, 0, w, h), fill=(200, 235, 255, 255))
    img.paste(tint.filter(ImageFilter.GaussianBlur(length * 0.08)), (0, 0), gloss.point(lambda v: v * 0.85))
    return img


def sparkle(d, x, y, r, fill):
    """A four-pointed glint."""
    d.polygon([(x, y - r), (x + r * 0.22, y - r * 0.22), (x + r, y), (x + r * 0.22, y + r * 0.22),
               (x, y + r), (x - r * 0.22, y + r * 0.22), (x - r, y), (x - r * 0.22, y - r * 0.22)], fill=fill)


def draw_scale_plate():
    """The plate lifted at one edge and the big golden carp scale just slid out from
    under it, the scale that keeps money in the purse all year."""
    img, d = canvas()
    # the plate, raised on its right: a rim round a shallow well, the thin edge of
    # the underside showing where it is lifted
    plate = Image.new("RGBA", (820, 460), (0, 0, 0, 0))
    p = ImageDraw.Draw(plate)
    p.ellipse((20, 50, 800, 430), fill=rgba("#9AA5AD"))
    p.ellipse((20, 20, 800, 400), fill=rgba("#FFFFFF"))
    p.ellipse((20, 20, 800, 400), outline=rgba("#2E7D32"), width=28)
    p.ellipse((150, 90, 670, 330), fill=rgba("#EEF1F3"))
    p.ellipse((150, 90, 670, 330), outline=rgba("#D4AF37"), width=12)
    plate = plate.rotate(18, expand=True, resample=BICUBIC)
    img.alpha_composite(plate, (0, 0))
    # the scale in front, its root still pointing back under the plate
    scale = carp_scale(620).rotate(35, expand=True, resample=BICUBIC)
    img.alpha_composite(scale, (700 - scale.width // 2, 690 - scale.height // 2))
    d = ImageDraw.Draw(img)
    sparkle(d, 980, 560, 70, rgba("#FFFFFF"))
    sparkle(d, 460, 980, 46, rgba("#FFF59D"))
    return finish(img)


def lead_figure(w, h):
    """A shiny, knobbly lump of poured lead: blobs and bent arms joined together."""
    big = Image.new("L", (w, h), 0)
    g = ImageDraw.Draw(big)
    g.ellipse((w * 0.25, h * 0.25, w * 0.7, h * 0.75), fill=255)
    for x, y, rx, ry in ((0.16, 0.45, 0.14, 0.2), (0.8, 0.38, 0.16, 0.16), (0.55, 0.16, 0.12, 0.14),
                         (0.62, 0.82, 0.16, 0.14), (0.36, 0.8, 0.1, 0.14)):
        g.ellipse((w * (x - rx), h * (y - ry), w * (x + rx), h * (y + ry)), fill=255)
    for pts in (((0.45, 0.5), (0.2, 0.12), (0.08, 0.18)), ((0.6, 0.5), (0.92, 0.7), (0.97, 0.56)),
                ((0.5, 0.5), (0.46, 0.96))):
        g.line([(w * x, h * y) for x, y in pts], fill=255, width=round(min(w, h) * 0.1), joint="curve")
    shape = big.filter(ImageFilter.GaussianBlur(min(w, h) * 0.03)).point(lambda v: 255 if v > 110 else 0)
    img = Image.new("RGBA", (w, h), rgba("#3F4A52", 0))
    img.paste(rgba("#3F4A52"), (0, 0), shape)
    inner = shape.filter(ImageFilter.MinFilter(2 * round(min(w, h) * 0.025) + 1))
    # chrome: light above, a dark band of reflected water across the middle, light below
    column = Image.new("RGB", (1, 256))
    stops = ((0, "#FFFFFF"), (0.38, "#C9D2D9"), (0.55, "#6B7A86"), (0.7, "#AEB9C2"), (1, "#E9EEF1"))
    for y in range(256):
        t = y / 255
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t0 <= t <= t1:
                column.putpixel((0, y), mix(c0, c1, (t - t0) / (t1 - t0)))
                break
    metal = column.resize((w, h), BICUBIC).rotate(-20, resample=BICUBIC, expand=False, fillcolor=rgb("#E9EEF1"))
    img.paste(metal.convert("RGBA"), (0, 0), inner)
    shine = Image.new("L", (w, h), 0)
    sd = ImageDraw.Draw(shine)
    for x, y, r in ((0.4, 0.38, 0.07), (0.8, 0.32, 0.05), (0.58, 0.78, 0.05), (0.16, 0.4, 0.05)):
        sd.ellipse((w * (x - r), h * (y - r * 0.7), w * (x + r), h * (y + r * 0.7)), fill=255)
    img.paste((255, 255, 255, 255), (0, 0), ImageChops.multiply(shine.filter(ImageFilter.GaussianBlur(3)), inner))
    return img


def draw_lead_pouring():
    """Lead melted over a candle, poured from an old spoon into a bowl of water, where it
    sets into a shiny figure that tells the future."""
    img, d = canvas()
    # the bowl of water, seen from above at a slant: a glass bowl, the water clear blue
    cx, cy, rx, ry = 600, 640, 400, 170
    d.chord((cx - rx, cy - 330, cx + rx, cy + 330), 0, 180, fill=rgba("#B3D9EE"))
    d.chord((cx - rx + 30, cy - 290, cx + rx - 30, cy + 290), 0, 180, fill=rgba("#8CC8EA"))
    d.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), fill=rgba("#D6EEF9"))
    water = vertical_gradient((2 * rx, 2 * ry), "#5FB4E6", "#2C86C9").convert("RGBA")
    wmask = Image.new("L", (2 * rx, 2 * ry), 0)
    ImageDraw.Draw(wmask).ellipse((26, 18, 2 * rx - 26, 2 * ry - 18), fill=255)
    img.paste(water, (cx - rx, cy - ry), wmask)
    d = ImageDraw.Draw(img)
    fx, fy = cx + 40, cy + 10  # where the figure floats
    for k, (w_, h_) in enumerate(((620, 250), (480, 190))):  # ripples round it
        d.ellipse((fx - w_ / 2, fy - h_ / 2, fx + w_ / 2, fy + h_ / 2), outline=rgba("#A9DBF5"), width=12 - 3 * k)
    d.arc((cx - rx + 60, cy + 220, cx + rx - 60, cy + 300), 20, 160, fill=rgba("#FFFFFF"), width=14)  # glint on the glass
    fig = lead_figure(460, 260)
    img.alpha_composite(fig, (fx - 230, fy - 130))
    # the candle the lead was melted over, burning beside the bowl
    glow = Image.new("RGBA", (S, S), rgba("#FFE082", 0))
    ImageDraw.Draw(glow).ellipse((20, 280, 300, 620), fill=rgba("#FFE082", 170))
    img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(40)))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((100, 560, 200, 930), radius=12, fill=rgba("#FFFDF5"), outline=rgba("#C9BFA5"), width=8)
    d.rectangle((170, 572, 190, 920), fill=rgba("#E6DDC6"))
    d.ellipse((50, 900, 250, 990), fill=rgba("#B8860B"))
    d.ellipse((60, 895, 240, 965), fill=rgba("#E0B23A"))
    d.rounded_rectangle((96, 880, 204, 935), radius=10, fill=rgba("#C9961F"))
    d.line([(150, 560), (150, 530)], fill=rgba("#3E2723"), width=10)
    flame(d, 150, 545, 170)
    # the old spoon tipped over the water, the silver stream falling from it
    d.line([(20, 60), (330, 200)], fill=rgba("#7D8A94"), width=40)
    rotated_ellipse(img, 420, 235, 250, 140, -20, rgba("#7D8A94"))
    rotated_ellipse(img, 425, 230, 210, 104, -20, rgba("#E8EDF0"))
    d = ImageDraw.Draw(img)
    stream = [(520, 235), (560, 300), (590, 420), (605, 560), (610, 640)]
    d.line(stream, fill=rgba("#6E7B85"), width=34, joint="curve")
    d.line(stream, fill=rgba("#F4F7F9"), width=18, joint="curve")
    for x, y, r in ((640, 470, 14), (575, 520, 10)):
        d.ellipse((x - r, y - r, x + r, y + r), fill=rgba("#DDE3E7"), outline=rgba("#6E7B85"), width=4)
    return finish(img)


def draw_vanocka():
    """The braided Christmas loaf: a wide plait with a narrow one on top, almonds on it."""
    img, d = canvas()
    for row, (y, x0, x1, n, w, h) in enumerate(((700, 90, 934, 10, 240, 170), (520, 210, 814, 7, 190, 130))):
        for i in range(n):
            x = x0 + (x1 - x0) * (i + 0.5) / n
            up = i % 2 == 0
            rotated_ellipse(img, x, y + (-32 if up else 32), w, h, 35 if up else -35, rgba("#C47A2C"),
                            outline=rgba("#7A4310"), width=10)
            rotated_ellipse(img, x - 14, y + (-32 if up else 32) - 22, round(w * 0.5), 34, 35 if up else -35,
                            rgba("#E8AE5C"))
    rnd = random.Random(3)
    for _ in range(22):
        x, y = rnd.uniform(160, 860), rnd.uniform(470, 760)
        rotated_ellipse(img, x, y, 50, 24, rnd.uniform(0, 180), rgba("#FFF3D6"))
    return finish(img)


def draw_biscuit_plate():
    """A plate of Czech Christmas biscuits: vanilla crescents, jam rings, a star."""
    img, d = canvas()
    d.ellipse((40, 330, 984, 930), fill=rgba("#B0BEC5"))
    d.ellipse((40, 310, 984, 910), fill=rgba("#FFFFFF"))
    d.ellipse((40, 310, 984, 910), outline=rgba("#C62828"), width=16)
    # jam rings (linecké): pale biscuit, red jam in the middle
    for x, y in ((300, 560), (700, 560), (500, 420)):
        d.ellipse((x - 130, y - 130, x + 130, y + 130), fill=rgba("#E9C27D"))
        d.ellipse((x - 122, y - 122, x + 122, y + 122), fill=rgba("#F7F1E3"))
        d.ellipse((x - 45, y - 45, x + 45, y + 45), fill=rgba("#C62828"))
    # vanilla crescents dusted with sugar
    for x, y in ((330, 760), (620, 780)):
        d.arc((x - 130, y - 110, x + 130, y + 110), 200, 340, fill=rgba("#F2DFB0"), width=70)
    d.polygon(star_points(500, 650, 120, 55), fill=rgba("#8D5524"))
    d.polygon(star_points(500, 650, 70, 30), fill=rgba("#FFFFFF"))
    return finish(img)


def draw_bauble():
    img, d = canvas()
    d.line([(512, 20), (512, 200)], fill=rgba("#B71C1C"), width=12)
    d.rounded_rectangle((440, 170, 584, 270), radius=14, fill=rgba("#F2C230"))
    for x in range(455, 580, 30):
        d.line([(x, 180), (x, 260)], fill=rgba("#C99A20"), width=8)
    d.ellipse((150, 250, 874, 974), fill=rgba("#C62828"))
    d.ellipse((200, 290, 850, 940), fill=rgba("#D93A3A"))
    d.rectangle((150, 580, 874, 650), fill=rgba("#F2C230"))
    for x in range(200, 840, 90):
        d.polygon(star_points(x + 45, 615, 26, 11), fill=rgba("#FFFFFF"))
    hl = Image.new("RGBA", (S, S), (255, 255, 255, 0))
    ImageDraw.Draw(hl).ellipse((290, 340, 430, 500), fill=(255, 255, 255, 190))
    img.alpha_composite(hl.filter(ImageFilter.GaussianBlur(16)))
    mask = Image.new("L", (S, S), 0)
    ImageDraw.Draw(mask).ellipse((150, 250, 874, 974), fill=255)
    ImageDraw.Draw(mask).rectangle((0, 0, S, 250), fill=255)
    img.putalpha(ImageChops.multiply(img.getchannel("A"), mask))
    return finish(img)


def draw_rattle():
    """The wooden rattle children sound while the bells are away in Rome."""
    img, d = canvas()
    wood, light, dark = rgba("#B5793A"), rgba("#E0B070"), rgba("#5E3612")
    cx, cy = 330, 560
    # the frame like a flag, with the springy tongue inside reaching the cog
    d.rounded_rectangle((cx - 60, cy - 170, 960, cy + 170), radius=36, fill=wood, outline=dark, width=18)
    d.rectangle((cx + 120, cy - 110, 900, cy + 110), fill=(0, 0, 0, 0), outline=dark, width=14)
    d.polygon([(cx + 100, cy - 36), (900, cy - 36), (900, cy + 36), (cx + 100, cy + 36)], fill=light, outline=dark)
    pts = []
    for i in range(20):
        r = 160 if i % 2 == 0 else 112
        a = 2 * math.pi * i / 20
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d.polygon(pts, fill=light, outline=dark, width=10)
    d.ellipse((cx - 40, cy - 40, cx + 40, cy + 40), fill=dark)
    # the handle, held below
    d.rounded_rectangle((cx - 55, cy + 40, cx + 55, 1010), radius=45, fill=dark)
    d.rounded_rectangle((cx - 35, cy + 60, cx + 25, 990), radius=30, fill=wood)
    for r in (260, 330):  # it turns round the handle with a clatter
        d.arc((cx - r, cy - r, cx + r, cy + r), 195, 255, fill=rgba("#8D6E63"), width=22)
    return finish(img)


def draw_mazanec():
    """The round Easter loaf with the cross cut in its top, almonds on it."""
    img, d = canvas()
    d.ellipse((80, 420, 944, 940), fill=rgba("#8A4E14"))
    d.ellipse((90, 300, 934, 900), fill=rgba("#C47A2C"))
    d.ellipse((160, 340, 864, 780), fill=rgba("#D9953F"))
    d.ellipse((260, 380, 640, 600), fill=rgba("#E8B35F"))
    d.line([(180, 560), (844, 640)], fill=rgba("#F4DDAA"), width=46)
    d.line([(560, 330), (470, 880)], fill=rgba("#F4DDAA"), width=46)
    rnd = random.Random(5)
    for _ in range(22):
        x, y = rnd.uniform(200, 820), rnd.uniform(380, 820)
        if (x - 512) ** 2 / 330 ** 2 + (y - 600) ** 2 / 250 ** 2 < 1:
            rotated_ellipse(img, x, y, 48, 22, rnd.uniform(0, 180), rgba("#FFF3D6"))
    return finish(img)


def draw_paschal_candle():
    """The paschal candle: red cross, Alpha and Omega, the year and five grains of incense."""
    img, d = canvas()
    glow = Image.new("RGBA", (S, S), rgba("#FFE082", 0))
    ImageDraw.Draw(glow).ellipse((380, 0, 644, 260), fill=rgba("#FFE082", 180))
    img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(36)))
    d = ImageDraw.Draw(img)
    x0, x1 = 330, 694
    d.rectangle((x0, 200, x1, 1000), fill=rgba("#FFFDF2"))
    d.rectangle((x1 - 70, 200, x1, 1000), fill=rgba("#E9E3CF"))
    d.line([(512, 200), (512, 160)], fill=rgba("#3E2723"), width=12)
    flame(d, 512, 175, 160)
    red, gold = rgba("#C62828"), rgba("#D4A017")
    f = font(SERIF_BOLD, 110)
    d.text((512, 300), "Α", font=f, fill=red, anchor="mm")
    d.rectangle((492, 370, 532, 740), fill=red)
    d.rectangle((392, 480, 632, 520), fill=red)
    for x, y in ((512, 410), (512, 500), (512, 600), (430, 500), (594, 500)):
        d.ellipse((x - 20, y - 20, x + 20, y + 20), fill=gold)
    f2 = font(SERIF_BOLD, 64)
    d.text((430, 420), "2", font=f2, fill=red, anchor="mm")
    d.text((594, 420), "0", font=f2, fill=red, anchor="mm")
    d.text((430, 610), "2", font=f2, fill=red, anchor="mm")
    d.text((594, 610), "6", font=f2, fill=red, anchor="mm")
    d.text((512, 830), "Ω", font=f, fill=red, anchor="mm")
    return finish(img)


def draw_easter_cross():
    """The empty cross on a green hill with the white cloth over its arms."""
    img, d = canvas()
    d.chord((-100, 760, 1124, 1300), 180, 360, fill=rgba("#7CB342"))
    d.chord((-40, 800, 1064, 1300), 180, 360, fill=rgba("#9CCC65"))
    d.rectangle((462, 80, 562, 880), fill=rgba("#8D5A2B"))
    d.rectangle((272, 260, 752, 350), fill=rgba("#8D5A2B"))
    d.rectangle((462, 80, 486, 880), fill=rgba("#B27A42"))
    # the cloth hangs over the crossbeam in two falls
    d.polygon([(400, 250), (624, 250), (640, 360), (600, 700), (540, 640),
               (512, 360), (484, 640), (424, 700), (384, 360)],
              fill=rgba("#FFFFFF"))
    d.line([(440, 380), (430, 650)], fill=rgba("#E0E0E0"), width=12)
    d.line([(584, 380), (594, 650)], fill=rgba("#E0E0E0"), width=12)
    for x, y in ((200, 900), (300, 860), (780, 880), (860, 920)):
        d.ellipse((x - 22, y - 22, x + 22, y + 22), fill=rgba("#FFF176"))
    return finish(img)


def draw_tower_of_babel():
    img, d = canvas()
    levels = 6
    for i in range(levels):
        w = 820 - i * 120
        y1 = 990 - i * 140
        y0 = y1 - 140
        colour = mix("#C8A165", "#E6CB92", i / levels)
        d.rectangle((512 - w / 2, y0, 512 + w / 2, y1), fill=colour + (255,))
        d.rectangle((512 - w / 2, y0, 512 + w / 2, y0 + 18), fill=rgba("#8D6A3A"))
        for x in range(round(512 - w / 2 + 40), round(512 + w / 2 - 40), 80):
            d.rounded_rectangle((x, y0 + 50, x + 34, y1 - 10), radius=14, fill=rgba("#6E4F2A"))
    # a ramp winding round it
    for i in range(levels - 1):
        w = 820 - i * 120
        y1 = 990 - i * 140
        d.line([(512 - w / 2, y1 - 20), (512 + w / 2 - 60, y1 - 150)], fill=rgba("#A67C45"), width=22)
    d.rectangle((462, 80, 562, 150), fill=rgba("#C8A165"))
    for x, y in ((170, 190), (820, 260)):  # clouds
        for dx, dy, r in ((0, 0, 70), (70, -30, 80), (140, 0, 70)):
            d.ellipse((x + dx - r, y + dy - r, x + dx + r, y + dy + r), fill=rgba("#ECEFF1"))
    return finish(img)


def draw_sling():
    """Young David whirling his sling over his head, a stone in its pouch."""
    img, d = canvas()
    d.ellipse((40, 60, 984, 440), outline=rgba("#BCAAA4"), width=30)  # the circle it is whirled in
    boy = fit(emoji("👦"), 480, 480)
    bx, by = (S - boy.width) // 2 - 60, S - boy.height
    cord = rgba("#5D3A1A")
    hand = (bx + boy.width - 10, by + 40)
    d.line([hand, (720, 330)], fill=cord, width=44)
    d.line([hand, (800, 250)], fill=cord, width=44)
    d.ellipse((hand[0] - 50, hand[1] - 50, hand[0] + 50, hand[1] + 50), fill=rgba("#F1C27D"))
    d.ellipse((620, 120, 1010, 380), fill=rgba("#6D4C41"))
    stone = fit(emoji("🪨"), 280, 280)
    img.alpha_composite(stone, (815 - stone.width // 2, 40))
    d = ImageDraw.Draw(img)
    d.chord((620, 120, 1010, 380), 0, 180, fill=rgba("#8D6E63"))
    img.alpha_composite(boy, (bx, by))
    return finish(img)


def draw_good_shepherd():
    """The good shepherd's crook with the lost sheep found."""
    img, d = canvas()
    d.line([(700, 1000), (700, 220)], fill=rgba("#8D5A2B"), width=44)
    d.arc((540, 60, 860, 380), 180, 360, fill=rgba("#8D5A2B"), width=44)
    d.line([(540, 220), (550, 300)], fill=rgba("#8D5A2B"), width=44)
    sheep = fit(emoji("🐑"), 640, 600)
    img.alpha_composite(sheep, (60, 980 - sheep.height))
    return finish(img)


def draw_loaves_fishes():
    """Five loaves piled three and two, two fishes laid across in front (no basket:
    Moses has the basket in this set)."""
    img = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    loaf = fit(emoji("🍞"), 300, 300)
    fish = fit(emoji("🐟"), 430, 300)
    for x, y in ((210, 110), (510, 110), (60, 370), (360, 370), (660, 370)):
        img.alpha_composite(loaf, (x, y))
    img.alpha_composite(fish.rotate(12, expand=True, resample=BICUBIC), (60, 620))
    other = fish.transpose(Image.Transpose.FLIP_LEFT_RIGHT)
    img.alpha_composite(other.rotate(-12, expand=True, resample=BICUBIC), (520, 620))
    return finish(img)


def draw_zacchaeus():
    img = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    tree = fit(emoji("🌳"), 1000, 1000)
    img.alpha_composite(tree, ((S - tree.width) // 2, S - tree.height))
    man = fit(emoji("🧔"), 300, 300)
    img.alpha_composite(man, (520, 250))
    return finish(img)


def draw_ladder_angels():
    img = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    ladder = fit(emoji("🪜"), 1000, 1000)
    img.alpha_composite(ladder, (330, S - ladder.height))
    angel = fit(emoji("👼"), 330, 330)
    img.alpha_composite(angel, (40, 420))
    img.alpha_composite(angel.transpose(Image.Transpose.FLIP_LEFT_RIGHT), (640, 60))
    return finish(img)


def draw_thrown_slipper():
    """A slipper thrown over the shoulder on Christmas Eve, its flight drawn behind it."""
    img, d = canvas()
    for k in range(9):  # the dashed flight from the lower left
        a0 = 200 + k * 14
        d.arc((60, 180, 900, 1100), a0, a0 + 8, fill=rgba("#90A4AE"), width=30)
    shoe = fit(emoji("🥿"), 720, 720).rotate(-25, expand=True, resample=BICUBIC)
    img.alpha_composite(shoe, (S - shoe.width - 10, 120))
    return finish(img)


def easter_lamb():
    """The baked Easter lamb: the sheep in the colour of sponge cake, with a red ribbon."""
    lamb = colourize(emoji("🐑"), "#5A3510", "#C98C45", "#FBE7C0")
    return combo([(lamb, 0.5, 0.55, 0.8), ("🎀", 0.37, 0.46, 0.26)])


def golden_piglet():
    pig = colourize(emoji("🐖"), "#4A2E05", "#C9961F", "#FFE98A")
    return combo([(pig, 0.5, 0.55, 0.7), ("✨", 0.82, 0.18, 0.3)])


def golden_calf():
    calf = colourize(emoji("🐂"), "#5A3B00", "#E0A810", "#FFF2A8")
    return combo([(calf, 0.5, 0.58, 0.75), ("✨", 0.16, 0.18, 0.28), ("✨", 0.86, 0.16, 0.22)])


def carp():
    """A bronze-olive carp, not a goldfish."""
    return colourize(emoji("🐟"), "#26240E", "#7A6A2A", "#D8C97E")


# --------------------------------------------------------------------------
# the picture sets: (file, Czech, English, how to draw)

def E(ch):
    """A motif that is one emoji as it is."""
    return made(lambda: emoji(ch), f"emoji {ch} U+{ord(ch[0]):04X}")


def made(builder, source):
    """Notes what a motif is made from (listed in assets/README.md)."""
    builder.source = source
    return builder


made(draw_ark, "drawn by the script, with emoji 🦒 🐘")
made(draw_tablets, "drawn by the script (numerals in DejaVu Serif)")
made(draw_cross, "drawn by the script")
made(draw_wreath, "drawn by the script")
made(draw_mitre, "drawn by the script")
made(draw_gingerbread, "drawn by the script")
made(draw_cut_apple, "drawn by the script")
made(draw_walnut_boat, "drawn by the script")
made(draw_kraslice, "drawn by the script")
made(draw_pomlazka, "drawn by the script")
made(draw_catkins, "drawn by the script")
made(draw_daffodil, "drawn by the script")
made(draw_moses_basket, "emoji 🧺 and 👶 combined")
made(draw_advent_calendar, "drawn by the script (numbers in DejaVu Sans)")
made(draw_mittens, "drawn by the script")
made(draw_lantern, "drawn by the script")
made(draw_paper_chain, "drawn by the script")
made(draw_lucia, "drawn by the script, with emoji 👧")
made(draw_barborka, "drawn by the script, with emoji 🌸")
made(draw_birch_rod, "drawn by the script")
made(draw_gingerbread_heart, "drawn by the script")
made(draw_nativity, "drawn by the script, with emoji 🧕 🧔 👶")
made(draw_scale_plate, "drawn by the script")
made(draw_lead_pouring, "drawn by the script")
made(draw_vanocka, "drawn by the script")
made(draw_biscuit_plate, "drawn by the script")
made(draw_bauble, "drawn by the script")
made(draw_rattle, "drawn by the script")
made(draw_mazanec, "drawn by the script")
made(draw_paschal_candle, "drawn by the script (letters in DejaVu Serif)")
made(draw_easter_cross, "drawn by the script")
made(draw_tower_of_babel, "drawn by the script")
made(draw_sling, "drawn by the script, with emoji 👦 🪨")
made(draw_good_shepherd, "drawn by the script, with emoji 🐑")
made(draw_loaves_fishes, "emoji 🍞 and 🐟 combined")
made(draw_zacchaeus, "emoji 🌳 and 🧔 combined")
made(draw_ladder_angels, "emoji 🪜 and 👼 combined")
made(draw_thrown_slipper, "drawn by the script, with emoji 🥿")
made(easter_lamb, "emoji 🐑 recoloured as sponge cake, with 🎀")
made(golden_piglet, "emoji 🐖 recoloured gold, with ✨")
made(golden_calf, "emoji 🐂 recoloured gold, with ✨")
made(carp, "emoji 🐟 recoloured bronze")

# A motif appears in one set, at most in two, and then drawn differently;
# motif_problems() below holds the sets to that.
SET0 = [
    ("Image1", "Noemova archa", "Noah's ark", draw_ark),
    ("Image2", "duha", "rainbow", E("🌈")),
    ("Image3", "holubice s ratolestí", "dove with olive branch", E("🕊️")),
    ("Image4", "dobrý pastýř", "the good shepherd", draw_good_shepherd),
    ("Image5", "pět chlebů a dvě ryby", "five loaves and two fishes", draw_loaves_fishes),
    ("Image6", "loďka v bouři", "the boat in the storm",
     made(lambda: combo([("🌊", 0.3, 0.72, 0.5), ("⛵", 0.55, 0.42, 0.75), ("🌊", 0.72, 0.76, 0.45)]),
          "emoji ⛵ and 🌊 combined")),
    ("Image7", "betlémská hvězda", "star of Bethlehem", E("🌟")),
    ("Image8", "babylonská věž", "tower of Babel", draw_tower_of_babel),
    ("Image9", "kostel", "church", E("⛪")),
    ("Image10", "zlaté tele", "golden calf", golden_calf),
    ("Image11", "žába (egyptské rány)", "frog (plagues of Egypt)", E("🐸")),
    ("Image12", "havran (Eliáš)", "raven (Elijah)",
     made(lambda: combo([("🐦‍⬛", 0.45, 0.5, 0.8), ("🍞", 0.8, 0.72, 0.32)]), "emoji 🐦‍⬛ and 🍞 combined")),
    ("Image13", "Davidův prak", "David's sling", draw_sling),
    ("Image14", "sepjaté ruce", "praying hands", E("🙏")),
    ("Image15", "Zacheus na stromě", "Zacchaeus in the tree", draw_zacchaeus),
    ("Image16", "hrozny", "grapes", E("🍇")),
    ("Image17", "lev (Daniel)", "lion (Daniel)", E("🦁")),
    ("Image18", "velryba (Jonáš)", "whale (Jonah)", E("🐋")),
    ("Image19", "hořící keř", "the burning bush",
     made(lambda: combo([("🌿", 0.5, 0.66, 0.62), ("🔥", 0.5, 0.34, 0.6)]), "emoji 🌿 and 🔥 combined")),
    ("Image20", "džbán", "water jar", E("🏺")),
    ("Image21", "desky Desatera", "tablets of the Ten Commandments", draw_tablets),
    ("Image22", "kříž", "cross", draw_cross),
    ("Image23", "klasy (Rút)", "ears of wheat (Ruth)", E("🌾")),
    ("Image24", "jablko a had", "the apple and the serpent",
     made(lambda: combo([("🐍", 0.42, 0.6, 0.75), ("🍎", 0.74, 0.3, 0.4)]), "emoji 🐍 and 🍎 combined")),
    ("Image25", "Jákobův žebřík", "Jacob's ladder", draw_ladder_angels),
    ("Image26", "olejová lampa", "oil lamp", E("🪔")),
    ("Image27", "Bible", "Bible", E("📖")),
    ("Image28", "Mojžíš v košíku", "baby Moses in a basket", draw_moses_basket),
]

ADVENT = [
    ("Image1ad", "adventní věnec", "Advent wreath", draw_wreath),
    ("Image2ad", "adventní kalendář", "Advent calendar", draw_advent_calendar),
    ("Image3ad", "anděl", "angel", E("👼")),
    ("Image4ad", "čert", "devil", E("😈")),
    ("Image5ad", "Lucie", "St Lucy", draw_lucia),
    ("Image6ad", "lucerna", "lantern", draw_lantern),
    ("Image7ad", "papírový řetěz", "paper chain", draw_paper_chain),
    ("Image8ad", "metla", "the devil's birch rod", draw_birch_rod),
    ("Image9ad", "barborka", "St Barbara's cherry twig", draw_barborka),
    ("Image10ad", "mandarinka", "tangerine", E("🍊")),
    ("Image11ad", "perníkové srdce", "iced gingerbread heart", draw_gingerbread_heart),
    ("Image12ad", "palčáky", "mittens", draw_mittens),
    ("Image13ad", "sáňky", "sledge", E("🛷")),
    ("Image14ad", "dopis Ježíškovi", "letter to baby Jesus",
     made(lambda: combo([("✉️", 0.5, 0.5, 0.62), ("❤️", 0.5, 0.56, 0.26)]), "emoji ✉️ and ❤️ combined")),
    ("Image15ad", "oříšky z mikulášské nadílky", "St Nicholas's peanuts", E("🥜")),
    ("Image16ad", "sněhulák", "snowman", E("⛄")),
    ("Image17ad", "ptáček u krmítka", "little bird at the feeder", E("🐦")),
    ("Image18ad", "mitra svatého Mikuláše", "St Nicholas's mitre", draw_mitre),
]

CHRISTMAS = [
    ("Image1va", "kapr", "carp", carp),
    ("Image2va", "perníček", "gingerbread man", draw_gingerbread),
    ("Image3va", "betlém", "nativity scene", draw_nativity),
    ("Image4va", "rozkrojené jablko", "apple cut in half", draw_cut_apple),
    ("Image5va", "lodička ze skořápky", "walnut-shell boat", draw_walnut_boat),
    ("Image6va", "stromeček", "Christmas tree", E("🎄")),
    ("Image7va", "zvoneček", "little bell", E("🔔")),
    ("Image8va", "šupina pod talířem", "carp scale under the plate", draw_scale_plate),
    ("Image9va", "lití olova", "lead pouring", draw_lead_pouring),
    ("Image10va", "vánočka", "Christmas braided loaf", draw_vanocka),
    ("Image11va", "dárek", "present", E("🎁")),
    ("Image12va", "cukroví", "Christmas biscuits", draw_biscuit_plate),
    ("Image13va", "zlaté prasátko", "golden piglet", golden_piglet),
    ("Image14va", "Tři králové", "the Three Kings",
     made(lambda: combo([("🐫", 0.5, 0.62, 0.7), ("👑", 0.55, 0.2, 0.3)]), "emoji 🐫 and 👑 combined")),
    ("Image15va", "skleněná ozdoba", "glass bauble", draw_bauble),
    ("Image16va", "sněhová vločka", "snowflake", E("❄️")),
    ("Image17va", "střevíc přes rameno", "slipper thrown over the shoulder", draw_thrown_slipper),
    ("Image18va", "bonbon na stromeček", "sweet for the tree", E("🍬")),
]

EASTER = [
    ("Image1ve", "kraslice", "painted egg", draw_kraslice),
    ("Image2ve", "beránek", "baked Easter lamb", easter_lamb),
    ("Image3ve", "kuřátko", "chick", E("🐣")),
    ("Image4ve", "pomlázka", "willow whip", draw_pomlazka),
    ("Image5ve", "řehtačka", "wooden rattle", draw_rattle),
    ("Image6ve", "zajíček", "bunny", E("🐰")),
    ("Image7ve", "kočičky", "pussy willow catkins", draw_catkins),
    ("Image8ve", "narcis", "daffodil", draw_daffodil),
    ("Image9ve", "hnízdo s vajíčky", "nest with eggs", E("🪺")),
    ("Image10ve", "tulipán", "tulip", E("🌷")),
    ("Image11ve", "motýl", "butterfly", E("🦋")),
    ("Image12ve", "včelka", "bee", E("🐝")),
    ("Image13ve", "kříž s plátnem", "cross with the white cloth", draw_easter_cross),
    ("Image14ve", "sluníčko", "sun", E("☀️")),
    ("Image15ve", "kohoutek", "rooster", E("🐓")),
    ("Image16ve", "osení", "sprouting wheat", E("🌱")),
    ("Image17ve", "mazanec", "Easter loaf", draw_mazanec),
    ("Image18ve", "paškál", "paschal candle", draw_paschal_candle),
]

# card-face colour schemes of the sets
FACE_STYLES = {
    "set0": dict(centre="#FFFCF2", edge="#F2DFB6", frame="#C39A2E", frame_hi="#E8C866",
                 line="#D9B653", dots="#E9D3A0", pattern="diamonds"),
    "advent": dict(centre="#FAF6FE", edge="#DCCAEF", frame="#5E2D8C", frame_hi="#8A55B8",
                   line="#D4AF37", dots="#E6D8F4", pattern="stars"),
    "christmas": dict(centre="#FFFDF6", edge="#DDEFD5", frame="#B71C1C", frame_hi="#E0483F",
                      line="#2E7D32", dots="#D7EACD", pattern="dots"),
    "easter": dict(centre="#FFFFEE", edge="#E2F4BE", frame="#5FA83A", frame_hi="#8BCB5E",
                   line="#F2C94C", dots="#E7F3C4", pattern="dots"),
}

SETS = [
    # key, title, entries, size, progressive, bytes (min, max), style
    ("set0", "Dětské vorizi s náboženskou tématikou", SET0, (300, 310), False, (8000, 30000), "set0"),
    ("advent", "Adventní vorizi", ADVENT, (93, 93), True, (2000, 6000), "advent"),
    ("christmas", "Vánoční vorizi", CHRISTMAS, (93, 93), True, (2000, 6000), "christmas"),
    ("easter", "Velikonoční vorizi", EASTER, (93, 93), True, (2000, 6000), "easter"),
]

# Image4 of the children's set is stored at 97 x 97 (the game looks it up at
# that size); it keeps the set's byte range by being saved at top quality
# with full colour resolution.
ODD_SIZES = {"Image4": ((97, 97), (8000, 30000))}

# Screens that scale the desktop (by 1.25 to 3) get pictures drawn at three times the designed
# size, "<name>@3x.jpg" beside each designed file, from the same drawing and emoji (the game
# picks them by the screen's pixel ratio).  The children's 300 x 310 faces already have more
# than three pixels for each of a 90-pixel card's and need none; only the small Image4 does.
HI = 3
HI_SUFFIX = "@3x"


def needs_hi(size):
    return min(size) < 97 * HI  # fewer than three pixels for each of a card's or a strip's


def card_face(motif, size, style, scale=1):
    """A card face: tinted background, faint pattern, rounded frame, the motif.
    size is the designed size; the picture comes out scale times as large."""
    st = FACE_STYLES[style]
    designed = size
    w, h = size[0] * scale, size[1] * scale
    ss = max(2, math.ceil(400 / min(w, h)))  # draw large, then scale down
    W, H = w * ss, h * ss
    unit = min(W, H) / 100  # 1 % of the card
    img = radial_gradient((W, H), st["centre"], st["edge"], reach=0.9).convert("RGBA")
    # faint pattern
    pat = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    p = ImageDraw.Draw(pat)
    step = unit * (11 if min(designed) > 200 else 16)  # the pattern of the designed card
    dot = rgba(st["dots"])
    rows = int(H / step) + 2
    cols = int(W / step) + 2
    for j in range(rows):
        for i in range(cols):
            x = i * step + (step / 2 if j % 2 else 0)
            y = j * step
            if st["pattern"] == "diamonds":
                r = unit * 1.3
                p.polygon([(x, y - r), (x + r, y), (x, y + r), (x - r, y)], fill=dot)
            elif st["pattern"] == "stars":
                r = unit * 1.6
                pts = []
                for k in range(8):
                    a = -math.pi / 2 + math.pi * k / 4
                    rr = r if k % 2 == 0 else r * 0.4
                    pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
                p.polygon(pts, fill=dot)
            else:
                r = unit * 1.0
                p.ellipse((x - r, y - r, x + r, y + r), fill=dot)
    img.alpha_composite(pat)
    # soft light behind the motif
    glow = Image.new("L", (W, H), 0)
    ImageDraw.Draw(glow).ellipse((W * 0.18, H * 0.18, W * 0.82, H * 0.82), fill=150)
    glow = glow.filter(ImageFilter.GaussianBlur(unit * 8))
    img.paste(Image.new("RGBA", (W, H), (255, 255, 255, 255)), (0, 0), glow)
    # frame: a solid band at the edge with rounded inner corners, and a thin inner line
    band = unit * 4.2
    frame = Image.new("RGBA", (W, H), rgba(st["frame"]))
    hi = Image.new("L", (W, H), 0)
    ImageDraw.Draw(hi).rectangle((0, 0, W, H * 0.5), fill=70)
    frame.paste(Image.new("RGBA", (W, H), rgba(st["frame_hi"])), (0, 0), hi.filter(ImageFilter.GaussianBlur(H * 0.25)))
    hole = Image.new("L", (W, H), 255)
    ImageDraw.Draw(hole).rounded_rectangle((band, band, W - band, H - band), radius=unit * 9, fill=0)
    img.paste(frame, (0, 0), hole)
    inset = band + unit * 2.6
    ImageDraw.Draw(img).rounded_rectangle((inset, inset, W - inset, H - inset), radius=unit * 6.5,
                                          outline=rgba(st["line"]), width=max(2, round(unit * 0.9)))
    # the motif with a soft shadow
    m = fit(motif, W * 0.70, H * 0.70)
    x, y = (W - m.width) // 2, (H - m.height) // 2
    shadow = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    sa = Image.new("L", (W, H), 0)
    sa.paste(m.getchannel("A").point(lambda v: v * 0.28), (x + round(unit * 1.2), y + round(unit * 1.8)))
    sa = sa.filter(ImageFilter.GaussianBlur(unit * 1.4))
    shadow.paste(Image.new("RGBA", (W, H), (60, 40, 20, 255)), (0, 0), sa)
    img.alpha_composite(shadow)
    img.alpha_composite(m, (x, y))
    return img.convert("RGB").resize((w, h), LANCZOS)


# --------------------------------------------------------------------------
# JPEG writing

# Three times the pixels hide the artefacts of a lower quality: this keeps the 3x files small.
HI_QUALITY = 80


def jpeg_bytes(img, quality, progressive, subsampling=2):
    buf = io.BytesIO()
    img.save(buf, "JPEG", quality=quality, progressive=progressive, optimize=True, subsampling=subsampling)
    return buf.getvalue()


def save_jpeg(img, path, quality, progressive, byte_range=None, subsampling=2):
    """Saves with the given quality, moving it up or down (deterministically)
    when the file would fall outside byte_range."""
    data = jpeg_bytes(img, quality, progressive, subsampling)
    if byte_range:
        lo, hi = byte_range
        q = quality
        while len(data) < lo and q < 100:
            q += 1
            data = jpeg_bytes(img, q, progressive, subsampling)
        while len(data) > hi and q > 50:
            q -= 1
            data = jpeg_bytes(img, q, progressive, subsampling)
    with open(path, "wb") as f:
        f.write(data)


# --------------------------------------------------------------------------
# theme pictures

THEMES = {
    1: dict(name="světle modrý", menu="#5DBAFF",
            back=("#4FA8F0", "#1F6FB8"), back_line="#BFE3FF", back_accent="#FFFFFF",
            note_bg=("#FFFFFF", "#D6ECFF"), note_frame="#2C86D6", note="#1F6FB8",
            badge=("#2F80CA", "#18548F"), badge_edge="#9FD3FF",
            bg=("#3585CC", "#1A5796"), bg_shape="#9CD0FF", shapes="bubbles", text="#FFFF00"),
    2: dict(name="tmavě zelený", menu="#006400",
            back=("#3C8C3C", "#0F5A0F"), back_line="#9FD19F", back_accent="#F2D16B",
            note_bg=("#FFFFF6", "#DCEFD6"), note_frame="#2E6F2E", note="#1E5E1E",
            badge=("#357535", "#124512"), badge_edge="#8BC48B",
            bg=("#2E6B2E", "#0C3A10"), bg_shape="#8BC48B", shapes="leaves", text="#FFFF00"),
    3: dict(name="tmavě modrý", menu="#003679",
            back=("#35589A", "#0E2A5C"), back_line="#8FA8DA", back_accent="#D8E2F6",
            note_bg=("#FFFFFF", "#D8E0F2"), note_frame="#1D3D7A", note="#1D3D7A",
            badge=("#2D4F90", "#0F2656"), badge_edge="#7F9CD6",
            bg=("#27488A", "#0A1D47"), bg_shape="#A9BCE8", shapes="stars", text="#FFFF00"),
    4: dict(name="velmi světle modrý", menu="#E3F1FA",
            back=("#A8D0EE", "#6FA6D4"), back_line="#FFFFFF", back_accent="#2F6FA8",
            note_bg=("#FFFFFF", "#E3F1FA"), note_frame="#6FA6D4", note="#2F6FA8",
            badge=("#F6FBFE", "#CFE5F5"), badge_edge="#7FAFD6",
            bg=("#F5FBFF", "#D3E8F6"), bg_shape="#A9CFEA", shapes="circles", text="#000000"),
    5: dict(name="modrofialový", menu="#4B40FB",
            back=("#5A50FF", "#2D23B5"), back_line="#B3AEFF", back_accent="#FFD76A",
            note_bg=("#FFFFFF", "#E2E0FF"), note_frame="#4B40FB", note="#3A2FD6",
            badge=("#5248F0", "#2A21A8"), badge_edge="#ACA6FF",
            bg=("#5249E6", "#241A92"), bg_shape="#B9B4FF", shapes="rings", text="#FFFF00"),
}

# the badge of the player on turn, shared by all themes: deep orange, light
# enough for a black name and dark enough for a yellow one
ACTIVE = dict(centre="#C8560C", edge="#A4400A", edge_line="#FFC94A", glow="#FFB24A")


def card_back(t, scale=1):
    th = THEMES[t]
    w = h = 97
    ss = 5 * scale  # canvas pixels for a designed pixel
    W, H = w * ss, h * ss
    img = radial_gradient((W, H), th["back"][0], th["back"][1], reach=1.0)
    d = ImageDraw.Draw(img, "RGBA")  # blends the half-transparent lines
    line = rgba(th["back_line"], 150)
    step = W / 8
    # lattice of diamonds
    for k in range(-8, 17):
        d.line([(k * step, 0), (k * step + H, H)], fill=line, width=ss)
        d.line([(k * step, H), (k * step + H, 0)], fill=line, width=ss)
    for j in range(9):
        for i in range(9):
            for (x, y) in ((i * step, j * step), ((i + 0.5) * step, (j + 0.5) * step)):
                r = ss * 1.6
                d.ellipse((x - r, y - r, x + r, y + r), fill=rgba(th["back_line"], 200))
    # medallion with a four-pointed star
    cx, cy = W / 2, H / 2
    R = W * 0.2
    d.ellipse((cx - R - 3 * ss, cy - R - 3 * ss, cx + R + 3 * ss, cy + R + 3 * ss), fill=rgba(th["back_accent"]))
    d.ellipse((cx - R, cy - R, cx + R, cy + R), fill=rgba(th["back"][1]))
    pts = []
    for k in range(8):
        a = -math.pi / 2 + math.pi * k / 4
        rr = R * 0.78 if k % 2 == 0 else R * 0.24
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(pts, fill=rgba(th["back_accent"]))
    # frame
    band = 4 * ss
    d.rectangle((0, 0, W - 1, H - 1), outline=rgba(th["back"][1]), width=band)
    d.rounded_rectangle((band, band, W - band, H - band), radius=5 * ss, outline=rgba(th["back_accent"]), width=ss + 1)
    return img.resize((w * scale, h * scale), LANCZOS)


def note_face(t, scale=1):
    th = THEMES[t]
    w = h = 97
    ss = 5 * scale  # canvas pixels for a designed pixel
    W, H = w * ss, h * ss
    img = radial_gradient((W, H), th["note_bg"][0], th["note_bg"][1], reach=0.9).convert("RGBA")
    band = 4.2 * ss
    hole = Image.new("L", (W, H), 255)
    ImageDraw.Draw(hole).rounded_rectangle((band, band, W - band, H - band), radius=9 * ss, fill=0)
    img.paste(Image.new("RGBA", (W, H), rgba(th["note_frame"])), (0, 0), hole)
    inset = band + 2.6 * ss
    ImageDraw.Draw(img).rounded_rectangle((inset, inset, W - inset, H - inset), radius=6 * ss,
                                          outline=mix(th["note_frame"], th["note_bg"][1], 0.45) + (255,), width=ss)
    # a pair of beamed eighth notes, with a soft shadow
    f = font(SANS_BOLD, round(H * 0.62))
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    ImageDraw.Draw(layer).text((W / 2, H / 2), "♫", font=f, fill=rgba(th["note"]), anchor="mm")
    m = crop_alpha(layer)
    x, y = (W - m.width) // 2 - ss, (H - m.height) // 2
    sh = Image.new("L", (W, H), 0)
    sh.paste(m.getchannel("A").point(lambda v: v * 0.3), (x + 2 * ss, y + 3 * ss))
    img.paste(Image.new("RGBA", (W, H), (20, 20, 40, 255)), (0, 0), sh.filter(ImageFilter.GaussianBlur(2 * ss)))
    img.alpha_composite(m, (x, y))
    return img.convert("RGB").resize((w * scale, h * scale), LANCZOS)


def badge(top, bottom, edge, glow=None, centre=None, scale=1):
    w, h = 206, 56
    ss = 4 * scale  # canvas pixels for a designed pixel
    W, H = w * ss, h * ss
    if centre:
        img = radial_gradient((W, H), centre, bottom, reach=1.0)
    else:
        img = vertical_gradient((W, H), top, bottom)
    img = img.convert("RGBA")
    # gentle sheen on the upper half
    sheen = Image.new("L", (W, H), 0)
    ImageDraw.Draw(sheen).rounded_rectangle((3 * ss, 3 * ss, W - 3 * ss, H * 0.45), radius=10 * ss, fill=34)
    img.paste(Image.new("RGBA", (W, H), (255, 255, 255, 255)), (0, 0), sheen.filter(ImageFilter.GaussianBlur(3 * ss)))
    if glow:  # warm light along the inside of the edge
        g = Image.new("L", (W, H), 0)
        ImageDraw.Draw(g).rounded_rectangle((0, 0, W - 1, H - 1), radius=12 * ss, outline=150, width=5 * ss)
        img.paste(Image.new("RGBA", (W, H), rgba(glow)), (0, 0), g.filter(ImageFilter.GaussianBlur(3 * ss)))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, W - 1, H - 1), outline=rgba(edge), width=ss * (2 if glow else 1) + 1)
    return img.convert("RGB").resize((w * scale, h * scale), LANCZOS)


def soften(layer, colour, radius):
    """Blurs a one-colour layer through its alpha only (no dark fringes)."""
    out = Image.new("RGBA", layer.size, colour + (0,))
    out.putalpha(layer.getchannel("A").filter(ImageFilter.GaussianBlur(radius)))
    return out


def window_background(t, size=(842, 737), scale=1):
    """The same random shapes at any scale: every length is a designed length times scale."""
    th = THEMES[t]
    size = (size[0] * scale, size[1] * scale)
    W, H = size
    img = vertical_gradient(size, th["bg"][0], th["bg"][1]).convert("RGBA")
    col = rgb(th["bg_shape"])
    shapes = Image.new("RGBA", size, col + (0,))  # its colour everywhere: blurring then moves only alpha
    d = ImageDraw.Draw(shapes)
    rnd = random.Random(1000 + t)
    kind = th["shapes"]
    if kind in ("bubbles", "circles"):
        for _ in range(14):
            r = rnd.uniform(60, 190) * scale
            x, y = rnd.uniform(0, W), rnd.uniform(0, H)
            d.ellipse((x - r, y - r, x + r, y + r), fill=col + (rnd.randint(14, 26) if kind == "bubbles" else rnd.randint(22, 40),))
        shapes = soften(shapes, col, 10 * scale)
    elif kind == "leaves":
        for _ in range(16):
            cx, cy = rnd.uniform(0, W), rnd.uniform(0, H)
            length, ang = rnd.uniform(120, 260) * scale, rnd.uniform(0, 180)
            rotated_ellipse(shapes, cx, cy, round(length), round(length * 0.42), ang, col + (rnd.randint(14, 24),))
        shapes = soften(shapes, col, 4 * scale)
    elif kind == "stars":
        # a soft moonlit glow in the upper right corner
        fall = Image.radial_gradient("L").resize((W * 2, W * 2), BICUBIC)
        fall = fall.crop((W * 0.2, W * 1.0 - H * 0.05, W * 1.2, W * 1.0 + H * 0.95))
        shapes.paste(col + (255,), (0, 0), fall.point(lambda v: max(0, 40 - v * 40 // 110)))
        d = ImageDraw.Draw(shapes)
        for _ in range(70):
            x, y = rnd.uniform(0, W), rnd.uniform(0, H)
            r = rnd.uniform(3, 9) * scale
            pts = []
            for k in range(8):
                a = -math.pi / 2 + math.pi * k / 4
                rr = r if k % 2 == 0 else r * 0.3
                pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
            d.polygon(pts, fill=col + (rnd.randint(40, 80),))
        shapes = soften(shapes, col, 0.8 * scale)
    elif kind == "rings":
        for _ in range(7):
            r = rnd.uniform(90, 260) * scale
            x, y = rnd.uniform(0, W), rnd.uniform(0, H)
            d.ellipse((x - r, y - r, x + r, y + r), outline=col + (rnd.randint(14, 22),), width=round(rnd.uniform(10, 26) * scale))
        shapes = soften(shapes, col, 5 * scale)
    img.alpha_composite(shapes)
    return add_noise(img.convert("RGB"), 2, 77 + t)


# --------------------------------------------------------------------------
# contact sheet

def contact_sheet(faces, theme_pics):
    tile, gap, margin = 90, 8, 24
    cols = 18
    title_font = font(SANS_BOLD, 20)
    small = font(SANS, 11)
    width = margin * 2 + cols * (tile + gap) - gap
    blocks = []
    for key, title, entries, *_ in SETS:
        rows = [entries[i:i + 14] for i in range(0, len(entries), 14)] if len(entries) > cols else [entries]
        blocks.append((title, key, rows))
    height = margin
    for title, key, rows in blocks:
        height += 34 + len(rows) * (tile + 20)
    height += 34 + (tile + 20) + 34 + 2 * (56 + 24) + 34 + 150 + margin
    sheet = Image.new("RGB", (width, height), rgb("#F4F4F4"))
    d = ImageDraw.Draw(sheet)
    y = margin
    for title, key, rows in blocks:
        d.text((margin, y), title, font=title_font, fill=rgb("#222222"))
        y += 34
        for row in rows:
            for i, entry in enumerate(row):
                x = margin + i * (tile + gap)
                im = faces[entry[0]].resize((tile, tile), LANCZOS)
                sheet.paste(im, (x, y))
                d.text((x + tile / 2, y + tile + 2), entry[0], font=small, fill=rgb("#555555"), anchor="mt")
            y += tile + 20
    # theme card backs and note faces
    d.text((margin, y), "Motivy 1–5: rub karty a zvuková karta", font=title_font, fill=rgb("#222222"))
    y += 34
    for t in range(1, 6):
        x = margin + (t - 1) * 2 * (tile + gap)
        for k, name in enumerate((f"imgKarta{t}", f"imgKartaNota{t}")):
            sheet.paste(theme_pics[name].resize((tile, tile), LANCZOS), (x + k * (tile + gap), y))
            d.text((x + k * (tile + gap) + tile / 2, y + tile + 2), name, font=small, fill=rgb("#555555"), anchor="mt")
    y += tile + 20
    # badges with sample lettering as the game writes it
    d.text((margin, y), "Odznaky hráčů (ukázkové jméno a skóre)", font=title_font, fill=rgb("#222222"))
    y += 34
    name_font = font(SANS_BOLD, 22)
    rows = ([(f"imgHrac{t}", t, f"imgHrac{t}") for t in range(1, 6)] + [("imgHracAkt1", 1, "imgHracAkt1")],
            [("imgHracAkt1", t, f"imgHracAkt1, motiv {t}") for t in range(1, 6)])
    for row in rows:
        for i, (name, t, caption) in enumerate(row):
            x = margin + i * (206 + 14)
            b = theme_pics[name].copy()
            # as the game writes it: black on the orange badge of the player on turn, else the
            # theme's colour (yellow, black in the light theme 4)
            colour = rgb("#000000") if name.startswith("imgHracAkt") else rgb(THEMES[t]["text"])
            bd = ImageDraw.Draw(b)
            bd.text((10, 28), "Anička", font=name_font, fill=colour, anchor="lm")
            bd.text((196, 28), "12", font=name_font, fill=colour, anchor="rm")
            sheet.paste(b, (x, y))
            d.text((x + 103, y + 58), caption, font=small, fill=rgb("#555555"), anchor="mt")
        y += 56 + 24
    # window backgrounds with a card back and a badge laid on them
    d.text((margin, y), "Pozadí oken imgPoz1–4, ImgPoz5 a ImgPoz0", font=title_font, fill=rgb("#222222"))
    y += 34
    for t in range(1, 6):
        name = f"imgPoz{t}" if t < 5 else "ImgPoz5"
        bg = theme_pics[name].copy()
        bg.paste(theme_pics[f"imgKarta{t}"].resize((90, 90), LANCZOS), (40, 40))
        bg.paste(theme_pics[f"imgKartaNota{t}"].resize((90, 90), LANCZOS), (140, 40))
        bg.paste(theme_pics[f"imgHrac{t}"], (260, 60))
        bd = ImageDraw.Draw(bg)
        colour = rgb(THEMES[t]["text"])
        bd.text((270, 88), "Petr", font=font(SANS_BOLD, 26), fill=colour, anchor="lm")
        bd.text((40, 150), "Na tahu je hráč Petr", font=font(SANS_BOLD, 24), fill=colour)
        thumb = bg.resize((168, 147), LANCZOS)
        sheet.paste(thumb, (margin + (t - 1) * (168 + 14), y))
    sheet.paste(theme_pics["ImgPoz0"], (margin + 5 * (168 + 14), y))
    return sheet


# --------------------------------------------------------------------------
# checks

def motif_print(motif):
    """A small grey print of a motif on white, centred, for comparing pictures."""
    box = Image.new("RGB", (40, 40), (255, 255, 255))
    m = fit(motif, 40, 40)
    box.paste(m, ((40 - m.width) // 2, (40 - m.height) // 2), m)
    return box.convert("L")


def check_distinct(motifs, limit=8.0):
    """Problems where two cards show the same picture: the mean difference of
    their prints (0..255) is under limit.  Within a set that is a repeated
    motif; across sets it is one picture serving two sets.  (The same emoji
    scores under 1; unlike thin motifs on much white still score about 16.)"""
    prints = {stem: motif_print(m) for stem, m in motifs.items()}
    stems = list(prints)
    problems = []
    for i, a in enumerate(stems):
        for b in stems[i + 1:]:
            diff = ImageStat.Stat(ImageChops.difference(prints[a], prints[b])).mean[0]
            if diff < limit:
                problems.append(f"{a} and {b}: the same picture (difference {diff:.1f})")
    return problems



# byte ranges of the 3x files: faces of 279 to 291 pixels, theme pictures up to 2526 x 2211
HI_FACE_BYTES = (5000, 40000)
HI_THEME_BYTES = (1000, 700000)


def expected_files():
    """(file name, (w, h), progressive, (min bytes, max bytes))"""
    out = []
    hi = []
    for key, title, entries, size, progressive, byte_range, style in SETS:
        for entry in entries:
            stem = entry[0]
            s, br = ODD_SIZES.get(stem, (size, byte_range))
            out.append((stem + ".jpg", s, progressive, br))
            if needs_hi(s):
                hi.append((stem + HI_SUFFIX + ".jpg", (s[0] * HI, s[1] * HI), progressive, HI_FACE_BYTES))
    theme_range = (300, 400000)
    for t in range(1, 6):
        out.append((f"imgKarta{t}.jpg", (97, 97), False, theme_range))
        out.append((f"imgKartaNota{t}.jpg", (97, 97), False, theme_range))
        out.append((f"imgHrac{t}.jpg", (206, 56), False, theme_range))
        out.append((("imgPoz" if t < 5 else "ImgPoz") + f"{t}.jpg", (842, 737), False, theme_range))
    out.append(("imgHracAkt1.jpg", (206, 56), False, theme_range))
    out.append(("ImgPoz0.jpg", (140, 108), False, (300, 400000)))
    for name, size, progressive, byte_range in out[len(out) - 22:]:
        stem = name[:-len(".jpg")]
        hi.append((stem + HI_SUFFIX + ".jpg", (size[0] * HI, size[1] * HI), False, HI_THEME_BYTES))
    return out + hi


def check():
    problems = []
    expected = expected_files()
    names = {e[0] for e in expected}
    by_kind = {}
    for name, size, progressive, (lo, hi) in expected:
        path = os.path.join(OUT, name)
        if not os.path.isfile(path):
            problems.append(f"{name}: missing")
            continue
        nbytes = os.path.getsize(path)
        with Image.open(path) as im:
            fmt, got_size, mode = im.format, im.size, im.mode
            is_prog = bool(im.info.get("progressive") or im.info.get("progression"))
        if fmt != "JPEG":
            problems.append(f"{name}: format {fmt}, not JPEG")
        if mode != "RGB":
            problems.append(f"{name}: colour mode {mode}, not RGB")
        if got_size != size:
            problems.append(f"{name}: {got_size[0]}x{got_size[1]}, expected {size[0]}x{size[1]}")
        if is_prog != progressive:
            problems.append(f"{name}: {'progressive' if is_prog else 'baseline'}, expected "
                            f"{'progressive' if progressive else 'baseline'}")
        if not lo <= nbytes <= hi:
            problems.append(f"{name}: {nbytes} bytes, expected {lo}..{hi}")
        kind = (f"{size[0]}x{size[1]} {'progressive' if progressive else 'baseline'}")
        k = by_kind.setdefault(kind, [0, None, None])
        k[0] += 1
        k[1] = nbytes if k[1] is None else min(k[1], nbytes)
        k[2] = nbytes if k[2] is None else max(k[2], nbytes)
    extra = sorted(set(os.listdir(OUT)) - names) if os.path.isdir(OUT) else []
    for name in extra:
        problems.append(f"{name}: not one of the game's pictures")
    if not os.path.isfile(SHEET):
        problems.append("docs/picture-sets.png: missing")
    else:
        sheet_bytes = os.path.getsize(SHEET)
        if sheet_bytes > 1_500_000:
            problems.append(f"docs/picture-sets.png: {sheet_bytes} bytes, over 1.5 MB")
    print(f"Checked {len(expected)} pictures in {os.path.relpath(OUT, ROOT)}:")
    for kind, (n, lo, hi) in sorted(by_kind.items()):
        print(f"  {n:3d} x {kind:24s} {lo / 1000:6.1f} .. {hi / 1000:6.1f} kB")
    if os.path.isfile(SHEET):
        print(f"  contact sheet docs/picture-sets.png: {os.path.getsize(SHEET) / 1000:.0f} kB")
    if problems:
        print(f"{len(problems)} problem(s):")
        for p in problems:
            print("  " + p)
        return False
    print("All pictures are as the game expects.")
    return True


# --------------------------------------------------------------------------

def make():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(os.path.dirname(SHEET), exist_ok=True)
    faces = {}
    for key, title, entries, size, progressive, byte_range, style in SETS:
        for stem, cz, en, builder in entries:
            motif = builder()
            s, br = ODD_SIZES.get(stem, (size, byte_range))
            face = card_face(motif, s, style)
            faces[stem] = face
            path = os.path.join(OUT, stem + ".jpg")
            if s != size:  # the small Image4: full colour resolution, high quality
                save_jpeg(face, path, 95, progressive, br, subsampling=0)
            else:
                save_jpeg(face, path, 85 if progressive else 88, progressive, br)
            if needs_hi(s):
                save_jpeg(card_face(motif, s, style, HI), os.path.join(OUT, stem + HI_SUFFIX + ".jpg"),
                          HI_QUALITY, progressive, HI_FACE_BYTES)
    pics = {}
    for t in range(1, 6):
        th = THEMES[t]
        pics[f"imgKarta{t}"] = card_back(t)
        pics[f"imgKartaNota{t}"] = note_face(t)
        pics[f"imgHrac{t}"] = badge(th["badge"][0], th["badge"][1], th["badge_edge"])
        pics[("imgPoz" if t < 5 else "ImgPoz") + str(t)] = window_background(t)
    pics["imgHracAkt1"] = badge(None, ACTIVE["edge"], ACTIVE["edge_line"], glow=ACTIVE["glow"], centre=ACTIVE["centre"])
    pics["ImgPoz0"] = Image.new("RGB", (140, 108), rgb("#D4D4D4"))
    for name, im in pics.items():
        save_jpeg(im, os.path.join(OUT, name + ".jpg"), 88, False)
    hi = {}
    for t in range(1, 6):
        th = THEMES[t]
        hi[f"imgKarta{t}"] = card_back(t, HI)
        hi[f"imgKartaNota{t}"] = note_face(t, HI)
        hi[f"imgHrac{t}"] = badge(th["badge"][0], th["badge"][1], th["badge_edge"], scale=HI)
        hi[("imgPoz" if t < 5 else "ImgPoz") + str(t)] = window_background(t, scale=HI)
    hi["imgHracAkt1"] = badge(None, ACTIVE["edge"], ACTIVE["edge_line"], glow=ACTIVE["glow"],
                              centre=ACTIVE["centre"], scale=HI)
    hi["ImgPoz0"] = Image.new("RGB", (140 * HI, 108 * HI), rgb("#D4D4D4"))
    for name, im in hi.items():
        save_jpeg(im, os.path.join(OUT, name + HI_SUFFIX + ".jpg"), HI_QUALITY, False)
    sheet = contact_sheet(faces, pics)
    sheet.save(SHEET, "PNG", optimize=True)


def motif_table():
    """The picture-to-motif tables of assets/README.md, as Markdown."""
    lines = []
    for key, title, entries, *_ in SETS:
        lines += [f"#### {title}", "", "| File | Motif (česky) | Motif (English) | Made from |", "|---|---|---|---|"]
        for stem, cz, en, builder in entries:
            lines.append(f"| `{stem}.jpg` | {cz} | {en} | {builder.source} |")
        lines.append("")
    return "\n".join(lines)


def motif_problems():
    """Repeated captions within a set and pictures shared between cards."""
    problems = []
    motifs = {}
    for key, title, entries, *_ in SETS:
        captions = [cz for stem, cz, en, builder in entries]
        for cz in sorted({c for c in captions if captions.count(c) > 1}):
            problems.append(f"{title}: the motif \"{cz}\" is there twice")
        for stem, cz, en, builder in entries:
            motifs[stem] = builder()
    return problems + check_distinct(motifs)


def main(argv):
    if "--table" in argv:
        print(motif_table())
        return 0
    if "--check" not in argv:
        make()
    files_ok = check()
    problems = motif_problems()
    for p in problems:
        print("  " + p)
    if not problems:
        print("Every card shows its own picture.")
    return 0 if files_ok and not problems else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
