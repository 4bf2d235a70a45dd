#!/usr/bin/env python3
"""Generates the city scene "SmallCity (Simple)" from a seed: a grid of streets (roads are navigation area 3,
sidewalks area 0), blocks of buildings of varied height on the Climbable layer, lamps, the tagged spawn points,
the road network with its junctions and traffic lights, the traffic that drives it from the start, named
anchors for shops, garages, taxi spots and the helipad, the helipad with the player's helicopter on its own block,
and the police helicopter's circuit over the middle of the city.

The output is committed (assets/scenes/SmallCity (Simple).json); run this again after changing it:
    python3 tools/citygen/citygen.py --seed 7 --out "assets/scenes/SmallCity (Simple).json"
The same seed and parameters always give the same file."""
import argparse
import json
import math
import random

# Layer numbers the game tests.
LAYER_DEFAULT, LAYER_CLIMBABLE, LAYER_GROUND = 0, 13, 20
# The map plane and its icons: drawn by the map cameras alone.
LAYER_MAP = 17
MAP_HEIGHT = 400.0
AREA_WALKABLE, AREA_ROAD = 0, 3


def r3(v):
    return [round(float(x), 3) for x in v]


# Unit shapes scaled by the object's transform: colliders, renderers and navigation sources all follow it.
AREA_BLOCKED = 1


def box_collider():
    return {"type": "BoxCollider"}


def renderer(mesh, color):
    return {"type": "MeshRenderer", "mesh": mesh, "color": color}


def nav_source(area):
    return {"type": "NavMeshSource", "shape": 0, "area": area}


def slab(name, pos, size, color, area, layer=LAYER_GROUND):
    """A flat piece of walkable ground: a thin box whose top is at pos.y."""
    return {
        "name": name, "layer": layer, "position": r3([pos[0], pos[1] - size[1] / 2, pos[2]]), "scale": r3(size),
        "components": [box_collider(), renderer("box", color), nav_source(area)],
    }


def building(name, pos, size, color, climbable=True):
    obj = {
        "name": name, "layer": LAYER_CLIMBABLE, "position": r3([pos[0], size[1] / 2, pos[2]]), "scale": r3(size),
        "components": [box_collider(), renderer("box", color), nav_source(AREA_BLOCKED)],
    }
    if not climbable:
        obj["tag"] = "notClimb"
    return obj


def lamp(name, pos):
    """A street lamp. Its collider sits on the tagged root, which is how lamps are recognised when something hits
    them; shot or burned out, it sparks and its bulb goes dark. It stands on a kinematic body that a car hitting it
    hard (or a kick) knocks loose: it falls, goes dark the same way, and is taken away a few seconds later."""
    return {
        "name": name, "tag": "Lamp", "layer": LAYER_DEFAULT, "position": r3([pos[0], pos[1], pos[2]]),
        "components": [{"type": "Rigidbody", "mass": 150, "isKinematic": True, "angularDrag": 0.2,
                        "customCenterOfMass": True, "centerOfMass": [0, 2.2, 0]},
                       {"type": "BoxCollider", "center": [0, 2.5, 0], "size": [0.2, 5, 0.2]},
                       {"type": "Health", "maxHealth": 120}, {"type": "Destroyer"},
                       {"type": "BlastExplosion", "effect": "impact_metal", "damage": 0, "radius": 0, "force": 0,
                        "intactObject": "Bulb", "wreckObject": "Dark Bulb"},
                       {"type": "BreakableItem"},
                       {"type": "AudioSource", "clip": "synth:crash", "volume": 0.9, "pitch": 1.3, "spatial": True,
                        "minDistance": 3, "maxDistance": 120}],
        "children": [
            {"name": "Post", "position": [0, 2.5, 0], "scale": [0.2, 5, 0.2],
             "components": [renderer("cylinder", "#3A3A40"), nav_source(AREA_BLOCKED)]},
            {"name": "Bulb", "position": [0, 5.1, 0], "scale": [0.5, 0.5, 0.5],
             "components": [{"type": "MeshRenderer", "mesh": "sphere", "color": "#FFF2B0", "unlit": True}]},
            {"name": "Dark Bulb", "position": [0, 5.1, 0], "scale": [0.5, 0.5, 0.5],
             "components": [{"type": "MeshRenderer", "mesh": "sphere", "color": "#4A4A44"}]}],
    }


def point(name, tag, pos, yaw=0.0):
    o = {"name": name, "position": r3(pos), "rotation": [0, round(yaw, 1), 0]}
    if tag:
        o["tag"] = tag
    return o


def camera_rig():
    """The main camera, which is the city's ears, with its five camera behaviours, of which only the on-foot one
    starts enabled, and the orbit rig that the on-foot camera drives. The view turns with the pointer axes (the
    right stick of a gamepad feeds them too). Buildings and the ground pull both the rig's and the vehicle camera
    in. The camera options hold the stored view distance, which sets the far clip, until the options screen gives
    them their sliders."""
    solid = (1 << LAYER_CLIMBABLE) | (1 << LAYER_GROUND)
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 4, -8], "rotation": [15, 0, 0],
              "components": [{"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.1, "farClipPlane": 600,
                              "cullingMask": ~(1 << LAYER_MAP)},
                             {"type": "AudioListener"},
                             {"type": "CameraManager"},
                             {"type": "RigInputSource", "horizontalAxis": "Mouse X", "verticalAxis": "Mouse Y"},
                             {"type": "RigCamera", "cameraController": "/Camera Rig"},
                             {"type": "VehicleCamera", "enabled": False, "lineOfSightMask": solid},
                             {"type": "HelicopterCamera", "enabled": False},
                             {"type": "GunShopCamera", "enabled": False},
                             {"type": "ClothesShopCamera", "enabled": False}]}
    rig = {"name": "Camera Rig", "position": [0, 4, -8],
           "components": [{"type": "OrbitCamera", "enabled": False, "camera": "/Main Camera",
                           "input": "/Main Camera", "distance": 4.5, "yawSpeed": 900, "pitchSpeed": 600,
                           "collisionMask": solid}]}
    options = {"name": "Camera Options", "components": [{"type": "PlayerCamera"}]}
    return [camera, rig, options]


def game_services():
    """The save tree and the game configuration, which the player's armour and the shops read on creation; the
    floor of last resort, well below the ground, that brings a player who falls out of the city back; the entity
    kinds; the gun and vehicle catalogues and the pick-up factories (ammunition, and the money, heal boxes and
    armour that armed people drop); the finder of wander destinations, the spawner of the pedestrians, whose
    search it uses, and the spawner of the street traffic."""
    return {"name": "Game Services", "components": [
        {"type": "ConfigContainer", "gameConfig": "game_config"}, {"type": "SaveEntities"},
        {"type": "WorldFloor", "height": -30.0, "searchRadius": 60.0}, {"type": "WhoIsInitializer"},
        {"type": "TemplatesContainer", "gunCatalogue": "gun_catalogue", "vehicleCatalogue": "vehicle_catalogue"},
        {"type": "CollectableGunLoadFactory"}, {"type": "RandomPositionFinder"}, {"type": "HumanSpawner"}, {"type": "VehicleSpawner"},
        {"type": "CollectableMoneyFactory", "pickUpTemplate": "pickup_money"},
        {"type": "HealBoxFactory", "pickUpTemplate": "pickup_heal_box"},
        {"type": "CollectableArmorFactory", "pickUpTemplate": "pickup_armor"}]}


def police_services():
    """The wanted level, the list of dead bodies the police and the paramedics look for and the list of burning
    wrecks for the fire brigade. The stars come at
    criminalities of 40, 180, 450 and 750, and it wears off at 2 a second: two hits with a gun or one killing give
    the first star, a person shot dead with the pistol the second, two of them the third, three the fourth."""
    return {"name": "Police Services", "components": [
        {"type": "CrimeManager", "criminalityTresholds": [40, 180, 450, 750]},
        {"type": "DeathEnemiesMonitor"}, {"type": "FiresMonitor"}]}


def levels():
    """The scene loader (the pause and final screens' way back to the menu), the quests, whose labels, banner
    and final screen are in the HUD's quest panel, and the timed missions, whose job and time show in the HUD's
    mission text."""
    quests = "/HUD/Quests/"
    return {"name": "Levels", "components": [
        {"type": "SceneLoadManager", "loadingUI": "/HUD/Loading"},
        {"type": "QuestsManager", "coiny": quests + "Coins", "Gangster": quests + "Gang", "streetCop": quests + "Cops",
         "car": quests + "Cars", "bike": quests + "Bikes", "vehicle": quests + "Vehicles",
         "dalsiLevel": "/HUD/Quest Banner", "konecHry": "/HUD/Game Finished"},
        {"type": "PlayerRespawner"}, {"type": "MissionManager"}]}


def respawn_panels():
    """The death and busted panels: each stops the game until its continue button (Return, Space, the pad's A)
    lets it run again; the player then comes back at the hospital or the police station."""
    def panel(name, panel_type, title, shade):
        return {"name": name, "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image", "color": shade},
            {"type": "BasicPanel", "panelType": panel_type, "extraPanels": [f"/HUD/Panels/{name}/Continue"]}],
            "children": [
                {"name": "Title", "components": [
                    {"type": "RectTransform", "anchoredPosition": [0, 80], "sizeDelta": [900, 100]},
                    {"type": "Text", "text": title, "fontSize": 72, "alignment": 1, "raycastTarget": False}]},
                {"name": "Continue", "components": [
                    {"type": "RectTransform", "anchoredPosition": [0, -80], "sizeDelta": [320, 90]},
                    {"type": "Image", "color": [1, 1, 1, 0.25]}, {"type": "Button"}, {"type": "ContinueButton"}],
                 "children": [{"name": "Label", "components": [
                     {"type": "RectTransform", "sizeDelta": [320, 90]},
                     {"type": "Text", "text": "继续", "fontSize": 40, "alignment": 1, "raycastTarget": False}]}]}]}
    return [panel("Dead", 6, "你死了", [0.35, 0.0, 0.0, 0.6]), panel("Busted", 7, "你被捕了", [0.0, 0.05, 0.3, 0.6])]


def play_panels():
    """The panels of play: on foot (shown at start), in a vehicle, on a bicycle or gyroboard, flying, the pause
    screen (resume, the big map, back to the menu; Escape resumes while it shows) and the big map. The mini-map
    shows on foot, in a vehicle, on two wheels and flying. The helicopter's panel comes with its cockpit."""
    def full(name, components, children, active=False):
        return {"name": name, "active": active, "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}] + components,
            "children": children}

    def button(name, y, label, components):
        return {"name": name, "components": [
            {"type": "RectTransform", "anchoredPosition": [0, y], "sizeDelta": [320, 80]},
            {"type": "Image", "color": [1, 1, 1, 0.25]}, {"type": "Button"}] + components,
            "children": [{"name": "Label", "components": [
                {"type": "RectTransform", "sizeDelta": [320, 80]},
                {"type": "Text", "text": label, "fontSize": 40, "alignment": 1, "raycastTarget": False}]}]}
    pause = full("Pause", [{"type": "Image", "color": [0.0, 0.0, 0.0, 0.55]}, {"type": "BasicPanel", "panelType": 5}], [
        {"name": "Title", "components": [
            {"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [900, 100]},
            {"type": "Text", "text": "暂停", "fontSize": 72, "alignment": 1, "raycastTarget": False}]},
        button("Resume", 60, "继续", [{"type": "ResumeButton"},
                                      {"type": "ControlButton", "control": "ResumeButton", "context": "Paused"}]),
        button("Map", -40, "地图", [{"type": "ShowMapButton"}]),
        button("Menu", -140, "主菜单", [{"type": "MenuSceneButton"},
                                       {"type": "ControlButton", "control": "PauseMenuButton", "context": "Paused"}])])
    big_map = full("Map", [{"type": "MapPanel", "moveMap": "Big Map", "bigMapView": "/Big Map View",
                            "extraPanels": ["/Big Map View"]}], [big_map_widget()])
    right = [1, 0]
    # On foot: attack, jump, kick, rope and the throw button (with a grenade in hand) under the right thumb, the
    # shop and garage buttons while the player stands in their zones.
    game = full("Game", [{"type": "GamePanel", "startShopingButton": "Shop Button",
                          "garageDoorsButton": "Garage Button", "grenadeButton": "Throw Button",
                          "extraPanels": [CAMERA_PAD]}], [
        touch_button("Attack Button", right, [-100, 170], "FIRE", control="AttackButton"),
        touch_button("Jump Button", right, [-220, 120], "JUMP", control="JumpButton"),
        touch_button("Kick Button", right, [-100, 290], "KICK", control="kick"),
        touch_button("Rope Button", right, [-340, 110], "ROPE", control="RopeButton"),
        touch_button("Throw Button", right, [-220, 240], "THROW", control="GrenadeButton", active=False),
        touch_button("Shop Button", right, [-100, 530], "SHOP", control="StartShoppingButton", active=False),
        touch_button("Garage Button", right, [-220, 530], "GARAGE", control="GarageDoorsButton", active=False)],
        True)
    # Driving: the fire truck's water button while the player drives it.
    vehicle = full("Vehicle", [{"type": "VehiclePanel", "attackButton": "Water Button", "extraPanels": [CAMERA_PAD]}],
                   [touch_button("Water Button", right, [-155, 300], "WATER", control="WaterShootButton",
                                 active=False)])
    bicycle = full("Bicycle", [{"type": "BicyclePanel", "extraPanels": [CAMERA_PAD]}], [])
    flying = full("Flying", [{"type": "BasicPanel", "panelType": 14, "extraPanels": [CAMERA_PAD],
                              "visibleSharedGuiTypes": [MINI_MAP, PAUSE_BUTTON, LEFT_JOYSTICK, FLY_BUTTON]}], [
        touch_button("Fly Up Button", right, [-100, 170], "UP", control="FlyUpButton"),
        touch_button("Fly Down Button", right, [-220, 120], "DOWN", control="FlyDownButton")])
    return [game, vehicle, bicycle, flying, pause, big_map]


def panels():
    """Every panel the panels manager switches between, drawn over the rest of the display."""
    return {"name": "Panels", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                              "sizeDelta": [0, 0]}],
            "children": play_panels() + respawn_panels() + [clothes_panel(), gun_shop_panel(), cockpit_panel()]}


def pause_button():
    """The pause button at the top centre (Escape or the pad's Start while playing)."""
    return {"name": "Pause Button", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -16], "sizeDelta": [56, 56]},
        {"type": "Image", "color": [0.1, 0.1, 0.12, 0.6]}, {"type": "Button"}, {"type": "PauseButton"},
        {"type": "ControlButton", "control": "PauseButton"}],
        "children": [{"name": "Label", "components": [
            {"type": "RectTransform", "sizeDelta": [56, 56]},
            {"type": "Text", "text": "II", "fontSize": 32, "alignment": 1, "raycastTarget": False}]}]}


def touch_button(name, anchor, pos, label, size=110, control=None, active=True):
    """An on-screen touch button, addressed by its name (or `control`) like the key bound to the same control."""
    o = {"name": name, "components": [
        {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "pivot": [0.5, 0.5],
         "anchoredPosition": pos, "sizeDelta": [size, size]},
        dict({"type": "TouchButton", "normalColor": [1, 1, 1, 0.3], "pressedColor": [1, 1, 1, 0.6]},
             **({"controlName": control} if control else {}))],
        "children": [{"name": "Label", "components": [
            {"type": "Text", "text": label, "fontSize": 22, "alignment": 1, "verticalAlignment": 1,
             "raycastTarget": False}]}]}
    if not active:
        o["active"] = False
    return o


def panel_button(name, pos, size, label, components, control, context):
    """A panel's button: tapped, clicked, or pressed by the keys and pad buttons bound to `control`."""
    return {"name": name, "components": [
        {"type": "RectTransform", "anchoredPosition": pos, "sizeDelta": size},
        {"type": "Image", "color": [1, 1, 1, 0.25]}, {"type": "Button"}] + components +
        [{"type": "ControlButton", "control": control, "context": context}],
        "children": [{"name": "Label", "components": [
            {"type": "RectTransform", "sizeDelta": size},
            {"type": "Text", "text": label, "fontSize": 40, "alignment": 1, "verticalAlignment": 1,
             "raycastTarget": False}]}]}


# The shared widgets' kinds, as the panels list them.
VEHICLE_BUTTON, MINI_MAP, PAUSE_BUTTON, LEFT_JOYSTICK, FLY_BUTTON = 0, 1, 2, 4, 7
# Where the camera pad lies: every panel the player moves in shows it.
CAMERA_PAD = "/HUD/Camera Pad"


def shared_widgets():
    """The touch controls several panels share: the stick bottom left, and the vehicle, fly, grenade-switch and
    laser buttons on the right; the panels manager hides those the shown panel does not list. Attack, jump and
    kick under the right thumb belong to the on-foot panel."""
    right = [1, 0]
    stick = {"name": "Left Joystick", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5],
         "anchoredPosition": [160, 160], "sizeDelta": [220, 220]},
        {"type": "Joystick", "horizontalAxis": "HorizontalJoystick", "verticalAxis": "VerticalJoystick",
         "radius": 90, "deadZone": 0.1, "normalColor": [1, 1, 1, 0.25], "pressedColor": [1, 1, 1, 0.5]}]}
    return {"name": "Shared", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                              "sizeDelta": [0, 0]}],
            "children": [stick,
                         touch_button("Vehicle Button", right, [-220, 360], "CAR", control="VehicleButton"),
                         touch_button("Fly Button", right, [-340, 230], "FLY", control="FlyButton"),
                         touch_button("Switch Grenade Button", right, [-340, 350], "NEXT", 90,
                                      control="SwitchGrenadeButton"),
                         touch_button("Laser Button", right, [-100, 410], "EYES", control="oci")]}


def camera_pad():
    """The right of the screen below the coins turns the camera under a finger, below the buttons there (clear of
    the pause button: touch controls take their fingers before the widgets do); a finger that presses attack,
    jump or kick may slide on to it (the swipe manager)."""
    return {"name": "Camera Pad", "components": [
        {"type": "RectTransform", "anchorMin": [0.55, 0], "anchorMax": [1, 0.85], "sizeDelta": [0, 0]},
        {"type": "Joystick", "pad": True, "padScale": 0.1, "horizontalAxis": "Mouse X", "verticalAxis": "Mouse Y",
         "normalColor": [1, 1, 1, 0], "pressedColor": [1, 1, 1, 0]}]}


def shared_gui():
    shared = "/HUD/Shared/"
    return {"type": "SharedGui", "miniMap": "/HUD/Mini Map", "pauseButton": "/HUD/Pause Button",
            "vehicleButton": shared + "Vehicle Button",
            "leftJoystick": shared + "Left Joystick", "flyButton": shared + "Fly Button",
            "switchGrenadeButton": shared + "Switch Grenade Button", "grenadeButton": "/HUD/Grenade Bar",
            "laserButton": shared + "Laser Button", "missionText": "/HUD/Mission Text"}


def swipe_manager():
    return {"type": "ButtonsSwipeManager", "buttonGroups": [
        {"buttons": ["/HUD/Panels/Game/Attack Button"]}, {"buttons": ["/HUD/Panels/Game/Jump Button"]},
        {"buttons": ["/HUD/Panels/Game/Kick Button"]}]}


def quests_hud():
    """The quest labels down the right edge under the coins and stars, the completion banner across the top (its text shows
    while a completion is announced), the final screen and the loading bar (both hidden until needed), and the
    floating messages of what was collected or spent."""
    def label(name, y):
        return {"name": name, "components": [
            {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
             "anchoredPosition": [0, y], "sizeDelta": [300, 22]},
            {"type": "Text", "text": "", "fontSize": 18, "alignment": 2, "raycastTarget": False}]}
    names = ["Coins", "Cars", "Bikes", "Vehicles", "Gang", "Cops"]
    panel = {"name": "Quests", "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
         "anchoredPosition": [-24, -104], "sizeDelta": [300, 150]}],
        "children": [label(name, -24 * i) for i, name in enumerate(names)]}
    banner = {"name": "Quest Banner", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -90], "sizeDelta": [900, 48]},
        {"type": "Text", "text": "", "fontSize": 32, "alignment": 1, "enabled": False, "raycastTarget": False}]}
    finished = {"name": "Game Finished", "active": False, "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": [0, 0, 0, 0.8]}],
        "children": [{"name": "Title", "components": [
            {"type": "RectTransform", "anchoredPosition": [0, 60], "sizeDelta": [900, 80]},
            {"type": "Text", "text": "所有任务完成", "fontSize": 56, "alignment": 1, "raycastTarget": False}]}]}
    loading = {"name": "Loading", "active": False, "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
         "anchoredPosition": [0, 40], "sizeDelta": [600, 24]},
        {"type": "Slider", "interactable": False}]}
    # What was just gained or spent floats up from above the character.
    messages = {"name": "Messages", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 120], "sizeDelta": [600, 40]},
        {"type": "FloatingText", "fontSize": 30}, {"type": "CommonHud"}]}
    return [panel, banner, finished, loading, messages]


def quest_coins(seed, blocks, pitch, half, road_width, block_size, sidewalk_width):
    """The 31 coins of the quests, one on the pavement of each of 31 blocks, at a random place along one of its
    sides; the four blocks at the start's crossing are left out. Drawn from their own generator, so the rest of
    the city does not move with them."""
    rnd = random.Random(f"quest-coins-{seed}")
    centre = blocks // 2
    spots = [(bx, bz) for bx in range(blocks) for bz in range(blocks)
             if not (bx in (centre - 1, centre) and bz in (centre - 1, centre))]
    coins = []
    for index, (bx, bz) in enumerate(sorted(rnd.sample(spots, 31))):
        x0 = -half + road_width + bx * pitch
        z0 = -half + road_width + bz * pitch
        ring = sidewalk_width / 2
        # Along the side, clear of the lamps at the corners.
        along = rnd.uniform(4.0, block_size - 4.0)
        side = rnd.randrange(4)
        x, z = [(x0 + along, z0 + ring), (x0 + block_size - ring, z0 + along), (x0 + along, z0 + block_size - ring),
                (x0 + ring, z0 + along)][side]
        coins.append({"template": "quest_coin", "name": f"Quest Coin {index + 1}", "position": r3([x, 0.2, z])})
    return {"name": "Quest Coins", "children": coins}


# The people the spawners take out and put back, enough for the highest quality: ten on the pavements and the
# drivers of eighteen cars, of which about one in six is a patrol car and one in nine an ambulance, with the dead
# waiting to be taken away and a few to spare. (The population benchmark adds its own to the pools.)
POOLS = [
    ("Civil Pool", [("civilian_red", 5), ("civilian_green", 5), ("civilian_yellow", 5), ("civilian_white", 5),
                    ("gangster", 4), ("gunman_pistol", 2), ("gunman_qk47", 2)]),
    ("Police Pool", [("policeman", 10)]),
    ("Rescuer Pool", [("paramedic", 4)]),
]


def pools():
    """The pools of effects, and the three pools of people: civilians of the four looks with gang members and
    gunmen among them, officers and paramedics. They stand in rows under the pools in the scene; the pools hide
    them away as the scene starts."""
    children = []
    for pool, kinds in POOLS:
        people = []
        for kind, count in kinds:
            for _ in range(count):
                people.append({"template": kind, "name": f"{people_name(kind)} {len(people)}",
                               "position": [len(people) * 1.5, 0, 0]})
        children.append({"name": pool, "position": [0, 0, len(children) * 3.0], "components": [{"type": "HumanPooler"}],
                         "children": people})
    return {"name": "Pools", "components": [
        {"type": "EnemyPooler", "civilPooler": "Civil Pool", "policePooler": "Police Pool",
         "rescuerPooler": "Rescuer Pool"},
        {"type": "SmartPooler"}], "children": children}


def hud():
    """The player's health, energy and armour bars in the top left corner, the coins and the wanted stars in the top
    right, the cross-hair, the grenade bar, the car's dashboard, the tester's damage and revive keys, the quests'
    labels and messages, and the panels the panels manager switches between with the widgets they share."""
    def bar(name, y, fill, component, fields=None, children=None):
        o = {"name": name, "components": [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
             "anchoredPosition": [24, y], "sizeDelta": [260, 18]},
            {"type": "Slider", "interactable": False, "fillColor": fill, "backgroundColor": [0.1, 0.1, 0.1, 0.7]},
            dict({"type": component}, **(fields or {}))]}
        if children:
            o["children"] = children
        return o
    health_label = {"name": "Label", "components": [
        {"type": "RectTransform"}, {"type": "Text", "text": "", "fontSize": 14, "raycastTarget": False}]}
    def stroke(name, pos, size):
        return {"name": name, "components": [
            {"type": "RectTransform", "anchoredPosition": pos, "sizeDelta": size},
            {"type": "Image", "color": [1, 1, 1, 0.85], "raycastTarget": False}]}
    # The cross-hair at the centre of the screen, where the camera looks; drawn while a gun is out, with the
    # magazine and reserve beside it.
    cross_hair = {"name": "Cross Hair", "tag": "CrossHair", "components": [
        {"type": "RectTransform", "sizeDelta": [28, 28]},
        {"type": "CrossHairView", "ammoLabel": "Ammo"}],
        "children": [stroke("Left", [-9, 0], [10, 2]), stroke("Right", [9, 0], [10, 2]),
                     stroke("Top", [0, 9], [2, 10]), stroke("Bottom", [0, -9], [2, 10]),
                     stroke("Dot", [0, 0], [2, 2]),
                     {"name": "Ammo", "components": [
                         {"type": "RectTransform", "anchoredPosition": [70, -26], "sizeDelta": [120, 20]},
                         {"type": "Text", "text": "", "fontSize": 16, "alignment": 0, "raycastTarget": False}]}]}
    # The grenade kind in hand (its icon and name) and how many are left, bottom right; with none left the shared
    # switch button goes too. The kind's icon is also drawn on that button and on the on-foot panel's throw button.
    def label(name, pos, size, font):
        return {"name": name, "components": [
            {"type": "RectTransform", "anchoredPosition": pos, "sizeDelta": size},
            {"type": "Text", "text": "", "fontSize": font, "alignment": 2, "raycastTarget": False}]}
    grenade_bar = {"name": "Grenade Bar", "components": [
        {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "anchoredPosition": [-24, 24], "sizeDelta": [160, 48]},
        {"type": "PlayerGrenadeBar", "label": "Count", "kindLabel": "Kind", "image": "Icon",
         "button": "/HUD/Shared/Switch Grenade Button", "throwGrenadeButton": "/HUD/Panels/Game/Throw Button"}],
        "children": [label("Kind", [0, 10], [160, 20], 16), label("Count", [0, -12], [160, 24], 22),
                     {"name": "Icon", "components": [
                         {"type": "RectTransform", "anchoredPosition": [-96, 0], "sizeDelta": [32, 32]},
                         {"type": "Image", "color": [1, 1, 1, 1], "raycastTarget": False}]}]}
    return {"name": "HUD", "tag": "gui", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]},
                                                        {"type": "PlayerDamageDebugKey"}, shared_gui(),
                                                        {"type": "PanelsManager", "roots": ["/HUD/Panels"]},
                                                        {"type": "Pauser"}, swipe_manager()],
            "children": [bar("Health Bar", -24, [0.85, 0.15, 0.15, 1.0], "PlayerHealthBar", {"label": "Label"},
                             [health_label]),
                         bar("Energy Bar", -48, [0.2, 0.6, 1.0, 1.0], "PlayerEnergyBar"),
                         bar("Armor Bar", -72, [0.75, 0.75, 0.8, 1.0], "PlayerArmorBar"),
                         coins(), wanted_stars(), mini_map_widget(), cross_hair, grenade_bar, dashboard(),
                         driving_panel(), camera_pad(), shared_widgets(), pause_button(), mission_text()] +
                        quests_hud() + [panels()]}


def mission_text():
    """The running mission's job (or how it ended) across the top under the quest banner, and the time left under
    it; each line shows only while it has something to say."""
    def line(name, y, font, color, component):
        return {"name": name, "components": [
            {"type": "RectTransform", "anchoredPosition": [0, y], "sizeDelta": [800, 32]},
            {"type": "Text", "text": "", "fontSize": font, "alignment": 1, "color": color, "raycastTarget": False},
            {"type": component}]}
    return {"name": "Mission Text", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -140], "sizeDelta": [800, 68]}],
        "children": [line("Mission Label", 16, 26, [1.0, 1.0, 1.0, 1.0], "MissionLabel"),
                     line("Mission Time Label", -18, 24, [1.0, 0.84, 0.2, 1.0], "MissionTimeLabel")]}


def coins():
    """The player's coins in the top right corner, in grouped thousands before a coin."""
    return {"name": "Coins", "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
         "anchoredPosition": [-64, -16], "sizeDelta": [220, 36]},
        {"type": "Text", "text": "", "fontSize": 30, "alignment": 2, "color": [1.0, 0.84, 0.2, 1.0],
         "raycastTarget": False},
        {"type": "GlobalScoreText"}],
        "children": [{"name": "Coin", "components": [
            {"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [0, 0.5],
             "anchoredPosition": [10, 0], "sizeDelta": [28, 28]},
            {"type": "Image", "color": [1.0, 0.84, 0.2, 1.0], "raycastTarget": False}]}]}


STARS = 4


def wanted_stars():
    """The wanted level under the coins: four star places, dim, with a gold star lit over each of the first
    `StarCount`, from the left."""
    def star(name, i, color, lit):
        x = -24 - 17 - 38 * (STARS - 1 - i)
        return {"name": name, "rotation": [0, 0, 45], "components": [
            {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
             "anchoredPosition": [x, -76], "sizeDelta": [22, 22]},
            {"type": "Image", "color": color, "raycastTarget": False}], "active": lit}
    slots = [star(f"Slot {i}", i, [0.2, 0.2, 0.2, 0.6], True) for i in range(STARS)]
    stars = [star(f"Star {i}", i, [1.0, 0.84, 0.2, 1.0], False) for i in range(STARS)]
    return {"name": "Wanted Stars", "components": [
        {"type": "CrimeMeter", "stars": [f"Star {i}" for i in range(STARS)]}], "children": slots + stars}


def dashboard():
    """The car's dashboard at the bottom centre while the player drives: the speed in km/h, the gear, the
    revolution counter's needle turning about its foot from 175 degrees (at rest) to -90 (5,300 rpm and above), and
    the power shift's bar along the bottom edge, filled from the left."""
    def text(name, pos, size, font, align=1, value=""):
        return {"name": name, "components": [
            {"type": "RectTransform", "anchoredPosition": pos, "sizeDelta": size},
            {"type": "Text", "text": value, "fontSize": font, "alignment": align, "raycastTarget": False}]}
    return {"name": "Dashboard", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
         "anchoredPosition": [0, 16], "sizeDelta": [280, 110]},
        {"type": "Image", "color": [0, 0, 0, 0.45], "raycastTarget": False},
        {"type": "CarDashboard", "speedText": "Speed", "gearText": "Gear", "tachometerNeedle": "Dial/Needle",
         "nitroBarInner": "Nitro/Inner"}],
        "children": [text("Speed", [-40, 14], [140, 56], 48, 2), text("Unit", [-40, -28], [140, 20], 16, 2, "km/h"),
                     {"name": "Nitro", "components": [
                         {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                          "anchoredPosition": [0, 6], "sizeDelta": [248, 6]},
                         {"type": "Image", "color": [0.1, 0.1, 0.1, 0.8], "raycastTarget": False}],
                      "children": [{"name": "Inner", "components": [
                          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
                           "sizeDelta": [0, 0]},
                          {"type": "Image", "color": [0.2, 0.8, 1.0, 1.0], "raycastTarget": False}]}]},
                     text("Gear", [92, 14], [60, 56], 44),
                     {"name": "Dial", "components": [
                         {"type": "RectTransform", "anchoredPosition": [80, -20], "sizeDelta": [60, 30]}],
                      "children": [{"name": "Needle", "components": [
                          {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                           "anchoredPosition": [0, 0], "sizeDelta": [3, 26]},
                          {"type": "Image", "color": [1.0, 0.25, 0.1, 1.0], "raycastTarget": False}]}]}]}


def mini_map_widget():
    """The mini-map under the bars: what the mini-map camera sees, with the arrow that turns about its centre to
    point at a target beyond its reach. Touching it opens the big map."""
    return {"name": "Mini Map", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "anchoredPosition": [24, -96], "sizeDelta": [180, 180]},
        {"type": "Image", "color": [0.05, 0.06, 0.08, 0.85], "raycastTarget": False}],
        "children": [
            {"name": "View", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-8, -8]},
                {"type": "RawImage", "camera": "/Mini Map/Mini Map View"},
                {"type": "ShowMapButton"}]},
            # From the middle up to the edge, turned about its foot; only the arrowhead at the top is drawn.
            {"name": "Target Cursor", "active": False, "components": [
                {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0],
                 "sizeDelta": [14, 86]},
                {"type": "Image", "sprite": "map_arrow", "raycastTarget": False}]}]}


def big_map_widget():
    """The big map, shown by the map panel: what the big map camera sees over the whole screen, dragged with a
    finger or the mouse, with the zoom buttons (held) and the way back in the top right corner."""
    def button(name, x, label, component):
        return {"name": name, "components": [
            {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
             "anchoredPosition": [x, -24], "sizeDelta": [72, 72]},
            {"type": "Image", "color": [0.1, 0.1, 0.12, 0.8]}, component],
            "children": [{"name": "Label", "components": [
                {"type": "Text", "text": label, "fontSize": 40, "alignment": 1, "verticalAlignment": 1,
                 "raycastTarget": False}]}]}
    # The drag first: the map panel turns on the object's first behaviour.
    return {"name": "Big Map", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "MoveMap", "bigMapView": "/Big Map View", "miniMap": "/Mini Map", "dragReach": 200},
        {"type": "RawImage", "camera": "/Big Map View"}],
        "children": [button("Exit Map", -24, "X", {"type": "ExitMapButton"}),
                     button("Zoom In", -112, "+", {"type": "ZoomMapButton", "positive": True, "moveMap": ".."}),
                     button("Zoom Out", -200, "-", {"type": "ZoomMapButton", "moveMap": ".."})]}


def map_cameras():
    """The mini-map's camera, 10 m over the map plane above the player and turned with the view (its negative size
    turns the picture so that the view's forward is up), and the big map's, 50 m over the plane's centre looking
    north-up; both draw the map layer alone into their textures. The big map camera is shown with its panel."""
    mask = 1 << LAYER_MAP
    mini = {"name": "Mini Map", "components": [
        {"type": "MiniMap", "miniMapCamera": "Mini Map View", "playerIconTemplate": "map_player_icon",
         "mapPlaneTransform": "/City Map", "miniMapViewTransform": "Mini Map View",
         "targetCursor": "/HUD/Mini Map/Target Cursor", "taxiTargetIcon": "/City Map/Taxi Target",
         "fireTargetIcon": "/City Map/Fire Target", "ambulanceTargetIcon": "/City Map/Ambulance Target"}],
        "children": [{"name": "Mini Map View", "position": [0, MAP_HEIGHT + 10, 0], "rotation": [90, 180, 0],
                      "components": [{"type": "Camera", "orthographic": True, "orthographicSize": -80,
                                      "nearClipPlane": 0.3, "farClipPlane": 30, "targetWidth": 256,
                                      "targetHeight": 256, "cullingMask": mask, "backgroundColor": "#1E2630"}]}]}
    big = {"name": "Big Map View", "active": False, "position": [0, MAP_HEIGHT + 50, 0], "rotation": [90, 180, 0],
           "components": [{"type": "Camera", "orthographic": True, "orthographicSize": -300, "nearClipPlane": 0.3,
                           "farClipPlane": 100, "targetWidth": 1024, "targetHeight": 576, "cullingMask": mask,
                           "backgroundColor": "#1E2630"}]}
    return [mini, big]


def city_map(city, garages):
    """The map plane: a flat picture of the city MAP_HEIGHT above it, on the map layer: the ground, the roads, the
    pavements and the buildings' footprints where they stand, in plain map colours, each a little above the one
    it lies on; and the three target icons a mission puts on it (hidden until then)."""
    kinds = [("Ground", 0.0, "#3F4C37"), ("Road", 0.1, "#7D8087"), ("Sidewalk", 0.2, "#B4B3AC"),
             ("Building", 0.3, "#E6DFCF")]
    pieces = []

    def walk(o):
        for child in o.get("children", []):
            walk(child)
        name = o.get("name", "")
        for kind, lift, colour in kinds:
            if name.startswith(kind) and "scale" in o:
                x, _, z = o["position"]
                sx, _, sz = o["scale"]
                pieces.append({"name": name, "layer": LAYER_MAP, "position": r3([x, lift, z]),
                               "scale": r3([sx, 0.05, sz]),
                               "components": [{"type": "MeshRenderer", "mesh": "box", "color": colour, "unlit": True}]})
    walk(city)
    # The garages stand among the buildings; each reaches 14 m back from its doors.
    for g in garages:
        into = 1 if g["rotation"][1] == 0 else -1
        pieces.append({"name": g["name"], "layer": LAYER_MAP, "position": r3([g["position"][0], 0.3,
                                                                              g["position"][2] + into * 7]),
                       "scale": [14, 0.05, 14],
                       "components": [{"type": "MeshRenderer", "mesh": "box", "color": "#C9B79C", "unlit": True}]})

    def target(name, colour):
        return {"name": name, "layer": LAYER_MAP, "active": False, "position": [0, 2, 0], "scale": [14, 0.05, 14],
                "rotation": [0, 45, 0],
                "components": [{"type": "MeshRenderer", "mesh": "box", "color": colour, "unlit": True}]}
    targets = [target("Taxi Target", "#FFC21A"), target("Fire Target", "#FF3A1A"), target("Ambulance Target", "#F2F2F2")]
    return {"name": "City Map", "position": [0, MAP_HEIGHT, 0], "children": pieces + targets}


def driving_panel():
    """The on-screen pedals and steering, shown while the player drives: steering bottom left, the accelerator and
    the brake bottom right above the grenade bar. The panel's values are what the player's car control reads."""
    def button(name, anchor, pos, label):
        return {"name": name, "components": [
            {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "pivot": [0.5, 0.5],
             "anchoredPosition": pos, "sizeDelta": [110, 110]},
            {"type": "TouchButton", "normalColor": [1, 1, 1, 0.3], "pressedColor": [1, 1, 1, 0.6]}],
            "children": [{"name": "Label", "components": [
                {"type": "Text", "text": label, "fontSize": 26, "alignment": 1, "verticalAlignment": 1,
                 "raycastTarget": False}]}]}
    return {"name": "Driving Panel", "components": [{"type": "GameControl", "controlMode": 2}],
            "children": [button("SteerLeftButton", [0, 0], [90, 90], "<"),
                         button("SteerRightButton", [0, 0], [220, 90], ">"),
                         button("VehicleBackButton", [1, 0], [-220, 160], "BRAKE"),
                         button("VehicleForwardButton", [1, 0], [-90, 160], "GAS")]}


def helipad(center):
    """The helipad on a block of its own, kept clear of buildings: a pad with its marking on the pavement and the
    player's helicopter parked on it, nose to the north, its door to the west."""
    x, z = center
    top = 0.25
    marks = [("H Left", [-1.6, 0, 0], [0.6, 0.01, 5.0]), ("H Right", [1.6, 0, 0], [0.6, 0.01, 5.0]),
             ("H Bar", [0, 0, 0], [2.6, 0.01, 0.6])]
    ring = [(f"Ring {k}", [7.0 * math.sin(k * 0.3927), 0, 7.0 * math.cos(k * 0.3927)],
             [1.2, 0.01, 0.4], k * 22.5) for k in range(16)]
    children = [{"name": n, "position": r3(p), "scale": r3(sz), "components": [renderer("box", "#E8E2D0")]}
                for n, p, sz in marks]
    children += [{"name": n, "position": r3(p), "rotation": [0, round(yaw, 1), 0], "scale": r3(sz),
                  "components": [renderer("box", "#F2C230")]} for n, p, sz, yaw in ring]
    pad = slab("Helipad Pad", [x, top, z], [18, 0.05, 18], "#3C3F44", AREA_WALKABLE)
    marking = {"name": "Helipad Marking", "position": r3([x, top + 0.005, z]), "children": children}
    helicopter = {"template": "helicopter", "name": "Player Helicopter", "position": r3([x, top, z]),
                  "rotation": [0, 0, 0]}
    return [pad, marking, helicopter]


def police_circuit():
    """The police helicopter's circuit: a closed ring 70 m round the city's centre at 62 m, over the tallest roofs,
    which it flies at 15 m/s while the player is wanted with three stars or more and within 100 m of it (anywhere
    in the middle of the city, on the ground). The helicopter starts on the ring's first point."""
    radius, height, count = 70.0, 62.0, 12
    points = [r3([radius * math.sin(2 * math.pi * k / count), height, radius * math.cos(2 * math.pi * k / count)])
              for k in range(count)]
    circuit = {"name": "Police Helicopter Circuit",
               "components": [{"type": "SplineCircuit", "spline": "Path", "vehicle": "/Police Helicopter"}],
               "children": [{"name": "Path", "components": [{"type": "SplinePath", "closed": True, "points": points}]}]}
    helicopter = {"template": "police_helicopter", "name": "Police Helicopter", "position": points[0],
                  "rotation": [0, 90, 0], "set": {"SplineFollower": {"path": "/Police Helicopter Circuit/Path"}}}
    return [circuit, helicopter]


def cockpit():
    """The helicopter's speed lever, a scene service the helicopter's manager runs while the player flies it."""
    return {"name": "Cockpit", "components": [{"type": "AccelerationJoystick", "enabled": False,
                                               "maxVerticalDeviceAngle": 10}]}


def cockpit_panel():
    """The cockpit panel while the player flies the helicopter: the turn-and-lever stick bottom right with the
    minigun button beside it, and of the shared widgets the flying stick, the mini-map, the pause button, the
    cross-hair and, while the helicopter can land, the vehicle button."""
    right = [1, 0]
    stick = {"name": "Cockpit Stick", "components": [
        {"type": "RectTransform", "anchorMin": right, "anchorMax": right, "pivot": [0.5, 0.5],
         "anchoredPosition": [-160, 160], "sizeDelta": [220, 220]},
        {"type": "Joystick", "horizontalAxis": "Horizontal", "verticalAxis": "Vertical", "radius": 90,
         "deadZone": 0.1}]}
    return {"name": "Helicopter", "active": False, "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "HelicopterPanel"}], "children": [
        stick, touch_button("Minigun Button", right, [-360, 160], "FIRE", control="MiniGunButton")]}


def parked_cars(c0, road_width):
    """Cars and two motorbikes parked along the kerbs around the start, driver's door to the pavement, the lane
    east of the sedan left clear. The sedan just east of the start has its driver at the wheel."""
    # The roads through the central crossing: the east-west one between z = c0 - road_width and z = c0, the
    # north-south one between x = c0 - road_width and x = c0.
    road = 0.04
    north, south = c0, c0 - road_width
    east, west = c0, c0 - road_width
    mid_z = mid_x = c0 - road_width / 2
    cars = [
        # (template, name, x, z, yaw, crewed): facing east the left side is north, facing west it is south.
        ("car_sedan", "Parked Sedan", mid_x + 14, north - 1.8, 90, True),
        ("car_taxi", "Parked Taxi", mid_x + 27, south + 1.8, 270, False),
        ("car_police", "Parked Police Car", mid_x - 14, south + 1.8, 270, False),
        ("car_supersport", "Parked Super Sport", east - 1.85, mid_z + 34, 180, False),
        ("car_ambulance", "Parked Ambulance", west + 2.0, mid_z + 30, 0, False),
        ("car_firetruck", "Parked Fire Truck", mid_x + 44, south + 2.2, 270, False),
    ]
    objects = []
    for template, name, x, z, yaw, crewed in cars:
        o = {"template": template, "name": name, "position": r3([x, road, z]), "rotation": [0, yaw, 0]}
        if crewed:
            o["components"] = [{"type": "CrewOnStart", "driverTemplate": "driver", "driverName": name + " Driver"}]
        objects.append(o)
    # Two motorbikes south of the start, tight at the kerbs of the north-south road clear of the lanes beside
    # them, their riders' side to the pavement, each with the road clear ahead of it for more than a hundred
    # metres: the street bike at the east kerb facing south, the police bike across the road facing north. Beyond
    # earshot of a shot at the start: the police duty every bike carries listens.
    for template, name, x, z, yaw in (("moto_street", "Parked Motorbike", east - 0.75, mid_z - 44, 180),
                                      ("moto_police", "Parked Police Motorbike", west + 0.75, mid_z - 36, 0)):
        objects.append({"template": template, "name": name, "position": r3([x, road, z]), "rotation": [0, yaw, 0]})
    # Each car a scene root: a vehicle is its own root, which is what the chase camera follows.
    return objects


def street_vehicles(c0):
    """A bicycle and a gyroboard left on the pavement east of the start, along the block's south side, out of the
    way of the walks that set out north or west from the start: the gyroboard facing back west, the bicycle on east,
    each with ten clear metres of pavement ahead."""
    pavement = 0.2
    return [{"template": "bicycle", "name": "Parked Bicycle", "position": r3([c0 + 24, pavement, c0 + 2]),
             "rotation": [0, 90, 0]},
            {"template": "gyroboard", "name": "Parked Gyroboard", "position": r3([c0 + 19, pavement, c0 + 2.5]),
             "rotation": [0, 270, 0]}]


def targets(c0):
    """A small range south-east of the start, across the east-west road: the punching dummy between explosive
    barrels with a person standing by, and ammunition for every gun and the grenade kinds at the roadside just
    south of the start."""
    sidewalk = 0.2
    objects = [{"template": "dummy", "name": "Punching Dummy", "position": r3([c0 + 14, sidewalk, c0 - 13]),
                "rotation": [0, 180, 0]},
               {"template": "explosive_barrel", "name": "Barrel 0", "position": r3([c0 + 19, sidewalk, c0 - 13])},
               {"template": "explosive_barrel", "name": "Barrel 1", "position": r3([c0 + 20.2, sidewalk, c0 - 13.4])},
               {"template": "explosive_barrel", "name": "Barrel 2", "position": r3([c0 + 8, sidewalk, c0 - 13.2])},
               # Someone standing about to try the fire on: a molotov or the flamethrower burns him to a skeleton.
               {"template": "pedestrian", "name": "Stand-in", "position": r3([c0 + 11, sidewalk, c0 - 13]),
                "rotation": [0, 180, 0]}]
    guns = ["pistol", "revolver", "cq16", "qk47", "carbine", "shotgun", "minigun", "rpg"]
    for i, gun in enumerate(guns):
        objects.append({"template": f"ammo_{gun}", "name": f"Ammo {gun}",
                        "position": r3([c0 + 3 + 1.6 * i, 0.04, c0 - 5])})
    # Further along the same row: the flamethrower with its fuel, and boxes of grenades and molotovs.
    for i, (load, name) in enumerate([("flamethrower_load", "Flamethrower Fuel"), ("grenade_load", "Grenades"),
                                      ("molotov_load", "Molotovs")]):
        objects.append({"template": load, "name": name, "position": r3([c0 + 3 + 1.6 * (len(guns) + i), 0.04, c0 - 5])})
    return {"name": "Targets", "children": objects}


def people_name(kind):
    # The quests count kills by these names.
    return {"gangster": "RebelAICharacter", "policeman": "Policeman_AI", "paramedic": "Paramedic",
            "gunman_pistol": "Gunman", "gunman_qk47": "Gunman"}.get(kind, "Civilian")


def aim():
    """The point under the cross-hair, which the guns and the rope aim at."""
    return {"name": "Virtual Target", "tag": "VirtualTarget", "components": [{"type": "VirtualTarget"}]}


# The road network: a path of nodes along every street between two neighbouring crossings and a junction at every
# crossing. North-south street line i runs at x = c(i), east-west line j at z = c(j); the junction i-j stands where
# they cross. A path's nodes are named "1".."N" in its direction of travel (east or north, or the one way's own
# direction); its first and last nodes stand at the edges of the crossings and are the stop lines there. Cars on a
# two-way street keep 3 to 4 m right of the centre line, cars on a one-way street within a metre of it, clear of
# the cars parked at the kerbs.
LAYER_NODE = 8
# Street lines that are one-way, with the direction of travel along their axis (+1: east or north).
ONE_WAY_STREETS = {("EW", 3): +1, ("NS", 3): +1, ("EW", 5): -1, ("NS", 1): -1}
NODES_PER_STREET = 4
TWO_WAY_LANE_WIDTH = 4.0
ONE_WAY_LANE_WIDTH = 1.0
GREEN_TIME = 10.0
TRAFFIC_GO, TRAFFIC_STOP = 1, 3
ARM_ORDER = [("North", (0, 1)), ("East", (1, 0)), ("South", (0, -1)), ("West", (-1, 0))]


def traffic_light(arm, road_width, go):
    """A light head on a pole on the sidewalk right of the cars that stop at this node, far enough from the kerb to
    stay out of their rays, its lamps facing them: red over yellow over green, the one of the junction's starting
    phase lit."""
    (dx, dz) = arm
    # The cars arriving along this arm head (-dx, -dz); their right is (-dz, dx).
    side, back = road_width / 2 + 2.0, 2.0
    yaw = {(0, 1): 0, (1, 0): 90, (0, -1): 180, (-1, 0): 270}[arm]

    def lamp_head(name, y, color, lit):
        return {"name": name, "active": lit, "position": [0, y, 0.2], "scale": [0.26, 0.26, 0.12],
                "components": [{"type": "MeshRenderer", "mesh": "sphere", "color": color, "unlit": True}]}
    return {"name": "Traffic Light", "layer": LAYER_DEFAULT, "position": r3([-dz * side + dx * back, 0.15, dx * side + dz * back]),
            "rotation": [0, yaw, 0],
            "components": [{"type": "BoxCollider", "center": [0, 1.7, 0], "size": [0.16, 3.4, 0.16]}],
            "children": [
                {"name": "Pole", "position": [0, 1.7, 0], "scale": [0.14, 3.4, 0.14],
                 "components": [renderer("cylinder", "#2E3036"), nav_source(AREA_BLOCKED)]},
                {"name": "Head", "position": [0, 3.2, 0.02], "scale": [0.42, 1.1, 0.3],
                 "components": [renderer("box", "#1C1D21")]},
                lamp_head("Red", 3.55, "#FF2A1A", not go), lamp_head("Yellow", 3.2, "#FFC21A", False),
                lamp_head("Green", 2.85, "#2AE04A", go)]}


def streets_of(blocks):
    """Every street between two neighbouring crossings, with its first and last crossing in its node order."""
    streets = []
    for axis in ("EW", "NS"):
        for ln in range(blocks + 1):
            for seg in range(blocks):
                a, b = ((seg, ln), (seg + 1, ln)) if axis == "EW" else ((ln, seg), (ln, seg + 1))
                direction = ONE_WAY_STREETS.get((axis, ln), +1)
                first, last = (a, b) if direction > 0 else (b, a)
                streets.append({"name": f"Street {axis} {ln}-{seg}", "axis": axis, "first": first, "last": last,
                                "oneWay": (axis, ln) in ONE_WAY_STREETS})
    return streets


def street_nodes(st, pitch, half, road_width):
    """Where the nodes "1".."N" of a street stand, on its centre line, and the unit direction of their order."""
    def line(k):
        return -half + road_width / 2 + k * pitch
    (fi, fj), (li, lj) = st["first"], st["last"]
    start, end = (line(fi), line(fj)), (line(li), line(lj))
    length = abs(end[0] - start[0]) + abs(end[1] - start[1])
    ux, uz = (end[0] - start[0]) / length, (end[1] - start[1]) / length
    inset = road_width / 2
    step = (length - 2 * inset) / (NODES_PER_STREET - 1)
    return [(start[0] + ux * (inset + k * step), start[1] + uz * (inset + k * step))
            for k in range(NODES_PER_STREET)], (ux, uz)


def road_network(blocks, pitch, half, road_width):
    def line(k):
        return -half + road_width / 2 + k * pitch

    def junction_name(i, j):
        return f"Junction {i}-{j}"

    streets = streets_of(blocks)

    # Every street end at a crossing is an arm of that junction.
    arms = {}
    for st in streets:
        for end, other, node in ((st["first"], st["last"], "1"), (st["last"], st["first"], str(NODES_PER_STREET))):
            out = (other[0] - end[0], other[1] - end[1])
            arms.setdefault(end, {})[out] = {
                "street": st, "node": node,
                # Cars may turn into the street here, and arrive here from it.
                "enter": not st["oneWay"] or end == st["first"],
                "arrive": not st["oneWay"] or end == st["last"]}

    junctions, lit = [], {}
    for i in range(blocks + 1):
        for j in range(blocks + 1):
            here = arms[(i, j)]
            ordered = [(name, d, here[d]) for (name, d) in ARM_ORDER if d in here]
            # The ways a car may take come first; the ends of one-way streets that only lead here follow, so
            # that the lights still hold their traffic.
            ways = [w for w in ordered if w[2]["enter"]] + [w for w in ordered if not w[2]["enter"]]
            choosable = sum(1 for w in ways if w[2]["enter"])
            for (name, d, arm) in ways:
                if arm["arrive"] and not any(o is not arm and o["enter"] for (_, _, o) in ways):
                    raise SystemExit(f"junction {i}-{j}: a car arriving from the {name} has no way on")
            comp = {"type": "WaysControl", "ways": choosable}
            for k, (name, d, arm) in enumerate(ways, start=1):
                comp[f"way{k}Mode"] = 0 if arm["street"]["oneWay"] else 1
                comp[f"nodeConnector{k}"] = f"../{arm['street']['name']}/{arm['node']}"
            # Lights where traffic arrives along both axes: north-south green, then east-west.
            arriving_axes = {d[0] == 0 for (_, d, arm) in ways if arm["arrive"]}
            phase = 1 + (i + j) % 2
            if len(arriving_axes) == 2:
                ns = sum(1 << k for k, (_, d, _) in enumerate(ways) if d[0] == 0)
                ew = sum(1 << k for k, (_, d, _) in enumerate(ways) if d[0] != 0)
                comp.update({"TCActive": True, "TrafficWays": 2, "trafficNumbers": [ns, ew],
                             "trafficMode": [name for (name, _, _) in ways], "TrafficTime": GREEN_TIME,
                             "TrafficNumber": phase})
                for (_, d, arm) in ways:
                    if arm["arrive"]:
                        lit[(arm["street"]["name"], arm["node"])] = (d, (d[0] == 0) == (phase == 1))
            else:
                comp["TCActive"] = False
            junctions.append({"name": junction_name(i, j), "layer": LAYER_NODE,
                              "position": r3([line(i), 0.05, line(j)]),
                              "components": [{"type": "NodeConnector"}, comp]})

    paths = []
    for st in streets:
        (fi, fj), (li, lj) = st["first"], st["last"]
        spots, _ = street_nodes(st, pitch, half, road_width)
        nodes = []
        for k in range(1, NODES_PER_STREET + 1):
            prev = f"../../{junction_name(fi, fj)}" if k == 1 else f"../{k - 1}"
            nxt = f"../../{junction_name(li, lj)}" if k == NODES_PER_STREET else f"../{k + 1}"
            node = {"type": "Node", "previousNode": prev, "nextNode": nxt, "previousNodeConnector": prev,
                    "nextNodeConnector": nxt,
                    "widthDistance": ONE_WAY_LANE_WIDTH if st["oneWay"] else TWO_WAY_LANE_WIDTH,
                    "trafficMode": TRAFFIC_GO, "mode": "OnWay" if st["oneWay"] else "TwoWay",
                    "parentPath": st["name"], "firistNode": k == 1, "lastNode": k == NODES_PER_STREET}
            obj = {"name": str(k), "layer": LAYER_NODE, "position": r3([spots[k - 1][0], 0.05, spots[k - 1][1]]),
                   "components": [node, {"type": "NodeConnector"}]}
            light = lit.get((st["name"], str(k)))
            if light:
                obj["components"].append({"type": "TrafficLight", "currentNode": ".",
                                          "redLight": "Traffic Light/Red", "yellowLight": "Traffic Light/Yellow",
                                          "greenLight": "Traffic Light/Green"})
                obj["children"] = [traffic_light(light[0], road_width, light[1])]
            nodes.append(obj)
        paths.append({"name": st["name"], "children": nodes})
    return {"name": "Road Network", "components": [{"type": "TrafficNodes"}], "children": junctions + paths}


# The garages: (garage number, block, building slot, the side its doors face). Each takes the place of one of the
# smaller buildings of the block north of the start's, side by side, their doors opening onto the east-west road
# between the two blocks.
GARAGES = [(0, (3, 4), (0, 0), -1), (1, (3, 4), (1, 0), -1)]
LAYER_TRIGGER = 15


def garage(name, number, front, faces):
    """A garage of the slot's footprint: solid sides and back, a bay 6 m wide and 9 m deep behind a door that
    slides up in front of the facade, the bay's inside volume, the zone in front of it on the pavement where the
    player works the doors, and the spot inside, facing out, where a stored vehicle comes back. `front` is the
    middle of the doors at the pavement's height; `faces` is the z direction they face."""
    # Local +z points into the bay.
    yaw = 0 if faces < 0 else 180
    wall = "#6E6A64"

    def solid(part, pos, size, color=wall):
        return {"name": part, "layer": LAYER_CLIMBABLE, "tag": "notClimb", "position": r3(pos), "scale": r3(size),
                "components": [box_collider(), renderer("box", color), nav_source(AREA_BLOCKED)]}
    door_closed, door_opened = [0, 1.75, -0.2], [0, 5.3, -0.2]
    return {"name": name, "position": r3(front), "rotation": [0, yaw, 0],
            "components": [{"type": "GarageManager", "garageNum": number, "vehicleSpawnPosition": "Spawn Point"}],
            "children": [
                solid("Left Wall", [-5, 3.5, 7], [4, 7, 14]), solid("Right Wall", [5, 3.5, 7], [4, 7, 14]),
                solid("Back Wall", [0, 3.5, 11.75], [6, 7, 4.5]), solid("Roof", [0, 5.2, 4.75], [6, 3.6, 9.5]),
                {"name": "Doors", "position": door_closed, "scale": [6, 3.5, 0.3],
                 "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False}, box_collider(),
                                renderer("box", "#B9BCC2"),
                                {"type": "AudioSource", "clip": "synth:door", "volume": 0.6, "pitch": 0.6, "spatial": True,
                                 "minDistance": 2, "maxDistance": 40},
                                {"type": "GarageDoors", "speed": 1.5, "openedPostionTransform": "../Doors Opened"}]},
                {"name": "Doors Opened", "position": door_opened},
                {"name": "Interior", "layer": LAYER_TRIGGER, "position": [0, 1.6, 4.8],
                 "components": [{"type": "BoxCollider", "isTrigger": True, "size": [5.6, 3.0, 8.6]},
                                {"type": "GarageInterior"}]},
                {"name": "Control Zone", "layer": LAYER_TRIGGER, "position": [0, 1.5, -3.0],
                 "components": [{"type": "BoxCollider", "isTrigger": True, "size": [8.0, 3.0, 6.0]},
                                {"type": "GarageControlZone", "doors": "../Doors"}]},
                {"name": "Spawn Point", "position": [0, 0.05, 4.8], "rotation": [0, 180, 0]}]}


def clothes_panel():
    """The clothes shop's panel: a tab for each kind of clothes along the top, the kind being edited at the bottom,
    arrows at the sides to flip through its items, and at the bottom the button that buys and puts on the item
    shown ("Buy $" and its price, or "Wear") or, when the item shown is the one worn, the "Worn" marker; the back
    button at the bottom left. Keys press the buttons while the panel shows: the arrows flip, Return buys or wears, 1
    to 7 pick the kind, Escape goes back."""
    def rect(pos, size, anchor=(0.5, 0.5)):
        return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
                "anchoredPosition": pos, "sizeDelta": size}

    def text(value, size, font):
        return {"name": "Label", "components": [
            {"type": "RectTransform", "sizeDelta": size},
            {"type": "Text", "text": value, "fontSize": font, "alignment": 1, "verticalAlignment": 1,
             "raycastTarget": False}]}

    def button(name, pos, size, label, components, control, anchor=(0.5, 0.5), font=26):
        return {"name": name, "components": [
            rect(pos, size, anchor), {"type": "Image", "color": [0.1, 0.1, 0.12, 0.7]}, {"type": "Button"}]
            + components + [{"type": "ControlButton", "control": control, "context": "ClothesShop"}],
            "children": [text(label, size, font)]}
    kinds = ["Shirt", "Pants", "Hat", "Glasses", "Mask", "Face", "Skin"]
    # Below the bars, the coins and the pause button at the top of the display.
    tabs = [button(f"{kind} Tab", [-500 + 135 * i, -140], [125, 50], kind,
                   [{"type": "SwitchEditedClothesKindButton", "clothesKind": i + 1}], f"ClothesKindButton{i + 1}",
                   anchor=(0.5, 1), font=22)
            for i, kind in enumerate(kinds)]
    kind_label = {"name": "Kind", "components": [
        rect([0, 150], [400, 40], (0.5, 0)),
        {"type": "Text", "text": "", "fontSize": 32, "alignment": 1, "raycastTarget": False}]}
    worn = {"name": "Worn", "components": [rect([0, 80], [300, 70], (0.5, 0))],
            "children": [text("Worn", [300, 70], 30)]}
    wear = button("Wear", [0, 80], [300, 70], "", [{"type": "WearClothesButton", "label": "Label"}],
                  "WearClothesButton", anchor=(0.5, 0), font=30)
    # Active in the file, so that its services are found while the scene loads; the panels manager hides it
    # before the first frame.
    return {"name": "Clothes Shop", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "BasicPanel", "panelType": 3},
        {"type": "ClothesPanel", "clothesKindLabel": "Kind", "wearedLabel": "Worn", "wearClothesButton": "Wear"}],
        "children": tabs + [kind_label,
                            button("Left", [120, 0], [90, 120], "<", [{"type": "MoveClothesButton", "direction": 0}],
                                   "ClothesLeftButton", anchor=(0, 0.5), font=48),
                            button("Right", [-120, 0], [90, 120], ">", [{"type": "MoveClothesButton", "direction": 1}],
                                   "ClothesRightButton", anchor=(1, 0.5), font=48),
                            worn, wear,
                            button("Back", [110, 80], [160, 70], "Back", [{"type": "ExitClothesShoppingButton"}],
                                   "ExitShopButton", anchor=(0, 0))]}


def gun_shop_panel():
    """The gun shop's panel: the focused item's name and price at the bottom over the buy button ("购买 $" and the
    price, or once owned "升级 $" and the price of a bundle of ammunition), arrows at the sides to browse the row,
    the back button at the bottom left; a flick across the panel browses as the arrows do. Gun items are bought,
    never chosen, so there is no select button. Keys press the buttons while the panel shows: the arrows browse,
    Return buys and Escape goes back."""
    def rect(pos, size, anchor=(0.5, 0.5)):
        return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
                "anchoredPosition": pos, "sizeDelta": size}

    def label(name, pos, size, font, anchor=(0.5, 0)):
        return {"name": name, "components": [
            rect(pos, size, anchor),
            {"type": "Text", "text": "", "fontSize": font, "alignment": 1, "verticalAlignment": 1,
             "raycastTarget": False}]}

    def button(name, pos, size, text, components, control, anchor=(0.5, 0.5), font=26):
        return {"name": name, "components": [
            rect(pos, size, anchor), {"type": "Image", "color": [0.1, 0.1, 0.12, 0.7]}, {"type": "Button"}]
            + components + [{"type": "ControlButton", "control": control, "context": "GunShop"}],
            "children": [{"name": "Label", "components": [
                {"type": "RectTransform", "sizeDelta": size},
                {"type": "Text", "text": text, "fontSize": font, "alignment": 1, "verticalAlignment": 1,
                 "raycastTarget": False}]}]}
    # Active in the file, so that its services are found while the scene loads; the panels manager hides it
    # before the first frame.
    return {"name": "Gun Shop", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "BasicPanel", "panelType": 4},
        {"type": "GunShopView", "shopItemsParent": "/Anchors/Shops/Gun Shop/Guns", "buyButton": "Buy",
         "lockedLabel": "Locked", "PriceText": "Price", "gunNameText": "Name"},
        # A finger flicked across the panel (not on its buttons) browses the row too, while the panel shows.
        {"type": "UILayerTester"}, {"type": "TouchEventDispatcher"}, {"type": "SlideGestureController"},
        {"type": "GunShopSwipe"}],
        "children": [label("Name", [0, 230], [600, 50], 36), label("Price", [0, 170], [400, 44], 32),
                     {"name": "Locked", "active": False, "components": [
                         rect([0, 80], [400, 50], (0.5, 0)), {"type": "LockedShopItemLabel", "text": "Text"}],
                      "children": [label("Text", [0, 0], [400, 50], 28, (0.5, 0.5))]},
                     button("Left", [120, 0], [90, 120], "<",
                            [{"type": "SlideGunShopButton", "direction": 0}], "GunShopLeftButton",
                            anchor=(0, 0.5), font=48),
                     button("Right", [-120, 0], [90, 120], ">",
                            [{"type": "SlideGunShopButton", "direction": 1}], "GunShopRightButton",
                            anchor=(1, 0.5), font=48),
                     button("Buy", [0, 80], [300, 70], "", [{"type": "BuyShopItemButton", "label": "Label"}],
                            "BuyShopItemButton", anchor=(0.5, 0), font=30),
                     button("Back", [110, 80], [160, 70], "返回", [{"type": "ExitShoppingButton"}],
                            "ExitGunShopButton", anchor=(0, 0))]}


# The gun shop's row, in the order the arrows browse it: (object, label, kind, price, bundle price, bundle size,
# model colour, model length). The grenade kinds are owned from the start, so theirs is the bundle price only;
# the armour has no bundle.
GUN_SHOP_ITEMS = [
    ("Pistol", "手枪", 1, 500, 100, 24, "#3A3A40", 0.22),
    ("Revolver", "左轮手枪", 4, 900, 120, 12, "#8C8C94", 0.28),
    ("CQ16", "冲锋枪", 2, 1500, 150, 60, "#2E3B2E", 0.42),
    ("QK47", "突击步枪", 6, 2500, 200, 60, "#6B4A2E", 0.6),
    ("Carbine", "卡宾枪", 5, 3000, 200, 30, "#4A4A3A", 0.66),
    ("Shotgun", "霰弹枪", 8, 2000, 150, 16, "#5A3A2A", 0.62),
    ("Minigun", "加特林机枪", 7, 8000, 500, 200, "#2A2A2E", 0.8),
    ("RPG", "火箭筒", 3, 10000, 600, 4, "#3E5A3A", 0.9),
    ("Flamethrower", "火焰喷射器", 11, 6000, 400, 100, "#B04A2A", 0.7),
    ("Grenade", "手榴弹", 9, 0, 300, 10, "#3E5A3A", 0.1),
    ("Molotov", "燃烧瓶", 10, 0, 400, 10, "#C9A040", 0.12),
]


def gun_shop(c0):
    """The gun counter on the pavement north of the start, along the street: a row of stands, each with a gun
    model lying along the counter (the armour last) that steps out towards the camera while it is the focused
    one; the camera looks at it from behind the counter, with the street beyond. Walking up to the counter and
    pressing the shopping button enters the shop. Nothing of it stands in anybody's way."""
    spacing = 0.95
    count = len(GUN_SHOP_ITEMS) + 1
    def visual(name, pos, scale, mesh, color):
        return {"name": name, "position": pos, "scale": scale,
                "components": [{"type": "MeshRenderer", "mesh": mesh, "color": color}]}

    def stand(i, model):
        z = round((i - (count - 1) / 2) * spacing, 3)
        return {"name": f"Stand {i}", "position": [0, 1.05, z], "children": [model]}

    def shop_item(name, components, children):
        return {"name": name, "components": components + [
            {"type": "FocusedGunShopItem", "focusOffset": [0.3, 0.12, 0], "speed": 1.0}], "children": children}
    stands = []
    for i, (name, text, kind, price, bundle_price, bundle, color, length) in enumerate(GUN_SHOP_ITEMS):
        if kind in (9, 10):
            # A grenade or a bottle: a round body with a small top.
            shape = [visual("Body", [0, 0.08, 0], [length, length * 1.2, length], "sphere", color),
                     visual("Top", [0, 0.16, 0], [0.04, 0.06, 0.04], "cylinder", "#C8C8C8")]
        else:
            # A gun lying along the counter, shown side on: a body, a barrel and a grip.
            shape = [visual("Body", [0, 0.06, 0], [0.07, 0.09, length * 0.55], "box", color),
                     visual("Barrel", [0, 0.08, -length * 0.5], [0.035, 0.035, length * 0.5], "box", "#1E1E22"),
                     visual("Grip", [0, -0.02, length * 0.12], [0.05, 0.12, 0.06], "box", color)]
        stands.append(stand(i, shop_item(name, [{"type": "GunShopItem", "itemName": name.lower(), "itemLabel": text,
                                                "gunType": kind, "price": price, "upgradePrices": [bundle_price],
                                                "ammo": bundle}], shape)))
    stands.append(stand(count - 1, shop_item("Armor", [{"type": "GunShopItem", "itemName": "armor", "itemLabel": "护甲",
                                                         "isArmor": True, "price": 1000}],
                                              [visual("Vest", [0, 0.14, 0], [0.26, 0.3, 0.12], "box", "#2E3A4A")])))
    length = count * spacing + 0.4
    return {"name": "Gun Shop", "position": r3([c0 + 2.6, 0.1, c0 + 11]),
            "components": [{"type": "BoxCollider", "isTrigger": True, "center": [-0.6, 1.2, 0],
                            "size": [3.0, 2.4, length]},
                           {"type": "ShoppingZone", "sliderControl": "Guns",
                            "slideGunShopButtonLeft": "/HUD/Panels/Gun Shop/Left",
                            "slideGunShopButtonRight": "/HUD/Panels/Gun Shop/Right",
                            "exitShoppingButton": "/HUD/Panels/Gun Shop/Back",
                            "gunShopSwipe": "/HUD/Panels/Gun Shop"}],
            "layer": LAYER_TRIGGER,
            "children": [visual("Counter", [0.15, 0.5, 0], [0.5, 1.0, length], "box", "#6E5038"),
                         visual("Sign", [0.3, 2.4, 0], [0.08, 0.5, 2.2], "box", "#C23A2A"),
                         {"name": "Guns", "components": [{"type": "GunSliderControl",
                                                           "cameraOffset": [1.8, 0.35, 0]}],
                          "children": stands}]}


def clothes_shop(c0):
    """The clothes stall on the pavement north of the start: a dress stand under an awning, the character standing
    on it facing the street, and the two points the clothes-shop camera looks at it from (the whole body and the
    head). Stepping onto the stand's zone and pressing the shopping button enters the shop. Nothing of it stands
    in anybody's way."""
    stand = [c0 + 2, 0.1, c0 + 24]
    def visual(name, pos, scale, mesh, color):
        return {"name": name, "position": pos, "scale": scale,
                "components": [{"type": "MeshRenderer", "mesh": mesh, "color": color}]}
    posts = [visual(f"Post {i}", [x, 1.5, z], [0.08, 3.0, 0.08], "cylinder", "#D8D8DC")
             for i, (x, z) in enumerate([(-1.6, -1.6), (1.6, -1.6), (-1.6, 1.6), (1.6, 1.6)])]
    return {"name": "Clothes Shop", "position": r3(stand), "rotation": [0, 270, 0],
            "components": [{"type": "DressStand", "wholeBodyCameraPosition": "Whole Body View",
                            "headCameraPosition": "Head View"},
                           {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.2, 0], "size": [3.6, 2.4, 3.6]},
                           {"type": "ClothesShoppingZone", "clothesPanel": "/HUD/Panels/Clothes Shop"}],
            "layer": LAYER_TRIGGER,
            "children": [visual("Stand", [0, 0.03, 0], [1.4, 0.06, 1.4], "cylinder", "#E05A9A"),
                         visual("Awning", [0, 3.05, 0], [3.6, 0.1, 3.6], "box", "#F2A7C8")] + posts + [
                {"name": "Whole Body View", "position": [0, 1.3, 3.4], "rotation": [6, 180, 0]},
                {"name": "Head View", "position": [0, 1.62, 1.1], "rotation": [4, 180, 0]}]}


def shop_sounds():
    """The shops' sounds: flipping to another item, a purchase, and too few coins."""
    return {"name": "Shop Sounds", "components": [
        {"type": "AudioSource", "volume": 0.8},
        {"type": "ShopSounds", "slideSound": "synth:door", "buySound": "synth:chime", "NoMoneySound": "synth:horn"}]}


# Where taxi customers wait and are set down: (block x, block z, the block side facing the street), spread over the
# city so that a spot more than 100 m from the player is never far to find. The hospital's spot is by the hospital
# corner, where the ambulance's patients go.
TAXI_SPOTS = [(1, 0, "S"), (4, 0, "S"), (0, 2, "W"), (5, 2, "E"), (2, 3, "N"), (3, 1, "E"), (1, 5, "N"),
              (4, 5, "N"), (5, 4, "E")]
HOSPITAL_SPOT = (0, 0, "W")


def taxi_spot(name, block, pitch, half, road_width, block_size):
    """A spot on the pavement 1.5 m from the kerb at the middle of a block side, facing the street, with the
    yellow ring shown while it is a job's target and the place the customer stands."""
    bx, bz, side = block
    x0 = -half + road_width + bx * pitch
    z0 = -half + road_width + bz * pitch
    cx, cz = x0 + block_size / 2, z0 + block_size / 2
    inset = 1.5
    pos, yaw = {"S": ([cx, 0.1, z0 + inset], 180), "N": ([cx, 0.1, z0 + block_size - inset], 0),
                "W": ([x0 + inset, 0.1, cz], 270), "E": ([x0 + block_size - inset, 0.1, cz], 90)}[side]
    marker = {"name": "Spot Marker", "position": [0, 0.03, 0], "scale": [2.4, 0.05, 2.4],
              "components": [renderer("cylinder", "#FFC21A")]}
    return {"name": name, "position": r3(pos), "rotation": [0, yaw, 0],
            "components": [{"type": "TaxiSpot", "waiterSpawnPosition": "Waiter Spawn Position",
                            "spotObject": "Spot Marker"}],
            "children": [marker, {"name": "Waiter Spawn Position", "position": [0, 0.2, 0]}]}


def taxi_spots(pitch, half, road_width, block_size):
    """The taxi spots, and beside them (not among them, so that no taxi customer waits there) the hospital's."""
    spots = [taxi_spot(f"Taxi Spot {i}", b, pitch, half, road_width, block_size) for i, b in enumerate(TAXI_SPOTS)]
    return [{"name": "Taxi Spots", "components": [{"type": "TaxiSpots", "hospitalSpot": "../Hospital Spot"}],
             "children": spots},
            taxi_spot("Hospital Spot", HOSPITAL_SPOT, pitch, half, road_width, block_size)]


def generate(seed, blocks, block_size, road_width, sidewalk_width):
    rnd = random.Random(seed)
    pitch = block_size + road_width
    extent = blocks * pitch + road_width
    half = extent / 2.0
    objects = []

    objects.append({"name": "Directional Light", "rotation": [50, -30, 0],
                    "components": [{"type": "Light", "intensity": 1.0}]})
    objects.extend(camera_rig())
    objects.append(game_services())
    objects.append(shop_sounds())
    objects.append(police_services())
    objects.append(levels())
    objects.append(pools())
    objects.append(hud())
    objects.append(cockpit())

    city = {"name": "City", "children": []}
    streets = {"name": "Streets", "children": []}
    # Ground under everything, so nothing falls out of the world between slabs.
    city["children"].append({
        "name": "Ground", "layer": LAYER_GROUND, "position": [0, -0.5, 0], "scale": [extent + 40, 1, extent + 40],
        "components": [box_collider(), renderer("box", "#5A6B4A")]})
    # Roads along both axes, one per grid line; crossings are part of the east-west roads.
    for i in range(blocks + 1):
        c = -half + road_width / 2 + i * pitch
        streets["children"].append(slab(f"Road EW {i}", [0, 0.02, c], [extent, 0.04, road_width], "#303236", AREA_ROAD))
        for j in range(blocks):
            z0 = -half + road_width + j * pitch + block_size / 2
            streets["children"].append(
                slab(f"Road NS {i}-{j}", [c, 0.02, z0], [road_width, 0.04, block_size], "#303236", AREA_ROAD))
    city["children"].append(streets)

    # The helipad's block, on the city's south edge below the start, is kept clear of buildings.
    helipad_block = (blocks // 2, 0)
    blocks_obj = {"name": "Blocks", "children": []}
    lamps = {"name": "Lamps", "children": []}
    lamp_index = 0
    garages = []
    for bx in range(blocks):
        for bz in range(blocks):
            x0 = -half + road_width + bx * pitch
            z0 = -half + road_width + bz * pitch
            cx, cz = x0 + block_size / 2, z0 + block_size / 2
            block = {"name": f"Block {bx}-{bz}", "children": []}
            # The block's pavement: walkable, raised a little above the road.
            block["children"].append(slab("Sidewalk", [cx, 0.1, cz], [block_size, 0.2, block_size], "#9A9A96",
                                          AREA_WALKABLE))
            # Two to four buildings inside the sidewalk ring.
            inner = block_size - 2 * sidewalk_width
            split = rnd.choice([1, 2])
            for k in range(split):
                for m in range(split):
                    w = inner / split - 2.0
                    d = inner / split - 2.0
                    px = x0 + sidewalk_width + (k + 0.5) * inner / split
                    pz = z0 + sidewalk_width + (m + 0.5) * inner / split
                    h = rnd.choice([8, 10, 14, 18, 24, 30, 40, 55])
                    shade = rnd.randint(0, 5)
                    color = ["#B08D74", "#8F9AA8", "#C9C2B0", "#7E6F68", "#A4B3B8", "#D0B49F"][shade]
                    climbable = rnd.random() > 0.15
                    slot = [g for g in GARAGES if g[1] == (bx, bz) and g[2] == (k, m) and split == 2]
                    if slot:
                        number, _, _, faces = slot[0]
                        garages.append(garage(f"Garage {number}", number, [px, 0.1, pz + faces * d / 2], faces))
                        continue
                    # Drawn all the same, so that every other block keeps the buildings of its seed.
                    if (bx, bz) != helipad_block:
                        block["children"].append(building(f"Building {k}{m}", [px, 0, pz], [w, h, d], color, climbable))
            blocks_obj["children"].append(block)
            # Lamps at the block's corners, on the sidewalk.
            for (lx, lz) in [(x0 + 1, z0 + 1), (x0 + block_size - 1, z0 + block_size - 1)]:
                # On the pavement's top, 0.1 m above the road.
                lamps["children"].append(lamp(f"Lamp {lamp_index}", [lx, 0.1, lz]))
                lamp_index += 1
    if len(garages) != len(GARAGES):
        raise SystemExit("a garage's building slot is not in the city")
    city["children"].append(blocks_obj)
    city["children"].append(lamps)
    objects.append(city)
    objects.append(city_map(city, garages))
    objects.extend(map_cameras())

    # Tagged points and anchors for later content. The player starts on the central crossing's sidewalk.
    c0 = -half + road_width + (blocks // 2) * pitch
    player_init = [c0 + 2, 0.3, c0 + 2]
    spawn = {"name": "Spawn Points", "children": [
        point("Player Init Position", "PlayerInitPosition", player_init, 0),
        point("Hospital Spawn Position", "HospitalSpawnPosition", [-half + road_width + 2, 0.3, -half + road_width + 2], 45),
        point("Police Spawn Position", "PoliceSpawnPosition", [half - road_width - 2, 0.3, half - road_width - 2], 225),
    ]}
    objects.append(spawn)
    objects.append(aim())
    objects.append(targets(c0))
    objects.extend(parked_cars(c0, road_width))
    # The saved character is made at the start position, before the rest of the scene wakes: the hero, the slim
    # one or the heavy one.
    objects.append({"name": "Player Creator", "components": [
        {"type": "PlayerCreator", "playerTemplates": ["player", "player_slim", "player_heavy"]}]})
    objects.extend(street_vehicles(c0))
    anchors = {"name": "Anchors", "children": [
        road_network(blocks, pitch, half, road_width), {"name": "Shops", "children": [clothes_shop(c0), gun_shop(c0)]}, {"name": "Garages", "children": garages}, *taxi_spots(pitch, half, road_width, block_size),
        point("Helipad", None, [c0 + block_size / 2, 0.2, -half + road_width + block_size / 2]),
    ]}
    objects.append(anchors)
    hx = -half + road_width + helipad_block[0] * pitch + block_size / 2
    hz = -half + road_width + helipad_block[1] * pitch + block_size / 2
    objects.extend(helipad((hx, hz)))
    objects.extend(police_circuit())
    objects.append(quest_coins(seed, blocks, pitch, half, road_width, block_size, sidewalk_width))
    return {"name": "SmallCity (Simple)", "generator": {"seed": seed, "blocks": blocks, "blockSize": block_size,
                                                         "roadWidth": road_width, "sidewalkWidth": sidewalk_width},
            "objects": objects}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--blocks", type=int, default=6)
    ap.add_argument("--block-size", type=float, default=40.0)
    ap.add_argument("--road-width", type=float, default=12.0)
    ap.add_argument("--sidewalk-width", type=float, default=4.0)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    doc = generate(a.seed, a.blocks, a.block_size, a.road_width, a.sidewalk_width)
    with open(a.out, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
