// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's figures in Debian's chromium (headless): time from the
// page's load to the title menu (a desktop tab, a phone's, and a reload
// with the network gone, from the service worker's cache), and the CPU of
// a tab idle at that menu.
//   node web_bench.mjs WEB_FOLDER NODE_MODULES CHROMIUM
import fs from 'node:fs';
import * as lib from '../tests/web/page_lib.mjs';

const [webFolder, nodeModules, chromium] = process.argv.slice(2);
const kIdleSeconds = 10;

// CPU seconds (user + system) of the browser and every process under it.
function TreeCpu(root) {
  const ticks = (pid) => {
    try {
      const f = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      return Number(f[11]) + Number(f[12]);
    } catch { return 0; }
  };
  const children = (pid) => {
    try {
      return fs.readdirSync(`/proc/${pid}/task`).flatMap((t) => {
        try { return fs.readFileSync(`/proc/${pid}/task/${t}/children`, 'utf8').trim().split(/\s+/).filter(Boolean); } catch { return []; }
      });
    } catch { return []; }
  };
  let total = 0;
  const todo = [String(root)];
  while (todo.length) { const p = todo.pop(); total += ticks(p); todo.push(...children(p)); }
  return total / 100;  // USER_HZ
}

const { server, url } = await lib.Serve(webFolder);
const browser = await lib.Launch(nodeModules, chromium);
try {
  const TitleShown = (page) => page.waitForFunction(() => window.Module && Module.gfScreenText &&
    Module.gfScreenText.includes('Beyond Hamletopolis!') && Module.gfScreenText.includes('Quit'), { polling: 'raf', timeout: 30000 });
  const kTabs = [
    ['desktop, with the drawing pace', '', { width: 800, height: 600 }],
    ['desktop, without it (?wipe=0)', '?wipe=0', { width: 800, height: 600 }],
    ['phone, without it', '?wipe=0', lib.kPhone],
  ];
  for (const [label, query, viewport] of kTabs) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.goto(url + query, { waitUntil: 'domcontentloaded' });
    await TitleShown(page);
    const ms = await page.evaluate(() => performance.now());
    console.log(`load to title menu, ${label}: ${ms.toFixed(0)} ms`);
    if (label.startsWith('phone')) {
      // The second visit, with the network gone: everything from the cache.
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.setOfflineMode(true);
      await page.reload({ waitUntil: 'domcontentloaded' });
      await TitleShown(page);
      console.log(`load to title menu, phone offline (service worker): ${(await page.evaluate(() => performance.now())).toFixed(0)} ms`);
    }
    await page.close();
  }
  // An empty tab first, for what the browser spends on its own.
  for (const game of [false, true]) await Idle(game);
} finally {
  await browser.close();
  server.close();
}

async function Idle(game) {
  const page = await browser.newPage();
  await page.setViewport({ width: 640, height: 480 });
  if (game) {
    await page.goto(url + '?wipe=0');
    await lib.WaitText(page, 10, 29, '» Start New Game');
  }
  await new Promise((resolve) => setTimeout(resolve, 1000));  // let start-up work settle
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const busy = async () => (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const pid = browser.process().pid;
  const [task0, cpu0] = [await busy(), TreeCpu(pid)];
  await new Promise((resolve) => setTimeout(resolve, kIdleSeconds * 1000));
  const [task1, cpu1] = [await busy(), TreeCpu(pid)];
  console.log(`${game ? 'the game idle at its title menu' : 'an empty tab'}, ${kIdleSeconds} s: page main thread ${((task1 - task0) / kIdleSeconds * 100).toFixed(2)} % busy; ` +
              `all chromium processes ${((cpu1 - cpu0) / kIdleSeconds * 100).toFixed(2)} % of a core`);
  await page.close();
}
