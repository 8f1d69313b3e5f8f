// The calculator page: the main window's Calculate command on the engine in
// WebAssembly (zelovit_calculator.js). The texts the page shows beyond its
// labels (the result texts, the error box's message) are the engine's own.
"use strict";

(function () {
  const fields = Array.from({ length: 12 }, (_, k) => document.getElementById("E" + (k + 1)));
  const slots = Array.from({ length: 15 }, (_, k) => document.getElementById("L" + (20 + k)));
  const adequateBanner = document.getElementById("StaticText1");
  const otherCoreBanner = document.getElementById("StaticText2");
  const tooSmallBanner = document.getElementById("StaticText3");
  const verdictRegion = document.getElementById("verdict");
  const errorBox = document.getElementById("error-box");
  const errorText = document.getElementById("error-text");
  const form = document.getElementById("design");

  // The decimal separator, by the desktop's rule: the user's locale's (here the
  // browser's language), "." when it is not exactly one single-byte character.
  // Read again when the browser's languages change, as the desktop reads it
  // again when the regional settings change.
  function localeSeparator() {
    try {
      const parts = new Intl.NumberFormat(navigator.languages || navigator.language).formatToParts(1.5);
      const decimal = parts.find((part) => part.type === "decimal");
      if (decimal && decimal.value.length === 1 && decimal.value.charCodeAt(0) < 0x80) return decimal.value;
    } catch (error) {
      // An unknown language: the fallback below.
    }
    return ".";
  }
  let separator = localeSeparator();
  window.addEventListener("languagechange", () => {
    separator = localeSeparator();
  });

  // A field's accessible name: its row's caption, and in a row of three its
  // place as its hint says it ("…, В, первое напряжение").
  const hintStart = "Данные, необходимые для расчёта. ";
  for (const field of fields) {
    const caption = document.getElementById(field.closest("[aria-labelledby]").getAttribute("aria-labelledby"));
    let name = caption.textContent;
    if (field.title.startsWith(hintStart)) {
      let place = field.title.slice(hintStart.length).replace(/\.$/, "");
      place = place.charAt(0).toLowerCase() + place.slice(1);
      name += ", " + place;
    }
    field.setAttribute("aria-label", name);
  }

  // A field that gets the focus other than by the mouse has its whole text
  // selected, so that the first key typed replaces it.
  let pointerDown = false;
  document.addEventListener("mousedown", () => {
    pointerDown = true;
  }, true);
  document.addEventListener("mouseup", () => {
    pointerDown = false;
  }, true);
  for (const field of fields) {
    field.addEventListener("focus", () => {
      if (!pointerDown) field.select();
    });
  }

  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  let engine = null;

  // The engine's answer for the twelve texts, as zelovit_calculator.cpp writes it.
  function askEngine(texts) {
    const bytes = texts.map((text) => encoder.encode(text));
    const total = bytes.reduce((sum, b) => sum + b.length, 0);
    const textsAt = engine._malloc(total + 1);
    const lengthsAt = engine._malloc(4 * bytes.length);
    let at = textsAt;
    bytes.forEach((b, k) => {
      engine.HEAPU8.set(b, at);
      at += b.length;
      engine.HEAP32[(lengthsAt >> 2) + k] = b.length;
    });
    const answerAt = engine._zelovit_calculate(textsAt, lengthsAt, separator.charCodeAt(0));
    const answer = decoder.decode(engine.HEAPU8.subarray(answerAt, answerAt + engine._zelovit_answer_size()));
    engine._free(textsAt);
    engine._free(lengthsAt);
    return answer;
  }

  function verdictText() {
    return [adequateBanner, tooSmallBanner, otherCoreBanner]
      .filter((banner) => !banner.hidden)
      .map((banner) => banner.textContent)
      .join("\n");
  }

  function announce(text) {
    // Emptied first, so that the same verdict twice is said twice.
    verdictRegion.textContent = "";
    window.setTimeout(() => {
      verdictRegion.textContent = text;
    }, 50);
  }

  let focusBeforeBox = null;
  function showErrorBox(message) {
    focusBeforeBox = document.activeElement;
    errorText.textContent = message;
    errorBox.showModal();
    document.getElementById("error-ok").focus();
  }
  errorBox.addEventListener("close", () => {
    if (focusBeforeBox && focusBeforeBox.focus) focusBeforeBox.focus();
  });

  // The Calculate command: what the window shows after each outcome.
  function calculate() {
    const answer = askEngine(fields.map((field) => field.value));
    const lines = answer.split("\n");
    if (lines[0] === "too_small") {
      otherCoreBanner.hidden = false;
      tooSmallBanner.hidden = false;
      adequateBanner.hidden = true;
      for (const slot of slots) slot.hidden = true;  // their texts stay
      announce(verdictText());
      return;
    }
    if (lines[0] === "error") {
      // A fault in the windings comes after the red banners were hidden; an
      // earlier result and its green banner stay as they were.
      if (lines[1] === "windings") {
        otherCoreBanner.hidden = true;
        tooSmallBanner.hidden = true;
      }
      showErrorBox(lines.slice(2).join("\n"));
      return;
    }
    otherCoreBanner.hidden = true;
    tooSmallBanner.hidden = true;
    slots.forEach((slot, k) => {
      slot.hidden = false;
      slot.textContent = lines[1 + k];
    });
    adequateBanner.hidden = false;
    announce(verdictText());
  }

  form.addEventListener("submit", (event) => {
    event.preventDefault();
    if (engine) calculate();
  });

  createZelovitCalculator().then((module) => {
    engine = module;
    document.body.dataset.ready = "true";
  });

  fields[0].focus();

  // Offline once loaded: where the page is served over http(s), a service
  // worker keeps its files (file:// has none, and needs none).
  if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
    navigator.serviceWorker.register("service-worker.js").catch(() => {});
  }
})();
