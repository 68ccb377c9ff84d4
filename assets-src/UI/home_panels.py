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
                         image, node, rect, text, write)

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


def task_row(index, y):
    """One daily task: what to do, how far the player got, the coins and the claim button."""
    claim = button("claim", ATLAS + "btn_green", (190, 0), (170, 80), [
        image("coin", ATLAS + "game_coin", (-45, 0), (40, 40)),
        text("reward", "0", 34, (25, 0), (90, 60), align="MiddleLeft")])
    return image("task%d" % index, ATLAS + "white", (0, y), (560, 150), color=CREAM, children=[
        text("desc", "", 30, (-90, 25), (360, 60), color=BROWN, align="MiddleLeft", outline=False),
        text("progress", "0/0", 28, (-90, -30), (360, 50), color=GREEN, align="MiddleLeft", outline=False),
        claim])


def task_panel():
    rows = [task_row(i + 1, 200 - i * 170) for i in range(3)]
    refresh = node("refresh", rect((0, -330), (560, 60)), [], [
        text("@6002", "@6002", 30, (-80, 0), (300, 60), color=BROWN, align="MiddleRight", outline=False),
        text("refreshTime", "00:00:00", 30, (110, 0), (200, 60), color=BROWN, align="MiddleLeft",
             outline=False)])
    more = button("refreshAds", ATLAS + "btn_green", (0, -430), (360, 110), [
        ad_badge((-130, 0)),
        text("refreshText", "New tasks", 40, (40, 0), (240, 90))])
    body = frame([title_bar("Daily Tasks", (0, 440)), *rows, refresh, more, close_button((290, 430))],
                 (640, 980), (0, 0))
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
