// For screen readers: a live region beside the picture that the game fills
// with what the screen means (plain mode's sentences), and a "Screen
// reader" switch, remembered in the browser, that lets boxes go on without
// a key. Both are made here, so the page's markup stays the picture's. The
// switch is reached by Tab (the first stop on a page of the picture alone,
// where it shows while it has the focus; else among the page's buttons).
(function () {
  const kRemembered = 'gfhike2.screenReader';
  const kKept = 200;
  const kOn = 'Screen reader on: boxes go on by themselves, so nobody has to hunt for the Any key.';
  const kOff = 'Screen reader off: boxes sit and wait for a key again, like they always did.';  // sentences kept in the region; a reader has long read the older ones

  const log = document.createElement('div');
  log.id = 'spoken';
  log.setAttribute('role', 'log');
  log.setAttribute('aria-live', 'polite');
  log.setAttribute('aria-label', 'Game text');
  // Out of sight, not out of the accessibility tree.
  log.style.cssText = 'position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap';

  const label = document.createElement('label');
  label.id = 'screen-reader-switch';
  const kHidden = 'position:fixed;left:0;top:0;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap';
  const kShown = 'position:fixed;left:4px;top:4px;z-index:3;padding:6px;color:#fff;background:#0000aa;font:16px sans-serif';
  const box = document.createElement('input');
  box.type = 'checkbox';
  box.id = 'screen-reader';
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
  // The switch's own keys stay the switch's, not the game's.
  box.addEventListener('keydown', function (e) {
    if (e.key === ' ' || e.key === 'Enter') e.stopPropagation();
  });
  // Tab moves between the page's controls and never reaches the game, so
  // the picture cannot keep the focus.
  window.addEventListener('keydown', function (e) {
    if (e.key === 'Tab' && !e.ctrlKey && !e.altKey && !e.metaKey) e.stopImmediatePropagation();
  }, true);
  box.addEventListener('change', function () {
    try { localStorage.setItem(kRemembered, box.checked ? '1' : '0'); } catch (e) { /* kept for this tab only */ }
    Say(box.checked ? kOn : kOff);
  });

  function Place() {
    const buttons = document.getElementById('page-buttons');
    if (buttons) {
      buttons.prepend(label);
    } else {
      label.style.cssText = kHidden;
      box.addEventListener('focus', function () { label.style.cssText = kShown; });
      box.addEventListener('blur', function () { label.style.cssText = kHidden; });
      document.body.prepend(label);
    }
    document.body.append(log);
    if (box.checked) Say(kOn);
  }
  if (document.body) Place(); else document.addEventListener('DOMContentLoaded', Place);

  Module.gfAnnounce = Say;
  Module.gfScreenReader = function () { return box.checked; };
})();
