// What the smoke test and the page benchmark share: the server, the browser, the game page and
// the touches of the headless runner's input script.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const phone = { width: 360, height: 640, deviceScaleFactor: 1.5, isMobile: true, hasTouch: true };
export const levelOneScript = JSON.parse(readFileSync(path.join(root, 'tests/fixtures/play_level1.json'), 'utf8'));
export const levelOneLastEvent = Math.max(...levelOneScript.map((e) => e.t));

// Serves the build folder on a free port; resolves to the server and its address.
export function startServer(buildDir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'tools/serve_web.py'), '--dir', buildDir, '--port', '0', '--quiet']);
    server.stderr.on('data', (d) => process.stderr.write(d));
    server.stdout.on('data', (d) => {
      const m = /http:\/\/[0-9.]+:[0-9]+/.exec(d.toString());
      if (m) resolve({ server, address: m[0] });
    });
    server.on('exit', (code) => reject(new Error(`serve_web.py ended with ${code}`)));
  });
}

// Headless Chromium with WebGL2 on SwiftShader. A wait for game time is one protocol call, so the
// protocol waits as long as the caller's longest wait. The sandbox is left out only for root,
// whom Chromium refuses it.
export function launchBrowser(profile, protocolTimeout) {
  const asRoot = process.getuid?.() === 0;
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    protocolTimeout,
    args: [...(asRoot ? ['--no-sandbox'] : []), '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--ignore-gpu-blocklist', '--autoplay-policy=no-user-gesture-required'],
  });
}

// One server of the build folder and one browser with a fresh profile, for a test file's tests.
export async function openSession(buildDir, protocolTimeout) {
  const { server, address } = await startServer(buildDir);
  const profile = mkdtempSync(path.join(tmpdir(), 'whittle-chromium-'));
  const browser = await launchBrowser(profile, protocolTimeout);
  return {
    server, address, browser,
    async close() {
      await browser.close();
      server.removeAllListeners('exit');
      server.kill();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Set by tools/test_web.sh --single-thread: no test loads the threaded build then, even one that
// an earlier build left in the folder.
export const singleThreadOnly = process.env.WHITTLE_WEB_SINGLE_THREAD === '1';

// The page's console lines that are errors, and the page's uncaught exceptions.
export function collectErrors(page) {
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  return errors;
}

export async function openGame(page, address, query) {
  await page.goto(`${address}/whittle.html${query}`, { waitUntil: 'load' });
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun && Module._whittle_frame_count() > 2,
                             { timeout: 120000, polling: 100 });
}

export const waitForGameTime = (page, t, timeout) =>
  page.waitForFunction((t) => Module._whittle_game_time() >= t, { timeout, polling: 200 }, t);

// Where the game lays out the active button of that object name, in CSS pixels of the page, or
// null while there is none.
export function buttonBox(page, name) {
  return page.evaluate((name) => {
    const [left, bottom, width, height] = [0, 1, 2, 3].map((i) =>
      Module.ccall('whittle_button_rect', 'number', ['string', 'number'], [name, i]));
    if (width < 0) return null;
    const canvas = Module.canvas, box = canvas.getBoundingClientRect();
    const sx = box.width / canvas.width, sy = box.height / canvas.height;
    return { x: box.left + left * sx, y: box.top + (canvas.height - bottom - height) * sy, width: width * sx,
             height: height * sy };
  }, name);
}

export const levelPart = (page) => page.evaluate(() => Module._whittle_level_part());

// Each step reads the pointer at its game time, so the touches land on the frames they do headless.
// With `after`, the events' times count from `after` seconds past the game time at which the page
// takes them, so that none is already due however long the call took; it resolves to that start.
export function playWithTouches(page, events, after = null) {
  return page.evaluate((events, after) => {
    const canvas = Module.canvas, from = after === null ? 0 : Module._whittle_game_time() + after;
    let next = 0, touch = null;
    const fire = (type, e) => {
      const box = canvas.getBoundingClientRect();
      const x = box.left + (e[0] / canvas.width) * box.width, y = box.top + (1 - e[1] / canvas.height) * box.height;
      touch = new Touch({ identifier: 7, target: canvas, clientX: x, clientY: y, pageX: x, pageY: y, screenX: x, screenY: y });
      const held = type === 'touchend' ? [] : [touch];
      canvas.dispatchEvent(new TouchEvent(type, { touches: held, targetTouches: held, changedTouches: [touch],
                                                  bubbles: true, cancelable: true }));
    };
    Module.whittleBeforeInput = (time) => {
      while (next < events.length && time >= from + events[next].t - 1e-6) {
        const e = events[next++];
        if (e.down) fire('touchstart', e.down);
        else if (e.move) fire('touchmove', e.move);
        else fire('touchend', e.up);
      }
    };
    return from;
  }, events, after);
}

// What the game kept of every step on a page opened with ?watch=1 (web/StepWatch.h).
export const watchedSteps = (page) =>
  page.evaluate(() => Array.from({ length: Module._whittle_watched_steps() }, (_, i) => {
    const [time, knife, held, lift] = [0, 1, 2, 3].map((part) => Module._whittle_watched_step(i, part));
    return { time, knife, held: held === 1, lift };
  }));

// The milliseconds of every step the page timed.
export const timedSteps = (page) =>
  page.evaluate(() => Array.from({ length: Module._whittle_timed_steps() }, (_, i) => Module._whittle_timed_step(i)));
