// The sounds of the work in a page. The game hands over each sound's samples once; they play
// through Web Audio, whose context the browser lets start only inside the player's first touch.
// Every cue starts at once over those still sounding; a stroke asked for in every frame restarts
// at most once per its gap.
(function () {
  if (typeof window === 'undefined') return;  // a worker of the threaded build has no page
  var audio = null, samples = [], buffers = [], gaps = [], started = [];
  function unlock() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (!audio) audio = new Context();
    if (audio.state === 'suspended') audio.resume();
  }
  ['touchstart', 'pointerdown', 'keydown'].forEach(function (name) {
    window.addEventListener(name, unlock, { capture: true, passive: true });
  });

  Module['whittleSoundCount'] = 0;
  Module['whittleSoundSamples'] = function (cue, floats, rate, gapSamples) {
    samples[cue] = { floats: floats, rate: rate };
    gaps[cue] = gapSamples / rate;
    buffers[cue] = null;
  };
  function buffer(cue) {
    if (!buffers[cue] && samples[cue] && samples[cue].floats.length) {
      var s = samples[cue], b = audio.createBuffer(1, s.floats.length, s.rate);
      b.getChannelData(0).set(s.floats);
      buffers[cue] = b;
    }
    return buffers[cue];
  }
  Module['whittleSound'] = function (cue) {
    Module['whittleSoundCount']++;
    if (!audio || audio.state !== 'running') return;
    var now = audio.currentTime;
    if (started[cue] !== undefined && now - started[cue] < gaps[cue]) return;
    var b = buffer(cue);
    if (!b) return;
    started[cue] = now;
    var source = audio.createBufferSource();
    source.buffer = b;
    source.connect(audio.destination);
    source.start(now);
  };
})();
