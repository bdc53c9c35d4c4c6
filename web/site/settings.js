// The player's settings on a page: the programs' settings file (settings.ini,
// `key = value` lines, as on the desktop) kept in the browser's local storage,
// one entry per file of the settings folder ("qmx/settings.ini"), so that the
// game's and the editor's pages share it as the desktop programs share the
// file. page.js fills the programs' settings folder from it before a program
// starts (`read`, then `given`), hands every save the program makes there to
// `keep`, and writes the page's own settings (the language, whole pixels)
// with `change`. A save takes into what is stored only the keys the program
// changed since it last read or wrote the file, so a setting changed
// meanwhile by the page or by another tab is not put back; a save that local
// storage refuses (full, or storage not allowed) is a failed save. Under
// node (web/tests) it is loaded as a module.
"use strict";
var QmxSettings = (function () {
  const trim = (text) => text.replace(/^[ \t\r]+|[ \t\r]+$/g, "");

  // The key of a `key = value` line, "" for any other line (blank, comment).
  function keyOf(line) {
    const text = trim(line);
    const equals = text.indexOf("=");
    if (!text || text[0] === "#" || text[0] === ";" || equals < 0) return "";
    return trim(text.slice(0, equals));
  }

  // The values by key; a key given twice has its last value, as the
  // programs read it.
  function values(text) {
    const found = new Map();
    for (const line of text.split("\n")) {
      const key = keyOf(line);
      if (key) found.set(key, trim(line.slice(line.indexOf("=") + 1)));
    }
    return found;
  }

  // The text with `key` set to `value`: its first line takes the value (any
  // later line of it goes), or a line is added; every other line is kept.
  function withValue(text, key, value) {
    const lines = text.split("\n");
    if (lines[lines.length - 1] === "") lines.pop();
    const out = [];
    let done = false;
    for (const line of lines) {
      if (keyOf(line) !== key) out.push(line);
      else if (!done) { out.push(key + " = " + value); done = true; }
    }
    if (!done) out.push(key + " = " + value);
    return out.join("\n") + "\n";
  }

  // What to store when the program writes `mine`, having last read or written
  // `base`, and `stored` is what local storage holds now (null: nothing).
  // A key the program did not have before is taken only where the stored
  // text lacks it too: the program wrote its default, it changed nothing.
  function merge(stored, base, mine) {
    if (stored === null) return mine;
    const before = values(base), there = values(stored);
    let text = stored;
    for (const [key, value] of values(mine))
      if (before.get(key) !== value && (before.has(key) || !there.has(key))) text = withValue(text, key, value);
    return text;
  }

  // A boolean as the programs read one; undefined when it is none.
  function flag(value) {
    if (["true", "yes", "on", "1"].includes(value)) return true;
    if (["false", "no", "off", "0"].includes(value)) return false;
    return undefined;
  }

  // The settings files of one site in `storage()` (localStorage, which may
  // throw even when it is only looked at): what a program last read or wrote
  // of each is remembered for the merge.
  function open(storage) {
    const seen = new Map();
    const read = (name) => { try { return storage().getItem(name); } catch (e) { return null; } };
    const write = (name, text) => { try { storage().setItem(name, text); return true; } catch (e) { return false; } };
    return {
      // The stored text of `name`: null when there is none (or no storage).
      read,
      // The program is given `text` (null: no file) and starts with
      // `starting` ({ key: value }, its defaults and the command line's)
      // for the keys the text lacks: a save that differs from these changed
      // them, one that does not only filled them in.
      given(name, text, starting) {
        let base = text || "";
        const had = values(base);
        for (const [key, value] of Object.entries(starting)) if (!had.has(key)) base = withValue(base, key, value);
        seen.set(name, base);
      },
      // The program saved `mine`: true once it is stored.
      keep(name, mine) {
        if (!write(name, merge(read(name), seen.has(name) ? seen.get(name) : "", mine))) return false;
        seen.set(name, mine);
        return true;
      },
      // The page sets one value; true once it is stored.
      change(name, key, value) { return write(name, withValue(read(name) || "", key, value)); },
    };
  }

  return { keyOf, values, withValue, merge, flag, open };
})();
if (typeof module !== "undefined") module.exports = QmxSettings;
