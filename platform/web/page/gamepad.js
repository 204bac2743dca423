// SPDX-License-Identifier: GPL-3.0-or-later
// A game controller (the Gamepad API, standard layout) plays the arcade as
// the touch pad does, and gets round the menus. The API has no events for
// buttons, only for a controller coming and going, so the page reads the
// controllers once a frame while one is connected, and not otherwise.
(function () {
  'use strict';
  const page = Module.gfPage;
  const c = function (text) { return text.codePointAt(0); };
  const kDeadZone = 0.5;
  // The standard layout's buttons: 0 A, 1 B, 2 X, 3 Y, 8 Back, 9 Start,
  // 12-15 the d-pad. In the arcade's games (a graphics screen) they are the
  // pad's keys; on the text screens they answer menus and questions.
  const kArcade = { 0: page.SPACE, 1: c('5'), 2: c('x'), 3: c('0'), 8: c('q'), 9: page.ENTER };
  const kMenus = { 0: page.ENTER, 1: page.ESCAPE, 2: c('n'), 3: c('y'), 8: page.ESCAPE, 9: page.SPACE };
  const kPad = { 12: page.UP, 13: page.DOWN, 14: page.LEFT, 15: page.RIGHT };

  const held = new Map();  // "pad:button" -> its key's release
  function Buttons(pad) {
    const down = new Map();
    const graphics = document.body.classList.contains('graphics');
    const table = graphics ? kArcade : kMenus;
    pad.buttons.forEach(function (b, i) {
      const key = kPad[i] !== undefined ? kPad[i] : table[i];
      if (key !== undefined && b.pressed) down.set(pad.index + ':' + i + ':' + key, key);
    });
    // The left stick is a d-pad too.
    const [x, y] = [pad.axes[0] || 0, pad.axes[1] || 0];
    if (x < -kDeadZone) down.set(pad.index + ':x:' + page.LEFT, page.LEFT);
    if (x > kDeadZone) down.set(pad.index + ':x:' + page.RIGHT, page.RIGHT);
    if (y < -kDeadZone) down.set(pad.index + ':y:' + page.UP, page.UP);
    if (y > kDeadZone) down.set(pad.index + ':y:' + page.DOWN, page.DOWN);
    return down;
  }
  let reading = false;
  function Read() {
    const pads = Array.from(navigator.getGamepads ? navigator.getGamepads() : []).filter(Boolean);
    const down = new Map();
    pads.forEach(function (pad) { Buttons(pad).forEach(function (key, name) { down.set(name, key); }); });
    held.forEach(function (release, name) {
      if (!down.has(name)) { release(); held.delete(name); }
    });
    down.forEach(function (key, name) { if (!held.has(name)) held.set(name, page.Hold(key)); });
    reading = pads.length > 0;
    if (reading) requestAnimationFrame(Read);
  }
  window.addEventListener('gamepadconnected', function () {
    page.Touched();
    if (!reading) { reading = true; requestAnimationFrame(Read); }
  });
})();
