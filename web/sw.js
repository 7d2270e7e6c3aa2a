// The page's service worker (tools/pack_web.py writes it into the build as whittle-sw.js, with
// the cache named after the build's files). It stores the game when installed and serves the
// network's answer first, so a new build plays as soon as it is there, and the stored copy when
// there is no network. Asking the network again costs little: the server answers "not modified".
const CACHE = '@CACHE@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

// An older build's cache goes once this build's worker takes over.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('whittle-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page's query only sets up a run (frame time, seed); the files are the same.
function storedName(request) {
  const url = new URL(request.url);
  url.search = '';
  if (url.pathname.endsWith('/')) url.pathname += 'whittle.html';
  return url.href;
}

async function answer(request) {
  const cache = await caches.open(CACHE);
  const name = storedName(request);
  try {
    const response = await fetch(request);
    if (response.ok && response.type === 'basic') {
      const stored = await cache.match(name);
      const tag = response.headers.get('ETag');
      if (!stored || !tag || stored.headers.get('ETag') !== tag) await cache.put(name, response.clone());
    }
    return response;
  } catch (offline) {
    const stored = await cache.match(name);
    if (stored) return stored;
    throw offline;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});
