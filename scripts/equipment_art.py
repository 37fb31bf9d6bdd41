#!/usr/bin/env python3
"""Writes the heroine's paper doll and the shop's item pictures as SVG in the shipped palette.

Every item is drawn once on the doll's 240 x 400 canvas; the doll picture shows the whole canvas,
the shop icon the same drawing cropped to its body part, the locked icon that crop in grey with a
padlock. Run from the repository root: python3 scripts/equipment_art.py
"""
import os

OUT = "content/sprites/Equipment"
INK = "#3A2A1E"
SETS = {
    "Speed": ("#7FB8D6", "#FFF4C2"),
    "Work": ("#A57F4C", "#F2B544"),
    "Toy": ("#B5523B", "#F7CF6A"),
    "Lucky": ("#7FA34A", "#F1EDE4"),
    "Magic": ("#3F6E9E", "#F2B544"),
    "Empty": ("#F1EDE4", "#C9A26B"),
}
PARTS = ["Helmet", "RightHand", "LeftHand", "Body", "Legs"]
CROP = {"Helmet": "62 -6 116 116", "Body": "46 108 148 148", "Legs": "48 246 144 144",
        "RightHand": "-10 150 120 120", "LeftHand": "130 150 120 120"}


def clover(x, y, c):
    return "".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="5" fill="{c}" stroke="{INK}" stroke-width="1.5"/>'
                   for dx, dy in ((0, -5), (5, 0), (0, 5), (-5, 0)))


def star(x, y, r, c):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{x + rr * math.cos(a):.1f},{y - rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{c}" stroke="{INK}" stroke-width="1.5"/>'


def piece(set_name, part):
    main, accent = SETS[set_name]
    s = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"'
    if part == "Helmet":
        if set_name == "Empty":
            return f'<rect x="82" y="52" width="76" height="12" rx="6" fill="{accent}" {s}/>'
        if set_name == "Magic":
            return (f'<polygon points="120,0 164,66 76,66" fill="{main}" {s}/>'
                    f'<rect x="72" y="60" width="96" height="12" rx="6" fill="{accent}" {s}/>' + star(120, 38, 10, accent))
        g = (f'<path d="M80 66 Q80 18 120 18 Q160 18 160 66 Z" fill="{main}" {s}/>'
             f'<rect x="76" y="60" width="88" height="12" rx="6" fill="{accent}" {s}/>')
        if set_name == "Speed":
            g += (f'<path d="M80 50 L58 30 L64 52 L52 48 L76 66 Z" fill="{accent}" {s}/>'
                  f'<path d="M160 50 L182 30 L176 52 L188 48 L164 66 Z" fill="{accent}" {s}/>')
        if set_name == "Work":
            g += f'<rect x="64" y="64" width="112" height="8" rx="4" fill="{main}" {s}/>'
        if set_name == "Toy":
            g += f'<circle cx="120" cy="14" r="10" fill="{accent}" {s}/>'
        if set_name == "Lucky":
            g += clover(120, 40, "#4E7A3A")
        return g
    if part == "Body":
        g = (f'<path d="M80 118 L160 118 L176 250 L64 250 Z" fill="{main}" {s}/>'
             f'<rect x="70" y="186" width="100" height="12" rx="5" fill="{accent}" {s}/>')
        if set_name == "Speed":
            g += f'<path d="M92 130 L110 170 L92 170 Z" fill="{accent}"/><path d="M148 130 L130 170 L148 170 Z" fill="{accent}"/>'
        if set_name == "Work":
            g += f'<rect x="98" y="204" width="44" height="36" rx="4" fill="{accent}" {s}/>'
        if set_name == "Toy":
            g += "".join(f'<polygon points="{x},{y - 10} {x + 8},{y} {x},{y + 10} {x - 8},{y}" fill="{accent}"/>'
                         for x, y in ((100, 150), (140, 150), (120, 222)))
        if set_name == "Lucky":
            g += clover(120, 152, "#4E7A3A")
        if set_name == "Magic":
            g += star(102, 150, 9, accent) + star(140, 222, 9, accent)
        return g
    if part == "Legs":
        if set_name == "Empty":
            return (f'<ellipse cx="100" cy="382" rx="18" ry="8" fill="{accent}" {s}/>'
                    f'<ellipse cx="140" cy="382" rx="18" ry="8" fill="{accent}" {s}/>')
        g = (f'<rect x="88" y="292" width="26" height="84" rx="8" fill="{main}" {s}/>'
             f'<rect x="126" y="292" width="26" height="84" rx="8" fill="{main}" {s}/>'
             f'<ellipse cx="100" cy="382" rx="20" ry="9" fill="{accent}" {s}/>'
             f'<ellipse cx="140" cy="382" rx="20" ry="9" fill="{accent}" {s}/>')
        if set_name == "Speed":
            g += (f'<path d="M88 350 L66 336 L72 356 Z" fill="{accent}" {s}/>'
                  f'<path d="M152 350 L174 336 L168 356 Z" fill="{accent}" {s}/>')
        if set_name == "Lucky":
            g += clover(101, 320, "#4E7A3A") + clover(139, 320, "#4E7A3A")
        if set_name == "Magic":
            g += star(101, 320, 7, accent) + star(139, 320, 7, accent)
        if set_name == "Toy":
            g += f'<rect x="88" y="330" width="26" height="8" fill="{accent}"/><rect x="126" y="330" width="26" height="8" fill="{accent}"/>'
        return g
    if part == "RightHand":
        if set_name == "Empty":
            return ""
        if set_name == "Speed":
            return (f'<rect x="36" y="150" width="10" height="150" rx="4" fill="{main}" {s}/>'
                    f'<path d="M46 160 L82 146 L70 166 L84 166 L46 184 Z" fill="{accent}" {s}/>')
        if set_name == "Work":
            return (f'<rect x="42" y="170" width="10" height="120" rx="4" fill="{main}" {s}/>'
                    f'<rect x="22" y="158" width="50" height="22" rx="4" fill="#B8B2A6" {s}/>')
        if set_name == "Toy":
            return (f'<rect x="43" y="190" width="8" height="90" rx="4" fill="{accent}" {s}/>'
                    f'<circle cx="47" cy="178" r="20" fill="{main}" {s}/><circle cx="41" cy="172" r="6" fill="{accent}"/>')
        if set_name == "Lucky":
            return (f'<path d="M26 196 Q26 160 48 160 Q70 160 70 196 L60 196 Q60 172 48 172 Q36 172 36 196 Z" '
                    f'fill="{main}" {s}/>' + clover(48, 214, "#4E7A3A"))
        return (f'<rect x="43" y="176" width="9" height="110" rx="4" fill="#8A5A1C" {s}/>' + star(47, 166, 16, accent))
    if part == "LeftHand":
        if set_name == "Empty":
            return ""
        g = f'<circle cx="196" cy="208" r="36" fill="{main}" {s}/><circle cx="196" cy="208" r="24" fill="none" stroke="{accent}" stroke-width="4"/>'
        emblem = {"Speed": f'<path d="M182 214 L206 192 L200 206 L212 204 L188 226 L194 212 Z" fill="{accent}" {s}/>',
                  "Work": f'<rect x="186" y="198" width="20" height="20" rx="3" fill="{accent}" {s}/>',
                  "Toy": f'<circle cx="196" cy="208" r="10" fill="{accent}" {s}/>',
                  "Lucky": clover(196, 208, "#4E7A3A"),
                  "Magic": star(196, 208, 12, accent)}[set_name]
        return g + emblem
    raise ValueError(part)


def base():
    skin, hair = "#E0A77A", "#8A5A1C"
    s = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"'
    return (f'<rect x="84" y="250" width="30" height="130" rx="10" fill="{skin}" {s}/>'
            f'<rect x="126" y="250" width="30" height="130" rx="10" fill="{skin}" {s}/>'
            f'<path d="M80 118 L40 226" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>'
            f'<path d="M80 118 L40 226" stroke="{skin}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M160 118 L196 226" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>'
            f'<path d="M160 118 L196 226" stroke="{skin}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M78 118 L162 118 L172 252 L68 252 Z" fill="#F1EDE4" {s}/>'
            f'<rect x="110" y="96" width="20" height="26" fill="{skin}" {s}/>'
            f'<path d="M82 78 Q78 30 120 28 Q162 30 158 78 L166 132 L146 112 L94 112 L74 132 Z" fill="{hair}" {s}/>'
            f'<circle cx="120" cy="70" r="36" fill="{skin}" {s}/>'
            f'<circle cx="107" cy="68" r="4" fill="{INK}"/><circle cx="133" cy="68" r="4" fill="{INK}"/>'
            f'<path d="M110 86 Q120 94 130 86" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')


def svg(view, body, w, h):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{view}">\n  {body}\n</svg>\n'


def grey(body):
    for colour in {c for pair in SETS.values() for c in pair} | {"#4E7A3A", "#B8B2A6", "#8A5A1C"}:
        body = body.replace(colour, "#B8B2A6")
    return body


def padlock(view):
    x, y, w, _ = (float(v) for v in view.split())
    cx, cy, r = x + w - w * 0.22, y + w - w * 0.24, w * 0.14
    return (f'<path d="M{cx - r * 0.6} {cy - r * 0.2} L{cx - r * 0.6} {cy - r} Q{cx} {cy - r * 1.9} {cx + r * 0.6} {cy - r} '
            f'L{cx + r * 0.6} {cy - r * 0.2}" fill="none" stroke="{INK}" stroke-width="{r * 0.35:.1f}"/>'
            f'<rect x="{cx - r}" y="{cy - r * 0.3}" width="{2 * r}" height="{1.5 * r}" rx="{r * 0.25}" fill="#F2B544" '
            f'stroke="{INK}" stroke-width="2"/>')


def shop_pictures():
    """The shop screen's plates, buttons and set emblems."""
    out = "content/sprites/Shop"
    os.makedirs(out, exist_ok=True)

    def plate(name, w, h, fill, edge="#8A5A1C", rx=18, sw=4):
        with open(f"{out}/{name}.svg", "w") as f:
            f.write(svg(f"0 0 {w} {h}", f'<rect x="{sw}" y="{sw}" width="{w - 2 * sw}" height="{h - 2 * sw}" rx="{rx}" '
                                        f'fill="{fill}" stroke="{edge}" stroke-width="{sw}"/>', w, h))

    plate("Backdrop", 1860, 1020, "#F3E3BF", rx=36, sw=8)
    plate("Panel", 560, 860, "#F1EDE4", rx=28, sw=6)
    plate("Slot", 104, 104, "#F7CF6A", INK, rx=16)
    plate("PriceTag", 84, 30, "#FFF4C2", INK, rx=12, sw=2)
    plate("MoneyPlate", 240, 64, "#F7CF6A", INK, rx=20)
    plate("AbilityPlate", 330, 64, "#FFF4C2", "#4E7A3A", rx=14, sw=3)
    for name, fill in (("BuyButton", "#F2B544"), ("BuyButtonHover", "#F7CF6A"), ("BuyButtonPressed", "#B07A36"),
                       ("BuyButtonDisabled", "#B8B2A6"), ("EquipButton", "#7FA34A"), ("EquipButtonHover", "#A7C76A"),
                       ("EquipButtonPressed", "#4E7A3A")):
        plate(name, 300, 80, fill, INK, rx=30)
    with open(f"{out}/Selected.svg", "w") as f:
        f.write(svg("0 0 112 112", '<rect x="4" y="4" width="104" height="104" rx="18" fill="none" stroke="#4E7A3A" stroke-width="8"/>', 112, 112))
    with open(f"{out}/Close.svg", "w") as f:
        f.write(svg("0 0 56 56", f'<circle cx="28" cy="28" r="25" fill="#B5523B" stroke="{INK}" stroke-width="3"/>'
                                  '<path d="M18 18 L38 38 M38 18 L18 38" stroke="#F1EDE4" stroke-width="6" stroke-linecap="round"/>', 56, 56))
    with open(f"{out}/Notice.svg", "w") as f:
        f.write(svg("0 0 40 40", f'<circle cx="20" cy="20" r="17" fill="#B5523B" stroke="{INK}" stroke-width="3"/>'
                                  '<rect x="17" y="8" width="6" height="15" rx="3" fill="#F1EDE4"/><circle cx="20" cy="29" r="3.5" fill="#F1EDE4"/>', 40, 40))
    with open(f"{out}/Arrow.svg", "w") as f:
        f.write(svg("0 0 90 90", f'<path d="M30 6 L60 6 L60 46 L80 46 L45 84 L10 46 L30 46 Z" fill="#F2B544" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>', 90, 90))
    emblems = {"Speed": '<path d="M22 44 L40 20 L36 34 L50 32 L30 56 L34 42 Z" fill="{a}" stroke="#3A2A1E" stroke-width="2"/>',
               "Work": '<rect x="24" y="24" width="24" height="24" rx="3" fill="{a}" stroke="#3A2A1E" stroke-width="2"/>',
               "Toy": '<circle cx="36" cy="36" r="12" fill="{a}" stroke="#3A2A1E" stroke-width="2"/>',
               "Lucky": clover(36, 36, "{a}"),
               "Magic": star(36, 36, 14, "{a}")}
    for set_name, shape in emblems.items():
        main, accent = SETS[set_name]
        for suffix, fill, inner in (("", main, accent), ("Off", "#B8B2A6", "#8C8577")):
            body = f'<circle cx="36" cy="36" r="32" fill="{fill}" stroke="{INK}" stroke-width="4"/>' + shape.replace("{a}", inner)
            with open(f"{out}/Set{set_name}{suffix}.svg", "w") as f:
                f.write(svg("0 0 72 72", body, 72, 72))


def main():
    shop_pictures()
    os.makedirs(OUT, exist_ok=True)
    with open(f"{OUT}/Heroine.svg", "w") as f:
        f.write(svg("0 0 240 400", base(), 240, 400))
    for set_name in SETS:
        for part in PARTS:
            name = f"{set_name}{part}"
            body = piece(set_name, part)
            with open(f"{OUT}/{name}.svg", "w") as f:
                f.write(svg("0 0 240 400", body, 240, 400))
            if set_name == "Empty":
                continue
            with open(f"{OUT}/{name}Icon.svg", "w") as f:
                f.write(svg(CROP[part], body, 100, 100))
            with open(f"{OUT}/{name}Locked.svg", "w") as f:
                f.write(svg(CROP[part], grey(body) + padlock(CROP[part]), 100, 100))


if __name__ == "__main__":
    main()
