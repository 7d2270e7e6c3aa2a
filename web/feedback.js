// The haptic cues in a page: a vibration where the browser has one. The sounds of the work are
// web/sound.js's, behind the game's own sound switch, so a cue is felt here, never heard.
(function () {
  if (typeof window === 'undefined') return;  // a worker of the threaded build has no page
  var SOFT_IMPACT = 0;
  Module['whittleHapticCount'] = 0;
  Module['whittleHaptic'] = function (pattern) {
    Module['whittleHapticCount']++;
    if (navigator.vibrate) navigator.vibrate(pattern === SOFT_IMPACT ? 10 : [15, 60, 25]);
  };
})();
