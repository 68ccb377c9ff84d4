#!/usr/bin/env python3
"""Writes the home and garage panel layouts under assets/UI/Prefabs: the daily
task box, the red dot of the home buttons, the in-run urgent task banner and
the trial offer of an item the player does not own.

Run from the repository root: python3 assets-src/UI/home_panels.py
Same units and helpers as hud_layouts.py (720 x 1280 reference screen); texts
named "@key" are filled from the string table when a panel opens."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hud_layouts import (ATLAS, BROWN, GOLD, OUT, ad_badge, backdrop, button, fill, frame,  # noqa: E402
                         image, node, rect, text, text_c, write)

PREFABS = os.path.dirname(OUT)
RED = [0.92, 0.18, 0.16, 1]
GREEN = [0.2, 0.6, 0.15, 1]
CREAM = [1, 0.95, 0.82, 1]


def close_button(pos):
    """The round close cross at a frame's top right corner."""
    return button("close", ATLAS + "btn_yellow", pos, (84, 84), [
        text("x", "X", 44, (0, 0), (70, 70), color=BROWN, outline=False)])


def title_bar(label, pos=(0, 0), size=(420, 110)):
    return image("title", ATLAS + "btn_yellow", pos, size, sliced=True, children=[
        text(label, label, 46, (0, 0), (size[0] - 30, size[1] - 20), color=BROWN, outline=False)])


def task_row(y):
    """One daily task: what to do, its bar and count, the gems, the complete-by-video button and the claimed stamp."""
    bar = image("fillbg", ATLAS + "hud_track", (-80, -28), (300, 30), sliced=True, children=[
        node("fillValue", rect((0, 0), (292, 22)),
             [{"type": "Image", "sprite": ATLAS + "white", "imageType": "Filled", "fillMethod": "Horizontal",
               "fillOrigin": 0, "fillAmount": 0, "raycastTarget": False, "color": GOLD}])])
    complete = button("complete", ATLAS + "btn_green", (200, -28), (170, 64), [
        image("adsIcon", ATLAS + "btn_yellow", (-52, 0), (56, 40), sliced=True,
              children=[text("adText", "AD", 22, box=(56, 40), color=BROWN, outline=False)]),
        text("@160002", "@160002", 26, (28, 0), (100, 52))])
    getted = image("getted", ATLAS + "hud_disc", (200, -28), (72, 72), color=[0.25, 0.7, 0.2, 1], children=[
        text("ok", "OK", 28, (0, 0), (64, 50))])
    return node("item", rect((0, y), (560, 150)), [], [
        image("bg", ATLAS + "white", (0, 0), (560, 150), color=[223 / 255, 223 / 255, 227 / 255, 1]),
        text("description", "", 30, (-80, 30), (380, 60), color=BROWN, align="MiddleLeft", outline=False),
        bar,
        text("progress", "0/0", 24, (-80, -28), (300, 30), outline=True),
        image("Image", ATLAS + "game_diamond", (165, 34), (44, 44)),
        text("gemRewardCount", "0", 32, (240, 34), (90, 50), color=BROWN, align="MiddleLeft", outline=False),
        complete, getted])


def task_panel():
    grid = node("grid", rect((0, 110), (560, 520)), [], [task_row(170), task_row(0), task_row(-170)])
    countdown = node("countdownNode", rect((0, -250), (560, 60)), [], [
        image("countdownIcon", ATLAS + "hud_disc", (-170, 0), (40, 40), color=GOLD),
        text("countdown", "", 30, (0, 0), (460, 60), color=BROWN, outline=False)], active=False)
    refresh = button("refresh", ATLAS + "btn_green", (0, -350), (380, 110), [
        ad_badge((-140, 0)),
        text("@160017", "@160017", 40, (40, 0), (260, 90))])
    refresh["active"] = False
    nothanks = node("nothanks", rect((0, -450), (360, 80)),
                    text_c("@6006", 36, color=[0.55, 0.45, 0.4, 1], outline=False) + [{"type": "CustomButton"}],
                    active=False)
    nothanks["components"][0]["raycastTarget"] = True
    body = frame([title_bar("@160016", (0, 440)), grid, countdown, refresh, nothanks, close_button((290, 430))],
                 (640, 1000), (0, 0))
    return node("TaskPanel", fill(), [], [backdrop(), body])


def home_dot_hint():
    """The red dot on a home button with something new behind it (top right corner)."""
    dot = image("dot", ATLAS + "hud_disc", (0, 0), (36, 36), color=RED, children=[
        image("shine", ATLAS + "hud_disc", (-5, 5), (12, 12), color=[1, 1, 1, 0.8])])
    return node("HomeDotHint", rect((-12, -12), (36, 36), anchor=(1, 1)), [], [dot])


def urgent_task_panel():
    """The urgent task banner at the top of a run: the task, its icon and the count."""
    # A green wash over the icon, faded in when the task is done.
    getted = node("getted", rect((0, 0), (88, 88)), [{"type": "RawImage", "color": [0.3, 0.85, 0.3, 0],
                                                      "raycastTarget": False}])
    thumbnail = node("thumbnail", rect((-200, 0), (100, 100)), [], [
        image("iconBg", ATLAS + "hud_disc", (0, 0), (100, 100), color=[0.32, 0.13, 0.05, 1]),
        image("icon", ATLAS + "icon_urgent_beat", (0, 0), (72, 72)),
        getted])
    banner = image("banner", ATLAS + "panel_frame", (0, 0), (520, 130), sliced=True, children=[
        thumbnail,
        text("desc", "", 30, (60, 22), (380, 56), color=BROWN, align="MiddleLeft", outline=False),
        text("progress", "0/0", 30, (60, -28), (380, 50), color=GREEN, align="MiddleLeft", outline=False),
        image("gem", ATLAS + "game_diamond", (220, -28), (40, 40))])
    return node("UrgentTaskPanel", rect((0, -330), (520, 130), anchor=(0.5, 1)), [], [banner])


def trial_panel():
    """The trial offer of one item at its maximum level, with the one button its state shows."""
    item = node("item", rect((0, 150), (560, 360)), [], [
        image("quality", ATLAS + "white", (0, 40), (300, 260), color=[0.55, 0.35, 0.9, 1]),
        image("icon", None, (0, 40), (260, 220)),
        text("name", "", 40, (0, -130), (520, 60), color=BROWN, outline=False)])
    attribute = node("attribute", rect((0, -80), (560, 70)), [], [
        text("attrName", "", 30, (-170, 0), (200, 60), color=BROWN, align="MiddleLeft", outline=False),
        image("attrBarBg", ATLAS + "hud_track", (90, 0), (300, 30), sliced=True, children=[
            node("attrBar", rect((0, 0), (292, 22)),
                 [{"type": "Image", "sprite": ATLAS + "white", "imageType": "Filled", "fillMethod": "Horizontal",
                   "fillOrigin": 0, "fillAmount": 1, "raycastTarget": False, "color": GOLD}])])])
    trial = button("trial", ATLAS + "btn_green", (0, -250), (420, 130), [
        text("@2020", "@2020", 50, (0, 0), (380, 110))])
    trial_ads = button("trialAds", ATLAS + "btn_green", (0, -250), (420, 130), [
        ad_badge((-150, 0)),
        text("@2020", "@2020", 50, (40, 0), (300, 110))])
    trial_ads["active"] = False
    get = button("get", ATLAS + "btn_yellow", (0, -250), (420, 130), [
        text("getText", "Get it", 50, (0, 0), (380, 110), color=BROWN, outline=False)])
    get["active"] = False
    body = frame([title_bar("@2020", (0, 400)), item, attribute, trial, trial_ads, get, close_button((290, 390))],
                 (640, 900), (0, 0))
    return node("TrialPanel", fill(), [], [backdrop(), body])


if __name__ == "__main__":
    write("TaskPanel", task_panel(), PREFABS)
    write("HomeDotHint", home_dot_hint(), PREFABS)
    write("UrgentTaskPanel", urgent_task_panel(), PREFABS)
    write("TrialPanel", trial_panel(), PREFABS)
