// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a phone's keyboard lacks, as buttons beside the picture, and the
// arcade's pad. A touch key never takes the focus from the typing input, so
// the phone's keyboard stays up while it is used. The pad's buttons are held:
// a held button repeats its key as a held PC key does, and several can be
// held at once (walk right and jump).
(function () {
  'use strict';
  const page = Module.gfPage;

  // [shown, its name for screen readers, key]
  const kMoves = [
    ['Enter', 'Enter', page.ENTER], ['Esc', 'Escape', page.ESCAPE],
    ['←', 'Left', page.LEFT], ['↑', 'Up', page.UP], ['↓', 'Down', page.DOWN], ['→', 'Right', page.RIGHT],
    ['Space', 'Space', page.SPACE], ['Y', 'Y', 'y'.codePointAt(0)], ['N', 'N', 'n'.codePointAt(0)],
    ['⌨', 'Keyboard', 'keyboard'],
  ];
  // The pad: the moves every game reads (5 stops), then their action keys.
  const kStick = [
    null, ['↑', 'Up', page.UP], null,
    ['←', 'Left', page.LEFT], ['5', 'Stop', '5'.codePointAt(0)], ['→', 'Right', page.RIGHT],
    null, ['↓', 'Down', page.DOWN], null,
  ];
  const kActions = [
    ['Space', 'Space: jump, fire', page.SPACE, 'jump · fire'], ['0', '0: beam or missiles', '0'.codePointAt(0), 'beam'],
    ['X', 'X: shield', 'x'.codePointAt(0), 'shield'], ['Q', 'Q: quit', 'q'.codePointAt(0), 'quit'],
    ['Y', 'Y', 'y'.codePointAt(0)], ['N', 'N', 'n'.codePointAt(0)],
    ['Enter', 'Enter', page.ENTER], ['Esc', 'Escape', page.ESCAPE],
  ];

  function MakeButton(shown, name, note) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = shown;
    button.setAttribute('aria-label', name);
    if (note !== undefined) {
      const small = document.createElement('small');
      small.textContent = note;
      button.appendChild(small);
    }
    // Pressing a button would move the focus and put the phone's keyboard away.
    button.addEventListener('mousedown', function (e) { e.preventDefault(); });
    return button;
  }
  function Send(key) {
    if (key === 'keyboard') { page.ToggleKeyboard(); return; }
    if (key === page.ENTER || key === page.ESCAPE) page.ClearTyping();
    page.Press(key);
  }
  // A touch key: a tap (or Enter or Space on the focused button) presses it.
  function TouchKey(group, shown, name, key, note) {
    const button = MakeButton(shown, name, note);
    button.addEventListener('click', function () { Send(key); });
    group.appendChild(button);
    return button;
  }

  // A held pad button: pressed while any finger (or the mouse) is on it. A
  // finger that slides onto another button presses that one instead.
  function PadButton(group, shown, name, key, note) {
    const button = MakeButton(shown, name, note);
    const on = new Set();
    let release = null;
    function Down(e) {
      e.preventDefault();
      if (e.pointerType !== 'mouse' && button.hasPointerCapture(e.pointerId)) button.releasePointerCapture(e.pointerId);
      if (on.has(e.pointerId)) return;
      on.add(e.pointerId);
      if (on.size > 1) return;
      button.classList.add('held');
      release = page.Hold(key);
    }
    function Up(e) {
      if (!on.delete(e.pointerId) || on.size) return;
      button.classList.remove('held');
      release();
    }
    button.addEventListener('pointerdown', Down);
    button.addEventListener('pointerenter', function (e) { if (e.buttons) Down(e); });  // not a pen hovering
    ['pointerup', 'pointercancel', 'pointerleave'].forEach(function (type) { button.addEventListener(type, Up); });
    // The keyboard's way in: Enter or Space on the focused button.
    button.addEventListener('click', function (e) { if (e.detail === 0) page.Press(key); });
    button.addEventListener('contextmenu', function (e) { e.preventDefault(); });  // a long hold is a hold
    group.appendChild(button);
  }

  const moves = document.getElementById('moves'), fkeys = document.getElementById('fkeys');
  const stick = document.getElementById('stick'), actions = document.getElementById('actions');
  if (!moves) return;
  kMoves.forEach(function (k) { TouchKey(moves, k[0], k[1], k[2]); });
  const fkeyButtons = [];
  for (let n = 1; n <= 10; ++n) fkeyButtons.push(TouchKey(fkeys, 'F' + n, 'F' + n, page.FunctionKey(n), ''));
  kStick.forEach(function (k) {
    if (k) PadButton(stick, k[0], k[1], k[2]);
    else stick.appendChild(document.createElement('span'));
  });
  kActions.forEach(function (k) { PadButton(actions, k[0], k[1], k[2], k[3]); });

  // The F-keys carry the labels of the game's F-key line (row 25: ten fields
  // of eight columns, the key's number then six characters of its text),
  // kept from the last time the game showed it.
  let shown = null;
  Module.gfKeyLine = function (row) {
    if (row === shown) return;
    shown = row;
    const cells = Array.from(row);
    fkeyButtons.forEach(function (button, k) {
      const label = cells.slice(k * 8 + 1, k * 8 + 7).join('').trimEnd();
      button.querySelector('small').textContent = label;
      button.setAttribute('aria-label', 'F' + (k + 1) + (label ? ' ' + label.replace('←', ', Enter') : ''));
    });
  };
})();
