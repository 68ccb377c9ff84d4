#!/usr/bin/env python3
"""Writes the run-end panel layouts under assets/UI/Prefabs/GameScene.

Run from the repository root: python3 assets-src/UI/hud_layouts.py
Canvas units of the 720 x 1280 reference screen; texts named "@key" are
filled from the string table when a panel opens."""
import json
import os

OUT = os.path.join("assets", "UI", "Prefabs", "GameScene")
ATLAS = "UI/game:"
WHITE = [1, 1, 1, 1]
BROWN = [0.45, 0.2, 0.08, 1]
GOLD = [1, 0.85, 0.2, 1]


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def fill():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "offsetMin": [0, 0], "offsetMax": [0, 0]}


def node(name, transform, components=None, children=None, active=True):
    n = {"name": name, "layer": 5, "transform": transform, "components": components or []}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def text_c(text, size, color=WHITE, align="MiddleCenter", bold=True, outline=True):
    c = [{"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": align,
          "raycastTarget": False, "horizontalOverflow": "Wrap", "verticalOverflow": "Overflow",
          "resizeTextForBestFit": True, "resizeTextMinSize": max(12, size // 2), "resizeTextMaxSize": size,
          "fontStyle": "Bold" if bold else "Normal"}]
    if outline:
        c.append({"type": "Outline", "effectColor": [0.1, 0.05, 0.02, 0.8], "effectDistance": [2, -2]})
    return c


def text(name, txt, size, pos=(0, 0), box=(560, 80), active=True, **kw):
    return node(name, rect(pos, box), text_c(txt, size, **kw), active=active)


def image(name, sprite, pos=(0, 0), size=(100, 100), color=WHITE, children=None, sliced=False, active=True):
    c = {"type": "Image", "color": color, "raycastTarget": False}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    return node(name, rect(pos, size), [c], children, active)


def button(name, sprite, pos, size, children, extra=None):
    comps = [{"type": "Image", "color": WHITE, "raycastTarget": True, "sprite": sprite, "imageType": "Sliced"},
             {"type": "CanvasGroup"}, {"type": "CustomButton"},
             {"type": "Shadow", "effectColor": [0, 0, 0, 0.45], "effectDistance": [0, -6]}]
    return node(name, rect(pos, size), comps + (extra or []), children)


def backdrop():
    # Reaches past the safe area the panels sit in, so notches and rounded corners are dimmed too.
    dim = fill()
    dim["offsetMin"], dim["offsetMax"] = [-400, -400], [400, 400]
    return node("bg", dim, [{"type": "Image", "color": [0.04, 0.04, 0.08, 0.7], "raycastTarget": True}])


def frame(children, size=(640, 820), pos=(0, 40)):
    return node("frame", rect(pos, size),
                [{"type": "Image", "color": WHITE, "raycastTarget": True, "sprite": ATLAS + "panel_frame",
                  "imageType": "Sliced"},
                 {"type": "Shadow", "effectColor": [0, 0, 0, 0.5], "effectDistance": [0, -10]}], children)


def ad_badge(pos):
    return image("adsIcon", ATLAS + "btn_yellow", pos, (84, 48), sliced=True,
                 children=[text("adText", "AD", 28, box=(84, 48), color=BROWN, outline=False)])


def continue_panel():
    # The continue button sits at the centre of the screen, outside the
    # swinging frame, so it answers from the first frame the panel is up.
    digits = [text(str(i), str(i), 130, box=(200, 180), color=GOLD, active=(i == 10)) for i in range(11)]
    part1 = node("part1", rect((0, 0), (640, 900)), [], [
        node("title", rect((0, 385), (580, 80)), [], [
            text("@12004", "@12004", 56, (0, 0), (580, 80), color=BROWN, outline=False)]),
        image("Image", ATLAS + "hud_disc", (0, 232), (204, 204), color=[0.98, 0.62, 0.15, 1], children=[
            image("ring", ATLAS + "hud_disc", (0, 0), (172, 172), color=[0.32, 0.13, 0.05, 1])]),
        node("countDown", rect((0, 232), (200, 180)), [], digits),
        text("desc", "", 28, (0, -120), (560, 50), color=BROWN, outline=False),
        node("countDownValue", rect((0, 232), (10, 10))),
        node("coinCollect", rect((0, 92), (400, 70)), [], [
            image("coin", ATLAS + "game_coin", (-90, 0), (60, 60)),
            text("coinCount", "+0", 48, (50, 0), (220, 70), color=GOLD, align="MiddleLeft")]),
    ])
    cont = button("continue", ATLAS + "btn_green", (0, 0), (440, 140), [
        text("continueText", "@12004", 54, (46, 0), (280, 110)),
        ad_badge((-150, 0))])
    nothanks = node("nothanks", rect((0, -330), (360, 90)),
                    text_c("@12005", 40, color=[0.85, 0.85, 0.85, 1]) + [{"type": "CustomButton"}])
    nothanks["components"][0]["raycastTarget"] = True
    return node("GameSceneContinuePanel", fill(), [], [backdrop(), frame([part1], (640, 900), (0, 0)), cont,
                                                      nothanks])


def line(prefix, icon, y):
    """One defeat line: icon, count, bonus label, arrow and coins."""
    return [
        image(prefix + "Icon", ATLAS + icon, (-230, y), (64, 64)),
        text(prefix + "Count", "x 0", 38, (-130, y), (130, 60), color=BROWN, align="MiddleLeft", outline=False),
        text(prefix + "Text", "", 24, (10, y), (170, 60), color=[0.7, 0.35, 0.1, 1], outline=False),
        image(prefix + "Arrow", ATLAS + "hud_arrow_up", (110, y), (30, 30)),
        image(prefix + "Coin", ATLAS + "game_coin", (150, y), (44, 44)),
        text(prefix + "Reward", "0", 38, (240, y), (130, 60), color=BROWN, align="MiddleLeft", outline=False),
    ]


def rename(nodes, names):
    for n, new in zip(nodes, names):
        if new:
            n["name"] = new
    return nodes


def slider(zones):
    """The swinging multiplier: a track of coloured zones and an arrow handle."""
    red, orange, green = [0.93, 0.32, 0.29, 1], [1, 0.42, 0, 1], [0.29, 0.93, 0.29, 1]
    lo, hi = zones
    width = 520
    segs = [(0, lo, red), (lo, 0.45, orange), (0.45, 0.55, green), (0.55, hi, orange), (hi, 1, red)]
    track = [image("zone%d" % i, ATLAS + "white", ((a + b) / 2 * width - width / 2, 0), ((b - a) * width, 30), color=c)
             for i, (a, b, c) in enumerate(segs)]
    labels = [text("x%d" % i, t, 24, ((a + b) / 2 * width - width / 2, 0), (80, 34), outline=True)
              for i, (a, b, t) in enumerate([(0, lo, "x2"), (lo, 0.45, "x%d" % zones_mid[zones]),
                                             (0.45, 0.55, "x%d" % zones_top[zones]),
                                             (0.55, hi, "x%d" % zones_mid[zones]), (hi, 1, "x2")])]
    arrow = image("sliderArrow", ATLAS + "hud_pointer", (0, 44), (44, 44))
    groove = image("track", ATLAS + "hud_track", (0, 0), (width + 28, 48), sliced=True)
    return node("MultipleSlider", rect((0, -120), (width, 34)),
                [{"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1, "interactable": False}],
                [groove] + track + labels + [arrow])


zones_mid = {(0.3, 0.7): 5, (0.35, 0.65): 3}
zones_top = {(0.3, 0.7): 8, (0.35, 0.65): 4}


def heading(key):
    return node("circle", rect((0, 560), (420, 150)),
                [{"type": "Image", "color": WHITE, "raycastTarget": False, "sprite": ATLAS + "btn_yellow",
                  "imageType": "Sliced"}],
                [text("title", key, 50, (0, 0), (390, 110), color=BROWN, outline=False)])


def claim_buttons(icon, count_name, icon_name):
    getfree = button("getfree", ATLAS + "btn_green", (0, -280), (420, 130), [
        ad_badge((-150, 0)),
        image(icon_name, ATLAS + icon, (-60, 0), (64, 64)),
        text(count_name, "0", 52, (90, 0), (200, 100), align="MiddleLeft")])
    # Under the frame, clear of its border.
    nothanks = node("nothanks", rect((0, -556), (360, 90)),
                    text_c("@12005", 40, color=[0.85, 0.85, 0.85, 1]) + [{"type": "CustomButton"}])
    nothanks["components"][0]["raycastTarget"] = True
    return getfree, nothanks


def result_panel():
    kill = rename(line("kill", "icon_urgent_beat", 60),
                  ["typeIcon", "defeatCount", "killText", "killArrow", None, "defeatReward"])
    car = rename(line("vehicle", "boss_icon_car", -20),
                 ["vehicleIcon", "defeatVehicleCount", "vehicleText", "vehicleArrow", None, "defeatVehicleReward"])
    part1 = node("part1", rect((0, 0), (620, 900)), [], [
        node("rankNode", rect((0, 150), (560, 70)), [], [
            text("rankInfo", "1st", 44, (-150, 0), (200, 70), color=BROWN, align="MiddleLeft", outline=False),
            image("gold", ATLAS + "game_coin", (150, 0), (44, 44)),
            text("rankReward", "0", 38, (240, 0), (130, 60), color=BROWN, align="MiddleLeft", outline=False)]),
        node("node", rect((0, 0), (620, 200)), [], kill + car),
        node("ShowGradePercentage", rect((0, -80), (400, 60)), [], [
            image("gradeIcon", ATLAS + "T_青铜", (-120, 0), (56, 56)),
            text("info", "+0%", 36, (40, 0), (220, 60), color=[0.2, 0.6, 0.15, 1], align="MiddleLeft",
                 outline=False)]),
        node("flagRewardNode", rect((210, 250), (90, 90)), [], [
            image("flagIcon", ATLAS + "home_flag1", (0, 0), (70, 70)),
            text("flagCount", "+1", 30, (0, -54), (90, 40))]),
        image("Image", ATLAS + "game_coin5", (-120, 265), (120, 100)),
        image("coinIcon", ATLAS + "game_coin", (-42, 265), (60, 60)),
        text("coinCount", "+0", 60, (100, 265), (200, 90), color=GOLD, align="MiddleLeft"),
        slider((0.3, 0.7)),
        text("multiple", "x2", 44, (0, -180), (200, 60), color=[0.9, 0.35, 0.1, 1]),
        node("ShareBox", rect((0, -400), (10, 10))),
    ])
    getfree, nothanks = claim_buttons("game_coin", "getfreeCount", "getfreeCoin")
    return node("GameSceneResultPanel", fill(), [], [backdrop(), frame([part1, getfree], (640, 960), (0, -20)),
                                                    heading("@13008"), nothanks])


def blood_groove():
    """The player's HP bar at the top left, under the level info bar."""
    group = {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False}
    root_node = image("rootNode", "UI/Textures/GameScene/hpbar_frame", (0, 0), (300, 44), children=[
        node("HPImage", rect((0, 0), (288, 32)),
             [{"type": "Image", "sprite": "UI/Textures/GameScene/hpbar_fill", "imageType": "Filled",
               "fillMethod": "Horizontal", "fillOrigin": 0, "raycastTarget": False,
               "color": [0.35, 0.95, 0.35, 1]}]),
        text("HP", "0", 28, (0, 0), (280, 40))])
    root = node("GameSceneBloodGroove", rect((190, -210), (300, 44), anchor=(0, 1)), [group], [root_node])
    return root


def pause_panel():
    """The pause page: a pause sign, the settings dashboard's place, and the two ways out."""
    sign = node("pauseSign", rect((0, 300), (160, 160)), [], [
        image("barLeft", ATLAS + "btn_yellow", (-32, 0), (44, 130), sliced=True),
        image("barRight", ATLAS + "btn_yellow", (32, 0), (44, 130), sliced=True)])
    dashboard = node("DashboardNode", rect((0, 40), (560, 320)))
    cont = button("continue", ATLAS + "btn_green", (0, -200), (420, 120), [
        text("@12004", "@12004", 50, (0, 0), (380, 100))])
    home = button("mainMenu", ATLAS + "btn_yellow", (0, -340), (420, 120), [
        text("@26030", "@26030", 46, (0, 0), (380, 100), color=BROWN, outline=False)])
    return node("PausePanel", fill(), [], [backdrop(), frame([sign, dashboard, cont, home], (640, 860), (0, 0))])


def challenge_result_panel():
    """A cleared one-life level: its number, the levels still to win, and one button."""
    circle = node("circle", rect((0, 560), (420, 150)),
                  [{"type": "Image", "color": WHITE, "raycastTarget": False, "sprite": ATLAS + "btn_yellow",
                    "imageType": "Sliced"}],
                  [text("@26032", "@26032", 56, (0, 0), (390, 110), color=BROWN, outline=False)])
    body = [
        text("title", "", 56, (0, 280), (580, 90), color=BROWN, outline=False),
        image("Image", ATLAS + "theme_icon_challenge", (0, 90), (220, 220)),
        text("desc", "", 36, (0, -110), (560, 130), color=BROWN, outline=False),
        button("confirm", ATLAS + "btn_green", (0, -290), (420, 130), [
            text("confirmDesc", "", 48, (0, 0), (390, 110))]),
        node("ShareBox", rect((0, -400), (10, 10))),
    ]
    return node("GameSceneChallengeResultPanel", fill(), [], [backdrop(), frame(body, (640, 820), (0, 0)), circle])


def gem_result_panel():
    """A won bonus or boss level: the gems of the run and their multiplier."""
    part1 = node("part1", rect((0, 0), (620, 900)), [], [
        image("Image", ATLAS + "game_diamond10", (0, 200), (220, 180)),
        image("gemIcon", ATLAS + "game_diamond", (-80, 40), (64, 64)),
        text("gemCount", "+0", 60, (60, 40), (200, 90), color=[0.45, 0.85, 1, 1], align="MiddleLeft"),
        slider((0.35, 0.65)),
        text("multiple", "x2", 44, (0, -180), (200, 60), color=[0.9, 0.35, 0.1, 1]),
    ])
    getfree, nothanks = claim_buttons("game_diamond", "getfreeCount", "getfreeGem")
    circle = node("circle", rect((0, 560), (420, 150)),
                  [{"type": "Image", "color": WHITE, "raycastTarget": False, "sprite": ATLAS + "btn_yellow",
                    "imageType": "Sliced"}],
                  [text("title", "", 50, (0, 0), (390, 110), color=BROWN, outline=False)])
    return node("GameSceneGemResultPanel", fill(), [], [backdrop(), frame([part1, getfree], (640, 960), (0, -20)),
                                                       circle, nothanks])


def drag_overlay():
    """The dim over a frozen run with the dragging finger; touches go through."""
    finger = image("Image", ATLAS + "guide_finger", (0, -260), (140, 140))
    return node("DragToControlPanel", fill(),
                [{"type": "Image", "color": [0.04, 0.04, 0.08, 0.3], "raycastTarget": False},
                 {"type": "CanvasGroup", "interactable": False, "blocksRaycasts": False}], [finger])


def gunsight():
    """The crosshair over the treasure box in hang time."""
    red = [1, 0.25, 0.2, 1]
    cross = node("gunsight", rect((0, 0), (160, 160)), [], [
        image("ringTop", ATLAS + "white", (0, 60), (10, 40), color=red),
        image("ringBottom", ATLAS + "white", (0, -60), (10, 40), color=red),
        image("ringLeft", ATLAS + "white", (-60, 0), (40, 10), color=red),
        image("ringRight", ATLAS + "white", (60, 0), (40, 10), color=red),
        image("dot", ATLAS + "hud_disc", (0, 0), (16, 16), color=red)])
    return node("GameSceneGunsight", fill(), [{"type": "CanvasGroup", "alpha": 0, "interactable": False,
                                               "blocksRaycasts": False}], [cross])


def write(name, layout, folder=OUT):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(layout, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("GameSceneContinuePanel", continue_panel())
    write("GameSceneResultPanel", result_panel())
    write("GameSceneBloodGroove", blood_groove())
    write("PausePanel", pause_panel(), os.path.dirname(OUT))
    write("GameSceneChallengeResultPanel", challenge_result_panel())
    write("GameSceneGemResultPanel", gem_result_panel())
    write("DragToControlPanel", drag_overlay(), os.path.dirname(OUT))
    write("GameSceneGunsight", gunsight())
