#!/usr/bin/env python3
"""Writes the reward and activity panel layouts under assets/UI/Prefabs: the
sign-in calendar, the reward and redeem-code boxes, the daily share panel,
the quick-buy box of a motorcycle or weapon and the flag exchange shop.

Run from the repository root: python3 assets-src/UI/reward_panels.py
Same units and helpers as hud_layouts.py (720 x 1280 reference screen); texts
named "@key" are filled from the string table when a panel opens."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hud_layouts import (ATLAS, BROWN, GOLD, OUT, WHITE, ad_badge, backdrop, button, fill, frame,  # noqa: E402
                         image, node, rect, text, write)

PREFABS = os.path.dirname(OUT)
GREEN = [0.2, 0.6, 0.15, 1]
CREAM = [1, 0.95, 0.82, 1]
SLATE = [67 / 255, 77 / 255, 118 / 255, 1]
SLOT = [234 / 255, 234 / 255, 242 / 255, 1]
GEM_BLUE = [0.45, 0.85, 1, 1]
INK = [0.1, 0.05, 0.02, 0.55]


def close_button(pos):
    """The round close sign at a frame's top right corner."""
    b = button("close", ATLAS + "icon_close", pos, (84, 84), [])
    b["components"][0]["imageType"] = "Simple"  # a round icon, drawn whole, not a sliced frame
    return b


def title_bar(key, pos, size=(440, 104)):
    return image("title", ATLAS + "btn_yellow", pos, size, sliced=True, children=[
        text(key, key, 46, (0, 0), (size[0] - 40, size[1] - 20), color=BROWN, outline=False)])


def label_button(name, sprite, pos, size, key, font=46, color=WHITE, children=None):
    """A button whose label is a text key; brown on yellow, white with an outline on green."""
    dark = sprite.endswith("btn_yellow")
    label = text(key, key, font, (0, 0), (size[0] - 40, size[1] - 24), color=BROWN if dark else color,
                 outline=not dark)
    return button(name, sprite, pos, size, [label] + (children or []))


def stretch(offset_min=(0, 0), offset_max=(0, 0)):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "offsetMin": list(offset_min), "offsetMax": list(offset_max)}


def claimed_mark(size):
    """A day already claimed: the slot dims under a green seal."""
    seal = image("seal", ATLAS + "btn_green", (0, 0), (size[0] - 24, 64), sliced=True, children=[
        text("@5006", "@5006", 30, (0, 0), (size[0] - 40, 54))])
    return node("getted", stretch(), [{"type": "Image", "color": INK, "raycastTarget": False}], [seal],
                active=False)


# ---- sign-in calendar ------------------------------------------------------------


def signin_slot(index, pos, size):
    """One day of the calendar: its number, the reward's picture and amount."""
    w, h = size
    icon = node("icon", stretch((0, 40), (0, -52)),
                [{"type": "Image", "color": WHITE, "raycastTarget": False, "preserveAspect": True,
                  "sprite": ATLAS + "signin_coin"}])
    return node("item%02d" % index, rect(pos, size), [], [
        image("bg", ATLAS + "white", (0, 0), size, color=SLOT),
        text("title", "Day %d" % index, 30, (0, h / 2 - 26), (w - 16, 44), color=SLATE, outline=False),
        icon,
        text("count", "", 30, (0, -h / 2 + 24), (w - 16, 44), color=SLATE, outline=False),
        claimed_mark(size)])


def signin_claim_area():
    """Below the days: the claim buttons, the countdown to the next day or the all-claimed mark.
    The page moves and sizes the plain claim's area itself."""
    get = node("getNode", rect((-165, 90), (220, 140)), [], [
        label_button("get", ATLAS + "btn_yellow", (0, 0), (200, 120), "@5003", font=44)])
    multiple = image("multipleTag", ATLAS + "btn_yellow", (118, 88), (96, 50), sliced=True, children=[
        text("multiple", "x3", 30, (0, 0), (90, 46), color=BROWN, outline=False)])
    getfree = node("getfreeNode", rect((115, 90), (320, 140)), [], [
        button("getfree", ATLAS + "btn_green", (0, 0), (300, 120), [
            ad_badge((-100, 0)),
            image("getfreeCoin", ATLAS + "game_coin", (-22, 0), (60, 60)),
            text("getfreeCount", "0", 44, (70, 0), (130, 80), align="MiddleLeft")]),
        multiple])
    remaining = node("remainingNode", rect((0, 90), (560, 140)), [], [
        node("remainingTime", rect((0, 28), (560, 50)), [], [
            text("@5004", "@5004", 32, (0, 0), (560, 50), color=BROWN, outline=False)]),
        text("remainingTimeCount", "00:00:00", 52, (0, -30), (400, 70), color=GREEN, outline=False)],
        active=False)
    completed = text("completed", "", 40, (0, 90), (560, 100), color=GREEN, outline=False, active=False)
    return node("claim", rect((0, -385), (640, 300)), [], [get, getfree, remaining, completed])


def signin_panel():
    top = [signin_slot(i + 1, (-190 + 190 * i, 185), (176, 230)) for i in range(3)]
    bottom = [signin_slot(4, (-190, -65), (176, 230)), signin_slot(5, (95, -65), (366, 230))]
    grid = node("grid", rect((0, 0), (580, 500)), [], top + bottom)
    decor = image("Image", ATLAS + "game_coin3", (-250, 400), (90, 90))
    body = frame([title_bar("@5001", (0, 370)), decor, grid, signin_claim_area(), close_button((285, 400))],
                 (640, 860), (0, 0))
    return node("SigninPanel", fill(), [], [backdrop(), body])


# ---- reward and redeem boxes -----------------------------------------------------


def reward_box():
    """A won amount and the one button that pays it (the box has no close sign)."""
    glow = image("light", ATLAS + "hud_disc", (0, 60), (280, 280), color=[1, 0.9, 0.45, 0.55])
    body = frame([title_bar("@3013", (0, 270)), glow,
                  image("icon", ATLAS + "remind_coin", (0, 70), (128, 128)),
                  text("count", "0", 64, (0, -100), (460, 90), color=GOLD),
                  label_button("get", ATLAS + "btn_green", (0, -230), (360, 120), "@3014", font=50)],
                 (560, 640), (0, 0))
    return node("RewardBox", fill(), [], [backdrop(), body])


def redeem_box():
    """The code field and its two buttons."""
    field_text = text("Text", "", 40, (0, 0), (440, 80), color=BROWN, align="MiddleLeft", outline=False)
    hint = text("Placeholder", "", 36, (0, 0), (440, 80), color=[0.6, 0.5, 0.42, 1], align="MiddleLeft",
                outline=False, bold=False)
    for t in (field_text, hint):
        t["components"][0]["resizeTextForBestFit"] = False
        t["components"][0]["horizontalOverflow"] = "Overflow"
    field = node("InputField", rect((0, 40), (480, 100)),
                 [{"type": "Image", "color": CREAM, "raycastTarget": True, "sprite": ATLAS + "btn_gray",
                   "imageType": "Sliced"},
                  {"type": "InputField", "characterLimit": 32,
                   "textComponent": {"ref": "frame/InputField/Text", "component": "Text"},
                   "placeholder": {"ref": "frame/InputField/Placeholder", "component": "Text"}}],
                 [hint, field_text])
    body = frame([title_bar("@3008", (0, 230)), field,
                  label_button("cancel", ATLAS + "btn_yellow", (-135, -150), (240, 110), "@3012", font=42),
                  label_button("confirm", ATLAS + "btn_green", (135, -150), (240, 110), "@3011", font=42)],
                 (600, 560), (0, 0))
    return node("RedeemBox", fill(), [], [backdrop(), body])


# ---- daily share -----------------------------------------------------------------


def daily_share_panel():
    reward = image("rewardPlate", ATLAS + "white", (0, 40), (440, 130), color=CREAM, children=[
        image("gemIcon", ATLAS + "game_diamond", (-150, 0), (96, 96)),
        text("gemCount", "50", 44, (50, 0), (300, 110), color=[0.15, 0.45, 0.8, 1], align="MiddleLeft",
             outline=False)])
    body = frame([title_bar("@4001", (0, 300)),
                  image("Image", ATLAS + "game_diamond10", (0, 185), (190, 150)),
                  reward,
                  text("@4002", "@4002", 32, (0, -90), (520, 110), color=BROWN, outline=False),
                  label_button("shareBtn", ATLAS + "btn_green", (0, -250), (380, 120), "@4003", font=48),
                  close_button((255, 330))],
                 (600, 720), (0, 0))
    return node("DailySharePanel", fill(), [], [backdrop(), body])


# ---- quick-buy box of one motorcycle or weapon -----------------------------------


def item_change_panel():
    display = node("display", rect((0, 170), (560, 330)), [], [
        image("light", ATLAS + "hud_disc", (0, 10), (270, 270), color=[1, 0.92, 0.55, 0.5]),
        image("Image", ATLAS + "hud_disc", (0, -110), (240, 40), color=[0.3, 0.15, 0.05, 0.25]),
        image("displayFrame", ATLAS + "btn_gray", (0, 0), (250, 230), sliced=True),
        image("displayIcon", ATLAS + "signin_weapon", (0, 0), (220, 200)),
        node("tagBox", rect((0, -160), (400, 60)))])
    attributes = node("attributes", rect((0, -145), (560, 70)), [], [
        text("attrName", "", 32, (-200, 0), (150, 60), color=BROWN, align="MiddleLeft", outline=False),
        image("attrBarBg", ATLAS + "hud_track", (40, 0), (280, 32), sliced=True, children=[
            node("attrFill", rect((0, 0), (272, 24)),
                 [{"type": "Image", "sprite": ATLAS + "white", "imageType": "Filled", "fillMethod": "Horizontal",
                   "fillOrigin": 0, "fillAmount": 0.5, "raycastTarget": False, "color": GOLD}])]),
        text("attrValue", "0", 32, (230, 0), (100, 60), color=BROWN, align="MiddleLeft", outline=False),
        image("increaseTip1", ATLAS + "hud_arrow_up", (268, 0), (28, 28), active=False)])
    discount = node("discount", rect((0, 0), (340, 110)), [], [
        image("discountTag", ATLAS + "btn_yellow", (-150, 44), (100, 46), sliced=True, children=[
            text("discountDesc", "-0%", 28, (0, 0), (96, 42), color=BROWN, outline=False)]),
        text("originalPrice", "", 28, (0, 24), (300, 40), color=[0.85, 0.95, 0.85, 1], outline=False),
        text("discountPrice", "", 44, (0, -16), (300, 60))])
    iap = button("IapBuy", ATLAS + "btn_green", (0, 0), (360, 120), [
        text("iapPrice", "", 46, (0, 0), (320, 100)), discount])
    gem = button("GemBuy", ATLAS + "btn_green", (0, 0), (360, 120), [
        image("gemImage", ATLAS + "game_diamond", (-80, 0), (70, 70)),
        text("gemCount", "0", 48, (52, 0), (180, 90), align="MiddleLeft")])
    ads = button("AdsBuy", ATLAS + "btn_yellow", (0, 0), (360, 120), [
        image("adsImage", ATLAS + "btn_green", (-100, 0), (100, 56), sliced=True, children=[
            text("adText", "AD", 30, (0, 0), (90, 50))]),
        text("adsTimes", "0/0", 46, (50, 0), (180, 90), color=BROWN, align="MiddleLeft", outline=False)])
    for b in (iap, gem, ads):
        b["components"].append({"type": "LayoutElement", "preferredWidth": 360, "preferredHeight": 120})
    buttons = node("buttons", rect((0, -305), (560, 260)),
                   [{"type": "VerticalLayoutGroup", "spacing": 18, "childAlignment": "MiddleCenter",
                     "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False}], [iap, gem, ads])
    title = image("titlePlate", ATLAS + "btn_yellow", (0, 390), (460, 104), sliced=True, children=[
        text("title", "", 44, (0, 0), (420, 84), color=BROWN, outline=False)])
    body = frame([title, display,
                  text("description", "", 32, (0, -70), (560, 70), color=BROWN, outline=False),
                  attributes, buttons, close_button((285, 420))],
                 (640, 940), (0, 0))
    return node("ItemChangePanel", fill(), [], [backdrop(), body])


# ---- flag exchange shop ----------------------------------------------------------


def flag_button(name, price_name, size=(220, 84)):
    """An exchange button: a flag and its price. The shop tints it (gold when affordable, black when not)."""
    return button(name, ATLAS + "btn_yellow", (0, 0), size, [
        image("flag", ATLAS + "home_flag1", (-66, 0), (56, 56)),
        text(price_name, "x0", 38, (42, 0), (120, 70), color=BROWN, align="MiddleLeft", outline=False)])


def offer_card(name, pos, children):
    return image(name, ATLAS + "btn_gray", pos, (270, 330), color=[1, 0.93, 0.78, 1], sliced=True, children=children)


def item_offer(name, pos):
    """A weapon or motorcycle for flags; once owned it shows its mark instead of the buy section."""
    buy = node("buy", rect((0, -120), (240, 90)), [], [flag_button("weaponExchange", "weaponFlagPrice")])
    getted = image("weaponGetted", ATLAS + "btn_green", (0, -120), (220, 76), sliced=True, active=False,
                   children=[text("@32003", "@32003", 34, (0, 0), (200, 64))])
    return offer_card(name, pos, [
        image("weaponIcon", ATLAS + "signin_weapon", (0, 62), (170, 150)),
        node("ShopTagNode", rect((0, -46), (250, 50))),
        buy, getted])


def pack_offer(name, pos, kind, icon):
    return offer_card(name, pos, [
        image(kind + "Icon", ATLAS + icon, (0, 50), (150, 150)),
        text(kind + "Count", "x0", 44, (0, -50), (240, 60), color=GOLD),
        node("buy", rect((0, -120), (240, 90)), [], [flag_button(kind + "Exchange", kind + "FlagPrice")])])


def activity_exchange_panel():
    grids = node("grids", rect((0, -45), (580, 700)), [], [
        item_offer("weaponNode1", (-145, 175)),
        item_offer("weaponNode2", (145, 175)),
        pack_offer("item1", (-145, -175), "coin", "game_coin5"),
        pack_offer("item2", (145, -175), "gem", "game_diamond10")])
    timelimit = node("timelimit", rect((0, 335), (560, 50)), [], [
        text("@32002", "@32002", 30, (0, 0), (560, 50), color=BROWN, outline=False)])
    body = frame([title_bar("@32001", (0, 410)), image("Image", ATLAS + "home_flag2", (-250, 410), (90, 90)),
                  timelimit, grids, close_button((285, 440))],
                 (640, 940), (0, 0))
    return node("ActivityExchangePanel", fill(), [], [backdrop(), body])


if __name__ == "__main__":
    write("SigninPanel", signin_panel(), PREFABS)
    write("RewardBox", reward_box(), PREFABS)
    write("RedeemBox", redeem_box(), PREFABS)
    write("DailySharePanel", daily_share_panel(), PREFABS)
    write("ItemChangePanel", item_change_panel(), PREFABS)
    write("ActivityExchangePanel", activity_exchange_panel(), PREFABS)
