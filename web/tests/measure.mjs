// The pages' budgets, measured in Debian's headless chromium and printed:
// - cold start: from the navigation to the title's first frame on the
//   canvas, each time in a browser with a fresh profile (nothing cached);
// - downloads: every byte a page's first visit transfers, as sent
//   (compressed by the server, as a static host does);
// - the frame rate in play, and the main thread's work per frame (the frame
//   callback: input, the program's frame, the present), over
//   bench/eight_enemies.script replayed in the page at real speed, through
//   all eight enemies.
// usage: node web/tests/measure.mjs [--check all|downloads] [--starts N] [--frames N]
//   --check all: exit 1 when a budget is not held (cold start < 1.5 s,
//   downloads < 1.5 MB, frame work p99 < 2 ms); --check downloads: only the
//   downloads (the timings depend on how busy the machine is)
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { serveSite, startBrowser, top } from "./support.mjs";

const args = process.argv.slice(2);
const check = args.includes("--check") ? args[args.indexOf("--check") + 1] : null;
const option = (name, fallback) => { const i = args.indexOf(name); return i >= 0 ? Number(args[i + 1]) : fallback; };
const starts = option("--starts", 5);
const playFrames = option("--frames", 1500);
const budget = { startMs: 1500, downloadBytes: 1.5e6, frameP99Ms: 2 };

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

for (const path of ["index.html?lang=en", "editor.html?lang=en"]) {
  const runs = [];
  for (let i = 0; i < starts; ++i) runs.push(await coldStart(path));
  const times = runs.map((r) => r.ms).sort((a, b) => a - b);
  const bytes = Math.max(...runs.map((r) => r.bytes));
  console.log(`${path.split("?")[0]}: cold start to the first frame: median ${times[times.length >> 1].toFixed(0)} ms, ` +
              `max ${times[times.length - 1].toFixed(0)} ms over ${starts} fresh browsers; downloads ${(bytes / 1e6).toFixed(3)} MB`);
  if (times[times.length >> 1] >= budget.startMs) failures.push({ timing: true, text: `${path}: cold start ${times[times.length >> 1].toFixed(0)} ms` });
  if (bytes >= budget.downloadBytes) failures.push({ timing: false, text: `${path}: downloads ${bytes} bytes` });
}

{
  const script = readFileSync(join(top, "bench/eight_enemies.script"), "utf8");
  const browser = await startBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 660 });
    await page.evaluateOnNewDocument((text) => { window.qmxTestScript = text; }, script);
    await page.goto(site.url + "index.html?lang=en&seed=5");
    // The frame rate over the run, from frame 20 on (the start settled).
    const clock = () => page.evaluate(() => [performance.now(), window.qmxFrame]);
    await page.waitForFunction(() => window.qmxFrame >= 20, { timeout: 30000, polling: 50 });
    const [firstMs, firstFrame] = await clock();
    await page.waitForFunction((n) => window.qmxFrame >= n, { timeout: (playFrames * 50 + 30000), polling: 500 }, playFrames);
    const [lastMs, lastFrame] = await clock();
    console.log(`play: ${((lastFrame - firstFrame) * 1000 / (lastMs - firstMs)).toFixed(2)} frames a second ` +
                `(${lastFrame - firstFrame} frames in ${((lastMs - firstMs) / 1000).toFixed(2)} s; the program's own: 20)`);
    const [allWork, allPresent] = await page.evaluate(() => [window.Module.qmx.state.workMs.slice(),
                                                              window.Module.qmx.state.presentWorkMs.slice()]);
    const work = allWork.slice(2);
    const sorted = work.slice().sort((a, b) => a - b);
    const present = allPresent.slice(2).sort((a, b) => a - b);
    const mean = work.reduce((a, b) => a + b, 0) / work.length;
    console.log(`play, ${work.length} frames through the eight enemies: main-thread work per frame ` +
                `mean ${mean.toFixed(3)} ms, p50 ${percentile(sorted, 50).toFixed(3)} ms, ` +
                `p99 ${percentile(sorted, 99).toFixed(3)} ms, max ${sorted[sorted.length - 1].toFixed(3)} ms; ` +
                `of it the present (comparison, conversion, putImageData): p50 ${percentile(present, 50).toFixed(3)} ms, ` +
                `p99 ${percentile(present, 99).toFixed(3)} ms`);
    if (percentile(sorted, 99) >= budget.frameP99Ms)
      failures.push({ timing: true, text: `frame work p99 ${percentile(sorted, 99).toFixed(3)} ms` });
  } finally {
    await browser.close();
  }
}
site.stop();
if (failures.length) {
  console.log("over budget: " + failures.map((f) => f.text).join("; "));
  if (check === "all" || (check === "downloads" && failures.some((f) => !f.timing))) process.exit(1);
} else {
  console.log("every budget held (cold start < 1.5 s, downloads < 1.5 MB, frame work p99 < 2 ms)");
}
