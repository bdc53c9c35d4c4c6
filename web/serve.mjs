// Serves a folder (the built site) on 127.0.0.1 only, gzip-compressed as a
// static host would send it, with the MIME type browsers need for .wasm.
// usage: node web/serve.mjs DIR [PORT]   (PORT 0: any free one; the address
// is printed as the first line, "http://127.0.0.1:PORT/")
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const root = resolve(process.argv[2] || ".");
const port = Number(process.argv[3] ?? 8080);
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".png": "image/png", ".json": "application/json",
};
const compressed = new Map(); // path -> { mtimeMs, body }

const server = createServer(async (req, res) => {
  try {
    const url = new URL(req.url, "http://127.0.0.1");
    let path = normalize(join(root, decodeURIComponent(url.pathname)));
    if (path !== root && !path.startsWith(root + sep)) { res.writeHead(403).end(); return; }
    let info = await stat(path).catch(() => null);
    if (info && info.isDirectory()) { path = join(path, "index.html"); info = await stat(path).catch(() => null); }
    if (!info || !info.isFile()) { res.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n"); return; }
    const headers = { "Content-Type": types[extname(path)] || "application/octet-stream", "Cache-Control": "no-cache" };
    let body;
    if (/\bgzip\b/.test(req.headers["accept-encoding"] || "") && extname(path) !== ".png") {
      let entry = compressed.get(path);
      if (!entry || entry.mtimeMs !== info.mtimeMs) {
        entry = { mtimeMs: info.mtimeMs, body: gzipSync(await readFile(path), { level: 9 }) };
        compressed.set(path, entry);
      }
      body = entry.body;
      headers["Content-Encoding"] = "gzip";
    } else {
      body = await readFile(path);
    }
    headers["Content-Length"] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === "HEAD" ? undefined : body);
  } catch (e) {
    res.writeHead(500).end(String(e));
  }
});
server.listen(port, "127.0.0.1", () => console.log(`http://127.0.0.1:${server.address().port}/`));
