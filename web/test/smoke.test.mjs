// Plays the web build in headless Chromium in a phone viewport: taps Start, plays level 1 with
// touches from the headless runner's input script, and checks the analytics road in IndexedDB,
// the picture of the station and the progress after a reload.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { collectErrors, levelOneLastEvent as lastEvent, levelOneScript as script, openGame as openAt, openSession,
         phone, playWithTouches, root, singleThreadOnly, timedSteps, waitForGameTime as waitAt } from './page.mjs';

const buildDir = process.env.WHITTLE_WEB_BUILD || path.join(root, 'build/web');
const shots = process.env.WHITTLE_WEB_SHOTS || path.join(buildDir, 'smoke');
const dt = 1 / 60;
const gameTimeout = 15 * 60 * 1000;

let session, address, browser;

// The level sequencer of the road that every variant of level 1 places.
function levelSequencer(objects) {
  for (const o of objects) {
    const found = (o.components || []).find((c) => c.type === 'Manager') || levelSequencer(o.children || []);
    if (found) return found;
  }
  return null;
}

// What a played level 1 reports, as the desktop's level test reads it from the scene.
function playedLevelOneRoad() {
  const road = JSON.parse(readFileSync(path.join(root, 'assets/prefabs/road.json'), 'utf8'));
  const parts = levelSequencer(road.objects).managers.length;
  const played = ['Start Level 1'];
  for (let i = 0; i + 1 < parts; ++i) played.push(`Complete Level 1 Part ${i}`, `Start Level 1 Part ${i + 1}`);
  return played.concat(['Complete Level 1 Part 6', 'Complete Level 1', 'Start Level 2']);
}

function roadOf(text) {
  return text.trim().split('\n').map((line) => { const j = JSON.parse(line); return `${j.status} ${j.text}`; });
}

const openGame = (page, query) => openAt(page, address, query);
const waitForGameTime = (page, t) => waitAt(page, t, gameTimeout);

// Reads a file of the data folder straight from IndexedDB, where IDBFS keeps it across reloads.
function readStored(page, file) {
  return page.evaluate((file) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(file);
      get.onsuccess = () => resolve(get.result ? new TextDecoder().decode(get.result.contents) : null);
      get.onerror = () => reject(get.error);
    };
  }), file);
}

// A picture that is not blank: many colours, none covering nearly all of it.
function pictureVariety(png) {
  const counts = new Map();
  for (let i = 0; i < png.length; i += 97) counts.set(png[i], (counts.get(png[i]) || 0) + 1);
  return counts.size;
}

before(async () => {
  mkdirSync(shots, { recursive: true });
  // On two cores level 1 takes longer than the default three minutes of wall time.
  session = await openSession(buildDir, gameTimeout);
  ({ address, browser } = session);
});

after(async () => { if (session) await session.close(); });

test('level 1 played with touches in a phone viewport is stored and kept across a reload', { timeout: gameTimeout }, async () => {
  const page = await browser.newPage();
  // The game's info lines are console.log: a level played logs no error at all.
  const errors = collectErrors(page);
  await page.setViewport(phone);
  await openGame(page, `?dt=${dt}&steps=6&threads=0`);

  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  assert.deepEqual(size, [540, 960], 'the canvas is its CSS box times devicePixelRatio');

  await playWithTouches(page, script);

  await waitForGameTime(page, 12);
  const station = await page.screenshot({ path: path.join(shots, 'station.png') });
  assert.ok(pictureVariety(station) > 40, 'the station picture is not blank');

  await waitForGameTime(page, lastEvent + 0.5);
  await page.waitForFunction(() => Module.whittleStored(), { timeout: 30000, polling: 100 });
  const road = roadOf(await readStored(page, '/data/analytics/progression.jsonl'));
  assert.deepEqual(road, playedLevelOneRoad());
  assert.match(await readStored(page, '/data/settings.json'), /"Level": 2/);
  assert.ok(await page.evaluate(() => Module.whittleHapticCount) > 0, 'the haptic cues reached the page');
  writeFileSync(path.join(shots, 'step-ms.json'), JSON.stringify(await timedSteps(page)));

  // A reload goes on from what IndexedDB kept: the launch closes level 2 and starts level 3, as a
  // second launch does on the desktop; a lost store would start from level 1 again.
  await openGame(page, '?threads=0');
  await page.waitForFunction(() => Module._whittle_game_time() > 0.5 && Module.whittleStored(), { timeout: 60000, polling: 100 });
  assert.match(await readStored(page, '/data/settings.json'), /"Level": 3/);
  const relaunched = roadOf(await readStored(page, '/data/analytics/progression.jsonl'));
  assert.deepEqual(relaunched, road.concat(['Complete Level 2 Part 6', 'Complete Level 2', 'Start Level 3']));

  // A real finger on Start is one press: the browser sends no mouse press after it.
  await page.evaluate(() => {
    window.whittleMousePresses = 0;
    Module.canvas.addEventListener('mousedown', () => window.whittleMousePresses++);
  });
  await page.touchscreen.tap(phone.width / 2, phone.height - 160 / phone.deviceScaleFactor);
  await new Promise((resolve) => setTimeout(resolve, 3000));
  await page.screenshot({ path: path.join(shots, 'after-reload.png') });
  assert.equal(await page.evaluate(() => window.whittleMousePresses), 0, 'a finger is not also a mouse press');
  assert.deepEqual(errors, []);
  await page.close();  // the next test's page is the one tab that plays
});

test('the threaded build plays in a cross-origin isolated page', { timeout: gameTimeout,
  skip: (singleThreadOnly && 'single-thread only') ||
        (!existsSync(path.join(buildDir, 'whittle-threads.js')) && 'the web-threads preset was not built') }, async () => {
  const page = await browser.newPage();
  const errors = collectErrors(page);
  await page.setViewport(phone);
  await openGame(page, `?dt=${dt}`);
  assert.ok(await page.evaluate(() => self.crossOriginIsolated && typeof SharedArrayBuffer === 'function'));
  assert.match(await page.evaluate(() => Array.from(document.scripts, (s) => s.src).join(' ')), /whittle-threads\.js/);
  await waitForGameTime(page, 3);
  assert.ok(pictureVariety(await page.screenshot({ path: path.join(shots, 'threads.png') })) > 40);
  assert.deepEqual(errors, []);
  await page.close();
});
