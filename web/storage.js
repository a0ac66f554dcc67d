// Runs inside the program's script before it starts: the data folder (XDG_DATA_HOME, where the save file
// and the settings store live) is kept in the browser's IndexedDB. Its contents are read before the game
// starts and written back after every save; a storage the browser refuses leaves the game running on
// memory alone, and the page says once that progress cannot be kept.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/persistent';
  ENV.XDG_DATA_HOME = folder;
  FS.mkdir(folder);
  var refused = function (error) {
    if (Module.storageFailed) Module.storageFailed(error && error.message ? error.message : String(error));
  };
  try {
    FS.mount(IDBFS, {}, folder);
  } catch (error) {
    refused(error);
    return;
  }
  addRunDependency('persistent-data');
  var started = false;
  var start = function () {
    if (started) return;
    started = true;
    removeRunDependency('persistent-data');
  };
  // A browser that never answers (some private modes) must not hold the game back.
  var patience = setTimeout(function () { refused('IndexedDB did not answer'); start(); }, 4000);
  try {
    FS.syncfs(true, function (error) {
      clearTimeout(patience);
      if (error) refused(error);
      start();
    });
  } catch (error) {
    clearTimeout(patience);
    refused(error);
    start();
  }

  // One copy to IndexedDB at a time; writes during a copy are taken by one more copy after it.
  var syncing = false, again = false, failed = false;
  Module.persistDataFolder = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error && !failed) { failed = true; refused(error); }
      if (again) { again = false; Module.persistDataFolder(); }
    });
  };
});
