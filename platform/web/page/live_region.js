// SPDX-License-Identifier: GPL-3.0-or-later
// For screen readers: a live region beside the picture that the game fills
// with what the screen means (plain mode's sentences), and a "Screen
// reader" switch, remembered in the browser, that lets boxes go on without
// a key. Both are made here; the switch goes first among the page's buttons.
(function () {
  const kRemembered = 'gfhike2.screenReader';
  const kKept = 200;  // sentences kept in the region; a reader has long read the older ones
  const kOn = 'Screen reader on: boxes go on by themselves, so nobody has to hunt for the Any key.';
  const kOff = 'Screen reader off: boxes sit and wait for a key again, like they always did.';

  const log = document.createElement('div');
  log.id = 'spoken';
  log.setAttribute('role', 'log');
  log.setAttribute('aria-live', 'polite');
  log.setAttribute('aria-label', 'Game text');
  // Out of sight, not out of the accessibility tree.
  log.style.cssText = 'position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap';

  const label = document.createElement('label');
  label.id = 'screen-reader-switch';
  label.style.cssText = 'display:flex;align-items:center;gap:6px;min-height:46px;padding:2px 6px;box-sizing:border-box;' +
    'color:#fff;background:#333;border:2px solid #aaa;border-radius:6px;font:16px sans-serif';  // as the buttons beside it
  const box = document.createElement('input');
  box.type = 'checkbox';
  box.id = 'screen-reader';
  box.style.cssText = 'width:24px;height:24px;margin:0';
  label.append(box, ' Screen reader');
  function Remembered() {
    try { return localStorage.getItem(kRemembered) === '1'; } catch (e) { return false; }
  }
  box.checked = Remembered();

  function Say(text) {
    const line = document.createElement('p');
    line.style.margin = '0';
    line.textContent = text;
    log.append(line);
    while (log.childElementCount > kKept) log.firstElementChild.remove();
  }
  box.addEventListener('change', function () {
    try { localStorage.setItem(kRemembered, box.checked ? '1' : '0'); } catch (e) { /* kept for this tab only */ }
    Say(box.checked ? kOn : kOff);
  });

  function Place() {
    document.getElementById('page-buttons').prepend(label);
    document.body.append(log);
    if (box.checked) Say(kOn);
  }
  if (document.body) Place(); else document.addEventListener('DOMContentLoaded', Place);

  Module.gfAnnounce = Say;
  Module.gfScreenReader = function () { return box.checked; };
})();
