// An independent almanac for the guide's sweep test: reads a JSON list of
// questions on standard input, each a place (latitude, longitude, IANA zone)
// and a local date (year, month, day), and answers with sunrise and sunset
// on that local date as the zone's clock shows them (the sun's upper limb,
// standard refraction); with a star (ra, dec: degrees, J2000), an altitude
// and a direction (+1 rising, -1 setting), also the first moment after the
// date's local noon that the star's centre passes that geometric altitude.
// Uses the astronomy-engine package for the sky and the runtime's Intl
// time-zone data (ICU's own, not the system's zone files) for the clock.
"use strict";
const Astronomy = require("astronomy-engine");

// The zone's offset from UTC at an instant, minutes.
function offsetMinutes(zone, instant) {
  const parts = new Intl.DateTimeFormat("en-US", { timeZone: zone, timeZoneName: "longOffset" })
    .formatToParts(instant).find((p) => p.type === "timeZoneName").value;  // "GMT+05:45", "GMT"
  const m = /GMT([+-])(\d\d):(\d\d)/.exec(parts);
  return m ? (m[1] === "-" ? -1 : 1) * (Number(m[2]) * 60 + Number(m[3])) : 0;
}

// The local clock of an instant: the date and the minutes after its midnight.
function clock(zone, instant) {
  const offset = offsetMinutes(zone, instant);
  const local = new Date(instant.getTime() + offset * 60000);
  return {
    year: local.getUTCFullYear(), month: local.getUTCMonth() + 1, day: local.getUTCDate(),
    minutes: local.getUTCHours() * 60 + local.getUTCMinutes() + local.getUTCSeconds() / 60, offset,
  };
}

function answer(q) {
  // The instant of the local midnight that starts the date.
  let start = new Date(Date.UTC(q.year, q.month - 1, q.day));
  start.setUTCFullYear(q.year);  // years before 100 and the like
  for (let k = 0; k < 3; ++k)
    start = new Date(Date.UTC(q.year, q.month - 1, q.day) - offsetMinutes(q.zone, start) * 60000);
  const observer = new Astronomy.Observer(q.latitude, q.longitude, 0);
  const time = Astronomy.MakeTime(start);
  // The day's sunset is the first after its sunrise: in the white nights the
  // sunset of the day before falls after this date's midnight.
  const rise = Astronomy.SearchRiseSet(Astronomy.Body.Sun, observer, +1, time, 1);
  const set = Astronomy.SearchRiseSet(Astronomy.Body.Sun, observer, -1, rise ? rise.AddDays(1 / 1440) : time, 1);
  const result = { rise: rise ? clock(q.zone, rise.date) : null, set: set ? clock(q.zone, set.date) : null };
  if (q.star) {
    Astronomy.DefineStar(Astronomy.Body.Star1, q.star.ra / 15, q.star.dec, 1000);
    const noon = Astronomy.MakeTime(new Date(start.getTime() + 12 * 3600000));
    const found = Astronomy.SearchAltitude(Astronomy.Body.Star1, observer, q.star.direction, noon, 1, q.star.altitude);
    result.star = found ? clock(q.zone, found.date) : null;
  }
  return result;
}

let input = "";
process.stdin.on("data", (chunk) => (input += chunk));
process.stdin.on("end", () => process.stdout.write(JSON.stringify(JSON.parse(input).map(answer))));
