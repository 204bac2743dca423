// SPDX-License-Identifier: GPL-3.0-or-later
// The game in Debian's chromium, headless: the page served from 127.0.0.1,
// the title menu read back from a screenshot, a new game typed into the
// plane and saved, the page reloaded and the save restored, Quit and the
// way to start again, a browser that cannot store (none at all, or full),
// the page's buttons by keyboard alone, and Bouncebox running.
//   node browser_test.mjs WEB_FOLDER NODE_MODULES CHROMIUM
import * as lib from './page_lib.mjs';

const [webFolder, nodeModules, chromium] = process.argv.slice(2);
const kPalette = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                  0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF];
const hex = (v) => '#' + v.toString(16).padStart(6, '0');

const { Check, Finish } = lib.Checks('web browser');
const { Expect } = lib;

// The colours (0xRRGGBB) one text cell covers in a 640 x 480 picture: 8
// pixels across, 16 rows stretched to 19.2 down (a pixel row at each edge
// left out, where the stretch blends into the neighbours).
function CellColours(shot, row, col) {
  const seen = new Set();
  const top = Math.ceil((row - 1) * 19.2) + 1, bottom = Math.floor(row * 19.2) - 1;
  for (let y = top; y < bottom; ++y) for (let x = (col - 1) * 8; x < col * 8; ++x) seen.add(shot.At(x, y));
  return [...seen].sort((a, b) => a - b);
}

const { server, url } = await lib.Serve(webFolder);
const browser = await lib.Launch(nodeModules, chromium);
const errors = [];
async function NewPage(query, before) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  // Room for a 640 x 480 picture and the page's buttons beside it.
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  if (before) await page.evaluateOnNewDocument(before);
  await page.goto(url + query);
  return page;
}
// Cells of the title menu and the colours each must show: its character's
// and its background's (one colour: a blank), as the window draws them.
const BLACK = 0x000000, BLUE = 0x0000AA, RED = 0xAA0000, BROWN = 0xAA5500, GREY = 0xAAAAAA, DARK = 0x555555;
const CELLS = [
  [1, 9, [BLACK, GREY], 'the banner'],
  [3, 3, [BLACK, GREY], 'the shaded backdrop'],
  [8, 30, [RED, GREY], '"Beyond Hamletopolis!"'],
  [9, 30, [GREY], 'the menu window inside'],
  [10, 29, [BLUE, GREY], 'the selector'],
  [10, 31, [BLUE, GREY], '"Start New Game"'],
  [16, 35, [BROWN, GREY], '"Nitwitware"'],
  [19, 20, [DARK], "the window's shadow"],
  [25, 40, [BLACK], 'the empty last row'],
];
const TitleMenu = async (page) => {
  await lib.WaitText(page, 8, 30, 'Beyond Hamletopolis!');
  await lib.WaitText(page, 10, 29, '» Start New Game');
};

try {
  // The draws of a seeded game are the same every time; no wipe to wait for.
  const page = await NewPage('?wipe=0&seed=20');

  await Check('the title menu, in the palette and where it belongs', async () => {
    await TitleMenu(page);
    const shot = lib.DecodePng(await (await page.$('#screen')).screenshot({ type: 'png' }));
    Expect(`a ${shot.width} x ${shot.height} picture`, shot.width === 640 && shot.height === 480);
    const strays = new Set();
    for (let y = 0; y < 480; ++y) for (let x = 0; x < 640; ++x) if (!kPalette.includes(shot.At(x, y))) strays.add(shot.At(x, y));
    Expect(`colours outside the 16: ${[...strays].slice(0, 8).map(hex)}`, strays.size === 0);
    for (const [row, col, want, what] of CELLS) {
      const got = CellColours(shot, row, col);
      Expect(`${what} (${row},${col}) is ${got.map(hex)}, not ${want.map(hex)}`, JSON.stringify(got) === JSON.stringify(want));
    }
  });

  await Check('sound waits for the first key, as browsers ask', async () => {
    await page.evaluate(() => Module.gfTone(440, 0.05));
    Expect('a tone before any key', (await page.evaluate(() => Module.gfTones)) === 0);
    await lib.Keys(page, 'ArrowDown', 'ArrowUp');  // the menu's selector, down and back
    await lib.WaitText(page, 10, 29, '» Start New Game');
    await page.waitForFunction(() => Module.gfAudioState() === 'running', { timeout: 5000, polling: 50 });
    await page.evaluate(() => Module.gfTone(440, 0.05));
    Expect('no tone after a key', (await page.evaluate(() => Module.gfTones)) === 1);
  });

  await Check('a new game into the plane, and a save', async () => {
    await lib.Keys(page, 'Enter');
    await lib.WaitText(page, 4, 34, '[Introduction]');
    await lib.WaitText(page, 20, 34, 'Press Any Key');
    await lib.Keys(page, ' ');
    await lib.WaitText(page, 8, 34, '[Aboard Plane]');
    await lib.WaitText(page, 25, 1, '1look');  // the F-key line
    await lib.Keys(page, 'get seat', 'Enter');
    await lib.WaitText(page, 0, 0, 'Got it!');
    await lib.Keys(page, ' ');
    await lib.WaitText(page, 8, 34, '[Aboard Plane]');
    await lib.Keys(page, 'menu', 'Enter');
    await lib.WaitText(page, 10, 29, '» Return to Game');
    await lib.Keys(page, 'ArrowDown', 'Enter');
    await lib.WaitText(page, 17, 29, 'Select save game number');
    await lib.Keys(page, 'Enter');
    await lib.WaitText(page, 0, 0, 'Enter new name');
    await lib.Keys(page, 'a browser game', 'Enter');
    await lib.WaitText(page, 10, 29, '» Return to Game');
  });

  await Check('the save survives a reload and restores into the plane', async () => {
    await page.reload();
    await TitleMenu(page);
    Expect('a notice about storage', !(await page.evaluate(() => Module.gfCannotStore)));
    await lib.Keys(page, 'ArrowDown', 'Enter');
    await lib.WaitText(page, 0, 0, '[Restore Game]');
    await lib.WaitText(page, 0, 0, '»  1 -a browser game');
    await lib.Keys(page, 'Enter');
    await lib.WaitText(page, 10, 29, '» Return to Game');
    await lib.Keys(page, 'Enter');
    await lib.WaitText(page, 8, 34, '[Aboard Plane]');
    // F2 is the game's (the inventory), not the browser's.
    await lib.Keys(page, 'F2');
    await lib.WaitText(page, 0, 0, '[Inventory]');
    await lib.WaitText(page, 0, 0, 'A seat');
  });

  await Check('Quit leaves the goodbye and a way to start again', async () => {
    await lib.Keys(page, ' ', 'menu', 'Enter');
    await lib.WaitText(page, 10, 29, '» Return to Game');
    await lib.Keys(page, 'Escape');
    await lib.WaitText(page, 12, 22, 'Are you sure you want to quit? (Y/N)');
    await lib.Keys(page, 'y');
    await lib.WaitText(page, 1, 1, 'Buh-bye.');
    await page.waitForSelector('#again', { visible: true, timeout: 10000 });
    await page.click('#again');
    await TitleMenu(page);
  });
  await page.close();

  // Two tabs of the page share the browser's storage as two copies of the
  // game share a folder: a save in one must not undo the other's.
  await Check('two tabs saving into one save file keep both saves', async () => {
    const IntoSaveScreen = async (tab) => {
      await TitleMenu(tab);
      await lib.Keys(tab, 'Enter');
      await lib.WaitText(tab, 20, 34, 'Press Any Key');
      await lib.Keys(tab, ' ');
      await lib.WaitText(tab, 8, 34, '[Aboard Plane]');
      await lib.Keys(tab, 'menu', 'Enter');
      await lib.WaitText(tab, 10, 29, '» Return to Game');
      await lib.Keys(tab, 'ArrowDown', 'Enter');
      await lib.WaitText(tab, 17, 29, 'Select save game number');
    };
    const first = await NewPage('?wipe=0'), second = await NewPage('?wipe=0');
    await IntoSaveScreen(first);
    await IntoSaveScreen(second);
    await first.bringToFront();
    await lib.Keys(first, 'ArrowDown', 'Enter');  // slot 2: slot 1 holds the earlier check's save
    await lib.WaitText(first, 0, 0, 'Enter new name');
    await lib.Keys(first, 'the first tab', 'Enter');
    await lib.WaitText(first, 10, 29, '» Return to Game');
    await second.bringToFront();
    await lib.Keys(second, 'ArrowDown', 'ArrowDown', 'Enter');  // slot 3
    await lib.WaitText(second, 0, 0, 'Enter new name');
    await lib.Keys(second, 'the second tab', 'Enter');
    await lib.WaitText(second, 10, 29, '» Return to Game');
    await second.close();
    await first.reload();
    await TitleMenu(first);
    await lib.Keys(first, 'ArrowDown', 'Enter');
    await lib.WaitText(first, 0, 0, '[Restore Game]');
    await lib.WaitText(first, 0, 0, '1 -a browser game');
    await lib.WaitText(first, 0, 0, '2 -the first tab', 5);
    await lib.WaitText(first, 0, 0, '3 -the second tab', 5);
    await first.close();
  });

  // No IndexedDB at all (some private windows), or one whose storage is
  // full: told once, the export offered, and the game plays on.
  const kCannotStore = [
    ['without IndexedDB', /a private window/, () => { Object.defineProperty(window, 'indexedDB', { get: () => undefined }); }],
    ['with its storage full', /storage is full/, () => {
      IDBObjectStore.prototype.put = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
    }],
  ];
  for (const [what, why, before] of kCannotStore) {
    await Check(`a browser ${what} says so once, offers the export and plays on`, async () => {
      const privatePage = await NewPage('?wipe=0', before);
      await TitleMenu(privatePage);
      // A save or an F-key change is what the browser refuses to store.
      await lib.Keys(privatePage, 'ArrowDown', 'ArrowDown', 'Enter');
      await lib.WaitText(privatePage, 0, 0, '[F-Key Setup]');
      await lib.Keys(privatePage, 'Escape');
      await TitleMenu(privatePage);
      const notices = await privatePage.$$eval('#notice:not([hidden])', (n) => n.map((e) => e.textContent));
      Expect(`notices shown: ${JSON.stringify(notices)}`, notices.length === 1 && /cannot keep your saves/.test(notices[0]) &&
             why.test(notices[0]));
      Expect('no export offered', await privatePage.$eval('#notice-export', (b) => !b.hidden && b.offsetParent !== null));
      await lib.Keys(privatePage, 'ArrowDown', 'ArrowDown', 'Enter', 'Escape');
      await TitleMenu(privatePage);
      Expect('said twice', (await privatePage.$$eval('#notice:not([hidden])', (n) => n.length)) === 1);
      await privatePage.click('#notice-close');
      Expect('the notice stays', await privatePage.$eval('#notice', (n) => n.hidden));
      await lib.Keys(privatePage, 'Enter');
      await lib.WaitText(privatePage, 4, 34, '[Introduction]');
      await privatePage.close();
    });
  }

  // Tab moves between the page's buttons, Enter presses them, and a key
  // pressed with none of them focused is the game's again.
  await Check("the page's buttons are there for the keyboard alone", async () => {
    const tabbed = await NewPage('?wipe=0');
    await TitleMenu(tabbed);
    const reached = [];
    for (let i = 0; i < 8; ++i) {
      await tabbed.keyboard.press('Tab');
      reached.push(await tabbed.evaluate(() => document.activeElement.getAttribute('aria-label') || document.activeElement.textContent));
    }
    for (const want of ['Command', 'Export saves', 'Import saves'])
      Expect(`Tab reaches ${JSON.stringify(reached)}, not "${want}"`, reached.includes(want));
    Expect('the selector moved while tabbing', (await lib.Row(tabbed, 10)).includes('» Start New Game'));
    await tabbed.focus('#typing');
    await lib.Keys(tabbed, 'ArrowDown');
    await lib.WaitText(tabbed, 11, 29, '» Restore Previous Game');
    await tabbed.close();
  });

  await Check("the arcade's Bouncebox runs in the page", async () => {
    const arcade = await NewPage('?wipe=0&start=gfar6.dat');
    await lib.WaitText(arcade, 0, 0, '[Goofcade]');
    await lib.Keys(arcade, 'ArrowDown', 'Enter');
    await arcade.waitForFunction(() => Module.gfFrameSize && Module.gfFrameSize[1] === 350, { timeout: 10000, polling: 50 });
    await lib.Keys(arcade, ' ');
    // The game draws its frames by itself: wait for thirty more.
    const drawn = await arcade.evaluate(() => Module.gfDraws);
    await arcade.waitForFunction((n) => Module.gfDraws >= n + 30, { timeout: 10000, polling: 50 }, drawn);
    const shot = lib.DecodePng(await (await arcade.$('#screen')).screenshot({ type: 'png' }));
    const colours = new Set();
    for (let y = 0; y < 480; y += 2) for (let x = 0; x < 640; x += 2) colours.add(shot.At(x, y));
    Expect(`no blue walls among ${[...colours].map(hex)}`, colours.has(0x0000AA) || colours.has(0x5555FF));
    await arcade.close();
  });

  await Check("the arcade's speed is kept across a reload", async () => {
    const arcade = await NewPage('?wipe=0&start=gfar6.dat');
    await lib.WaitText(arcade, 0, 0, 'No speed.gf2 here');
    await lib.Keys(arcade, 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter');
    await lib.WaitText(arcade, 0, 0, 'Use <- and -> to select speed');
    const Bar = async () => (await arcade.evaluate(() => Module.gfScreenText)).split('\n').find((row) => row.includes('▒'));
    const middle = await Bar();
    await lib.Keys(arcade, 'ArrowRight');
    await arcade.waitForFunction((m) => !Module.gfScreenText.includes(m), { timeout: 5000, polling: 50 }, middle);
    const set = await Bar();
    await lib.Keys(arcade, 'Enter');
    // The menu's title shows under the speed window too: wait for the
    // window to go, which it does once the file is stored.
    await arcade.waitForFunction(() => !Module.gfScreenText.includes('Select Game Speed'), { timeout: 5000, polling: 50 });
    await lib.WaitText(arcade, 0, 0, '[Goofcade]');
    await arcade.reload();
    await lib.WaitText(arcade, 0, 0, '[Goofcade]');
    await lib.Keys(arcade, 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter');
    await lib.WaitText(arcade, 0, 0, 'Use <- and -> to select speed');
    await lib.WaitText(arcade, 0, 0, set.trim(), 5);
    await arcade.close();
  });
} finally {
  await browser.close();
  server.close();
}
Finish(errors);
