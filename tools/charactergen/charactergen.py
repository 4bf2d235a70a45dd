#!/usr/bin/env python3
"""Generates the player characters' wardrobe and colours: the template "clothes_set" (every wearable item, a child
of the character under "Clothes", each part of it riding on a bone of the humanoid body), the skin materials the
skin items put on the character's bare parts, the suit colours a character can be given, and the two characters
besides the hero ("player"): a slim, tall one and a heavy, broad one, each with its own colours first.

The output is committed (assets/templates/clothes_set.json, assets/templates/player_slim.json,
assets/templates/player_heavy.json, assets/data/skin_*.json, assets/data/suit_*.json); run this again after
changing it:
    python3 tools/charactergen/charactergen.py --assets assets
The same parameters always give the same files."""
import argparse
import json
import os

# Bone paths from an item's part: part -> item -> "Clothes" -> the character's root.
ROOT = "../../../"
HIPS = ROOT + "Hips"
SPINE = HIPS + "/Spine"
CHEST = SPINE + "/Chest"
HEAD = CHEST + "/Neck/Head"
NECK = CHEST + "/Neck"
ARM = {"L": CHEST + "/LeftUpperArm", "R": CHEST + "/RightUpperArm"}
LOWER_ARM = {s: ARM[s] + ("/LeftLowerArm" if s == "L" else "/RightLowerArm") for s in "LR"}
LEG = {"L": HIPS + "/LeftUpperLeg", "R": HIPS + "/RightUpperLeg"}
LOWER_LEG = {s: LEG[s] + ("/LeftLowerLeg" if s == "L" else "/RightLowerLeg") for s in "LR"}

KIND = {"Shirt": 1, "Pants": 2, "Hat": 3, "Glasses": 4, "Mask": 5, "Face": 6, "Skin": 7}

# The character's bare parts and its suit, as the humanoid body names them.
SKIN_PARTS = ["Look/Neck Look", "Look/Head Look", "Look/LeftLowerArm Look", "Look/RightLowerArm Look",
              "Look/LeftHand Look", "Look/RightHand Look"]
SUIT_PARTS = ["Look/Spine Look", "Look/Chest Look", "Look/LeftUpperArm Look", "Look/RightUpperArm Look"]

SKINS = [("skin_light", "#D9A47E"), ("skin_tan", "#B07850"), ("skin_dark", "#6B4430"), ("skin_pale", "#F0D0B8")]
SUITS = [("suit_blue", "#2F5DA8"), ("suit_red", "#A8322F"), ("suit_green", "#2F8A4A"), ("suit_black", "#26262B"),
         ("suit_gold", "#C9A13A")]


def part(name, bone, mesh, color, pos, scale, rot=None, unlit=False):
    o = {"name": name, "position": pos, "scale": scale,
         "components": [{"type": "MeshRenderer", "mesh": mesh, "color": color, "bone": bone}]}
    if unlit:
        o["components"][0]["unlit"] = True
    if rot:
        o["rotation"] = rot
    return o


def item(name, tid, kind, price, parts, shown=False, material=None):
    c = {"type": "ClothesItem", "tid": tid, "kind": KIND[kind], "price": price}
    if material:
        c["material"] = material
    return {"name": name, "active": shown, "components": [c], "children": parts}


def both(name, bones, mesh, color, pos, scale):
    return [part(f"{name} {s}", bones[s], mesh, color, pos, scale) for s in "LR"]


def shirts():
    return [
        # The suit itself: nothing over it.
        item("Hero Suit", "shirt_suit", "Shirt", 0, [], shown=True),
        item("T-Shirt", "shirt_tee", "Shirt", 300, [
            part("Body", SPINE, "box", "#EDEDE8", [0, 0.12, 0], [0.33, 0.25, 0.22]),
            part("Chest", CHEST, "box", "#EDEDE8", [0, 0.11, 0], [0.35, 0.28, 0.24])]
            + both("Sleeve", ARM, "limb", "#EDEDE8", [0, -0.04, 0], [0.22, 0.16, 0.22])),
        item("Leather Jacket", "shirt_jacket", "Shirt", 900, [
            part("Body", SPINE, "box", "#3A2A22", [0, 0.1, 0], [0.35, 0.26, 0.24]),
            part("Chest", CHEST, "box", "#3A2A22", [0, 0.11, 0], [0.37, 0.29, 0.25]),
            part("Collar", NECK, "box", "#2A1E18", [0, 0.0, -0.02], [0.26, 0.07, 0.2])]
            + both("Sleeve", ARM, "limb", "#3A2A22", [0, 0, 0], [0.23, 0.3, 0.23])
            + both("Cuff", LOWER_ARM, "limb", "#3A2A22", [0, 0, 0], [0.18, 0.27, 0.18])),
        item("Hoodie", "shirt_hoodie", "Shirt", 1200, [
            part("Body", SPINE, "box", "#7A7F88", [0, 0.1, 0], [0.36, 0.27, 0.25]),
            part("Chest", CHEST, "box", "#7A7F88", [0, 0.11, 0], [0.38, 0.3, 0.26]),
            part("Pocket", SPINE, "box", "#6A6E76", [0, 0.08, 0.125], [0.22, 0.1, 0.02]),
            part("Hood", NECK, "sphere", "#6A6E76", [0, 0.06, -0.1], [0.26, 0.2, 0.14])]
            + both("Sleeve", ARM, "limb", "#7A7F88", [0, 0, 0], [0.23, 0.3, 0.23])),
    ]


def pants():
    return [
        item("Suit Tights", "pants_suit", "Pants", 0, [], shown=True),
        item("Jeans", "pants_jeans", "Pants", 400,
             both("Thigh", LEG, "limb", "#2E4A7A", [0, 0, 0], [0.28, 0.43, 0.28])
             + both("Shin", LOWER_LEG, "limb", "#2E4A7A", [0, 0, 0], [0.22, 0.43, 0.22])),
        item("Shorts", "pants_shorts", "Pants", 250,
             [part("Seat", HIPS, "box", "#B8A47A", [0, 0.03, 0], [0.32, 0.2, 0.22])]
             + both("Leg", LEG, "limb", "#B8A47A", [0, 0.08, 0], [0.29, 0.24, 0.29])),
        item("Cargo Trousers", "pants_cargo", "Pants", 700,
             both("Thigh", LEG, "limb", "#4F5A34", [0, 0, 0], [0.29, 0.43, 0.29])
             + both("Shin", LOWER_LEG, "limb", "#4F5A34", [0, 0, 0], [0.23, 0.43, 0.23])
             + both("Pocket", LEG, "box", "#424C2C", [0, -0.2, 0], [0.31, 0.1, 0.16])),
    ]


def hats():
    return [
        item("Cap", "hat_cap", "Hat", 200, [
            part("Crown", HEAD, "sphere", "#C0282D", [0, 0.17, 0.0], [0.24, 0.14, 0.25]),
            part("Brim", HEAD, "box", "#C0282D", [0, 0.17, 0.15], [0.2, 0.02, 0.12])]),
        item("Top Hat", "hat_top", "Hat", 800, [
            part("Crown", HEAD, "cylinder", "#141416", [0, 0.33, 0], [0.2, 0.14, 0.2]),
            part("Band", HEAD, "cylinder", "#7A1010", [0, 0.22, 0], [0.205, 0.02, 0.205]),
            part("Brim", HEAD, "cylinder", "#141416", [0, 0.2, 0], [0.34, 0.01, 0.34])]),
        item("Cowboy Hat", "hat_cowboy", "Hat", 600, [
            part("Crown", HEAD, "cylinder", "#7B5230", [0, 0.25, 0], [0.22, 0.08, 0.24]),
            part("Brim", HEAD, "cylinder", "#7B5230", [0, 0.19, 0], [0.46, 0.01, 0.42]),
            part("Dent", HEAD, "box", "#5E3E24", [0, 0.33, 0], [0.04, 0.03, 0.16])]),
        item("Beanie", "hat_beanie", "Hat", 150, [
            part("Knit", HEAD, "sphere", "#2F7A46", [0, 0.12, -0.01], [0.25, 0.2, 0.26]),
            part("Bobble", HEAD, "sphere", "#E8E8E0", [0, 0.23, -0.01], [0.07, 0.07, 0.07])]),
    ]


def glasses():
    return [
        item("Sunglasses", "glasses_sun", "Glasses", 150, [
            part("Left Lens", HEAD, "box", "#0E0E10", [-0.05, 0.04, 0.115], [0.075, 0.045, 0.02]),
            part("Right Lens", HEAD, "box", "#0E0E10", [0.05, 0.04, 0.115], [0.075, 0.045, 0.02]),
            part("Bridge", HEAD, "box", "#0E0E10", [0, 0.05, 0.118], [0.03, 0.01, 0.01])]),
        item("Round Glasses", "glasses_round", "Glasses", 250, [
            part("Left Rim", HEAD, "cylinder", "#B08A2E", [-0.05, 0.04, 0.115], [0.06, 0.01, 0.06], [90, 0, 0]),
            part("Right Rim", HEAD, "cylinder", "#B08A2E", [0.05, 0.04, 0.115], [0.06, 0.01, 0.06], [90, 0, 0]),
            part("Bridge", HEAD, "box", "#B08A2E", [0, 0.045, 0.118], [0.04, 0.008, 0.008])]),
        item("Visor", "glasses_visor", "Glasses", 500, [
            part("Band", HEAD, "box", "#20E0F0", [0, 0.045, 0.112], [0.2, 0.045, 0.02], unlit=True)]),
    ]


def masks():
    return [
        item("Bandana", "mask_bandana", "Mask", 300, [
            part("Cloth", HEAD, "box", "#A01E1E", [0, -0.05, 0.09], [0.22, 0.09, 0.09]),
            part("Knot", HEAD, "box", "#A01E1E", [0, -0.03, -0.11], [0.06, 0.05, 0.04])]),
        item("Hero Mask", "mask_hero", "Mask", 200, [
            part("Band", HEAD, "box", "#111114", [0, 0.045, 0.0], [0.235, 0.06, 0.24])]),
        item("Gas Mask", "mask_gas", "Mask", 900, [
            part("Face Plate", HEAD, "box", "#3C4238", [0, 0.01, 0.1], [0.18, 0.16, 0.06]),
            part("Snout", HEAD, "cylinder", "#2A2E28", [0, -0.04, 0.14], [0.07, 0.04, 0.07], [90, 0, 0]),
            part("Left Eye", HEAD, "cylinder", "#B8D8D0", [-0.045, 0.045, 0.13], [0.05, 0.01, 0.05], [90, 0, 0]),
            part("Right Eye", HEAD, "cylinder", "#B8D8D0", [0.045, 0.045, 0.13], [0.05, 0.01, 0.05], [90, 0, 0])]),
    ]


def faces():
    return [
        item("Clean Shaven", "face_plain", "Face", 0, [], shown=True),
        item("Beard", "face_beard", "Face", 200, [
            part("Beard", HEAD, "sphere", "#4A3020", [0, -0.08, 0.06], [0.18, 0.12, 0.14])]),
        item("Moustache", "face_moustache", "Face", 100, [
            part("Moustache", HEAD, "box", "#3A2618", [0, -0.03, 0.115], [0.09, 0.02, 0.02])]),
        item("Scar", "face_scar", "Face", 150, [
            part("Scar", HEAD, "box", "#8A2A2A", [0.05, 0.03, 0.112], [0.012, 0.08, 0.01], [0, 0, 20])]),
    ]


def skins():
    names = {"skin_light": "Light Skin", "skin_tan": "Tan Skin", "skin_dark": "Dark Skin", "skin_pale": "Pale Skin"}
    return [item(names[tid], tid, "Skin", 0 if i == 0 else 100, [], shown=i == 0, material=tid)
            for i, (tid, _) in enumerate(SKINS)]


def clothes_set():
    return {"name": "Clothes", "children": shirts() + pants() + hats() + glasses() + masks() + faces() + skins()}


# The characters besides the hero: (template, build as the root's scale, the order of its colours). The hero's
# own template lists the suit colours in SUITS order.
CHARACTERS = [("player_slim", [0.9, 1.06, 0.9], ["suit_red", "suit_black", "suit_gold", "suit_blue", "suit_green"]),
              ("player_heavy", [1.18, 0.97, 1.18], ["suit_green", "suit_gold", "suit_black", "suit_red", "suit_blue"])]


def character(scale, colours):
    return {"template": "player", "name": "Player", "scale": scale,
            "set": {"PlayerColorManager": {"materials": colours}}}


def material(color, unlit=False):
    return {"type": "Material", "fields": {"color": color, "unlit": unlit}}


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", default="assets")
    a = ap.parse_args()
    write(os.path.join(a.assets, "templates", "clothes_set.json"), clothes_set())
    for name, scale, colours in CHARACTERS:
        write(os.path.join(a.assets, "templates", name + ".json"), character(scale, colours))
    for tid, color in SKINS + SUITS:
        write(os.path.join(a.assets, "data", tid + ".json"), material(color))


if __name__ == "__main__":
    main()
