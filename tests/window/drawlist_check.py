#!/usr/bin/env python3
"""Checks what the window's frames drew (their draw lists, drawlist/1) against what a player must see.

    drawlist_check.py SHOTS_DIR CONTENT_DIR WIDTHxHEIGHT
    drawlist_check.py --revive SHOTS_DIR
    drawlist_check.py --runaway SHOTS_DIR
    drawlist_check.py --spider SHOTS_DIR
    drawlist_check.py --story SHOTS_DIR
    drawlist_check.py --minigun SHOTS_DIR
    drawlist_check.py --boss-entry SHOTS_DIR CONTENT_DIR MODEL

SHOTS_DIR holds the draw lists of one window size: menu.json (the menu at 5 s), ready.json (the
ready-battle form), battle-8s.json (the chapter battle of stage 1011 with --autoplay, 8 s in; its
picture battle-8s.png beside it) and battle-30s.json (its second wave, which comes at the battle
clock's 30 s), choice.json (its first skill choice) and finish.json (its finish form after the win).
With --revive, SHOTS_DIR holds revive.json and revive.png instead: the same battle 8 s in with its
squad killed 2 s before, the revive offer open.
With --runaway, SHOTS_DIR holds runaway.json and runaway.png: the runaway battle played from the menu
with --autoplay, 8 s in: the squad in the window, and the destination's trigger and the road's pick-up
things placed where the battle camera projects them.
With --spider, SHOTS_DIR holds spider.json and spider.png: the spider battle played from the menu with
--autoplay, 3 s in: the squad in the window and the three poison traps on their points where the
battle camera projects them (each trap's trigger sphere centred on its point, wider than a hero).
With --story, SHOTS_DIR holds story.json and story.png: the story battle played from the menu with
--autoplay, 1 s into its first search fight: the squad in the window and the collectible on the ground
where the battle camera projects it: its first point lies ahead of the squad's born point and to its
right, so it is drawn above the hero that walks to it and to its right.
With --minigun, SHOTS_DIR holds minigun.json and minigun.png: the mini-gun battle played from the menu
with --autoplay, 10 s in: the turret in the window where the camera projects it, and the defence on the
screen ahead of it (above it in the picture).
With --boss-entry, SHOTS_DIR holds boss-entry.json and boss-entry.png: stage 1031 two seconds into its
boss's intro timeline (the warning's banner gone): the boss model MODEL the timeline shows (BossModel_0 .. BossModel_9, the only
one drawn) outlined where the timeline's own camera, as CONTENT_DIR's Chapter01.scene places it,
projects the model's bounds.
Prints one line per failure and exits 1 when there is any.
"""
import glob
import json
import math
import os
import struct
import sys
import zlib

failures = []


def fail(what):
    failures.append(what)
    print("drawlist_check: " + what)


def load(folder, name, size):
    path = os.path.join(folder, name)
    try:
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
    except (OSError, ValueError) as e:
        fail(f"{name}: cannot read it: {e}")
        return None
    if doc.get("format") != "drawlist/1":
        fail(f"{name}: not a drawlist/1 document")
        return None
    if doc.get("window") != list(size):
        fail(f"{name}: drawn in a window of {doc.get('window')}, not {list(size)}")
    return doc


def inside(rect, screen):
    x, y, w, h = rect
    sx, sy, sw, sh = screen
    return x >= sx - 0.5 and y >= sy - 0.5 and x + w <= sx + sw + 0.5 and y + h <= sy + sh + 0.5


def overlap(a, b):
    return min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0]) > 0.5 and \
        min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1]) > 0.5


def children(doc, path):
    """The form children drawn at exactly PATH (its tail after the package)."""
    return [i for i in doc["items"] if i["kind"] == "form child" and i["path"].split("/", 1)[-1] == path]


def child(doc, name, path):
    found = children(doc, path)
    if not found:
        fail(f"{name}: {path} is not drawn")
        return None
    return found[0]


def in_one_row(name, what, items):
    rects = [i["rect"] for i in items]
    if any(abs(r[1] - rects[0][1]) > 0.5 or abs(r[3] - rects[0][3]) > 0.5 for r in rects):
        fail(f"{name}: {what} are not in one row: {rects}")
    for i in range(len(items)):
        for j in range(i + 1, len(items)):
            if overlap(rects[i], rects[j]):
                fail(f"{name}: {items[i]['path']} and {items[j]['path']} overlap")


def no_missing_keys(name, doc):
    for item in doc["items"]:
        if "<NoKey>" in item.get("text", ""):
            fail(f"{name}: {item['path']} shows a missing key: {item['text']}")


def texts_apart(name, doc, form):
    texts = [i for i in doc["items"] if i["kind"] == "form child" and i["type"] in ("text", "richtext", "input")
             and i.get("text", "").strip() and i["path"].startswith(form)]
    for a in range(len(texts)):
        for b in range(a + 1, len(texts)):
            if overlap(texts[a]["rect"], texts[b]["rect"]):
                fail(f"{name}: the texts {texts[a]['path']} and {texts[b]['path']} overlap")


# Colours of the window's schematic (render/Palette.h): what shows where nothing else is drawn.
BACKGROUND = (0x1B, 0x1F, 0x24)
GROUND = (0x2B, 0x3A, 0x2E)
BAR_HEALTH = (0x4A, 0xDE, 0x80)
MODEL = (0xE8, 0x79, 0xF9)  # a model a timeline shows


def read_png(path):
    """(width, height, pixel) of an 8-bit RGB or RGBA picture; pixel(x, y) gives (r, g, b)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("not an 8-bit RGB(A) picture without interlacing")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if not channels:
        raise ValueError("no header")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, lambda x, y: tuple(rows[y][x * channels:x * channels + 3])


def picture(folder, name):
    path = os.path.join(folder, name)
    try:
        return read_png(path)
    except (OSError, ValueError, zlib.error, struct.error) as e:
        fail(f"{name}: cannot read it: {e}")
        return None


def near(a, b, tolerance=24):
    return sum(abs(x - y) for x, y in zip(a, b)) <= tolerance


def drawn_share(pic, rect):
    """The share of a grid of points inside RECT whose colour is neither the background nor the ground."""
    width, height, pixel = pic
    x, y, w, h = rect
    points = [(int(x + w * (i + 0.5) / 8), int(y + h * (j + 0.5) / 8)) for i in range(8) for j in range(8)]
    points = [(px, py) for px, py in points if 0 <= px < width and 0 <= py < height]
    if not points:
        return 0.0
    drawn = [p for p in points if not near(pixel(*p), BACKGROUND) and not near(pixel(*p), GROUND)]
    return len(drawn) / len(points)


def check_hero_bar(doc, name, pic):
    """A hero's bar sits over the hero, its health fill drawn as far as its value and its plate after."""
    heroes = [i for i in doc["items"] if i["kind"] == "hero"]
    for hero in heroes:
        hx, hy, hw, hh = hero["rect"]
        for bar in (b for b in doc["items"] if b["kind"] == "bar" and b["name"] == hero["name"]):
            bx, by, bw, bh = bar["rect"]
            if not (hx <= bx + bw / 2 <= hx + hw and by + bh <= hy + hh / 2):
                fail(f"{name}: the bar {bar['rect']} of {hero['name']} is not over the hero at {hero['rect']}")
                continue
            _, _, pixel = pic
            mid = int(by + bh / 2)
            fill = bar.get("fill", 0)
            if fill >= 0.1 and not near(pixel(int(bx + bw * fill / 2), mid), BAR_HEALTH):
                fail(f"{name}: the health fill of {hero['name']}'s bar is not drawn: "
                     f"{pixel(int(bx + bw * fill / 2), mid)} at its middle")
            if fill <= 0.9 and near(pixel(int(bx + bw * (1 + fill) / 2), mid), BAR_HEALTH):
                fail(f"{name}: {hero['name']}'s bar at {fill} is drawn past its value")
            return
    fail(f"{name}: no hero with a bar over it")


def check_revive(doc, pic):
    name = "revive.json"
    panel = child(doc, name, "BattleForm.RevivePanel")
    button = child(doc, name, "BattleForm.RevivePanel.Btn1")
    for item in (panel, button):
        if item is None:
            continue
        if not inside(item["rect"], doc["screen"]):
            fail(f"{name}: {item['path']} at {item['rect']} is not on the screen")
        if pic and drawn_share(pic, item["rect"]) < 0.8:
            fail(f"{name}: {item['path']} at {item['rect']} shows the background colour in revive.png")
    if panel and button and not inside(button["rect"], panel["rect"]):
        fail(f"{name}: Btn1 at {button['rect']} lies outside the revive panel at {panel['rect']}")
    if button and not button.get("text"):
        fail(f"{name}: Btn1 shows no title")
    no_missing_keys(name, doc)


def check_menu(doc, size):
    name = "menu.json"
    screen = doc["screen"]
    battle = child(doc, name, "MenuForm.main.beginBattle")
    if battle:
        x, y, w, h = battle["rect"]
        if y < screen[1] + screen[3] / 2 or not inside(battle["rect"], screen):
            fail(f"{name}: the battle button {battle['rect']} is not in the lower half of the screen {screen}")
        if not battle.get("text"):
            fail(f"{name}: the battle button has no title")
    bar = "MenuForm.main.top.top."
    for value in ["playerLevel.level", "EnergyBtn.Num", "lottery", "toShop.diamond"]:
        item = child(doc, name, bar + value)
        if item and (item["type"] != "text" or not item.get("text")):
            fail(f"{name}: the top bar's {value} shows no text")
    tab_names = ["relic", "adventure", "battle", "role", "shop"]
    tabs = [child(doc, name, "MenuForm.bottomCom." + t) for t in tab_names]
    if all(tabs):
        in_one_row(name, "the five tabs", tabs)
        captions = []
        for tab, tab_name in zip(tabs, tab_names):
            if not inside(tab["rect"], screen):
                fail(f"{name}: the tab {tab['path']} is not on the screen")
            # One title a tab: the caption of its face, and no title of the button's own beside it.
            if tab.get("text"):
                fail(f"{name}: the tab {tab['path']} shows a title of its own, \"{tab['text']}\", beside its caption")
            caption = child(doc, name, f"MenuForm.bottomCom.{tab_name}.com.name")
            if caption is None:
                continue
            if not caption.get("text", "").strip():
                fail(f"{name}: the tab {tab['path']} has no caption")
                continue
            if not inside(caption["rect"], tab["rect"]):
                fail(f"{name}: the caption of {tab['path']} is not inside its tab")
            captions.append(caption["text"])
            prefix = tab["path"] + "."
            for other in doc["items"]:
                if other is caption or other["kind"] != "form child" or not other["path"].startswith(prefix):
                    continue
                if other.get("text", "").strip() and overlap(other["rect"], caption["rect"]):
                    fail(f"{name}: {other['path']} (\"{other['text']}\") is drawn over the caption of {tab['path']}")
        if len(set(captions)) != len(captions):
            fail(f"{name}: two tabs have the same caption: {captions}")
    texts_apart(name, doc, "Ui_Menu/MenuForm")
    no_missing_keys(name, doc)
    check_chapter_path(name, doc)


def check_chapter_path(name, doc):
    """The chapter map behind the home page shows chapter 1's stage path: its lines Path_1 and Path_2
    join the three stage points (one at least on the screen), and the map's own line through the same
    points runs through the same window points, so both are where the camera projects the points."""
    screen = doc["screen"]
    lines = {i["name"]: i for i in doc["items"] if i["kind"] == "line"}
    parts = [lines.get("Path_1"), lines.get("Path_2")]
    if not all(parts):
        fail(f"{name}: the chapter map's path lines Path_1 and Path_2 are not drawn (lines {sorted(lines)})")
        return
    if "Path_3" in lines:
        fail(f"{name}: a third path line is drawn for the three stage points of chapter 1")
    points = [p for part in parts for p in part.get("points", [])]
    if len(points) != 4:
        fail(f"{name}: the path lines hold {len(points)} points, not two each")
        return
    # The map is wider than a tall screen: its middle stages show, its ends may run off the sides.
    if not any(inside([x, y, 0, 0], screen) for x, y in points):
        fail(f"{name}: no point of the stage path {points} is on the screen {screen}")
    if not near(points[1], points[2], 1.5):
        fail(f"{name}: Path_1 ends at {points[1]} but Path_2 starts at {points[2]}")
    stages = [points[0], points[1], points[3]]
    if min(abs(a[0] - b[0]) + abs(a[1] - b[1]) for a in stages for b in stages if a is not b) < 4:
        fail(f"{name}: two stage points fall on one window point: {stages}")
    drawn = lines.get("Line")
    if drawn is None or len(drawn.get("points", [])) != 3:
        fail(f"{name}: the map's own line through the three stage points is not drawn")
        return
    for got, want in zip(drawn["points"], stages):
        if not near(got, want, 1.5):
            fail(f"{name}: the map's line passes {got} where the path has its stage point at {want}")


def check_ready(doc, size):
    name = "ready.json"
    slots = [i for i in doc["items"] if i["kind"] == "form child" and
             i["path"].rsplit(".", 1)[0].endswith("MenuReadyBattleForm.TeamPanel.RoleSelectList")]
    if len(slots) != 5:
        fail(f"{name}: {len(slots)} team slots drawn, not 5")
    else:
        in_one_row(name, "the team slots", slots)
    start = child(doc, name, "MenuReadyBattleForm.BottomPanel.BattleBtn")
    if start and not inside(start["rect"], doc["screen"]):
        fail(f"{name}: the start button is not on the screen")
    texts_apart(name, doc, "Ui_MenuReadyBattleForm/MenuReadyBattleForm")
    no_missing_keys(name, doc)


def check_battle(doc, name, enemies_wanted, bullets_wanted):
    screen = doc["screen"]
    world = [i for i in doc["items"] if i["kind"] != "form child"]
    heroes = [i for i in world if i["kind"] == "hero"]
    if not heroes:
        fail(f"{name}: no hero is drawn")
    for hero in heroes:
        if not inside(hero["rect"], screen):
            fail(f"{name}: the hero {hero['name']} at {hero['rect']} is not inside the window")
        bars = [b for b in world if b["kind"] == "bar" and b["name"] == hero["name"] and inside(b["rect"], screen)]
        if not bars:
            fail(f"{name}: the hero {hero['name']} has no bar drawn in the window")
    shown = [i for i in world if i["kind"] == "enemy" and inside(i["rect"], screen)]
    if len(shown) < enemies_wanted:
        fail(f"{name}: {len(shown)} enemies inside the window, fewer than {enemies_wanted}")
    bullets = [i for i in world if i["kind"] == "bullet" and inside(i["rect"], screen)]
    if len(bullets) < bullets_wanted:
        fail(f"{name}: {len(bullets)} bullets inside the window, fewer than {bullets_wanted}")
    for path in ["BattleForm.RoleExpPanel.SkillLevel", "BattleForm.RoleExpPanel.BattleTime"]:
        item = child(doc, name, path)
        if item and not item.get("text"):
            fail(f"{name}: {path} shows no text")
    if [i for i in world if i["kind"] in ("point", "volume")]:
        fail(f"{name}: named points or volumes are drawn outside the navigation view")
    no_missing_keys(name, doc)


def skill_names(content):
    names = set()
    for path in glob.glob(os.path.join(content, "Assets/GameMain/Configs/DataTables/Localization.txt")):
        with open(path, encoding="utf-8") as f:
            for line in f:
                cells = line.rstrip("\n").split("\t")
                if len(cells) >= 8 and cells[3].startswith("title_level_"):
                    names.update(cells[4:8])
    return names


def check_choice(doc, content):
    name = "choice.json"
    list_path = "BattleForm.SelectSkillPanel.levelSkill.SkillList"
    cards = [i for i in doc["items"] if i["kind"] == "form child" and i["type"] == "button" and
             i["path"].split("/", 1)[-1].rsplit(".", 1)[0] == list_path]
    if len(cards) != 3:
        fail(f"{name}: {len(cards)} cards drawn, not 3")
        return
    in_one_row(name, "the three cards", cards)
    known = skill_names(content)
    for card in cards:
        if not inside(card["rect"], doc["screen"]):
            fail(f"{name}: the card {card['path']} is not on the screen")
        title = child(doc, name, card["path"].split("/", 1)[-1] + ".title")
        if title and title.get("text") not in known:
            fail(f"{name}: the card {card['path']} is titled {title.get('text')!r}, no skill name of the "
                 "localization")
    no_missing_keys(name, doc)


def check_finish(doc):
    name = "finish.json"
    result = child(doc, name, "FinishForm.titleCom.vec")
    if result and not result.get("text"):
        fail(f"{name}: the result shows no text")
    rewards = [i for i in doc["items"] if i["kind"] == "form child" and
               i["path"].split("/", 1)[-1].rsplit(".", 1)[0] == "FinishForm.RewardsPanel.RewardsList"]
    if not rewards:
        fail(f"{name}: no reward is drawn")
    child(doc, name, "FinishForm.ContinueBtn")
    texts_apart(name, doc, "Ui_FinishForm/FinishForm")
    no_missing_keys(name, doc)


def check_boss(doc, pic):
    """The boss bar of a 1031 battle: the panel on the screen and its current layer drawn in its colour."""
    name = "boss.json"
    panel = child(doc, name, "BattleForm.bossInfoPanel")
    layer = child(doc, name, "BattleForm.bossInfoPanel.bossHp.hp1")
    if panel and not inside(panel["rect"], doc["screen"]):
        fail(f"{name}: the boss bar at {panel['rect']} is not on the screen")
    if layer and pic and drawn_share(pic, layer["rect"]) < 0.8:
        fail(f"{name}: hp1 at {layer['rect']} shows the background colour in boss.png")


def shown_world(name, doc):
    """The world's items of a battle's draw list (not the forms') and the heroes drawn in the window;
    fails when no hero is."""
    world = [i for i in doc["items"] if i["kind"] != "form child"]
    heroes = [i for i in world if i["kind"] == "hero" and inside(i["rect"], doc["screen"])]
    if not heroes:
        fail(f"{name}: no hero is drawn in the window")
    return world, heroes


def check_runaway(doc, pic):
    name = "runaway.json"
    world, heroes = shown_world(name, doc)
    # The road's scene entities (the destination and the pick-up things) are shown entities; the battle
    # items are named by their class.
    things = {i["name"] for i in world if i["kind"] == "pickup" and i["name"].startswith("Entity_")}
    if len(things) < 2:
        fail(f"{name}: {len(things)} of the destination and the pick-up things are placed, not at least 2")
    if pic is None:
        fail("runaway.png: no picture")
    no_missing_keys(name, doc)


def check_spider(doc, pic):
    name = "spider.json"
    world, heroes = shown_world(name, doc)
    if not heroes:
        return
    hero_width = max(h["rect"][2] for h in heroes)
    # A trap is a shown entity on the pickup layer drawn twice: its point (a pickup marker) and its
    # trigger sphere (radius 3, far wider than a hero) around it. The experience balls are named apart.
    by_name = {}
    for i in world:
        if i["kind"] == "pickup" and i["name"].startswith("Entity_"):
            by_name.setdefault(i["name"], []).append(i["rect"])
    def centre(r):
        return (r[0] + r[2] / 2, r[1] + r[3] / 2)
    traps = 0
    for rects in by_name.values():
        spheres = [r for r in rects if r[2] > hero_width]
        points = [r for r in rects if r[2] <= hero_width]
        if len(spheres) != 1 or len(points) != 1:
            continue
        (sx, sy), (px, py) = centre(spheres[0]), centre(points[0])
        if abs(sx - px) > 2 or abs(sy - py) > 2:
            fail(f"{name}: a trap's sphere at {spheres[0]} is not centred on its point at {points[0]}")
        traps += 1
    if traps != 3:
        fail(f"{name}: {traps} poison traps drawn on their points, not 3")
    if pic is None:
        fail("spider.png: no picture")
    no_missing_keys(name, doc)


def check_story(doc, pic):
    name = "story.json"
    world, heroes = shown_world(name, doc)
    # A collectible draws its body and its trigger sphere, both under the entity's name.
    collectibles = [i for i in world if i["name"].startswith("SearchCollection_")]
    names = sorted({i["name"] for i in collectibles})
    if len(names) != 1:
        fail(f"{name}: {len(names)} collectibles are placed, not one: {names}")
    for item in collectibles:
        if not inside(item["rect"], doc["screen"]):
            fail(f"{name}: the collectible {item['name']} at {item['rect']} is not on the screen")
    if heroes and len(names) == 1:
        hero, item = heroes[0]["rect"], min(collectibles, key=lambda i: i["rect"][2])["rect"]
        hero_x, hero_y = hero[0] + hero[2] / 2, hero[1] + hero[3] / 2
        item_x, item_y = item[0] + item[2] / 2, item[1] + item[3] / 2
        if not (item_x > hero_x and item_y < hero_y):
            fail(f"{name}: the collectible at {item} is not drawn ahead of the hero at {hero} and to its right")
    if pic is None:
        fail("story.png: no picture")
    no_missing_keys(name, doc)


def check_minigun(doc, pic):
    name = "minigun.json"
    screen = doc["screen"]
    world = [i for i in doc["items"] if i["kind"] != "form child"]
    # The turret is the "Player" entity of the mode's asset; the defence is the scene's body ahead of it
    # (its bar stays hidden in this battle: the battle form's panel shows the defence's life).
    turrets = [i for i in world if i["kind"] == "hero" and i["name"] == "MiniGun" and inside(i["rect"], screen)]
    defences = [i for i in world if i["kind"] == "obstacle" and i["name"] == "Defence" and
                inside(i["rect"], screen)]
    if not turrets:
        fail(f"{name}: the turret is not drawn in the window")
    if not defences:
        fail(f"{name}: the defence is not drawn in the window")
    if turrets and defences:
        turret_y = turrets[0]["rect"][1] + turrets[0]["rect"][3] / 2
        defence_y = defences[0]["rect"][1] + defences[0]["rect"][3] / 2
        if not defence_y < turret_y:
            fail(f"{name}: the defence at {defences[0]['rect']} is not drawn ahead of the turret at "
                 f"{turrets[0]['rect']}")
    if pic is None:
        fail("minigun.png: no picture")
    no_missing_keys(name, doc)


def scene_node(nodes, path):
    """The node at a slash-separated path of names in a scene's list of roots, or None."""
    head, _, rest = path.partition("/")
    for node in nodes:
        if node.get("name") == head:
            return scene_node(node.get("children", []), rest) if rest else node
    return None


def euler_axes(rot):
    """The right, up and forward axes of Euler angles in degrees (turned about z, then x, then y)."""
    x, y, z = (math.radians(a) for a in rot)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    right = (cy * cz + sy * sx * sz, cx * sz, -sy * cz + cy * sx * sz)
    up = (-cy * sz + sy * sx * cz, cx * cz, sy * sz + cy * sx * cz)
    forward = (sy * cx, -sx, cy * cx)
    return right, up, forward


def check_boss_entry(doc, pic, content, model):
    """The boss model the intro timeline shows, outlined where the timeline's camera projects its bounds:
    the camera stands where the scene puts the timeline's virtual camera (its lens, no framing), and the
    draw list's model rectangle is the box of the eight projected corners of the model's bounds."""
    name = "boss-entry.json"
    try:
        with open(os.path.join(content, "Assets/GameMain/Scenes/Chapter01.scene"), encoding="utf-8") as f:
            roots = json.load(f)["roots"]
    except (OSError, ValueError, KeyError) as e:
        fail(f"Chapter01.scene: cannot read it: {e}")
        return
    show = "TimeLine/BossShow"
    vcam, skin = scene_node(roots, show + "/CM BossShow"), scene_node(roots, show + "/BossSkin")
    shown = scene_node(roots, f"{show}/BossSkin/{model}")
    if vcam is None or skin is None or shown is None:
        fail(f"Chapter01.scene: no timeline camera, skin or {model} under {show}")
        return
    lens = next((c.get("fields", {}) for c in vcam.get("components", []) if c.get("type") == "VirtualCamera"), {})
    mesh = next((c.get("fields", {}).get("mesh") for c in shown.get("components", [])
                 if c.get("type") == "SkinnedMeshRenderer"), None)
    if not mesh:
        fail(f"Chapter01.scene: {model} has no mesh to be drawn by")
        return
    # The skin and the model stand unturned and unscaled below the timeline, which stands at the origin.
    offset = [a + b for a, b in zip(skin.get("pos", [0, 0, 0]), shown.get("pos", [0, 0, 0]))]
    low = [min(v[k] for v in mesh) + offset[k] for k in range(3)]
    high = [max(v[k] for v in mesh) + offset[k] for k in range(3)]
    eye = vcam.get("pos", [0, 0, 0])
    right, up, forward = euler_axes(vcam.get("rot", [0, 0, 0]))
    sx, sy, sw, sh = doc["screen"]
    half = math.tan(math.radians(lens.get("fieldOfView", 60)) / 2)
    def project(p):
        d = [a - b for a, b in zip(p, eye)]
        depth = sum(a * b for a, b in zip(d, forward))
        u = sum(a * b for a, b in zip(d, right)) / (depth * half * sw / sh)
        v = sum(a * b for a, b in zip(d, up)) / (depth * half)
        return sx + (u + 1) / 2 * sw, sy + (1 - v) / 2 * sh
    corners = [project((x, y, z)) for x in (low[0], high[0]) for y in (low[1], high[1]) for z in (low[2], high[2])]
    xs, ys = [c[0] for c in corners], [c[1] for c in corners]
    want = [min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)]
    models = [i for i in doc["items"] if i["kind"] == "model"]
    drawn = [i for i in models if i["name"] == model]
    others = sorted({i["name"] for i in models if i["name"] != model})
    if others:
        fail(f"{name}: models other than {model} are drawn: {others}")
    if len(drawn) != 1:
        fail(f"{name}: {model} is drawn {len(drawn)} times, not once (models {[i['name'] for i in models]})")
        return
    got = drawn[0]["rect"]
    if any(abs(a - b) > 1.5 for a, b in zip(got, want)):
        fail(f"{name}: {model} is drawn at {got}, where the timeline's camera projects it at "
             f"{[round(v, 1) for v in want]}")
    if not inside(got, doc["screen"]):
        fail(f"{name}: {model} at {got} is not on the screen {doc['screen']}")
    # The middle of the outline, in the picture, shows the model's own colour: nothing covers it.
    if pic:
        width, height, pixel = pic
        x, y, w, h = got
        points = [(int(x + w * (0.25 + i / 8)), int(y + h * (0.25 + j / 8))) for i in range(5) for j in range(5)]
        shown = [p for p in points if 0 <= p[0] < width and 0 <= p[1] < height and near(pixel(*p), MODEL)]
        if len(shown) < 0.8 * len(points):
            fail(f"{name}: {model} at {got} is not seen in boss-entry.png ({len(shown)} of {len(points)} "
                 f"points of its middle in its colour)")


# The single shots: flag, the shot's name (its draw list NAME.json and picture NAME.png), its check and
# what a pass says. A check takes the draw list and the picture, and the flag's further arguments.
SHOTS = {
    "--boss-entry": ("boss-entry", check_boss_entry,
                     "the boss entry shows {2} where the timeline's camera projects it"),
    "--spider": ("spider", check_spider, "the spider battle is drawn with its squad and its poison traps"),
    "--story": ("story", check_story, "the story search fight is drawn with its collectible"),
    "--minigun": ("minigun", check_minigun,
                  "the mini-gun battle is drawn with its turret and the defence ahead of it"),
    "--runaway": ("runaway", check_runaway, "the runaway road is drawn with its destination and its pick-ups"),
    "--boss": ("boss", check_boss, "the boss bar is drawn with its current layer"),
    "--revive": ("revive", check_revive, "the revive offer is drawn with its free revive button"),
}
SHOT_ARGUMENTS = {"--boss-entry": 3}


def check_shot(flag, args):
    name, check, passed = SHOTS[flag]
    folder = args[0]
    try:
        with open(os.path.join(folder, f"{name}.json"), encoding="utf-8") as f:
            doc = json.load(f)
    except (OSError, ValueError) as e:
        fail(f"{name}.json: cannot read it: {e}")
        return 1
    check(doc, picture(folder, f"{name}.png"), *args[1:])
    if failures:
        return 1
    print("drawlist_check: " + passed.format(*args))
    return 0


def main():
    if len(sys.argv) >= 3 and sys.argv[1] in SHOTS:
        if len(sys.argv) - 2 != SHOT_ARGUMENTS.get(sys.argv[1], 1):
            print(__doc__)
            return 2
        return check_shot(sys.argv[1], sys.argv[2:])
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    folder, content = sys.argv[1], sys.argv[2]
    size = tuple(int(v) for v in sys.argv[3].split("x"))
    checks = [("menu.json", check_menu), ("ready.json", check_ready)]
    for file, check in checks:
        doc = load(folder, file, size)
        if doc:
            check(doc, size)
    for file, enemies, bullets in [("battle-8s.json", 0, 0), ("battle-30s.json", 10, 1)]:
        doc = load(folder, file, size)
        if doc:
            check_battle(doc, file, enemies, bullets)
            if file == "battle-8s.json":
                pic = picture(folder, "battle-8s.png")
                if pic:
                    check_hero_bar(doc, file, pic)
    doc = load(folder, "choice.json", size)
    if doc:
        check_choice(doc, content)
    doc = load(folder, "finish.json", size)
    if doc:
        check_finish(doc)
    if failures:
        return 1
    print(f"drawlist_check: the frames at {sys.argv[3]} drew what a player must see")
    return 0


if __name__ == "__main__":
    sys.exit(main())
