#!/usr/bin/env python3
"""Writes the remaining run-end panel layouts: the challenge-boss and one-life
continue offers, the boss-defeated reward, the star-war lottery and the strip
of one-life levels the one-life offer shows.

Run from the repository root: python3 assets-src/UI/hud_panels_more.py
Same units and helpers as hud_layouts.py (720 x 1280 reference screen)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hud_layouts import (ATLAS, BROWN, GOLD, OUT, WHITE, ad_badge, backdrop, button, fill, frame,  # noqa: E402
                         image, node, rect, text, text_c, write)

ORANGE = [0.98, 0.62, 0.15, 1]
DARK = [0.32, 0.13, 0.05, 1]
GREY = [0.85, 0.85, 0.85, 1]
SOFT = [0.7, 0.35, 0.1, 1]


def text_button(name, key, pos, size=(360, 90), color=GREY, font=40):
    """A plain text that answers a click (the late "no thanks" look)."""
    n = node(name, rect(pos, size), text_c(key, font, color=color) + [{"type": "CustomButton"}])
    n["components"][0]["raycastTarget"] = True
    return n


def badge(name, pos, size=(84, 48), label="AD"):
    """A small yellow tag on a button (the ad mark, or a multiplier)."""
    b = ad_badge(pos)
    b["name"] = name
    b["transform"] = rect(pos, size)
    b["children"][0]["transform"] = rect((0, 0), size)
    b["children"][0]["components"][0]["text"] = label
    return b


def countdown(pos, box=(170, 150), font=110):
    """The eleven digits of the ten-second countdown, 10 showing first."""
    return node("countDown", rect(pos, box), [],
                [text(str(i), str(i), font, box=box, color=GOLD, active=(i == 10)) for i in range(11)])


def ring(pos, size=190):
    return image("ring", ATLAS + "white", pos, (size, size), color=ORANGE, children=[
        image("ringInner", ATLAS + "white", (0, 0), (size - 26, size - 26), color=DARK)])


# ---- challenge-boss continue ----------------------------------------------------

BUFFS = [("atkUp", "@20012", "buttonGreen"), ("hpUp", "@20013", "buttonGreen"),
         ("rocketMore", "@20014", "buttonGreen"), ("bossAtkDown", "@20015", "buttonYellow"),
         ("bossHpDown", "@20016", "buttonYellow")]


def buff_slot(name, key, sprite):
    """One rebirth buff: a slot whose first child is its button (ad mark and label)."""
    label_color = WHITE if sprite == "buttonGreen" else BROWN
    btn = button("button", "UI/Textures/" + sprite, (0, 0), (480, 116), [
        badge("adsIcon", (-178, 0)),
        text(key, key, 42, (44, 0), (350, 96), color=label_color, outline=(sprite == "buttonGreen"))])
    return node(name, rect((0, 0), (480, 116)), [{"type": "LayoutElement", "preferredWidth": 480,
                                                   "preferredHeight": 116}], [btn])


def challenge_boss_continue_panel():
    """Three of the five rebirth buffs, each for a rewarded video, under the countdown."""
    body = [text("@20011", "@20011", 48, (0, 430), (580, 90), color=BROWN, outline=False),
            ring((0, 280))]
    continues = node("continues", rect((0, 0), (560, 400)),
                     [{"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter",
                       "childControlWidth": False, "childControlHeight": False,
                       "childForceExpandWidth": False, "childForceExpandHeight": False}],
                     [buff_slot(*b) for b in BUFFS])
    buttons = node("buttons", rect((0, -110), (640, 720)), [], [
        continues, text_button("@12005", "@12005", (0, -320))])
    return node("GameSceneChallengeBossContinuePanel", fill(), [], [
        backdrop(), frame(body, (640, 1040), (0, 0)), countdown((0, 280)), buttons])


# ---- one-life continue ----------------------------------------------------------

def challenge_levels_info():
    """The strip of the nine one-life levels: a dot per level, the final reward at its end."""
    nodes = []
    for k in range(9):
        x = -262 + k * 56
        nodes.append(node("level%d" % (k + 1), rect((x, 0), (44, 44)), [], [
            image("dot", ATLAS + "white", (0, 0), (30, 30), color=[0.55, 0.5, 0.45, 1]),
            text("num", str(k + 1), 20, (0, -36), (44, 28), color=BROWN, outline=False)]))
    nodes.append(image("challengeRewardIcon", ATLAS + "motor_scooter", (248, 6), (64, 64)))
    nodes.append(text("deathMark", "", 30, (0, 40), (60, 40), color=[0.9, 0.2, 0.15, 1]))
    return node("ChallengeLevelsInfo", rect((0, 0), (600, 110)), [], nodes)


def one_life_continue_panel():
    """The one-life offer: the level reached, the strip of levels, a paid continue or the way home."""
    part1 = node("part1", rect((0, 0), (640, 900)), [], [
        text("level", "", 56, (0, 370), (580, 90), color=BROWN, outline=False),
        image("Image", ATLAS + "theme_icon_challenge", (0, 210), (190, 190)),
        node("LevelsInfoNode", rect((0, 40), (600, 110))),
    ])
    cont = button("continue", "UI/Textures/buttonGreen", (0, 0), (440, 140), [
        text("@12004", "@12004", 54, (36, 0), (300, 110)),
        ad_badge((-150, 0))])
    continue_node = node("continueNode", rect((0, -170), (600, 380)), [], [
        cont,
        text("challengeTimes", "", 36, (0, -115), (560, 60), color=SOFT, outline=False),
        text_button("nothanks", "@12005", (0, -215))])
    end_node = node("endNode", rect((0, -170), (600, 200)), [], [
        button("endChallenge", "UI/Textures/buttonYellow", (0, 0), (440, 130), [
            text("@26030", "@26030", 50, (0, 0), (400, 110), color=BROWN, outline=False)])])
    return node("GameSceneChallengeContinuePanel", fill(), [], [
        backdrop(), frame([part1, continue_node, end_node], (640, 960), (0, 0))])


# ---- boss defeated --------------------------------------------------------------

def defeat_boss_panel():
    """The boss's reward: its big picture, the amount, and once or twice."""
    decor = [image("glow", ATLAS + "white", (0, 250), (280, 280), color=[1, 0.9, 0.5, 0.45])]
    circle = node("circle", rect((0, 560), (460, 150)),
                  [{"type": "Image", "color": WHITE, "raycastTarget": False, "sprite": "UI/Textures/buttonYellow",
                    "imageType": "Sliced"}],
                  [node("title", rect((0, 0), (440, 140)), [], [
                      text("@20007", "@20007", 48, (0, 20), (420, 70), color=BROWN, outline=False),
                      text("level", "", 30, (0, -34), (420, 44), color=SOFT, outline=False)])])
    reward = node("reward", rect((0, -50), (400, 80)), [], [
        text("count", "+0", 56, (60, 0), (200, 80), color=GOLD, align="MiddleLeft"),
        image("icon", ATLAS + "game_diamond", (-80, 0), (68, 68))])
    getfree = button("getfree", "UI/Textures/buttonGreen", (0, -230), (420, 130), [
        badge("double", (-150, 0), label="x2"),
        image("reward", ATLAS + "game_diamond", (-50, 0), (64, 64)),
        text("getfreeCount", "0", 52, (86, 0), (180, 100), align="MiddleLeft")])
    return node("GameSceneDefeatBossPanel", fill(), [], [
        backdrop(), frame(decor, (640, 900), (0, 0)), circle,
        image("bigReward", ATLAS + "game_diamond10", (0, 250), (220, 180)),
        text("weaponName", "", 40, (0, 80), (560, 60), color=BROWN, outline=False),
        node("tag", rect((0, 25), (300, 50))),
        reward,
        node("ShareBox", rect((0, -125), (10, 10))),
        getfree,
        text_button("@12005", "@12005", (0, -385), (360, 80))])


def shop_tag():
    """An item's feature tag: a small pill with the feature's name."""
    return image("ShopTag", "UI/Textures/buttonYellow", (0, 0), (260, 50), sliced=True, children=[
        text("des", "", 30, (0, 0), (240, 44), color=BROWN, outline=False)])


# ---- star-war lottery -----------------------------------------------------------

def lottery_box(i):
    """A box: its closed look first, its opened look (icon and count) second."""
    closed = image("box", ATLAS + "white", (0, 0), (170, 170), color=ORANGE, children=[
        image("lid", ATLAS + "white", (0, 45), (170, 26), color=[0.8, 0.35, 0.08, 1]),
        text("mark", "?", 80, (0, -14), (120, 110), color=WHITE)])
    opened = image("opened", ATLAS + "white", (0, 0), (170, 170), color=[1, 0.95, 0.8, 1], active=False,
                   children=[image("icon", ATLAS + "game_coin", (0, 18), (96, 96)),
                             text("count", "", 34, (0, -56), (160, 48), color=BROWN, outline=False)])
    # The box takes the touch itself: its pictures under it do not.
    touch = {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True}
    return node("node", rect((0, 0), (170, 170)), [touch], [closed, opened])


def lottery_result_panel():
    """The star-war prize draw: the grand prize on top, six boxes, and the ways on."""
    big = node("bigReward", rect((0, 330), (600, 260)), [], [
        image("light", ATLAS + "white", (0, 0), (230, 230), color=[1, 0.9, 0.45, 0.55]),
        image("image", ATLAS + "white", (0, 0), (200, 200), color=[1, 0.98, 0.9, 1]),
        image("rewardIcon", ATLAS + "game_diamond5", (0, 0), (180, 136)),
        image("rewardGetted", ATLAS + "white", (90, -90), (40, 40), color=[0.29, 0.8, 0.29, 1], active=False)])
    grids = node("grids", rect((0, 0), (570, 380)),
                 [{"type": "GridLayoutGroup", "cellSize": [170, 170], "spacing": [30, 30],
                   "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": "MiddleCenter"}],
                 [lottery_box(i) for i in range(6)])
    part1 = node("part1", rect((0, 0), (660, 1120)), [], [
        big,
        text("@20007", "@20007", 52, (0, 495), (580, 80), color=BROWN, outline=False),
        text("probabilityTips", "", 34, (0, 178), (600, 56), color=SOFT, outline=False),
        image("lotteryFrame", ATLAS + "white", (0, -60), (610, 410), color=[0.95, 0.85, 0.65, 1],
              children=[grids]),
        text("lotteryTips", "", 40, (0, -330), (580, 70), color=BROWN, outline=False),
    ])
    lottery_again = button("getfreeLottery", "UI/Textures/buttonGreen", (0, -360), (440, 120), [
        badge("Image", (-160, 0)),
        text("@29011", "@29011", 44, (50, 0), (300, 100))])
    try_again = button("getfreeTryAgain", "UI/Textures/buttonGreen", (0, -360), (440, 120), [
        badge("Image", (-160, 0)),
        text("getfreeTryAgainText", "", 44, (50, 0), (300, 100))])
    challenge = button("challenge", "UI/Textures/buttonGreen", (0, -360), (440, 120), [
        text("challengeText", "", 44, (0, 0), (400, 100))])
    return node("GameSceneLotteryResultPanel", fill(), [], [
        backdrop(), frame([part1, lottery_again, try_again, challenge], (660, 1120), (0, 0)),
        node("ShareBox", rect((0, -560), (10, 10)), active=False),
        text_button("nothanks", "@29013", (0, -470), (360, 80))])


if __name__ == "__main__":
    write("GameSceneChallengeBossContinuePanel", challenge_boss_continue_panel())
    write("GameSceneChallengeContinuePanel", one_life_continue_panel())
    write("ChallengeLevelsInfo", challenge_levels_info(), os.path.dirname(OUT))
    write("GameSceneDefeatBossPanel", defeat_boss_panel())
    write("GameSceneLotteryResultPanel", lottery_result_panel())
    write("ShopTag", shop_tag(), os.path.dirname(OUT))
