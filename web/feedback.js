// The haptic cues in a page: a vibration where the browser has one, and a click through Web
// Audio, whose context may only start inside a user's gesture.
(function () {
  if (typeof window === 'undefined') return;  // a worker of the threaded build has no page
  var audio = null;
  function unlockAudio() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (!audio) audio = new Context();
    if (audio.state === 'suspended') audio.resume();
  }
  ['touchstart', 'pointerdown', 'keydown'].forEach(function (name) {
    window.addEventListener(name, unlockAudio, { capture: true, passive: true });
  });

  function tone(start, seconds, hertz, loudness) {
    var oscillator = audio.createOscillator(), gain = audio.createGain();
    oscillator.frequency.value = hertz;
    gain.gain.setValueAtTime(0.0001, start);
    gain.gain.exponentialRampToValueAtTime(loudness, start + 0.004);
    gain.gain.exponentialRampToValueAtTime(0.0001, start + seconds);
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start(start);
    oscillator.stop(start + seconds + 0.01);
  }

  var SOFT_IMPACT = 0;
  Module['whittleHapticCount'] = 0;
  Module['whittleHaptic'] = function (pattern) {
    Module['whittleHapticCount']++;
    if (navigator.vibrate) navigator.vibrate(pattern === SOFT_IMPACT ? 10 : [15, 60, 25]);
    if (!audio || audio.state !== 'running') return;
    var now = audio.currentTime;
    if (pattern === SOFT_IMPACT) tone(now, 0.04, 180, 0.25);
    else { tone(now, 0.12, 660, 0.2); tone(now + 0.1, 0.18, 990, 0.2); }
  };
})();
