// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a phone in Debian's chromium, headless: touch events, a
// portrait phone's viewport, no keyboard but the phone's own. A tap on the
// picture brings up the keyboard; a new game is typed through it (words
// composed, corrected and put in whole) with the touch keys for Enter, the
// F-keys, the arrows and Esc, saved, reloaded and restored; Bouncebox is
// played by the touch pad until a wall is passed; a game controller works
// the menu; the saves are exported, refused when damaged, wiped, imported
// and restored; and the page is installable, a new build's files take the
// old ones' place, and the page comes back with the network gone.
//   node phone_test.mjs WEB_FOLDER NODE_MODULES CHROMIUM
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import * as lib from './page_lib.mjs';

const [webFolder, nodeModules, chromium] = process.argv.slice(2);
const { Tap, TouchKey, WaitText } = lib;

// Tabs a check opened go with it, so the next check's touches reach its own.
const opened = [];
const { Check, Finish } = lib.Checks('web phone', async () => {
  for (const tab of opened.splice(0)) await tab.close().catch(() => {});
});
const { Expect } = lib;

const { server, changed, url } = await lib.Serve(webFolder);
const browser = await lib.Launch(nodeModules, chromium);
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'gfhike2-saves-'));
const errors = [];
async function NewPhone(query, before) {
  const page = await browser.newPage();
  opened.push(page);
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setUserAgent(lib.kPhoneAgent);
  await page.setViewport(lib.kPhone);
  if (before) await page.evaluateOnNewDocument(before);
  await page.goto(url + query);
  return page;
}
const TitleMenu = (page) => WaitText(page, 10, 29, '» Start New Game');
const Rect = (page, selector) => page.$eval(selector, (e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; });
const Overlap = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
// Every button the player can see: where it is and what it is called.
const Buttons = (page) => page.$$eval('button', (all) => all.filter((b) => b.offsetParent !== null).map((b) => {
  const r = b.getBoundingClientRect(), panel = b.closest('.panel');
  const p = panel ? panel.getBoundingClientRect() : r;
  return { name: b.getAttribute('aria-label') || b.textContent, x: r.x, y: r.y, w: r.width, h: r.height,
           cut: r.x < p.x || r.x + r.width > p.x + p.width };
}));
async function TouchKeysBesideThePicture(page, viewport) {
  const picture = await Rect(page, '#screen');
  for (const b of await Buttons(page)) {
    Expect(`"${b.name}" is ${b.w} x ${b.h} CSS pixels`, b.w >= 44 && b.h >= 44);
    Expect(`"${b.name}" covers the picture`, !Overlap(b, picture));
    Expect(`"${b.name}" sticks out of its column`, !b.cut);
  }
  Expect(`the picture (${JSON.stringify(picture)}) is off the screen`, picture.x >= 0 && picture.y >= 0 &&
         picture.x + picture.w <= viewport.width + 0.5 && picture.y + picture.h <= viewport.height + 0.5);
  Expect(`the picture ${picture.w} x ${picture.h} is not 4:3`, Math.abs(picture.w * 3 - picture.h * 4) < 4);
  return picture;
}

try {
  const page = await NewPhone('?wipe=0&seed=20');
  opened.length = 0;  // the phone the checks share
  const keyboard = await page.createCDPSession();

  await Check('standing up: the picture fills the width, the touch keys are under it', async () => {
    await TitleMenu(page);
    const picture = await TouchKeysBesideThePicture(page, lib.kPhone);
    Expect(`the picture is ${picture.w} wide on a ${lib.kPhone.width} phone`, Math.abs(picture.w - lib.kPhone.width) < 1);
    const names = (await Buttons(page)).map((b) => b.name);
    for (const want of ['Escape', 'Enter', 'Left', 'Up', 'Down', 'Right', 'F1', 'F10', 'Y', 'N', 'Space',
                        'Keyboard', 'Export saves', 'Import saves'])
      Expect(`no "${want}" among ${names}`, names.includes(want));
  });

  await Check('a tap on the picture brings up the keyboard: a new game typed on a phone', async () => {
    await Tap(page, '#screen');
    Expect('the typing input has no focus', await page.evaluate(() => document.activeElement.id === 'typing'));
    await Tap(page, TouchKey('Enter'));
    await WaitText(page, 20, 34, 'Press Any Key');
    await Tap(page, TouchKey('Space'));
    await WaitText(page, 8, 34, '[Aboard Plane]');
    // A word composed letter by letter, then one put in whole.
    await lib.Compose(keyboard, 'g', 'ge', 'get');
    await lib.Commit(keyboard, 'get');
    await lib.Commit(keyboard, ' seat');
    await WaitText(page, 12, 10, 'get seat');
    await Tap(page, TouchKey('Enter'));
    await WaitText(page, 0, 0, 'Got it!');
    Expect('the keyboard went away', await page.evaluate(() => document.activeElement.id === 'typing'));
    await lib.Commit(keyboard, ' ');  // the box waits for a key: the phone's space bar
    await WaitText(page, 8, 34, '[Aboard Plane]');
    // The F-keys carry the key line's labels once the game shows it.
    const label = await page.$eval(TouchKey('F1 look, Enter'), (b) => b.querySelector('small').textContent);
    Expect(`F1 is labelled "${label}"`, label === 'look←');
  });

  await Check('a corrected word, Esc, F1 and the arrows from the touch keys', async () => {
    await lib.Compose(keyboard, 'l', 'lo', 'lok');
    await WaitText(page, 12, 10, 'lok ');
    await lib.Compose(keyboard, 'look');  // the keyboard's correction
    await lib.Commit(keyboard, 'look');
    await WaitText(page, 12, 10, 'look ');
    await Tap(page, TouchKey('Escape'));  // clears the line
    await WaitText(page, 12, 10, '     ');
    await Tap(page, TouchKey('F1 look, Enter'));
    await WaitText(page, 8, 34, '[Aboard Plane]');
    await Tap(page, TouchKey('Up'));  // the last command comes back, then the one before
    await WaitText(page, 12, 10, 'look ');
    await Tap(page, TouchKey('Up'));
    await WaitText(page, 12, 10, 'get seat');
    await Tap(page, TouchKey('Escape'));
    await WaitText(page, 12, 10, '         ');
  });

  await Check('a save made by touch is there after a reload', async () => {
    await lib.Commit(keyboard, 'menu');
    await Tap(page, TouchKey('Enter'));
    await WaitText(page, 10, 29, '» Return to Game');
    await Tap(page, TouchKey('Down'));
    await Tap(page, TouchKey('Enter'));
    await WaitText(page, 17, 29, 'Select save game number');
    await Tap(page, TouchKey('Enter'));
    await WaitText(page, 0, 0, 'Enter new name');
    await lib.Commit(keyboard, 'a phone game');
    await Tap(page, TouchKey('Enter'));
    await WaitText(page, 10, 29, '» Return to Game');
    await page.reload();
    await TitleMenu(page);
    await Tap(page, TouchKey('Down'));
    await Tap(page, TouchKey('Enter'));
    await WaitText(page, 0, 0, '»  1 -a phone game');
    await Tap(page, TouchKey('Enter'));
    await WaitText(page, 10, 29, '» Return to Game');
    await Tap(page, TouchKey('Enter'));
    await WaitText(page, 8, 34, '[Aboard Plane]');
    await Tap(page, TouchKey('F2 invent'));
    await WaitText(page, 0, 0, 'A seat');
    await Tap(page, TouchKey('Space'));
  });

  await Check('the keyboard up, and the phone on its side: the picture and the keys stay in view', async () => {
    // The keyboard takes the lower half: the page follows the visual viewport.
    const up = { ...lib.kPhone, height: 420 };
    await page.setViewport(up);
    await page.waitForFunction((h) => document.getElementById('page').getBoundingClientRect().height === h, { timeout: 5000 }, up.height);
    const picture = await TouchKeysBesideThePicture(page, up);
    const enter = await Rect(page, TouchKey('Enter'));
    Expect(`Enter (${JSON.stringify(enter)}) is under the keyboard`, enter.y + enter.h <= up.height);
    Expect('the picture shrank out of sight', picture.h > 200);
    const side = { ...lib.kPhone, width: lib.kPhone.height, height: lib.kPhone.width };
    await page.setViewport(side);
    await page.waitForFunction(() => document.body.classList.contains('landscape'), { timeout: 5000 });
    const lying = await TouchKeysBesideThePicture(page, side);
    Expect(`the picture is ${lying.h} high on a ${side.height} phone`, Math.abs(lying.h - side.height) < 1);
    await page.setViewport(lib.kPhone);
  });

  await Check('a game controller works the menu', async () => {
    const pad = await NewPhone('?wipe=0', () => {
      const buttons = Array.from({ length: 17 }, () => ({ pressed: false, value: 0 }));
      window.gfTestPad = { index: 0, connected: true, mapping: 'standard', buttons, axes: [0, 0, 0, 0] };
      navigator.getGamepads = () => [window.gfTestPad];
    });
    await TitleMenu(pad);
    const Press = async (button) => {
      await pad.evaluate((b) => { window.gfTestPad.buttons[b].pressed = true; }, button);
      await new Promise((resolve) => setTimeout(resolve, 100));
      await pad.evaluate((b) => { window.gfTestPad.buttons[b].pressed = false; }, button);
    };
    await pad.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));
    await Press(13);  // the d-pad's down
    await WaitText(pad, 11, 29, '» Restore Previous Game');
    await Press(0);   // A
    await WaitText(pad, 0, 0, '[Restore Game]');
    await Press(1);   // B
    await TitleMenu(pad);
  });

  await Check('Bouncebox played by the touch pad until a wall is passed', async () => {
    const arcade = await NewPhone('?wipe=0&seed=3&start=gfar6.dat');
    await WaitText(arcade, 0, 0, '[Goofcade]');
    await Tap(arcade, TouchKey('Down'));
    await Tap(arcade, TouchKey('Enter'));
    await arcade.waitForFunction(() => Module.gfFrameSize && Module.gfFrameSize[1] === 350, { timeout: 10000, polling: 50 });
    await arcade.waitForSelector('#stick button', { visible: true, timeout: 5000 });
    await TouchKeysBesideThePicture(arcade, lib.kPhone);
    const side = { ...lib.kPhone, width: lib.kPhone.height, height: lib.kPhone.width };
    await arcade.setViewport(side);
    await arcade.waitForFunction(() => document.body.classList.contains('landscape'), { timeout: 5000 });
    await TouchKeysBesideThePicture(arcade, side);
    await arcade.setViewport(lib.kPhone);
    await arcade.waitForFunction(() => !document.body.classList.contains('landscape'), { timeout: 5000 });
    const fingers = new lib.Fingers(await arcade.createCDPSession());
    const at = {};
    for (const [name, selector] of [['right', '#stick [aria-label="Right"]'], ['left', '#stick [aria-label="Left"]'],
                                    ['stop', '#stick [aria-label="Stop"]'], ['jump', '#actions [aria-label="Space: jump, fire"]']])
      at[name] = await lib.Middle(arcade, selector);
    const Tapped = async (name) => fingers.Up(await fingers.Down(at[name]));
    await Tapped('jump');  // "Press a key to like start or something."
    // What the game shows: the square, the nearest wall under it and its gap.
    const Look = () => arcade.evaluate(() => {
      const BLUE = 0x0000AA, YELLOW = 0xFFFF55, RED = 0xFF5555;
      let square = null, top = 0, bottom = 0;
      for (let y = 0; y < 40; ++y) for (let x = 0; x < 620; ++x) if (Module.gfPixel(x, y) === YELLOW) {
        if (square === null || x < square) square = x;
        if (!top) top = y;
        bottom = y;
      }
      let wall = null, gap = null, bar = null;
      for (let y = 24; y < 346 && wall === null; y += 2) {
        let blue = 0;
        for (let x = 0; x < 600; x += 4) if (Module.gfPixel(x, y) === BLUE) ++blue;
        if (blue > 100) wall = y;
      }
      if (wall !== null) {
        const y = wall + 8;
        for (let x = 0; x <= 600; ++x) if (Module.gfPixel(x, y) !== BLUE) { gap = x; break; }
        for (let y2 = wall; y2 < wall + 20 && gap !== null; ++y2) if (Module.gfPixel(gap + 20, y2) === RED) bar = y2;
      }
      let passed = false;
      for (let x = 0; x < 600; x += 4) if (Module.gfPixel(x, 2) === BLUE) passed = true;
      return { square, size: bottom - top, wall, gap, bar, passed, draws: Module.gfDraws };
    });
    // Hold right and tap jump at once: the square goes right, then up.
    const start = await Look();
    const right = await fingers.Down(at.right);
    await Tapped('jump');
    await arcade.waitForFunction((n) => Module.gfDraws >= n + 4, { timeout: 5000, polling: 20 }, start.draws);
    const both = await Look();
    await fingers.Up(right);
    // A PC key let go does nothing: the square is stopped by a key of its
    // own, once it is down again (it cannot turn in the air).
    const Frames = async (n) => {
      const from = await arcade.evaluate(() => Module.gfDraws);
      await arcade.waitForFunction((f, k) => Module.gfDraws >= f + k, { timeout: 5000, polling: 10 }, from, n);
    };
    for (let stopped = false; !stopped;) {
      await Tapped('stop');
      await Frames(2);
      const a = await Look();
      await Frames(1);
      stopped = (await Look()).square === a.square;
    }
    Expect(`the square went from ${start.square} to ${both.square} and is ${both.size} high`, both.square > start.square && both.size > 11);
    // Steer into each gap (the square is 10 wide, the gap 40) and over the red bars.
    // A square stopped anywhere from gap + 1 to gap + 29 goes through; one
    // that is told to stop as it gets there may take one more step.
    let moving = 'stop', passed = false, still = 0, draws = 0;
    while (!passed) {
      const v = await Look();
      still = v.draws === draws ? still + 1 : 0;
      draws = v.draws;
      if (still > 100) throw new Error(`the game stopped: the square at ${v.square}, the gap at ${v.gap}, the wall at ${v.wall}`);
      passed = v.passed;
      if (v.wall === null || v.gap === null || v.square === null) continue;
      // A wall this close is on the square already: it stays where it is.
      const want = v.wall < 40 ? moving : v.square < v.gap + 1 ? 'right' : v.square > v.gap + 29 ? 'left' : 'stop';
      if (want !== moving) { await Tapped(want); moving = want; }
      if (v.bar !== null && v.bar < 75 && v.bar > 30 && v.size <= 11 && want === 'stop') await Tapped('jump');
    }
    Expect('no wall passed', passed);
    const after = await arcade.evaluate(() => Module.gfDraws);
    await arcade.waitForFunction((n) => Module.gfDraws > n + 10, { timeout: 5000, polling: 50 }, after);
  });

  await Check('the saves exported, refused when damaged, wiped, imported and restored', async () => {
    await page.bringToFront();
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await Tap(page, '#export');
    const exported = path.join(downloads, 'gfhike2-saves.gfs');
    for (let i = 0; i < 100 && !fs.existsSync(exported); ++i) await new Promise((resolve) => setTimeout(resolve, 100));
    const bytes = fs.readFileSync(exported);
    const text = bytes.toString('latin1');
    Expect(`the export begins ${JSON.stringify(text.slice(0, 40))}`, text.startsWith('Goofhike II saves\r\ngfhike2.sgf '));
    Expect('the save is not in it', text.includes('a phone game\r\n'));

    // Damaged copies: each refused in the game's words, and nothing asked or changed.
    const Packed = (files) => Buffer.concat([Buffer.from('Goofhike II saves\r\n', 'latin1'),
      ...files.map(([name, body]) => Buffer.concat([Buffer.from(`${name} ${body.length}\r\n`, 'latin1'), body, Buffer.from('\r\n')]))]);
    const save = Buffer.from(text.slice(text.indexOf('\r\n', 19) + 2, text.lastIndexOf('\r\n')), 'latin1');
    const damaged = [
      ['a room renamed by hand', Packed([['gfhike2.sgf', Buffer.from(save.toString('latin1').replace('\r\nplane\r\n', '\r\nplanet\r\n'), 'latin1')]]),
        'Trying to cheat, are we?'],
      ['a file cut in half', bytes.subarray(0, bytes.length >> 1), "That's no Goofhike II saves file"],
      ['a speed of words', Packed([['gfhike2.sgf', save], ['speed.gf2', Buffer.from('warp nine\r\n')]]), 'That speed.gf2 is garbage'],
    ];
    Expect('the round trip of the test\'s own packing', Packed([['gfhike2.sgf', save]]).equals(bytes));
    let asked = 0;
    page.on('dialog', (d) => { ++asked; d.accept(); });
    await page.evaluate(() => { window.gfNotReloaded = true; });
    for (const [what, body, says] of damaged) {
      const file = path.join(downloads, 'damaged.gfs');
      fs.writeFileSync(file, body);
      const [chooser] = await Promise.all([page.waitForFileChooser(), Tap(page, '#import')]);
      await chooser.accept([file]);
      await page.waitForFunction((s) => document.getElementById('notice-text').textContent.includes(s), { timeout: 5000 }, says)
        .catch(async () => { throw new Error(`${what}: the page says "${await page.$eval('#notice-text', (n) => n.textContent)}"`); });
      Expect(`${what}: asked to go ahead`, asked === 0);
    }
    Expect('the page started again', await page.evaluate(() => window.gfNotReloaded === true));

    const origin = new URL(url).origin;
    await keyboard.send('Storage.clearDataForOrigin', { origin, storageTypes: 'indexeddb' });
    await page.reload();
    await TitleMenu(page);
    await Tap(page, TouchKey('Down'));
    await Tap(page, TouchKey('Enter'));
    await WaitText(page, 0, 0, '[Restore Game]');
    Expect('the save outlived the wipe', !(await page.evaluate(() => Module.gfScreenText.includes('a phone game'))));
    await Tap(page, TouchKey('Escape'));
    await TitleMenu(page);
    const [chooser] = await Promise.all([page.waitForFileChooser(), Tap(page, '#import')]);
    await Promise.all([page.waitForNavigation({ timeout: 10000 }), chooser.accept([exported])]);
    Expect(`asked ${asked} times to go ahead`, asked === 1);
    await TitleMenu(page);
    await Tap(page, TouchKey('Down'));
    await Tap(page, TouchKey('Enter'));
    await WaitText(page, 0, 0, '»  1 -a phone game');
    await Tap(page, TouchKey('Enter'));
    await Tap(page, TouchKey('Enter'));
    await WaitText(page, 8, 34, '[Aboard Plane]');
  });

  await Check("installable; a new build's files replace the old ones; the page plays with the network gone", async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    const { installabilityErrors } = await keyboard.send('Page.getInstallabilityErrors');
    Expect(`not installable: ${JSON.stringify(installabilityErrors)}`, installabilityErrors.length === 0);
    const Kept = (tab) => tab.evaluate(() => caches.keys());
    const first = await Kept(page);
    Expect(`the page's files are kept in ${JSON.stringify(first)}`, first.length === 1 && /^gfhike2-[0-9a-f]{16}$/.test(first[0]));
    // A new build: its files wait while a tab runs the old one, then replace them.
    const worker = fs.readFileSync(path.join(webFolder, 'sw.js'), 'utf8');
    changed.set('sw.js', worker.replace(first[0], 'gfhike2-0123456789abcdef'));
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      await new Promise((resolve) => { if (registration.waiting) resolve(); else registration.installing.onstatechange = resolve; });
    });
    Expect(`while the old page runs: ${JSON.stringify(await Kept(page))}`, (await Kept(page)).length === 2);
    await page.close();
    const next = await NewPhone('?wipe=0');
    await next.waitForFunction(async () => JSON.stringify(await caches.keys()) === '["gfhike2-0123456789abcdef"]', { timeout: 10000, polling: 100 })
      .catch(async () => { throw new Error(`after the old page closed: ${JSON.stringify(await Kept(next))}`); });
    await TitleMenu(next);
    await next.setOfflineMode(true);
    server.close();
    server.closeAllConnections();
    await next.reload();
    await TitleMenu(next);
    await Tap(next, TouchKey('Enter'));
    await WaitText(next, 20, 34, 'Press Any Key');
  });
} finally {
  await browser.close();
  server.close();
  fs.rmSync(downloads, { recursive: true, force: true });
}
Finish(errors);
