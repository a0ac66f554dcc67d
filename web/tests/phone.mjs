// One page of the game in a phone-sized browser context, played by touch: objects are found by name
// through the page's bridge (as play scripts name them) and touched with real touch events.
import { join } from 'node:path';

export class Phone {
  static async open(context, url, output) {
    const page = await context.newPage();
    const phone = new Phone(page, output);
    phone.touch = await context.newCDPSession(page);
    await phone.load(() => page.goto(url));
    return phone;
  }

  constructor(page, output) {
    this.page = page;
    this.output = output;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push('JavaScript error: ' + error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push('console error: ' + message.text());
    });
  }

  // Loads the page and waits for its first drawn frame (the loading bar then goes).
  async load(navigate) {
    const started = Date.now();
    await navigate();
    await this.page.waitForFunction(() => window.gameFrames > 0, null, { timeout: 20000 }).catch(() => {
      throw new Error('the first frame did not come within 20 s' + this.errorsSoFar());
    });
    this.firstFrameMs = Date.now() - started;
    this.expectNoErrors();
  }

  reload() { return this.load(() => this.page.reload()); }
  close() { return this.page.close(); }

  errorsSoFar() { return this.errors.length ? ' (' + this.errors.join('; ') + ')' : ''; }
  expectNoErrors() {
    if (this.errors.length) throw new Error(this.errors.join('; '));
  }

  // The frames go on: a frame that does not come within two seconds fails.
  async expectFrames() {
    const before = await this.page.evaluate(() => window.gameFrames);
    await this.page.waitForFunction((n) => window.gameFrames > n, before, { timeout: 2000 }).catch(() => {
      throw new Error(`no frame came after frame ${before}` + this.errorsSoFar());
    });
  }

  scene() { return this.page.evaluate(() => Module.UTF8ToString(Module._page_scene())); }
  text(name) {
    return this.page.evaluate((n) => Module.UTF8ToString(Module.ccall('page_text', 'number', ['string'], [n])), name);
  }
  // The page coordinates of the named object's centre, or null while it is not shown.
  point(name) {
    return this.page.evaluate((n) => {
      const answer = Module.UTF8ToString(Module.ccall('page_point', 'number', ['string'], [n]));
      if (!answer) return null;
      const [x, y] = answer.split(',').map(Number);
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return { x: box.left + (x * box.width) / canvas.width, y: box.top + (y * box.height) / canvas.height };
    }, name);
  }

  async until(what, seconds, probe) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      this.expectNoErrors();
      const found = await probe();
      if (found) return found;
      if (Date.now() > deadline) throw new Error(`${what} within ${seconds} s` + this.errorsSoFar());
      await this.expectFrames();
      await this.page.waitForTimeout(100);
    }
  }

  // Waits for one of the scenes; answers which.
  waitScene(names, seconds = 10) {
    const wanted = [].concat(names);
    return this.until(`no scene ${wanted.join(' or ')}`, seconds, async () => {
      const scene = await this.scene();
      return wanted.includes(scene) ? scene : null;
    });
  }
  waitShown(name, seconds = 5) { return this.until(`${name} did not show`, seconds, () => this.point(name)); }
  // Waits until the named object shows and stays where it is from one look to the next (a scrolling view
  // has come to rest), so that a tap at its centre lands on it.
  async waitStill(name, seconds = 5) {
    let last = null;
    return this.until(`${name} did not come to rest`, seconds, async () => {
      const now = await this.point(name);
      const still = now && last && now.x === last.x && now.y === last.y;
      last = now;
      return still ? now : null;
    });
  }
  expectTextSoon(name, text, seconds = 5) {
    return this.until(`${name} did not say "${text}"`, seconds, async () => (await this.text(name)) === text);
  }
  async wait(seconds) {
    await this.page.waitForTimeout(seconds * 1000);
    await this.expectFrames();
  }

  async touchAt(type, { x, y }) {
    await this.touch.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
    });
  }
  // A finger on the object's centre, lifted again.
  async tap(name) {
    const at = await this.waitShown(name, 5);
    await this.touchAt('touchStart', at);
    await this.page.waitForTimeout(60);
    await this.touchAt('touchEnd', at);
    await this.expectFrames();
  }
  // A finger from one object to another, moving in small steps, lifted over the second.
  async drag(from, to) {
    const start = await this.waitShown(from, 5);
    const end = await this.waitShown(to, 5);
    await this.touchAt('touchStart', start);
    await this.page.waitForTimeout(80);
    for (let step = 1; step <= 12; ++step) {
      const f = step / 12;
      await this.touchAt('touchMove', { x: start.x + (end.x - start.x) * f, y: start.y + (end.y - start.y) * f });
      await this.page.waitForTimeout(30);
    }
    await this.page.waitForTimeout(80);
    await this.touchAt('touchEnd', end);
    await this.expectFrames();
  }

  shot(name) { return this.page.screenshot({ path: join(this.output, name + '.png') }); }
}
