// SPDX-License-Identifier: GPL-3.0-or-later
// The player's files: /saves lives in IndexedDB, read in before the game
// starts and written out after every file the game replaces. A browser that
// cannot store (a private window, storage turned off, its quota used up) is
// told once, and offered the export; the game plays on with files that last
// as long as the tab.
(function () {
  'use strict';
  const page = Module.gfPage;
  // One line at the top of the page; `offerExport` adds the export button.
  page.Say = function (text, offerExport) {
    const notice = document.getElementById('notice');
    if (!notice) return;
    document.getElementById('notice-text').textContent = text;
    document.getElementById('notice-export').hidden = !offerExport;
    notice.hidden = false;
  };
  // The notice lies over the top of the picture: the player puts it away.
  const close = document.getElementById('notice-close');
  if (close) {
    close.addEventListener('click', function () {
      close.blur();  // keys are the game's again
      document.getElementById('notice').hidden = true;
    });
  }
  let storing = true;
  page.Storing = function () { return storing; };
  function CannotStore(why) {
    if (!storing) return;
    storing = false;
    Module.gfCannotStore = String(why);
    const full = why && why.name === 'QuotaExceededError';
    page.Say('This browser cannot keep your saves here (' + (full ? 'its storage is full' : 'a private window?') +
             '): you can play, but saved games and F-keys are lost when the page closes. Export them to keep them.', true);
  }
  function Sync(fromStorage) {
    if (!storing) return Promise.resolve();
    return new Promise(function (resolve) {
      FS.syncfs(fromStorage, function (err) {
        if (err) CannotStore(err);
        resolve();
      });
    });
  }
  Module.gfRefreshFiles = function () { return Sync(true); };
  Module.gfStoreFiles = function () { return Sync(false); };
  // Another tab waits while this one reads, changes and stores a file (the
  // Web Locks API; a page served without it, over plain http from another
  // machine, has only the refresh first).
  let unlock = null;
  Module.gfLockFiles = function () {
    const locked = !navigator.locks ? Promise.resolve() : new Promise(function (held) {
      navigator.locks.request('gfhike2-files', function () {
        return new Promise(function (release) { unlock = release; held(); });
      });
    });
    return locked.then(function () { return Sync(true); });
  };
  Module.gfUnlockFiles = function () {
    if (unlock) { const release = unlock; unlock = null; release(); }
  };
  // Runs `work` on the files as every tab has stored them, with the lock
  // held, and stores whatever it changed.
  page.WithFiles = function (work) {
    return Module.gfLockFiles().then(work)
      .then(function (result) { return Sync(false).then(function () { return result; }); })
      .finally(Module.gfUnlockFiles);
  };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    const options = new URLSearchParams(location.search);
    if (options.get('seed')) ENV.GFHIKE_SEED = options.get('seed');
    if (options.get('wipe') === '0') ENV.GFHIKE_WIPE = '0';
    if (options.get('start')) ENV.GFHIKE_START = options.get('start');
    FS.mkdir('/saves');
    // Emscripten's IndexedDB file system stops the whole program when there
    // is no IndexedDB at all, so that is asked first.
    let database = null;
    try { database = window.indexedDB; } catch (e) { database = null; }
    if (!database) {
      CannotStore('no IndexedDB');
      return;
    }
    try {
      FS.mount(IDBFS, {}, '/saves');
    } catch (e) {
      CannotStore(e);
      return;
    }
    addRunDependency('gf-saves');
    FS.syncfs(true, function (err) {
      if (err) CannotStore(err);
      removeRunDependency('gf-saves');
    });
  });
})();
