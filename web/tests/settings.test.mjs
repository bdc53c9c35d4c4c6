// The page's settings text (web/site/settings.js) under node: the merge of a
// program's save into what local storage holds, and a refused write.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { join } from "node:path";
import { describe, test } from "node:test";
import { top } from "./support.mjs";

const QmxSettings = createRequire(import.meta.url)(join(top, "web/site/settings.js"));

// A stand-in for localStorage; `refuse` makes every write throw as a full
// storage does.
function storage(initial = {}) {
  const items = new Map(Object.entries(initial));
  return {
    items, refuse: false,
    getItem: (k) => (items.has(k) ? items.get(k) : null),
    setItem(k, v) { if (this.refuse) throw new Error("QuotaExceededError"); items.set(k, String(v)); },
  };
}

describe("a program's save merged into the stored settings", () => {
  const cases = [
    { name: "nothing stored: the program's text whole",
      stored: null, base: "", mine: "mouse_speed = 2\nvolume = 100\n", want: "mouse_speed = 2\nvolume = 100\n" },
    { name: "the key the program changed is taken; comments and unknown keys of the stored text stay",
      stored: "# mine\nmouse_speed = 1\nfoo = bar\nvolume = 80\n", base: "mouse_speed = 1\nvolume = 80\n",
      mine: "mouse_speed = 1.25\nvolume = 80\n", want: "# mine\nmouse_speed = 1.25\nfoo = bar\nvolume = 80\n" },
    { name: "a key another tab changed meanwhile is not put back",
      stored: "mouse_speed = 0.5\nvolume = 60\n", base: "mouse_speed = 1\nvolume = 100\n",
      mine: "mouse_speed = 1\nvolume = 90\n", want: "mouse_speed = 0.5\nvolume = 90\n" },
    { name: "a default the program only filled in does not cover the page's choice",
      stored: "integer_scale = true\n", base: "",
      mine: "mouse_speed = 1.25\ninteger_scale = false\n", want: "integer_scale = true\nmouse_speed = 1.25\n" },
    { name: "a key given twice is set once, where it first stood",
      stored: "volume = 10\nmute = false\nvolume = 20\n", base: "volume = 20\n", mine: "volume = 30\n",
      want: "volume = 30\nmute = false\n" },
    { name: "a damaged value the program wrote back as its default is mended",
      stored: "mouse_speed = fast\n", base: "mouse_speed = fast\n", mine: "mouse_speed = 1\n", want: "mouse_speed = 1\n" },
  ];
  for (const c of cases)
    test(c.name, () => assert.equal(QmxSettings.merge(c.stored, c.base, c.mine), c.want));
});

describe("the settings kept in local storage", () => {
  test("a save is kept and merged with what the page changed; the next save merges against it", () => {
    const local = storage({ "qmx/settings.ini": "volume = 50\n" });
    const kept = QmxSettings.open(() => local);
    assert.equal(kept.read("qmx/settings.ini"), "volume = 50\n");
    kept.given("qmx/settings.ini", "volume = 50\n", { volume: "100", integer_scale: "false" });
    assert.ok(kept.change("qmx/settings.ini", "integer_scale", "true"));
    assert.ok(kept.keep("qmx/settings.ini", "volume = 60\ninteger_scale = false\n"));
    assert.equal(local.items.get("qmx/settings.ini"), "volume = 60\ninteger_scale = true\n");
    // The program now holds integer_scale = false as its own: unchanged, not taken.
    assert.ok(kept.keep("qmx/settings.ini", "volume = 70\ninteger_scale = false\n"));
    assert.equal(local.items.get("qmx/settings.ini"), "volume = 70\ninteger_scale = true\n");
  });

  test("two programs that started with nothing stored: each one's change is kept, its defaults are not", () => {
    const local = storage();
    const starting = { mouse_speed: "1", volume: "100", integer_scale: "false" };
    const [game, editor] = [QmxSettings.open(() => local), QmxSettings.open(() => local)];
    game.given("qmx/settings.ini", null, starting);
    editor.given("qmx/settings.ini", null, starting);
    assert.ok(game.change("qmx/settings.ini", "integer_scale", "true"));
    assert.ok(game.keep("qmx/settings.ini", "mouse_speed = 1\nvolume = 90\ninteger_scale = false\n"));
    assert.ok(editor.keep("qmx/settings.ini", "mouse_speed = 1.25\nvolume = 100\ninteger_scale = false\n"));
    assert.equal(local.items.get("qmx/settings.ini"), "integer_scale = true\nvolume = 90\nmouse_speed = 1.25\n");
  });

  test("a write local storage refuses is a failed save, and the change is offered again by the next", () => {
    const local = storage({ "qmx/settings.ini": "volume = 50\n" });
    const kept = QmxSettings.open(() => local);
    kept.given("qmx/settings.ini", kept.read("qmx/settings.ini"), {});
    local.refuse = true;
    assert.equal(kept.keep("qmx/settings.ini", "volume = 60\n"), false);
    assert.equal(kept.change("qmx/settings.ini", "language", "en"), false);
    assert.equal(local.items.get("qmx/settings.ini"), "volume = 50\n");
    local.refuse = false;
    assert.ok(kept.keep("qmx/settings.ini", "volume = 60\nmute = true\n"));
    assert.equal(local.items.get("qmx/settings.ini"), "volume = 60\nmute = true\n");
  });

  test("storage that throws when looked at (not allowed) reads as none and refuses every save", () => {
    const kept = QmxSettings.open(() => { throw new Error("SecurityError"); });
    assert.equal(kept.read("qmx/settings.ini"), null);
    assert.equal(kept.keep("qmx/settings.ini", "volume = 60\n"), false);
  });

  test("booleans are read as the programs read them", () => {
    for (const [text, want] of [["true", true], ["on", true], ["1", true], ["no", false], ["0", false], ["maybe", undefined], [undefined, undefined]])
      assert.equal(QmxSettings.flag(text), want, String(text));
  });
});
