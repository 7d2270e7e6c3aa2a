// tools/serve_web.py serves the page's own files with the isolation headers, and nothing else
// of the build folder (the generated headers there hold the advertising key).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, utimesSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
let folder, server, address;

// Sends the path as written, without the client folding "..". Resolves to the answer with its body.
function get(rawPath, headers = {}) {
  const url = new URL(address);
  return new Promise((resolve, reject) => {
    const req = request({ host: url.hostname, port: url.port, path: rawPath, method: 'GET', headers }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => { res.body = Buffer.concat(parts).toString(); resolve(res); });
    });
    req.on('error', reject);
    req.end();
  });
}

before(async () => {
  folder = mkdtempSync(path.join(tmpdir(), 'whittle-serve-'));
  const build = path.join(folder, 'web');
  mkdirSync(path.join(build, 'generated'), { recursive: true });
  for (const name of ['whittle.html', 'whittle.js', 'whittle.wasm', 'whittle.data']) writeFileSync(path.join(build, name), name);
  writeFileSync(path.join(build, 'whittle.wasm.gz'), 'gzip copy');
  writeFileSync(path.join(build, 'whittle.wasm.br'), 'brotli copy');
  // A copy older than its file is from an earlier build: the file itself goes out.
  writeFileSync(path.join(build, 'whittle.js.gz'), 'stale copy');
  utimesSync(path.join(build, 'whittle.js.gz'), new Date(2000, 1, 1), new Date(2000, 1, 1));
  writeFileSync(path.join(build, 'generated', 'AdKey.h'), 'key');
  writeFileSync(path.join(build, 'CMakeCache.txt'), 'cache');
  writeFileSync(path.join(folder, 'outside.js'), 'outside');
  symlinkSync(path.join(folder, 'outside.js'), path.join(build, 'link.js'));
  server = spawn('python3', [path.join(root, 'tools/serve_web.py'), '--dir', build, '--port', '0', '--quiet']);
  address = await new Promise((resolve) => server.stdout.on('data', (d) => {
    const m = /http:\/\/[0-9.]+:[0-9]+/.exec(d.toString());
    if (m) resolve(m[0]);
  }));
});

after(() => {
  server.kill();
  rmSync(folder, { recursive: true, force: true });
});

test('the page files come with their types and the cross-origin isolation headers', async () => {
  assert.match(address, /^http:\/\/127\.0\.0\.1:/, 'only this machine, unless --lan');
  for (const [file, type] of [['/', 'text/html'], ['/whittle.wasm', 'application/wasm'], ['/whittle.js', 'text/javascript']]) {
    const res = await get(file);
    assert.equal(res.statusCode, 200, file);
    assert.equal(res.headers['content-type'], type);
    assert.equal(res.headers['cross-origin-opener-policy'], 'same-origin');
    assert.equal(res.headers['cross-origin-embedder-policy'], 'require-corp');
  }
});

test('nothing else of the build folder and nothing outside it is served', async () => {
  for (const file of ['/generated/AdKey.h', '/CMakeCache.txt', '/../outside.js', '/%2e%2e/outside.js',
                      '/..%2foutside.js', '/link.js', '/generated/', '/.hidden.js']) {
    assert.equal((await get(file)).statusCode, 404, file);
  }
});

test('a page file goes out as the copy of the coding the browser takes, with its own strong ETag', async () => {
  const cases = [
    ['br, gzip', 'br', 'brotli copy'], ['gzip, deflate, br;q=0', 'gzip', 'gzip copy'], ['identity', undefined, 'whittle.wasm'],
    ['', undefined, 'whittle.wasm'],
  ];
  const tags = new Set();
  for (const [accepted, coding, body] of cases) {
    const res = await get('/whittle.wasm', { 'Accept-Encoding': accepted });
    assert.equal(res.headers['content-encoding'], coding, accepted);
    assert.equal(res.body, body, accepted);
    assert.equal(res.headers['content-type'], 'application/wasm');
    assert.match(res.headers.etag, /^"[0-9a-f]{32}"$/, 'strong, not W/');
    assert.match(res.headers.vary, /Accept-Encoding/);
    tags.add(res.headers.etag);
  }
  assert.equal(tags.size, 3, 'each representation has its own tag');
  const stale = await get('/whittle.js', { 'Accept-Encoding': 'gzip' });
  assert.equal(stale.headers['content-encoding'], undefined);
  assert.equal(stale.body, 'whittle.js');
});

test('a reload with the tag it has is answered "not modified", with the isolation headers still', async () => {
  const first = await get('/whittle.wasm', { 'Accept-Encoding': 'gzip' });
  const again = await get('/whittle.wasm', { 'Accept-Encoding': 'gzip', 'If-None-Match': `"other", ${first.headers.etag}` });
  assert.equal(again.statusCode, 304);
  assert.equal(again.body, '');
  assert.equal(again.headers.etag, first.headers.etag);
  assert.equal(again.headers['cross-origin-embedder-policy'], 'require-corp');
  assert.equal(again.headers['cross-origin-opener-policy'], 'same-origin');
  const otherCoding = await get('/whittle.wasm', { 'Accept-Encoding': 'br', 'If-None-Match': first.headers.etag });
  assert.equal(otherCoding.statusCode, 200, 'the tag of the gzip copy is not the brotli copy');
});
