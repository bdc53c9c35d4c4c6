// The pages' budgets, measured in Debian's headless chromium and printed:
// - cold start: from the navigation to the title's first frame on the
//   canvas, each time in a browser with a fresh profile (nothing cached);
// - downloads: every byte a page's first visit transfers, as sent
//   (compressed by the server, as a static host does);
// - the frame rate in play, and the main thread's work per frame (the frame
//   callback: input, the program's frame, the present), over
//   bench/eight_enemies.script replayed in the page at real speed, through
//   all eight enemies; beside it the program's idle work and the hand-over
//   of each frame to the present worker (tasks of their own after the
//   frame's), and the worker's paint. The Performance API's times are wall-clock: on a busy
//   machine they include the time the main thread waited for a core.
// usage: node web/tests/measure.mjs [--check all|downloads] [--starts N] [--frames N]
//          [--present worker,2d] [--reps N] [--play-only] [--cpu]
//   --check all: exit 1 when a budget is not held (cold start < 1.5 s,
//   downloads < 1.5 MB, frame work p99 < 2 ms); --check downloads: only the
//   downloads (the timings depend on how busy the machine is)
//   --present: the ways to present compared in one run, side by side
//   (worker: the canvas in a worker, what the page chooses where it can;
//   2d: on the main thread), each played --reps times in turn; the figures
//   are the medians over the repetitions; the budget is checked on the first
//   way given
//   --cpu: also the main thread's CPU time of each frame callback, from a
//   chrome trace (devtools.timeline), which leaves out the waits for a core
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { serveSite, startBrowser, top } from "./support.mjs";

const args = process.argv.slice(2);
const check = args.includes("--check") ? args[args.indexOf("--check") + 1] : null;
const option = (name, fallback) => { const i = args.indexOf(name); return i >= 0 ? Number(args[i + 1]) : fallback; };
const starts = option("--starts", 5);
const playFrames = option("--frames", 1500);
const reps = option("--reps", 1);
const presents = args.includes("--present") ? args[args.indexOf("--present") + 1].split(",") : ["worker"];
const playOnly = args.includes("--play-only");
const cpu = args.includes("--cpu");
const budget = { startMs: 1500, downloadBytes: 1.5e6, frameP99Ms: 2 };
const load = () => readFileSync("/proc/loadavg", "utf8").split(" ").slice(0, 3).join(" ");

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
const site = await serveSite();
const failures = [];

async function coldStart(path) {
  const browser = await startBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 660 });
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    let bytes = 0;
    cdp.on("Network.loadingFinished", (e) => { bytes += e.encodedDataLength; });
    await page.goto(site.url + path);
    await page.waitForFunction(() => window.qmxFirstFrameMs !== undefined, { timeout: 30000 });
    const ms = await page.evaluate(() => window.qmxFirstFrameMs);
    await new Promise((r) => setTimeout(r, 300)); // the last loadingFinished events
    return { ms, bytes };
  } finally {
    await browser.close();
  }
}

console.log(`load average at the start: ${load()}`);
for (const path of playOnly ? [] : ["index.html?lang=en", "editor.html?lang=en"]) {
  const runs = [];
  for (let i = 0; i < starts; ++i) runs.push(await coldStart(path));
  const times = runs.map((r) => r.ms).sort((a, b) => a - b);
  const bytes = Math.max(...runs.map((r) => r.bytes));
  console.log(`${path.split("?")[0]}: cold start to the first frame: median ${times[times.length >> 1].toFixed(0)} ms, ` +
              `max ${times[times.length - 1].toFixed(0)} ms over ${starts} fresh browsers; downloads ${(bytes / 1e6).toFixed(3)} MB`);
  if (times[times.length >> 1] >= budget.startMs) failures.push({ timing: true, text: `${path}: cold start ${times[times.length >> 1].toFixed(0)} ms` });
  if (bytes >= budget.downloadBytes) failures.push({ timing: false, text: `${path}: downloads ${bytes} bytes` });
}

// The eight enemies played once, the frames presented the way `way`; the figures.
async function play(way) {
  const script = readFileSync(join(top, "bench/eight_enemies.script"), "utf8");
  const browser = await startBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 660 });
    await page.evaluateOnNewDocument((text) => { window.qmxTestScript = text; }, script);
    await page.goto(site.url + "index.html?lang=en&seed=5" + (way === "2d" ? "&present=2d" : ""));
    // The frame rate over the run, from frame 20 on (the start settled).
    const clock = () => page.evaluate(() => [performance.now(), window.qmxFrame]);
    await page.waitForFunction(() => window.qmxFrame >= 20, { timeout: 30000, polling: 50 });
    const [firstMs, firstFrame] = await clock();
    if (cpu) await page.tracing.start({ categories: ["devtools.timeline"] });
    await page.waitForFunction((n) => window.qmxFrame >= n, { timeout: (playFrames * 50 + 30000), polling: 500 }, playFrames);
    const [lastMs, lastFrame] = await clock();
    const trace = cpu ? await page.tracing.stop() : null;
    const state = await page.evaluate(() => {
      const s = window.Module.qmx.state;
      return { path: s.presentPath || "?", work: s.workMs.slice(), present: s.presentWorkMs.slice(), worker: (s.workerMs || []).slice(), handover: (s.handoverMs || []).slice(), idle: s.idleMs.slice() };
    });
    const work = state.work.slice(2).sort((a, b) => a - b);
    const figures = {
      path: state.path, frames: work.length, load: load(),
      rate: (lastFrame - firstFrame) * 1000 / (lastMs - firstMs), rateFrames: lastFrame - firstFrame, rateSeconds: (lastMs - firstMs) / 1000,
      mean: work.reduce((a, b) => a + b, 0) / work.length, p50: percentile(work, 50), p99: percentile(work, 99), max: work[work.length - 1],
    };
    // The idle work runs in the browser's idle time, outside the frames:
    // reported beside them (the turns that did something, the longest).
    const busy = state.idle.filter((v) => v >= 0.5);
    figures.idleTurns = busy.length;
    figures.idleMax = Math.max(0, ...state.idle);
    const present = state.present.slice(2).sort((a, b) => a - b);
    figures.presentP50 = percentile(present, 50);
    figures.presentP99 = percentile(present, 99);
    if (state.worker.length > 2) {
      const worker = state.worker.slice(2).sort((a, b) => a - b);
      figures.workerP50 = percentile(worker, 50);
      figures.workerP99 = percentile(worker, 99);
      const handover = state.handover.slice(2).sort((a, b) => a - b);
      figures.handoverP50 = percentile(handover, 50);
      figures.handoverP99 = percentile(handover, 99);
    }
    if (trace) {
      // The frame callbacks (one an animation frame, three a program frame):
      // the most expensive one in each program frame's worth are the frames.
      const events = JSON.parse(Buffer.from(trace).toString("utf8")).traceEvents;
      const perThread = new Map();
      for (const e of events) {
        if (e.name !== "FireAnimationFrame" || e.ph !== "X") continue;
        const key = e.pid + ":" + e.tid;
        if (!perThread.has(key)) perThread.set(key, []);
        perThread.get(key).push((e.tdur || 0) / 1000);
      }
      const callbacks = [...perThread.values()].sort((a, b) => b.length - a.length)[0] || [];
      const frames = callbacks.sort((a, b) => b - a).slice(0, lastFrame - firstFrame).sort((a, b) => a - b);
      figures.cpuP50 = percentile(frames, 50);
      figures.cpuP99 = percentile(frames, 99);
      figures.cpuMax = frames[frames.length - 1];
    }
    return figures;
  } finally {
    await browser.close();
  }
}

const ms = (v) => v === undefined ? "-" : v.toFixed(3);
function describe(f) {
  let line = `main-thread work per frame mean ${ms(f.mean)} ms, p50 ${ms(f.p50)} ms, p99 ${ms(f.p99)} ms, max ${ms(f.max)} ms; ` +
             `of it the present: p50 ${ms(f.presentP50)} ms, p99 ${ms(f.presentP99)} ms`;
  line += `; idle work outside the frames: ${f.idleTurns} turns of 0.5 ms or more, the longest ${ms(f.idleMax)} ms`;
  if (f.workerP50 !== undefined) {
    line += `; the hand-over to the worker (a task after the frame's): p50 ${ms(f.handoverP50)} ms, p99 ${ms(f.handoverP99)} ms`;
    line += `; the worker's paint: p50 ${ms(f.workerP50)} ms, p99 ${ms(f.workerP99)} ms`;
  }
  if (f.cpuP50 !== undefined) line += `; CPU time of the frame callback (trace): p50 ${ms(f.cpuP50)} ms, p99 ${ms(f.cpuP99)} ms, max ${ms(f.cpuMax)} ms`;
  return line;
}

const runs = new Map(presents.map((p) => [p, []]));
for (let rep = 0; rep < reps; ++rep) {
  for (const present of presents) {
    const f = await play(present);
    runs.get(present).push(f);
    console.log(`play (${present} asked, ${f.path} used; load ${f.load}), ${f.frames} frames through the eight enemies: ` +
                `${f.rate.toFixed(2)} frames a second (${f.rateFrames} frames in ${f.rateSeconds.toFixed(2)} s; the program's own: 20); ` +
                describe(f));
  }
}
const median = (values) => { const s = values.filter((v) => v !== undefined).sort((a, b) => a - b); return s.length ? s[s.length >> 1] : undefined; };
for (const [present, list] of runs) {
  const m = {};
  for (const key of Object.keys(list[0])) if (typeof list[0][key] === "number") m[key] = median(list.map((f) => f[key]));
  if (reps > 1) console.log(`play (${present}), medians of ${reps} runs: ` + describe(m));
  if (present === presents[0] && m.p99 >= budget.frameP99Ms)
    failures.push({ timing: true, text: `frame work p99 ${m.p99.toFixed(3)} ms (${present})` });
}
console.log(`load average at the end: ${load()}`);
site.stop();
if (failures.length) {
  console.log("over budget: " + failures.map((f) => f.text).join("; "));
  if (check === "all" || (check === "downloads" && failures.some((f) => !f.timing))) process.exit(1);
} else {
  console.log("every budget held (cold start < 1.5 s, downloads < 1.5 MB, frame work p99 < 2 ms)");
}
