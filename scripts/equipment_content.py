#!/usr/bin/env python3
"""Writes the equipment records and the shop of the world map from one table: the items of the five
sets on the five body parts with their prices and abilities, their pictures, and the shop's layout.
Run from the repository root after scripts/equipment_art.py: python3 scripts/equipment_content.py
"""
import json
import os

SETS = ["Speed", "Work", "Toy", "Lucky", "Magic"]
PARTS = ["Helmet", "RightHand", "LeftHand", "Body", "Legs"]
# The price of a set's items, part by part; a set costs more the further down the list it is.
PRICES = {s: [40 + 10 * i + 10 * j for j in range(5)] for i, s in enumerate(SETS)}
ABILITIES = {("Speed", "Body"): "RunSpeed_150", ("Speed", "Legs"): "RunSpeed_300",
             ("Work", "Body"): "WorkSpeed_150", ("Work", "RightHand"): "FreeResources",
             ("Toy", "Helmet"): "SlowMouse", ("Toy", "LeftHand"): "Timings",
             ("Lucky", "Helmet"): "LuckyCD", ("Lucky", "Body"): "LuckySpawn", ("Lucky", "Legs"): "LuckyWork",
             ("Magic", "Helmet"): "CD_Bonus", ("Magic", "RightHand"): "MagicPowerPassive",
             ("Magic", "Body"): "WorkSpeed_300"}
BONUSES = ["HasteRun", "SlowTime", "Rewind", "CheapBuild", "FreezeGoods", "ResetCooldowns", "FullBaskets", "LuckyCharm"]


FIRST_ITEM = "SpeedHelmet"


def sprites():
    ids = ["Heroine"] + [f"{s}{p}" for s in SETS + ["Empty"] for p in PARTS]
    ids += [f"{s}{p}{k}" for s in SETS for p in PARTS for k in ("Icon", "Locked")]
    shop = sorted(name[:-4] for name in os.listdir("content/sprites/Shop"))
    return {"assets": [{"id": f"sprites/Equipment/{i}", "type": "Sprite", "file": f"sprites/Equipment/{i}.svg"} for i in ids] +
                      [{"id": f"sprites/Shop/{i}", "type": "Sprite", "file": f"sprites/Shop/{i}.svg"} for i in shop]}


def records():
    assets = [{"id": f"abilities/{a}", "type": "Resource", "name": a, "persistent": True}
              for a in sorted(set(ABILITIES.values()))]
    for s in SETS + ["Empty"]:
        for j, p in enumerate(PARTS):
            name = f"{s}{p}"
            item = {"id": f"equipment/{name}", "type": "EquipItem", "name": name, "Set": s, "Part": p,
                    "SpriteForWindow": f"sprites/Equipment/{name}Icon" if s != "Empty" else f"sprites/Equipment/{name}",
                    "DollSprite": f"sprites/Equipment/{name}"}
            if s != "Empty":
                item["Price"] = PRICES[s][j]
                item["BoughtIconSprite"] = f"sprites/Equipment/{name}Icon"
                item["LockedIconSprite"] = f"sprites/Equipment/{name}Locked"
                item["BigButtonSprites"] = [f"sprites/Equipment/{name}Icon"] * 3
                if (s, p) in ABILITIES:
                    item["PassiveAbility"] = f"abilities/{ABILITIES[(s, p)]}"
            assets.append(item)
    return {"assets": assets}


def rect(anchor, pos, size, pivot=None):
    r = {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": pos, "sizeDelta": size}
    if pivot:
        r["pivot"] = pivot
    return r


def text(key=None, size=30, align="MiddleCenter", colour="#3A2A1EFF", literal=""):
    comps = [{"type": "Text", "text": literal, "fontSize": size, "bold": True, "alignment": align, "color": colour,
              "raycastTarget": False}]
    if key:
        comps.append({"type": "LocalizedText", "localizationKey": key})
    return comps


def label(id_, key, pos, size, font=30, anchor=(0.5, 0.5), align="MiddleCenter", literal=""):
    node = {"name": id_, "components": [rect(list(anchor), pos, size)] + text(key, font, align, literal=literal)}
    if id_[0].islower():
        node["id"] = id_
    return node


def image(id_, sprite, pos, size, anchor=(0.5, 0.5), raycast=False, extra=None, colour=None):
    comp = {"type": "Image", "sprite": sprite, "preserveAspect": True, "raycastTarget": raycast}
    if colour:
        comp = {"type": "Image", "color": colour, "raycastTarget": raycast}
    node = {"id": id_, "name": id_[0].upper() + id_[1:], "components": [rect(list(anchor), pos, size), comp] + (extra or [])}
    return node


def item_button(s, p, x):
    name = f"{s}{p}"
    b = f"btn{name}"
    # The first purchase's tutorial goes on when its first item is picked.
    clicks = [{"target": "#shop", "component": "TutorialInMeta", "method": "NextStep", "argument": 2}] if name == FIRST_ITEM else []
    return {"id": b, "name": f"Button {name}", "components": [
        rect([0, 0.5], [x, 0], [104, 104]),
        {"type": "Image", "sprite": "sprites/Shop/Slot"},
        {"type": "Button"} | ({"onClick": clicks} if clicks else {}),
        {"type": "ButtonClickSound", "audioData": "sounds/Click"},
        {"type": "EquipButton", "equipButtonGroup": f"#group{p}/EquipButtonGroup", "equipItem": f"equipment/{name}",
         "selector": f"#sel{name}", "itemIcon": f"#icon{name}/Image", "priceText": f"#price{name}/Text",
         "priceTag": f"#tag{name}", "shop": "#shop/Shop"}],
        "children": [
            image(f"icon{name}", f"sprites/Equipment/{name}Locked", [0, 0], [88, 88]),
            image(f"sel{name}", "sprites/Shop/Selected", [0, 0], [112, 112]) | {"active": False},
            {"id": f"tag{name}", "name": "Price tag", "components": [
                rect([0.5, 0], [0, -6], [84, 30]), {"type": "Image", "sprite": "sprites/Shop/PriceTag", "raycastTarget": False}],
             "children": [label(f"price{name}", None, [0, 0], [84, 30], 22)]}]}


def shop_template():
    rows = []
    for i, p in enumerate(PARTS):
        row_id = f"row{p}"
        y = 300 - i * 150
        rows.append({"id": row_id, "name": f"Row {p}", "components": [rect([0.5, 0.5], [-60, y], [700, 120])],
            "children": [label(f"Part{p}", f"shop_part_{p}", [-80, 50], [160, 30], 22, anchor=(0, 0.5)) | {"name": f"Part {p}"},
                         image(f"big{p}", f"sprites/Shop/Slot", [-80, -10], [80, 80], anchor=(0, 0.5), raycast=True,
                               extra=[{"type": "Button"}]),
                         {"id": f"setOf{p}", "name": "Set of the part", "components": [
                             rect([0, 0.5], [-20, -40], [1, 1]), {"type": "SetIcon"}]}] +
                        [item_button(s, p, 40 + 124 * k) for k, s in enumerate(SETS)]})
    doll = [image("heroine", "sprites/Equipment/Heroine", [0, 0], [360, 600])]
    for s in SETS + ["Empty"]:
        for p in PARTS:
            doll.append(image(f"doll{s}{p}", f"sprites/Equipment/{s}{p}", [0, 0], [360, 600],
                              extra=[{"type": "EquipView", "item": f"equipment/{s}{p}"}]))
    indicators = []
    for k, need in enumerate((3, 4, 5)):
        indicators.append({"id": f"step{need}", "name": f"Set step {need}", "components": [
            rect([0.5, 0.5], [0, -150 - 44 * k], [480, 40]),
            {"type": "SetIndicator", "equipTable": "equipment/Table", "needCount": need,
             "bonusDescriptionText": f"#stepText{need}/Text", "checkMark": f"#stepCheck{need}"}],
            "children": [label(f"Count{need}", None, [-210, 0], [50, 40], 26, literal=f"{need}x") | {"name": f"Count {need}"},
                         label(f"stepText{need}", None, [20, 0], [360, 40], 24, align="MiddleLeft"),
                         image(f"stepCheck{need}", "sprites/Hud/CheckMark", [215, 0], [36, 36]) | {"active": False}]})
    set_icons = []
    for k, s in enumerate(SETS):
        set_icons.append({"id": f"setIcon{s}", "name": f"Set icon {s}", "components": [
            rect([0.5, 0.5], [-176 + 88 * k, 250], [72, 72]),
            {"type": "Image", "sprite": f"sprites/Shop/Set{s}Off", "preserveAspect": True, "raycastTarget": False},
            {"type": "SetIcon", "enabledSprite": f"sprites/Shop/Set{s}", "disabledSprite": f"sprites/Shop/Set{s}Off",
             "icon": f"#setIcon{s}/Image", "set": s}]})
    detail = {"id": "detail", "name": "Item panel", "active": False, "components": [
        rect([0.5, 0.5], [620, 0], [560, 860]), {"type": "Image", "sprite": "sprites/Shop/Panel"}],
        "children": [label("title", None, [0, 370], [500, 50], 36),
                     label("setName", None, [0, 320], [500, 40], 26),
                     image("itemImage", "sprites/Equipment/SpeedHelmetIcon", [-130, 40], [200, 200]),
                     label("description", None, [120, 40], [280, 200], 24, align="MiddleLeft")] + set_icons + indicators + [
            {"id": "buy", "name": "Buy", "components": [
                rect([0.5, 0.5], [0, -330], [300, 80]), {"type": "Image", "sprite": "sprites/Shop/BuyButton"},
                {"type": "Button", "transition": "SpriteSwap",
                 "onClick": [{"target": "#shop", "component": "TutorialInMeta", "method": "NextStep", "argument": 5}]},
                {"type": "ButtonClickSound", "audioData": "sounds/Click"}],
             "children": [label("buyCaption", "shop_buy", [-40, 0], [160, 60], 30),
                          label("equipCaption", "shop_equip", [0, 0], [260, 60], 30),
                          label("price", None, [80, 0], [100, 60], 30)]},
            {"name": "Close item", "components": [
                rect([1, 1], [-40, -40], [56, 56]), {"type": "Image", "sprite": "sprites/Shop/Close"},
                {"type": "Button", "onClick": [{"target": "#shop", "component": "ShopWindow", "method": "Close"}]},
                {"type": "ButtonClickSound", "audioData": "sounds/Click"}]}]}
    abilities = []
    for k, b in enumerate(BONUSES):
        abilities.append({"id": f"ability{b}", "name": f"Ability {b}", "components": [
            rect([0.5, 0.5], [-60, -480 + 0], [1, 1]),
            {"type": "MetaAbility", "bonus": f"bonuses/{b}", "titleText": f"#abilityTitle{b}/Text",
             "descriptionText": f"#abilityText{b}/Text"}],
            "children": [label(f"abilityTitle{b}", None, [-300 + 0, 0], [1, 1], 1),
                         label(f"abilityText{b}", None, [0, 0], [1, 1], 1)]})
    # The reached set bonuses: a column beside the doll.
    for k, a in enumerate(abilities):
        a["components"][0] = rect([0, 0.5], [0, 250 - 70 * k], [440, 64], pivot=[0, 0.5])
        a["components"].insert(1, {"type": "Image", "sprite": "sprites/Shop/AbilityPlate", "raycastTarget": False})
        a["children"][0] = label(a["children"][0]["id"], None, [10, 12], [420, 30], 22, anchor=(0, 0.5), align="MiddleLeft")
        a["children"][0]["components"][0]["pivot"] = [0, 0.5]
        a["children"][1] = label(a["children"][1]["id"], None, [10, -16], [420, 26], 16, anchor=(0, 0.5), align="MiddleLeft")
        a["children"][1]["components"][0]["pivot"] = [0, 0.5]
    screen = {"id": "screen", "name": "Shop screen", "active": False, "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": "#2B1E15CC"}],
        "children": [
            {"name": "Backdrop", "components": [rect([0.5, 0.5], [0, 0], [1860, 1020]), {"type": "Image", "sprite": "sprites/Shop/Backdrop"}]},
            label("Heading", "shop_title", [-480, 450], [760, 60], 44) | {"name": "Heading"},
            {"id": "doll", "name": "Paper doll", "components": [rect([0.5, 0.5], [-700, -40], [360, 600])], "children": doll},
            {"name": "Money", "components": [rect([0.5, 0.5], [300, 450], [240, 64]), {"type": "Image", "sprite": "sprites/Shop/MoneyPlate"},
                                             {"type": "PersistentResourceIndicator", "resource": "resources/Money", "text": "#moneyText/Text"}],
             "children": [label("moneyText", None, [30, 0], [150, 56], 34)]},
            {"id": "rows", "name": "Parts", "components": [rect([0.5, 0.5], [-40, 0], [800, 800])], "children": rows},
            {"id": "abilities", "name": "Reached set bonuses", "components": [rect([0.5, 0.5], [520, -20], [360, 520])],
             "children": abilities},
            detail,
            {"name": "Close shop", "components": [
                rect([1, 1], [-60, -60], [72, 72]), {"type": "Image", "sprite": "sprites/Shop/Close"},
                {"type": "Button", "onClick": [{"target": "#screen", "component": "SceneObject", "method": "SetActive", "argument": False}]},
                {"type": "ButtonClickSound", "audioData": "sounds/Click"}]}]}
    root = {"id": "shop", "name": "Shop", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "referenceResolution": [1920, 1080], "sortingOrder": 20},
        {"type": "Shop"},
        {"type": "ShopWindow", "moneyResource": "resources/Money", "title": "#title/Text", "description": "#description/Text",
         "setName": "#setName/Text", "price": "#price/Text", "itemImage": "#itemImage/Image", "button": "#buy/Button",
         "window": "#detail", "buyText": "#buyCaption", "equipText": "#equipCaption",
         "buyButtonSprites": ["sprites/Shop/BuyButtonHover", "sprites/Shop/BuyButton", "sprites/Shop/BuyButtonPressed",
                              "sprites/Shop/BuyButtonDisabled"],
         "selectButtonSprites": ["sprites/Shop/EquipButtonHover", "sprites/Shop/EquipButton", "sprites/Shop/EquipButtonPressed"],
         "setIndicators": [f"#step{n}/SetIndicator" for n in (3, 4, 5)],
         "setIcons": [f"#setIcon{s}/SetIcon" for s in SETS],
         "groups": [f"#group{p}/EquipButtonGroup" for p in PARTS]},
        {"type": "MetaAbilityController", "equipTable": "equipment/Table",
         "metaAbilities": [f"#ability{b}/MetaAbility" for b in BONUSES],
         "equipGroups": [f"#group{p}/EquipButtonGroup" for p in PARTS]},
        {"type": "TutorialInMeta", "firstItem": f"equipment/{FIRST_ITEM}", "dialog": "#arrowDialog",
         "arrows": ["#arrow", "#tutorialPick", "#tutorialItem", "#tutorialSets", "#tutorialBuy"],
         "buyButton": "#buy/Button", "nextDialogButton": "#tutorialNext/Image", "tutorialCanvas": "#tutorial"}],
        "children": [
            {"id": "shopButton", "name": "Shop button", "components": [
                rect([1, 0], [-210, 190], [340, 84]), {"type": "Image", "sprite": "sprites/LevelUI/Button"},
                {"type": "Button", "onClick": [{"target": "#screen", "component": "SceneObject", "method": "SetActive", "argument": True},
                                               {"target": "#shop", "component": "MetaAbilityController", "method": "UpdateAbilities"},
                                               {"target": "#shop", "component": "TutorialInMeta", "method": "NextStep", "argument": 1}]},
                {"type": "ButtonClickSound", "audioData": "sounds/Click"}],
             "children": [label("ShopLabel", "map_shop", [0, 0], [300, 76], 34) | {"name": "Label"},
                          {"id": "notice", "name": "Affordable", "components": [
                              rect([1, 1], [-10, -10], [40, 40]), {"type": "Image", "sprite": "sprites/Shop/Notice", "raycastTarget": False},
                              {"type": "MetaNotification", "moneyResource": "resources/Money",
                               "equipItems": [f"equipment/{s}{p}" for s in SETS for p in PARTS]}]}]},
            {"id": "arrow", "name": "Shop tutorial arrow", "components": [
                rect([1, 0], [-210, 300], [90, 90]), {"type": "Image", "sprite": "sprites/Shop/Arrow", "raycastTarget": False},
                {"type": "MetaTutorialArrowOnMap", "firstItem": "equipment/SpeedHelmet", "dialog": "#arrowDialog"}],
             "children": [{"id": "arrowDialog", "name": "Dialog", "components": [
                 rect([0.5, 0.5], [-300, 60], [460, 110]), {"type": "Image", "sprite": "sprites/Shop/Panel"}],
                 "children": [label("ArrowText", "shop_tutorial_arrow", [0, 0], [420, 90], 24) | {"name": "Text"}]}]},
            {"id": "groups", "name": "Part groups", "components": [{"type": "RectTransform"}],
             "children": [{"id": f"group{p}", "name": f"Group {p}", "components": [
                 {"type": "RectTransform"},
                 {"type": "EquipButtonGroup", "icon": f"#big{p}/Image", "setIcon": f"#setOf{p}/SetIcon",
                  "equipBtns": [f"#btn{s}{p}/EquipButton" for s in SETS]}]} for p in PARTS]},
            screen, tutorial_overlay()]}
    return {"templates": [{"id": "meta/Shop", "object": root}]}


def tutorial_step(id_, key, pos, sprite="sprites/Shop/Arrow", bubble=(0, 150)):
    """One pointer of the first purchase's tutorial with its line of text beside it."""
    return {"id": id_, "name": id_[0].upper() + id_[1:], "active": False, "components": [
        rect([0.5, 0.5], pos, [90, 90]), {"type": "Image", "sprite": sprite, "raycastTarget": False}],
        "children": [{"name": "Bubble", "components": [
            rect([0.5, 0.5], list(bubble), [460, 130]), {"type": "Image", "sprite": "sprites/Shop/Panel", "raycastTarget": False}],
            "children": [label(f"{id_}Text", key, [0, 0], [420, 110], 22) | {"name": "Text"}]}]}


def tutorial_overlay():
    """The first purchase's tutorial over the shop screen: a pointer per step (the first one is the
    map's arrow to the shop button) and, over everything, a clear sheet that takes the clicks that
    move the text steps on."""
    return {"id": "tutorial", "name": "Shop tutorial", "active": False,
            "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
            "children": [
                tutorial_step("tutorialPick", "shop_tutorial_pick", [-410, 400], bubble=(330, 0)),
                tutorial_step("tutorialItem", "shop_tutorial_item", [620, 230], bubble=(-300, 60)),
                tutorial_step("tutorialSets", "shop_tutorial_sets", [300, -190], bubble=(-300, 60)),
                tutorial_step("tutorialBuy", "shop_tutorial_buy", [620, -230], bubble=(-300, 60)),
                {"id": "tutorialNext", "name": "Next", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    {"type": "Image", "color": "#00000000", "raycastTarget": False},
                    {"type": "Button", "onClick": [
                        # Step 4 first: a click at step 3 then moves on once, not twice.
                        {"target": "#shop", "component": "TutorialInMeta", "method": "NextStep", "argument": 4},
                        {"target": "#shop", "component": "TutorialInMeta", "method": "NextStep", "argument": 3}]}]}]}


def dump(value, indent=0):
    """JSON with every value that fits in 110 characters on one line."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= 110 or not isinstance(value, (dict, list)):
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        inner = [f"{pad}{json.dumps(k)}: {dump(v, indent + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(inner) + "}"
    return "[\n" + ",\n".join(pad + dump(v, indent + 1) for v in value) + "]"


def write(path, header, data):
    with open(path, "w") as f:
        f.write(header)
        f.write(dump(data))
        f.write("\n")


if __name__ == "__main__":
    write("content/assets/sprites/Equipment.json", "// The heroine's paper doll, the pictures of every equipment item and the shop screen's plates\n// (scripts/equipment_art.py).\n", sprites())
    write("content/assets/meta/Equipment.json",
          "// The equipment sold in the shop: one item per set and body part, with its price and the ability it\n"
          "// brings (a profile flag read by the levels), and the plain pieces of the doll (set Empty).\n"
          "// Written by scripts/equipment_content.py.\n", records())
    write("content/templates/meta/Shop.json",
          "// The shop of the world map: its button (with a mark while something is affordable), the purchase\n"
          "// tutorial's arrow, and the shop screen: the heroine's paper doll, the money, one row of item buttons\n"
          "// per body part, the set bonuses reached, and the item panel that buys or wears an item. The body\n"
          "// parts' groups stand outside the screen: they count the worn items again at every visit of the\n"
          "// map, whether the shop is opened or not.\n"
          "// Written by scripts/equipment_content.py.\n", shop_template())
