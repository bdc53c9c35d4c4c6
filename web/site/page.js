// The page around a program (index.html: the game, editor.html: the editor):
// the picture fitted to the window at 4:3, the start and pause covers, the
// end of a run and the offer to start again, full screen, the screenshot
// download, the language (?lang=, the settings, or the browser's), the help,
// the player's settings (settings.js: the programs' settings file, kept in
// local storage; the language switch and whole pixels are written there too)
// and the files that last: the data set arrives in /data, the files saved
// before are laid over it from IndexedDB (/saved), and each save is copied
// there (runtime/platform/web/qmx_web.js asks, page.persist answers). The
// editor's page also downloads and uploads enemy files and resets the data.
"use strict";
(function () {
  const program = document.body.dataset.program;
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById("screen");
  const cover = document.getElementById("cover");
  const coverText = document.getElementById("cover-text");
  const coverButton = document.getElementById("cover-button");
  const integer = document.getElementById("integer");

  const texts = {
    en: { loading: "Loading…", start: "Click to play", startEditor: "Click to start the editor",
          paused: "Paused: click to go on", ended: "The program has ended.", again: "Start again",
          full: "Full screen", shot: "Screenshot", integer: "Whole pixels", help: "Help",
          toEditor: "Enemy editor", toGame: "Back to the game", download: "Download enemy",
          upload: "Upload enemy", reset: "Reset to shipped data", resetAsk: "Forget everything saved in this browser (high score, enemies)?",
          badUpload: "Not an enemy file: its name must be \"QMXD_ene N.dat\" (N from 0 to 7).",
          saveFailed: "Could not keep the file in this browser's storage." },
    ja: { loading: "読み込み中…", start: "クリックして開始", startEditor: "クリックしてエディタを開始",
          paused: "一時停止中: クリックで再開", ended: "プログラムは終了しました。", again: "もう一度始める",
          full: "全画面", shot: "スクリーンショット", integer: "整数倍", help: "ヘルプ",
          toEditor: "敵エディタ", toGame: "ゲームに戻る", download: "敵をダウンロード",
          upload: "敵をアップロード", reset: "出荷時のデータに戻す", resetAsk: "このブラウザに保存したもの（ハイスコア、敵）をすべて消しますか？",
          badUpload: "敵のファイルではありません。名前は「QMXD_ene N.dat」（Nは0〜7）です。",
          saveFailed: "ブラウザの保存領域にファイルを残せませんでした。" },
  };
  // The settings folder of the programs (platform::userConfigFolder): its
  // file qmx/settings.ini is the local storage entry "qmx/settings.ini".
  const CONFIG = "/config", SETTINGS = "qmx/settings.ini";
  const settings = QmxSettings.open(() => window.localStorage);
  const settingsText = settings.read(SETTINGS);
  const kept = QmxSettings.values(settingsText || "");
  // The page's own settings go into the same text.
  const keepSetting = (key, value) => {
    if (!settings.change(SETTINGS, key, value)) console.warn("the setting " + key + " could not be kept in this browser's storage");
  };
  // The URL wins for this load, as a command line does on the desktop.
  const known = (value) => value === "en" || value === "ja";
  const asked = params.get("lang"), keptLang = kept.get("language");
  const lang = known(asked) ? asked : known(keptLang) ? keptLang
    : (navigator.language || "").toLowerCase().startsWith("ja") ? "ja" : "en";
  const t = (key) => texts[lang][key];
  document.documentElement.lang = lang;
  for (const el of document.querySelectorAll("[data-text]")) el.textContent = t(el.dataset.text);
  for (const el of document.querySelectorAll("[data-lang]")) el.hidden = el.dataset.lang !== lang;
  const langSwitch = document.getElementById("lang");
  langSwitch.value = lang;
  langSwitch.addEventListener("change", () => {
    keepSetting("language", langSwitch.value);
    params.set("lang", langSwitch.value);
    location.search = params.toString();
  });

  // The picture: as large as fits at 4:3, or whole multiples only.
  integer.checked = params.get("integer") === "1" || QmxSettings.flag(kept.get("integer_scale")) === true;
  function fit() {
    const box = document.getElementById("stage").getBoundingClientRect();
    let scale = Math.min(box.width / 640, box.height / 480);
    if (integer.checked) scale = Math.max(1, Math.floor(scale * devicePixelRatio)) / devicePixelRatio;
    canvas.style.width = Math.floor(640 * scale) + "px";
    canvas.style.height = Math.floor(480 * scale) + "px";
  }
  window.addEventListener("resize", fit);
  integer.addEventListener("change", () => {
    fit();
    keepSetting("integer_scale", integer.checked ? "true" : "false");
  });
  fit();

  function showCover(text, button, onClick) {
    coverText.textContent = text;
    coverButton.hidden = !button;
    if (button) coverButton.textContent = button;
    cover.hidden = false;
    cover.onclick = onClick || null;
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.body.requestFullscreen) document.body.requestFullscreen().catch(() => {});
  }
  document.getElementById("full").addEventListener("click", toggleFullscreen);
  document.getElementById("shot").addEventListener("click", () => {
    Module.qmx.framePng().then((blob) => {
      const a = document.createElement("a");
      const now = new Date(Date.now() - new Date().getTimezoneOffset() * 60000);
      a.download = program + "_" + now.toISOString().slice(0, 19).replace("T", "_").replace(/:/g, "-") + ".png";
      a.href = URL.createObjectURL(blob);
      a.click();
      setTimeout(() => URL.revokeObjectURL(a.href), 1000);
    });
  });
  const help = document.getElementById("help");
  document.getElementById("help-button").addEventListener("click", () => { help.hidden = !help.hidden; });

  // ---- Files that last ----------------------------------------------------
  const SAVED = "/saved";
  function mkdirs(FS, path) {
    let at = "";
    for (const part of path.split("/").filter(Boolean)) {
      at += "/" + part;
      if (!FS.analyzePath(at).exists) FS.mkdir(at);
    }
  }
  function copyTree(FS, from, to) {
    if (!FS.analyzePath(from).exists) return;
    for (const name of FS.readdir(from)) {
      if (name === "." || name === "..") continue;
      const src = from + "/" + name, dst = to + "/" + name;
      if (FS.isDir(FS.stat(src).mode)) { mkdirs(FS, dst); copyTree(FS, src, dst); }
      else FS.writeFile(dst, FS.readFile(src));
    }
  }
  const sync = (FS, populate) => new Promise((resolve) => FS.syncfs(populate, (err) => resolve(!err)));
  let syncing = Promise.resolve(true);

  const args = ["--data", "/data", "--lang", lang];
  if (params.get("integer") === "1") args.push("--integer-scale");
  // For the tests (web/tests): ?trace=1 keeps the last trace line in
  // window.qmxTrace; a script in window.qmxTestScript is replayed (with
  // ?seed=S); window.qmxCapture lists frames whose canvas is kept in
  // window.qmxCaptured.
  const tracing = params.get("trace") === "1";
  if (tracing) args.push("--trace", "/dev/stdout");
  if (window.qmxTestScript) args.push("--script", "/replay.txt");
  if (/^\d+$/.test(params.get("seed") || "")) args.push("--seed", params.get("seed"));
  // What the program starts with where the settings have no value: its
  // defaults (the README's table) and the command line above.
  settings.given(SETTINGS, settingsText, { mouse_speed: "1", volume: "100", mute: "false", fullscreen: "true",
                                           integer_scale: params.get("integer") === "1" ? "true" : "false", language: lang });

  const Module = window.Module = {
    canvas,
    arguments: args,
    print: (line) => {
      if (tracing && line.startsWith("{\"frame\"")) { window.qmxTrace = JSON.parse(line); return; }
      console.log(line);
    },
    printErr: (line) => console.warn(line),
    preRun: [() => {
      const FS = Module.FS;
      if (window.qmxTestScript) FS.writeFile("/replay.txt", window.qmxTestScript);
      mkdirs(FS, CONFIG + "/" + SETTINGS.slice(0, SETTINGS.lastIndexOf("/")));
      if (settingsText !== null) FS.writeFile(CONFIG + "/" + SETTINGS, settingsText);
      FS.mkdir(SAVED);
      FS.mount(Module.qmx.idbfs(), {}, SAVED);
      Module.addRunDependency("qmx-saved");
      // The data package fills /data as it arrives; what was saved in this
      // browser is laid over it before the program starts.
      sync(FS, true).then(function layOver() {
        if (!FS.analyzePath("/data/lion.bmp").exists) { setTimeout(layOver, 4); return; }
        copyTree(FS, SAVED, "/data");
        Module.removeRunDependency("qmx-saved");
      });
    }],
    onExit: (code) => Module.qmx && Module.qmx.ended(code),
    // A run that ended before its frames began (a file missing, a bad
    // command line) returns from main without driving.
    postRun: [() => { if (!Module.qmx.state.driving) Module.qmx.ended(1); }],
    onAbort: () => showCover(t("ended"), t("again"), () => location.reload()),
    qmxPage: {
      onOpen() {
        showCover(t(program === "game" ? "start" : "startEditor"), null, (e) => { e.preventDefault(); Module.qmx.engage(true); });
        cover.addEventListener("touchstart", (e) => { if (!cover.onclick || cover.hidden) return; e.preventDefault(); Module.qmx.engage(false); }, { passive: false });
      },
      onFrame() {
        if (!window.qmxFirstFrameMs) {
          window.qmxFirstFrameMs = performance.now();
          performance.mark("qmx-first-frame");
        }
        window.qmxFrames = (window.qmxFrames || 0) + 1;
      },
      onFrameEnded(frame) {
        window.qmxFrame = frame;
        if (window.qmxCapture && window.qmxCapture.includes(frame)) {
          window.qmxCaptured = window.qmxCaptured || {};
          Module.qmx.readFrame().then((data) => { window.qmxCaptured[frame] = Array.from(data); });
        }
      },
      onEngage() { cover.hidden = true; canvas.focus(); },
      onPause() { showCover(t("paused"), null, (e) => { e.preventDefault(); Module.qmx.engage(Module.qmx.state.wantsLock); }); },
      onResume() { cover.hidden = true; },
      onEnd(code) {
        window.qmxExitCode = code;
        showCover(t("ended"), t("again"), () => location.reload());
      },
      onMessage(caption, text) { console.error(caption + ": " + text); },
      // Keys the page keeps: F switches full screen (the programs read no F).
      ownsKey(e) {
        if (e.code === "KeyF") { if (e.type === "keydown") toggleFullscreen(); return true; }
        return false;
      },
      configFolder: CONFIG,
      // A save is done once the file is in IndexedDB, or, in the settings
      // folder, in local storage.
      persist(path) {
        const FS = Module.FS;
        const full = FS.lookupPath(path).path;
        if (full.startsWith(CONFIG + "/")) {
          const ok = settings.keep(full.slice(CONFIG.length + 1), new TextDecoder().decode(FS.readFile(full)));
          window.qmxSettingsSaves = (window.qmxSettingsSaves || 0) + 1;
          return Promise.resolve(ok);
        }
        if (!full.startsWith("/data/")) return Promise.resolve(true);
        const rel = full.slice("/data".length);
        const bytes = FS.readFile(full);
        // What other tabs saved meanwhile is taken in first, so that this
        // sync (which makes IndexedDB hold what /saved holds) keeps it: two
        // tabs never lose each other's files, and the last save of one file
        // wins whole.
        syncing = syncing.then(() => sync(FS, true)).then(() => {
          mkdirs(FS, SAVED + rel.slice(0, rel.lastIndexOf("/")));
          FS.writeFile(SAVED + rel, bytes);
          return sync(FS, false);
        });
        return syncing.then((ok) => { if (!ok) console.error(t("saveFailed")); window.qmxSaves = (window.qmxSaves || 0) + 1; return ok; });
      },
    },
  };
  // Alt+Enter switches full screen too.
  document.addEventListener("keydown", (e) => {
    if (e.altKey && e.code === "Enter") { e.preventDefault(); toggleFullscreen(); }
  }, true);

  if (program === "editor") {
    // The enemy the editor shows is not known to the page: the one downloaded
    // is asked for, 0 to 7.
    document.getElementById("download").addEventListener("click", () => {
      const n = prompt("0-7", "0");
      if (n === null || !/^[0-7]$/.test(n.trim())) return;
      const name = "QMXD_ene " + n.trim() + ".dat";
      const path = "/data/body/" + name;
      if (!Module.FS.analyzePath(path).exists) return;
      const a = document.createElement("a");
      a.download = name;
      a.href = URL.createObjectURL(new Blob([Module.FS.readFile(path)]));
      a.click();
      setTimeout(() => URL.revokeObjectURL(a.href), 1000);
    });
    const file = document.getElementById("upload-file");
    document.getElementById("upload").addEventListener("click", () => file.click());
    file.addEventListener("change", async () => {
      const f = file.files[0];
      file.value = "";
      if (!f) return;
      if (!/^QMXD_ene [0-7]\.dat$/.test(f.name) || f.size > 65536) { alert(t("badUpload")); return; }
      const bytes = new Uint8Array(await f.arrayBuffer());
      const FS = Module.FS;
      await sync(FS, true);
      mkdirs(FS, SAVED + "/body");
      FS.writeFile(SAVED + "/body/" + f.name, bytes);
      FS.writeFile("/data/body/" + f.name, bytes);
      await sync(FS, false);
    });
    document.getElementById("reset").addEventListener("click", async () => {
      if (!confirm(t("resetAsk"))) return;
      const FS = Module.FS;
      (function clear(dir) {
        for (const name of FS.readdir(dir)) {
          if (name === "." || name === "..") continue;
          const p = dir + "/" + name;
          if (FS.isDir(FS.stat(p).mode)) { clear(p); FS.rmdir(p); } else FS.unlink(p);
        }
      })(SAVED);
      await sync(FS, false);
      location.reload();
    });
  }
})();
