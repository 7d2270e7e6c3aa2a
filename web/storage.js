// The data folder (settings, analytics) is IndexedDB: read in before main, written back after
// every finished write. Writes that come while a sync runs are folded into one more sync.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('whittle-storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('whittle: the stored progress could not be read: ' + error);
    removeRunDependency('whittle-storage');
  });
});

Module['whittleStorage'] = { running: false, again: false, synced: 0, failed: 0 };
Module['whittlePersist'] = function () {
  var state = Module['whittleStorage'];
  if (state.running) { state.again = true; return; }
  state.running = true;
  FS.syncfs(false, function (error) {
    state.running = false;
    if (error) { state.failed++; console.error('whittle: the progress could not be stored: ' + error); }
    else state.synced++;
    if (state.again) { state.again = false; Module['whittlePersist'](); }
  });
};
// True once every write so far is in IndexedDB.
Module['whittleStored'] = function () {
  var state = Module['whittleStorage'];
  return !state.running && !state.again;
};
