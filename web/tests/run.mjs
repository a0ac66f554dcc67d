// Plays the page in headless Chromium with a phone's screen and touch: a fresh start through the opening
// into the first Work 2 level and its clear, a reload that keeps the clear, a Work 1 stage to an ending,
// the language taken from the browser's, and a browser that refuses its storage. Any JavaScript error,
// console error line or frame that does not come fails the run. Screenshots go to the output folder.
// Usage: node web/tests/run.mjs [PAGE_FOLDER] [OUTPUT_FOLDER]   (build/web, PAGE_FOLDER/browser-tests)
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';
import { Phone } from './phone.mjs';

const folder = process.argv[2] || 'build/web';
const output = process.argv[3] || join(folder, 'browser-tests');
mkdirSync(output, { recursive: true });

// The browser: $CHROMIUM, else chromium on PATH.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (install the Debian package chromium, or set CHROMIUM)');
}

const tests = [
  ['a fresh start plays through the opening into level 1 to its clear, and a reload keeps it', async (open) => {
    const phone = await open('ja-JP');
    await phone.waitScene('Work2Opening', 15);
    await phone.shot('opening-ja');
    await phone.tap('SkipButton');
    await phone.waitScene('Game', 20);
    await phone.expectTextSoon('Text_Level', 'ステージ1');
    // The first level teaches its moves; a tap anywhere goes on from each lesson.
    await phone.waitShown('Tutorial_1', 5);
    await phone.tap('0,0');
    await phone.tap('Button_R');
    await phone.waitShown('Tutorial_2', 5);
    // The lesson lets taps through to the room; the view scrolls there first, and a tap while it moves
    // lands on whatever passes (the boss, on a slow machine). The coffee maker's tap also ends the lesson.
    await phone.waitStill('CoffeeMaker', 5);
    await phone.tap('CoffeeMaker');
    await phone.waitShown('Window_GetItem', 5);
    await phone.tap('Canvas/UI/Window_GetItem/Button_Close');
    await phone.waitShown('Tutorial_3', 5);
    await phone.tap('0,0');
    await phone.drag('Coffee', 'Boss');
    await phone.waitShown('Window_GameClear', 10);
    await phone.shot('level1-clear');
    await phone.tap('Canvas/UI/Window_GameClear/Button_OtherStage');
    await phone.waitScene('Select', 10);
    await phone.waitShown('Canvas/StageButtons/StageButton1/OK', 5);

    await phone.reload();
    // The title comes first, then the start-up route: into the next level, whose menu leads to the select.
    if ((await phone.waitScene(['Game', 'Select'], 20)) === 'Game') {
      await phone.tap('Button_Menu');
      await phone.waitScene('Select', 10);
    }
    await phone.waitShown('Canvas/StageButtons/StageButton1/OK', 5);
    await phone.shot('reload-keeps-clear');
  }],
  ['a Work 1 stage plays to its ending in English', async (open) => {
    const phone = await open('en-US', '?scene=Stage2');
    await phone.waitScene('Stage2', 15);
    await phone.wait(1.5);
    await phone.tap('hyakuen');  // a new player's guide points at the coin and lets the tap through
    await phone.waitShown('DialogPanel', 5);
    await phone.tap('Canvas/SafeArea/DialogPanel/OKBtn');
    await phone.wait(0.5);
    await phone.tap('NaviOkBtn');  // the guide's item bar, then its drag demonstration
    await phone.wait(1.8);
    await phone.tap('NaviOkBtn');
    await phone.wait(0.3);
    await phone.tap('LeftBtn').catch(() => {});  // the stage may open on either view
    await phone.wait(0.6);
    await phone.drag('Item1', 'store');
    await phone.waitShown('DialogPanel', 5);
    await phone.tap('Canvas/SafeArea/DialogPanel/OKBtn');
    await phone.wait(0.5);
    await phone.tap('RightBtn');
    await phone.wait(0.6);
    await phone.drag('Item1', 'bench');
    await phone.waitShown('ClearPanel', 12);
    await phone.shot('stage2-clear-en');
  }],
  ['the language follows the browser: Japanese and English', async (open) => {
    for (const [locale, text] of [['ja-JP', '矢印をタップすると、ステージの反対側が見られるよ。'], ['en-US', 'Tap the arrow to see the other side of the stage.']]) {
      const phone = await open(locale, '?scene=Stage1');
      await phone.waitScene('Stage1', 15);
      await phone.expectTextSoon('NaviText', text, 8);
      await phone.shot('stage1-guide-' + locale);
      await phone.close();
    }
  }],
  ['a browser that refuses its storage plays on and says once that progress cannot be kept', async (open) => {
    const phone = await open('en-US', '', () => {
      Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('refused', 'SecurityError'); } });
    });
    await phone.waitScene('Work2Opening', 15);
    const notice = await phone.page.locator('#notice').textContent();
    if (!(await phone.page.locator('#notice').isVisible()) || !notice.includes('cannot keep your progress')) {
      throw new Error(`no notice that progress cannot be kept (it says "${notice}")`);
    }
    await phone.tap('SkipButton');
    await phone.waitScene('Game', 20);
    await phone.shot('storage-refused');
  }],
];

const chromiumPath = findChromium();
const { server, url } = await serve(folder);
const browser = await chromium.launch({
  executablePath: chromiumPath,
  // Headless (Playwright's own default, with a new empty profile and --no-sandbox), no GPU, and nothing
  // that reaches for the network on its own.
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
let failures = 0;
for (const [name, body] of tests) {
  const started = Date.now();
  const phones = [];
  let context;
  const open = async (locale, query = '', beforePage) => {
    // One browser context a test: its storage lasts across reloads in it and starts empty.
    if (!context || context.locale !== locale) {
      if (context) await context.close();
      context = await browser.newContext({
        locale, viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
      });
      context.locale = locale;
      if (beforePage) await context.addInitScript(beforePage);
    }
    const phone = await Phone.open(context, url + query, output);
    phones.push(phone);
    return phone;
  };
  try {
    await body(open);
    for (const phone of phones) phone.expectNoErrors();
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    failures += 1;
    console.log(`FAIL ${name}: ${error.message}`);
    for (const phone of phones) await phone.shot('failed').catch(() => {});
  } finally {
    if (context) await context.close();
  }
}
await browser.close();
server.close();
console.log(failures ? `${failures} of ${tests.length} browser tests failed (screenshots in ${output})`
                     : `all ${tests.length} browser tests passed (screenshots in ${output})`);
process.exit(failures ? 1 : 0);
