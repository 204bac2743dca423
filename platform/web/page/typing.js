// SPDX-License-Identifier: GPL-3.0-or-later
// Typing on a touch screen. A canvas never brings up a phone's keyboard, so
// an invisible text input lies over the picture: a tap focuses it, and what
// the keyboard puts into it reaches the game as the keys a desktop keyboard
// would give. Phone keyboards rarely say which key was pressed (keydown
// 229), compose words before committing them, correct them afterwards and
// type whole words at once, so the input's text is the truth: whenever it
// changes, the game gets Backspaces back to where the old text and the new
// part, then the new characters.
(function () {
  'use strict';
  const page = Module.gfPage;
  const input = document.getElementById('typing');
  if (!input) return;
  let sent = [];        // the input's characters the game has been given
  let composing = false;
  let clearWhenComposed = false;
  const kLongest = 200;  // a text that long without an Enter is let go

  function Catch() {
    const now = Array.from(input.value);
    let same = 0;
    while (same < sent.length && same < now.length && sent[same] === now[same]) ++same;
    for (let i = same; i < sent.length; ++i) page.Press(page.BACKSPACE);
    for (let i = same; i < now.length; ++i) page.Press(now[i].codePointAt(0));
    sent = now;
  }
  // A new line starts with a clear input, so a correction never reaches back
  // into text the game has finished with.
  function Clear() {
    if (composing) {
      clearWhenComposed = true;  // a keyboard's word is its own until it lets go
      return;
    }
    sent = [];
    input.value = '';
  }
  page.ClearTyping = Clear;
  // Keys that arrive as input events are left to them; the rest are the
  // keyboard's (see keys.js).
  page.TypedByInput = function (e) {
    if (e.key === 'Backspace') return input.value.length > 0;  // the input deletes, then says so
    if (e.ctrlKey || e.metaKey) return true;                    // paste and the like
    return [...e.key].length === 1;                             // a character
  };

  input.addEventListener('compositionstart', function () { composing = true; });
  input.addEventListener('compositionend', function () {
    composing = false;
    Catch();
    if (clearWhenComposed) {
      clearWhenComposed = false;
      Clear();
    }
  });
  input.addEventListener('input', function () {
    Catch();
    if (!composing && sent.length > kLongest) Clear();
  });
  input.addEventListener('keydown', function (e) {
    if (e.key === 'Enter' || e.key === 'Escape') {
      Catch();  // a word still being composed is the line's
      Clear();
    }
  }, true);
  // Keyboards that only say "Enter" through the form (no keydown): the form
  // is sent, and that is the Enter.
  document.getElementById('typing-form').addEventListener('submit', function (e) {
    e.preventDefault();
    Catch();
    Clear();
    page.Press(page.ENTER);
  });

  // The keyboard button: brings the keyboard up, or puts it away.
  page.ToggleKeyboard = function () {
    if (document.activeElement === input) input.blur();
    else input.focus();
  };
  page.TypingFocused = function () { return document.activeElement === input; };
})();
