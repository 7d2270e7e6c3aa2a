// Level 1 in headless Chromium on SwiftShader, played by the headless runner's input script: each
// animation frame runs STEPS world steps, of which all but the drawn last one are timed. Prints
// the median and the 99th percentile of those steps in milliseconds, and the page's frame rate.
// Hold it against BM_LevelOneInFrames, which keeps the same rhythm natively. With --threads the
// page may load the threaded build (the web-threads preset built), as a cross-origin isolated
// page does.
//   node bench/web/page_steps.mjs [--steps N] [--threads] [--build DIR]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { launchBrowser, levelOneLastEvent, levelOneScript, openGame, phone, playWithTouches, root, startServer,
         timedSteps, waitForGameTime } from '../../web/test/page.mjs';

const { values } = parseArgs({ options: { steps: { type: 'string', default: '6' }, threads: { type: 'boolean' },
                                          build: { type: 'string', default: path.join(root, 'build/web') } } });
const steps = Number(values.steps);
if (!Number.isInteger(steps) || steps < 2) {
  console.error(`--steps ${values.steps}: give a whole number of steps per frame, at least 2`);
  process.exit(2);
}
const timeout = 30 * 60 * 1000;
const percentile = (sorted, p) => sorted[Math.floor(p * (sorted.length - 1))];

const { server, address } = await startServer(values.build);
const profile = mkdtempSync(path.join(tmpdir(), 'whittle-chromium-'));
const browser = await launchBrowser(profile, timeout);
try {
  const page = await browser.newPage();
  await page.setViewport(phone);
  await openGame(page, address, `?dt=${1 / 60}&steps=${steps}${values.threads ? '' : '&threads=0'}`);
  const build = await page.evaluate(() => Array.from(document.scripts, (s) => s.src).join(' '));
  await playWithTouches(page, levelOneScript);
  const frames = () => page.evaluate(() => [Module._whittle_frame_count(), performance.now()]);
  const [firstFrame, firstMs] = await frames();
  await waitForGameTime(page, levelOneLastEvent + 0.5, timeout);
  const [lastFrame, lastMs] = await frames();
  // The game counts every step as a frame; the page draws one step in each batch of `steps`.
  const drawn = (lastFrame - firstFrame) / steps;
  const ms = (await timedSteps(page)).sort((a, b) => a - b);
  console.log(`steps ${ms.length} median_ms ${percentile(ms, 0.5).toFixed(4)} p99_ms ${percentile(ms, 0.99).toFixed(4)} ` +
              `fps ${(drawn / ((lastMs - firstMs) / 1000)).toFixed(1)} ${/whittle-threads\.js/.test(build) ? 'threaded' : 'single-thread'}`);
} finally {
  await browser.close();
  server.kill();
  rmSync(profile, { recursive: true, force: true });
}
