// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser test needs around the page: a server on 127.0.0.1 for
// the web folder, Debian's chromium through puppeteer-core, the screen's
// text as the game drew it, and screenshots read back as pixels.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
                 '.webmanifest': 'application/manifest+json' };

// Serves `root` until closed; resolves with its address. `changed` maps a
// file's name to the text served in its place (a new build, say).
export async function Serve(root) {
  const changed = new Map();
  const server = http.createServer((request, response) => {
    let name = new URL(request.url, 'http://127.0.0.1').pathname;
    if (name === '/') name = '/index.html';
    const file = path.join(root, path.normalize(name));
    const Send = (error, bytes) => {
      if (error) { response.writeHead(404); response.end(); return; }
      response.writeHead(200, { 'content-type': kTypes[path.extname(file)] || 'application/octet-stream' });
      response.end(bytes);
    };
    if (changed.has(name.slice(1))) Send(null, changed.get(name.slice(1)));
    else fs.readFile(file, Send);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, changed, url: `http://127.0.0.1:${server.address().port}/index.html` };
}

// Chromium headless; its sandbox cannot run as root, so only then is it off.
// puppeteer-core never fetches a browser: it is pointed at the system's.
export async function Launch(nodeModules, chromium) {
  const require = createRequire(path.resolve(nodeModules) + '/');
  const puppeteer = require('puppeteer-core');
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return puppeteer.launch({ executablePath: chromium, headless: true, args });
}

// The screen's row (1-25) as text, once the page has drawn one.
export async function Row(page, row) {
  return page.evaluate((r) => (window.Module && Module.gfScreenText ? Module.gfScreenText.split('\n')[r - 1] : ''), row);
}

// Waits (up to `seconds`) for `text` at row/col, or anywhere when col is 0.
export async function WaitText(page, row, col, text, seconds = 20) {
  try {
    await page.waitForFunction((r, c, t) => {
      if (!window.Module || !Module.gfScreenText) return false;
      const rows = Module.gfScreenText.split('\n');
      if (r === 0) return Module.gfScreenText.includes(t);
      const line = [...rows[r - 1]];
      return line.slice(c - 1, c - 1 + [...t].length).join('') === t;
    }, { timeout: seconds * 1000, polling: 50 }, row, col, text);
  } catch (e) {
    const screen = await page.evaluate(() => (window.Module && Module.gfScreenText) || '(nothing drawn)');
    throw new Error(`no "${text}" at ${row},${col}; the screen:\n${screen}`);
  }
}

export async function Keys(page, ...keys) {
  for (const k of keys) {
    if (k.length > 1 && /^[A-Z]/.test(k)) await page.keyboard.press(k);
    else await page.keyboard.type(k);
  }
}

// A screenshot as { width, height, At(x, y) -> 0xRRGGBB }: the PNG that
// chromium gives (8 bits, RGB or RGBA, not interlaced) decoded here.
export function DecodePng(bytes) {
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at), type = bytes.toString('ascii', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('a PNG this reader does not know');
      channels = { 2: 3, 6: 4 }[body[9]];
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels, out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? out[y * stride + x - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[y * stride + x] = v & 255;
    }
  }
  return {
    width, height,
    At(x, y) {
      const i = y * stride + x * channels;
      return (out[i] << 16) | (out[i + 1] << 8) | out[i + 2];
    },
  };
}

// A phone standing up: touch, no keyboard, a narrow tall viewport.
export const kPhone = { width: 393, height: 851, deviceScaleFactor: 2.75, isMobile: true, hasTouch: true };
export const kPhoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 5) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/120.0 Mobile Safari/537.36';

// The middle of an element, or throws when it is not shown.
export async function Middle(page, selector) {
  const box = await (await page.$(selector))?.boundingBox();
  if (!box || !box.width) throw new Error(`${selector} is not on the page`);
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}
// A finger's tap on an element.
export async function Tap(page, selector) {
  const { x, y } = await Middle(page, selector);
  await page.touchscreen.tap(x, y);
}
// The touch key with this name (its aria-label).
export const TouchKey = (name) => `.panel button[aria-label="${name}"]`;

// Fingers held on the screen at once: each Down and Up sends every finger
// still on the glass, as a touch screen does.
export class Fingers {
  constructor(session) { this.session = session; this.on = new Map(); this.next = 1; }
  async Down(point) {
    const id = this.next++;
    this.on.set(id, point);
    await this.Send('touchStart');
    return id;
  }
  async Up(id) {
    this.on.delete(id);
    await this.Send('touchEnd');
  }
  Send(type) {
    const touchPoints = [...this.on].map(([id, p]) => ({ x: p.x, y: p.y, id }));
    return this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
}

// What a phone's keyboard does to the focused input: a word composed letter
// by letter (and perhaps corrected) and then committed, or text put in whole.
export async function Compose(session, ...stages) {
  for (const text of stages) {
    await session.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Unidentified', windowsVirtualKeyCode: 229 });
    await session.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  }
}
export async function Commit(session, text) {
  await session.send('Input.insertText', { text });
}

// A test program's checks: each runs on after another fails, `cleanUp`
// after each one; Finish reports (and what the pages threw) and ends the
// program. GF_WEB_ONLY=<pattern> runs only the checks whose names match.
export function Checks(title, cleanUp = async () => {}) {
  let failures = 0;
  return {
    async Check(name, body) {
      if (process.env.GF_WEB_ONLY && !new RegExp(process.env.GF_WEB_ONLY).test(name)) return;
      process.stdout.write(`== ${name}\n`);
      try {
        await body();
      } catch (e) {
        ++failures;
        process.stdout.write(`FAIL: ${name}: ${e.message}\n`);
      } finally {
        await cleanUp();
      }
    },
    Finish(pageErrors) {
      if (pageErrors.length) { ++failures; process.stdout.write(`FAIL: the page threw: ${pageErrors.join('; ')}\n`); }
      process.stdout.write(failures ? `${failures} failed\n` : `${title}: all passed\n`);
      process.exit(failures ? 1 : 0);
    },
  };
}
export function Expect(what, ok) { if (!ok) throw new Error(what); }
