#!/usr/bin/env python3
"""Generates the vehicle templates: six kinds of car (ordinary car, super sport car, police car with light bar,
taxi, ambulance, fire truck), each with a procedural body of primitive meshes, doors on hinges, a driver's handle
trigger and seats, wheel colliders and its driving tuning; the burned wreck of each; the player's helicopter and
the police helicopter with their rotors, crash and wreck; and the driver character that crews them.

The output is committed (assets/templates/car_*.json, wreck_*.json, helicopter.json, police_helicopter.json,
driver.json); run this again after changing it:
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


# What the fire truck's water jet meets: default objects, fallen people, the player, people, buildings, vehicles
# and the ground.
WATER_LAYERS = [0, 9, 11, 12, 13, 14, 20]


def water_cannon(s):
    """The fire truck's turret on the cab roof: it turns about its vertical axis and carries the barrel, which
    tilts up and down and shoots the water jet along its +z. The turret aims at a target through an auxiliary
    point, the tower target, kept on the truck. It turns fast enough to follow the camera, and its barrel
    reaches down far enough from the roof to hit a car in front of the truck; it points 10 degrees below the
    camera's view, which looks from high behind the truck over its roof."""
    cab_top = s.clearance + s.body_height + s.cabin_height
    jet = {"name": "Water Jet", "position": [0, 0, 1.3],
           "components": [{"type": "ParticleSystem", "emissionRate": 140, "startLifetime": 0.8, "startSpeed": 16,
                           "startSize": 0.22, "endSize": 0.9, "startColor": [0.75, 0.85, 1.0, 0.85],
                           "endColor": [0.85, 0.92, 1.0, 0.0], "gravity": 1.0, "spreadAngle": 4,
                           "maxParticles": 160, "playOnAwake": False}]}
    # Shown only while debugging: a thin box as long as the jet.
    flow = {"name": "Water Flow", "active": False,
            "children": [part("Flow", [0, 0, 0.5], [0.12, 0.12, 1.0], "#9EC8FF")]}
    barrel = {"name": "Barrel", "position": [0, 0.38, 0],
              "components": [{"type": "Cannon", "waterFlowObject": "Water Flow", "waterFlowParticles": "Water Jet",
                              "MaxDistance": 16, "layerMask": sum(1 << layer for layer in WATER_LAYERS)}],
              "children": [part("Barrel Pipe", [0, 0, 0.6], [0.16, 1.2, 0.16], "#B8B8B8", mesh="cylinder",
                                rotation=[90, 0, 0]),
                           part("Nozzle", [0, 0, 1.22], [0.22, 0.1, 0.22], "#303030", mesh="cylinder",
                                rotation=[90, 0, 0]),
                           jet, flow]}
    tower = {"name": "Tower", "position": r3([0, cab_top, s.cabin_offset - 0.5]),
             "components": [{"type": "TankTowerControl", "horizontalSpeed": 90, "verticalSpeed": 45,
                             "minCannonAngle": -35, "maxCannonAngle": 60, "cannonAngleOffset": -10,
                             "cannonTransform": "Barrel", "virtualTarget": "../Tower Target"}],
             "children": [part("Turret Base", [0, 0.12, 0], [0.7, 0.24, 0.7], "#808080", mesh="cylinder"),
                          part("Turret Head", [0, 0.38, 0], [0.36, 0.3, 0.5], "#9A9A9A"),
                          barrel]}
    return [tower, {"name": "Tower Target"}]


def service(s):
    """The duty a service vehicle carries under the traffic brain and in the player's hands:
    the ambulance looks for the dead and lets its paramedic out to them, and at the player's wheel it gets
    patients to take to the hospital, as a taxi gets customers to carry; the fire truck looks for burning
    vehicles and puts them out with its water cannon, which the player aims with the camera; at the player's
    wheel it gets fire missions."""
    if s.style == "van":
        return [{"type": "AmbulanceAI"}, {"type": "TaxiDispatching", "isAmbulance": True}], []
    if s.style == "taxi":
        return [{"type": "TaxiDispatching", "isAmbulance": False}], []
    if s.style == "truck":
        return [{"type": "FiretruckAI"}, {"type": "PlayerFiretruckControl"}, {"type": "FiretruckDispatching"}],\
            water_cannon(s)
    return [], []


def patrol(s):
    """A patrol car's duty under the traffic brain (it looks for dead bodies and, from three stars, for the
    player) and the eye it looks with: a scanner whose rays start from a point over the roof."""
    roof = s.clearance + s.body_height + s.cabin_height
    eye = {"name": "Roof Eye", "position": r3([0, roof + 0.5, 0.5])}
    scanner = {"name": "Police Scanner",
               "components": [{"type": "AIScanner", "zones": "scanner_zones_police_car", "raycastOrigin": "../Roof Eye"}]}
    return [{"type": "PoliceCarAI"}], [eye, scanner]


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
        # Where a passenger (a taxi customer) stands to get in. Untagged: it is the door the customer walks to,
        # not a handle the player's hands look for.
        {"name": "Passenger Handle Trigger", "layer": LAYER_TRIGGER, "position": r3([-left_x + 0.6, 0, handle_z]),
         "rotation": [0, -90, 0],
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1.0, 0], "size": [1.0, 1.6, 0.9]}]},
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
    if s.style == "police":
        duty, duty_children = patrol(s)
        components += duty
        children += duty_children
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


# Motorbikes: a street bike and a police bike on two wheel colliders. The root stands on the ground between the
# wheels, facing +z, tagged "Vehicle" on the Default layer like a car; everything that leans with the bike (the
# body, the rider's seat and pegs, the wheel models) hangs below "Tilt", a child of the root at ground level so
# that the bike leans about the line its tyres touch. The handlebar, the fork and the front wheel model turn with
# "Tilt/Handles"; the rear swingarm ("Tilt/Back Wheel Suspension") pivots behind the engine. The rider gets on
# from the left, at the handle trigger beside the seat.
BIKE_SPORT = dict(wheelbase=1.42, radius=0.31, tyre=0.17, seat_surface=0.82, head=(0.98, 0.5), width=0.5)
BIKES = [
    Kind(tid="moto_street", name="Motorbike", style="sport", color="#C8202A", trim="#1B1B1E", mass=210, power=340,
         brake=300, top=170, health=300, sitting=0.8, view=dict(angle=12, distance=4.6, height=1.5), **BIKE_SPORT),
    Kind(tid="moto_police", name="Police Motorbike", style="police", color="#F2F2F2", trim="#1A2A5A", mass=250,
         power=330, brake=320, top=180, health=350, sitting=0.2, view=dict(angle=12, distance=5.0, height=1.6),
         **dict(BIKE_SPORT, wheelbase=1.5, radius=0.32, tyre=0.18, seat_surface=0.84, width=0.76)),
]
BIKE_TRAVEL = 0.15


def bike_suspension(b):
    """Spring, damper and the wheel mounts' height so that the bike rests with each spring a third compressed."""
    corner = b.mass / 2
    spring = corner * GRAVITY / (BIKE_TRAVEL / 3)
    damper = 2 * math.sqrt(spring * corner) * 0.7
    return round(spring), round(damper), b.radius + BIKE_TRAVEL - corner * GRAVITY / spring


def bike_wheel_model(b, name, rear, burned=False):
    """A tyre on a rim round a hub, its axle along x."""
    d = 2 * b.radius
    width = b.tyre * (1.15 if rear else 1.0)
    tyre = "#0E0E0E" if burned else "#161616"
    rim = "#3A3330" if burned else ("#D8D8D8" if b.style == "police" else "#2A2A2A")
    children = [part("Tyre", [0, 0, 0], [d, width / 2, d], tyre, mesh="cylinder", rotation=[0, 0, 90]),
                part("Rim", [0, 0, 0], [d * 0.78, width / 2 + 0.005, d * 0.78], rim, mesh="cylinder",
                     rotation=[0, 0, 90]),
                part("Hub", [0, 0, 0], [d * 0.22, width / 2 + 0.02, d * 0.22], "#9A9A9A" if not burned else "#2A2522",
                     mesh="cylinder", rotation=[0, 0, 90])]
    # A brake disc on the left of the front wheel, the chain's sprocket on the right of the rear one.
    if not rear:
        children.append(part("Brake Disc", [-width / 2 - 0.012, 0, 0], [d * 0.5, 0.006, d * 0.5], "#B0B0B0",
                             mesh="cylinder", rotation=[0, 0, 90]))
    else:
        children.append(part("Sprocket", [width / 2 + 0.012, 0, 0], [d * 0.4, 0.008, d * 0.4], "#505050",
                             mesh="cylinder", rotation=[0, 0, 90]))
    return group(name, [0, 0, 0], children)


def bike_body(b):
    """The frame, engine, tank, seat and tail, the fairing and, on the police bike, its windscreen, panniers and
    light mast."""
    c, t, s = b.color, b.trim, b.seat_surface
    ps = [part("Engine", [0, 0.42, 0.05], [0.34, 0.34, 0.5], "#3A3A3E"),
          part("Cylinder Head", [0, 0.64, 0.18], [0.3, 0.14, 0.22], "#6A6A70", rotation=[-15, 0, 0]),
          part("Frame", [0, 0.72, 0.12], [0.1, 0.1, 0.95], t, rotation=[-12, 0, 0]),
          part("Tank", [0, 0.9, 0.17], [0.34, 0.2, 0.48], c),
          part("Seat", [0, s - 0.04, -0.3], [0.28, 0.08, 0.5], "#141414"),
          part("Tail", [0, s + 0.04, -0.66], [0.24, 0.14, 0.36], c, rotation=[-10, 0, 0]),
          part("Tail Light", [0, s + 0.06, -0.85], [0.14, 0.06, 0.03], "#C0141C", unlit=True),
          part("Exhaust", [0.17, 0.36, -0.42], [0.09, 0.28, 0.09], "#8A8A8A", mesh="cylinder", rotation=[100, 0, 0]),
          part("Exhaust Tip", [0.17, 0.41, -0.7], [0.1, 0.02, 0.1], "#2A2A2A", mesh="cylinder", rotation=[100, 0, 0]),
          part("Rear Fender", [0, b.radius + 0.36, -0.78], [0.14, 0.03, 0.36], t, rotation=[-25, 0, 0]),
          part("Peg L", [-0.2, 0.36, -0.08], [0.1, 0.03, 0.03], "#505050"),
          part("Peg R", [0.2, 0.36, -0.08], [0.1, 0.03, 0.03], "#505050")]
    if b.style == "sport":
        ps += [part("Fairing", [0, 0.92, 0.56], [0.4, 0.32, 0.3], c, rotation=[-20, 0, 0]),
               part("Screen", [0, 1.11, 0.6], [0.28, 0.16, 0.03], "#2A3440", rotation=[-35, 0, 0]),
               part("Headlight", [0, 0.9, 0.72], [0.16, 0.1, 0.04], "#FFF6D0", unlit=True),
               part("Belly Pan", [0, 0.25, 0.05], [0.3, 0.1, 0.55], c),
               part("Side Panel L", [-0.175, 0.55, 0.1], [0.02, 0.24, 0.5], c),
               part("Side Panel R", [0.175, 0.55, 0.1], [0.02, 0.24, 0.5], c),
               part("Tank Stripe", [0, 1.005, 0.17], [0.08, 0.01, 0.48], "#F2F2F2")]
    else:
        ps += [part("Fairing", [0, 0.95, 0.55], [0.6, 0.4, 0.3], c, rotation=[-15, 0, 0]),
               part("Windscreen", [0, 1.28, 0.6], [0.5, 0.34, 0.03], "#9FB4C8", rotation=[-20, 0, 0]),
               part("Headlight", [0, 0.92, 0.71], [0.22, 0.12, 0.04], "#FFF6D0", unlit=True),
               part("Fairing Stripe", [0, 0.86, 0.7], [0.56, 0.06, 0.02], t),
               part("Tank Stripe", [0, 1.005, 0.17], [0.34, 0.01, 0.12], t),
               part("Crash Bar", [0, 0.5, 0.36], [0.62, 0.04, 0.04], "#B8B8B8")]
        for side, x in (("L", -0.3), ("R", 0.3)):
            ps += [part(f"Pannier {side}", [x, 0.66, -0.55], [0.18, 0.32, 0.46], c),
                   part(f"Pannier Stripe {side}", [x + (0.091 if x > 0 else -0.091), 0.66, -0.55], [0.005, 0.08, 0.46],
                        t)]
        ps += [part("Light Mast", [0, s + 0.3, -0.8], [0.03, 0.5, 0.03], "#202020"),
               part("Red Lamp", [-0.08, s + 0.58, -0.8], [0.1, 0.08, 0.08], "#FF2020"),
               part("Blue Lamp", [0.08, s + 0.58, -0.8], [0.1, 0.08, 0.08], "#2050FF")]
    return ps


def bike_handles(b, front_z):
    """The handlebar with its grips (the rider's hand targets), the fork down to the front wheel and its fender;
    the front wheel model in its container at the axle."""
    head_y, head_z = b.head
    axle = [0, b.radius - head_y, front_z - head_z]
    rake = math.degrees(math.atan2(axle[2], -axle[1]))
    half_bar = 0.36 if b.style == "police" else 0.32
    fork = []
    for side, x in (("L", -0.085), ("R", 0.085)):
        fork.append(part(f"Fork {side}", [x, axle[1] / 2, axle[2] / 2], [0.045, -axle[1] / 2, 0.045], "#B8B8B8",
                         mesh="cylinder", rotation=[-rake, 0, 0]))
    children = [part("Bar", [0, 0.1, -0.06], [2 * half_bar, 0.035, 0.035], "#202020"),
                part("Grip L", [-half_bar + 0.04, 0.1, -0.06], [0.1, 0.045, 0.045], "#0E0E0E"),
                part("Grip R", [half_bar - 0.04, 0.1, -0.06], [0.1, 0.045, 0.045], "#0E0E0E"),
                part("Clocks", [0, 0.12, 0.02], [0.16, 0.08, 0.06], "#111111"),
                {"name": "Left Handle", "position": r3([-half_bar + 0.05, 0.1, -0.06])},
                {"name": "Right Handle", "position": r3([half_bar - 0.05, 0.1, -0.06])}]
    children += fork
    children.append(group("Front Wheel Container", axle, [
        part("Front Fender", [0, b.radius + 0.05, 0.02], [0.15, 0.03, 0.45], b.color),
        bike_wheel_model(b, "Front Wheel Model", rear=False)]))
    return group("Handles", [0, head_y, head_z], children)


def bike_siren(b):
    """The police bike's flashing lamps on its mast, dark until its duty turns them on."""
    y = b.seat_surface + 0.58

    def glow(name, side, color):
        return {"name": name, "position": r3([side * 0.08, 0, 0]),
                "components": [{"type": "Light", "kind": "point", "color": color, "intensity": 0.0, "glowSize": 0.6,
                                "enabled": False}]}
    return {"name": "Siren", "position": r3([0, y, -0.8]),
            "components": [{"type": "SireneController", "enabled": False, "light1": "Red Glow",
                            "light2": "Blue Glow", "speed": 3.0, "maxLightIntensity": 1.2, "sound": ""},
                           {"type": "AudioSource", "clip": "synth:siren", "loop": True, "volume": 0.5,
                            "spatial": True, "minDistance": 5, "maxDistance": 200}],
            "children": [glow("Red Glow", -1, [1.0, 0.1, 0.1]), glow("Blue Glow", 1, [0.15, 0.3, 1.0])]}


def bike_wheel(b, name, z, spring, damper, mount_y):
    return {"name": name, "layer": LAYER_BODY, "position": r3([0, mount_y, z]),
            "components": [{"type": "WheelCollider", "radius": b.radius, "mass": 15, "suspensionDistance": BIKE_TRAVEL,
                            "spring": spring, "damper": damper, "forwardGrip": 1.0, "sidewaysGrip": 1.1,
                            "forceAppPointDistance": 0.1},
                           {"type": "WheelEffects"}],
            "children": wheel_effects(Kind(radius=b.radius, wheel_width=b.tyre))}


def bike_fires():
    """Engine smoke from 80 % health down and flames from 30 %, over the engine; both start out."""
    at = r3([0, 0.8, 0.05])
    small = {"name": "Engine Smoke", "active": False, "position": at, "components": [fire_sound(0.25)],
             "children": [
                 particles("Smoke", 10, 1.8, 1.4, (0.25, 1.2), ([0.55, 0.55, 0.55, 0.55], [0.4, 0.4, 0.4, 0.0]),
                           -0.05, 12, 40),
                 particles("Small Flames", 12, 0.4, 0.9, (0.2, 0.06), ([1.0, 0.6, 0.15, 0.9], [1.0, 0.2, 0.0, 0.0]),
                           -0.2, 20, 20)]}
    large = {"name": "Engine Fire", "active": False, "position": at, "components": [fire_sound(0.6)],
             "children": [flames(0.7), black_smoke(0.7)]}
    return [small, large]


def bike_patrol(b):
    """The police duty under the traffic brain (bodies, and the player from three stars) and the eye it looks
    with, at the rider's head. Every bike carries it: a bike of either look serves both kinds of traffic, and the
    traffic turns it off under a civilian."""
    eye = {"name": "Rider Eye", "position": r3([0, b.seat_surface + 0.9, 0.1])}
    scanner = {"name": "Police Scanner",
               "components": [{"type": "AIScanner", "zones": "scanner_zones_police_car", "raycastOrigin": "../Rider Eye"}]}
    return [{"type": "PoliceCarAI"}], [eye, scanner]


def motorbike(b):
    half = b.wheelbase / 2
    spring, damper, mount_y = bike_suspension(b)
    pivot = [0, 0.42, -0.12]
    tilt = group("Tilt", [0, 0, 0], [
        group("Body", [0, 0, 0], bike_body(b)),
        bike_handles(b, half),
        group("Back Wheel Suspension", pivot, [
            part("Swingarm L", [-0.1, 0, 0.3], [0.04, 0.06, 0.6], "#2A2A2A"),
            part("Swingarm R", [0.1, 0, 0.3], [0.04, 0.06, 0.6], "#2A2A2A"),
            part("Chain Guard", [0.14, 0.03, 0.3], [0.02, 0.05, 0.5], b.trim)]),
        bike_wheel_model(b, "Back Wheel Model", rear=True),
        {"name": "Front Wheel Helper", "position": r3([0, b.radius, half])},
        # The seated pose puts the hips 0.6 m above the character's feet, about 0.1 m above what it sits on.
        {"name": "Sit Point", "position": r3([0, b.seat_surface - 0.5, -0.22])},
        {"name": "Left Pedal", "position": r3([-0.22, 0.36, -0.08])},
        {"name": "Right Pedal", "position": r3([0.22, 0.36, -0.08])},
    ])
    top = b.seat_surface + 0.2
    children = [
        tilt,
        bike_wheel(b, "Front Wheel", half, spring, damper, mount_y),
        bike_wheel(b, "Back Wheel", -half, spring, damper, mount_y),
        # Stands for the rider's body in hits: a shot at the rider finds the rider.
        {"name": "Driver Collider", "tag": "VehicleCollider", "layer": LAYER_BODY,
         "position": r3([0, b.seat_surface + 0.42, -0.2]),
         "components": [{"type": "BoxCollider", "size": [0.44, 0.76, 0.44]}]},
        {"name": "Handle Trigger", "tag": "HandleTrigger", "layer": LAYER_TRIGGER, "position": [-0.95, 0, -0.15],
         "rotation": [0, 90, 0],
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1.0, 0], "size": [0.9, 1.6, 0.9]}]},
        # Fixed views the camera key cycles through: over the handlebar, and high behind.
        {"name": "Camera View Rider", "position": r3([0, b.seat_surface + 0.75, 0.15])},
        {"name": "Camera View High", "position": r3([0, top + 3.2, -6.5]), "rotation": [20, 0, 0]},
        {"name": "Sensor Point", "position": r3([0, 0.6, half + b.radius + 1.5])},
        sound("Engine Sound", "synth:engine_hum", 0.4, loop=True, pitch=1.3),
        sound("Crash Sound", "synth:crash", 0.9),
        sound("Horn", "synth:horn", 0.7, pitch=1.35),
        sound("Skid Sound", "synth:skid", 0.45, loop=True),
    ]
    children += bike_fires()
    if b.style == "police":
        children.append(bike_siren(b))
    duty, duty_children = bike_patrol(b)
    children += duty_children
    mask = sum(1 << layer for layer in TRAFFIC_RAY_LAYERS)
    wheels = {"backWheel": "Back Wheel", "frontWheel": "Front Wheel"}
    components = [
        {"type": "Rigidbody", "mass": b.mass, "drag": 0.02, "angularDrag": 2.0, "continuousCollision": True,
         "customCenterOfMass": True, "centerOfMass": [0, 0.5, 0.02]},
        {"type": "BoxCollider", "center": [0, 0.64, 0], "size": r3([b.width, 0.62, b.wheelbase + 2 * b.radius - 0.04])},
        {"type": "MotorbikeControl", **wheels, "motorPower": b.power, "breakTorque": b.brake, "tresholdStopSpeed": 0.8,
         "maxBackSpeed": 2, "minSteerAngle": 3, "maxSteerAngle": 30, "startLimitSteerSpeed": 10,
         "maxSteerLimitSpeed": 60, "maxFrontTiltAngle": 60, "frontTiltForce": 400, "m_Topspeed": b.top,
         "NoOfGears": 5},
        {"type": "MotorbikeAnimator", "tiltObject": "Tilt", "maxTiltAngle": 30, "tiltCoeff": 10, "tiltSpeed": 100,
         "backWheelCollider": "Back Wheel", "frontWheelCollider": "Front Wheel",
         "frontWheel": "Tilt/Handles/Front Wheel Container/Front Wheel Model", "backWheel": "Tilt/Back Wheel Model",
         "handles": "Tilt/Handles", "frontWheelContainer": "Tilt/Handles/Front Wheel Container",
         "frontWheelHelper": "Tilt/Front Wheel Helper", "backWheelSuspension": "Tilt/Back Wheel Suspension"},
        {"type": "MotorbikeCrasher", "commonCrashImpulse": 2500, "vehicleCrashImpulse": 2000},
        {"type": "VehicleComponents", "vehicleType": 1, "handleTrigger": "Handle Trigger", "sitPoint": "Tilt/Sit Point",
         "driverCollider": "Driver Collider", "doorReservator": "", "aiVehicle": "",
         "leftHandle": "Tilt/Handles/Left Handle", "rightHandle": "Tilt/Handles/Right Handle",
         "leftPedal": "Tilt/Left Pedal", "rightPedal": "Tilt/Right Pedal", "sittingBlend": b.sitting,
         "motorbikeModesHelper": "",
         "cameraViewSetting": dict(b.view, cameraViews=["Camera View Rider", "Camera View High"])},
        {"type": "DoorReservator"},
        {"type": "AIVehicle", "raycastPoint": "Sensor Point", "layerMask": mask, "steerSpeed": 3, "nextNodeDistance": 6,
         "rayCastLentgh": 0.5, "horn": "Horn"},
        {"type": "AIBikeControl", "maxSpeed": 25, "carAudio": "Engine Sound"},
        {"type": "PlayerMotorbikeController"},
        {"type": "MotorbikeModesHelper"},
        {"type": "CarStopper"},
        *duty,
        {"type": "VehicleTemplateId", "tid": b.tid},
        {"type": "Health", "maxHealth": b.health},
        {"type": "VehicleExplosion", "burnedVehicleTemplate": b.tid.replace("moto_", "wreck_moto_"),
         "engineFire1": "Engine Smoke", "engineFire2": "Engine Fire"},
        {"type": "FireManager"},
        {"type": "SkidEffectControl", "enabled": False, "isBike": True, "audioSource": "Skid Sound"},
    ]
    return {"name": b.name, "tag": "Vehicle", "layer": LAYER_BODY, "components": components, "children": children}


def motorbike_wreck(b):
    """A burned-out bike lying on its left side, charred, on bare rims, burning on until it is taken away."""
    shell = []
    for p in bike_body(b):
        if "Light" in p["name"] or "Lamp" in p["name"]:
            continue
        burned = json.loads(json.dumps(p))
        burned["components"][0]["color"] = "#2B2522" if p["name"] in ("Tank", "Fairing", "Tail") else "#181513"
        burned["components"][0].pop("unlit", None)
        shell.append(burned)
    half = b.wheelbase / 2
    for name, z, rear in (("Front Wheel Model", half, False), ("Back Wheel Model", -half, True)):
        w = bike_wheel_model(b, name, rear, burned=True)
        w["position"] = r3([0, b.radius, z])
        shell.append(w)
    # Lying on its side the bike's left is down: its height above the ground is about half its width.
    lying = group("Shell", [0, 0.2, 0], shell, rotation=[0, 0, 80])
    main = {"type": "BoxCollider", "center": [0, 0.22, 0], "size": r3([1.0, 0.44, b.wheelbase + 2 * b.radius])}
    children = [lying,
                {"name": "Fire", "position": [0, 0.45, 0], "components": [fire_sound(0.6)],
                 "children": [flames(0.8), black_smoke(0.8)]},
                {"name": "Blast", "position": [0, 0.5, 0],
                 "components": [{"type": "AudioSource", "clip": "synth:explosion", "playOnAwake": True,
                                 "volume": 1.0, "spatial": True, "minDistance": 5, "maxDistance": 250}],
                 "children": [particles("Fireball", 0, 1.0, 6.0, (0.8, 1.8),
                                        ([1.0, 0.6, 0.15, 1.0], [0.3, 0.25, 0.2, 0.0]), -0.2, 60, 80, burst=60,
                                        loop=False)]}]
    mass = round(b.mass * 0.8)
    return {"name": f"{b.name} Wreck", "tag": "Vehicle", "layer": LAYER_BODY,
            "components": [{"type": "Rigidbody", "mass": mass, "drag": 0.3, "angularDrag": 1.0,
                            "customCenterOfMass": True, "centerOfMass": [0, 0.2, 0]},
                           main,
                           {"type": "Health", "maxHealth": 100000},
                           {"type": "FireManager", "wreckFire": "Fire"},
                           {"type": "WreckDestroyer"},
                           {"type": "odkopVehicle", "radius": 4, "power": round(mass * 3.5)}],
            "children": children}


# The helicopters: the player's, parked on the city's helipad, and the police helicopter that flies its circuit.
# Root at the bottom of the skids, facing +z; the door and its handle on the left (-x), as on the cars.
HELI_MASS = 2200
# Feel: it climbs off the pad at 2 m/s to 20 m; the stick accelerates it at 25 m/s² against a drag of 1 per second,
# so it tops out at 25 m/s (90 km/h), two thirds of that within a second; it turns at 60°/s. A landing pushes it
# down at 15 m/s² for its 3 s, which brings it down from the 30 m it may start from in time.
HELI_FEEL = dict(minY=20, raisingSpeed=2, landDistance=30, landDuration=3, accel=25, drag=1.0, turn=60, land=15)


def heli_body_parts(color, trim, police):
    """The fuselage, tail and skids as primitive meshes."""
    glass = "#1C2630"
    ps = [part("Cabin", [0, 1.25, 0.3], [1.9, 1.5, 3.0], color),
          part("Nose", [0, 1.05, 2.05], [1.6, 1.1, 0.7], color),
          part("Windscreen", [0, 1.5, 1.95], [1.5, 0.7, 0.85], glass, rotation=[-25, 0, 0]),
          part("Side Window L", [-0.955, 1.55, 0.9], [0.02, 0.6, 1.2], glass),
          part("Side Window R", [0.955, 1.55, 0.9], [0.02, 0.6, 1.2], glass),
          part("Engine Cowl", [0, 2.15, -0.2], [1.2, 0.4, 1.8], trim),
          part("Tail Boom", [0, 1.6, -3.6], [0.4, 0.45, 4.6], color),
          part("Tail Fin", [0, 2.25, -5.9], [0.12, 1.1, 0.8], trim, rotation=[-15, 0, 0]),
          part("Stabiliser", [0, 1.7, -5.4], [1.6, 0.08, 0.45], trim),
          part("Mast", [0, 2.55, 0.1], [0.18, 0.2, 0.18], "#3A3A3A", mesh="cylinder")]
    for side, x in (("L", -1.0), ("R", 1.0)):
        ps.append(part(f"Skid {side}", [x, 0.05, 0.2], [0.1, 0.1, 3.6], "#2A2A2A"))
        ps.append(part(f"Strut Front {side}", [x * 0.85, 0.3, 1.1], [0.08, 0.55, 0.08], "#2A2A2A", rotation=[0, 0, -x * 15]))
        ps.append(part(f"Strut Rear {side}", [x * 0.85, 0.3, -0.7], [0.08, 0.55, 0.08], "#2A2A2A", rotation=[0, 0, -x * 15]))
    if police:
        ps.append(part("Band L", [-0.96, 1.0, 0.3], [0.02, 0.25, 2.9], "#F2F2F2"))
        ps.append(part("Band R", [0.96, 1.0, 0.3], [0.02, 0.25, 2.9], "#F2F2F2"))
        ps.append(part("Searchlight", [0.6, 0.5, 1.6], [0.25, 0.25, 0.25], "#FFF6D0", mesh="sphere", unlit=True))
        ps.append(part("Beacon Red", [-0.3, 2.4, -1.1], [0.2, 0.12, 0.2], "#FF2020", unlit=True))
        ps.append(part("Beacon Blue", [0.3, 2.4, -1.1], [0.2, 0.12, 0.2], "#2050FF", unlit=True))
    else:
        ps.append(part("Stripe L", [-0.96, 1.0, 0.3], [0.02, 0.18, 2.9], trim))
        ps.append(part("Stripe R", [0.96, 1.0, 0.3], [0.02, 0.18, 2.9], trim))
        ps.append(part("Landing Light", [0, 0.55, 2.2], [0.2, 0.2, 0.2], "#FFF6D0", mesh="sphere", unlit=True))
    return ps


def rotors(spinning):
    """The main rotor (the manager's spinner; its blades are the still rotor, the ghost blades its blur) and the
    tail rotor."""
    blades = [part("Blade A", [0, 0, 0], [9.6, 0.05, 0.28], "#1E1E1E"),
              part("Blade B", [0, 0, 0], [0.28, 0.05, 9.6], "#1E1E1E")]
    blur = {"name": "Blur", "active": spinning,
            "children": [part(f"Ghost {k}", [0, 0, 0], [9.4, 0.02, 0.12], "#555A60", rotation=[0, k * 22.5, 0])
                         for k in range(8)]}
    main = {"name": "Rotor", "position": [0, 2.75, 0.1],
            "components": [{"type": "RotorSpinner", "enabled": spinning, "axis": [0, 1, 0], "degreesPerSecond": 1080}],
            "children": [part("Hub", [0, 0, 0], [0.35, 0.12, 0.35], "#3A3A3A", mesh="cylinder"), *blades, blur]}
    if spinning:
        for b in main["children"][1:3]:
            b["components"][0]["enabled"] = False
    tail = {"name": "Tail Rotor", "position": [0.2, 2.25, -6.15],
            "components": [{"type": "RotorSpinner", "enabled": spinning, "axis": [1, 0, 0], "degreesPerSecond": 1800}],
            "children": [part("Tail Blade A", [0, 0, 0], [0.04, 1.5, 0.14], "#1E1E1E"),
                         part("Tail Blade B", [0, 0, 0], [0.04, 0.14, 1.5], "#1E1E1E")]}
    return [main, tail]


def burned_heli():
    """What the explosion leaves: the fuselage charred and the rotor gone, shown in place of the body."""
    ps = [p for p in heli_body_parts("#2B2522", "#181513", False) if p["name"] not in ("Landing Light",)]
    for p in ps:
        p["components"][0]["color"] = "#2B2522" if p["name"] in ("Cabin", "Tail Boom", "Nose") else "#181513"
    ps.append(part("Broken Blade", [1.2, 2.75, 0.6], [3.2, 0.05, 0.28], "#111111", rotation=[0, 35, 8]))
    return {"name": "Burned Body", "active": False, "children": ps}


def heli_fire():
    """The fire at the rotor head that a helicopter going down burns with, and the smoke it trails."""
    return {"name": "Rotor Fire", "active": False, "position": [0, 2.4, -0.2], "components": [fire_sound(0.8)],
            "children": [flames(1.3), black_smoke(1.5)]}


def heli_common(name, tid, color, trim, police, health):
    """What both helicopters share: the body (its tilt object), the rotors, the wreck, the fire, the colliders, the
    health, the crash and the explosion that shows the wreck, and the wreck's removal."""
    body = {"name": "Body", "position": [0, 0, 0], "children": heli_body_parts(color, trim, police) + rotors(police)}
    children = [body, burned_heli(), heli_fire(),
                {"name": "Tail Collider", "layer": LAYER_BODY, "position": [0, 1.6, -3.9],
                 "components": [{"type": "BoxCollider", "size": [0.5, 0.6, 5.0]}]},
                sound("Rotor Sound", "synth:engine_hum", 0.9, loop=True, pitch=0.55)]
    components = [
        {"type": "Rigidbody", "mass": HELI_MASS, "drag": HELI_FEEL["drag"], "angularDrag": 0.5, "useGravity": False,
         "isKinematic": True, "constraints": 112, "continuousCollision": True,
         "customCenterOfMass": True, "centerOfMass": [0, 1.2, 0]},
        {"type": "BoxCollider", "center": [0, 1.2, 0.5], "size": [1.9, 1.9, 3.9]},
        {"type": "VehicleTemplateId", "tid": tid},
        {"type": "Health", "maxHealth": health},
        {"type": "HelicopterCrashAnimation", "rotorFireGO": "Rotor Fire", "audioSource": "Rotor Sound",
         "explosionDelay": 5, "bodyDrag": 0.1, "bodyAngularDrag": 0.1},
        {"type": "BlastExplosion", "effect": "explosion", "damage": 120, "radius": 8, "force": 1500,
         "intactObject": "Body", "wreckObject": "Burned Body"},
        {"type": "WreckDestroyer", "enabled": False},
    ]
    return {"name": name, "tag": "Vehicle", "layer": LAYER_BODY, "components": components, "children": children}


def player_helicopter():
    """The player's helicopter: a seat reached from the handle at the left door, the manager that spins the rotor,
    climbs, flies and lands it, the flight stick and controls, the tilting body, the camera's pivot and point,
    the minigun under the nose on its mount, and the cut-off of the sticks at zero health."""
    h = heli_common("Helicopter", "helicopter", "#2F6F4E", "#E8E2D0", False, 800)
    f = HELI_FEEL
    body = h["children"][0]
    body["components"] = [{"type": "TiltController", "maxHorizontalAngle": 20, "maxVerticalAngle": 20,
                           "verticalAngleOffset": 10, "speed": 50}]
    mount = {"name": "Gun Mount", "position": [0, 0.55, 2.2],
             "components": [{"type": "PlayerGunHandle", "enabled": False, "weaponController": "Minigun Rack"}],
             "children": [{"name": "Minigun Rack", "components": [{"type": "WeaponController", "TargetTag": ["Enemy"]}],
                           "children": [minigun()]}]}
    body["children"].append(mount)
    h["children"] += [
        {"name": "Handle Trigger", "tag": "HandleTrigger", "layer": LAYER_TRIGGER, "position": [-1.9, 0, 0.7],
         "rotation": [0, 90, 0],
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1.0, 0], "size": [1.2, 1.8, 1.2]}]},
        {"name": "Sit Point", "position": [-0.45, 0.6, 0.9]},
        {"name": "Driver Collider", "tag": "VehicleCollider", "layer": LAYER_BODY, "position": [-0.45, 1.45, 0.9],
         "components": [{"type": "BoxCollider", "size": [0.45, 0.7, 0.45]}]},
        # The rotor's disc meets walls while it spins; it is left out while the helicopter sets down.
        {"name": "Rotor Disc", "active": False, "layer": LAYER_BODY, "position": [0, 2.75, 0.1],
         "components": [{"type": "BoxCollider", "size": [8.6, 0.15, 8.6]}]},
        # The camera looks over the rotor from behind; its pivot pitches with the speed lever.
        {"name": "Camera Pivot", "position": [0, 1.8, 0],
         "components": [{"type": "CameraPositionRotator", "maxVerticalAngle": 28, "verticalAngleOffset": 10}],
         "children": [{"name": "Camera Target", "position": [0, 3.0, -14.0]}]},
    ]
    h["components"] += [
        {"type": "VehicleComponents", "vehicleType": 2, "handleTrigger": "Handle Trigger", "sitPoint": "Sit Point",
         "driverCollider": "Driver Collider", "doorReservator": "", "cameraTarget": "Camera Pivot/Camera Target"},
        {"type": "DoorReservator"},
        {"type": "HelicopterManager", "minY": f["minY"], "raisingSpeed": f["raisingSpeed"],
         "landDistance": f["landDistance"], "landDuration": f["landDuration"], "landForce": HELI_MASS * f["land"],
         "areaCollider": "Rotor Disc", "propelerBlur": "Body/Rotor/Blur", "propelerRotator": "Body/Rotor",
         "rotorSound": "Rotor Sound"},
        {"type": "HelicopterController", "enabled": False},
        {"type": "HelicopterControls", "maxForce": f["accel"], "maxTorque": f["turn"]},
        {"type": "HelicopterControlDeactivator"},
    ]
    return h


def minigun():
    """The helicopter's minigun: the player's tracer rounds from a barrel cluster, never running dry."""
    barrels = [part(f"Barrel {k}", [0.05 * math.cos(k * math.pi / 3), 0.05 * math.sin(k * math.pi / 3), 0.45],
                    [0.03, 0.4, 0.03], "#2A2B2F", mesh="cylinder", rotation=[90, 0, 0]) for k in range(6)]
    return {"name": "Minigun",
            "components": [{"type": "WeaponLauncher", "gunName": "Minigun", "gunType": 7, "isAutomat": True,
                            "MissileOuter": ["Muzzle"], "Missile": "tracer_minigun", "Muzzle": "muzzle_flash",
                            "MuzzleLifeTime": 0.06, "SoundGun": ["synth:shot"], "IgnoreTag": ["Player"],
                            "FireRate": 0.03, "Spread": 1.5, "Ammo": 500, "AmmoMax": 500, "InfinityAmmo": True,
                            "TorqueSpeedAxis": [0, 0, 1440], "TorqueObject": "Barrels"},
                           {"type": "AudioSource", "spatial": True, "volume": 0.9}],
            "children": [part("Housing", [0, 0, 0.05], [0.22, 0.22, 0.4], "#2A2B2F"),
                         {"name": "Barrels", "children": barrels},
                         {"name": "Muzzle", "position": [0, 0, 0.9]}]}


# The police helicopter's guns. The mount hangs under the nose, ahead of and below the body's collider, so that its
# line of fire never starts inside the helicopter; the rocket pods sit on stubs beside the cabin, low and forward.
# Feel: bursts of up to 3 s at four rounds a second, each a hit-scan round of 15 with its trail (a player standing
# in the open loses about a third of his health a burst); a pair of rockets about every ten seconds, loose enough
# to miss a player on the move but not one who stands still, and a pair is lived through.
POLICE_GUNS = dict(mount=[0, 0.1, 2.6], pods=[1.35, 0.15, 1.2], gunRate=0.12, gunSpread=0.3, rocketSpread=3.0)


def police_nose_gun():
    barrels = [part(f"Barrel {k}", [0.04 * math.cos(k * math.pi / 2), 0.04 * math.sin(k * math.pi / 2), 0.35],
                    [0.03, 0.3, 0.03], "#1E1F22", mesh="cylinder", rotation=[90, 0, 0]) for k in range(4)]
    g = POLICE_GUNS
    return {"name": "Nose Gun", "components": [{"type": "WeaponController", "TargetTag": ["Player"]}],
            "children": [{"name": "Gun", "components": [
                {"type": "WeaponLauncher", "gunName": "Police Nose Gun", "gunType": 7, "isAutomat": True,
                 "MissileOuter": ["Muzzle"], "Missile": "bullet_police", "Muzzle": "muzzle_flash",
                 "MuzzleLifeTime": 0.06, "SoundGun": ["synth:shot"], "FireRate": g["gunRate"],
                 "Spread": g["gunSpread"], "Ammo": 200, "AmmoMax": 200, "InfinityAmmo": True, "ShowHUD": False,
                 "TorqueSpeedAxis": [0, 0, 1080], "TorqueObject": "Barrels"},
                {"type": "AudioSource", "spatial": True, "volume": 0.9}],
                "children": [part("Housing", [0, 0, 0.05], [0.2, 0.2, 0.35], "#1E1F22"),
                             {"name": "Barrels", "children": barrels},
                             {"name": "Muzzle", "position": [0, 0, 0.7]}]}]}


def police_rocket_pod(side, x):
    g = POLICE_GUNS
    tubes = [part(f"Tube {k}", [0.07 * (k % 2) - 0.035, 0.07 * (k // 2) - 0.035, 0], [0.07, 0.45, 0.07],
                  "#2A2E33", mesh="cylinder", rotation=[90, 0, 0]) for k in range(4)]
    return {"name": f"Rocket Pod {side}", "position": r3([x, g["pods"][1], g["pods"][2]]),
            "components": [{"type": "WeaponController", "TargetTag": ["Player"]}],
            "children": [{"name": "Launcher", "components": [
                {"type": "WeaponLauncher", "gunName": "Police Rockets", "gunType": 3, "MissileOuter": ["Muzzle"],
                 "Missile": "police_rocket", "Muzzle": "rocket_flash", "MuzzleLifeTime": 0.06,
                 "SoundGun": ["synth:explosion"], "FireRate": 0.5, "Spread": g["rocketSpread"], "Ammo": 1,
                 "AmmoMax": 1, "InfinityAmmo": True, "ShowHUD": False},
                {"type": "AudioSource", "spatial": True, "volume": 0.9}],
                "children": [*tubes, {"name": "Muzzle", "position": [0, 0, 0.55]}]}]}


def police_weapons():
    """The gun mount under the nose (it turns toward the point that follows the player, and its line of fire
    decides when the guns fire), the nose gun on it, and the two rocket pods."""
    g = POLICE_GUNS
    mount = {"name": "Gun Mount", "position": g["mount"],
             "components": [{"type": "HelicopterAim", "virtualPlayerTransform": "../Virtual Player"},
                            {"type": "EnemyGunRaycast"}],
             "children": [part("Turret", [0, 0.05, 0], [0.3, 0.2, 0.3], "#1E1F22", mesh="sphere"), police_nose_gun()]}
    return [mount, {"name": "Virtual Player", "components": [{"type": "VirtualPlayer"}]},
            police_rocket_pod("L", -g["pods"][0]), police_rocket_pod("R", g["pods"][0])]


def police_wreck():
    """The police helicopter's burnt wreck: once the helicopter is gone it is a body of its own that falls, lies
    where it lands and goes after a while."""
    w = burned_heli()
    w["layer"] = LAYER_BODY
    w["components"] = [
        {"type": "Rigidbody", "mass": HELI_MASS, "drag": 0.1, "angularDrag": 0.5, "continuousCollision": True,
         "customCenterOfMass": True, "centerOfMass": [0, 1.0, 0]},
        {"type": "BoxCollider", "center": [0, 1.2, 0.5], "size": [1.9, 1.9, 3.9]},
        {"type": "WreckDestroyer"}]
    return w


def police_helicopter():
    """The police helicopter: no door for anyone to use, its rotor always turning, carried round its circuit by a
    path follower in the physics step (the circuit puts it on its path), its nose and guns turned a quarter to the
    right of its path, so that round its ring it keeps them on the middle of the ring. When it explodes its wreck
    is left in its place and the helicopter is gone."""
    h = heli_common("Police Helicopter", "police_helicopter", "#1B2A4A", "#101418", True, 600)
    h["children"] = [police_wreck() if c["name"] == "Burned Body" else c for c in h["children"]]
    h["children"] += police_weapons()
    blast = next(c for c in h["components"] if c["type"] == "BlastExplosion")
    del blast["intactObject"], blast["wreckObject"]
    # First of the helicopter's explosions: the one its crash sets off, which sets off the blast.
    h["components"].insert(h["components"].index(blast), {"type": "EnemyExplosion", "burnedObject": "Burned Body"})
    h["components"] += [
        {"type": "VehicleComponents", "vehicleType": 2},
        {"type": "SplineFollower", "speed": 15, "loop": True, "orientToPath": True, "headingOffset": 90,
         "inPhysicsStep": True},
        {"type": "HelicopterAIConfig", "maxAimDistance": 300, "maxShootingDuration": 3, "delayAfterShooting": 2,
         "rocketsPerMinute": 6},
        {"type": "HelicopterAI", "midlleWeaponController": "Gun Mount/Nose Gun",
         "leftWeaponController": "Rocket Pod L", "rightWeaponController": "Rocket Pod R"},
    ]
    return h


HELICOPTERS = [("helicopter", player_helicopter), ("police_helicopter", police_helicopter)]
LAYER_IMPACT = 10


def street_collider(name, tag, pos, size, rotation=None):
    """A solid part of a bicycle or gyroboard: on the Impact layer, where shots, kicks and blasts find it, tagged
    so that it is known as the vehicle's, and sending the damage it takes to the vehicle's health."""
    o = {"name": name, "tag": tag, "layer": LAYER_IMPACT, "position": r3(pos),
         "components": [{"type": "BoxCollider", "size": r3(size)},
                        {"type": "ApplyDamageRedirect", "targetGO": ".."}]}
    if rotation:
        o["rotation"] = r3(rotation)
    return o


def street_wheel_hub(name, pos, radius, travel, load):
    """A wheel collider sprung so that the vehicle rests on the ground with its rider, the spring a third
    compressed."""
    spring = load * GRAVITY / (travel / 3)
    damper = 2 * math.sqrt(spring * load) * 0.7
    mount_y = radius + travel - load * GRAVITY / spring
    return {"name": name, "layer": LAYER_BODY, "position": r3([pos[0], mount_y, pos[2]]),
            "components": [{"type": "WheelCollider", "radius": radius, "mass": 3, "suspensionDistance": travel,
                            "spring": round(spring), "damper": round(damper), "forwardGrip": 1.0,
                            "sidewaysGrip": 1.2, "rollingResistance": 0.01, "enabled": False}]}


def street_handle(name, pos):
    """Where a character stands to get on, facing along the vehicle; the player's hands sensor meets it."""
    return {"name": name, "tag": "HandleTrigger", "layer": LAYER_TRIGGER, "position": r3(pos),
            "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1.0, 0], "size": [0.8, 1.6, 0.9]}]}


def spoked_wheel(name, pos, radius, tyre, rim, spin_axis=(1, 0, 0)):
    """A wheel model turning about its axle (the x axis): tyre, rim and four spokes, so that its turning shows."""
    d = 2 * radius
    children = [part("Tyre", [0, 0, 0], [d, 0.05, d], tyre, mesh="cylinder", rotation=[0, 0, 90]),
                part("Rim", [0, 0, 0], [d * 0.86, 0.055, d * 0.86], rim, mesh="cylinder", rotation=[0, 0, 90]),
                part("Hub", [0, 0, 0], [0.08, 0.1, 0.08], "#3A3A3A", mesh="cylinder", rotation=[0, 0, 90])]
    for i in range(4):
        children.append(part(f"Spoke {i}", [0, 0, 0], [0.012, d * 0.84, 0.012], "#C8C8C8", rotation=[45 * i, 0, 0]))
    return {"name": name, "position": r3(pos),
            "components": [{"type": "Spinner", "axis": list(spin_axis)}], "children": children}


# A bicycle: 0.66 m wheels 1.05 m apart, the saddle at 0.92 m, the rider's feet on cranks round the bottom bracket.
BICYCLE = dict(radius=0.33, wheelbase=1.05, saddle=0.92, saddle_z=-0.2, bar=1.02, bar_z=0.4, crank=0.17,
               frame="#1F8A70", mass=15, rider_mass=90)


def bicycle():
    b = Kind(**BICYCLE)
    r, half = b.radius, b.wheelbase / 2
    axle = r
    # The frame as tubes between its joints.
    def tube(name, a, z, thickness=0.045, color=None):
        (y0, z0), (y1, z1) = a, z
        # A cylinder stands along its y axis; turned about x it leans towards +z.
        length = math.hypot(y1 - y0, z1 - z0)
        lean = math.degrees(math.atan2(z1 - z0, y1 - y0))
        return part(name, [0, (y0 + y1) / 2, (z0 + z1) / 2], [thickness, length, thickness], color or b.frame,
                    mesh="cylinder", rotation=[lean, 0, 0])
    bottom = (axle, 0.0)
    seat_top = (b.saddle - 0.06, b.saddle_z)
    head_top = (b.bar - 0.12, b.bar_z - 0.08)
    head_bottom = (0.58, b.bar_z + 0.02)
    frame = [tube("Seat Tube", bottom, seat_top), tube("Top Tube", seat_top, head_top),
             tube("Down Tube", bottom, head_bottom, 0.05), tube("Head Tube", head_bottom, head_top, 0.055),
             tube("Chain Stay", bottom, (axle, -half), 0.03), tube("Seat Stay", seat_top, (axle, -half), 0.03),
             tube("Fork", head_bottom, (axle, half), 0.035, "#2A2A2A"),
             part("Saddle", [0, b.saddle - 0.02, b.saddle_z - 0.03], [0.15, 0.05, 0.26], "#1A1A1A"),
             part("Rear Rack", [0, axle + 0.42, -half + 0.05], [0.14, 0.02, 0.34], "#2A2A2A"),
             part("Chain Ring", [0.06, axle, 0], [0.2, 0.012, 0.2], "#9A9A9A", mesh="cylinder", rotation=[0, 0, 90]),
             part("Front Lamp", [0, b.bar - 0.14, b.bar_z + 0.06], [0.07, 0.07, 0.06], "#FFF6D0", unlit=True),
             part("Rear Reflector", [0, axle + 0.4, -half - 0.13], [0.06, 0.04, 0.02], "#C0141C")]
    bar = {"name": "Handlebar", "position": r3([0, b.bar, b.bar_z]), "children": [
        part("Stem", [0, -0.06, -0.02], [0.04, 0.12, 0.04], "#2A2A2A", mesh="cylinder"),
        part("Bar", [0, 0, 0], [0.035, 0.58, 0.035], "#2A2A2A", mesh="cylinder", rotation=[0, 0, 90]),
        # The hands hold the grips, palms down, reaching forwards.
        {"name": "Left Grip", "position": [-0.27, 0, 0], "rotation": [-70, 0, 0],
         "children": [part("Rubber", [0, 0, 0], [0.045, 0.1, 0.045], "#111111", mesh="cylinder",
                           rotation=[0, 0, 90])]},
        {"name": "Right Grip", "position": [0.27, 0, 0], "rotation": [-70, 0, 0],
         "children": [part("Rubber", [0, 0, 0], [0.045, 0.1, 0.045], "#111111", mesh="cylinder",
                           rotation=[0, 0, 90])]}]}
    crank = {"name": "Crank", "position": r3([0, axle, 0]),
             "components": [{"type": "Spinner", "axis": [1, 0, 0]}],
             "children": [part("Left Arm", [-0.09, -b.crank / 2, 0], [0.02, b.crank, 0.025], "#9A9A9A"),
                          part("Right Arm", [0.09, b.crank / 2, 0], [0.02, b.crank, 0.025], "#9A9A9A"),
                          {"name": "Left Pedal", "position": r3([-0.13, -b.crank, 0]),
                           "children": [part("Pedal", [0, 0, 0], [0.09, 0.02, 0.07], "#1A1A1A")]},
                          {"name": "Right Pedal", "position": r3([0.13, b.crank, 0]),
                           "children": [part("Pedal", [0, 0, 0], [0.09, 0.02, 0.07], "#1A1A1A")]}]}
    tag = "BicycleCollider"
    extent = half + r
    children = [
        group("Frame", [0, 0, 0], frame), bar, crank,
        spoked_wheel("Front Wheel", [0, axle, half], r, "#151515", "#B8B8B8"),
        spoked_wheel("Back Wheel", [0, axle, -half], r, "#151515", "#B8B8B8"),
        # Standing or lying empty it rests on the thin line of its tyres, the handlebar stopping its fall.
        street_collider("Standing Collider", tag, [0, b.saddle / 2 + 0.02, 0], [0.06, b.saddle + 0.04, 2 * extent]),
        street_collider("Handlebar Collider", tag, [0, b.bar, b.bar_z], [0.62, 0.06, 0.08]),
        # Ridden, the wheels carry it and the frame clears the kerbs.
        street_collider("Frame Collider", tag, [0, 0.72, 0], [0.12, 0.4, 1.3]),
        # Stands for the rider's body in hits.
        street_collider("Rider Collider", tag, [0, 1.35, -0.1], [0.45, 0.75, 0.45]),
        street_wheel_hub("Front Wheel Hub", [0, 0, half], r, 0.1, b.rider_mass / 2),
        street_wheel_hub("Back Wheel Hub", [0, 0, -half], r, 0.1, b.rider_mass / 2),
        street_handle("Handle Trigger", [-0.6, 0, -0.1]),
        street_handle("Right Handle Trigger", [0.6, 0, -0.1]),
        # Where the rider's feet stand in the seated pose: the hips rest on the saddle.
        {"name": "Sit Point", "position": r3([0, b.saddle - 0.62, b.saddle_z + 0.05])},
    ]
    components = [
        # The centre of mass a little to the right of the tyres' line: left alone it falls over to the right.
        {"type": "Rigidbody", "mass": b.mass, "drag": 0.05, "angularDrag": 0.5, "customCenterOfMass": True,
         "centerOfMass": [0.025, 0.55, 0]},
        {"type": "NavMeshAgent", "enabled": False, "speed": 4.0, "acceleration": 4.0, "angularSpeed": 180,
         "radius": 0.45, "height": 1.8, "stoppingDistance": 0.6},
        {"type": "NavMeshObstacle", "shape": 1, "center": [0, 0.5, 0], "size": [0.5, 1.0, 1.7]},
        {"type": "VehicleComponents", "vehicleType": 3, "handleTrigger": "Handle Trigger",
         "rightHandleTrigger": "Right Handle Trigger", "sitPoint": "Sit Point", "driverCollider": "Rider Collider",
         "doorReservator": "", "leftHandle": "Handlebar/Left Grip", "rightHandle": "Handlebar/Right Grip",
         "leftPedal": "Crank/Left Pedal", "rightPedal": "Crank/Right Pedal", "aIBicycleController": "",
         "streetVehicleModesHelper": "", "sittingBlend": 0.35,
         "cameraViewSetting": dict(angle=14, distance=4.2, height=1.5, cameraViews=[])},
        {"type": "DoorReservator"},
        {"type": "VehicleTemplateId", "tid": "bicycle"},
        # Nothing a bicycle meets wears it out; a hard hit only throws its rider.
        {"type": "Health", "maxHealth": 100000},
        {"type": "BicycleAnimator", "wheelDiameter": 2 * r, "pedalsRatio": 0.5, "frontWheel": "Front Wheel",
         "backWheel": "Back Wheel", "pedals": "Crank", "handles": "Handlebar"},
        {"type": "StreetVehicleModesHelper", "vehicleType": 3,
         "wheelHubs": ["Front Wheel Hub", "Back Wheel Hub"],
         "defaultColliders": ["Standing Collider", "Handlebar Collider"],
         "playerStateColliders": ["Frame Collider", "Rider Collider"],
         "playerStateMass": b.rider_mass, "playerStateDrag": 0.55, "playerStateAngularDrag": 3.0,
         "freeStateDrag": 0.2, "freeStateAngularDrag": 0.3},
        {"type": "StreetVehicleCrasher"},
        {"type": "PlayerBicycleController", "enabled": False, "backWheel": "Back Wheel Hub",
         "frontWheel": "Front Wheel Hub", "motorPower": 60, "breakTorque": 0.1, "tresholdStopSpeed": 0.8,
         "maxBackSpeed": 2, "maxSteerAngle": 30},
        {"type": "AIBicycleController", "enabled": False},
    ]
    return {"name": "Bicycle", "tag": "Bicycle", "layer": LAYER_BODY, "components": components,
            "children": children}


# A self-balancing board: a deck between two small wheels, a column with a T-bar to hold.
GYROBOARD = dict(radius=0.13, deck=0.2, track=0.58, bar=1.0, color="#E8E8E8", trim="#F07A10", mass=14,
                 rider_mass=85)


def gyroboard():
    g = Kind(**GYROBOARD)
    r = g.radius
    tag = "GyroboardCollider"
    half = g.track / 2
    body = [part("Deck", [0, g.deck, 0], [g.track - 0.1, 0.07, 0.3], g.color),
            part("Deck Mat", [0, g.deck + 0.04, 0], [g.track - 0.16, 0.012, 0.26], "#2A2A2A"),
            part("Fender L", [-half + 0.02, r + 0.1, 0], [0.08, 0.04, 0.32], g.trim),
            part("Fender R", [half - 0.02, r + 0.1, 0], [0.08, 0.04, 0.32], g.trim),
            part("Column", [0, (g.deck + g.bar) / 2, 0.1], [0.05, g.bar - g.deck, 0.05], "#3A3A3A", mesh="cylinder"),
            part("Status Light", [0, g.deck + 0.045, 0.1], [0.06, 0.01, 0.03], "#30E060", unlit=True)]
    bar = {"name": "Handlebar", "position": r3([0, g.bar, 0.1]), "children": [
        part("Bar", [0, 0, 0], [0.035, 0.5, 0.035], "#3A3A3A", mesh="cylinder", rotation=[0, 0, 90]),
        {"name": "Left Grip", "position": [-0.23, 0, 0], "rotation": [-70, 0, 0],
         "children": [part("Rubber", [0, 0, 0], [0.045, 0.09, 0.045], "#111111", mesh="cylinder",
                           rotation=[0, 0, 90])]},
        {"name": "Right Grip", "position": [0.23, 0, 0], "rotation": [-70, 0, 0],
         "children": [part("Rubber", [0, 0, 0], [0.045, 0.09, 0.045], "#111111", mesh="cylinder",
                           rotation=[0, 0, 90])]}]}
    wheels = []
    for side, x in (("L", -half - 0.03), ("R", half + 0.03)):
        d = 2 * r
        wheels.append(group(f"Wheel {side}", [x, r, 0], [
            part("Tyre", [0, 0, 0], [d, 0.04, d], "#151515", mesh="cylinder", rotation=[0, 0, 90]),
            part("Cap", [0, 0, 0], [d * 0.6, 0.045, d * 0.6], g.trim, mesh="cylinder", rotation=[0, 0, 90])]))
    children = [group("Body", [0, 0, 0], body), bar] + wheels + [
        # Empty it stands on its wheels and deck; left alone the column tips it forwards.
        street_collider("Standing Collider", tag, [0, (r + 0.05) / 2 + 0.02, 0], [g.track + 0.1, r + 0.09, 0.28]),
        street_collider("Column Collider", tag, [0, (g.deck + g.bar) / 2, 0.1], [0.5, g.bar - g.deck, 0.06]),
        # Ridden, the wheel carries it and the deck clears the ground.
        street_collider("Deck Collider", tag, [0, g.deck + 0.01, 0], [g.track - 0.1, 0.09, 0.3]),
        street_collider("Rider Collider", tag, [0, 1.1, -0.02], [0.45, 0.8, 0.35]),
        street_wheel_hub("Wheel Hub", [0, 0, 0], r, 0.06, g.rider_mass),
        street_handle("Handle Trigger", [0, 0, -0.6]),
        {"name": "Sit Point", "position": r3([0, g.deck + 0.07, -0.02])},
    ]
    components = [
        {"type": "Rigidbody", "mass": g.mass, "drag": 0.05, "angularDrag": 0.5, "customCenterOfMass": True,
         "centerOfMass": [0, 0.45, 0.2]},
        {"type": "NavMeshAgent", "enabled": False, "speed": 3.0, "acceleration": 3.0, "angularSpeed": 240,
         "radius": 0.4, "height": 1.8, "stoppingDistance": 0.6},
        {"type": "NavMeshObstacle", "shape": 1, "center": [0, 0.5, 0], "size": [0.7, 1.0, 0.5]},
        {"type": "VehicleComponents", "vehicleType": 4, "handleTrigger": "Handle Trigger", "sitPoint": "Sit Point",
         "driverCollider": "Rider Collider", "doorReservator": "", "leftHandle": "Handlebar/Left Grip",
         "rightHandle": "Handlebar/Right Grip", "aiGyroboardController": "", "streetVehicleModesHelper": "",
         "cameraViewSetting": dict(angle=14, distance=4.0, height=1.6, cameraViews=[])},
        {"type": "DoorReservator"},
        {"type": "VehicleTemplateId", "tid": "gyroboard"},
        {"type": "Health", "maxHealth": 100000},
        {"type": "StreetVehicleModesHelper", "vehicleType": 4, "wheelHubs": ["Wheel Hub"],
         "defaultColliders": ["Standing Collider", "Column Collider"],
         "playerStateColliders": ["Deck Collider", "Rider Collider"],
         "playerStateMass": g.rider_mass, "playerStateDrag": 1.1, "playerStateAngularDrag": 3.0,
         "freeStateDrag": 0.2, "freeStateAngularDrag": 0.3},
        {"type": "StreetVehicleCrasher"},
        {"type": "PlayerGyroboardController", "enabled": False, "wheel": "Wheel Hub", "motorPower": 60,
         "rotationSpeed": 60},
        {"type": "AIGyroboardController", "enabled": False},
    ]
    return {"name": "Gyroboard", "tag": "Gyroboard", "layer": LAYER_BODY, "components": components,
            "children": children}


STREET_VEHICLES = [("bicycle", "bicycles", bicycle), ("gyroboard", "gyroboards", gyroboard)]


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
    lists["bikeTemplates"] += [b.tid for b in BIKES]
    lists["helicopters"] = [tid for tid, _ in HELICOPTERS]
    for tid, array, _ in STREET_VEHICLES:
        lists[array].append(tid)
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
    for b in BIKES:
        write(os.path.join(a.out, f"{b.tid}.json"), motorbike(b))
        write(os.path.join(a.out, b.tid.replace("moto_", "wreck_moto_") + ".json"), motorbike_wreck(b))
    for tid, make in HELICOPTERS:
        write(os.path.join(a.out, f"{tid}.json"), make())
    write(os.path.join(a.out, "driver.json"), driver())
    for tid, _, build in STREET_VEHICLES:
        write(os.path.join(a.out, f"{tid}.json"), build())
    if a.catalogue:
        write(a.catalogue, catalogue())


if __name__ == "__main__":
    main()
