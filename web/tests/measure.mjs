// The page's figures in headless Chromium, beside the desktop build's in the same run: a first visit's
// transferred size (compressed as the static server sends it) and its first drawn frame, the frame rate of
// a Work 2 level in a window-sized page, and the frame that changes the scene from the stage select to the
// loading screen (--timings' BENCH_SCENE_CHANGE in both builds; the desktop's line also gives its first frame
// and frame rate in the same window size).
// Usage: node web/tests/measure.mjs [PAGE_FOLDER] [--desktop GAME --display :N]
import { spawn } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';
import { Phone } from './phone.mjs';

const args = process.argv.slice(2);
const option = (name) => { const i = args.indexOf(name); return i >= 0 ? args[i + 1] : undefined; };
const folder = args[0] && !args[0].startsWith('--') ? args[0] : 'build/web';
const desktop = option('--desktop');
const display = option('--display');
const window = { width: 450, height: 800 };  // the desktop build's default window

const { server, url } = await serve(folder);
// A browser of its own for each figure, so that none inherits what an earlier one left in the browser.
let browser;
async function context() {
  if (browser) await browser.close();
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  return browser.newContext({ viewport: window, deviceScaleFactor: 1, hasTouch: true, locale: 'en-US' });
}

// A first visit: every byte that crossed the network, and the first frame.
{
  const ctx = await context();
  const page = await ctx.newPage();
  const cdp = await ctx.newCDPSession(page);
  await cdp.send('Network.enable');
  let bytes = 0;
  cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  const phone = new Phone(page, tmpdir());
  await phone.load(() => page.goto(url));
  const firstFrame = await page.evaluate(() => window.gameFirstFrameMs);
  await page.waitForTimeout(1000);
  console.log(`web first visit: ${(bytes / 1e6).toFixed(1)} MB transferred, first frame ${firstFrame.toFixed(0)} ms after the page began to load`);
  await ctx.close();
}

// A Work 2 level's frame rate over 5 s.
{
  const ctx = await context();
  const page = await ctx.newPage();
  const phone = new Phone(page, tmpdir());
  await phone.load(() => page.goto(url + '?scene=Game'));
  await phone.waitScene('Game', 20);
  await page.waitForTimeout(2000);
  const [f0, t0] = await page.evaluate(() => [window.gameFrames, performance.now()]);
  await page.waitForTimeout(5000);
  const [f1, t1] = await page.evaluate(() => [window.gameFrames, performance.now()]);
  console.log(`web level frame rate: ${((f1 - f0) / ((t1 - t0) / 1000)).toFixed(1)} fps in a ${window.width}x${window.height} page`);
  await ctx.close();
}

// The stage select's first stage, by touch, to the loading screen.
async function webSceneChange() {
  const ctx = await context();
  const page = await ctx.newPage();
  const lines = [];
  page.on('console', (message) => { if (message.text().startsWith('BENCH_SCENE_CHANGE')) lines.push(message.text()); });
  const phone = new Phone(page, tmpdir());
  phone.touch = await ctx.newCDPSession(page);
  await phone.load(() => page.goto(url + '?scene=Select&timings'));
  await phone.waitScene('Select', 20);
  await page.waitForTimeout(1000);
  await phone.tap('StageButton1');
  await phone.waitScene(['Load', 'Game'], 10);
  await page.waitForTimeout(500);
  await ctx.close();
  return lines.find((line) => line.includes(' Select ')) || 'none';
}

function desktopSceneChange() {
  const data = mkdtempSync(join(tmpdir(), 'slip-away-measure-'));
  const script = join(data, 'change.play');
  writeFileSync(script, 'wait-scene Select 10\nwait 1\ntap StageButton1\nwait-scene Load 5\nwait 0.5\n');
  return new Promise((done) => {
    const game = spawn(desktop, ['--scene', 'Select', '--timings', '--data-dir', data, '--play', script, '--seconds', '4',
                                 '--window', `${window.width}x${window.height}`],
                       { env: { ...process.env, DISPLAY: display } });
    let out = '';
    game.stdout.on('data', (chunk) => { out += chunk; });
    game.on('close', () => done(out.split('\n').filter((line) => line.startsWith('BENCH_')).join(', ') || 'none'));
  });
}

const web = await webSceneChange();
await browser.close();
server.close();
console.log(`scene change: web ${web}` + (desktop ? `; desktop ${await desktopSceneChange()}` : ''));
