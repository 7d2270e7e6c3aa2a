// tools/serve_web.py serves the page's own files with the isolation headers, and nothing else
// of the build folder (the generated headers there hold the advertising key).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
let folder, server, address;

// Sends the path as written, without the client folding "..".
function get(rawPath) {
  const url = new URL(address);
  return new Promise((resolve, reject) => {
    const req = request({ host: url.hostname, port: url.port, path: rawPath, method: 'GET' }, (res) => {
      res.resume();
      res.on('end', () => resolve(res));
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
