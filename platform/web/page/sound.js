// SPDX-License-Identifier: GPL-3.0-or-later
// The PC speaker as Web Audio square waves. Browsers start sound only after
// the player has done something: the first key or touch makes the context.
(function () {
  'use strict';
  let audio = null;
  Module.gfTones = 0;  // tones sounded, for the page's tests
  function StartAudio() {
    if (audio === null) {
      try { audio = new AudioContext(); } catch (e) { audio = false; }
    } else if (audio && audio.state === 'suspended') {
      audio.resume();
    }
  }
  Module.gfPage.onFirstKey.push(StartAudio);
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
})();
