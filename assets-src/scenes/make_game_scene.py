#!/usr/bin/env python3
"""Gives the game scene's layout (assets/Scenes/GameScene.prefab) its
components: the controller, the touch surface, the home page's buttons, the
corner buttons, the combo and tip banners, the cover, the world-space canvas
and the camera rig's effects. Re-running it rewrites the same layout.

    python3 assets-src/scenes/make_game_scene.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
PATH = os.path.join(ROOT, "assets", "Scenes", "GameScene.prefab")


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full_rect():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}


def image(color, raycast=True):
    return {"type": "Image", "color": list(color), "raycastTarget": raycast}


def label(text, size=28, color=(1, 1, 1, 1)):
    return {"name": "label", "layer": 5, "transform": full_rect(),
            "components": [{"type": "Text", "text": text, "fontSize": size, "color": list(color),
                            "alignment": "MiddleCenter", "raycastTarget": False,
                            "horizontalOverflow": "Wrap", "verticalOverflow": "Overflow"}]}


def find(node, name):
    if node["name"] == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def button(node, text, pos, anchor=(0.5, 0.5), size=(150, 110), color=(0.98, 0.72, 0.18, 1), active=True,
           shadow=False):
    node["transform"] = rect(anchor, pos, size)
    node["components"] = [image(color), {"type": "CustomButton"}]
    if shadow:
        node["components"].append({"type": "Shadow", "effectColor": [0, 0, 0, 0.5], "effectDistance": [0, -6]})
    node["children"] = [label(text, 26, (0.15, 0.08, 0.02, 1))]
    node["active"] = active


def main():
    with open(PATH, encoding="utf-8") as f:
        scene = json.load(f)
    scene["components"] = [{"type": "GameScene"}]

    camera = find(scene, "MainCamera")
    camera["tag"] = "MainCamera"  # Camera::main() finds the scene's camera by this tag
    camera["components"] = [c for c in camera["components"] if c["type"] == "Camera"]
    camera["components"].append({"type": "VignetteEffect", "enabled": False})
    find(scene, "MapRoot")["components"] = [{"type": "GameWorldMap"}]
    find(scene, "CameraFollow")["components"] = [{"type": "FollowCamera"}]

    # The start of the road holds the motorcycle while the track builds.
    for name, layer in (("road", 10), ("lboundary", 20), ("rboundary", 20)):
        node = find(scene, name)
        node["layer"] = layer
        node["components"] = [c for c in node["components"] if c["type"] != "BoxCollider"]
        node["components"].append({"type": "BoxCollider", "size": [1, 1, 1]})

    touch = find(scene, "WholeScreenEvent")
    touch["components"] = [image((0, 0, 0, 0)), {"type": "UGUIEvent"}]

    home = {
        # name: (text, position, shown before the home page decides)
        "signinBtn": ("Sign in", (-280, 380)),
        "taskBtn": ("Tasks", (-280, 250)),
        "exchangeBtn": ("Exchange", (-280, 120)),
        "shieldBtn": ("Shield", (-280, -10)),
        "oppoEnter": ("More fun", (-280, -140)),
        "challengeBtn": ("One life", (280, 380)),
        "newyearBtn": ("Star war", (280, 250)),
        "challengeBossBtn": ("Bosses", (280, 120)),
        "realNameBtn": ("Real name", (280, -10)),
        "dailyShareBtn": ("Share", (280, -140)),
        "playWithFriendBtn": ("Friends", (280, -270)),
        "desktopBtn": ("Desktop", (280, -400)),
    }
    for name, (text, pos) in home.items():
        button(find(scene, name), text, pos, active=False, shadow=name in ("challengeBtn", "newyearBtn"))
    find(scene, "shieldBtn")["active"] = True

    drag = find(scene, "dragTooPlay")
    drag["transform"] = rect((0.5, 0.5), (0, -420), (520, 90))
    drag["components"] = [image((0, 0, 0, 0.35), False)]
    drag["children"] = [label("Touch and drag to ride", 34)]

    # Corner buttons wait off screen (x -150) until they slide in to x 85.
    for name, text, y in (("setting", "Settings", -90), ("pause", "Pause", -90), ("back", "Back", -210)):
        button(find(scene, name), text, (-150, y), anchor=(0, 1), size=(130, 100), color=(1, 1, 1, 0.9))

    for name, pos, size in (("KillTip", (100, 300), (260, 90)), ("KillCountTip", (0, 300), (120, 120))):
        node = find(scene, name)
        node["transform"] = rect((0.5, 0.5), pos, size)
        node["components"] = [image((1, 1, 1, 0), False)]

    tips = find(scene, "gameTipsNode")
    tips["transform"] = rect((0.5, 0.5), (0, 430), (600, 90))
    tips["components"] = [image((1, 0, 0, 1), False), {"type": "CanvasGroup", "alpha": 0}]
    text = find(scene, "gameTips")
    text["transform"] = rect((0.5, 0.5), (0, 430), (580, 80))
    text["components"] = [{"type": "Text", "text": "", "fontSize": 32, "color": [1, 1, 1, 1],
                           "alignment": "MiddleCenter", "raycastTarget": False}]

    # The whole 720 x 1280 design stays on screen at any shape (taller phones
    # and tablets get more canvas, never less), and pop-ups keep out of notches.
    for comp in find(scene, "Canvas")["components"]:
        if comp["type"] == "CanvasScaler":
            comp["screenMatchMode"] = "Expand"
    find(scene, "PopupLayer")["components"] = [{"type": "SafeAreaFitter"}]

    cover = find(scene, "ConcealPage")
    cover["transform"] = full_rect()
    cover["components"] = [image((0, 0, 0, 0), False)]
    cover["active"] = False

    event_system = find(scene, "EventSystem")
    event_system["components"] = []

    if not find(scene, "SceneCanvas"):
        scene["children"].append({
            "name": "SceneCanvas", "layer": 5,
            "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                          "sizeDelta": [10, 10], "scale": [0.01, 0.01, 0.01]},
            "components": [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 0}],
            "children": []})

    with open(PATH, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
