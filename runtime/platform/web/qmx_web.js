// The browser's side of the web backend, put before the program's own
// JavaScript (--pre-js). It owns the canvas (the frames' present, below),
// the input listeners (pointer lock, keys, touch) and Web Audio, and calls
// the program's exported qmx_web_* functions. The page (web/) gives it the
// canvas as Module.canvas and listens to Module.qmxPage for what to show.
// Under node (headless runs) none of this is touched.

// ---- The present's painter ----------------------------------------------
// Puts the boxes of the program's RGB565 frames (640x480) that changed on a
// 2D context: each box, widened to whole 32-bit words (two pixels), is
// converted to RGBA by a table (each 5- or 6-bit channel widened by
// repeating its high bits, as the screenshots do, so the canvas holds the
// same pixels as a shot) into one ImageData kept for every frame, and put
// with putImageData. Self-contained: the present worker is made from its
// source.
function qmxFramePainter(context) {
  "use strict";
  const width = 640, height = 480, rowWords = width >> 1;
  const image = context.createImageData(width, height);
  const out = new Uint32Array(image.data.buffer);
  // RGBA bytes as one little-endian word, for each RGB565 value.
  const table = new Uint32Array(65536);
  for (let v = 0; v < 65536; ++v) {
    const r = v >> 11, g = (v >> 5) & 63, b = v & 31;
    table[v] = ((255 << 24) | (((b << 3) | (b >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((r << 3) | (r >> 2))) >>> 0;
  }
  // `words`: the frame as 32-bit words (two pixels each, the left one low),
  // whole at least in the boxes; `boxes`: left, top, right, bottom (pixels,
  // right and bottom one past) of each box, one after the other.
  return function paint(words, boxes) {
    for (let k = 0; k < boxes.length; k += 4) {
      const left = boxes[k] >> 1, top = boxes[k + 1], right = (boxes[k + 2] + 1) >> 1, bottom = boxes[k + 3];
      for (let y = top; y < bottom; ++y) {
        for (let i = y * rowWords + left, end = y * rowWords + right; i < end; ++i) {
          const v = words[i];
          out[2 * i] = table[v & 0xffff];
          out[2 * i + 1] = table[v >>> 16];
        }
      }
      context.putImageData(image, 0, 0, 2 * left, top, 2 * (right - left), bottom - top);
    }
  };
}

// The worker that owns the canvas when the browser can hand it over
// (transferControlToOffscreen): it says it runs, then gets the canvas;
// frames arrive in buffers (whole in their boxes) that go back once
// painted; it answers reads of the pixels on show and the PNG of them.
function qmxPresentWorker(makePainter) {
  "use strict";
  let context = null, paint = null;
  onmessage = (e) => {
    const m = e.data;
    if (m.canvas) {
      context = m.canvas.getContext("2d", { alpha: false });
      paint = makePainter(context);
    } else if (m.frame) {
      const start = performance.now();
      paint(new Uint32Array(m.frame), m.boxes);
      postMessage({ done: m.frame, ms: performance.now() - start }, [m.frame]);
    } else if (m.read !== undefined) {
      const pixels = context.getImageData(0, 0, 640, 480).data;
      postMessage({ read: m.read, pixels }, [pixels.buffer]);
    } else if (m.png !== undefined) {
      context.canvas.convertToBlob({ type: "image/png" }).then((blob) => postMessage({ png: m.png, blob }));
    }
  };
  postMessage({ ready: true });
}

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
    canvas: null,
    painter: null,       // the main thread's painter, without a present worker
    worker: null,        // the present worker, when the canvas went to it
    spare: [],           // frame buffers back from the worker
    waiting: [],         // frames for the worker, until the frame's task ends
    handover: null,      // a channel to itself: a task after the frame's
    asked: new Map(),    // the worker's answers awaited, by number
    askCount: 0,
    view: null,          // the program's copy of the frame on show, as 32-bit words
    presentPath: "",     // "worker" or "2d"; "starting" until a worker runs
    presentReady: Promise.resolve(), // resolved once the path is chosen
    engaged: false,      // the player has clicked into the page once
    wantsLock: false,    // played with a mouse: pointer lock is part of playing
    away: false, ended: false,
    audio: null, voices: [], gain: null,
    presentMs: 0,
    driving: false,
    workMs: [],          // the main thread's work of each frame, in ms
    idleMs: [],          // the program's idle work after each frame, in ms
    presentWorkMs: [],   // the part of it that put the frame on the canvas
    workerMs: [],        // the present worker's time for each frame
    handoverMs: [],      // the task that hands the frames to the worker
  };

  // A list of timings, kept from growing without end on a long run.
  function record(list, ms) {
    if (list.length >= 100000) list.length = 0;
    list.push(ms);
  }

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

  // The present: a worker owns the canvas where the browser can hand it over
  // (the main thread then only copies what changed), else the main thread
  // paints. The canvas goes to the worker once the worker runs: one that a
  // page's content security policy refuses (blob: workers) fails after it
  // was made, and the main thread then paints the frames that waited. The
  // frames go to the worker in a task after the animation frame's: where no
  // core is free (two cores shared with the browser's own threads) the
  // worker's turn then takes it between frames, not in the middle of one.
  // ?present=2d on the page's address keeps the present on the main thread
  // (measure.mjs compares the two).
  function openPresent() {
    const asked = new URLSearchParams(location.search).get("present");
    if (asked !== "2d" && typeof Worker !== "undefined" && typeof OffscreenCanvas !== "undefined" &&
        state.canvas.transferControlToOffscreen) {
      try {
        state.presentReady = startWorker();
        return;
      } catch (e) {
        console.warn("present on the main thread: " + e.message);
      }
    }
    paintHere();
  }

  // The present worker, made from this file's own source; resolves once it
  // runs and has the canvas, or once it failed (refused, or silent for 5 s)
  // and the main thread paints.
  function startWorker() {
    const source = "(" + qmxPresentWorker + ")(" + qmxFramePainter + ");";
    const url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
    const worker = new Worker(url);
    URL.revokeObjectURL(url);
    state.presentPath = "starting";
    return new Promise((resolve) => {
      const failed = (why) => { worker.terminate(); console.warn("present on the main thread: " + why); paintHere(); resolve(); };
      const timer = setTimeout(() => failed("the worker did not start"), 5000);
      worker.onerror = (e) => {
        if (state.presentPath === "worker") console.error("present worker: " + e.message);
        else { clearTimeout(timer); failed(e.message || "the worker was refused"); }
      };
      worker.onmessage = (e) => {
        if (!e.data.ready) { workerSaid(e); return; }
        clearTimeout(timer);
        giveCanvas(worker);
        resolve();
      };
    });
  }

  function giveCanvas(worker) {
    const offscreen = state.canvas.transferControlToOffscreen();
    worker.postMessage({ canvas: offscreen }, [offscreen]);
    state.handover = new MessageChannel();
    state.handover.port1.onmessage = () => {
      const start = performance.now();
      handOver();
      record(state.handoverMs, performance.now() - start);
    };
    state.worker = worker;
    state.presentPath = "worker";
    handOver();
  }

  // The main thread's painter; frames that waited for a worker painted.
  function paintHere() {
    state.canvas.width = 640;
    state.canvas.height = 480;
    state.painter = qmxFramePainter(state.canvas.getContext("2d", { alpha: false }));
    state.presentPath = "2d";
    for (const m of state.waiting) {
      state.painter(new Uint32Array(m.frame), m.boxes);
      tell("onFrame");
    }
    state.waiting.length = 0;
  }

  function workerSaid(e) {
    const m = e.data;
    if (m.done) {
      state.spare.push(m.done);
      record(state.workerMs, m.ms);
      tell("onFrame");
      return;
    }
    const id = m.read !== undefined ? m.read : m.png;
    const resolve = state.asked.get(id);
    state.asked.delete(id);
    if (resolve) resolve(m);
  }

  // The boxes' words of one frame into another (32-bit word views).
  function copyBoxes(from, to, boxes) {
    for (let k = 0; k < boxes.length; k += 4) {
      const left = boxes[k] >> 1, right = (boxes[k + 2] + 1) >> 1;
      for (let y = boxes[k + 1]; y < boxes[k + 3]; ++y) {
        const row = y * 320;
        to.set(from.subarray(row + left, row + right), row + left);
      }
    }
  }

  // The frames waiting, to the worker in their order.
  function handOver() {
    if (!state.worker) return;
    for (const m of state.waiting) state.worker.postMessage(m, [m.frame]);
    state.waiting.length = 0;
  }

  // A question to the worker, answered after every frame given before.
  function askWorker(what) {
    const id = ++state.askCount;
    handOver();
    return new Promise((resolve) => {
      state.asked.set(id, resolve);
      state.worker.postMessage({ [what]: id });
    });
  }

  return {
    state,
    engage,
    openDisplay(title, integerScale) {
      state.canvas = Module.canvas;
      openPresent();
      listen();
      tell("onOpen", title, integerScale);
    },
    // The frame (640x480 RGB565 at `pixels` in the program's memory, on a
    // 32-bit word) and its `count` changed boxes (left, top, right, bottom
    // at `boxes`): the boxes to the present worker in a buffer of its own,
    // or painted here. A frame equal to the one on show is not sent; one
    // for the worker waits for the end of the task (see openPresent).
    present(pixels, boxes, count) {
      const edges = Array.from(HEAP32.subarray(boxes >> 2, (boxes >> 2) + 4 * count));
      if (!state.view || state.view.buffer !== HEAPU8.buffer || state.view.byteOffset !== pixels)
        state.view = new Uint32Array(HEAPU8.buffer, pixels, 640 * 480 / 2);
      if (state.painter) {
        state.painter(state.view, edges);
        tell("onFrame");
        return;
      }
      if (count === 0) { tell("onFrame"); return; }
      const buffer = state.spare.pop() || new ArrayBuffer(640 * 480 * 2);
      copyBoxes(state.view, new Uint32Array(buffer), edges);
      state.waiting.push({ frame: buffer, boxes: edges });
      if (state.worker && state.waiting.length === 1) state.handover.port2.postMessage(0);
    },
    // The pixels on show (RGBA, 640x480), once every frame given before is
    // on the canvas; a promise.
    readFrame() {
      return state.presentReady.then(() => {
        if (!state.worker) return state.canvas.getContext("2d").getImageData(0, 0, 640, 480).data;
        return askWorker("read").then((m) => new Uint8ClampedArray(m.pixels));
      });
    },
    // The picture on show as a PNG (the page's screenshot); a promise of a Blob.
    framePng() {
      return state.presentReady.then(() => {
        if (!state.worker) return new Promise((resolve) => state.canvas.toBlob(resolve, "image/png"));
        return askWorker("png").then((m) => m.blob);
      });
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
    frameEnded(frame) { tell("onFrameEnded", frame); },
    frameWork(ms) {
      record(state.workMs, ms);
      record(state.presentWorkMs, state.presentMs);
      state.presentMs = 0;
    },
    // The program's idle work after a frame, in the browser's idle time (a
    // short task of its own where it has no idle callbacks).
    idleSoon() {
      const idle = () => {
        const start = performance.now();
        call("qmx_web_idle");
        record(state.idleMs, performance.now() - start);
      };
      if (typeof requestIdleCallback === "function") requestIdleCallback(idle, { timeout: 50 });
      else setTimeout(idle, 0);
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
