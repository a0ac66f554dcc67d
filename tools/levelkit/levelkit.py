"""Writes Work 2 level files from short Python descriptions (see assets/levels/README.md).

A level source builds a `Level` and calls `write()`: objects with states, tap and drop lists, branches with
their two outcomes written in place, and the hint and answer texts in the five languages. The kit allocates
the event lists that branches and calls address, fills in every default list a step kind has, and writes
the JSON the game reads.
"""
import json
import os
import sys

LEVELS_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "levels")

# While checking (--check), write() keeps each level's text here instead of writing its file.
_checking = False
_made = {}

# Step kinds, by their numbers in the level format.
SPAWN, MOVE, HIDE, GET, COMBINE, DROP_ITEM, CLEAR, FAIL, DELAY, STATE, SOUND, FADE_IN, FADE_OUT = range(13)
HIDE_PLAYER, SHOW_PLAYER, LAYER, FLIP, ROTATE, STAGE = 13, 14, 15, 16, 17, 18
IF_ITEM, IF_OBJECT, IF_STATE, IF_PLAYER, PLAYER_STATE, FIX_SCREEN, RAYCAST, CALL, SHAKE, COLOUR = range(19, 29)

TAP, DRAG, SCROLL = 1, 2, 3
LANGS = ("ja", "en", "zh-Hans", "zh-Hant", "ko")


def _step(kind, ints=None, floats=None, strings=None, vectors=None, sprites=None, clips=None, colours=None):
    s = {"_event": kind}
    for key, value in (("_intResources", ints), ("_floatResources", floats), ("_stringResources", strings),
                       ("_vectorResources", vectors), ("_spriteResources", sprites), ("_clipResources", clips),
                       ("_colorResources", colours)):
        if value is not None:
            s[key] = list(value)
    return s


# ---- steps ----
def show(name): return _step(SPAWN, strings=[name])
def hide(name): return _step(HIDE, strings=[name])
def move_by(name, dx, dy, seconds=0.0): return _step(MOVE, ints=[1], floats=[seconds], strings=[name], vectors=[[dx, dy]])
def move_to(name, x, y, seconds=0.0): return _step(MOVE, ints=[0], floats=[seconds], strings=[name], vectors=[[x, y]])
def get(item): return _step(GET, strings=[item])
def combine(result, *materials): return _step(COMBINE, strings=[result, *materials])
def remove(item): return _step(DROP_ITEM, strings=[item])
def clear(picture): return _step(CLEAR, sprites=[picture])
def fail(picture): return _step(FAIL, sprites=[picture])
def wait(seconds): return _step(DELAY, floats=[seconds])
def state(name, number): return _step(STATE, ints=[number], strings=[name])
def sound(name): return _step(SOUND, clips=["Sound/" + name])
def fade_in(seconds): return _step(FADE_IN, floats=[seconds])
def fade_out(seconds): return _step(FADE_OUT, floats=[seconds])
def hide_player(): return _step(HIDE_PLAYER)
def show_player(): return _step(SHOW_PLAYER)
def layer(name, number): return _step(LAYER, ints=[number], strings=[name])
def flip(name): return _step(FLIP, strings=[name])
def rotate(name, degrees, seconds): return _step(ROTATE, floats=[degrees, seconds], strings=[name])
def stage(path): return _step(STAGE, strings=[path])
def player_state(number): return _step(PLAYER_STATE, ints=[number])
def fix_screen(): return _step(FIX_SCREEN)
def tappable(name, on): return _step(RAYCAST, ints=[1 if on else 0], strings=[name])
def shake(): return _step(SHAKE)
def colour(name, rgba): return _step(COLOUR, strings=[name], colours=[list(rgba)])


def slip_out(dx=100):
    """The worker's way out through "ExitDoor": the view holds, he leaves the interface, the door opens and his
    stand-in "Runner" walks `dx` through it (levels follow it with their clear or their next part)."""
    return [fix_screen(), hide_player(), state("ExitDoor", 1), sound("doorOpen"), show("Runner"),
            move_by("Runner", dx, 0, 0.8)]


def caught(picture, boss_state, door_open=False):
    """The worker caught on his way out: he leaves the interface for his stand-in "Caught" (the exit door
    open behind him when `door_open`), the boss takes `boss_state` with a start, and the out shows `picture`."""
    return [hide_player(), show("Caught"), *([state("ExitDoor", 1)] if door_open else []), sound("bossAwake"),
            state("Boss", boss_state), shake(), wait(1.0), fail(picture)]


class _Branch:
    """A branch written with its two outcomes; the kit turns the outcomes into event lists of the owner's state."""

    def __init__(self, kind, subject, value, yes, no):
        self.kind, self.subject, self.value, self.yes, self.no = kind, subject, value, list(yes), list(no)


def if_item(item, yes, no=()): return _Branch(IF_ITEM, item, 0, yes, no)
def if_shown(name, yes, no=()): return _Branch(IF_OBJECT, name, 0, yes, no)
def if_state(name, number, yes, no=()): return _Branch(IF_STATE, name, number, yes, no)
def if_player(number, yes, no=()): return _Branch(IF_PLAYER, "", number, yes, no)


class _Call:
    """Runs a named event list of another object's state inside the current flow."""

    def __init__(self, name, state_index, list_name):
        self.name, self.state_index, self.list_name = name, state_index, list_name


def call(name, state_index, list_name): return _Call(name, state_index, list_name)


class State:
    """One state of a stage object: its frames, its tap list, its drop lists (item name -> steps), its
    screen-transition list and named lists that calls address."""

    def __init__(self, *sprites, tap=None, drops=None, scroll=None, named=None, seconds=0.0, loop=True):
        self.sprites = list(sprites) or [None]
        self.tap, self.drops, self.scroll = tap, dict(drops or {}), scroll
        self.named = dict(named or {})
        self.seconds, self.loop = seconds, loop


class Level:
    def __init__(self, file, number, background, thumbnail, player_at=(-250, -140), colour=(1, 1, 1, 1)):
        self.file, self.number, self.background, self.thumbnail = file, number, background, thumbnail
        self.player_at, self.colour = list(player_at), list(colour)
        self.player_states, self.items, self.objects, self.start = [], [], [], []
        self.hints, self.answers = {}, {}

    def player(self, sprite, worn_item=None, change_sound=None, frames=(), seconds=0.3):
        """A state of the worker; `worn_item` names the item that puts him into it when dropped on him."""
        self.player_states.append((sprite, worn_item, change_sound, list(frames), seconds))

    def item(self, name, picture, disposable=False):
        self.items.append((name, picture, disposable))

    def picture(self, name):
        for item_name, picture, _ in self.items:
            if item_name == name:
                return picture
        raise SystemExit(f"{self.file}: no item {name}")

    def obj(self, name, x, y, *states, layer=5, size=(100, 100), shown=True, mirrored=False):
        self.objects.append(dict(name=name, x=x, y=y, states=list(states) or [State()], layer=layer, size=list(size),
                                 shown=shown, mirrored=mirrored))

    def exit_door(self, x, runner_x, tap=None, drops=None, runner="Work2/worker_sneak", caught_x=None, layer=2):
        """The office's exit door at the floor line with the worker's two stand-ins just behind it: "Runner", whom
        slip_out() walks through it, and "Caught" (at `caught_x`, else where the runner starts), whom caught() shows."""
        self.obj("ExitDoor", x, -210, State("Work2/exit_door", tap=tap, drops=drops), State("Work2/exit_door_open"),
                 layer=layer)
        self.obj("Runner", runner_x, -220, State(runner), shown=False, layer=layer - 1)
        self.obj("Caught", runner_x if caught_x is None else caught_x, -220, State("Work2/worker_caught"), shown=False,
                 layer=layer - 1)

    def texts(self, hints, answers):
        self.hints, self.answers = hints, answers

    # ---- writing ----
    def _named_index(self, owner, state_index, list_name):
        for o in self.objects:
            if o["name"] == owner:
                lists = o["_lists"][state_index]
                if list_name not in lists:
                    raise SystemExit(f"{self.file}: {owner} state {state_index} has no list {list_name}")
                return lists[list_name]
        raise SystemExit(f"{self.file}: call to unknown object {owner}")

    def _steps(self, steps, owner, state_index, out_lists, calls):
        written = []
        for s in steps:
            if isinstance(s, _Branch):
                yes = self._list(0, None, s.yes, owner, state_index, out_lists, calls)
                no = self._list(0, None, s.no, owner, state_index, out_lists, calls)
                if s.kind in (IF_ITEM, IF_OBJECT):
                    written.append(_step(s.kind, ints=[state_index, yes, no], strings=[owner, s.subject]))
                elif s.kind == IF_STATE:
                    written.append(_step(s.kind, ints=[state_index, yes, no, s.value], strings=[owner, s.subject]))
                else:
                    written.append(_step(s.kind, ints=[state_index, yes, no, s.value], strings=[owner]))
            elif isinstance(s, _Call):
                step = _step(CALL, ints=[s.state_index, 0], strings=[s.name])
                calls.append((step, s))
                written.append(step)
            else:
                written.append(s)
        return written

    def _list(self, trigger, sprite, steps, owner, state_index, out_lists, calls):
        entry = {"_trigger": trigger, "_triggerSprite": sprite, "_events": []}
        out_lists.append(entry)
        index = len(out_lists) - 1
        entry["_events"] = self._steps(steps, owner, state_index, out_lists, calls)
        return index

    def _object(self, o, calls):
        states = []
        o["_lists"] = []
        for i, st in enumerate(o["states"]):
            lists, named = [], {}
            # Named lists come first so that calls from other objects address fixed indices.
            for list_name in st.named:
                named[list_name] = len(lists)
                lists.append(None)
            o["_lists"].append(named)
            if st.tap is not None:
                self._list(TAP, None, st.tap, o["name"], i, lists, calls)
            for item, steps in st.drops.items():
                self._list(DRAG, self.picture(item), steps, o["name"], i, lists, calls)
            if st.scroll is not None:
                self._list(SCROLL, None, st.scroll, o["name"], i, lists, calls)
            for list_name, steps in st.named.items():
                entry = {"_trigger": 0, "_triggerSprite": None, "_events": []}
                lists[named[list_name]] = entry
                entry["_events"] = self._steps(steps, o["name"], i, lists, calls)
            states.append({"_sprites": st.sprites, "_isAnimate": len(st.sprites) > 1, "animationTime": st.seconds,
                           "isLooping": st.loop, "_eventResources": lists})
        return {"_name": o["name"], "_layer": o["layer"], "_position": [o["x"], o["y"]], "_scale": o["size"],
                "_isSpawn": o["shown"], "_isReverse": o["mirrored"], "_isDraw": True,
                "_stageObjectEventResource": states}

    def write(self):
        for key in ("hints", "answers"):
            texts = getattr(self, key)
            missing = [lang for lang in LANGS if not texts.get(lang)]
            if missing:
                raise SystemExit(f"{self.file}: {key} missing for {missing}")
        calls = []
        objects = [self._object(o, calls) for o in self.objects]
        for step, c in calls:
            step["_intResources"] = [c.state_index, self._named_index(c.name, c.state_index, c.list_name)]
        start_calls = []
        start = self._steps(self.start, "", 0, [], start_calls)
        level = {
            "_version": "1.0.6",
            "_stageNumber": self.number,
            "_stageColor": self.colour,
            "_playerData": {
                "_startPosition": self.player_at,
                "_playerStateData": [
                    {"_playerSprites": [sprite] + frames, "_animationTime": seconds, "_isAnimate": bool(frames),
                     "_triggerSprite": self.picture(worn) if worn else None,
                     "_stateChangeSound": "Sound/" + snd if snd else None}
                    for sprite, worn, snd, frames, seconds in self.player_states],
            },
            "_backGround": self.background,
            "_stageSelectImage": self.thumbnail,
            "_stageItems": [{"_isDisposable": d, "_sprite": p, "_name": n} for n, p, d in self.items],
            "_stageObjects": objects,
            "_startEventContainers": start,
            "_hintTexts": [self.hints[lang] for lang in LANGS],
            "_answerTexts": [self.answers[lang] for lang in LANGS],
        }
        text = json.dumps(level, ensure_ascii=False, indent=1) + "\n"
        if _checking:
            _made[self.file + ".json"] = text
            return
        path = os.path.join(LEVELS_DIR, self.file + ".json")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print("wrote", os.path.relpath(path))


def _differences():
    """What differs between the level files and what their sources made: one line per file."""
    found = []
    committed = {n for n in os.listdir(LEVELS_DIR) if n.startswith("w2_") and n.endswith(".json")}
    for name in sorted(committed - _made.keys()):
        found.append(f"assets/levels/{name}: no source under assets/levels/source/ writes it")
    for name, text in sorted(_made.items()):
        path = os.path.join(LEVELS_DIR, name)
        if not os.path.exists(path):
            found.append(f"assets/levels/{name}: missing; its source writes it")
            continue
        with open(path, encoding="utf-8") as f:
            old = f.read()
        if old == text:
            continue
        old_lines, new_lines = old.split("\n"), text.split("\n")
        line = next((i for i, (a, b) in enumerate(zip(old_lines, new_lines)) if a != b), min(len(old_lines), len(new_lines)))
        at = lambda lines: lines[line].strip() if line < len(lines) else "(the end of the file)"
        found.append(f"assets/levels/{name}:{line + 1}: differs from what its source writes: "
                     f"the file has {at(old_lines)!r}, the source writes {at(new_lines)!r}")
    return found


def main():
    """Runs every level source named on the command line, or all of assets/levels/source/. With --check it
    writes nothing and fails, naming each file and its first differing line, unless every w2_ level file is
    exactly what its source writes."""
    args = sys.argv[1:]
    check = args == ["--check"]
    source_dir = os.path.join(LEVELS_DIR, "source")
    names = [] if check else args
    names = names or sorted(n for n in os.listdir(source_dir) if n.endswith(".py"))
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import levelkit  # the module the sources import, which holds what they made
    levelkit._checking = check
    for name in names:
        path = name if os.path.isabs(name) or os.path.exists(name) else os.path.join(source_dir, name)
        with open(path, encoding="utf-8") as f:
            code = compile(f.read(), path, "exec")
        exec(code, {"__name__": "level_source", "__file__": path})
    if check:
        found = levelkit._differences()
        for line in found:
            print(line, file=sys.stderr)
        if found:
            raise SystemExit("the level files differ from their sources: edit the source and run tools/levelkit/levelkit.py")
        print(f"{len(levelkit._made)} level files are what their sources write")


if __name__ == "__main__":
    main()
