// Real touches land where the game draws, at the sizes and densities of phones and tablets: at
// each viewport the arrival's Start and the lathe's done button are found on the screenshot,
// checked against the game's layout and tapped with the browser's own touch events, and the level
// moves on. An interrupted touch (touchcancel, a lost focus) presses nothing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { buttonBox, collectErrors, levelPart, openGame, openSession, root, waitForGameTime } from './page.mjs';

const buildDir = process.env.WHITTLE_WEB_BUILD || path.join(root, 'build/web');
const shots = process.env.WHITTLE_WEB_SHOTS || path.join(buildDir, 'viewports');
const timeout = 5 * 60 * 1000;
const query = `?dt=${1 / 60}&steps=12&threads=0`;

const viewports = [
  { name: 'phone-360x640@1', width: 360, height: 640, deviceScaleFactor: 1 },
  { name: 'phone-360x640@1.5', width: 360, height: 640, deviceScaleFactor: 1.5 },
  { name: 'phone-360x640@2', width: 360, height: 640, deviceScaleFactor: 2 },
  { name: 'phone-360x640@3', width: 360, height: 640, deviceScaleFactor: 3 },
  { name: 'phone-412x915@2.625', width: 412, height: 915, deviceScaleFactor: 2.625 },
  { name: 'landscape-640x360@3', width: 640, height: 360, deviceScaleFactor: 3 },
  { name: 'tablet-1024x1366@2', width: 1024, height: 1366, deviceScaleFactor: 2 },
];
// The buttons' tints: the arrival's green Start, the lathe's orange done button.
const START = { name: 'Start button', looks: (r, g, b) => g > 120 && g > r * 1.5 && g > b * 1.5 };
const DONE = { name: 'Done button', looks: (r, g, b) => r > 190 && g > 100 && g < 170 && b < 90 };

let session, address, browser;

before(async () => {
  mkdirSync(shots, { recursive: true });
  session = await openSession(buildDir, timeout);
  ({ address, browser } = session);
});

after(async () => { if (session) await session.close(); });

// Each viewport plays from a fresh store, as a first launch.
async function freshPage(viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = collectErrors(page);
  await page.setViewport({ ...viewport, isMobile: true, hasTouch: true });
  await openGame(page, address, query);
  return { context, page, errors };
}

async function waitForButton(page, name) {
  await page.waitForFunction((name) => Module.ccall('whittle_button_rect', 'number', ['string', 'number'], [name, 2]) > 0,
                             { timeout, polling: 100 }, name);
  await waitForGameTime(page, await page.evaluate(() => Module._whittle_game_time()) + 0.5, timeout);  // done fading in
  return buttonBox(page, name);
}

// The box, in CSS pixels, of the pixels of the button's tint within the game's box for it and a
// margin of a quarter of its size around it; null when no pixel there has the tint.
async function foundOnScreenshot(page, file, button, layout) {
  const shot = await page.screenshot();
  writeFileSync(file, shot);
  const png = Buffer.from(shot).toString('base64');
  const looks = button.looks.toString();
  return page.evaluate(async (png, looks, layout) => {
    const matches = eval(looks);
    const picture = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
    const scale = picture.width / innerWidth;
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const draw = canvas.getContext('2d');
    draw.drawImage(picture, 0, 0);
    const x0 = Math.max(0, Math.floor((layout.x - layout.width / 4) * scale));
    const y0 = Math.max(0, Math.floor((layout.y - layout.height / 4) * scale));
    const x1 = Math.min(picture.width, Math.ceil((layout.x + layout.width * 1.25) * scale));
    const y1 = Math.min(picture.height, Math.ceil((layout.y + layout.height * 1.25) * scale));
    const pixels = draw.getImageData(x0, y0, x1 - x0, y1 - y0);
    let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity;
    for (let y = 0; y < pixels.height; ++y)
      for (let x = 0; x < pixels.width; ++x) {
        const i = (y * pixels.width + x) * 4;
        if (!matches(pixels.data[i], pixels.data[i + 1], pixels.data[i + 2])) continue;
        left = Math.min(left, x); right = Math.max(right, x); top = Math.min(top, y); bottom = Math.max(bottom, y);
      }
    if (left > right) return null;
    return { x: (x0 + left) / scale, y: (y0 + top) / scale, width: (right - left + 1) / scale,
             height: (bottom - top + 1) / scale };
  }, png, looks, layout);
}

// Finds the button on the screenshot, holds it against the layout and taps its middle.
async function tapButton(page, button, file) {
  const layout = await waitForButton(page, button.name);
  const seen = await foundOnScreenshot(page, file, button, layout);
  assert.ok(seen, `${button.name} is on the screenshot ${file}`);
  const near = (a, b, what) => assert.ok(Math.abs(a - b) <= 3 + 0.05 * layout.width, `${button.name} ${what}: drawn ${a}, laid out ${b}`);
  near(seen.x, layout.x, 'left');
  near(seen.y, layout.y, 'top');
  near(seen.width, layout.width, 'width');
  near(seen.height, layout.height, 'height');
  await page.touchscreen.tap(seen.x + seen.width / 2, seen.y + seen.height / 2);
  return seen;
}

const waitForPart = (page, part) =>
  page.waitForFunction((part) => Module._whittle_level_part() === part, { timeout, polling: 100 }, part);

// An upward stroke with a finger pushes the lathe's brush into the piece, and the done button
// shows a while after the first cut. The brush follows the pointer's pixels, so the stroke is the
// input script's: 12 drawing-buffer pixels a frame.
async function cutOnTheLathe(page, viewport) {
  const pixel = 1 / viewport.deviceScaleFactor, x = viewport.width / 2, from = viewport.height * 0.6;
  await page.touchscreen.touchStart(x, from);
  for (let i = 1; i <= 24; ++i) {
    await page.touchscreen.touchMove(x, from - 12 * pixel * i);
    await waitForGameTime(page, await page.evaluate(() => Module._whittle_game_time()) + 0.05, timeout);
  }
  await page.touchscreen.touchEnd();
}

for (const viewport of viewports) {
  test(`at ${viewport.name} Start and the lathe's done button take a finger where they are drawn`, { timeout }, async () => {
    const { context, page, errors } = await freshPage(viewport);
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(canvas, [Math.round(viewport.width * viewport.deviceScaleFactor),
                              Math.round(viewport.height * viewport.deviceScaleFactor)]);
    await waitForPart(page, 0);  // the arrival
    await tapButton(page, START, path.join(shots, `${viewport.name}-start.png`));
    await waitForPart(page, 1);
    await waitForGameTime(page, await page.evaluate(() => Module._whittle_game_time()) + 2.5, timeout);  // the camera's move
    await cutOnTheLathe(page, viewport);
    await tapButton(page, DONE, path.join(shots, `${viewport.name}-done.png`));
    await waitForPart(page, 2);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('an interrupted touch on a button presses nothing: the browser took it back, or the page lost the focus', { timeout }, async () => {
  const viewport = viewports[4];
  const { context, page, errors } = await freshPage(viewport);
  const start = await waitForButton(page, START.name);
  const x = start.x + start.width / 2, y = start.y + start.height / 2;
  const cdp = await page.createCDPSession();
  const settle = async () => waitForGameTime(page, await page.evaluate(() => Module._whittle_game_time()) + 0.5, timeout);

  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await settle();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
  await settle();
  assert.equal(await levelPart(page), 0, 'a cancelled touch does not press Start');
  assert.ok(await buttonBox(page, START.name), 'Start is still shown');

  await page.touchscreen.touchStart(x, y);
  await settle();
  await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
  await settle();
  await page.touchscreen.touchEnd();
  await settle();
  assert.equal(await levelPart(page), 0, 'a touch lifted after the page lost the focus does not press Start');

  await page.touchscreen.tap(x, y);  // the next touch is a press again
  await waitForPart(page, 1);
  assert.deepEqual(errors, []);
  await context.close();
});
