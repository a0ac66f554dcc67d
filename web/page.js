// The page around the game: the loading bar, messages the player must see (a failed load, storage that
// cannot keep progress), sound unlocked by the first touch and paused while the page is hidden, and the
// phone's back gesture as the game's back key.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('loading-fill');
  const notice = document.getElementById('notice');
  const failure = document.getElementById('failure');

  // The player's language as the game chooses it: Japanese, Korean, Chinese (simplified or traditional),
  // and English for every other.
  function language() {
    const tag = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
    const l = tag.toLowerCase();
    if (l.startsWith('ja')) return 'ja';
    if (l.startsWith('ko')) return 'ko';
    if (/^zh-(hant|tw|hk|mo)/.test(l)) return 'zh-Hant';
    if (l.startsWith('zh')) return 'zh-Hans';
    return 'en';
  }
  const texts = {
    storage: {
      ja: 'このブラウザでは進行状況を保存できません。プレイは続けられますが、ページを閉じると進行状況は失われます。',
      en: 'This browser cannot keep your progress. You can go on playing, but progress is lost when the page closes.',
      'zh-Hans': '此浏览器无法保存进度。您可以继续游戏，但关闭页面后进度将丢失。',
      'zh-Hant': '此瀏覽器無法保存進度。您可以繼續遊戲，但關閉頁面後進度將會遺失。',
      ko: '이 브라우저에서는 진행 상황을 저장할 수 없습니다. 계속 플레이할 수 있지만 페이지를 닫으면 진행 상황이 사라집니다.',
    },
    failed: {
      ja: 'ゲームを開始できませんでした。',
      en: 'The game could not start.',
      'zh-Hans': '游戏无法启动。',
      'zh-Hant': '遊戲無法啟動。',
      ko: '게임을 시작할 수 없습니다.',
    },
    noWasm: {
      ja: 'このブラウザは WebAssembly に対応していないため、ゲームを遊べません。',
      en: 'This browser does not support WebAssembly, which the game needs.',
      'zh-Hans': '此浏览器不支持游戏所需的 WebAssembly。',
      'zh-Hant': '此瀏覽器不支援遊戲所需的 WebAssembly。',
      ko: '이 브라우저는 게임에 필요한 WebAssembly를 지원하지 않습니다.',
    },
    ended: {
      ja: 'ゲームが終了しました。',
      en: 'The game has ended.',
      'zh-Hans': '游戏已结束。',
      'zh-Hant': '遊戲已結束。',
      ko: '게임이 종료되었습니다.',
    },
  };
  const lang = language();
  const say = (key) => texts[key][lang];

  let failed = false;
  // A failure stops the game and says why on the page, never a blank page.
  function fail(key, detail) {
    if (failed) return;
    failed = true;
    loading.hidden = true;
    failure.textContent = say(key) + (detail ? '\n' + detail : '');
    failure.hidden = false;
    console.error('game: ' + (detail || key));
  }

  let storageNoticeShown = false;
  function storageFailed(error) {
    console.warn('game: the browser refused its storage: ' + error);
    if (storageNoticeShown) return;
    storageNoticeShown = true;
    notice.textContent = say('storage');
    notice.hidden = false;
    setTimeout(() => { notice.hidden = true; }, 8000);
  }

  function setProgress(fraction) {
    const percent = Math.round(Math.max(0, Math.min(1, fraction)) * 100);
    fill.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
  }

  // Browsers start sound only from a touch or a key: the first one resumes the game's audio.
  function audioContext() {
    return window.Module && Module.SDL2 && Module.SDL2.audioContext;
  }
  let unlocked = false;
  function unlockAudio() {
    const context = audioContext();
    if (!context) return;
    if (context.state === 'suspended' && !document.hidden) context.resume();
    unlocked = true;
  }
  for (const type of ['touchend', 'pointerup', 'keydown']) {
    window.addEventListener(type, unlockAudio, { capture: true, passive: true });
  }
  // A hidden page is silent at once (its frames stop until it shows again, so the game itself hears of it
  // only then, and then pauses and resumes through its own focus handling).
  document.addEventListener('visibilitychange', () => {
    const context = audioContext();
    if (!context) return;
    if (document.hidden) context.suspend();
    else if (unlocked) context.resume();
  });

  // The phone's back gesture or key: the page keeps one history entry of its own and turns each step
  // back into the game's back key.
  history.pushState({ game: true }, '');
  window.addEventListener('popstate', () => {
    history.pushState({ game: true }, '');
    if (window.Module && Module.calledRun) Module._page_back();
  });

  function commandLine() {
    const args = [];
    for (const [name, value] of new URLSearchParams(location.search)) {
      args.push('--' + name);
      if (value !== '') args.push(value);
    }
    return args;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('noWasm');
    return;
  }

  window.gameFrames = 0;  // frames the game has run, for the browser tests
  window.Module = {
    canvas: canvas,
    // The address's query is the game's command line: "?scene=Stage2&lang=en" runs "--scene Stage2 --lang en".
    arguments: commandLine(),
    // The data download reports "…(done/total)"; the bar shows it.
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m && Number(m[2]) > 0) setProgress(Number(m[1]) / Number(m[2]));
    },
    monitorRunDependencies() {},
    // Each frame of the game's loop; the first drawn one takes the loading bar away.
    postMainLoop() {
      if (++window.gameFrames === 1) {
        window.gameFirstFrameMs = performance.now();  // since the page began to load
        setProgress(1);
        loading.hidden = true;
      }
    },
    storageFailed: storageFailed,
    print(text) { console.log(text); },
    // The game's error lines (its log's errors) are the console's errors.
    printErr(text) { console.error(text); },
    onAbort(what) { fail('failed', String(what)); },
    onExit(code) { if (code !== 0) fail('failed', 'exit code ' + code); else fail('ended'); },
  };
  window.addEventListener('error', (event) => fail('failed', event.message));
  window.addEventListener('unhandledrejection', (event) => fail('failed', String(event.reason)));

  const script = document.createElement('script');
  script.src = 'game.js';
  script.onerror = () => fail('failed', 'game.js could not be loaded');
  document.body.appendChild(script);
})();
