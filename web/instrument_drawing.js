// The instrument view's picture: the mater front with its plate, the rete on
// its film and the rule, each painted from the kit's pages into a layer of
// its own once per change of the options (paintLayers), and a frame that
// turns the rete and the rule over the plate (compose). Loaded with the whole
// module, before instrument.js, which holds the view's controls and readouts.
"use strict";

const instrumentDrawing = (() => {
  // The page's geometry, in page points of the A4 sheet (origin at the lower
  // left, y up); one plate unit is 144 points.
  const POINTS_PER_UNIT = 144;
  const PIVOT = { x: 297.5, y: 421 }; // the pivot of the mater and the rete on A4
  const VIEW_RADIUS = 2.2; // plate units shown about the pivot: the mater disc (1.954) and its hanging ring
  const DISC_RADIUS = 1.96; // plate units: the mater disc (1.954) and its edge's line; the page around it is left out
  const THRONE_CENTRE = 2.024; // plate units above the pivot: the revised disc's hanging ring
  const THRONE_RADIUS = 0.125; // plate units: the ring (0.12) and its line
  const RETE_RADIUS = 1.675; // plate units: the rete's outer circle (1.67) and its line
  const STRIP_CENTRE = { x: 297.5, y: 61 }; // the hole of the lower rule strip of the mater front, page points
  // The outline of the rule strip about its hole (plate units): the reading
  // edge through the hole, the arm with the declination scale to the right.
  const STRIP_OUTLINE = [[0.26, 0], [1.954, 0], [1.754, 0.2], [-0.06, 0.2], [-0.26, 0], [-1.954, 0], [-1.754, -0.2],
    [0.06, -0.2]];

  // Paints a page's lines and texts with the page point `centre` at the
  // middle of the context's canvas, `scale` pixels per point, with the
  // page's own painters (preview.js).
  function paintCommands(context, commands, centre, scale) {
    const half = context.canvas.width / 2;
    const shiftX = half - centre.x * scale;
    context.lineCap = "butt";
    paintLines(context, commands.lines, 0, commands.lines.length, scale, centre.y, shiftX, half);
    paintTexts(context, commands, scale, centre.y, shiftX, half);
  }

  function layer(size) {
    const canvas = document.createElement("canvas");
    canvas.width = size;
    canvas.height = size;
    return canvas;
  }

  function circle(context, radius) {
    const half = context.canvas.width / 2;
    context.beginPath();
    context.arc(half, half, radius, 0, 2 * Math.PI);
  }

  // The layers of a view `size` device pixels square, from what the mater
  // front and the rete pages draw (drawKitPreview, on A4: the pivot in the
  // middle of the sheet; the parts are the same on every paper). The mater
  // disc is painted into `plate`, the canvas under the picture (it does not
  // turn); the rete and the rule into canvases of their own. Returns
  // { plate, rete, rule, size, scale (device pixels per page point) }.
  function paintLayers(plate, mater, rete, size, { revised, south }) {
    const scale = size / 2 / (VIEW_RADIUS * POINTS_PER_UNIT); // pixels per point
    const half = size / 2;
    const unit = POINTS_PER_UNIT * scale;

    // The mater front: the disc with the plate, clipped from its page.
    plate.width = size;
    plate.height = size;
    let context = plate.getContext("2d");
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, size, size);
    circle(context, DISC_RADIUS * POINTS_PER_UNIT * scale);
    if (revised) {
      // The hanging ring above the disc, part of the revised disc's outline.
      context.moveTo(half + THRONE_RADIUS * unit, half - THRONE_CENTRE * unit);
      context.arc(half, half - THRONE_CENTRE * unit, THRONE_RADIUS * unit, 0, 2 * Math.PI);
    }
    context.fillStyle = "#fffdf7";
    context.fill();
    context.clip();
    paintCommands(context, mater, PIVOT, scale);

    // The rete on its film: a faint tint inside its outer circle, the lines
    // over it, nothing outside.
    const reteLayer = layer(size);
    context = reteLayer.getContext("2d");
    circle(context, RETE_RADIUS * POINTS_PER_UNIT * scale);
    context.fillStyle = "rgba(120, 170, 220, 0.12)";
    context.fill();
    context.clip();
    paintCommands(context, rete, PIVOT, scale);

    // The rule: the mater front's lower strip with its declination scale,
    // its hole at the middle of its layer (mirrored on a southern page).
    const rule = layer(size);
    context = rule.getContext("2d");
    const mirror = south ? -1 : 1;
    const outline = () => {
      context.beginPath();
      STRIP_OUTLINE.forEach(([u, v], at) => {
        const x = half + mirror * u * unit;
        const y = half - v * unit;
        if (at === 0) context.moveTo(x, y);
        else context.lineTo(x, y);
      });
      context.closePath();
    };
    outline();
    context.fillStyle = "rgba(255, 250, 235, 0.9)";
    context.fill();
    context.save();
    context.clip();
    paintCommands(context, mater, STRIP_CENTRE, scale);
    context.restore();
    outline();
    context.strokeStyle = "#333";
    context.lineWidth = Math.max(1, 0.5 * scale);
    context.stroke();
    return { plate, rete: reteLayer, rule, size, scale };
  }

  // Page degrees (counter-clockwise) the rete is turned by: the meridian's
  // right ascension at the top of the plate; the southern rete is drawn in a
  // mirror and turns the other way.
  function reteAngle(readout, south) {
    return south ? readout.meridian2000 - 90 : 90 - readout.meridian2000;
  }

  // Page degrees of the direction of a right ascension on the turned rete.
  function directionOf(rightAscension, readout, south) {
    return south ? 180 - rightAscension + reteAngle(readout, south) : rightAscension + reteAngle(readout, south);
  }

  // One frame on `context`: the rete turned over the plate as the readout
  // has it, the rule over both at `ruleDegrees` (page degrees), and the Sun
  // on the rete's ecliptic.
  function compose(context, layers, readout, ruleDegrees, south) {
    const size = layers.size;
    const half = size / 2;
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, size, size);
    const turnAbout = (pageDegrees, image) => {
      const radians = (-pageDegrees * Math.PI) / 180; // the screen's y runs down
      const c = Math.cos(radians);
      const s = Math.sin(radians);
      context.setTransform(c, s, -s, c, half - c * half + s * half, half - s * half - c * half);
      context.drawImage(image, 0, 0);
    };
    turnAbout(reteAngle(readout, south), layers.rete);
    turnAbout(south ? ruleDegrees - 180 : ruleDegrees, layers.rule);
    // The Sun's place on the rete's ecliptic: a small golden disc over the rule, at the
    // plate radius of its declination (negated on the southern rete).
    const sunDirection = (directionOf(readout.sunOnRete.rightAscension, readout, south) * Math.PI) / 180;
    const declination = (south ? -1 : 1) * readout.sunOnRete.declination;
    context.setTransform(1, 0, 0, 1, 0, 0);
    const sunRadius = Math.tan(((45 - declination / 2) * Math.PI) / 180) * POINTS_PER_UNIT * layers.scale;
    context.beginPath();
    context.arc(half + sunRadius * Math.cos(sunDirection), half - sunRadius * Math.sin(sunDirection),
      Math.max(4, 0.035 * POINTS_PER_UNIT * layers.scale), 0, 2 * Math.PI);
    context.fillStyle = "#f2b705";
    context.fill();
    context.lineWidth = 1;
    context.strokeStyle = "#8a5a00";
    context.stroke();
    context.setTransform(1, 0, 0, 1, 0, 0);
  }

  return { VIEW_RADIUS, paintLayers, reteAngle, directionOf, compose };
})();
