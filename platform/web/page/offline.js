// SPDX-License-Identifier: GPL-3.0-or-later
// The page plays with the network gone: a service worker (sw.js) keeps
// its files after the first visit. Only a page served over the web (or from
// this machine) may have one.
(function () {
  'use strict';
  if (!('serviceWorker' in navigator) || !window.isSecureContext || location.protocol === 'file:') return;
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('sw.js').catch(function () {});  // without it the page plays online
  });
})();
