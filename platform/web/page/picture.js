// SPDX-License-Identifier: GPL-3.0-or-later
// The picture and the page around it. The frame the game draws (640 x 400
// text, or a graphics screen's size) is put on a canvas of its own, then
// stretched to the 4:3 picture without smoothing: the same pixels as the
// window. The page is laid out in the part of the tab the player can see
// (the visual viewport), so a phone's keyboard never hides the picture and
// the command line on it.
(function () {
  'use strict';
  const page = Module.gfPage;
  const kKeyRow = 58;          // one row of touch keys, kept under the picture
  const kButtonsRow = 58;      // the page's buttons, under the picture on a desktop
  const kKeyColumn = 150;      // a column of touch keys beside the picture
  const kButtonsColumn = 150;  // the page's buttons beside it on a desktop
  const Element = function (id) { return document.getElementById(id); };

  const source = document.createElement('canvas');
  const sourceContext = source.getContext('2d');
  let image = null;
  let room = { w: 640, h: 480, touch: false };  // CSS pixels the picture may fill

  // The picture in device pixels: whole steps of 640 x 480 on a desktop,
  // where the room allows; all of the width (or height) on a touch screen,
  // where the keys need the rest.
  function PictureSize() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.floor(room.w * ratio), h = Math.floor(room.h * ratio);
    const k = Math.min(Math.floor(w / 640), Math.floor(h / 480));
    if (k >= 1 && !room.touch) return [640 * k, 480 * k, ratio];
    const pw = Math.max(4, Math.min(w, Math.floor(h * 4 / 3)));
    return [pw, Math.floor(pw * 3 / 4), ratio];
  }
  function Place(element, x, y, w, h) {
    Object.assign(element.style, { left: x + 'px', top: y + 'px', width: w + 'px', height: h === null ? 'auto' : h + 'px' });
  }
  function Layout() {
    const whole = Element('page'), picture = Element('picture'), left = Element('left'), right = Element('right');
    if (!whole) return;
    const view = window.visualViewport;
    const W = view ? view.width : window.innerWidth, H = view ? view.height : window.innerHeight;
    Place(whole, view ? view.offsetLeft : 0, view ? view.offsetTop : 0, W, H);
    const touch = document.body.classList.contains('touch');
    const landscape = W > H;
    document.body.classList.toggle('landscape', landscape);
    if (landscape) {
      const side = touch ? Math.max(kKeyColumn, (W - H * 4 / 3) / 2) : 0;
      room = { w: Math.max(0, W - 2 * side - (touch ? 0 : kButtonsColumn)), h: H, touch };
    } else {
      room = { w: W, h: Math.max(0, H - (touch ? kKeyRow : kButtonsRow)), touch };
    }
    const [pw, ph, ratio] = PictureSize();
    const cw = pw / ratio, ch = ph / ratio;
    if (landscape) {
      const side = (W - room.w - (touch ? 0 : kButtonsColumn)) / 2;
      Place(picture, side + (room.w - cw) / 2, (H - ch) / 2, cw, ch);
      Place(left, 0, 0, side, H);
      Place(right, side + room.w, 0, W - side - room.w, H);
      left.style.maxHeight = '';
    } else {
      Place(picture, (W - cw) / 2, 0, cw, ch);
      // Under the picture: the keys that move and enter first, then the rest,
      // scrolled when the keyboard leaves little room.
      Place(left, 0, ch, W, null);
      left.style.maxHeight = (H - ch) + 'px';
      const below = ch + left.offsetHeight;
      Place(right, 0, below, W, Math.max(0, H - below));
    }
    Show();
  }
  page.Layout = Layout;

  function Show() {
    const canvas = Element('screen');
    if (!canvas || !image) return;
    const [w, h] = PictureSize();
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    const c = canvas.getContext('2d');
    c.imageSmoothingEnabled = false;
    c.drawImage(source, 0, 0, w, h);
  }
  Module.gfDraw = function (pixels, width, height, graphics) {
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
    if (document.body.classList.contains('graphics') !== graphics) {
      document.body.classList.toggle('graphics', graphics);  // the arcade's pad in place of the keys
      Layout();
    } else {
      Show();
    }
  };
  // A pixel of the last frame as 0xRRGGBB, for the page's tests.
  Module.gfPixel = function (x, y) {
    const i = (y * image.width + x) * 4;
    return (image.data[i] << 16) | (image.data[i + 1] << 8) | image.data[i + 2];
  };

  // A touch screen gets the touch keys; so does any tab touched at all.
  function TouchScreen() {
    if (document.body.classList.contains('touch')) return;
    document.body.classList.add('touch');
    Layout();
  }
  if (navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches) {
    document.addEventListener('DOMContentLoaded', TouchScreen);
  }
  window.addEventListener('touchstart', TouchScreen, { passive: true, capture: true });
  window.addEventListener('resize', Layout);
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', Layout);
    window.visualViewport.addEventListener('scroll', Layout);
  }
  document.addEventListener('DOMContentLoaded', Layout);

  // --- fullscreen --------------------------------------------------------
  document.addEventListener('DOMContentLoaded', function () {
    const button = Element('fullscreen');
    if (!button || !document.fullscreenEnabled) return;  // phones that cannot keep it hidden
    button.hidden = false;
    button.addEventListener('click', function () {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen().catch(function () {});
    });
    document.addEventListener('fullscreenchange', function () {
      button.textContent = document.fullscreenElement ? 'Leave fullscreen' : 'Fullscreen';
    });
  });
})();
