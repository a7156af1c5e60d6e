#!/usr/bin/env python3
"""Checks what the window's frames drew (their draw lists, drawlist/1) against what a player must see.

    drawlist_check.py SHOTS_DIR CONTENT_DIR WIDTHxHEIGHT

SHOTS_DIR holds the draw lists of one window size: menu.json (the menu at 5 s), ready.json (the
ready-battle form), battle-8s.json (the chapter battle of stage 1011 with --autoplay, 8 s in) and
battle-30s.json (its second wave, which comes at the battle clock's 30 s), choice.json (its first
skill choice) and finish.json (its finish form after the win).
Prints one line per failure and exits 1 when there is any.
"""
import glob
import json
import os
import sys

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


def main():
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
