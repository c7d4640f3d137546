// An independent ephemeris for the instrument view's test: reads a JSON list
// of questions on standard input and answers each with the altitude and
// azimuth (degrees, geometric: no refraction) of the Sun or of a star of
// J2000 place, for an instant (ISO, UTC) and a place; or with the instants
// of sunrise and sunset after a given instant (the upper limb, standard
// refraction). Uses the astronomy-engine package (test-only dependency).
"use strict";
const Astronomy = require("astronomy-engine");

function answer(question) {
  const time = Astronomy.MakeTime(new Date(question.time));
  const observer = new Astronomy.Observer(question.latitude, question.longitude, 0);
  if (question.kind === "riseset") {
    // The date's sunset is the one after its sunrise, which may fall after
    // the next midnight (a northern summer); the evening before may set just
    // after this one.
    const rise = Astronomy.SearchRiseSet(Astronomy.Body.Sun, observer, +1, time, 2);
    const set = Astronomy.SearchRiseSet(Astronomy.Body.Sun, observer, -1, rise ? rise.date : time, 2);
    return { rise: rise ? rise.date.toISOString() : null, set: set ? set.date.toISOString() : null };
  }
  let body = Astronomy.Body.Sun;
  if (question.kind === "star") {
    body = Astronomy.Body.Star1;
    Astronomy.DefineStar(body, question.ra / 15, question.dec, 1000);
  }
  const equator = Astronomy.Equator(body, time, observer, true, true);
  const horizon = Astronomy.Horizon(time, observer, equator.ra, equator.dec);
  return { altitude: horizon.altitude, azimuth: horizon.azimuth };
}

let input = "";
process.stdin.on("data", (chunk) => (input += chunk));
process.stdin.on("end", () => process.stdout.write(JSON.stringify(JSON.parse(input).map(answer))));
