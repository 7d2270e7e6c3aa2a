// The installable page: what the first and the second load cost, a reload with the network cut
// that still plays, and one tab at a time on one store (Web Locks, or the stored heartbeat where a
// browser has no locks).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { buttonBox, collectErrors, levelPart, openGame, openSession, phone, root } from './page.mjs';

const buildDir = process.env.WHITTLE_WEB_BUILD || path.join(root, 'build/web');
const timeout = 5 * 60 * 1000;
const query = `?dt=${1 / 60}&steps=6&threads=0`;
const refusal = 'Whittle is open in another tab';

let session, address, browser;

before(async () => {
  session = await openSession(buildDir, timeout);
  ({ address, browser } = session);
});

after(async () => { if (session) await session.close(); });

// Bytes that came over the network (headers and bodies) for the page's requests that the
// service worker did not answer.
function countTransfers(cdp) {
  const counted = { bytes: 0, fromWorker: 0, byWorker: new Set() };
  cdp.on('Network.responseReceived', (e) => {
    if (e.response.fromServiceWorker) { counted.fromWorker++; counted.byWorker.add(e.requestId); }
  });
  cdp.on('Network.loadingFinished', (e) => { if (!counted.byWorker.has(e.requestId)) counted.bytes += e.encodedDataLength; });
  return counted;
}

// What the service worker's own requests transferred since the last call, from its resource timing:
// in all, and for the files of the threaded build, which it also stores when that was built but
// which a single-thread page never loaded, so that they come over the network once.
async function workerTransfers(worker) {
  return worker.evaluate(() => {
    const entries = performance.getEntriesByType('resource');
    performance.clearResourceTimings();
    const threaded = entries.filter((e) => /\/whittle-threads\.[a-z.]+$/.test(new URL(e.name).pathname));
    const sum = (list) => list.reduce((n, e) => n + e.transferSize, 0);
    return { bytes: sum(entries), threadedBytes: sum(threaded), requests: entries.length };
  });
}

async function timedLoad(page) {
  const start = Date.now();
  await openGame(page, address, query);
  return (Date.now() - start) / 1000;
}

const waitForPart = (page, part) =>
  page.waitForFunction((part) => Module._whittle_level_part() === part, { timeout, polling: 100 }, part);

async function pressStart(page) {
  await page.waitForFunction(() => Module.ccall('whittle_button_rect', 'number', ['string', 'number'], ['Start button', 2]) > 0,
                             { timeout, polling: 100 });
  const start = await buttonBox(page, 'Start button');
  await page.touchscreen.tap(start.x + start.width / 2, start.y + start.height / 2);
  await waitForPart(page, 1);
}

test('the second load costs under 100 KB and a reload with the network cut plays the first station', { timeout }, async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = collectErrors(page);
  await page.setViewport(phone);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');

  const first = countTransfers(cdp);
  const firstSeconds = await timedLoad(page);
  const workerTarget = await context.waitForTarget((t) => t.type() === 'service_worker', { timeout });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout, polling: 100 });
  const worker = await workerTarget.worker();
  const installed = await workerTransfers(worker);
  // What the worker stores comes from the browser's cache as "not modified", not a second download.
  const loadedAgain = installed.bytes - installed.threadedBytes;
  assert.ok(loadedAgain < 200 * 1024, `the worker's install transferred ${loadedAgain} bytes of what the page loaded`);
  const firstBytes = first.bytes;

  const second = countTransfers(cdp);
  const secondSeconds = await timedLoad(page);
  const secondByWorker = await workerTransfers(worker);
  const secondBytes = second.bytes + secondByWorker.bytes;
  assert.ok(second.fromWorker >= 4, 'the worker served the page, .js, .wasm and .data');
  assert.ok(secondBytes < 100 * 1024, `the second load transferred ${secondBytes} bytes`);

  const cut = { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
  await page.setOfflineMode(true);
  const workerSession = await workerTarget.createCDPSession();
  await workerSession.send('Network.emulateNetworkConditions', cut);
  await timedLoad(page);
  await pressStart(page);

  const figures = { firstBytes, firstSeconds, installBytesByWorker: installed.bytes, secondBytes, secondSeconds,
                    secondRequestsByWorker: secondByWorker.requests, secondBytesByWorker: secondByWorker.bytes };
  writeFileSync(path.join(buildDir, 'load-figures.json'), JSON.stringify(figures, null, 1));
  console.log(`load figures: ${JSON.stringify(figures)}`);
  assert.deepEqual(errors.filter((e) => !/ERR_INTERNET_DISCONNECTED|Failed to load resource/.test(e)), []);
  await context.close();
});

test('the manifest names the game, full screen and upright, with icons of the sizes it gives', { timeout }, async () => {
  const page = await browser.newPage();
  await page.goto(`${address}/whittle.webmanifest`);
  const manifest = JSON.parse(await page.evaluate(() => document.body.innerText));
  assert.equal(manifest.name, 'Whittle');
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait');
  for (const icon of manifest.icons) {
    const size = await page.evaluate(async (src) => {
      const picture = await createImageBitmap(await (await fetch(src)).blob());
      return `${picture.width}x${picture.height}`;
    }, icon.src);
    assert.equal(size, icon.sizes, icon.src);
  }
  await page.close();
});

// A second tab on the same store shows one line and never starts the game; once the first is
// closed, a new tab plays.
async function oneTabAtATime(withoutLocks) {
  const context = await browser.createBrowserContext();
  const open = async () => {
    const page = await context.newPage();
    if (withoutLocks) await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'locks', { value: undefined }));
    await page.setViewport(phone);
    return page;
  };
  const first = await open();
  await openGame(first, address, query);
  const second = await open();
  await second.goto(`${address}/whittle.html${query}`, { waitUntil: 'load' });
  await second.waitForFunction((line) => document.getElementById('status').textContent === line,
                               { timeout: 30000, polling: 100 }, refusal);
  await new Promise((resolve) => setTimeout(resolve, 2000));
  assert.equal(await second.evaluate(() => Boolean(Module.calledRun) || Array.from(document.scripts).some((s) => /whittle\.js/.test(s.src))),
               false, 'the second tab does not load the game');
  assert.ok(await first.evaluate(() => Module._whittle_frame_count() > 0), 'the first tab plays on');

  await first.close({ runBeforeUnload: true });
  const third = await open();
  await openGame(third, address, query);
  await context.close();
}

test('a second tab of the game says it is open in another tab and does not play', { timeout }, () => oneTabAtATime(false));
test('without Web Locks the stored heartbeat keeps the second tab out', { timeout }, () => oneTabAtATime(true));
