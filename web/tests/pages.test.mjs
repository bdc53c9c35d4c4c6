// The pages in Debian's headless chromium: what the canvas shows (painted
// from a worker or the main thread), its look on screen, the screenshot, the mouse
// through pointer lock, a fight, the files that last across a reload, the
// end of a run, the player's settings kept in local storage, touch, full
// screen and the language.
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { decodePng, headlessShots, openPage, pixelDifference, serveSite, sleep, startBrowser, top, waitForTrace } from "./support.mjs";

const eightEnemies = join(top, "bench/eight_enemies.script");
let site, browser;

before(async () => { site = await serveSite(); browser = await startBrowser(); });
after(async () => { if (browser) await browser.close(); if (site) site.stop(); });

// The mouse under pointer lock: DevTools moves give the page movementX/Y.
class LockedMouse {
  constructor(page) { this.page = page; this.x = 400; this.y = 300; }
  async move(dx, dy) { this.x += dx; this.y += dy; await this.page.mouse.move(this.x, this.y); }
  async press(button = "left") { await this.page.mouse.down({ button }); }
  async release(button = "left") { await this.page.mouse.up({ button }); }
}

async function engage(page) {
  await page.mouse.click(400, 300);
  await page.waitForFunction(() => document.pointerLockElement && document.getElementById("cover").hidden, { timeout: 5000 });
  return new LockedMouse(page);
}

// Plays the opening of the eight-enemy script through DevTools, one frame's
// events every 50 ms, until `done(trace)`.
async function fight(page, mouse, done, { fromFrame = 2 } = {}) {
  const lines = readFileSync(eightEnemies, "utf8").split("\n").filter((l) => /^\d+ /.test(l));
  const events = lines.map((l) => l.split(" ")).filter((e) => Number(e[0]) >= fromFrame && e[1] !== "seed");
  let frame = fromFrame;
  for (const [at, verb, a, b] of events) {
    while (frame < Number(at)) { await sleep(50); ++frame; }
    if (verb === "move") await mouse.move(Number(a), Number(b));
    else if (verb === "press") await mouse.press(a);
    else if (verb === "release") await mouse.release(a);
    const trace = await page.evaluate(() => window.qmxTrace);
    if (trace && done(trace)) return trace;
  }
  throw new Error("the fight ended without the outcome asked for");
}

const tornOff = (trace) => trace.parts.slice(2).some((p) => p.parent === -1 && p.width > 0);

describe("the game's page", () => {
  // The frames the page must show: the title, and frame 60 of a script,
  // from the headless run under node (once for every way to present).
  let expected = null;
  const frames = [0, 60];
  const ways = [
    { way: "from its worker", query: "", path: "worker" },
    { way: "from the main thread", query: "&present=2d", path: "2d" },
    // A host whose content security policy refuses blob: workers: the
    // worker fails after it was made; the main thread paints instead.
    { way: "from the main thread when the page's policy refuses the worker", query: "", path: "2d", csp: "worker-src 'self'" },
  ];
  for (const { way, query, path, csp } of ways) {
    test(`the canvas shows the headless run's frames pixel for pixel (title, and play from a script), painted ${way}`, async () => {
      const script = readFileSync(eightEnemies, "utf8");
      const page = await openPage(browser, `${site.url}index.html?lang=en&seed=5${query}`, { script, capture: frames, csp });
      await page.waitForFunction(() => window.qmxCaptured && window.qmxCaptured[60], { timeout: 20000 });
      assert.equal(await page.evaluate(() => Module.qmx.state.presentPath), path);
      const shown = await page.evaluate(() => window.qmxCaptured);
      expected = expected || headlessShots("game", { frames: 61, shots: frames, script: eightEnemies, seed: 5 });
      for (const f of frames) {
        const diff = pixelDifference(expected[f].rgba, Uint8Array.from(shown[f]));
        assert.equal(diff.count, 0, `frame ${f}: ${diff.count} pixels differ, first ${JSON.stringify(diff.first)}`);
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  // At whole pixels (twice the size here) every pixel of the frame is a 2x2
  // block of its colour on the screen, with nothing blended at the edges;
  // the screenshot button downloads the frame on show.
  test("on screen at twice the size each pixel is a crisp 2x2 block, and the screenshot button downloads the frame on show", async () => {
    for (const query of ["", "&present=2d"]) {
      const page = await openPage(browser, `${site.url}index.html?lang=en&integer=1${query}`, { viewport: { width: 1400, height: 1060 } });
      await page.waitForFunction(() => window.qmxFrame >= 5, { timeout: 20000 });
      await page.evaluate(() => { document.getElementById("cover").hidden = true; });
      const read = async () => Uint8Array.from(await page.evaluate(async () => Array.from(await Module.qmx.readFrame())));
      const shown = await read();
      const rect = await page.evaluate(() => {
        const r = document.getElementById("screen").getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height };
      });
      assert.deepEqual([rect.width, rect.height], [1280, 960], query);
      const screen = decodePng(Buffer.from(await page.screenshot({ clip: rect })));
      let wrong = 0, first = null;
      for (let y = 0; y < 960; ++y) {
        for (let x = 0; x < 1280; ++x) {
          const s = 4 * (y * 1280 + x), c = 4 * ((y >> 1) * 640 + (x >> 1));
          if (screen.rgba[s] !== shown[c] || screen.rgba[s + 1] !== shown[c + 1] || screen.rgba[s + 2] !== shown[c + 2]) {
            ++wrong;
            first = first || { x, y, screen: Array.from(screen.rgba.subarray(s, s + 3)), frame: Array.from(shown.subarray(c, c + 3)) };
          }
        }
      }
      assert.equal(wrong, 0, `${query}: ${wrong} screen pixels differ, first ${JSON.stringify(first)}`);

      const folder = mkdtempSync(join(tmpdir(), "qmx-download-"));
      try {
        const cdp = await page.createCDPSession();
        await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder, eventsEnabled: true });
        const done = new Promise((resolve) => cdp.on("Browser.downloadProgress", (e) => { if (e.state === "completed") resolve(); }));
        await page.click("#shot");
        await done;
        const files = readdirSync(folder);
        assert.equal(files.length, 1);
        assert.match(files[0], /^game_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png$/);
        const png = decodePng(readFileSync(join(folder, files[0])));
        assert.deepEqual([png.width, png.height], [640, 480]);
        const diff = pixelDifference(shown, png.rgba);
        assert.equal(diff.count, 0, `${query}: ${diff.count} pixels of the download differ, first ${JSON.stringify(diff.first)}`);
        // The title stood still meanwhile: the frame compared is the one shown.
        assert.equal(pixelDifference(shown, await read()).count, 0);
      } finally {
        rmSync(folder, { recursive: true, force: true });
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    }
  });

  test("a click takes the pointer, the next starts normal mode, and a fight through DevTools tears a part off", async () => {
    const page = await openPage(browser, `${site.url}index.html?lang=en&trace=1&seed=5`);
    await waitForTrace(page, (t) => t.mode === 0);
    const mouse = await engage(page);
    // The sound runs after the click (headless chromium may let it run
    // before): each of the 20 voices is a Web Audio buffer.
    assert.deepEqual(await page.evaluate(() => [Module.qmx.state.audio.state, Module.qmx.state.voices.filter(Boolean).length]),
                     ["running", 20]);
    await page.mouse.click(mouse.x, mouse.y);
    const start = await waitForTrace(page, (t) => t.mode === 1 && t.stageLoaded);
    assert.ok(!tornOff(start));
    const trace = await fight(page, mouse, tornOff);
    assert.ok(tornOff(trace));
    await page.close();
  });

  test("the browser's Escape pauses; an Escape that reaches the page ends the run and the page offers to start again", async () => {
    const page = await openPage(browser, `${site.url}index.html?lang=en&trace=1`);
    await waitForTrace(page, (t) => t.mode === 0);
    await engage(page);
    await page.evaluate(() => document.exitPointerLock());
    await page.waitForFunction(() => !document.getElementById("cover").hidden && window.Module.qmx.state.away);
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => window.qmxExitCode !== undefined, { timeout: 5000 });
    assert.equal(await page.evaluate(() => window.qmxExitCode), 1);
    assert.equal(await page.evaluate(() => document.getElementById("cover-button").hidden), false);
    await Promise.all([page.waitForNavigation(), page.click("#cover-button")]);
    await page.waitForFunction(() => window.qmxFrame >= 0, { timeout: 20000 });
    await page.close();
  });

  test("the high score of a score attack survives a reload", { timeout: 120000 }, async () => {
    const page = await openPage(browser, `${site.url}index.html?lang=en&trace=1&seed=5`);
    await waitForTrace(page, (t) => t.mode === 0 && t.bestScore === 0);
    const mouse = await engage(page);
    await page.mouse.click(mouse.x, mouse.y, { button: "right" });
    await waitForTrace(page, (t) => t.mode === 2 && t.stageLoaded);
    await fight(page, mouse, (t) => t.score > 0);
    await mouse.release();
    const end = await waitForTrace(page, (t) => t.timeUp !== 0, 45000);
    await page.keyboard.press("Space");
    await waitForTrace(page, (t) => t.mode === 0, 5000);
    await page.waitForFunction(() => window.qmxSaves >= 1, { timeout: 10000 });
    await page.reload();
    const title = await waitForTrace(page, (t) => t.mode === 0);
    assert.equal(title.bestScore, end.score);
    assert.ok(title.bestScore > 0);
    await page.close();
  });
});

// The editor: the head's row, a new rectangle (top-left corner where the
// hand is after `dx, dy`, far corner 30 by 24 further), then SAVE with B.
// Returns the head's new rectangle.
async function editAndSaveHead(page, mouse, dx, dy) {
  const saves = await page.evaluate(() => window.qmxSaves || 0);
  for (let i = 0; i < 3; ++i) { await page.keyboard.press("ArrowDown"); await sleep(120); }
  await waitForTrace(page, (t) => t.menuSelection === 3);
  await mouse.move(dx, dy);
  await sleep(150);
  await page.mouse.down(); await sleep(150); await page.mouse.up(); await sleep(150);
  await mouse.move(30, 24);
  await sleep(150);
  await page.mouse.down({ button: "right" }); await sleep(150); await page.mouse.up({ button: "right" }); await sleep(150);
  const head = (await page.evaluate(() => window.qmxTrace)).parts[1];
  for (let i = 0; i < 3; ++i) { await page.keyboard.press("ArrowUp"); await sleep(120); }
  await waitForTrace(page, (t) => t.menuSelection === 0);
  await page.keyboard.down("KeyB"); await sleep(200); await page.keyboard.up("KeyB");
  await page.waitForFunction((n) => window.qmxSaves > n, { timeout: 10000 }, saves);
  return [head.srcX, head.srcY, head.width, head.height];
}

const rectangle = (part) => [part.srcX, part.srcY, part.width, part.height];

// Steps the editor to enemy `n` with the right arrow.
async function goToEnemy(page, n) {
  while ((await page.evaluate(() => window.qmxTrace.enemyIndex)) < n) {
    await page.keyboard.down("ArrowRight"); await sleep(30); await page.keyboard.up("ArrowRight"); await sleep(150);
  }
  return waitForTrace(page, (t) => t.enemyIndex === n && t.enemyLoaded);
}

describe("the editor's page", () => {
  test("a saved enemy is loaded again after a reload", async () => {
    const page = await openPage(browser, `${site.url}editor.html?lang=en&trace=1`);
    const first = await waitForTrace(page, (t) => t.enemyLoaded);
    const mouse = await engage(page);
    const edited = await editAndSaveHead(page, mouse, -100, -100);
    assert.notDeepEqual(edited, rectangle(first.parts[1]));
    await page.reload();
    const again = await waitForTrace(page, (t) => t.enemyLoaded);
    assert.deepEqual(rectangle(again.parts[1]), edited);
    await page.close();
  });

  test("two tabs saving different enemies keep both", async () => {
    const context = await browser.createBrowserContext();
    const a = await openPage(context, `${site.url}editor.html?lang=en&trace=1`);
    const b = await openPage(context, `${site.url}editor.html?lang=en&trace=1`);
    await a.bringToFront();
    await waitForTrace(a, (t) => t.enemyLoaded);
    const savedA = await editAndSaveHead(a, await engage(a), -120, -60);
    await b.bringToFront();
    await waitForTrace(b, (t) => t.enemyLoaded);
    const mouseB = await engage(b);
    await goToEnemy(b, 1);
    const savedB = await editAndSaveHead(b, mouseB, -80, -120);
    await b.close();
    await a.bringToFront();
    await a.reload();
    const enemy0 = await waitForTrace(a, (t) => t.enemyLoaded && t.enemyIndex === 0);
    assert.deepEqual(rectangle(enemy0.parts[1]), savedA);
    await engage(a);
    const enemy1 = await goToEnemy(a, 1);
    assert.deepEqual(rectangle(enemy1.parts[1]), savedB);
    await context.close();
  });
});

// ---- Settings, touch, full screen, language ------------------------------
// Each test has a browser context of its own: its local storage (the
// settings) starts empty and leaves the other tests' alone.

const SETTINGS = "qmx/settings.ini";
const storedSettings = (page) => page.evaluate((k) => localStorage.getItem(k), SETTINGS);
const gain = (page) => page.evaluate(() => Math.round(Module.qmx.state.gain.gain.value * 100));

// How far the mouse the program reads moves, in game pixels, for `dx`
// counts of the mouse: the editor's pointer moves; the game's title keeps
// the hand still and the motion adds up until play takes it.
async function handMotion(page, mouse, dx) {
  const { x, moveX } = (await page.evaluate(() => window.qmxTrace)).mouse;
  await mouse.move(dx, 0);
  const now = (await waitForTrace(page, (t) => t.mouse.x !== x || t.mouse.moveX !== moveX)).mouse;
  return now.x - x || now.moveX - moveX;
}

// Presses `key` in play and waits until the program has saved the settings.
async function settingsKey(page, key) {
  const saves = await page.evaluate(() => window.qmxSettingsSaves || 0);
  await page.keyboard.press(key);
  await page.waitForFunction((n) => window.qmxSettingsSaves > n, { timeout: 5000 }, saves);
}

describe("the player's settings in the browser", () => {
  test("F6 and F7 change the mouse speed and the volume, M mutes; both pages find them after a reload", async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, `${site.url}index.html?lang=en&trace=1`);
    await waitForTrace(page, (t) => t.mode === 0);
    let mouse = await engage(page);
    assert.equal(await handMotion(page, mouse, 40), 40);
    assert.equal(await gain(page), 100);
    await settingsKey(page, "F6");
    await settingsKey(page, "F7");
    assert.equal(await handMotion(page, mouse, 40), 50);
    assert.equal(await gain(page), 90);
    await settingsKey(page, "KeyM");
    assert.equal(await gain(page), 0);
    await settingsKey(page, "KeyM");
    assert.equal(await gain(page), 90);
    const text = await storedSettings(page);
    assert.match(text, /^mouse_speed = 1\.25$/m);
    assert.match(text, /^volume = 90$/m);
    assert.match(text, /^mute = false$/m);

    await page.reload();
    await waitForTrace(page, (t) => t.mode === 0);
    assert.equal(await gain(page), 90);
    mouse = await engage(page);
    assert.equal(await handMotion(page, mouse, 40), 50);
    await page.close();

    const editor = await openPage(context, `${site.url}editor.html?lang=en&trace=1`);
    await waitForTrace(editor, (t) => t.enemyLoaded);
    assert.equal(await handMotion(editor, await engage(editor), -40), -50);
    await context.close();
  });

  test("a damaged stored text starts with the defaults and one warning; its other lines are kept", async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, `${site.url}index.html?lang=en&trace=1`);
    await page.evaluate((k) => localStorage.setItem(k, "# mine\nmouse_speed = fast\nvolume = loud\nfoo = bar\n"), SETTINGS);
    const warnings = [];
    page.on("console", (m) => { if (m.type() === "warn" || m.type() === "error") warnings.push(m.text()); });
    await page.reload();
    await waitForTrace(page, (t) => t.mode === 0);
    assert.equal(warnings.length, 1, warnings.join("\n"));
    assert.match(warnings[0], /mouse_speed, volume not understood/);
    assert.equal(await gain(page), 100);
    const mouse = await engage(page);
    assert.equal(await handMotion(page, mouse, 40), 40);
    await settingsKey(page, "F5");
    // The damaged values are mended; the settings the program only filled
    // in with what it started with are not written.
    assert.equal(await storedSettings(page), "# mine\nmouse_speed = 0.75\nvolume = 100\nfoo = bar\n");
    await context.close();
  });

  test("two pages changing different settings keep both (a save does not put back what the other changed)", async () => {
    const context = await browser.createBrowserContext();
    const game = await openPage(context, `${site.url}index.html?lang=en&trace=1`);
    const editor = await openPage(context, `${site.url}editor.html?lang=en&trace=1`);
    await game.bringToFront();
    await waitForTrace(game, (t) => t.mode === 0);
    await engage(game);
    await settingsKey(game, "F7");
    await editor.bringToFront();
    await waitForTrace(editor, (t) => t.enemyLoaded);
    await engage(editor);
    await settingsKey(editor, "F6");
    const text = await storedSettings(editor);
    assert.match(text, /^volume = 90$/m);
    assert.match(text, /^mouse_speed = 1\.25$/m);
    await context.close();
  });

  test("a save that local storage refuses is told as a failed save, and the run goes on", async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, `${site.url}index.html?lang=en&trace=1`);
    await waitForTrace(page, (t) => t.mode === 0);
    const mouse = await engage(page);
    const messages = [];
    page.on("console", (m) => messages.push(m.text()));
    await page.evaluate(() => { Storage.prototype.setItem = () => { throw new DOMException("full", "QuotaExceededError"); }; });
    await settingsKey(page, "F6");
    assert.ok(messages.some((m) => /could not write the settings/.test(m)), messages.join("\n"));
    assert.equal(await storedSettings(page), null);
    assert.equal(await handMotion(page, mouse, 40), 50);
    await context.close();
  });
});

// A finger (or two) on the page through DevTools' touch input, at CSS
// pixels of the viewport.
class Fingers {
  constructor(page, cdp) { this.page = page; this.cdp = cdp; }
  static async on(page) { return new Fingers(page, await page.createCDPSession()); }
  send(type, points) { return this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) }); }
  async tap(points) { await this.send("touchStart", points); await sleep(60); await this.send("touchEnd", []); }
  // A drag by (dx, dy) in `steps` moves, quick enough to be no hold.
  async drag([x, y], dx, dy, steps = 5) {
    await this.send("touchStart", [[x, y]]);
    for (let i = 1; i <= steps; ++i) { await this.send("touchMove", [[x + (dx * i) / steps, y + (dy * i) / steps]]); await sleep(20); }
    await this.send("touchEnd", []);
  }
}

describe("touch, full screen and the language on the page", () => {
  const touchViewport = { width: 800, height: 660, hasTouch: true, isMobile: false };

  test("a finger's drag moves the hand by its motion in game pixels; a tap is a left click", async () => {
    const page = await openPage(browser, `${site.url}index.html?lang=en&trace=1`, { viewport: touchViewport });
    await waitForTrace(page, (t) => t.mode === 0);
    const fingers = await Fingers.on(page);
    await fingers.tap([[400, 300]]); // on the cover: only engages
    await page.waitForFunction(() => document.getElementById("cover").hidden && !document.pointerLockElement);
    assert.equal((await page.evaluate(() => window.qmxTrace)).mode, 0);
    const scale = await page.evaluate(() => 640 / document.getElementById("screen").getBoundingClientRect().width);
    const before = (await page.evaluate(() => window.qmxTrace)).mouse;
    await fingers.drag([300, 300], 100, -40);
    const after = await waitForTrace(page, (t) => t.mouse.moveY !== before.moveY);
    await sleep(150);
    const moved = (await page.evaluate(() => window.qmxTrace)).mouse;
    assert.ok(Math.abs(moved.moveX - before.moveX - 100 * scale) <= 1, `moved ${moved.moveX - before.moveX}, ${100 * scale} asked`);
    assert.ok(Math.abs(moved.moveY - before.moveY + 40 * scale) <= 1, `moved ${moved.moveY - before.moveY}, ${-40 * scale} asked`);
    assert.equal(after.mode, 0, "a drag is no click");
    await fingers.tap([[300, 300]]);
    await waitForTrace(page, (t) => t.mode === 1 && t.stageLoaded);
    await page.close();
  });

  test("a two-finger tap is a right click, whether the fingers land together or one after the other", async () => {
    for (const together of [true, false]) {
      const page = await openPage(browser, `${site.url}index.html?lang=en&trace=1`, { viewport: touchViewport });
      await waitForTrace(page, (t) => t.mode === 0);
      const fingers = await Fingers.on(page);
      await fingers.tap([[400, 300]]);
      await page.waitForFunction(() => document.getElementById("cover").hidden);
      // DevTools gives each finger a touchstart of its own; a phone may give
      // two fingers one event, made here by hand.
      if (together) {
        await page.evaluate(() => {
          const canvas = document.getElementById("screen");
          const finger = (identifier, clientX) => new Touch({ identifier, target: canvas, clientX, clientY: 300 });
          const both = [finger(1, 300), finger(2, 360)];
          canvas.dispatchEvent(new TouchEvent("touchstart", { touches: both, changedTouches: both, targetTouches: both, cancelable: true }));
          setTimeout(() => canvas.dispatchEvent(new TouchEvent("touchend", { touches: [], changedTouches: both, cancelable: true })), 60);
        });
      } else {
        await fingers.send("touchStart", [[300, 300]]);
        await sleep(30);
        await fingers.send("touchStart", [[300, 300], [360, 300]]);
        await sleep(60);
        await fingers.send("touchEnd", []);
      }
      await waitForTrace(page, (t) => t.mode === 2, 5000);
      await page.close();
    }
  });

  test("the button, F and Alt+Enter ask the browser for full screen and give it back", async () => {
    const page = await openPage(browser, `${site.url}index.html?lang=en&trace=1`);
    await waitForTrace(page, (t) => t.mode === 0);
    const full = () => page.waitForFunction(() => document.fullscreenElement === document.body, { timeout: 5000 });
    const windowed = () => page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
    // The bar is hidden in full screen: F gives it back.
    await page.click("#full"); await full();
    await page.keyboard.press("KeyF"); await windowed();
    await engage(page);
    await page.keyboard.press("KeyF"); await full();
    await page.keyboard.press("KeyF"); await windowed();
    await page.keyboard.down("Alt"); await page.keyboard.press("Enter"); await page.keyboard.up("Alt");
    await full();
    // F is the page's: the program never sees it.
    assert.equal((await page.evaluate(() => window.qmxTrace)).mode, 0);
    await page.close();
  });
  test("the language: the switch keeps it for both pages, ?lang= wins for one load, the editor's pixels are the language's", async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    // The browser's own language decides while nothing is kept.
    await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, "language", { get: () => "en-US" }));
    await page.evaluateOnNewDocument(() => { window.qmxCapture = [2]; });
    await page.setViewport({ width: 800, height: 660 });
    // The game's title reads the same in both languages; the editor's
    // screen does not.
    const shots = { en: headlessShots("editor", { frames: 3, shots: [2], lang: "en" })[2].rgba,
                    ja: headlessShots("editor", { frames: 3, shots: [2], lang: "ja" })[2].rgba };
    assert.ok(pixelDifference(shots.en, shots.ja).count > 100, "the editor's screens of the two languages differ");
    const load = async (url) => {
      await page.goto(url);
      await page.waitForFunction(() => window.qmxFrame !== undefined, { timeout: 20000 });
      if (url.includes("editor")) await page.waitForFunction(() => window.qmxCaptured && window.qmxCaptured[2], { timeout: 20000 });
      return page.evaluate(() => ({ lang: document.documentElement.lang, bar: document.getElementById("full").textContent,
                                     pixels: window.qmxCaptured && window.qmxCaptured[2] }));
    };
    const sameAs = (language, shown) => assert.equal(pixelDifference(shots[language], Uint8Array.from(shown.pixels)).count, 0,
                                                     `the editor's screen is not the ${language} one`);
    const english = await load(`${site.url}editor.html`);
    assert.deepEqual([english.lang, english.bar], ["en", "Full screen"]);
    sameAs("en", english);

    await Promise.all([page.waitForNavigation(), page.select("#lang", "ja")]);
    await page.waitForFunction(() => window.qmxCaptured && window.qmxCaptured[2], { timeout: 20000 });
    assert.match(await storedSettings(page), /^language = ja$/m);
    sameAs("ja", await load(`${site.url}editor.html`));
    assert.deepEqual(Object.values(await load(`${site.url}index.html?trace=1`)).slice(0, 2), ["ja", "全画面"]);

    // The URL wins for its load and is not kept, even when the program saves.
    const asked = await load(`${site.url}editor.html?lang=en&trace=1`);
    sameAs("en", asked);
    await engage(page);
    await settingsKey(page, "F6");
    assert.match(await storedSettings(page), /^language = ja$/m);
    assert.equal((await load(`${site.url}index.html`)).lang, "ja");
    await context.close();
  });

  test("whole pixels are kept in the settings and there after a reload", async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, `${site.url}index.html?lang=en`);
    const width = () => page.evaluate(() => document.getElementById("screen").style.width);
    assert.equal(await width(), "800px");
    await page.click("#integer");
    assert.equal(await width(), "640px");
    assert.match(await storedSettings(page), /^integer_scale = true$/m);
    await page.reload();
    await page.waitForFunction(() => window.qmxFrame !== undefined);
    assert.deepEqual([await page.evaluate(() => document.getElementById("integer").checked), await width()], [true, "640px"]);
    await page.click("#integer");
    await page.reload();
    await page.waitForFunction(() => window.qmxFrame !== undefined);
    assert.deepEqual([await page.evaluate(() => document.getElementById("integer").checked), await width()], [false, "800px"]);
    await context.close();
  });
});
