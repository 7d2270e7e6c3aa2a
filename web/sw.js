// The page's service worker (tools/pack_web.py writes it into the build as whittle-sw.js, with
// the cache named after the build's files). It stores the game when installed and asks the
// network first, so a new build plays as soon as it is there, and serves the stored copy when
// there is no network. Asking costs little: the worker sends the stored copy's tag, and the
// server answers "not modified" while the file is the same.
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
  const stored = await cache.match(name);
  const tag = stored && stored.headers.get('ETag');
  try {
    // With a tag of its own the request bypasses the browser's cache, and a 304 comes back as is.
    const response = tag ? await fetch(request.url, { headers: { 'If-None-Match': tag }, credentials: 'same-origin' })
                         : await fetch(request);
    if (response.status === 304 && stored) return stored;
    if (response.ok && response.type === 'basic' && response.headers.get('ETag')) await cache.put(name, response.clone());
    return response;
  } catch (offline) {
    if (stored) return stored;
    throw offline;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});
