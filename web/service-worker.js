// Keeps the page's files, so that it opens and calculates offline once loaded.
// A new build changes the cache's name (scripts/web writes it), and the old one goes.
"use strict";

const cacheName = "zelovit-BUILD";
const files = ["./", "index.html", "style.css", "page.js", "zelovit_calculator.js", "schematic.svg", "icon.svg"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.match(event.request).then((kept) => kept || fetch(event.request)));
});
