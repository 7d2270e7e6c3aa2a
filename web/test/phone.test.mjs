// A first-time player on a dense phone (412x915 at 2.625, a canvas of 1082x2402 pixels) plays the
// arrival, the lathe and the knife with a finger at a medium pace, from what the screen shows: the
// tools follow the finger as far as they do in the 540x960 window, not 2.5 times as far. The knife
// runs by itself, faster than the page draws on a busy machine, so its height is read from what the
// game kept of every step (?watch=1), not from pictures.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { buttonBox, collectErrors, levelPart, openGame, openSession, playWithTouches, root, waitForGameTime,
         watchedSteps } from './page.mjs';

const buildDir = process.env.WHITTLE_WEB_BUILD || path.join(root, 'build/web');
const shots = process.env.WHITTLE_WEB_SHOTS || path.join(buildDir, 'phone');
const timeout = 5 * 60 * 1000;
const viewport = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const FRAME = 1 / 60;
const SPEED = 350;  // CSS pixels a second: a medium hand
// A finger's touches start this far past the game time at which the page takes them.
const LEAD = 0.1;
// On the 540x960 screen (360x640 at 1.5) the blade goes this many times as far as the finger before
// it meets the wood; at 360x640 at 3 it does too.
const REFERENCE_FOLLOW = 1.63;
// Held this share of the screen's height above its press point, the finger makes the knife climb
// this many world units a second, on the 540x960 screen as on every other.
const KNIFE_LIFT = 0.055;
const REFERENCE_CLIMB = 0.277;

let session;

before(async () => {
  mkdirSync(shots, { recursive: true });
  session = await openSession(buildDir, timeout);
});

after(async () => { if (session) await session.close(); });

// A finger in CSS pixels of the page, as touches at game times from its start; it slides at SPEED
// with a small tremble, one move a frame.
class Finger {
  constructor() { this.t = 0; this.events = []; this.at = null; this.tremble = 1; }
  canvasPoint([x, y]) { return [x * viewport.deviceScaleFactor, (viewport.height - y) * viewport.deviceScaleFactor]; }
  down(p) { this.at = p; this.events.push({ t: this.t, down: this.canvasPoint(p) }); this.t += 2 * FRAME; }
  up() { this.events.push({ t: this.t, up: this.canvasPoint(this.at) }); this.t += 2 * FRAME; }
  hold(seconds) { this.t += seconds; }
  move(p) {
    const [x0, y0] = this.at, steps = Math.max(1, Math.ceil(Math.hypot(p[0] - x0, p[1] - y0) / SPEED / FRAME));
    for (let k = 1; k <= steps; ++k) {
      const share = k / steps, shake = k < steps ? ((this.tremble = -this.tremble) * 1.5) : 0;
      this.t += FRAME;
      this.events.push({ t: this.t, move: this.canvasPoint([x0 + (p[0] - x0) * share + shake, y0 + (p[1] - y0) * share]) });
    }
    this.at = p;
  }
}

const gameTime = (page) => page.evaluate(() => Module._whittle_game_time());
const waitForPart = (page, part) =>
  page.waitForFunction((part) => Module._whittle_level_part() === part, { timeout, polling: 100 }, part);

// Plays the finger's touches from a little past now; resolves to the game time they start from,
// once the game has played them all.
async function play(page, finger) {
  const from = await playWithTouches(page, finger.events, LEAD);
  await waitForGameTime(page, from + finger.t, timeout);
  return from;
}

// The band of blue-white steel within a box of the screenshot (CSS pixels): its top, bottom and
// middle, or null. The grey tool buttons and the white ring of the gesture hint are not steel; a row
// counts when at least half as many steel pixels lie on it as on the fullest row.
async function steelIn(page, file, box) {
  const shot = await page.screenshot();
  writeFileSync(path.join(shots, file), shot);
  return page.evaluate(async (png, box) => {
    const picture = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
    const scale = picture.width / innerWidth;
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const draw = canvas.getContext('2d');
    draw.drawImage(picture, 0, 0);
    const x0 = Math.floor(box.x * scale), y0 = Math.floor(box.y * scale);
    const pixels = draw.getImageData(x0, y0, Math.ceil(box.width * scale), Math.ceil(box.height * scale));
    const rows = [], columns = [];
    for (let y = 0; y < pixels.height; ++y) {
      rows.push(0);
      for (let x = 0; x < pixels.width; ++x) {
        const i = (y * pixels.width + x) * 4, [r, g, b] = [pixels.data[i], pixels.data[i + 1], pixels.data[i + 2]];
        if (b > 240 && g > 200 && b - r > 12) { ++rows[y]; columns[x] = (columns[x] || 0) + 1; }
      }
    }
    const fullest = Math.max(...rows);
    if (fullest < 4) return null;
    const top = rows.findIndex((n) => n >= fullest / 2), bottom = rows.findLastIndex((n) => n >= fullest / 2);
    let sum = 0, count = 0;
    columns.forEach((n, x) => { if (n) { sum += n * x; count += n; } });
    return { top: box.y + top / scale, bottom: box.y + bottom / scale, x: box.x + sum / count / scale };
  }, Buffer.from(shot).toString('base64'), box);
}

// The knife's height step by step while the finger steered it (game times from..to): it climbs on
// every step the finger is well above its press point and sinks on every step it is well below, as
// fast as on the 540x960 screen; the game saw the finger lifted as many drawing-buffer pixels as it
// went on the page.
function knifeFollowed(steps, from, to, liftPixels) {
  const played = steps.filter((s) => s.time > from && s.time <= to + FRAME / 2 && !Number.isNaN(s.knife));
  assert.ok(played.length > 60, `the knife was watched on ${played.length} steps`);
  const highest = Math.max(...played.map((s) => s.lift)), lowest = Math.min(...played.map((s) => s.lift));
  // The page hands touches over in whole CSS pixels.
  const pixel = viewport.deviceScaleFactor + 0.01;
  assert.ok(Math.abs(highest - liftPixels) < pixel && Math.abs(lowest + liftPixels) < pixel,
            `the finger went ${liftPixels} pixels up and down, the game saw ${highest} and ${lowest}`);
  let climbing = 0, sinking = 0;
  const against = [], fullLift = [];
  for (let i = 1; i < played.length; ++i) {
    const [before, now] = [played[i - 1], played[i]], rise = now.knife - before.knife;
    if (now.lift > 20) rise > 0 ? ++climbing : against.push(now);
    if (now.lift < -20) rise < 0 ? ++sinking : against.push(now);
    if (before.lift === highest && now.lift === highest) fullLift.push(rise / FRAME);
  }
  assert.deepEqual(against, [], 'the knife went against the finger');
  assert.ok(climbing > 20 && sinking > 20, `the knife climbed on ${climbing} steps and sank on ${sinking}`);
  assert.ok(fullLift.length > 20, `the finger was held up on ${fullLift.length} steps`);
  const climb = fullLift.reduce((a, b) => a + b) / fullLift.length;
  assert.ok(Math.abs(climb / REFERENCE_CLIMB - 1) < 0.1,
            `the knife climbed ${climb.toFixed(3)} a second, ${REFERENCE_CLIMB} at 540x960`);
}

async function tapButton(page, name) {
  await page.waitForFunction((name) => Module.ccall('whittle_button_rect', 'number', ['string', 'number'], [name, 2]) > 0,
                             { timeout, polling: 100 }, name);
  await waitForGameTime(page, await gameTime(page) + 0.6, timeout);  // seen, and reached for
  const box = await buttonBox(page, name);
  const finger = new Finger();
  finger.down([box.x + box.width / 2, box.y + box.height / 2]);
  finger.hold(0.1);
  finger.up();
  await play(page, finger);
}

test('on a dense phone a medium hand gets through the arrival, the lathe and the knife', { timeout }, async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  const errors = collectErrors(page);
  await page.setViewport(viewport);
  await openGame(page, session.address, `?dt=${FRAME}&steps=3&threads=0&watch=1`);
  const { width, height } = viewport;

  await waitForPart(page, 0);
  await tapButton(page, 'Start button');
  await waitForPart(page, 1);

  // The lathe: the white blade stands under the wood. Press it and push it up a third of the way
  // to the wood: it goes as far for the finger as on the 540x960 screen.
  await waitForGameTime(page, await gameTime(page) + 2.5, timeout);  // the camera's move
  const below = { x: width * 0.25, y: height * 0.55, width: width * 0.5, height: height * 0.3 };
  const blade = await steelIn(page, 'lathe-before.png', below);
  assert.ok(blade, 'the lathe\'s blade shows under the wood');
  const press = [blade.x, blade.top + 20];
  const finger = new Finger();
  finger.down(press);
  finger.move([press[0], press[1] - 40]);
  await play(page, finger);
  const pushed = await steelIn(page, 'lathe-pushed.png', below);
  const followed = (blade.top - pushed.top) / 40;
  assert.ok(Math.abs(followed / REFERENCE_FOLLOW - 1) < 0.2,
            `the blade went ${followed.toFixed(2)} times as far as the finger, ${REFERENCE_FOLLOW} times at 540x960`);

  // Up into the spinning wood and along it, back and forth; then the done button shows.
  finger.events = [];
  finger.t = 0;
  finger.move([press[0], press[1] - 140]);
  finger.hold(0.3);
  for (const x of [0.2, 0.8, 0.25, 0.75, 0.5]) finger.move([width * x, press[1] - 140]);
  finger.up();
  await play(page, finger);
  await tapButton(page, 'Done button');
  await waitForPart(page, 2);

  // The knife runs along the cucumber by itself; a finger held above where it pressed lifts it,
  // one held below sinks it.
  await waitForGameTime(page, await gameTime(page) + 0.6, timeout);
  const left = { x: 0, y: height * 0.15, width: width * 0.45, height: height * 0.45 };
  const knife = await steelIn(page, 'knife-before.png', left);
  assert.ok(knife, 'the knife shows by the cucumber');
  const steer = new Finger();
  const at = [knife.x, knife.bottom], lift = KNIFE_LIFT * height;
  steer.down(at);
  steer.move([at[0], at[1] - lift]);
  steer.hold(0.6);
  steer.move([at[0], at[1] + lift]);
  steer.hold(0.6);
  steer.move(at);
  steer.up();
  const from = await play(page, steer);
  knifeFollowed(await watchedSteps(page), from, from + steer.t, lift * viewport.deviceScaleFactor);
  const began = await gameTime(page);
  await waitForPart(page, 3);
  assert.ok(await gameTime(page) - began < 15, 'the knife reached its end and the slicing began');
  assert.equal(await levelPart(page), 3);
  assert.deepEqual(errors, []);
  await context.close();
});
