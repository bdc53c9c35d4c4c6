// The browser's side of the web backend, put before the program's own
// JavaScript (--pre-js). It owns the canvas (frames put with putImageData),
// the input listeners (pointer lock, keys, touch) and Web Audio, and calls
// the program's exported qmx_web_* functions. The page (web/) gives it the
// canvas as Module.canvas and listens to Module.qmxPage for what to show.
// Under node (headless runs) none of this is touched.
Module.qmx = (function () {
  "use strict";
  const page = () => Module.qmxPage || {};
  const tell = (name, ...args) => { const f = page()[name]; if (f) f(...args); };

  // KeyboardEvent.code to the virtual-key codes the programs read; keys not
  // listed are not the programs' (F12, the browser's own, among them).
  const keys = { Backspace: 0x08, Tab: 0x09, Enter: 0x0d, NumpadEnter: 0x0d,
    ShiftLeft: 0x10, ShiftRight: 0x10, ControlLeft: 0x11, ControlRight: 0x11,
    Pause: 0x13, Escape: 0x1b, Space: 0x20, PageUp: 0x21, PageDown: 0x22, End: 0x23, Home: 0x24,
    ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28, Insert: 0x2d, Delete: 0x2e,
    NumpadMultiply: 0x6a, NumpadAdd: 0x6b, NumpadSubtract: 0x6d, NumpadDecimal: 0x6e, NumpadDivide: 0x6f };
  for (let i = 0; i < 10; ++i) { keys["Digit" + i] = 0x30 + i; keys["Numpad" + i] = 0x60 + i; }
  for (let i = 0; i < 26; ++i) keys["Key" + String.fromCharCode(65 + i)] = 0x41 + i;
  for (let i = 1; i <= 11; ++i) keys["F" + i] = 0x6f + i;

  const state = {
    canvas: null, context: null, image: null,
    engaged: false,      // the player has clicked into the page once
    wantsLock: false,    // played with a mouse: pointer lock is part of playing
    away: false, ended: false,
    audio: null, voices: [], gain: null,
    presentMs: 0,
    driving: false,
    workMs: [],          // the main thread's work of each frame, in ms
    presentWorkMs: [],   // the part of it that put the frame on the canvas
  };

  // The master volume, 0 to 1: the program may set it before the sound opens.
  let volume = 1;

  function call(name, ...args) { if (!state.ended) Module["_" + name](...args); }

  function setAway(away) {
    if (away === state.away) return;
    state.away = away;
    call("qmx_web_away", away ? 1 : 0);
    tell(away ? "onPause" : "onResume");
  }

  // Away while the tab is hidden, the page has lost the focus, or a mouse
  // player's pointer lock was given back (the browser's Escape).
  function updateAway() {
    if (!state.engaged) return;
    const locked = document.pointerLockElement === state.canvas;
    setAway(document.hidden || !document.hasFocus() || (state.wantsLock && !locked));
  }

  function resumeAudio() {
    if (state.audio && state.audio.state !== "running") state.audio.resume().catch(() => {});
  }

  // The first click (and every click while away) only engages: sound starts,
  // the pointer is taken; it is no click of the game's.
  function engage(withMouse) {
    resumeAudio();
    state.engaged = true;
    state.wantsLock = withMouse;
    if (withMouse && document.pointerLockElement !== state.canvas && state.canvas.requestPointerLock) {
      const asked = state.canvas.requestPointerLock();
      if (asked && asked.catch) asked.catch(() => { state.wantsLock = false; updateAway(); });
    }
    tell("onEngage");
    updateAway();
  }

  function listen() {
    const canvas = state.canvas;
    canvas.addEventListener("mousedown", (e) => {
      e.preventDefault();
      if (!state.engaged || state.away) { engage(true); return; }
      call("qmx_web_button", e.button, 1);
    });
    window.addEventListener("mouseup", (e) => {
      if (state.engaged && !state.away) call("qmx_web_button", e.button, 0);
    });
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    document.addEventListener("mousemove", (e) => {
      if (!state.engaged || state.away) return;
      if (state.wantsLock && document.pointerLockElement !== canvas) return;
      if (e.movementX || e.movementY) call("qmx_web_motion", e.movementX, e.movementY);
    });
    canvas.addEventListener("wheel", (e) => {
      e.preventDefault();
      if (state.engaged && !state.away) call("qmx_web_wheel", e.deltaY < 0 ? 1 : e.deltaY > 0 ? -1 : 0);
    }, { passive: false });
    const key = (down) => (e) => {
      if (e.altKey || e.metaKey || e.ctrlKey && e.code !== "ControlLeft" && e.code !== "ControlRight") return;
      const code = keys[e.code];
      if (code === undefined) return;
      if (page().ownsKey && page().ownsKey(e)) return;
      e.preventDefault();
      if (state.engaged && !e.repeat) call("qmx_web_key", code, down ? 1 : 0);
      else if (!state.engaged && down && (code === 0x1b || code === 0x13)) call("qmx_web_key", code, 1);
    };
    document.addEventListener("keydown", key(true));
    document.addEventListener("keyup", key(false));
    document.addEventListener("pointerlockchange", updateAway);
    document.addEventListener("visibilitychange", updateAway);
    window.addEventListener("blur", updateAway);
    window.addEventListener("focus", updateAway);
    listenTouch(canvas);
  }

  // Touch: a finger's motion moves the hand (in game pixels, whatever the
  // canvas's size on screen); a short tap is a left click, a two-finger tap
  // a right click; a finger held still for a moment, then moved, drags with
  // the left button held.
  function listenTouch(canvas) {
    let last = null, start = 0, moved = 0, fingers = 0, holding = false, holdTimer = 0;
    const scale = () => 640 / canvas.getBoundingClientRect().width;
    const click = (button) => { call("qmx_web_button", button, 1); call("qmx_web_button", button, 0); };
    canvas.addEventListener("touchstart", (e) => {
      e.preventDefault();
      if (!state.engaged || state.away) engage(false);
      // A touch begins with the first fingers down (two may come in one event).
      if (fingers === 0) { start = performance.now(); moved = 0; holding = false; }
      fingers = Math.max(fingers, e.touches.length);
      const t = e.touches[0];
      last = { x: t.clientX, y: t.clientY };
      clearTimeout(holdTimer);
      if (e.touches.length === 1)
        holdTimer = setTimeout(() => { if (moved < 8) { holding = true; call("qmx_web_button", 0, 1); } }, 350);
    }, { passive: false });
    canvas.addEventListener("touchmove", (e) => {
      e.preventDefault();
      const t = e.touches[0];
      if (!last || e.touches.length !== 1) return;
      const s = scale(), dx = (t.clientX - last.x) * s, dy = (t.clientY - last.y) * s;
      const ix = Math.trunc(dx), iy = Math.trunc(dy);
      last = { x: last.x + ix / s, y: last.y + iy / s };
      moved += Math.abs(ix) + Math.abs(iy);
      if (ix || iy) call("qmx_web_motion", ix, iy);
    }, { passive: false });
    canvas.addEventListener("touchend", (e) => {
      e.preventDefault();
      if (e.touches.length > 0) return;
      clearTimeout(holdTimer);
      if (holding) call("qmx_web_button", 0, 0);
      else if (moved < 8 && performance.now() - start < 300) click(fingers >= 2 ? 2 : 0);
      holding = false; fingers = 0; last = null;
    }, { passive: false });
    // The browser took the touch over (a gesture of its own): no click.
    canvas.addEventListener("touchcancel", () => {
      clearTimeout(holdTimer);
      if (holding) call("qmx_web_button", 0, 0);
      holding = false; fingers = 0; last = null;
    });
  }

  return {
    state,
    engage,
    openDisplay(title, integerScale) {
      state.canvas = Module.canvas;
      state.canvas.width = 640;
      state.canvas.height = 480;
      state.context = state.canvas.getContext("2d", { alpha: false });
      listen();
      tell("onOpen", title, integerScale);
    },
    // The box (x, y, width, height) of the RGBA frame at `rgba` in the
    // program's memory; the ImageData looks at that memory (made again when
    // the memory grows).
    present(rgba, x, y, width, height) {
      if (!state.image || state.image.data.buffer !== HEAPU8.buffer || state.imageAt !== rgba) {
        state.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4), 640, 480);
        state.imageAt = rgba;
      }
      state.context.putImageData(state.image, 0, 0, x, y, width, height);
      tell("onFrame");
    },
    message(caption, text) { console.error(text); tell("onMessage", caption, text); },
    closeDisplay() { if (document.pointerLockElement) document.exitPointerLock(); },
    openAudio(count) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return false;
      state.audio = new Context();
      state.gain = state.audio.createGain(); // every voice goes through it: the volume
      state.gain.gain.value = volume;
      state.gain.connect(state.audio.destination);
      state.voices = new Array(count).fill(null);
      return true;
    },
    loadVoice(index, samples, channels, frames, rate) {
      const buffer = state.audio.createBuffer(channels, frames, rate);
      for (let c = 0; c < channels; ++c) buffer.copyToChannel(samples.subarray(c * frames, (c + 1) * frames), c);
      state.voices[index] = buffer;
    },
    playVoice(index) {
      const buffer = state.voices[index];
      if (!buffer || state.audio.state !== "running") return;
      const source = state.audio.createBufferSource();
      source.buffer = buffer;
      source.connect(state.gain);
      source.start();
    },
    // 0 to 100; voices go on starting and ending as ever, silent at 0.
    setVolume(percent) { volume = percent / 100; if (state.gain) state.gain.gain.value = volume; },
    closeAudio() { if (state.audio) state.audio.close().catch(() => {}); state.audio = null; state.gain = null; },
    frameEnded(frame) { tell("onFrameEnded", frame, state.canvas); },
    frameWork(ms) {
      if (state.workMs.length >= 100000) { state.workMs.length = 0; state.presentWorkMs.length = 0; }
      state.workMs.push(ms);
      state.presentWorkMs.push(state.presentMs);
      state.presentMs = 0;
    },
    // The program's frames are now called back, once an animation frame.
    driving() { state.driving = true; },
    // A save: the page keeps the file where it lasts; resolves when it has.
    persist(path) { const f = page().persist; return f ? f(path) : Promise.resolve(true); },
    // The folder whose files the page keeps as the player's settings; "" for
    // none (under node, or a page that keeps none).
    configFolder() { return page().configFolder || ""; },
    // The IndexedDB file system of the page's build (linked with -lidbfs.js).
    idbfs() { return IDBFS; },
    // The program has ended (Escape, Pause, a fatal stop): no more calls in.
    ended(code) { if (state.ended) return; state.ended = true; if (document.pointerLockElement) document.exitPointerLock(); tell("onEnd", code); },
  };
})();
