// SPDX-License-Identifier: GPL-3.0-or-later
// The page for a player who cannot see it: its live region, read through a
// new game's first commands, a box, the quit question and the title menu,
// says what plain mode prints for the same keys and seed, in the same
// order, once (a move of a menu's mark says the item now marked); Tab
// walks the page's controls without the picture keeping the focus, to the
// "Screen reader" switch, which lets boxes go on by themselves, says so,
// and is remembered. On a phone, the accessibility tree names every
// control (the command input, each touch key, the arcade's pad, the saves'
// buttons) in words, and Tab goes round all of them, none keeping the
// focus, forwards and back, the game taking none of it.
//   node screen_reader_test.mjs WEB_FOLDER NODE_MODULES CHROMIUM PLAIN_GAME
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import * as lib from './page_lib.mjs';

const [webFolder, nodeModules, chromium, game] = process.argv.slice(2);
const kSeed = '1';
const kOn = 'Screen reader on: boxes go on by themselves, so nobody has to hunt for the Any key.';
function Expect(what, ok) { if (!ok) throw new Error(what); }

// Plain mode's output for these lines, cut where each typed line is: the
// sentences before the first line typed, then those after each.
function PlainHeard(lines) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'gfhike2-plain-'));
  const run = spawnSync(game, ['--plain'], { input: lines.join('\n') + '\n', encoding: 'utf8',
    env: { PATH: process.env.PATH, HOME: home, GFHIKE_DIR: home, GFHIKE_SEED: kSeed } });
  fs.rmSync(home, { recursive: true, force: true });
  if (run.status !== 0) throw new Error(`plain mode ended with ${run.status}: ${run.stderr}`);
  const parts = [[]];
  for (const line of run.stdout.split('\n')) {
    if (line.startsWith('>')) parts.push([]);
    else if (line !== '') parts[parts.length - 1].push(line);
  }
  return parts;
}

const Heard = (page) => page.$$eval('#spoken p', (ps) => ps.map((p) => p.textContent));
// Waits until the live region holds as many sentences as `wanted`, then
// wants exactly those.
async function WaitHeard(page, wanted, step) {
  try {
    await page.waitForFunction((n) => document.querySelectorAll('#spoken p').length >= n,
      { timeout: 20000, polling: 50 }, wanted.length);
  } catch (e) { /* told below */ }
  const heard = await Heard(page);
  const at = wanted.findIndex((w, i) => heard[i] !== w);
  Expect(`after ${step}, sentence ${at + 1} is ${JSON.stringify(heard[at])}, not ${JSON.stringify(wanted[at])}` +
         `\nheard: ${JSON.stringify(heard.slice(Math.max(0, at - 3), at + 3))}`, at < 0);
  Expect(`after ${step}, more than was wanted: ${JSON.stringify(heard.slice(wanted.length))}`, heard.length === wanted.length);
}

// The accessibility tree as a screen reader gets it: [role, name] of each
// node, in the reading order.
async function Named(page) {
  const found = [];
  (function Walk(node) {
    if (!node) return;
    if (node.role !== 'RootWebArea') found.push([node.role, node.name || '']);
    for (const child of node.children || []) Walk(child);
  })(await page.accessibility.snapshot({ interestingOnly: false }));
  return found;
}
function ExpectNamed(found, role, names, where) {
  const have = found.filter(([r]) => r === role).map(([, n]) => n);
  for (const name of names)
    Expect(`${where}: no ${role} named "${name}" among ${JSON.stringify(have)}`,
      have.some((n) => (name instanceof RegExp ? name.test(n) : n === name)));
}
// Every button a screen reader meets is called something in words: a
// glyph alone (an arrow, the keyboard sign) says nothing.
function ExpectButtonsInWords(found, where) {
  for (const [role, name] of found)
    if (role === 'button') Expect(`${where}: a button named ${JSON.stringify(name)}`, /^([A-Z0-9]|.*[A-Za-z]{2})/.test(name));
}

const { server, url } = await lib.Serve(webFolder);
const browser = await lib.Launch(nodeModules, chromium);
const errors = [];
let failed = false;
try {
  const page = await browser.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setViewport({ width: 640, height: 480, deviceScaleFactor: 1 });

  process.stdout.write('== Tab reaches the switch, which says so and is remembered\n');
  await page.goto(url + `?wipe=0&seed=${kSeed}`);
  await lib.WaitText(page, 10, 29, '» Start New Game');
  const Focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
  const walked = [await Focused()];
  while (walked.at(-1) !== 'screen-reader' && walked.length <= 12) {
    await page.keyboard.press('Tab');
    walked.push(await Focused());
    Expect(`Tab left the focus where it was: ${walked.join(' > ')}`, walked.at(-1) !== walked.at(-2));
  }
  Expect(`Tab never reached the switch: ${walked.join(' > ')}`, walked.at(-1) === 'screen-reader');
  Expect('the game took a Tab', (await lib.Row(page, 10)).includes('» Start New Game'));
  const name = await page.evaluate(() => document.activeElement.closest('label').textContent.trim());
  Expect(`the switch is named "${name}"`, name === 'Screen reader');
  await page.keyboard.press(' ');
  Expect('Space did not turn the switch on', await page.evaluate(() => document.getElementById('screen-reader').checked));
  Expect('the game took the switch\'s Space', (await lib.Row(page, 10)).includes('» Start New Game'));
  Expect('the switch did not say so', (await Heard(page)).at(-1) === kOn);
  await page.keyboard.press('Tab');
  Expect('the focus stayed on the switch', await page.evaluate(() => document.activeElement.id !== 'screen-reader'));

  process.stdout.write('== the live region says what plain mode prints\n');
  await page.reload();
  await lib.WaitText(page, 10, 29, '» Start New Game');
  Expect('the switch was forgotten', await page.evaluate(() => document.getElementById('screen-reader').checked));
  const [menu, plane, gotIt, question, titleAgain] = PlainHeard(['[enter]', 'get seat', 'quit', 'y']);
  let wanted = [kOn, ...menu];
  await WaitHeard(page, wanted, 'the title menu');
  // No key for the introduction's box or for "Got it!": they go on by themselves.
  const steps = [[['Enter'], plane, 'Enter'], [['get seat', 'Enter'], gotIt, '"get seat"'],
                 [['quit', 'Enter'], question, '"quit"'], [['y'], titleAgain, 'y'],
                 [['ArrowDown'], ['* 2. Restore Previous Game'], 'Down'], [['ArrowDown'], ['* 3. Set Up F-Keys'], 'Down again']];
  for (const [keys, said, step] of steps) {
    await lib.Keys(page, ...keys);
    wanted = [...wanted, ...said];
    await WaitHeard(page, wanted, step);
  }
  Expect('the plane was not reached', plane.includes('[Aboard Plane]') && gotIt.includes('Got it!'));
  await page.close();

  process.stdout.write('== on a phone: every control named in words; Tab goes round them all, forwards and back\n');
  const phone = await browser.newPage();
  phone.on('pageerror', (e) => errors.push(String(e)));
  await phone.setUserAgent(lib.kPhoneAgent);
  await phone.setViewport(lib.kPhone);
  await phone.goto(url + `?wipe=0&seed=${kSeed}`);
  await lib.WaitText(phone, 10, 29, '» Start New Game');
  const found = await Named(phone);
  ExpectNamed(found, 'textbox', ['Command'], 'the phone');
  ExpectNamed(found, 'checkbox', ['Screen reader'], 'the phone');
  ExpectNamed(found, 'log', ['Game text'], 'the phone');
  ExpectNamed(found, 'button', ['Enter', 'Escape', 'Left', 'Up', 'Down', 'Right', 'Space', 'Y', 'N', 'Keyboard',
    ...Array.from({ length: 10 }, (_, k) => new RegExp(`^F${k + 1}\\b`)), 'Export saves', 'Import saves'], 'the phone');
  ExpectButtonsInWords(found, 'the phone');
  // What Tab can reach: the tree's controls, each once.
  const controls = found.filter(([role]) => ['textbox', 'checkbox', 'button'].includes(role)).map(([, n]) => n);
  const FocusedName = () => phone.evaluate(() => {
    const e = document.activeElement;
    if (!e || e === document.body) return null;
    const label = e.closest('label');
    return e.getAttribute('aria-label') || (label ? label.textContent.trim() : e.textContent.trim());
  });
  async function Walk(back) {
    const walked = [];
    for (let i = 0; i <= controls.length + 2; ++i) {
      if (back) await phone.keyboard.down('Shift');
      await phone.keyboard.press('Tab');
      if (back) await phone.keyboard.up('Shift');
      const name = await FocusedName();
      // Out of the page, or round to where it began (headless chromium,
      // with no address bar to go to, does either).
      if (name === null || (walked.length && name === walked[0])) return walked;
      walked.push(name);
    }
    throw new Error(`${back ? 'Shift+Tab' : 'Tab'} went neither out nor round: ${walked.join(' > ')}`);
  }
  await phone.evaluate(() => document.activeElement && document.activeElement.blur());
  const forwards = await Walk(false);
  Expect(`Tab walked ${JSON.stringify(forwards)}, not each of ${JSON.stringify(controls)} once`,
    forwards.length === controls.length && controls.every((n) => forwards.includes(n)));
  Expect('Tab did not start at the command input', forwards[0] === 'Command');
  // From outside the page, Shift+Tab comes in at the end and walks back.
  await phone.evaluate(() => document.activeElement && document.activeElement.blur());
  const backwards = await Walk(true);
  Expect(`Shift+Tab walked ${JSON.stringify(backwards)}, not back along ${JSON.stringify(forwards)}`,
    JSON.stringify(backwards) === JSON.stringify([...forwards].reverse()));
  Expect('the game took a Tab', (await lib.Row(phone, 10)).includes('» Start New Game'));

  // The arcade's pad, shown when a game takes the screen.
  await phone.goto(url + `?wipe=0&seed=${kSeed}&start=gfar6.dat`);
  await lib.WaitText(phone, 0, 0, '[Goofcade]');
  await lib.Keys(phone, 'ArrowDown', 'Enter');
  await phone.waitForFunction(() => document.body.classList.contains('graphics'), { timeout: 10000, polling: 50 });
  const pad = await Named(phone);
  ExpectNamed(pad, 'button', ['Up', 'Left', 'Stop', 'Right', 'Down', 'Space: jump, fire', '0: beam or missiles', 'X: shield',
    'Q: quit', 'Y', 'N', 'Enter', 'Escape', 'Export saves', 'Import saves'], "the arcade's pad");
  ExpectButtonsInWords(pad, "the arcade's pad");
  await phone.close();
} catch (e) {
  failed = true;
  process.stdout.write(`FAIL: ${e.message}\n`);
} finally {
  await browser.close();
  server.close();
}
if (errors.length) { failed = true; process.stdout.write(`FAIL: the page threw: ${errors.join('; ')}\n`); }
process.stdout.write(failed ? 'screen reader: failed\n' : 'screen reader: all passed\n');
process.exit(failed ? 1 : 0);
