#!/usr/bin/env python3
"""Generates the vehicle templates: six kinds of car (ordinary car, super sport car, police car with light bar,
taxi, ambulance, fire truck), each with a procedural body of primitive meshes, doors on hinges, a driver's handle
trigger and seats, wheel colliders and its driving tuning; the burned wreck of each; and the driver character that
crews them.

The output is committed (assets/templates/car_*.json, wreck_*.json, driver.json); run this again after changing it:
    python3 tools/vehiclegen/vehiclegen.py --out assets/templates
The same script always gives the same files.

Conventions of every car: the root sits on the ground between the wheels, facing +z; the driver's door is on the
left (-x). The root carries the body's rigid body and main collider on the Default layer, tagged "Vehicle"; the
cabin's and the driver's colliders are children tagged "VehicleCollider". (The Default layer is the one that
bullets, the cross-hair and the characters' feet meet: a car can be shot, aimed at and stood on.) The driver's handle trigger is on the
Trigger layer, tagged "HandleTrigger", which the player's hands sensor meets; it stands on the ground facing the
car, where a character stands to open the door."""
import argparse
import json
import math
import os

LAYER_BODY, LAYER_TRIGGER = 0, 15
GRAVITY = 9.81


def r3(v):
    return [round(float(x), 3) for x in v]


def part(name, pos, size, color, mesh="box", unlit=False, rotation=None):
    """A visual piece: a unit mesh scaled to `size`, centred at `pos`."""
    o = {"name": name, "position": r3(pos), "scale": r3(size),
         "components": [{"type": "MeshRenderer", "mesh": mesh, "color": color}]}
    if unlit:
        o["components"][0]["unlit"] = True
    if rotation:
        o["rotation"] = r3(rotation)
    return o


def group(name, pos, children, rotation=None):
    o = {"name": name, "position": r3(pos), "children": children}
    if rotation:
        o["rotation"] = r3(rotation)
    return o


class Kind:
    """One kind of car: its size, body style, colours and tuning."""

    def __init__(self, **kw):
        self.__dict__.update(kw)


SEDAN = dict(width=1.8, length=4.4, clearance=0.28, body_height=0.62, cabin_height=0.5, cabin_length=2.2,
             cabin_offset=-0.2, wheelbase=2.65, radius=0.33, wheel_width=0.24, seat_x=0.42, seat_z=-0.1,
             seat_surface=0.55, door_front=0.75, door_length=1.1)

KINDS = [
    Kind(tid="car_sedan", name="Sedan", catalogue="templates", style="sedan", color="#3B6EA8", trim="#24272C",
         mass=1300, torque=1900, reverse=700, brake=1100, steer=32, top=165, drive=0, gears=5, helper=0.65,
         traction=0.5, downforce=80, health=500, view=dict(angle=18, distance=6.5, height=1.5), **SEDAN),
    Kind(tid="car_supersport", name="Super Sport", catalogue="superSportTemplates", style="sport", color="#D2261E",
         trim="#151515", mass=1400, torque=4400, reverse=900, brake=1450, steer=28, top=270, drive=2, gears=6,
         helper=0.75, traction=0.8, downforce=160, health=450, view=dict(angle=15, distance=6.0, height=1.2),
         **dict(SEDAN, width=1.96, length=4.5, clearance=0.2, body_height=0.5, cabin_height=0.42, cabin_length=1.6,
                cabin_offset=-0.45, wheelbase=2.7, radius=0.34, wheel_width=0.3, seat_surface=0.42)),
    Kind(tid="car_police", name="Police Car", catalogue="policeTemplates", style="police", color="#F2F2F2",
         trim="#141820", mass=1450, torque=2700, reverse=800, brake=1250, steer=32, top=200, drive=2, gears=5,
         helper=0.7, traction=0.6, downforce=100, health=600, view=dict(angle=18, distance=6.5, height=1.5), **SEDAN),
    Kind(tid="car_taxi", name="Taxi", catalogue="taxiTemplates", style="taxi", color="#F4C20D", trim="#24272C",
         mass=1350, torque=1800, reverse=700, brake=1100, steer=32, top=160, drive=0, gears=5, helper=0.65,
         traction=0.5, downforce=80, health=500, view=dict(angle=18, distance=6.5, height=1.5), **SEDAN),
    Kind(tid="car_ambulance", name="Ambulance", catalogue="ambulanceTemplates", style="van", color="#F7F7F2",
         trim="#2A2D33", mass=3000, torque=3600, reverse=1400, brake=2400, steer=30, top=140, drive=1, gears=5,
         helper=0.6, traction=0.5, downforce=120, health=700, view=dict(angle=20, distance=8.5, height=2.2),
         **dict(SEDAN, width=2.1, length=5.8, clearance=0.32, body_height=1.9, cabin_height=0.0, cabin_length=0.0,
                cabin_offset=0.0, wheelbase=3.6, radius=0.38, wheel_width=0.26, seat_x=0.5, seat_z=1.45,
                seat_surface=0.95, door_front=2.2, door_length=0.95)),
    Kind(tid="car_firetruck", name="Fire Truck", catalogue="firetruckTemplates", style="truck", color="#C81E1E",
         trim="#2A2A2A", mass=9000, torque=11500, reverse=4500, brake=7000, steer=28, top=115, drive=1, gears=6,
         helper=0.6, traction=0.5, downforce=200, health=1000, view=dict(angle=22, distance=12, height=3.0),
         **dict(SEDAN, width=2.5, length=8.6, clearance=0.42, body_height=1.55, cabin_height=1.15, cabin_length=2.2,
                cabin_offset=2.9, wheelbase=4.6, radius=0.5, wheel_width=0.36, seat_x=0.55, seat_z=2.9,
                seat_surface=1.3, door_front=3.85, door_length=1.0, six_wheels=True)),
]


def wheel_positions(s):
    half = s.wheelbase / 2
    x = s.width / 2 - s.wheel_width / 2 - 0.02
    wheels = [("FL", -x, half), ("FR", x, half)]
    if getattr(s, "six_wheels", False):
        wheels += [("ML", -x, -half + 1.45), ("MR", x, -half + 1.45)]
    wheels += [("RL", -x, -half), ("RR", x, -half)]
    return wheels


def suspension(s, count):
    """Spring, damper, suspension travel and the height of the wheel mounts so that the car rests with its root on
    the ground and each spring a third compressed."""
    travel = 0.25 if s.mass < 5000 else 0.3
    corner = s.mass / count
    spring = corner * GRAVITY / (travel / 3)
    damper = 2 * math.sqrt(spring * corner) * 0.7
    rest_compression = corner * GRAVITY / spring
    mount_y = s.radius + travel - rest_compression
    return round(spring), round(damper), travel, mount_y


def body_parts(s):
    """The body as primitive meshes, by style."""
    w, L, c, h = s.width, s.length, s.clearance, s.body_height
    top = c + h
    ps = [part("Chassis", [0, c + h / 2, 0], [w, h, L], s.color),
          part("Front Bumper", [0, c + 0.12, L / 2 + 0.04], [w * 0.98, 0.24, 0.1], s.trim),
          part("Rear Bumper", [0, c + 0.12, -L / 2 - 0.04], [w * 0.98, 0.24, 0.1], s.trim),
          part("Headlight L", [-w / 2 + 0.28, c + h * 0.72, L / 2 + 0.01], [0.34, 0.12, 0.04], "#FFF6D0"),
          part("Headlight R", [w / 2 - 0.28, c + h * 0.72, L / 2 + 0.01], [0.34, 0.12, 0.04], "#FFF6D0"),
          part("Taillight L", [-w / 2 + 0.22, c + h * 0.72, -L / 2 - 0.01], [0.3, 0.12, 0.04], "#C0141C"),
          part("Taillight R", [w / 2 - 0.22, c + h * 0.72, -L / 2 - 0.01], [0.3, 0.12, 0.04], "#C0141C")]
    if s.style in ("sedan", "police", "taxi", "sport"):
        # A cabin of roof and pillars, open between them so that the driver shows.
        cl, ch, cz = s.cabin_length, s.cabin_height, s.cabin_offset
        cw = w * (0.86 if s.style != "sport" else 0.8)
        roof_y = top + ch
        ps.append(part("Roof", [0, roof_y - 0.03, cz], [cw, 0.06, cl * 0.78], s.color))
        for side, x in (("L", -cw / 2 + 0.04), ("R", cw / 2 - 0.04)):
            ps.append(part(f"A Pillar {side}", [x, top + ch / 2, cz + cl * 0.43], [0.07, ch, 0.07], s.trim,
                           rotation=[-28, 0, 0]))
            ps.append(part(f"B Pillar {side}", [x, top + ch / 2, cz - 0.05], [0.07, ch, 0.07], s.trim))
            ps.append(part(f"C Pillar {side}", [x, top + ch / 2, cz - cl * 0.43], [0.07, ch, 0.07], s.trim,
                           rotation=[28, 0, 0]))
        ps.append(part("Dashboard", [0, top + 0.08, cz + cl * 0.42], [cw * 0.95, 0.16, 0.3], s.trim))
        ps.append(part("Seat Back", [-w / 2 + s.seat_x, s.seat_surface + 0.3, s.seat_z - 0.35], [0.45, 0.6, 0.1],
                       "#3A3A3A"))
    if s.style == "sport":
        ps.append(part("Spoiler", [0, top + 0.28, -L / 2 + 0.25], [w * 0.9, 0.05, 0.32], s.trim))
        ps.append(part("Spoiler Post L", [-0.6, top + 0.13, -L / 2 + 0.25], [0.06, 0.26, 0.1], s.trim))
        ps.append(part("Spoiler Post R", [0.6, top + 0.13, -L / 2 + 0.25], [0.06, 0.26, 0.1], s.trim))
        ps.append(part("Air Intake L", [-w / 2 - 0.005, c + h * 0.55, -0.55], [0.02, 0.18, 0.6], s.trim))
        ps.append(part("Air Intake R", [w / 2 + 0.005, c + h * 0.55, -0.55], [0.02, 0.18, 0.6], s.trim))
        ps.append(part("Stripe", [0, top + 0.003, 0.9], [0.35, 0.01, 2.0], "#F2F2F2"))
    if s.style == "police":
        roof_y = top + s.cabin_height
        ps.append(part("Door Stripe L", [-w / 2 - 0.005, c + h * 0.5, 0.1], [0.02, 0.16, 2.4], s.trim))
        ps.append(part("Door Stripe R", [w / 2 + 0.005, c + h * 0.5, 0.1], [0.02, 0.16, 2.4], s.trim))
        ps.append(part("Bonnet", [0, top + 0.005, 1.6], [w * 0.95, 0.02, 1.1], s.trim))
        ps.append(group("Light Bar", [0, roof_y + 0.07, s.cabin_offset], [
            part("Bar Base", [0, 0, 0], [1.2, 0.08, 0.26], "#202020"),
            part("Red Light", [-0.32, 0.07, 0], [0.5, 0.1, 0.22], "#FF2020"),
            part("Blue Light", [0.32, 0.07, 0], [0.5, 0.1, 0.22], "#2050FF")]))
    if s.style == "taxi":
        roof_y = top + s.cabin_height
        ps.append(part("Taxi Sign", [0, roof_y + 0.12, s.cabin_offset], [0.7, 0.2, 0.22], "#FFF3A0"))
        ps.append(part("Checker L", [-w / 2 - 0.005, c + h * 0.45, 0.1], [0.02, 0.12, 2.6], "#111111"))
        ps.append(part("Checker R", [w / 2 + 0.005, c + h * 0.45, 0.1], [0.02, 0.12, 2.6], "#111111"))
    if s.style == "van":
        ps.append(part("Windscreen", [0, top - 0.45, L / 2 + 0.005], [w * 0.85, 0.5, 0.02], "#1C2630"))
        ps.append(part("Red Band L", [-w / 2 - 0.005, c + h * 0.45, 0], [0.02, 0.25, L * 0.96], "#C8102E"))
        ps.append(part("Red Band R", [w / 2 + 0.005, c + h * 0.45, 0], [0.02, 0.25, L * 0.96], "#C8102E"))
        ps.append(part("Cross L", [-w / 2 - 0.01, c + h * 0.72, -0.9], [0.02, 0.5, 0.16], "#C8102E"))
        ps.append(part("Cross L Bar", [-w / 2 - 0.01, c + h * 0.72, -0.9], [0.02, 0.16, 0.5], "#C8102E"))
        ps.append(part("Cross R", [w / 2 + 0.01, c + h * 0.72, -0.9], [0.02, 0.5, 0.16], "#C8102E"))
        ps.append(part("Cross R Bar", [w / 2 + 0.01, c + h * 0.72, -0.9], [0.02, 0.16, 0.5], "#C8102E"))
        ps.append(part("Beacon L", [-0.6, top + 0.08, L / 2 - 0.3], [0.3, 0.16, 0.2], "#FF2020"))
        ps.append(part("Beacon R", [0.6, top + 0.08, L / 2 - 0.3], [0.3, 0.16, 0.2], "#2050FF"))
        ps.append(part("Rear Doors", [0, c + h * 0.5, -L / 2 - 0.005], [0.02, h * 0.9, 0.02], s.trim))
    if s.style == "truck":
        # A low body behind a tall cab, the ladder on top, lockers along the sides.
        cab_top = top + s.cabin_height
        ps.append(part("Cab", [0, top + s.cabin_height / 2, s.cabin_offset], [w, s.cabin_height, s.cabin_length],
                       s.color))
        ps.append(part("Cab Windscreen", [0, top + s.cabin_height * 0.55, s.cabin_offset + s.cabin_length / 2 + 0.005],
                       [w * 0.9, s.cabin_height * 0.6, 0.02], "#1C2630"))
        ps.append(part("Cab Window L", [-w / 2 - 0.005, top + s.cabin_height * 0.55, s.cabin_offset + 0.35],
                       [0.02, s.cabin_height * 0.55, 0.9], "#1C2630"))
        ps.append(part("Cab Window R", [w / 2 + 0.005, top + s.cabin_height * 0.55, s.cabin_offset + 0.35],
                       [0.02, s.cabin_height * 0.55, 0.9], "#1C2630"))
        ps.append(part("Beacon L", [-0.8, cab_top + 0.09, s.cabin_offset + 0.6], [0.35, 0.18, 0.25], "#FF2020"))
        ps.append(part("Beacon R", [0.8, cab_top + 0.09, s.cabin_offset + 0.6], [0.35, 0.18, 0.25], "#2050FF"))
        for i, z in enumerate([-3.4, -2.2, -1.0, 0.2]):
            ps.append(part(f"Locker L{i}", [-w / 2 - 0.005, c + h * 0.5, z], [0.02, h * 0.7, 1.05], "#B0B4B8"))
            ps.append(part(f"Locker R{i}", [w / 2 + 0.005, c + h * 0.5, z], [0.02, h * 0.7, 1.05], "#B0B4B8"))
        rungs = [part("Rail L", [-0.45, 0, 0], [0.07, 0.07, 6.6], "#C8C8C8"),
                 part("Rail R", [0.45, 0, 0], [0.07, 0.07, 6.6], "#C8C8C8")]
        for i in range(12):
            rungs.append(part(f"Rung {i}", [0, 0, -3.0 + i * 0.55], [0.9, 0.05, 0.05], "#C8C8C8"))
        ps.append(group("Ladder", [0, top + 0.25, -0.9], rungs))
        ps.append(part("Ladder Turntable", [0, top + 0.1, -3.6], [0.9, 0.2, 0.9], "#808080", mesh="cylinder"))
        ps.append(part("White Band L", [-w / 2 - 0.008, c + 0.18, 0], [0.02, 0.12, L * 0.97], "#F2F2F2"))
        ps.append(part("White Band R", [w / 2 + 0.008, c + 0.18, 0], [0.02, 0.12, L * 0.97], "#F2F2F2"))
    return ps


def door(s, side):
    """A door leaf on its hinge at the front edge: the hinge turns it outwards about its own vertical axis."""
    sign = -1 if side == "L" else 1
    height = s.body_height * 0.9
    leaf = part("Panel", [sign * 0.01, height / 2, -s.door_length / 2], [0.05, height, s.door_length], s.color)
    handle = part("Handle", [sign * 0.04, height * 0.75, -s.door_length * 0.8], [0.03, 0.04, 0.16], "#9A9A9A")
    children = [leaf, handle]
    if s.style == "police":
        children.append(part("Stripe", [sign * 0.04, height * 0.45, -s.door_length / 2], [0.01, 0.16, s.door_length],
                             s.trim))
    name = "LeftDoor" if side == "L" else "RightDoor"
    return group(name, [sign * (s.width / 2 + 0.01), s.clearance + 0.05, s.door_front], children)


def seat_height(s):
    # The seated pose puts the hips 0.5 m above the character's feet, about 0.1 m above what it sits on.
    return s.seat_surface - 0.4


def wheel(s, name, x, z, spring, damper, travel, mount_y):
    return {"name": f"Wheel {name}", "layer": LAYER_BODY, "position": r3([x, mount_y, z]),
            "components": [{"type": "WheelCollider", "radius": s.radius, "mass": round(20 + s.mass / 200),
                            "suspensionDistance": travel, "spring": spring, "damper": damper,
                            "forwardGrip": 1.0, "sidewaysGrip": 1.05, "forceAppPointDistance": 0.1},
                           {"type": "WheelEffects"}],
            "children": wheel_effects(s)}


def wheel_model(s, name, x, z, mount_y, burned=False):
    tyre = "#1A1A1A" if not burned else "#0E0E0E"
    hub = "#B8B8B8" if not burned else "#3A3330"
    d = 2 * s.radius
    children = [part("Tyre", [0, 0, 0], [d, s.wheel_width / 2, d], tyre, mesh="cylinder", rotation=[0, 0, 90])]
    if not burned:
        children.append(part("Hub", [0, 0, 0], [d * 0.55, s.wheel_width / 2 + 0.01, d * 0.55], hub, mesh="cylinder",
                             rotation=[0, 0, 90]))
    return group(f"Wheel {name} Model", [x, mount_y - 0.1, z], children)


def sound(name, clip, volume, loop=False, pitch=1.0):
    c = {"type": "AudioSource", "clip": clip, "volume": volume, "spatial": True, "minDistance": 3, "maxDistance": 120}
    if loop:
        c["loop"] = True
    if pitch != 1.0:
        c["pitch"] = pitch
    return {"name": name, "components": [c]}


def particles(name, rate, lifetime, speed, size, color, gravity, spread, most, pos=(0, 0, 0), burst=0, loop=True,
              play=True):
    """An emitter pointing up (its +z turned to the sky), `size` and `color` as (start, end)."""
    c = {"type": "ParticleSystem", "emissionRate": rate, "startLifetime": lifetime, "startSpeed": speed,
         "startSize": size[0], "endSize": size[1], "startColor": color[0], "endColor": color[1], "gravity": gravity,
         "spreadAngle": spread, "maxParticles": most}
    if burst:
        c.update({"burstCount": burst, "duration": 0.1})
    if not loop:
        c["looping"] = False
    if not play:
        c["playOnAwake"] = False
    return {"name": name, "position": r3(pos), "rotation": [-90, 0, 0], "components": [c]}


def flames(scale):
    return particles("Flames", round(55 * scale), 0.8, round(2.4 * scale, 2), (round(0.7 * scale, 2), 0.2),
                     ([1.0, 0.55, 0.1, 0.95], [0.9, 0.15, 0.0, 0.0]), -0.3, 28, round(90 * scale))


def black_smoke(scale):
    return particles("Black Smoke", round(20 * scale), 3.0, 2.2, (round(0.8 * scale, 2), round(3.0 * scale, 2)),
                     ([0.12, 0.11, 0.1, 0.7], [0.1, 0.1, 0.1, 0.0]), -0.05, 15, round(80 * scale), pos=(0, 0.3, 0))


def fire_sound(volume):
    return {"type": "AudioSource", "clip": "synth:fire", "loop": True, "playOnAwake": True, "volume": volume,
            "spatial": True, "minDistance": 3, "maxDistance": 80}


def engine_position(s):
    """Where the engine burns: over the bonnet, on the cab's roof of the fire truck, the van's front top."""
    top = s.clearance + s.body_height
    if s.style == "truck":
        return [0, top + s.cabin_height, s.cabin_offset + s.cabin_length / 2 - 0.5]
    if s.style == "van":
        return [0, top, s.length / 2 - 0.5]
    return [0, top + 0.02, s.length / 2 - 0.75]


def engine_fires(s):
    """The small fire that smokes from 80 % health down, and the large one from 30 %; both start out."""
    scale = 1.4 if s.mass > 5000 else 1.0
    small = {"name": "Engine Smoke", "active": False, "position": r3(engine_position(s)),
             "components": [fire_sound(0.3)],
             "children": [
                 particles("Smoke", 14, 2.2, 1.6, (0.35, round(1.8 * scale, 2)),
                           ([0.55, 0.55, 0.55, 0.55], [0.4, 0.4, 0.4, 0.0]), -0.05, 12, 60),
                 particles("Small Flames", 18, 0.45, 1.0, (0.3, 0.08),
                           ([1.0, 0.6, 0.15, 0.9], [1.0, 0.2, 0.0, 0.0]), -0.2, 20, 30)]}
    large = {"name": "Engine Fire", "active": False, "position": r3(engine_position(s)),
             "components": [fire_sound(0.7)], "children": [flames(scale), black_smoke(scale)]}
    return [small, large]


def wheel_effects(s):
    """Tyre smoke where the tyre meets the road and the skid mark it leaves."""
    return [particles("Tyre Smoke", 30, 1.2, 0.8, (0.3, 1.4), ([0.85, 0.85, 0.85, 0.5], [0.9, 0.9, 0.9, 0.0]),
                      -0.05, 40, 40, pos=(0, -s.radius, 0), play=False),
            {"name": "Skid Mark", "components": [
                {"type": "TrailRenderer", "time": 12, "width": round(s.wheel_width, 3), "emitting": False,
                 "color": [0.05, 0.05, 0.05, 0.75], "minVertexDistance": 0.15, "maxPoints": 400}]}]


def siren(s):
    """The flashing lights (and the wail) of a police or service vehicle, dark until its service turns them on."""
    top = s.clearance + s.body_height
    if s.style == "police":
        y, z, x = top + s.cabin_height + 0.18, s.cabin_offset, 0.32
    elif s.style == "van":
        y, z, x = top + 0.2, s.length / 2 - 0.3, 0.6
    elif s.style == "truck":
        y, z, x = top + s.cabin_height + 0.22, s.cabin_offset + 0.6, 0.8
    else:
        return None

    def glow(name, side, color):
        return {"name": name, "position": r3([side * x, 0, 0]),
                "components": [{"type": "Light", "kind": "point", "color": color, "intensity": 0.0, "glowSize": 1.1,
                                "enabled": False}]}
    return {"name": "Siren", "position": r3([0, y, z]),
            "components": [{"type": "SireneController", "enabled": False, "light1": "Red Glow",
                            "light2": "Blue Glow", "speed": 2.5, "maxLightIntensity": 1.6, "sound": ""},
                           {"type": "AudioSource", "clip": "synth:siren", "loop": True, "volume": 0.6,
                            "spatial": True, "minDistance": 5, "maxDistance": 200}],
            "children": [glow("Red Glow", -1, [1.0, 0.1, 0.1]), glow("Blue Glow", 1, [0.15, 0.3, 1.0])]}


def colliders(s):
    """The body's main collider (on the root, in the component list) and the tagged children."""
    w, L, c, h = s.width, s.length, s.clearance, s.body_height
    main = {"type": "BoxCollider", "center": r3([0, c + h / 2, 0]), "size": r3([w, h, L])}
    children = []
    top = c + h
    if s.style in ("sedan", "police", "taxi", "sport"):
        children.append({"name": "Cabin Collider", "tag": "VehicleCollider", "layer": LAYER_BODY,
                         "position": r3([0, top + s.cabin_height / 2, s.cabin_offset]),
                         "components": [{"type": "BoxCollider",
                                         "size": r3([w * 0.84, s.cabin_height, s.cabin_length * 0.8])}]})
    elif s.style == "truck":
        children.append({"name": "Cab Collider", "tag": "VehicleCollider", "layer": LAYER_BODY,
                         "position": r3([0, top + s.cabin_height / 2, s.cabin_offset]),
                         "components": [{"type": "BoxCollider", "size": r3([w, s.cabin_height, s.cabin_length])}]})
    # Stands for the driver's body in hits: a shot through the window finds the driver.
    children.append({"name": "Driver Collider", "tag": "VehicleCollider", "layer": LAYER_BODY,
                     "position": r3([-w / 2 + s.seat_x, s.seat_surface + 0.45, s.seat_z]),
                     "components": [{"type": "BoxCollider", "size": [0.45, 0.7, 0.45]}]})
    return main, children


# What the traffic brain's rays see: default objects, fallen people, the player, people, buildings and vehicles.
TRAFFIC_RAY_LAYERS = [0, 9, 11, 12, 13, 14]


def traffic_brain(s):
    """The traffic brain and its drive, with the sensor point the rays start from, 1.5 m ahead of the bumper so
    that a car braking from its 20 km/h for something 5 m from the sensor stops short of it. The rays reach half
    their full length: a car that sees another one ahead stops behind it before it swerves out of its lane. It
    steers straight at where it wants to go and takes the next node 6 m from it, which keeps it in its lane
    round the corners even when it is far from the player and thinks only a few times a second."""
    sensor = {"name": "Sensor Point", "position": r3([0, 0.6, s.length / 2 + 1.5])}
    mask = sum(1 << layer for layer in TRAFFIC_RAY_LAYERS)
    brain = {"type": "AIVehicle", "raycastPoint": "Sensor Point", "layerMask": mask, "steerSpeed": 3,
             "nextNodeDistance": 6, "rayCastLentgh": 0.5}
    return [brain, {"type": "AICarControl", "maxSpeed": 20}], [sensor]


def service(s):
    """The duty a service vehicle carries under the traffic brain: the ambulance looks for the dead and lets its
    paramedic out to them."""
    if s.style == "van":
        return [{"type": "AmbulanceAI"}], []
    return [], []


def car(s):
    wheels = wheel_positions(s)
    spring, damper, travel, mount_y = suspension(s, len(wheels))
    main_collider, collider_children = colliders(s)
    seat_y = seat_height(s)
    left_x = -s.width / 2
    handle_z = s.door_front - s.door_length * 0.45
    children = [group("Body", [0, 0, 0], body_parts(s)), door(s, "L"), door(s, "R")]
    children += collider_children
    children += [
        {"name": "Handle Trigger", "tag": "HandleTrigger", "layer": LAYER_TRIGGER,
         "position": r3([left_x - 0.6, 0, handle_z]), "rotation": [0, 90, 0],
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1.0, 0], "size": [1.0, 1.6, 0.9]}]},
        # Where a passenger stands to get in; passengers arrive with the taxis, so it is not a handle the player's
        # hands look for.
        {"name": "Passenger Handle Trigger", "position": r3([-left_x + 0.6, 0, handle_z]), "rotation": [0, -90, 0]},
        {"name": "Sit Point", "position": r3([left_x + s.seat_x, seat_y, s.seat_z])},
        {"name": "Passenger Sit Point", "position": r3([-left_x - s.seat_x, seat_y, s.seat_z])},
        # Fixed views the camera key cycles through: over the bonnet, and high behind.
        {"name": "Camera View Bonnet", "position": r3([0, s.clearance + s.body_height + 0.55, s.length * 0.15])},
        {"name": "Camera View High", "position": r3([0, s.clearance + s.body_height + 3.5, -s.length / 2 - 7]),
         "rotation": [18, 0, 0]},
        sound("Engine Sound", "synth:engine_hum", 0.45, loop=True),
        sound("Crash Sound", "synth:crash", 0.9),
        sound("Horn", "synth:horn", 0.8, pitch=0.85 if s.mass > 2500 else 1.0),
        sound("Door Open Sound", "synth:door", 0.7, pitch=1.1),
        sound("Door Close Sound", "synth:door", 0.8, pitch=0.9),
        sound("Skid Sound", "synth:skid", 0.5, loop=True),
    ]
    children += engine_fires(s)
    light_bar = siren(s)
    if light_bar:
        children.append(light_bar)
    for name, x, z in wheels:
        children.append(wheel(s, name, x, z, spring, damper, travel, mount_y))
    for name, x, z in wheels:
        children.append(wheel_model(s, name, x, z, mount_y))

    duty, duty_children = service(s)
    children += duty_children
    brain, brain_children = traffic_brain(s)
    components = [
        {"type": "Rigidbody", "mass": s.mass, "drag": 0.02, "angularDrag": 0.5, "continuousCollision": True,
         "customCenterOfMass": True, "centerOfMass": r3([0, s.clearance + s.body_height * 0.25, 0])},
        main_collider,
        {"type": "CarController", "wheels": [f"Wheel {n}" for n, _, _ in wheels],
         "wheelModels": [f"Wheel {n} Model" for n, _, _ in wheels], "frontWheelCount": 2, "driveType": s.drive,
         "maxSteerAngle": s.steer, "steerHelper": s.helper, "tractionControl": s.traction,
         "fullTorqueOverAllWheels": s.torque, "reverseTorque": s.reverse, "brakeTorque": s.brake,
         "maxHandbrakeTorque": 100000, "downforce": s.downforce, "topSpeed": s.top, "noOfGears": s.gears,
         "skidThreshold": 1.0},
        {"type": "VehicleComponents", "vehicleType": 0, "handleTrigger": "Handle Trigger",
         "passengerHandleTrigger": "Passenger Handle Trigger", "door": "LeftDoor", "passengerDoor": "RightDoor",
         "sitPoint": "Sit Point", "passengerSitPoint": "Passenger Sit Point", "driverCollider": "Driver Collider",
         "doorReservator": "", "passengerDoorReservator": "Passenger Door",
         "aiVehicle": "", "carSounds": "",
         "cameraViewSetting": dict(s.view, cameraViews=["Camera View Bonnet", "Camera View High"])},
        {"type": "DoorReservator"},
        *brain,
        *duty,
        {"type": "PlayerCarControl"},
        {"type": "CarStopper"},
        {"type": "CarSounds", "idleEngine": "Engine Sound", "crash": "Crash Sound", "horn": "Horn",
         "openDoor": "Door Open Sound", "closeDoor": "Door Close Sound"},
        {"type": "VehicleTemplateId", "tid": s.tid},
        {"type": "Health", "maxHealth": s.health},
        {"type": "VehicleExplosion", "burnedVehicleTemplate": s.tid.replace("car_", "wreck_"),
         "engineFire1": "Engine Smoke", "engineFire2": "Engine Fire"},
        {"type": "FireManager"},
        {"type": "SkidEffectControl", "enabled": False, "audioSource": "Skid Sound"},
    ]
    children.append({"name": "Passenger Door", "components": [{"type": "DoorReservator"}]})
    children += brain_children
    return {"name": s.name, "tag": "Vehicle", "layer": LAYER_BODY, "components": components, "children": children}


def wreck(s):
    """What is left when the car burns out: the body's shapes charred, on rims, heavy and still."""
    ps = []
    for p in body_parts(s):
        if "light" in p["name"].lower() or "Beacon" in p["name"] or p["name"] in ("Taxi Sign",):
            continue
        burned = json.loads(json.dumps(p))
        for node in [burned] + burned.get("children", []):
            for c in node.get("components", []):
                if c["type"] == "MeshRenderer":
                    c["color"] = "#2B2522" if node["name"] in ("Chassis", "Cab", "Roof") else "#181513"
                    c.pop("unlit", None)
        ps.append(burned)
    wheels = wheel_positions(s)
    _, _, travel, mount_y = suspension(s, len(wheels))
    sink = s.radius * 0.45  # the tyres burned away: it sits lower, on its rims
    children = [group("Shell", [0, -sink, 0], ps)]
    for name, x, z in wheels:
        children.append(wheel_model(s, name, x, z - 0.0, mount_y - sink + 0.1, burned=True))
    main = {"type": "BoxCollider", "center": r3([0, s.clearance - sink + s.body_height / 2, 0]),
            "size": r3([s.width, s.body_height, s.length])}
    # It goes up in a fireball, hops on the blast and burns on until water puts it out or it is taken away.
    roof = s.clearance - sink + s.body_height
    scale = 1.6 if s.mass > 5000 else 1.25
    children.append({"name": "Fire", "position": r3([0, roof, 0]), "components": [fire_sound(0.8)],
                     "children": [flames(scale), black_smoke(scale)]})
    children.append({"name": "Blast", "position": r3([0, roof * 0.6, 0]),
                     "components": [{"type": "AudioSource", "clip": "synth:explosion", "playOnAwake": True,
                                     "volume": 1.0, "spatial": True, "minDistance": 5, "maxDistance": 250}],
                     "children": [particles("Fireball", 0, 1.2, 9.0, (1.2, 2.4),
                                            ([1.0, 0.6, 0.15, 1.0], [0.3, 0.25, 0.2, 0.0]), -0.2, 60,
                                            round(120 * scale), burst=round(90 * scale), loop=False)]})
    mass = round(s.mass * 0.8)
    return {"name": f"{s.name} Wreck", "tag": "Vehicle", "layer": LAYER_BODY,
            "components": [{"type": "Rigidbody", "mass": mass, "drag": 0.3, "angularDrag": 1.0,
                            "customCenterOfMass": True,
                            "centerOfMass": r3([0, s.clearance - sink + s.body_height * 0.3, 0])},
                           main,
                           # Kicks and the laser find it by its health; it has nothing more to lose.
                           {"type": "Health", "maxHealth": 100000},
                           {"type": "FireManager", "wreckFire": "Fire"},
                           {"type": "WreckDestroyer"},
                           {"type": "odkopVehicle", "radius": 5, "power": round(mass * 3.5)}],
            "children": children}


def driver():
    """A pedestrian who can crew and drive vehicles: the humanoid with the five vehicle drivers."""
    return {"template": "humanoid", "name": "Driver",
            "components": [{"type": "BikeDriver"}, {"type": "CarDriver"}, {"type": "BicycleDriver"},
                           {"type": "GyroboardDriver"}, {"type": "HelicopterDriver"}]}


def catalogue():
    lists = {k: [] for k in ("templates", "bikeTemplates", "superSportTemplates", "policeTemplates", "taxiTemplates",
                             "ambulanceTemplates", "firetruckTemplates", "bicycles", "gyroboards")}
    for s in KINDS:
        lists[s.catalogue].append(s.tid)
    return {"type": "VehicleCatalogue", "fields": lists}


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="the templates folder")
    ap.add_argument("--catalogue", default=None, help="where to write the vehicle catalogue (optional)")
    a = ap.parse_args()
    for s in KINDS:
        write(os.path.join(a.out, f"{s.tid}.json"), car(s))
        write(os.path.join(a.out, s.tid.replace("car_", "wreck_") + ".json"), wreck(s))
    write(os.path.join(a.out, "driver.json"), driver())
    if a.catalogue:
        write(a.catalogue, catalogue())


if __name__ == "__main__":
    main()
