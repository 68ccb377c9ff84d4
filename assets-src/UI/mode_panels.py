#!/usr/bin/env python3
"""Writes the layouts of the game modes' entry panels under assets/UI/Prefabs:
the one-life challenge, the star war and the boss challenge list; also the
home page's upgrade panel, the settings dashboard of the pause page and the
cross-promotion strip, with the card backgrounds of the boss challenge list
under assets/Textures/ChallengeBoss.

Run from the repository root: python3 assets-src/UI/mode_panels.py
Same units and helpers as hud_layouts.py (720 x 1280 reference screen); texts
named "@key" are filled from the string table when a panel opens."""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hud_layouts import (ATLAS, BROWN, GOLD, OUT, WHITE, ad_badge, backdrop, button, fill, frame,  # noqa: E402
                         image, node, rect, text, write)
from home_panels import CREAM, GREEN, close_button, title_bar  # noqa: E402

PREFABS = os.path.dirname(OUT)
CARD_BACKGROUNDS = os.path.join("assets", "Textures", "ChallengeBoss")
DARK = [0.32, 0.13, 0.05, 1]
TAN = [0.93, 0.82, 0.62, 1]
SHADE = [0, 0, 0, 0.35]


def label(name, key, size, pos, box, **kw):
    """A fixed text from the string table: the object is named after its key."""
    return text(name or key, key, size, pos, box, **kw)


def key_button(name, sprite, pos, size, key, font=48, dark=False, extra_children=None):
    color = BROWN if dark else WHITE
    return button(name, ATLAS + sprite, pos, size, (extra_children or []) + [
        label(None, key, font, (0, 0), (size[0] - 40, size[1] - 20), color=color, outline=not dark)])


# One-life challenge ----------------------------------------------------------

def level_cell(i):
    """One of the eight level rewards: its number, the gems, and the passed mark."""
    col, row = i % 4, i // 4
    pos = (-210 + col * 140, 130 - row * 180)
    getted = image("getted", ATLAS + "white", (0, 0), (124, 160), color=[0.15, 0.55, 0.1, 0.6], children=[
        image("tick", ATLAS + "hud_disc", (0, 10), (64, 64), color=[0.3, 0.85, 0.3, 1], children=[
            text("ok", "OK", 26, (0, 0), (60, 40))])])
    getted["active"] = False
    return image("item", ATLAS + "white", pos, (124, 160), color=CREAM, children=[
        text("level", str(i + 1), 30, (0, 56), (100, 40), color=BROWN, outline=False),
        image("icon", ATLAS + "game_diamond", (0, 4), (64, 64)),
        text("rewards", "0", 30, (0, -50), (110, 40), color=BROWN, outline=False),
        getted])


def challenge_panel():
    grids = node("grids", rect((0, 50), (560, 360)), [], [level_cell(i) for i in range(8)])
    big = image("bigItem", ATLAS + "white", (0, -230), (560, 170), color=TAN, children=[
        text("level", "9", 34, (-240, 50), (60, 50), color=BROWN, outline=False),
        node("light", rect((-110, 0), (170, 150)), [{"type": "Image", "sprite": ATLAS + "hud_disc",
                                                      "color": [1, 0.95, 0.6, 0.7], "raycastTarget": False}]),
        image("bigIcon", ATLAS + "motor_skyglider", (-110, 0), (150, 110)),
        text("bigRewards", "", 40, (-30, -50), (160, 50), color=BROWN, align="MiddleLeft", outline=False),
        node("ShopTagNode", rect((60, 0), (220, 60)))])
    selected = image("selected", ATLAS + "white", (0, 0), (128, 164), color=[1, 0.85, 0.1, 0.45])
    start = button("challenge", ATLAS + "btn_green", (0, 0), (420, 130), [
        label(None, "@3101", 50, (-50, 0), (240, 110)),
        image("flag", ATLAS + "home_flag1", (100, 0), (56, 56)),
        text("challengeFlagCount", "x3", 38, (160, 0), (90, 60), align="MiddleLeft")])
    cont = key_button("continue", "btn_green", (0, 0), (420, 130), "@12004", 50)
    claim = key_button("getRewards", "btn_yellow", (0, 0), (420, 130), "@160002", 50, dark=True)
    cont["active"] = False
    claim["active"] = False
    buttons = node("btnNode", rect((0, -440), (420, 130)), [], [start, cont, claim])
    body = frame([title_bar("@160001", (0, 470), (460, 110)),
                  text("timelimit", "", 30, (0, 370), (560, 50), color=BROWN, outline=False),
                  node("rewards", rect((0, 250), (10, 10))),
                  grids, big, selected, buttons, close_button((300, 460))], (660, 1060), (0, -20))
    reward_show = node("rewardShow", rect((0, 0), (600, 500)), [{"type": "CanvasGroup", "alpha": 0}], [
        image("Image", ATLAS + "hud_disc", (0, 0), (460, 460), color=[1, 0.9, 0.4, 0.5]),
        image("rewardIcon", ATLAS + "motor_skyglider", (0, 0), (300, 220))])
    return node("ChallengePanel", fill(), [], [backdrop(), body, reward_show])


# Star war ----------------------------------------------------------------------

def newyear_panel():
    prize = node("prize", rect((0, 140), (560, 360)), [], [
        image("Image", ATLAS + "hud_disc", (0, 20), (320, 320), color=[1, 0.85, 0.35, 0.55]),
        image("icon", ATLAS + "motor_dragonrider", (0, 20), (300, 220)),
        image("iconDiamond", ATLAS + "game_diamond10", (0, 20), (220, 220), active=False),
        label(None, "@160006", 36, (0, -160), (520, 50), color=BROWN, outline=False)])
    play = button("challenge", ATLAS + "btn_green", (0, 0), (440, 130), [
        text("challengeText", "", 48, (0, 0), (400, 110))])
    free = button("getfree", ATLAS + "btn_green", (0, 0), (440, 130), [
        ad_badge((-160, 0)),
        text("getfreeText", "", 44, (40, 0), (320, 110))])
    free["active"] = False
    buttons = node("btnNode", rect((0, -340), (440, 130)), [], [play, free])
    body = frame([title_bar("@160003", (0, 440), (460, 110)),
                  text("rewardTips", "", 32, (0, 350), (580, 60), color=BROWN, outline=False),
                  prize,
                  text("lotteryTimes", "", 32, (0, -110), (560, 50), color=GREEN, outline=False),
                  text("countdown", "", 30, (0, -180), (560, 50), color=BROWN, outline=False),
                  buttons, close_button((300, 430))], (660, 980), (0, 0))
    return node("NewyearPanel", fill(), [], [backdrop(), body])


# Boss challenge -------------------------------------------------------------------

def boss_card():
    """The card of one boss theme; the list copies it once per unlocked theme."""
    mask = node("mask1", rect((0, 0), (250, 250)), [{"type": "RectMask2D"}], [
        image("bg", ATLAS + "white", (0, 0), (250, 250), color=[0.3, 0.3, 0.35, 1])])
    reward = image("reward", ATLAS + "game_coin1", (-70, -28), (46, 46), children=[
        text("count", "0", 26, (56, 0), (80, 40), align="MiddleLeft")])
    weapon_bottom = image("weaponBottom", ATLAS + "hud_disc", (80, -28), (60, 60), color=[0.2, 0.1, 0.05, 0.6])
    weapon = image("weapon", ATLAS + "weapon_rifle", (80, -28), (52, 52))
    win = image("win", ATLAS + "white", (0, 0), (250, 250), color=[0.1, 0.5, 0.1, 0.5], children=[
        image("tick", ATLAS + "hud_disc", (0, 40), (80, 80), color=[0.3, 0.85, 0.3, 1], children=[
            text("ok", "OK", 30, (0, 0), (70, 50))])])
    win["active"] = False
    play = key_button("play", "btn_green", (0, -90), (200, 64), "@160005", 34)
    card = image("ChallengeBossItem", ATLAS + "panel_frame", (0, 0), (260, 260), sliced=True, children=[
        mask,
        image("icon", ATLAS + "boss_icon_car", (0, 8), (120, 120)),
        image("shade", ATLAS + "white", (0, 82), (250, 56), color=SHADE),
        text("level", "", 28, (0, 82), (240, 50)),
        reward, weapon_bottom, weapon, win, play])
    card["active"] = False
    return card


def challenge_boss_panel():
    grids = node("BossGrids", rect((0, -40), (560, 860)),
                 [{"type": "GridLayoutGroup", "cellSize": [260, 260], "spacing": [24, 14],
                   "constraint": "FixedColumnCount", "constraintCount": 2, "childAlignment": "UpperCenter"}],
                 [boss_card()])
    body = frame([title_bar("@160004", (0, 500), (460, 110)), grids, close_button((300, 490))],
                 (660, 1100), (0, -20))
    return node("ChallengeBossPanel", fill(), [], [backdrop(), body])


# Home page upgrade panel ----------------------------------------------------------

def upgrade_button(name, icon, x):
    coin = image("coin", ATLAS + "game_coin", (-50, -58), (40, 40))
    ads = ad_badge((-50, -58))
    ads["name"] = "ads"
    ads["active"] = False
    return button(name, ATLAS + "btn_yellow", (x, 0), (250, 190), [
        text("name", "", 26, (0, 70), (230, 40), color=BROWN, outline=False),
        image("icon", ATLAS + icon, (-50, 8), (100, 80)),
        text("desc", "Lv.1", 30, (60, 20), (120, 44), color=BROWN, align="MiddleLeft", outline=False),
        image("levelup", ATLAS + "hud_arrow_up", (60, -20), (34, 34)),
        coin, ads,
        text("price", "0", 32, (40, -58), (140, 44), align="MiddleLeft")])


def game_attribute_panel():
    """The two upgrade buttons at the bottom of the home page."""
    return node("GameAttributePanel", rect((0, 330), (560, 200), anchor=(0.5, 0)), [], [
        image("Image", ATLAS + "white", (0, 0), (560, 200), color=[0, 0, 0, 0.25]),
        label(None, "@160013", 28, (0, 118), (300, 40)),
        upgrade_button("weapon", "weapon_rifle", -140),
        image("arrow", ATLAS + "hud_arrow_up", (0, 0), (30, 30)),
        upgrade_button("motor", "motor_scooter", 140)])


# Settings dashboard ---------------------------------------------------------------

def switch_row(name, key, icon, y):
    """One on/off row: an icon, its name and a track whose knob slides left (off) or right (on)."""
    track = node("switchBg", rect((0, 0), (150, 70)),
                 [{"type": "Image", "sprite": ATLAS + "btn_gray", "imageType": "Sliced",
                   "color": [106 / 255, 239 / 255, 103 / 255, 1], "raycastTarget": True}])
    knob = image("dot", ATLAS + "hud_disc", (40, 0), (58, 58), color=WHITE)
    return node(name, rect((0, y), (520, 80)), [], [
        image("icon", ATLAS + "hud_disc", (-225, 0), (40, 40), color=GOLD),
        label(None, key, 34, (-40, 0), (260, 60), color=BROWN, align="MiddleLeft", outline=False),
        node("switchNode", rect((170, 0), (150, 70)), [], [track, knob])])


def setting_dashboard():
    """The music, sound and vibration switches and the steering sensitivity slider (knob x -210 to 210)."""
    slider = node("sensitivityRow", rect((0, -110), (520, 110)), [], [
        label(None, "@160011", 30, (0, 34), (500, 40), color=BROWN, outline=False),
        node("sensitivity", rect((0, -20), (460, 36)),
             [{"type": "Image", "sprite": ATLAS + "hud_track", "imageType": "Sliced", "color": WHITE,
               "raycastTarget": True}], [
                 image("middle", ATLAS + "white", (0, 0), (4, 30), color=[1, 1, 1, 0.6]),
                 image("sensitivityDot", ATLAS + "hud_disc", (0, 0), (56, 56), color=GOLD)])])
    return node("SettingDashboard", fill(), [], [
        image("bg", ATLAS + "white", (0, 0), (560, 320), color=[1, 1, 1, 0.35]),
        switch_row("musicNode", "@160008", "signin_coin", 110),
        switch_row("soundNode", "@160009", "signin_gem", 25),
        {**switch_row("vibrationNode", "@160010", "icon_urgent_boost", -60), "active": False},
        slider])


# Cross-promotion strip -------------------------------------------------------------

def more_game():
    """The "more games" tile beside the home page: one promoted game's icon and a badge."""
    return node("MoreGame", rect((0, 0), (150, 170)), [{"type": "CustomButton"}], [
        image("frame", ATLAS + "panel_frame", (0, 0), (150, 170), sliced=True),
        image("icon", ATLAS + "theme_icon_starwar", (0, 12), (110, 110)),
        label(None, "@160014", 22, (0, -64), (140, 36), color=BROWN, outline=False),
        image("dot", ATLAS + "hud_disc", (62, 72), (30, 30), color=[0.92, 0.18, 0.16, 1])])


# Card backgrounds ------------------------------------------------------------------

BOSS_COLOURS = {"car": ((200, 80, 40), (90, 30, 20)), "copter": ((60, 140, 210), (20, 40, 90)),
                "beast": ((120, 170, 60), (30, 70, 30)), "tank": ((150, 140, 90), (60, 55, 35)),
                "drone": ((150, 90, 210), (50, 25, 90)), "fighter": ((80, 170, 200), (20, 60, 80)),
                "dragon": ((220, 60, 60), (80, 15, 30))}


def png(path, width, height, pixel):
    rows = b"".join(b"\0" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def card_background(path, top, bottom, size=128):
    """A vertical gradient crossed by light diagonal speed stripes."""
    def pixel(x, y):
        t = y / (size - 1)
        stripe = 28 if ((x + y) // 12) % 3 == 0 else 0
        return tuple(min(255, int(a + (b - a) * t) + stripe) for a, b in zip(top, bottom))
    png(path, size, size, pixel)


def write_card_backgrounds():
    os.makedirs(CARD_BACKGROUNDS, exist_ok=True)
    for kind, (top, bottom) in BOSS_COLOURS.items():
        card_background(os.path.join(CARD_BACKGROUNDS, "bg_%s.png" % kind), top, bottom)


if __name__ == "__main__":
    write("ChallengePanel", challenge_panel(), PREFABS)
    write("NewyearPanel", newyear_panel(), PREFABS)
    write("ChallengeBossPanel", challenge_boss_panel(), PREFABS)
    write("GameAttributePanel", game_attribute_panel(), PREFABS)
    write("SettingDashboard", setting_dashboard(), PREFABS)
    write("MoreGame", more_game(), PREFABS)
    write_card_backgrounds()
