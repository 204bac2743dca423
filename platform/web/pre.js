// The page's side of the game (see web_front_end.cpp): the canvas, the
// keyboard, the speaker and the player's files. Everything here waits on
// events or timers; nothing polls.
(function () {
  'use strict';
  const EXTENDED = 0x1000000;  // an extended key: this flag and its scan code
  const scanCodes = {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, Home: 71, End: 79,
    PageUp: 73, PageDown: 81, Insert: 82, Delete: 83, Clear: 76,  // Clear: keypad 5
  };
  const controlKeys = { Enter: 13, Escape: 27, Backspace: 8, Tab: 9 };

  // --- the picture -------------------------------------------------------
  // The frame (640 x 400 text, or a graphics screen's size) is put on a
  // canvas of its own, then stretched to the 4:3 picture without smoothing:
  // the same pixels as the window.
  const source = document.createElement('canvas');
  const sourceContext = source.getContext('2d');
  let image = null;
  function PictureSize() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.floor(window.innerWidth * ratio), h = Math.floor(window.innerHeight * ratio);
    const k = Math.min(Math.floor(w / 640), Math.floor(h / 480));
    if (k >= 1) return [640 * k, 480 * k, ratio];
    const pw = Math.max(4, Math.min(w, Math.floor(h * 4 / 3)));
    return [pw, Math.floor(pw * 3 / 4), ratio];
  }
  function Show() {
    const canvas = document.getElementById('screen');
    if (!canvas || !image) return;
    const [w, h, ratio] = PictureSize();
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
      canvas.style.width = (w / ratio) + 'px';
      canvas.style.height = (h / ratio) + 'px';
    }
    const c = canvas.getContext('2d');
    c.imageSmoothingEnabled = false;
    c.drawImage(source, 0, 0, w, h);
  }
  Module.gfDraw = function (pixels, width, height) {
    if (!image || image.width !== width || image.height !== height) {
      source.width = width;
      source.height = height;
      image = sourceContext.createImageData(width, height);
    }
    const d = image.data;
    for (let i = 0, j = 0; i < pixels.length; ++i, j += 4) {
      const v = pixels[i];
      d[j] = (v >> 16) & 255;
      d[j + 1] = (v >> 8) & 255;
      d[j + 2] = v & 255;
      d[j + 3] = 255;
    }
    sourceContext.putImageData(image, 0, 0);
    Module.gfFrameSize = [width, height];  // for the page's tests
    Module.gfDraws = (Module.gfDraws || 0) + 1;
    Show();
  };
  window.addEventListener('resize', Show);

  // --- sound -------------------------------------------------------------
  // Browsers start sound only after the player has done something: the
  // first key makes the audio context.
  let audio = null;
  Module.gfTones = 0;  // tones sounded, for the page's tests
  function StartAudio() {
    if (audio === null) {
      try { audio = new AudioContext(); } catch (e) { audio = false; }
    } else if (audio && audio.state === 'suspended') {
      audio.resume();
    }
  }
  Module.gfAudioState = function () { return audio ? audio.state : 'none'; };  // for the tests
  Module.gfTone = function (hertz, seconds) {
    if (!audio || !(hertz > 0) || !(seconds > 0)) return;
    const tone = audio.createOscillator(), volume = audio.createGain();
    tone.type = 'square';  // the PC speaker's
    tone.frequency.value = Math.min(hertz, audio.sampleRate / 2);
    volume.gain.value = 0.08;
    tone.connect(volume).connect(audio.destination);
    const at = audio.currentTime;
    tone.start(at);
    tone.stop(at + seconds);
    ++Module.gfTones;
  };

  // --- keys --------------------------------------------------------------
  const queue = [];
  let wake = null;
  function Push(code) {
    queue.push(code);
    if (wake) { const w = wake; wake = null; w(); }
  }
  // The key as the game's code, or null for one the browser keeps (Ctrl and
  // Alt combinations, F11, F12).
  function CodeOf(e) {
    // AltGr is Ctrl+Alt to the browser, and types characters (@ on many keyboards).
    const altGr = e.getModifierState && e.getModifierState('AltGraph');
    if ((e.ctrlKey || e.altKey || e.metaKey) && !altGr) return null;
    const f = e.key.match(/^F([0-9]+)$/);
    if (f) { const n = Number(f[1]); return n >= 1 && n <= 10 ? (EXTENDED | (58 + n)) : null; }
    if (e.key in scanCodes) return EXTENDED | scanCodes[e.key];
    if (e.key in controlKeys) return controlKeys[e.key];
    if ([...e.key].length === 1) return e.key.codePointAt(0);
    return null;
  }
  window.addEventListener('keydown', function (e) {
    if (Module.gfEnded.done) return;
    StartAudio();
    const code = CodeOf(e);
    if (code === null) return;
    e.preventDefault();  // F1, F5, Tab, Backspace and the arrows are the game's
    Push(code);
  });
  Module.gfTakeKey = function () { return queue.length ? queue.shift() : -1; };
  // Resolves with the next key, or -1 after `ms` (ms < 0: no time limit).
  Module.gfWaitKey = function (ms) {
    return new Promise(function (resolve) {
      let timer = null;
      wake = function () { if (timer !== null) clearTimeout(timer); resolve(queue.shift()); };
      if (ms >= 0) timer = setTimeout(function () { wake = null; resolve(-1); }, ms);
    });
  };

  // --- the end -----------------------------------------------------------
  Module.gfEnded = function () {
    Module.gfEnded.done = true;
    const again = document.getElementById('again');
    if (!again) return;
    again.hidden = false;
    again.onclick = function () { location.reload(); };
    again.focus();
  };

  // --- the player's files ------------------------------------------------
  // /saves lives in IndexedDB: read in before the game starts, written out
  // after every file the game replaces. A browser that cannot store (a
  // private window, storage turned off) is told once, and the game plays on
  // with files that last as long as the tab.
  let storing = true;
  function CannotStore(why) {
    if (!storing) return;
    storing = false;
    Module.gfCannotStore = String(why);
    const notice = document.getElementById('notice');
    if (notice) {
      notice.textContent = 'This browser cannot keep your saves here (a private window?): ' +
        'you can play, but saved games and F-keys are lost when the page closes.';
      notice.hidden = false;
    }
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
