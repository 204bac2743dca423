// SPDX-License-Identifier: GPL-3.0-or-later
// The game's key queue and the desktop keyboard. Every other way of
// pressing a key (the touch keys, the typing input, a game controller)
// comes through Press, as the same codes a keyboard gives. Nothing here
// polls: the game's wait resolves when a key is pushed or its time is up.
(function () {
  'use strict';
  const EXTENDED = 0x1000000;  // an extended key: this flag and its scan code
  const scanCodes = {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, Home: 71, End: 79,
    PageUp: 73, PageDown: 81, Insert: 82, Delete: 83, Clear: 76,  // Clear: keypad 5
  };
  const controlKeys = { Enter: 13, Escape: 27, Backspace: 8 };

  // What the page's other scripts share.
  const page = Module.gfPage = {
    ENTER: controlKeys.Enter, ESCAPE: controlKeys.Escape, BACKSPACE: controlKeys.Backspace, SPACE: 32,
    UP: EXTENDED | scanCodes.ArrowUp, DOWN: EXTENDED | scanCodes.ArrowDown,
    LEFT: EXTENDED | scanCodes.ArrowLeft, RIGHT: EXTENDED | scanCodes.ArrowRight,
    FunctionKey: function (n) { return EXTENDED | (58 + n); },  // F1 is scan code 59
    onFirstKey: [],  // what a browser allows only once the player has done something (sound)
  };

  const queue = [];
  let wake = null;
  page.Press = function (code) {
    if (Module.gfEnded.done) return;
    page.Touched();
    queue.push(code);
    if (wake) { const w = wake; wake = null; w(); }
  };
  // Something the browser counts as the player's doing: sound may start.
  page.Touched = function () { page.onFirstKey.forEach(function (f) { f(); }); };

  // A key held down, as a PC key is: pressed now, again after the
  // typematic delay and then at its rate, until the returned function lets go.
  const kRepeatAfter = 400, kRepeatEvery = 60;  // ms
  page.Hold = function (code) {
    page.Press(code);
    let timer = setTimeout(function Again() { page.Press(code); timer = setTimeout(Again, kRepeatEvery); }, kRepeatAfter);
    return function () { clearTimeout(timer); };
  };

  // The key as the game's code, or null for one the browser keeps (Ctrl and
  // Alt combinations, Tab to move between the page's buttons, F11, F12).
  page.CodeOf = function (e) {
    // AltGr is Ctrl+Alt to the browser, and types characters (@ on many keyboards).
    const altGr = e.getModifierState && e.getModifierState('AltGraph');
    if ((e.ctrlKey || e.altKey || e.metaKey) && !altGr) return null;
    const f = e.key.match(/^F([0-9]+)$/);
    if (f) { const n = Number(f[1]); return n >= 1 && n <= 10 ? page.FunctionKey(n) : null; }
    if (e.key in scanCodes) return EXTENDED | scanCodes[e.key];
    if (e.key in controlKeys) return controlKeys[e.key];
    if ([...e.key].length === 1) return e.key.codePointAt(0);
    return null;
  };
  // A key meant for one of the page's own controls: a focused button takes
  // Enter and Space, as buttons do.
  function ForAControl(e) {
    const t = e.target;
    if (!t || t === document.body || t.id === 'typing') return false;
    return (t.tagName === 'BUTTON' || t.tagName === 'INPUT') && (e.key === 'Enter' || e.key === ' ');
  }
  window.addEventListener('keydown', function (e) {
    if (Module.gfEnded.done || ForAControl(e)) return;
    page.Touched();
    // A phone's keyboard says nothing useful here (229, "Unidentified"),
    // and a character typed into the input arrives as its input event.
    if (e.isComposing || e.keyCode === 229) return;
    if (e.target && e.target.id === 'typing' && page.TypedByInput && page.TypedByInput(e)) return;
    const code = page.CodeOf(e);
    if (code === null) return;
    e.preventDefault();  // F1, F5, Backspace and the arrows are the game's
    page.Press(code);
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
})();
