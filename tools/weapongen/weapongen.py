#!/usr/bin/env python3
"""Generates the firearms' data from one table: a weapon template per gun (a model built of primitives, its
muzzle, left-hand grip and tuning), its projectile, its ammunition pick-up, the impact effects per surface, the
impact scheme, the gun catalogue's firearm entries and the hand poses.

The output is committed; run this again after changing the table:
    python3 tools/weapongen/weapongen.py --assets assets
Entries of the catalogue and of the hand poses that this table does not make (the flamethrower, the grenade
kinds) are kept as they are. The same table always gives the same files."""
import argparse
import json
import os

# GunType numbers.
PISTOL, CQ16, RPG, REVOLVER, CARBINE, QK47, MINIGUN, SHOTGUN = 1, 2, 3, 4, 5, 6, 7, 8

METAL, DARK, STEEL, WOOD, OLIVE, TAN = "#2A2B2F", "#17181A", "#6E737A", "#6B4226", "#4B5320", "#A8895C"


def part(name, mesh, pos, scale, color, rot=None):
    """A piece of a gun's model. Cylinders stand along y; rot [90, 0, 0] lays them along the barrel (+z)."""
    o = {"name": name, "position": pos, "scale": scale,
         "components": [{"type": "MeshRenderer", "mesh": mesh, "color": color}]}
    if rot:
        o["rotation"] = rot
    return o


def barrel(name, z0, length, diameter, color, y=0.0):
    return part(name, "cylinder", [0, y, z0 + length / 2], [diameter, length / 2, diameter], color, [90, 0, 0])


def point(name, pos, rot=None):
    o = {"name": name, "position": pos}
    if rot:
        o["rotation"] = rot
    return o


# Models: +z is where the gun points, the right hand holds the grip at the origin.
def pistol_model():
    return [part("Slide", "box", [0, 0.045, 0.05], [0.032, 0.034, 0.19], METAL),
            part("Frame", "box", [0, 0.018, 0.04], [0.03, 0.02, 0.15], DARK),
            part("Grip", "box", [0, -0.03, -0.005], [0.03, 0.1, 0.045], DARK, [12, 0, 0]),
            part("Trigger Guard", "box", [0, -0.005, 0.035], [0.012, 0.03, 0.04], DARK)], [0, 0.045, 0.15]


def revolver_model():
    return [barrel("Barrel", 0.03, 0.2, 0.026, STEEL, 0.05),
            part("Cylinder", "cylinder", [0, 0.042, 0.03], [0.05, 0.025, 0.05], STEEL, [90, 0, 0]),
            part("Frame", "box", [0, 0.035, 0.0], [0.026, 0.05, 0.09], STEEL),
            part("Grip", "box", [0, -0.03, -0.03], [0.03, 0.1, 0.045], WOOD, [20, 0, 0]),
            part("Hammer", "box", [0, 0.07, -0.04], [0.01, 0.02, 0.02], STEEL)], [0, 0.05, 0.23]


def cq16_model():
    return [part("Receiver", "box", [0, 0.04, 0.08], [0.045, 0.06, 0.3], DARK),
            part("Carry Handle", "box", [0, 0.09, 0.06], [0.02, 0.025, 0.14], DARK),
            part("Handguard", "cylinder", [0, 0.045, 0.33], [0.055, 0.1, 0.055], DARK, [90, 0, 0]),
            barrel("Barrel", 0.43, 0.16, 0.018, METAL, 0.045),
            part("Front Sight", "box", [0, 0.09, 0.42], [0.01, 0.05, 0.01], DARK),
            part("Magazine", "box", [0, -0.05, 0.12], [0.03, 0.13, 0.06], METAL, [8, 0, 0]),
            part("Grip", "box", [0, -0.03, 0.0], [0.03, 0.09, 0.04], DARK, [18, 0, 0]),
            part("Stock", "box", [0, 0.03, -0.2], [0.04, 0.07, 0.26], DARK)], [0, 0.045, 0.6]


def qk47_model():
    return [part("Receiver", "box", [0, 0.035, 0.08], [0.045, 0.055, 0.28], METAL),
            part("Dust Cover", "box", [0, 0.068, 0.07], [0.04, 0.015, 0.24], METAL),
            part("Handguard", "box", [0, 0.035, 0.3], [0.05, 0.05, 0.17], WOOD),
            barrel("Gas Tube", 0.26, 0.18, 0.016, METAL, 0.075),
            barrel("Barrel", 0.38, 0.22, 0.018, METAL, 0.035),
            part("Magazine", "box", [0, -0.075, 0.16], [0.028, 0.16, 0.055], "#8A4A1C", [-22, 0, 0]),
            part("Grip", "box", [0, -0.035, 0.0], [0.03, 0.09, 0.04], WOOD, [18, 0, 0]),
            part("Stock", "box", [0, 0.015, -0.2], [0.04, 0.07, 0.26], WOOD, [-6, 0, 0])], [0, 0.035, 0.6]


def carbine_model():
    return [part("Receiver", "box", [0, 0.04, 0.06], [0.045, 0.055, 0.24], TAN),
            part("Rail", "box", [0, 0.074, 0.12], [0.025, 0.012, 0.32], DARK),
            part("Scope", "cylinder", [0, 0.1, 0.06], [0.035, 0.07, 0.035], DARK, [90, 0, 0]),
            part("Handguard", "box", [0, 0.04, 0.25], [0.05, 0.05, 0.16], TAN),
            barrel("Barrel", 0.33, 0.12, 0.018, METAL, 0.04),
            part("Magazine", "box", [0, -0.05, 0.1], [0.028, 0.11, 0.055], DARK, [6, 0, 0]),
            part("Grip", "box", [0, -0.03, 0.0], [0.03, 0.09, 0.04], DARK, [18, 0, 0]),
            part("Stock", "box", [0, 0.03, -0.16], [0.04, 0.06, 0.18], TAN)], [0, 0.04, 0.45]


def shotgun_model():
    return [part("Receiver", "box", [0, 0.04, 0.04], [0.05, 0.06, 0.18], METAL),
            barrel("Barrel", 0.13, 0.45, 0.03, STEEL, 0.055),
            barrel("Tube", 0.13, 0.36, 0.026, METAL, 0.02),
            part("Pump", "box", [0, 0.02, 0.3], [0.05, 0.045, 0.14], WOOD),
            part("Grip", "box", [0, -0.03, -0.02], [0.03, 0.09, 0.04], WOOD, [18, 0, 0]),
            part("Stock", "box", [0, 0.02, -0.22], [0.045, 0.08, 0.3], WOOD, [-5, 0, 0])], [0, 0.055, 0.59]


def minigun_model():
    return [part("Housing", "box", [0, 0.02, 0.02], [0.14, 0.14, 0.22], OLIVE),
            part("Motor", "cylinder", [0.09, 0.04, -0.02], [0.06, 0.05, 0.06], DARK, [90, 0, 0]),
            part("Ammo Box", "box", [-0.1, -0.07, 0.0], [0.08, 0.12, 0.16], OLIVE),
            part("Carry Handle", "box", [0, 0.12, 0.02], [0.03, 0.05, 0.16], DARK),
            part("Grip", "box", [0, -0.07, -0.06], [0.035, 0.1, 0.045], DARK, [10, 0, 0]),
            part("Front Grip", "box", [0, -0.06, 0.15], [0.03, 0.1, 0.03], DARK),
            # Spun while firing; its six barrels turn about the bore.
            {"name": "Barrels", "position": [0, 0.02, 0.13], "children": [
                barrel(f"Barrel {i}", 0.0, 0.55, 0.022, METAL if i % 2 else STEEL) | {
                    "position": [round(0.035 * x, 4), round(0.035 * y, 4), 0.275]}
                for i, (x, y) in enumerate([(1, 0), (0.5, 0.866), (-0.5, 0.866), (-1, 0), (-0.5, -0.866), (0.5, -0.866)])
            ] + [part("Clamp", "cylinder", [0, 0, 0.45], [0.1, 0.015, 0.1], DARK, [90, 0, 0])]}], [0, 0.02, 0.7]


def rpg_model():
    return [barrel("Tube", -0.45, 1.0, 0.085, OLIVE, 0.06),
            part("Warhead", "cylinder", [0, 0.06, 0.62], [0.11, 0.09, 0.11], "#55603A", [90, 0, 0]),
            part("Nose", "sphere", [0, 0.06, 0.72], [0.09, 0.09, 0.14], "#55603A"),
            part("Venturi", "cylinder", [0, 0.06, -0.5], [0.11, 0.05, 0.11], DARK, [90, 0, 0]),
            part("Grip", "box", [0, -0.04, 0.0], [0.03, 0.1, 0.04], DARK, [12, 0, 0]),
            part("Front Grip", "box", [0, -0.04, 0.22], [0.03, 0.09, 0.035], DARK),
            part("Sight", "box", [-0.05, 0.13, 0.1], [0.03, 0.05, 0.06], DARK)], [0, 0.06, 0.8]


# name, type, model, projectile, grip of the left hand (gun space), right-hand pose (holder space), tuning
GUNS = [
    {"id": "pistol", "name": "手枪", "type": PISTOL, "model": pistol_model, "projectile": "bullet_pistol",
     "leftHand": [-0.03, -0.03, 0.03], "rightHand": [0, 0, 0],
     "tuning": {"isAutomat": False, "FireRate": 0.12, "Spread": 0.6, "Ammo": 12, "AmmoMax": 12,
                "AmmoReserve": 36, "AmmoCommonReserve": 36, "ReloadTime": 1.2},
     "damage": 60, "pickUpColor": "#C9B458"},
    {"id": "revolver", "name": "左轮手枪", "type": REVOLVER, "model": revolver_model, "projectile": "bullet_revolver",
     "leftHand": [-0.03, -0.03, 0.02], "rightHand": [0, 0, 0],
     "tuning": {"isAutomat": False, "FireRate": 0.25, "Spread": 0.4, "Ammo": 6, "AmmoMax": 6,
                "AmmoReserve": 24, "AmmoCommonReserve": 18, "ReloadTime": 2.0},
     "damage": 120, "pickUpColor": "#B8862E"},
    {"id": "cq16", "name": "CQ16 步枪", "type": CQ16, "model": cq16_model, "projectile": "bullet_cq16",
     "leftHand": [0, -0.01, 0.3], "rightHand": [0, 0, 0],
     "tuning": {"isAutomat": True, "FireRate": 0.05, "Spread": 1.2, "Ammo": 30, "AmmoMax": 30,
                "AmmoReserve": 90, "AmmoCommonReserve": 60, "ReloadTime": 2.0},
     "damage": 40, "pickUpColor": "#5E7F4A"},
    {"id": "qk47", "name": "QK47 步枪", "type": QK47, "model": qk47_model, "projectile": "bullet_qk47",
     "leftHand": [0, -0.01, 0.3], "rightHand": [0, 0, 0],
     "tuning": {"isAutomat": True, "FireRate": 0.06, "Spread": 1.6, "Ammo": 30, "AmmoMax": 30,
                "AmmoReserve": 90, "AmmoCommonReserve": 60, "ReloadTime": 2.2},
     "damage": 45, "pickUpColor": "#9B5B2A"},
    {"id": "carbine", "name": "卡宾枪", "type": CARBINE, "model": carbine_model, "projectile": "bullet_carbine",
     "leftHand": [0, -0.01, 0.25], "rightHand": [0, 0, 0],
     "tuning": {"isAutomat": True, "FireRate": 0.045, "Spread": 1.0, "Ammo": 30, "AmmoMax": 30,
                "AmmoReserve": 120, "AmmoCommonReserve": 60, "ReloadTime": 1.8},
     "damage": 35, "pickUpColor": "#C2A878"},
    {"id": "shotgun", "name": "霰弹枪", "type": SHOTGUN, "model": shotgun_model, "projectile": "ShotgunBullet",
     "leftHand": [0, 0.0, 0.3], "rightHand": [0, 0, 0],
     "tuning": {"isAutomat": False, "FireRate": 0.4, "Spread": 6.0, "NumBullet": 8, "Ammo": 6, "AmmoMax": 6,
                "AmmoReserve": 24, "AmmoCommonReserve": 18, "ReloadTime": 2.5},
     "damage": 22, "pickUpColor": "#A33B2B"},
    {"id": "minigun", "name": "加特林机枪", "type": MINIGUN, "model": minigun_model, "projectile": "tracer_minigun",
     "leftHand": [0, -0.06, 0.15], "rightHand": [0, -0.04, -0.06],
     "tuning": {"isAutomat": True, "FireRate": 0.025, "Spread": 2.5, "Ammo": 200, "AmmoMax": 200,
                "AmmoReserve": 400, "AmmoCommonReserve": 200, "ReloadTime": 3.5,
                "TorqueSpeedAxis": [0, 0, 1440]},
     "barrels": "Barrels", "damage": 30, "pickUpColor": "#4B5320"},
    {"id": "rpg", "name": "火箭筒", "type": RPG, "model": rpg_model, "projectile": "rocket",
     "leftHand": [0, -0.04, 0.22], "rightHand": [0, 0, 0],
     "tuning": {"isAutomat": False, "FireRate": 0.5, "Spread": 0.0, "Ammo": 1, "AmmoMax": 1,
                "AmmoReserve": 4, "AmmoCommonReserve": 3, "ReloadTime": 2.5,
                "Seeker": True, "DistanceLock": 120, "TimeToLock": 1.0, "AimDirection": 0.9},
     "damage": 300, "pickUpColor": "#6F7A3E"},
]

SHOT_SOUND = {"pistol": ["synth:shot"], "revolver": ["synth:shot"], "shotgun": ["synth:explosion"],
              "rpg": ["synth:explosion"]}


def weapon_template(g):
    model, muzzle = g["model"]()
    launcher = {"type": "WeaponLauncher", "gunName": g["name"], "gunType": g["type"], "OnActive": True,
                "leftHandPosition": "Left Hand", "MissileOuter": ["Muzzle"], "Missile": g["projectile"],
                "Muzzle": "muzzle_flash" if g["id"] != "rpg" else "rocket_flash", "MuzzleLifeTime": 0.06,
                "SoundGun": SHOT_SOUND.get(g["id"], ["synth:shot"]),
                "SoundReloading": "synth:footstep", "SoundReloaded": "synth:footstep",
                # The player's own rounds and blasts leave the player alone.
                "IgnoreTag": ["Player"]}
    launcher.update(g["tuning"])
    if g.get("barrels"):
        launcher["TorqueObject"] = g["barrels"]
    if g["id"] not in ("rpg",):
        launcher.update({"Shell": "shell", "ShellOuter": ["Shell Port"], "ShellLifeTime": 1.5, "ShellOutForce": 60})
    children = model + [point("Muzzle", muzzle), point("Left Hand", g["leftHand"]),
                        point("Shell Port", [0.03, 0.05, 0.05], [0, 90, 0])]
    return {"name": g["id"].capitalize() if g["id"] != "cq16" and g["id"] != "qk47" else g["id"].upper(),
            "layer": 11,
            "components": [launcher, {"type": "AudioSource", "spatial": True, "volume": 0.9}],
            "children": children}


def trail(color):
    return {"type": "LineRenderer", "useWorldSpace": True, "width": 0.015, "color": color,
            "positions": [[0, 0, 0], [0, 0, 0]]}


def ray_bullet(name, damage, color="#FFE9A0"):
    return {"name": name, "components": [
        {"type": "RayShoot", "Damage": damage, "Range": 400, "LifeTime": 0.05, "impactScheme": "impact_scheme",
         "Trail": ""},
        trail(color), {"type": "Poolable"}]}


def tracer(damage):
    # A physical round: flies, so it can be seen and dodged; goes back to the pool on any contact.
    return {"name": "Tracer", "components": [
        {"type": "Rigidbody", "mass": 0.02, "useGravity": False, "continuousCollision": True, "drag": 0},
        {"type": "SphereCollider", "radius": 0.03},
        {"type": "Damage", "Damage": damage, "impactScheme": "impact_scheme"},
        {"type": "MoverBullet", "Lifetime": 2, "Speed": 160, "SpeedMax": 160},
        {"type": "Poolable"}],
        "children": [{"name": "Glow", "scale": [0.04, 0.04, 0.5],
                      "components": [{"type": "MeshRenderer", "mesh": "box", "color": "#FFD27A", "unlit": True}]}]}


def rocket(damage):
    # The velocity is forward * Speed * step length: at 50 steps a second, Speed 2000 is 40 m/s at launch,
    # growing by 1500 a second to 3500 (70 m/s) a second later.
    return {"name": "Rocket", "components": [
        {"type": "Rigidbody", "mass": 2.5, "useGravity": False, "continuousCollision": True},
        {"type": "CapsuleCollider", "radius": 0.06, "height": 0.6, "direction": 2},
        {"type": "Damage", "Damage": damage, "Explosive": True, "ExplosionRadius": 7, "ExplosionForce": 1400,
         "Effect": "explosion"},
        {"type": "MoverMissile", "Speed": 2000, "SpeedMax": 3500, "SpeedMult": 1500, "Damping": 3,
         "TargetLockDirection": 0.5, "LifeTime": 5},
        {"type": "Poolable"}],
        "children": [part("Body", "cylinder", [0, 0, 0], [0.08, 0.25, 0.08], "#55603A", [90, 0, 0]),
                     part("Nose", "sphere", [0, 0, 0.28], [0.08, 0.08, 0.12], "#55603A"),
                     {"name": "Exhaust", "position": [0, 0, -0.3], "rotation": [0, 180, 0], "components": [
                         {"type": "ParticleSystem", "looping": True, "startLifetime": 0.5, "startSpeed": 3,
                          "startSize": 0.25, "endSize": 1.0, "startColor": [0.85, 0.85, 0.85, 0.7],
                          "endColor": [0.6, 0.6, 0.6, 0.0], "emissionRate": 60, "spreadAngle": 10}]}]}


def burst(name, count, color, end, speed, size, life, gravity=0.0, push=1.0, extra=None):
    o = {"name": name, "components": [
        {"type": "ParticleSystem", "looping": False, "duration": 0.1, "burstCount": count, "emissionRate": 0,
         "startLifetime": life, "startSpeed": speed, "startSize": size, "endSize": size * 1.6,
         "startColor": color, "endColor": end, "gravity": gravity, "spreadAngle": 35},
        {"type": "Poolable", "autoPushTime": push}]}
    if extra:
        o["components"].extend(extra)
    return o


def pick_up(g):
    t = g["tuning"]
    model, _ = g["model"]()
    # The root stands on the ground: a crate with the gun lying on it, inside a trigger a person walks into.
    return {"name": g["id"].capitalize() + " Ammo", "tag": "GunLoad", "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0], "size": [0.9, 1.0, 0.9]},
        {"type": "CollectableGunLoad",
         "gunLoad": {"gunType": g["type"], "ammo": t["AmmoMax"], "reserveAmmo": t["AmmoCommonReserve"]}}],
        "children": [part("Crate", "box", [0, 0.125, 0], [0.45, 0.25, 0.3], g["pickUpColor"]),
                     {"name": "Gun", "position": [0, 0.33, 0], "rotation": [0, 90, 0], "children": model}]}


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def merge_list(existing, ours):
    """Our entries in table order, then whatever else the list held, in its order."""
    return ours + [e for e in existing if e not in ours]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", required=True)
    a = ap.parse_args()
    templates = os.path.join(a.assets, "templates")
    data = os.path.join(a.assets, "data")

    for g in GUNS:
        write(os.path.join(templates, f"gun_{g['id']}.json"), weapon_template(g))
        write(os.path.join(templates, f"ammo_{g['id']}.json"), pick_up(g))
    for g in GUNS:
        if g["projectile"] == "tracer_minigun":
            write(os.path.join(templates, "tracer_minigun.json"), tracer(g["damage"]))
        elif g["projectile"] == "rocket":
            write(os.path.join(templates, "rocket.json"), rocket(g["damage"]))
        else:
            write(os.path.join(templates, f"{g['projectile']}.json"), ray_bullet(g["projectile"], g["damage"]))

    # The police helicopter's nose gun: hit-scan rounds much lighter than a rifle's, fired four times a second.
    write(os.path.join(templates, "bullet_police.json"), ray_bullet("bullet_police", 15, "#FFD27A"))
    # Its rockets: a pair bursting by the player takes three fifths of his health, so one pair can be lived through.
    write(os.path.join(templates, "police_rocket.json"), rocket(150))

    write(os.path.join(templates, "impact_concrete.json"),
          burst("Concrete Impact", 10, [0.75, 0.72, 0.66, 0.9], [0.6, 0.58, 0.55, 0.0], 2.5, 0.12, 0.5, 0.5))
    write(os.path.join(templates, "impact_metal.json"),
          burst("Metal Impact", 14, [1.0, 0.85, 0.4, 1.0], [1.0, 0.45, 0.1, 0.0], 6.0, 0.05, 0.3, 1.0))
    write(os.path.join(templates, "impact_blood.json"),
          burst("Blood Impact", 12, [0.6, 0.02, 0.02, 1.0], [0.35, 0.0, 0.0, 0.0], 2.0, 0.1, 0.45, 1.2))
    write(os.path.join(templates, "muzzle_flash.json"),
          burst("Muzzle Flash", 6, [1.0, 0.9, 0.5, 1.0], [1.0, 0.5, 0.1, 0.0], 1.5, 0.12, 0.06, 0.0, 0.2))
    write(os.path.join(templates, "rocket_flash.json"),
          burst("Rocket Flash", 20, [0.9, 0.9, 0.9, 0.8], [0.7, 0.7, 0.7, 0.0], 3.0, 0.3, 0.8, -0.1, 1.0))
    write(os.path.join(templates, "explosion.json"),
          burst("Explosion", 60, [1.0, 0.65, 0.2, 1.0], [0.25, 0.22, 0.2, 0.0], 9.0, 0.8, 1.1, -0.2, 2.5,
                [{"type": "AudioSource", "clip": "synth:explosion", "playOnAwake": True, "spatial": True,
                  "volume": 1.0}]))
    write(os.path.join(templates, "shell.json"), {"name": "Shell", "components": [
        {"type": "Rigidbody", "mass": 0.01},
        {"type": "CapsuleCollider", "radius": 0.006, "height": 0.03, "direction": 2},
        {"type": "MeshRenderer", "mesh": "cylinder", "color": "#C8A040"},
        {"type": "Poolable"}], "scale": [0.012, 0.015, 0.012]})
    write(os.path.join(data, "impact_scheme.json"), {"type": "ProjectileImpactScheme", "fields": {
        "concreteImpact": "impact_concrete", "metalImpact": "impact_metal", "bloodImpact": "impact_blood"}})

    catalogue_path = os.path.join(data, "gun_catalogue.json")
    with open(catalogue_path, encoding="utf-8") as f:
        catalogue = json.load(f)
    fields = catalogue["fields"]
    fields["weaponLauncherTemplates"] = merge_list(fields.get("weaponLauncherTemplates", []),
                                                   [f"gun_{g['id']}" for g in GUNS])
    fields["collectableGunLoadTemplates"] = merge_list(fields.get("collectableGunLoadTemplates", []),
                                                       [f"ammo_{g['id']}" for g in GUNS])
    write(catalogue_path, catalogue)

    poses_path = os.path.join(data, "gun_ik_mappings.json")
    poses = {"type": "GunIKMappingsAsset", "fields": {"mappings": []}}
    if os.path.exists(poses_path):
        with open(poses_path, encoding="utf-8") as f:
            poses = json.load(f)
    ours = {g["type"] for g in GUNS}
    # The right hand holds the grip with the hand's length along the barrel.
    mine = [{"gunType": g["type"], "useLeftHandIKOffset": False, "leftHandOffset": [0, 0, 0],
             "useRightHandIK": True, "rightHandIKLocalPosition": g["rightHand"],
             "rightHandIKLocalRotation": [-90, 0, 0]} for g in GUNS]
    others = [m for m in poses["fields"].get("mappings", []) if m.get("gunType") not in ours]
    poses["fields"]["mappings"] = mine + others
    write(poses_path, poses)


if __name__ == "__main__":
    main()
