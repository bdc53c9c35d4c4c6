// What the pages' tests share: the built site served on 127.0.0.1, Debian's
// chromium started headless with a fresh profile, the program's headless
// run under node for reference frames, and a PNG reader.
import { spawn, spawnSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { inflateSync } from "node:zlib";
import puppeteer from "puppeteer-core";

const here = dirname(fileURLToPath(import.meta.url));
export const top = resolve(here, "../..");
export const build = process.env.QMX_WEB_BUILD || join(top, "build/web");
export const shippedData = process.env.QMX_WEB_DATA || join(top, "build/default/shipped/data");

// Serves build/web/site; resolves to { url, stop }.
export function serveSite() {
  return new Promise((resolvePromise, reject) => {
    const server = spawn(process.execPath, [join(top, "web/serve.mjs"), join(build, "site"), "0"],
                         { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.stdout.once("data", (chunk) => {
      resolvePromise({ url: String(chunk).trim().split("\n")[0], stop: () => server.kill() });
    });
  });
}

// Debian's chromium, headless, with nothing that reaches the network, and a
// profile of its own (removed by close()); `extraArgs`: more switches.
export async function startBrowser(extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), "qmx-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.QMX_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--no-first-run",
           `--user-data-dir=${profile}`, ...extraArgs],
    userDataDir: profile,
    protocolTimeout: 120000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => { await close(); rmSync(profile, { recursive: true, force: true }); };
  return browser;
}

// Opens a page of the site; `script`: an input script the program replays;
// `capture`: frames whose canvas the page keeps (window.qmxCaptured); `csp`:
// a Content-Security-Policy header the page is served with.
export async function openPage(browser, url, { script = null, capture = null, csp = null, viewport = { width: 800, height: 660 } } = {}) {
  const page = await browser.newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  await page.setViewport(viewport);
  if (csp) await servedWithPolicy(page, url, csp);
  if (script) await page.evaluateOnNewDocument((text) => { window.qmxTestScript = text; }, script);
  if (capture) await page.evaluateOnNewDocument((frames) => { window.qmxCapture = frames; }, capture);
  await page.goto(url);
  await page.waitForFunction(() => window.qmxFrame !== undefined, { timeout: 20000 });
  return page;
}

// The page at `url` served with the header `csp`; everything else as it is.
async function servedWithPolicy(page, url, csp) {
  await page.setRequestInterception(true);
  page.on("request", async (request) => {
    if (request.url() !== url) { request.continue(); return; }
    const response = await fetch(url);
    request.respond({ status: response.status, contentType: "text/html", headers: { "Content-Security-Policy": csp },
                      body: await response.text() });
  });
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until `predicate(trace)` holds for the page's last trace line.
export async function waitForTrace(page, predicate, timeout = 20000) {
  const start = Date.now();
  for (;;) {
    const trace = await page.evaluate(() => window.qmxTrace);
    if (trace && predicate(trace)) return trace;
    if (Date.now() - start > timeout) throw new Error("timed out; last trace: " + JSON.stringify(trace && {
      frame: trace.frame, mode: trace.mode, mouse: trace.mouse }));
    await sleep(25);
  }
}

// The program's headless run under node (the same WebAssembly build), on a
// fresh copy of the data set; returns the shots' pixels by frame as RGBA.
export function headlessShots(program, { frames, shots, script = null, seed = null, lang = "en" }) {
  const work = mkdtempSync(join(tmpdir(), "qmx-headless-"));
  try {
    cpSync(shippedData, join(work, "data"), { recursive: true });
    const args = ["--no-experimental-fetch", join(build, "bin", program + ".js"), "--headless", "--frames",
                  String(frames), "--data", join(work, "data"), "--lang", lang];
    if (seed !== null) args.push("--seed", String(seed));
    if (script !== null) {
      cpSync(script, join(work, "script.txt"));
      args.push("--script", join(work, "script.txt"));
    }
    for (const f of shots) args.push("--shot", `${f}:${join(work, `shot${f}.png`)}`);
    const run = spawnSync(process.execPath, args, { encoding: "utf8" });
    if (run.status !== 0) throw new Error(`headless ${program} ended with ${run.status}: ${run.stderr}`);
    const out = {};
    for (const f of shots) out[f] = decodePng(readFileSync(join(work, `shot${f}.png`)));
    return out;
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// An 8-bit RGB or RGBA PNG (any filters) as { width, height, rgba }.
export function decodePng(bytes) {
  let at = 8, width = 0, height = 0, type = 0;
  const idat = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at), kind = bytes.toString("latin1", at + 4, at + 8);
    const data = bytes.subarray(at + 8, at + 8 + length);
    if (kind === "IHDR") {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4); type = data[9];
      if (data[8] !== 8 || (type !== 2 && type !== 6) || data[12] !== 0) throw new Error("unsupported PNG");
    } else if (kind === "IDAT") idat.push(data);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const channels = type === 6 ? 4 : 3, stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = v & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    rgba[4 * i] = pixels[channels * i]; rgba[4 * i + 1] = pixels[channels * i + 1];
    rgba[4 * i + 2] = pixels[channels * i + 2]; rgba[4 * i + 3] = channels === 4 ? pixels[channels * i + 3] : 255;
  }
  return { width, height, rgba };
}

// How many pixels of two RGBA images of 640x480 differ, and the first one.
export function pixelDifference(expected, actual) {
  let count = 0, first = null;
  for (let i = 0; i < 640 * 480; ++i) {
    for (let c = 0; c < 4; ++c) {
      if (expected[4 * i + c] !== actual[4 * i + c]) {
        if (!first) first = { x: i % 640, y: Math.floor(i / 640), expected: Array.from(expected.subarray(4 * i, 4 * i + 4)),
                              actual: Array.from(actual.slice(4 * i, 4 * i + 4)) };
        ++count;
        break;
      }
    }
  }
  return { count, first };
}
