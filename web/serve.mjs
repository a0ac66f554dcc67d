// A static file server for the page: gzip as a static server sends it, on 127.0.0.1 unless told otherwise.
// Usage: node web/serve.mjs [FOLDER] [--host ADDRESS] [--port PORT]   (FOLDER: build/web)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.png': 'image/png', '.json': 'application/json',
};

// Starts the server; resolves to { server, url } once it listens.
export function serve(folder, { host = '127.0.0.1', port = 0 } = {}) {
  const root = resolve(folder);
  const compressed = new Map();  // path -> { mtime, bytes } of gzip bodies made so far
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://page').pathname);
      let file = normalize(join(root, path));
      if (file !== root && !file.startsWith(root + sep)) throw Object.assign(new Error('outside'), { code: 'ENOENT' });
      let info = await stat(file);
      if (info.isDirectory()) {
        file = join(file, 'index.html');
        info = await stat(file);
      }
      const type = TYPES[extname(file)] || 'application/octet-stream';
      const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache' };
      let body = await readFile(file);
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && type !== 'image/png') {
        const cached = compressed.get(file);
        if (cached && cached.mtime === info.mtimeMs) body = cached.bytes;
        else {
          const bytes = gzipSync(body, { level: 6 });
          compressed.set(file, { mtime: info.mtimeMs, bytes });
          body = bytes;
        }
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch (error) {
      const missing = error.code === 'ENOENT' || error.code === 'ENOTDIR';
      response.writeHead(missing ? 404 : 500, { 'Content-Type': 'text/plain' });
      response.end(missing ? 'not found\n' : 'server error\n');
    }
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, host, () => {
      const address = server.address();
      const shown = address.family === 'IPv6' ? `[${address.address}]` : address.address;
      done({ server, url: `http://${shown}:${address.port}/` });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  let folder = 'build/web', host = '127.0.0.1', port = 8080;
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--host') host = args[++i];
    else if (args[i] === '--port') port = Number(args[++i]);
    else folder = args[i];
  }
  if (!host || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node web/serve.mjs [FOLDER] [--host ADDRESS] [--port PORT]');
    process.exit(2);
  }
  serve(folder, { host, port }).then(({ url }) => {
    console.log(`The game is at ${url} (Ctrl-C stops the server)`);
  }, (error) => {
    console.error(`cannot serve on ${host}:${port}: ${error.message}`);
    process.exit(1);
  });
}
