// Draws the pictures Orvalis ships in its bundle (splash backdrop, button icons,
// application icon) and writes them as JPEG files; given a second path, also
// writes the application icon there as the desktop's PNG icon.
//
//   make_pictures <output-folder> [desktop-icon.png]
//
// The build runs it into the bundle it lays out. Everything is drawn here with
// vector shapes and gradients; the output is deterministic, so running it again
// only rewrites identical pictures.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// The face of the bevel buttons the small icons sit on; JPEG has no
// transparency, so the icons carry it as their own background.
const QColor kButtonFace(0xEC, 0xEC, 0xEC);

using DrawFn = std::function<void(QPainter&)>;

// Draws at `supersample` times the final size in the final size's coordinates,
// then scales down smoothly: small icons get clean edges this way.
QImage render(int width, int height, int supersample, const QColor& background, const DrawFn& draw) {
  // Format_RGB32 has no alpha, so every pixel starts as background. Copy, with 28×28 at
  // supersample 4, paints on a 112×112 canvas.
  QImage big(width * supersample, height * supersample, QImage::Format_RGB32);
  big.fill(background);
  {
    // The painter lives only in this scope, so painting is finished before the image is scaled or
    // returned.
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // After this scale, draw callbacks use final-size coordinates, and pen widths and gradients
    // are scaled with them.
    p.scale(supersample, supersample);
    draw(p);
  }
  // At supersample 1 the canvas is already the final size and is returned as drawn.
  if (supersample == 1) return big;
  // IgnoreAspectRatio gives exactly width×height; the smooth transform averages each block of
  // canvas pixels into one output pixel.
  return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Chooses the encoder from the format name. Quality settings apply only to JPEG, so the PNG path
// uses the writer's defaults.
bool saveAs(const QImage& image, const QString& path, const QByteArray& format) {
  QImageWriter writer(path, format);
  if (format == "jpg") {
    // Quality on Qt's 0 to 100 scale; the optimized write asks the JPEG encoder for an optimized
    // file.
    writer.setQuality(92);
    writer.setOptimizedWrite(true);
  }
  // On failure, the path and the writer's reason go to stderr. On success, the path and pixel size
  // go to stdout.
  if (!writer.write(image)) {
    std::fprintf(stderr, "make_pictures: cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
  }
  std::printf("%s (%dx%d)\n", qPrintable(path), image.width(), image.height());
  return true;
}

// Every picture in the bundle folder goes through here as JPEG; only the desktop icon calls saveAs
// directly.
bool save(const QImage& image, const QString& folder, const QString& name) {
  return saveAs(image, QDir(folder).filePath(name), "jpg");
}

// The y values are painter coordinates, so inside render they are in final-size units, like the
// shapes they fill.
QLinearGradient vertical(qreal y0, qreal y1, const QColor& top, const QColor& bottom) {
  QLinearGradient g(0, y0, 0, y1);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return g;
}

// Round caps and joins keep line ends soft once the canvas is scaled down.
QPen pen(const QColor& c, qreal width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Same picture without colour, washed towards the button face: the look of a
// button whose action has nothing to work on.
QImage faded(const QImage& source) {
  // Converted to RGB32 so each scanline can be read and written as QRgb words.
  QImage out = source.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const int grey = qGray(line[x]);
      // Only the red channel is read; kButtonFace has equal channels, so it serves as the face's
      // grey level.
      const int face = kButtonFace.red();
      // Mixes 45 % of the source grey with 55 % of the face, using integer division. Black gives
      // (0·45 + 236·55)/100 = 129, and white gives (255·45 + 236·55)/100 = 244, so every output
      // lies between 129 and 244.
      const int v = (grey * 45 + face * 55) / 100;
      line[x] = qRgb(v, v, v);
    }
  }
  return out;
}

// ---------------------------------------------------------------------------
// Splash backdrop: a beagle sitting on a hill at dusk.

void drawSky(QPainter& p, const QRectF& r) {
  // The gradient runs from y 0 to 300; below 300 the default pad spread repeats the last colour,
  // and the hills cover that band.
  QLinearGradient sky(0, 0, 0, 300);
  sky.setColorAt(0.00, QColor(0x0B, 0x1B, 0x38));
  sky.setColorAt(0.40, QColor(0x16, 0x3C, 0x5E));
  sky.setColorAt(0.70, QColor(0x2E, 0x55, 0x73));
  sky.setColorAt(0.86, QColor(0x7A, 0x5E, 0x72));
  sky.setColorAt(1.00, QColor(0xC9, 0x76, 0x4E));
  p.fillRect(r, sky);

  // A warm glow low on the horizon, behind the dog.
  QRadialGradient glow(QPointF(870, 310), 420, QPointF(870, 310));
  // Partly transparent stops, fading to alpha 0 at radius 420, so the glow tints the sky without
  // hiding it.
  glow.setColorAt(0.0, QColor(255, 170, 90, 120));
  glow.setColorAt(0.5, QColor(230, 120, 80, 40));
  glow.setColorAt(1.0, QColor(230, 120, 80, 0));
  p.fillRect(r, glow);

  // Stars, thinning out towards the horizon.
  std::mt19937 rng(1234);
  // The fixed seed gives the same stars in every run, which keeps the output identical between
  // runs.
  std::uniform_real_distribution<qreal> ux(0, r.width());
  std::uniform_real_distribution<qreal> uy(0, 1);
  std::uniform_real_distribution<qreal> size(0.6, 1.8);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 140; ++i) {
    const qreal t = uy(rng);
    // Squaring a uniform t bunches stars towards the top: y lies in [0, 230), and every t below
    // 0.5 lands above y = 57.5, which is half of the stars.
    const qreal y = t * t * 230;
    const qreal s = size(rng);
    // Fades with height: y = 0 gives alpha 230, and y = 230 gives int(230 · (1 − 230/260)) = 26.
    const int alpha = int(230 * (1.0 - y / 260));
    p.setBrush(QColor(255, 250, 235, alpha));
    p.drawEllipse(QPointF(ux(rng), y), s, s);
  }

  // Crescent moon with a soft halo.
  const QPointF moon(948, 70);
  QRadialGradient halo(moon, 60);
  halo.setColorAt(0, QColor(255, 240, 200, 90));
  halo.setColorAt(1, QColor(255, 240, 200, 0));
  p.setBrush(halo);
  // Halo of radius 60 drawn first, so the crescent sits on top of it.
  p.drawEllipse(moon, 60, 60);
  QPainterPath disc;
  disc.addEllipse(moon, 22, 22);
  QPainterPath bite;
  bite.addEllipse(moon + QPointF(10, -7), 19.5, 19.5);
  p.setBrush(QColor(0xFF, 0xF1, 0xC8));
  // The crescent is the disc minus the larger part of a slightly smaller disc shifted right and
  // up, so the lit rim faces left and down.
  p.drawPath(disc.subtracted(bite));
}

void drawHills(QPainter& p) {
  // No outline, so the hill shapes blend into each other.
  p.setPen(Qt::NoPen);

  // Far hills, bluish in the haze.
  QPainterPath far;
  far.moveTo(0, 290);
  far.cubicTo(120, 250, 260, 262, 380, 278);
  far.cubicTo(480, 290, 560, 250, 690, 258);
  far.cubicTo(820, 266, 900, 240, 1000, 252);
  // Both hill paths close along the bottom edge at y 400, filling everything under their curves.
  far.lineTo(1000, 400);
  far.lineTo(0, 400);
  far.closeSubpath();
  p.setBrush(vertical(240, 330, QColor(0x2B, 0x4A, 0x5A), QColor(0x1E, 0x38, 0x40)));
  p.drawPath(far);

  // Near meadow the dog sits on.
  QPainterPath near;
  // Starts lower than the far hills and is painted after them, so it covers their lower part.
  near.moveTo(0, 322);
  near.cubicTo(160, 300, 330, 318, 470, 312);
  near.cubicTo(600, 306, 700, 296, 820, 300);
  near.cubicTo(900, 303, 960, 312, 1000, 310);
  near.lineTo(1000, 400);
  near.lineTo(0, 400);
  near.closeSubpath();
  QLinearGradient meadow(0, 295, 0, 400);
  meadow.setColorAt(0, QColor(0x4E, 0x7D, 0x3A));
  meadow.setColorAt(0.35, QColor(0x33, 0x5E, 0x2C));
  meadow.setColorAt(1, QColor(0x1A, 0x36, 0x1C));
  p.setBrush(meadow);
  p.drawPath(near);

  // Tufts of grass along the meadow.
  std::mt19937 rng(99);
  std::uniform_real_distribution<qreal> jitter(-1, 1);
  for (int i = 0; i < 70; ++i) {
    // Tufts spaced 14.5 apart, give or take 6, so 70 of them cross the 1000-wide picture.
    const qreal x = i * 14.5 + 6 * jitter(rng);
    // Bases fall between 318 and 358, lifted by 10 past x = 840, where the meadow's top edge runs
    // higher.
    const qreal y = 318 + 40 * std::abs(jitter(rng)) + (x > 840 ? -10 : 0);
    // Every third tuft is lighter, which breaks up the row.
    const QColor c = (i % 3 == 0) ? QColor(0x6A, 0x9A, 0x45) : QColor(0x2A, 0x52, 0x26);
    p.setPen(pen(c, 1.6));
    for (int b = -1; b <= 1; ++b)
      p.drawLine(QPointF(x + b * 2.5, y), QPointF(x + b * 5 + 3 * jitter(rng), y - 8 - 4 * std::abs(jitter(rng))));
  }

  // A few small flowers near the dog.
  const QPointF flowers[] = {{615, 338}, {642, 352}, {560, 360}, {818, 352}, {838, 360}};
  // Each flower is five petals followed by a centre dot drawn over them.
  for (const QPointF& f : flowers) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF6, 0xD3, 0x6B));
    for (int k = 0; k < 5; ++k) {
      // The angle steps by 2π/5, so the petals sit 72° apart on a circle of radius 3.2.
      const qreal a = k * 2 * M_PI / 5;
      p.drawEllipse(f + QPointF(3.2 * std::cos(a), 3.2 * std::sin(a)), 2.4, 2.4);
    }
    p.setBrush(QColor(0xD9, 0x6A, 0x2B));
    p.drawEllipse(f, 1.8, 1.8);
  }
}

// Drawn at its natural size, centred on cx with the paws at about y = 354; the caller
// scales and places it.
void drawDog(QPainter& p, qreal cx) {
  const QColor coat(0xB8, 0x74, 0x38);
  const QColor coatDark(0x7E, 0x4A, 0x22);
  const QColor cream(0xEE, 0xD9, 0xB4);
  const QColor creamShade(0xCF, 0xB5, 0x8C);
  const QColor ear(0x5A, 0x35, 0x1A);
  const QColor outline(0x3A, 0x22, 0x12);

  // Shadow on the grass.
  p.setPen(Qt::NoPen);
  // The shadow is a radial gradient centred a little left of the dog, fading to transparent at
  // radius 120.
  QRadialGradient shadow(QPointF(cx - 10, 352), 120);
  shadow.setColorAt(0, QColor(0, 0, 0, 110));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  p.setBrush(shadow);
  p.save();
  p.translate(cx - 10, 352);
  // Squashes the circle to 18 % of its height: a 240-wide ellipse about 43 tall, lying on the
  // grass.
  p.scale(1, 0.18);
  p.drawEllipse(QPointF(0, 0), 120, 120);
  p.restore();

  // One outline pen reused for most of the dog's parts.
  const QPen line = pen(outline, 2.2);

  // Wagging tail, black with a white tip as on a beagle. It sweeps low over
  // the grass on the viewer's left, away from the picture's edge; drawn
  // mirrored, so + x here points to the viewer's left.
  p.save();
  // Translating, flipping and translating back mirrors the drawing about x = cx, so a point at cx
  // + d is drawn at cx − d.
  p.translate(cx, 0);
  p.scale(-1, 1);
  p.translate(-cx, 0);
  QPainterPath tail;
  tail.moveTo(cx + 64, 336);
  tail.cubicTo(cx + 116, 352, cx + 150, 346, cx + 156, 312);
  p.setBrush(Qt::NoBrush);
  // The tail is stroked twice, 17 wide in the outline colour and then 13 wide, which leaves a
  // 2-unit rim on each side.
  p.setPen(pen(outline, 17));
  p.drawPath(tail);
  p.setPen(pen(QColor(0x3C, 0x2A, 0x1E), 13));
  p.drawPath(tail);
  QPolygonF tip;
  // Samples the last 16 % of the tail at seven points, from 0.84 to 1.0, and paints that stretch
  // pale as the tip.
  for (int i = 0; i <= 6; ++i) tip << tail.pointAtPercent(0.84 + 0.16 * i / 6);
  p.setPen(pen(QColor(0xF4, 0xEA, 0xD8), 13));
  p.drawPolyline(tip);
  // Motion marks beside the tip.
  const QPointF end = tail.currentPosition();
  p.setPen(pen(QColor(255, 240, 210, 150), 2.2));
  for (qreal radius : {13.0, 20.0})
    p.drawArc(QRectF(end.x() + 10 - radius, end.y() + 2 - radius, 2 * radius, 2 * radius), 15 * 16, 60 * 16);
  // Ends the mirroring; everything after this is drawn unflipped.
  p.restore();

  // Body: a pear shape from the neck down to the haunches.
  QPainterPath body;
  // The body is symmetric about cx and closed along y 348 just above the paws.
  body.moveTo(cx - 44, 215);
  body.cubicTo(cx - 70, 260, cx - 92, 310, cx - 82, 348);
  body.lineTo(cx + 82, 348);
  body.cubicTo(cx + 92, 310, cx + 70, 260, cx + 44, 215);
  body.closeSubpath();
  // The horizontal gradient darkens both flanks and leaves the middle lighter.
  QLinearGradient bodyFill(cx - 90, 0, cx + 90, 0);
  bodyFill.setColorAt(0, coatDark);
  bodyFill.setColorAt(0.45, coat);
  bodyFill.setColorAt(1, coatDark);
  p.setPen(line);
  p.setBrush(bodyFill);
  p.drawPath(body);

  // Black saddle on the back, seen on both flanks.
  for (int side : {-1, 1}) {
    QPainterPath saddle;
    // Each saddle is a crescent between two curves sharing both ends, mirrored by side.
    saddle.moveTo(cx + side * 58, 262);
    saddle.cubicTo(cx + side * 78, 280, cx + side * 88, 312, cx + side * 84, 340);
    saddle.cubicTo(cx + side * 76, 318, cx + side * 66, 292, cx + side * 58, 262);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x25, 0x1B));
    p.drawPath(saddle);
  }

  // Haunches.
  for (int side : {-1, 1}) {
    // The focal point sits up and in from the centre, which gives each haunch a highlight.
    QRadialGradient h(QPointF(cx + side * 66, 318), 42, QPointF(cx + side * 58, 306));
    h.setColorAt(0, coat.lighter(112));
    h.setColorAt(1, coatDark);
    p.setPen(line);
    p.setBrush(h);
    p.drawEllipse(QPointF(cx + side * 70, 322), 34, 28);
    // Hind paw peeking out in front of the haunch.
    p.setBrush(cream);
    // Drawn after the haunch, so the paw overlaps it.
    p.drawEllipse(QPointF(cx + side * 86, 346), 20, 9);
  }

  // Cream chest.
  QPainterPath chest;
  chest.moveTo(cx - 30, 224);
  chest.cubicTo(cx - 48, 270, cx - 42, 320, cx - 20, 344);
  chest.lineTo(cx + 20, 344);
  chest.cubicTo(cx + 42, 320, cx + 48, 270, cx + 30, 224);
  chest.closeSubpath();
  // The chest has no outline and lies over the body's fill.
  p.setPen(Qt::NoPen);
  p.setBrush(vertical(220, 344, cream, creamShade));
  p.drawPath(chest);

  // Front legs and paws.
  for (int side : {-1, 1}) {
    // The left leg spans cx − 40 to cx − 12 and the right cx + 12 to cx + 40: each 28 wide with a
    // 24 gap between them.
    const QRectF leg(cx + (side < 0 ? -40 : 12), 270, 28, 78);
    p.setPen(line);
    p.setBrush(vertical(270, 348, cream, creamShade));
    p.drawRoundedRect(leg, 13, 13);
    // Each paw is nudged 2 units outward from its leg's centre.
    p.drawEllipse(QPointF(leg.center().x() + side * 2, 346), 19, 10);
    p.setPen(pen(outline, 1.6));
    // Two short toe lines, 5 units either side of the paw's centre.
    for (int toe : {-5, 5})
      p.drawLine(QPointF(leg.center().x() + side * 2 + toe, 340), QPointF(leg.center().x() + side * 2 + toe, 349));
  }

  // Collar with a round golden tag.
  QPainterPath collar;
  // The band lies between two parallel quadratic curves about 16 units apart.
  collar.moveTo(cx - 47, 212);
  collar.quadTo(cx, 238, cx + 47, 212);
  collar.lineTo(cx + 44, 228);
  collar.quadTo(cx, 254, cx - 44, 228);
  collar.closeSubpath();
  p.setPen(pen(QColor(0x5A, 0x0E, 0x12), 2));
  p.setBrush(vertical(212, 250, QColor(0xE5, 0x3A, 0x3A), QColor(0xA8, 0x1C, 0x22)));
  p.drawPath(collar);
  QRadialGradient gold(QPointF(cx - 3, 252), 12, QPointF(cx - 5, 248));
  gold.setColorAt(0, QColor(0xFF, 0xEE, 0x9A));
  gold.setColorAt(1, QColor(0xD4, 0x9A, 0x1E));
  p.setPen(pen(QColor(0x8A, 0x5A, 0x10), 1.6));
  p.setBrush(gold);
  p.drawEllipse(QPointF(cx, 254), 10, 10);

  // Ears behind the head hang down on both sides.
  for (int side : {-1, 1}) {
    // The ears come before the head, so the head covers where they join it.
    QPainterPath e;
    e.moveTo(cx + side * 46, 126);
    e.cubicTo(cx + side * 92, 128, cx + side * 100, 196, cx + side * 84, 226);
    e.cubicTo(cx + side * 74, 240, cx + side * 52, 232, cx + side * 50, 208);
    e.cubicTo(cx + side * 48, 180, cx + side * 40, 150, cx + side * 46, 126);
    QLinearGradient ef(cx + side * 46, 130, cx + side * 90, 220);
    ef.setColorAt(0, ear.lighter(125));
    ef.setColorAt(1, ear);
    p.setPen(line);
    p.setBrush(ef);
    p.drawPath(e);
  }

  // Head.
  QPainterPath head;
  // Four cubics close back on (cx, 104) without closeSubpath; the fill still treats the shape as
  // closed.
  head.moveTo(cx, 104);
  head.cubicTo(cx + 44, 104, cx + 64, 132, cx + 60, 168);
  head.cubicTo(cx + 56, 200, cx + 36, 222, cx, 222);
  head.cubicTo(cx - 36, 222, cx - 56, 200, cx - 60, 168);
  head.cubicTo(cx - 64, 132, cx - 44, 104, cx, 104);
  // The off-centre focal point puts the head's highlight up and to the left.
  QRadialGradient hf(QPointF(cx, 150), 80, QPointF(cx - 14, 130));
  hf.setColorAt(0, coat.lighter(118));
  hf.setColorAt(0.7, coat);
  hf.setColorAt(1, coatDark);
  p.setPen(line);
  p.setBrush(hf);
  p.drawPath(head);

  // Cream blaze running from the forehead into the muzzle.
  QPainterPath blaze;
  blaze.moveTo(cx - 6, 112);
  blaze.cubicTo(cx - 12, 140, cx - 20, 160, cx - 36, 188);
  blaze.lineTo(cx + 36, 188);
  blaze.cubicTo(cx + 20, 160, cx + 12, 140, cx + 6, 112);
  blaze.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(cream);
  p.drawPath(blaze);

  // Muzzle.
  p.setPen(pen(QColor(0x9A, 0x7C, 0x58), 1.6));
  p.setBrush(vertical(170, 222, cream, creamShade));
  p.drawEllipse(QPointF(cx, 194), 38, 27);

  // Open mouth with the tongue out.
  QPainterPath tongue;
  // The tongue comes before the smile, so the mouth line is stroked over its top.
  tongue.moveTo(cx - 10, 203);
  tongue.cubicTo(cx - 12, 222, cx - 6, 232, cx, 232);
  tongue.cubicTo(cx + 6, 232, cx + 12, 222, cx + 10, 203);
  tongue.closeSubpath();
  p.setPen(pen(QColor(0x9C, 0x2E, 0x46), 1.6));
  p.setBrush(vertical(203, 232, QColor(0xF0, 0x7C, 0x92), QColor(0xD8, 0x4E, 0x6A)));
  p.drawPath(tongue);
  p.setPen(pen(QColor(0x9C, 0x2E, 0x46), 1.2));
  p.drawLine(QPointF(cx, 208), QPointF(cx, 222));

  // Two quadratic arcs meet at (cx, 198) and form the mouth line.
  QPainterPath smile;
  smile.moveTo(cx - 24, 196);
  smile.quadTo(cx - 12, 210, cx, 198);
  smile.quadTo(cx + 12, 210, cx + 24, 196);
  p.setPen(pen(outline, 2.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(smile);
  // A short line from the nose down to where the arcs meet.
  p.drawLine(QPointF(cx, 190), QPointF(cx, 198));

  // Nose.
  QPainterPath nose;
  nose.moveTo(cx - 14, 176);
  nose.cubicTo(cx - 14, 168, cx + 14, 168, cx + 14, 176);
  nose.cubicTo(cx + 14, 184, cx + 4, 191, cx, 191);
  nose.cubicTo(cx - 4, 191, cx - 14, 184, cx - 14, 176);
  QRadialGradient nf(QPointF(cx, 178), 16, QPointF(cx - 4, 173));
  nf.setColorAt(0, QColor(0x55, 0x45, 0x40));
  nf.setColorAt(1, QColor(0x1A, 0x12, 0x10));
  p.setPen(Qt::NoPen);
  p.setBrush(nf);
  p.drawPath(nose);
  // A soft white spot gives the nose its shine.
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(QPointF(cx - 5, 173), 4, 2.2);

  // Eyes with highlights, and brows giving a cheerful look.
  for (int side : {-1, 1}) {
    // Layered from back to front: dark eye, iris, pupil, then two white highlights.
    const QPointF eye(cx + side * 25, 150);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1E, 0x12, 0x0C));
    p.drawEllipse(eye, 8.5, 10);
    p.setBrush(QColor(0x6B, 0x3E, 0x1E));
    p.drawEllipse(eye + QPointF(0, 2), 5.5, 6);
    p.setBrush(QColor(0x14, 0x0C, 0x08));
    p.drawEllipse(eye + QPointF(0, 2), 3.5, 4);
    p.setBrush(Qt::white);
    p.drawEllipse(eye + QPointF(-3, -4), 3, 3);
    p.drawEllipse(eye + QPointF(3, 3), 1.3, 1.3);
    p.setPen(pen(coatDark.darker(130), 2.6));
    p.setBrush(Qt::NoBrush);
    // The brow arc starts at 40° on the left eye and 30° on the right, and spans 110°.
    p.drawArc(QRectF(eye.x() - 11, eye.y() - 24, 22, 16), (side < 0 ? 40 : 30) * 16, 110 * 16);
  }

  // Rosy cheeks.
  for (int side : {-1, 1}) {
    // The blush fades to alpha 0 at its own radius, so it shows no edge.
    QRadialGradient blush(QPointF(cx + side * 42, 186), 12);
    blush.setColorAt(0, QColor(240, 120, 110, 110));
    blush.setColorAt(1, QColor(240, 120, 110, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(blush);
    p.drawEllipse(QPointF(cx + side * 42, 186), 12, 12);
  }
}

// 1000×400 at supersample 2, so the scene is painted on a 2000×800 canvas.
QImage splash() {
  const int w = 1000, h = 400;
  // The lambda captures w and h by reference, which holds because render calls it before
  // returning.
  return render(w, h, 2, Qt::black, [&](QPainter& p) {
    drawSky(p, QRectF(0, 0, w, h));
    drawHills(p);
    // The dog sits small in the bottom-right corner, below and to the
    // right of the welcome text, so the text never runs over it.
    const qreal dogScale = 0.58;
    // These steps map the dog's paw point (790, 354) to (940, 361) at 0.58 scale; a point 100 left
    // of cx lands at 940 − 58 = 882.
    p.save();
    p.translate(940, 361);
    p.scale(dogScale, dogScale);
    p.translate(-790, -354);
    drawDog(p, 790);
    p.restore();
    // Gentle darkening at the top and bottom edges frames the middle band.
    QLinearGradient frame(0, 0, 0, h);
    frame.setColorAt(0, QColor(0, 0, 0, 70));
    frame.setColorAt(0.2, QColor(0, 0, 0, 0));
    frame.setColorAt(0.85, QColor(0, 0, 0, 0));
    frame.setColorAt(1, QColor(0, 0, 0, 80));
    p.fillRect(QRectF(0, 0, w, h), frame);
  });
}

// ---------------------------------------------------------------------------
// Small button icons. Each is drawn in its own pixel coordinates.

void drawSheet(QPainter& p, const QRectF& r, const QColor& border, int lines) {
  // Draws a page and then lines rows of text. The rows start 4.5 below the top, 3.2 apart, and the
  // last one is 4 shorter.
  p.setPen(pen(border, 1.1));
  p.setBrush(vertical(r.top(), r.bottom(), Qt::white, QColor(0xE4, 0xEA, 0xF2)));
  p.drawRoundedRect(r, 1.5, 1.5);
  p.setPen(pen(QColor(0x8F, 0xA6, 0xC2), 1.1));
  for (int i = 0; i < lines; ++i) {
    const qreal y = r.top() + 4.5 + i * 3.2;
    // For the front sheet in copyIcon (left 10.5, width 13), full rows end at x 20.5 and the last
    // at 16.5.
    const qreal right = r.right() - 3 - (i == lines - 1 ? 4 : 0);
    p.drawLine(QPointF(r.left() + 3, y), QPointF(right, y));
  }
}

QImage copyIcon() {
  // The back sheet comes first, then a shadow offset by one unit, then the front sheet, so the
  // front covers both.
  return render(28, 28, 4, kButtonFace, [](QPainter& p) {
    const QColor border(0x3C, 0x5A, 0x80);
    drawSheet(p, QRectF(4.5, 3.5, 13, 16), border, 4);
    // Drop shadow of the front sheet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(QRectF(11.5, 9.5, 13, 16), 1.5, 1.5);
    drawSheet(p, QRectF(10.5, 8.5, 13, 16), border, 4);
  });
}

QImage pasteIcon() {
  return render(28, 28, 4, kButtonFace, [](QPainter& p) {
    // Board.
    const QRectF board(5, 4, 18, 21.5);
    p.setPen(pen(QColor(0x6B, 0x3F, 0x16), 1.1));
    p.setBrush(vertical(board.top(), board.bottom(), QColor(0xD9, 0x93, 0x45), QColor(0xA5, 0x5E, 0x22)));
    p.drawRoundedRect(board, 2.2, 2.2);
    // Paper.
    const QRectF paper(8, 7.5, 12, 15.5);
    p.setPen(pen(QColor(0x9A, 0x8F, 0x80), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(paper);
    p.setPen(pen(QColor(0x4A, 0x86, 0xC8), 1.1));
    // Four rows at y 12, 15, 18 and 21; the last ends at 14.5 and the others at 18.
    for (int i = 0; i < 4; ++i) {
      const qreal y = 12 + i * 3;
      p.drawLine(QPointF(10, y), QPointF(i == 3 ? 14.5 : 18, y));
    }
    // Metal clip.
    p.setPen(pen(QColor(0x4E, 0x55, 0x5E), 1));
    QLinearGradient metal(0, 2, 0, 8.5);
    metal.setColorAt(0, QColor(0xF2, 0xF4, 0xF7));
    metal.setColorAt(1, QColor(0x9A, 0xA3, 0xAE));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(10, 3, 8, 5.5), 1.6, 1.6);
    p.setBrush(QColor(0x4E, 0x55, 0x5E));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(14, 4.6), 1.2, 1.0);
  });
}

QImage stopIcon() {
  return render(32, 32, 4, kButtonFace, [](QPainter& p) {
    QPainterPath octagon;
    const QPointF c(16, 16);
    for (int i = 0; i < 8; ++i) {
      // Vertices sit at 22.5° + 45°·i on radius 14.2, so the octagon's flat sides face up, down,
      // left and right.
      const qreal a = (22.5 + 45 * i) * M_PI / 180;
      const QPointF pt = c + QPointF(14.2 * std::cos(a), 14.2 * std::sin(a));
      // The first vertex starts the path and the other seven are joined to it with lines.
      i == 0 ? octagon.moveTo(pt) : octagon.lineTo(pt);
    }
    octagon.closeSubpath();
    p.setPen(pen(QColor(0x7A, 0x0C, 0x0C), 1));
    p.setBrush(Qt::white);
    p.drawPath(octagon);

    QTransform inner;
    inner.translate(16, 16);
    // Scaling by 0.84 about (16, 16) shrinks the octagon in place; the white octagon left around
    // it forms the border.
    inner.scale(0.84, 0.84);
    inner.translate(-16, -16);
    QLinearGradient red(0, 3, 0, 29);
    red.setColorAt(0, QColor(0xF2, 0x4B, 0x43));
    red.setColorAt(1, QColor(0xB0, 0x14, 0x14));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(inner.map(octagon));

    // Glossy top.
    QLinearGradient gloss(0, 4, 0, 16);
    gloss.setColorAt(0, QColor(255, 255, 255, 80));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    // The clip keeps the gloss ellipse inside the red face and off the white rim; clipping is
    // turned off before the bar is drawn.
    p.setClipPath(inner.map(octagon));
    p.drawEllipse(QRectF(3, -2, 26, 18));
    p.setClipping(false);

    p.setBrush(Qt::white);
    // The white bar, 16×4.4, is centred on (16, 16).
    p.drawRoundedRect(QRectF(8, 13.8, 16, 4.4), 1.2, 1.2);
  });
}

// Arrows run between x 3.5 and 20.5, with the head 6 long at the pointed end.
void drawArrow(QPainter& p, qreal y, bool right, const QColor& colour) {
  const qreal left = 3.5, rightEnd = 20.5;
  const qreal tip = right ? rightEnd : left;
  const qreal back = right ? rightEnd - 6 : left + 6;
  const qreal tail = right ? left : rightEnd;
  p.setPen(pen(colour, 2.4));
  // The shaft ends one unit inside the head's base, so no gap shows between shaft and head.
  p.drawLine(QPointF(tail, y), QPointF(back + (right ? 1 : -1), y));
  QPainterPath head;
  head.moveTo(tip, y);
  head.lineTo(back, y - 4.2);
  head.lineTo(back, y + 4.2);
  head.closeSubpath();
  p.setPen(pen(colour, 1.2));
  p.setBrush(colour);
  p.drawPath(head);
}

QImage swapIcon() {
  return render(24, 24, 4, kButtonFace, [](QPainter& p) {
    // The rightward arrow sits above, at y 8, and the leftward one below, at y 16.
    drawArrow(p, 8, true, QColor(0x1F, 0x5F, 0xA8));
    drawArrow(p, 16, false, QColor(0xC8, 0x62, 0x10));
  });
}

QImage newFileIcon() {
  return render(32, 32, 4, kButtonFace, [](QPainter& p) {
    // The page's top-right corner is cut diagonally by fold units.
    const qreal l = 6, t = 3, r = 24, b = 29, fold = 7;
    QPainterPath sheet;
    sheet.moveTo(l, t);
    sheet.lineTo(r - fold, t);
    sheet.lineTo(r, t + fold);
    sheet.lineTo(r, b);
    sheet.lineTo(l, b);
    sheet.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    // The same path shifted by (1, 1) and drawn first serves as a soft shadow.
    p.drawPath(sheet.translated(1, 1));
    p.setPen(pen(QColor(0x55, 0x6A, 0x85), 1.1));
    p.setBrush(vertical(t, b, Qt::white, QColor(0xE2, 0xE9, 0xF2)));
    p.drawPath(sheet);

    // A triangle fills the cut corner to show the folded flap.
    QPainterPath corner;
    corner.moveTo(r - fold, t);
    corner.lineTo(r - fold, t + fold);
    corner.lineTo(r, t + fold);
    corner.closeSubpath();
    p.setBrush(QColor(0xC9, 0xD4, 0xE3));
    p.drawPath(corner);

    p.setPen(pen(QColor(0x9C, 0xB0, 0xC8), 1.1));
    // Text rows at y 12, 15.4 and 18.8; the last is 5 shorter so it clears the star.
    for (int i = 0; i < 3; ++i)
      p.drawLine(QPointF(l + 3, 12 + i * 3.4), QPointF(r - 4 - (i == 2 ? 5 : 0), 12 + i * 3.4));

    // Golden star for "new", at the lower right.
    QPainterPath star;
    const QPointF c(22, 23);
    // Ten points alternate between radius 7.5 and 3.2 at 36° steps, starting straight up at −90°,
    // which makes a five-pointed star.
    for (int i = 0; i < 10; ++i) {
      const qreal rad = (i % 2 == 0) ? 7.5 : 3.2;
      const qreal a = (-90 + 36 * i) * M_PI / 180;
      const QPointF pt = c + QPointF(rad * std::cos(a), rad * std::sin(a));
      i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    QRadialGradient gold(c, 8, c + QPointF(-1.5, -2));
    gold.setColorAt(0, QColor(0xFF, 0xF3, 0x9A));
    gold.setColorAt(1, QColor(0xF0, 0xA8, 0x10));
    p.setPen(pen(QColor(0xA8, 0x66, 0x00), 0.9));
    p.setBrush(gold);
    p.drawPath(star);
  });
}

// ---------------------------------------------------------------------------
// Application icon: a calendar page with a clock in front of it.

QImage appIcon() {
  // 128×128 at supersample 4; the background fill is fully covered by the tile.
  return render(128, 128, 4, QColor(0xFF, 0xD6, 0x98), [](QPainter& p) {
    // Warm tile.
    QRadialGradient tile(QPointF(50, 36), 130);
    tile.setColorAt(0, QColor(0xFF, 0xE6, 0xB8));
    tile.setColorAt(0.6, QColor(0xFF, 0xC2, 0x66));
    tile.setColorAt(1, QColor(0xF0, 0x94, 0x2C));
    p.fillRect(QRectF(0, 0, 128, 128), tile);

    // Calendar page, slightly raised.
    const QRectF page(14, 18, 80, 84);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x4A, 0x08, 60));
    p.drawRoundedRect(page.translated(2.5, 3.5), 10, 10);
    p.setBrush(vertical(page.top(), page.bottom(), Qt::white, QColor(0xFB, 0xF3, 0xE6)));
    p.drawRoundedRect(page, 10, 10);

    // Header band.
    QPainterPath header;
    // Intersecting the rounded page with a 22-tall rectangle gives a band with rounded top corners
    // and a straight bottom.
    header.addRoundedRect(page, 10, 10);
    QPainterPath band;
    band.addRect(QRectF(page.left(), page.top(), page.width(), 22));
    p.setBrush(vertical(page.top(), page.top() + 22, QColor(0xF2, 0x6B, 0x1D), QColor(0xD9, 0x4E, 0x0E)));
    p.drawPath(header.intersected(band));

    // Binder rings.
    for (qreal x : {34.0, 74.0}) {
      // A dark hole is drawn first; the metal ring over it rises 8 above the page top.
      p.setBrush(QColor(0x7A, 0x32, 0x06));
      p.drawEllipse(QPointF(x, page.top() + 8), 3.6, 3.6);
      QLinearGradient ring(x - 3, 0, x + 3, 0);
      ring.setColorAt(0, QColor(0x8C, 0x95, 0xA0));
      ring.setColorAt(0.5, QColor(0xF4, 0xF6, 0xF8));
      ring.setColorAt(1, QColor(0x8C, 0x95, 0xA0));
      p.setBrush(ring);
      p.drawRoundedRect(QRectF(x - 2.4, page.top() - 8, 4.8, 17), 2.4, 2.4);
    }

    // Grid of days, one of them circled.
    const qreal gx = page.left() + 8, gy = page.top() + 30, cell = 9.4;
    // Five rows of seven cells, with the last row stopping after its third cell: 4·7 + 3 = 31
    // cells.
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 7; ++col) {
        // The break leaves only the inner loop; since row 4 is the last, the grid ends there.
        if (row == 4 && col > 2) break;
        const QPointF c(gx + col * cell + cell / 2, gy + row * cell + cell / 2);
        // Columns 5 and 6 get the warmer tint.
        p.setBrush(col >= 5 ? QColor(0xF4, 0xA2, 0x6A) : QColor(0xC9, 0xBE, 0xAE));
        p.drawRoundedRect(QRectF(c.x() - 3, c.y() - 3, 6, 6), 1.5, 1.5);
      }
    }
    // The cell at row 1, column 2 is painted over with a larger, stronger square.
    const QPointF marked(gx + 2 * cell + cell / 2, gy + 1 * cell + cell / 2);
    p.setBrush(QColor(0xE0, 0x55, 0x12));
    p.drawRoundedRect(QRectF(marked.x() - 3.6, marked.y() - 3.6, 7.2, 7.2), 2, 2);

    // Clock face in front of the lower right corner.
    const QPointF c(86, 84);
    const qreal r = 32;
    p.setBrush(QColor(0x7A, 0x3A, 0x00, 70));
    p.drawEllipse(c + QPointF(2.5, 3.5), r, r);
    QLinearGradient rim(c.x(), c.y() - r, c.x(), c.y() + r);
    rim.setColorAt(0, QColor(0xFF, 0xA9, 0x3A));
    rim.setColorAt(1, QColor(0xD4, 0x68, 0x06));
    p.setBrush(rim);
    p.drawEllipse(c, r, r);
    QRadialGradient face(c, r, c + QPointF(-8, -10));
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(0xFF, 0xF2, 0xDC));
    p.setBrush(face);
    // The face is inset by 5 from the rim, a radius of 27.
    p.drawEllipse(c, r - 5, r - 5);

    // Ticks sit 30° apart and run out to r − 9; every third one starts deeper, at r − 15, and is
    // thicker.
    for (int i = 0; i < 12; ++i) {
      const qreal a = i * M_PI / 6;
      const qreal outer = r - 9, inner = (i % 3 == 0) ? r - 15 : r - 12;
      p.setPen(pen(QColor(0x5A, 0x3A, 0x20), i % 3 == 0 ? 2.6 : 1.4));
      // With x from sin and y from −cos, angles are measured clockwise from twelve o'clock.
      p.drawLine(c + QPointF(inner * std::sin(a), -inner * std::cos(a)),
                 c + QPointF(outer * std::sin(a), -outer * std::cos(a)));
    }
    // Ten past ten.
    auto hand = [&](qreal degrees, qreal length, qreal width, const QColor& colour) {
      const qreal a = degrees * M_PI / 180;
      p.setPen(pen(colour, width));
      p.drawLine(c, c + QPointF(length * std::sin(a), -length * std::cos(a)));
    };
    // The hour hand at 305° is 10 hours (300°) plus half a degree per minute for 10 minutes.
    hand(305, 13, 4, QColor(0x3A, 0x24, 0x14));
    // The minute hand at 60° is 10 minutes at 6° per minute.
    hand(60, 19, 3, QColor(0x3A, 0x24, 0x14));
    hand(160, 20, 1.4, QColor(0xE0, 0x55, 0x12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0x55, 0x12));
    p.drawEllipse(c, 3, 3);

    // Thin darker edge keeps the tile crisp on light backgrounds.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xC8, 0x74, 0x18), 1));
    // The half-unit inset puts the 1-wide stroke exactly on the tile's outer edge.
    p.drawRect(QRectF(0.5, 0.5, 127, 127));
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Removes the options Qt recognises from argc and argv before the count check.
  QCoreApplication app(argc, argv);
  // Accepts the output folder alone, or the folder plus the desktop icon path.
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: make_pictures <output-folder> [desktop-icon.png]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // mkpath creates any missing parents and also succeeds when the folder already exists.
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "make_pictures: cannot create %s\n", qPrintable(folder));
    return 1;
  }

  // Kept in a variable so the disabled picture is faded from the same pixels as the enabled one.
  const QImage paste = pasteIcon();
  // With ok &=, a failed picture does not stop the others; every one is attempted, and any failure
  // makes the exit status 1.
  bool ok = true;
  ok &= save(splash(), folder, QStringLiteral("A Dog.jpg"));
  ok &= save(copyIcon(), folder, QStringLiteral("IconCopy28x28.jpg"));
  ok &= save(paste, folder, QStringLiteral("IconPasteEnabled28x28.jpg"));
  ok &= save(faded(paste), folder, QStringLiteral("IconPasteDisabled28x28.jpg"));
  ok &= save(stopIcon(), folder, QStringLiteral("IconeArret32x32.jpg"));
  ok &= save(swapIcon(), folder, QStringLiteral("Swap.jpg"));
  ok &= save(newFileIcon(), folder, QStringLiteral("FileNew32x32.jpg"));
  const QImage icon = appIcon();
  ok &= save(icon, folder, QStringLiteral("Icon128.jpg"));
  // The desktop icon goes to the path as given, as PNG, and need not be inside the output folder.
  if (argc == 3) ok &= saveAs(icon, QString::fromLocal8Bit(argv[2]), "png");
  return ok ? 0 : 1;
}
