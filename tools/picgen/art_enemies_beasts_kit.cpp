/*
 * Shared kit for the beast sprites: small vector and matrix maths, a depth-buffered sculpting
 * canvas, and flat 2D pixel helpers. A Sculpt holds one cell per pixel (depth, normal, material
 * index, part id), and depth grows toward the viewer. Callers size a Sculpt to the picture, may
 * set a transform and a paint callback, and add ellipsoids, tubes, triangles and columns; a shape
 * only claims a pixel where it is nearer than what is already there. Render then shades every
 * covered cell through a material's five-tone ramp and outlines part boundaries. Callers draw flat
 * details on top with the 2D helpers and end with FinishSprite.
 */
#include "art_enemies_beasts_kit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace nw::picgen::beasts {

namespace {

// Depth of an empty cell. Any real surface depth beats it, and Covered and Render test for exact
// equality with it.
constexpr double kEmpty = -std::numeric_limits<double>::infinity();

// Light from the top left and a little in front: the one light of every sprite.
const Vec3 kLight = Normalised({-0.55, -0.7, 0.62});
// Half vector between the light and the view direction (0,0,1), used for the specular glint in
// Render.
const Vec3 kHalfway = Normalised(kLight + Vec3{0, 0, 1});

// 4x4 ordered-dither matrix. Bayer maps an entry to (v+0.5)/16, so pixel (1,0) gives 8.5/16 =
// 0.53125, and every threshold lies strictly between 0 and 1.
constexpr int kBayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

double Bayer(int x, int y) { return (kBayer4[y & 3][x & 3] + 0.5) / 16.0; }

}  // namespace

// A zero-length input returns (0,0,1), facing the viewer, so a degenerate normal shades as
// front-facing instead of dividing by zero.
Vec3 Normalised(Vec3 v) {
  const double len = std::sqrt(Dot(v, v));
  return len > 0 ? v * (1.0 / len) : Vec3{0, 0, 1};
}

Vec3 Lerp(Vec3 a, Vec3 b, double t) { return a + (b - a) * t; }

// m[i][j] is row i, column j, applied to a column vector.
Vec3 Mat3::operator*(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Composition: (A*B)*v equals A*(B*v), so the right-hand matrix acts first.
Mat3 Mat3::operator*(const Mat3& o) const {
  Mat3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
  return r;
}

// For a rotation the transpose is its inverse, which Ellipsoid and the paint callbacks rely on to
// map points back into local axes.
Mat3 Mat3::Transposed() const {
  Mat3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
  return r;
}

// With y pointing down the screen, a positive angle turns +x toward +y, so (1,0) maps to (cos a,
// sin a).
Mat3 RotateZ(double a) {
  Mat3 r;
  r.m[0][0] = std::cos(a), r.m[0][1] = -std::sin(a);
  r.m[1][0] = std::sin(a), r.m[1][1] = std::cos(a);
  return r;
}

// Turns +x toward +z, out of the screen. The white devilfish uses yaw 0 to face right and pi to
// face left.
Mat3 RotateY(double a) {
  Mat3 r;
  r.m[0][0] = std::cos(a), r.m[0][2] = -std::sin(a);
  r.m[2][0] = std::sin(a), r.m[2][2] = std::cos(a);
  return r;
}

Mat3 RotateX(double a) {
  Mat3 r;
  r.m[1][1] = std::cos(a), r.m[1][2] = -std::sin(a);
  r.m[2][1] = std::sin(a), r.m[2][2] = std::cos(a);
  return r;
}

// Every cell starts empty, with material 0 and part 0.
Sculpt::Sculpt(int width, int height)
    : width_(width), height_(height), cells_(static_cast<size_t>(width) * height, Cell{kEmpty, {}, 0, 0}) {}

// Later shape coordinates are rotated and then offset by origin into pixel space. Paint callbacks
// get hit points mapped back by the inverse.
void Sculpt::SetTransform(Vec3 origin, const Mat3& rotation) {
  origin_ = origin;
  rotation_ = rotation;
}

void Sculpt::ResetTransform() {
  origin_ = {};
  rotation_ = Mat3{};
}

// Casts a view ray along +z through each pixel centre inside the bounding square, in the
// ellipsoid's own axes scaled to a unit sphere, and solves a*t^2 + b*t + cc = 0. A part below zero
// gets a fresh part id.
void Sculpt::Ellipsoid(Vec3 centre, Vec3 radii, const Mat3& rotation, int material, int part) {
  if (part < 0) part = NewPart();
  const Vec3 c = origin_ + rotation_ * centre;
  const Mat3 rot = rotation_ * rotation;
  const Mat3 inv = rot.Transposed();
  // Uses the largest radius so the square still encloses the shape under any rotation.
  const double reach = std::max({radii.x, radii.y, radii.z});
  const int x0 = std::max(0, static_cast<int>(std::floor(c.x - reach)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(c.x + reach)));
  const int y0 = std::max(0, static_cast<int>(std::floor(c.y - reach)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(c.y + reach)));
  // The viewing ray (x, y, t) in the ellipsoid's own axes, scaled to a unit sphere.
  const Vec3 dir = inv * Vec3{0, 0, 1};
  const Vec3 d{dir.x / radii.x, dir.y / radii.y, dir.z / radii.z};
  const double a = Dot(d, d);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const Vec3 local = inv * (Vec3{x + 0.5, y + 0.5, 0} - c);
      const Vec3 o{local.x / radii.x, local.y / radii.y, local.z / radii.z};
      const double b = 2 * Dot(o, d), cc = Dot(o, o) - 1;
      const double disc = b * b - 4 * a * cc;
      if (disc < 0) continue;
      // Takes the larger root, the surface nearest the viewer, because depth grows toward the
      // viewer.
      const double t = (-b + std::sqrt(disc)) / (2 * a);
      Cell& cell = At(x, y);
      // A tie keeps the earlier shape.
      if (t <= cell.z) continue;
      const Vec3 hit = local + dir * t;
      // The normal is the gradient of the implicit surface in local axes, rotated back into screen
      // space.
      const Vec3 n =
          rot * Vec3{hit.x / (radii.x * radii.x), hit.y / (radii.y * radii.y), hit.z / (radii.z * radii.z)};
      int chosen = material;
      if (paint_) {
        // The callback sees the point in the transform's local frame. A non-negative result
        // overrides the material; a negative one keeps it.
        const int painted = paint_(rotation_.Transposed() * (Vec3{x + 0.5, y + 0.5, t} - origin_));
        if (painted >= 0) chosen = painted;
      }
      cell = Cell{t, Normalised(n), chosen, part};
    }
}

// Sweeps spheres along the polyline roughly every 0.4 px, all in one part so no inner outlines
// appear between them. The radius runs from r0 to r1 by arc length: with segments of 3 and 1
// (total 4), the end of the first segment gets r0 + 0.75*(r1-r0).
void Sculpt::Tube(std::span<const Vec3> points, double r0, double r1, int material, int part) {
  if (points.empty()) return;
  if (part < 0) part = NewPart();
  double total = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 d = points[i] - points[i - 1];
    total += std::sqrt(Dot(d, d));
  }
  double walked = 0;
  Sphere(points[0], r0, material, part);
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 d = points[i] - points[i - 1];
    const double len = std::sqrt(Dot(d, d));
    const int steps = std::max(1, static_cast<int>(std::ceil(len / 0.4)));
    for (int s = 1; s <= steps; ++s) {
      const double t = static_cast<double>(s) / steps;
      // If every point coincides, total is 0 and the swept spheres take radius r1.
      const double along = total > 0 ? (walked + len * t) / total : 1;
      Sphere(Lerp(points[i - 1], points[i], t), r0 + (r1 - r0) * along, material, part);
    }
    walked += len;
  }
}

// Rasterises a flat triangle by barycentric weights and interpolates depth. The normal is the
// given one (rotated) or, when that has zero length, the cross product of the edges.
void Sculpt::Triangle(Vec3 a, Vec3 b, Vec3 c, int material, int part, Vec3 normal) {
  if (part < 0) part = NewPart();
  a = origin_ + rotation_ * a, b = origin_ + rotation_ * b, c = origin_ + rotation_ * c;
  Vec3 n = Dot(normal, normal) > 0 ? rotation_ * normal
                                   : Vec3{(b.y - a.y) * (c.z - a.z) - (b.z - a.z) * (c.y - a.y),
                                          (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z),
                                          (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)};
  n = Normalised(n);
  // Flips the normal to face the viewer, so both windings shade alike.
  if (n.z < 0) n = n * -1;
  const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  // Edge-on or collapsed triangles draw nothing, which also avoids dividing by a zero area.
  if (std::abs(area) < 1e-9) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
      const double wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
      const double wc = 1 - wa - wb;
      // All three weights are non-negative only inside the triangle, whatever the winding, since
      // the area's sign cancels.
      if (wa < 0 || wb < 0 || wc < 0) continue;
      const double z = wa * a.z + wb * b.z + wc * c.z;
      Cell& cell = At(x, y);
      if (z <= cell.z) continue;
      int chosen = material;
      if (paint_) {
        const int painted = paint_(rotation_.Transposed() * (Vec3{px, py, z} - origin_));
        if (painted >= 0) chosen = painted;
      }
      cell = Cell{z, n, chosen, part};
    }
}

// Draws a vertical body: for each row, shape(y) gives a section centre and radius, and the front
// surface sits at z + sqrt(r^2 - dx^2). Rows past y1, up to hem more, form a rounded bottom cap.
void Sculpt::Column(double y0, double y1, const std::function<Section(double y)>& shape, double z,
                    int material, int part, double hem) {
  if (part < 0) part = NewPart();
  for (int y = std::max(0, static_cast<int>(std::floor(y0))); y < std::min<double>(height_, y1 + hem); ++y) {
    const double py = y + 0.5;
    // Rows below y1 reuse the section just above y1, so the cap continues the last cross-section.
    const double sy = std::min(py, y1 - 0.5);
    const Section sec = shape(sy), above = shape(sy - 0.5), below = shape(sy + 0.5);
    // Change of centre and radius across one row; these tilt the normal so a leaning or flaring
    // body shades as a slope.
    const double dc = below.centre - above.centre, dr = below.radius - above.radius;
    if (sec.radius <= 0) continue;
    for (int x = std::max(0, static_cast<int>(std::floor(sec.centre - sec.radius)));
         x <= std::min(width_ - 1, static_cast<int>(std::ceil(sec.centre + sec.radius))); ++x) {
      const double dx = x + 0.5 - sec.centre;
      if (std::abs(dx) >= sec.radius) continue;
      // Keeps a row below y1 only within an elliptical cap: with hem 2, the centre column reaches
      // y1+2 and the edge columns nothing.
      if (py > y1 && py > y1 + hem * std::sqrt(1 - dx * dx / (sec.radius * sec.radius))) continue;
      const double dz = std::sqrt(sec.radius * sec.radius - dx * dx);
      Cell& cell = At(x, y);
      if (z + dz <= cell.z) continue;
      int chosen = material;
      if (paint_) {
        const int painted = paint_(rotation_.Transposed() * (Vec3{x + 0.5, py, z + dz} - origin_));
        if (painted >= 0) chosen = painted;
      }
      cell = Cell{z + dz, Normalised({dx, -dx * dc - sec.radius * dr, dz}), chosen, part};
    }
  }
}

// Empties every cell inside the ellipse, scanning the whole canvas. Later shapes can fill those
// cells again.
void Sculpt::Carve(double cx, double cy, double rx, double ry) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      if (u * u + v * v <= 1) At(x, y).z = kEmpty;
    }
}

// Out-of-range pixels count as uncovered, so callers can probe neighbours past the edges.
bool Sculpt::Covered(int x, int y) const {
  return x >= 0 && y >= 0 && x < width_ && y < height_ && At(x, y).z != kEmpty;
}

// A point is visible if its depth is within tolerance of the front surface there: with tolerance
// 2.5 and surface z 10, a point at z 8 passes and one at z 7 does not.
bool Sculpt::Visible(Vec3 q, double tolerance) const {
  const int x = static_cast<int>(std::floor(q.x)), y = static_cast<int>(std::floor(q.y));
  return Covered(x, y) && q.z >= At(x, y).z - tolerance;
}

double Sculpt::Depth(int x, int y) const { return Covered(x, y) ? At(x, y).z : kEmpty; }

// First pass: glow materials grade by normal.z alone into tones 1-4. Lit ones use 0.2 ambient plus
// Lambert into tones 0-3, and a glint can raise tones 2-3 to 4. A normal facing straight out gives
// Lambert about 0.571, so v is about 0.691, which is tone 2 before dither and grain.
void Sculpt::Render(Picture& canvas, std::span<const Material> materials, double partGap) const {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Cell& cell = At(x, y);
      if (cell.z == kEmpty) continue;
      // materials must hold an entry for every index used by shapes or returned by paint
      // callbacks.
      const Material& m = materials[cell.material];
      double v;
      int tone;
      if (m.glow) {
        v = cell.normal.z + m.dither * (Bayer(x, y) - 0.5) + (m.grain ? m.grain(x + 0.5, y + 0.5) : 0);
        tone = v > 0.82 ? 4 : v > 0.55 ? 3 : v > 0.3 ? 2 : 1;
      } else {
        const double lambert = std::max(0.0, Dot(cell.normal, kLight));
        v = 0.2 + 0.86 * lambert + m.dither * (Bayer(x, y) - 0.5);
        if (m.grain) v += m.grain(x + 0.5, y + 0.5);
        tone = v < 0.3 ? 0 : v < 0.52 ? 1 : v < 0.74 ? 2 : 3;
        const double glint = std::pow(std::max(0.0, Dot(cell.normal, kHalfway)), m.sharpness) * m.gloss * 2.2;
        if (glint > 0.5 && tone >= 2) tone = 4;
      }
      canvas.SetPixel(x, y, m.ramp[tone]);
    }
  // Parts in front of others get an inner outline where the depth jumps.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Cell& cell = At(x, y);
      if (cell.z == kEmpty) continue;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        if (!Covered(x + dx, y + dy)) continue;
        const Cell& other = At(x + dx, y + dy);
        // The outline lands on the farther pixel when a different part is nearer by more than
        // partGap, so the front part keeps its own edge pixels.
        if (other.part != cell.part && other.z - cell.z > partGap) {
          canvas.SetPixel(x, y, kOutline);
          break;
        }
      }
    }
}

// Outlines the whole picture, then turns each interior kBlack pixel whose four neighbours are all
// non-black into kOutline. The border row and column are never checked.
void FinishSprite(Picture& canvas) {
  OutlineBlock(canvas, 0, 0, canvas.Width(), canvas.Height());
  // Single see-through pixels inside the body only read as noise at twice the size.
  for (int y = 1; y + 1 < canvas.Height(); ++y)
    for (int x = 1; x + 1 < canvas.Width(); ++x) {
      if (canvas.GetPixel(x, y) != kBlack) continue;
      int walls = 0;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        walls += canvas.GetPixel(x + dx, y + dy) != kBlack;
      if (walls >= 4) canvas.SetPixel(x, y, kOutline);
    }
}

// Fills pixels whose centres fall inside. A zero or negative radius draws nothing.
void FillEllipse(Picture& p, double cx, double cy, double rx, double ry, Colour c) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
      const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      if (u * u + v * v <= 1) p.SetPixel(x, y, c);
    }
}

void FillDisc(Picture& p, double cx, double cy, double r, Colour c) { FillEllipse(p, cx, cy, r, r, c); }

// Even-odd crossing test at pixel centres, using only x and y of each point. Edges that do not
// straddle the row, horizontal ones included, never count. Fewer than three points draw nothing.
void FillPolygon(Picture& p, std::initializer_list<Vec3> points, Colour c) {
  if (points.size() < 3) return;
  double minY = 1e9, maxY = -1e9, minX = 1e9, maxX = -1e9;
  for (const Vec3& v : points) {
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
  }
  const Vec3* pts = points.begin();
  const size_t n = points.size();
  for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y)
    for (int x = static_cast<int>(std::floor(minX)); x <= static_cast<int>(std::ceil(maxX)); ++x) {
      const double px = x + 0.5, py = y + 0.5;
      bool inside = false;
      for (size_t i = 0, j = n - 1; i < n; j = i++)
        if ((pts[i].y > py) != (pts[j].y > py) &&
            px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
          inside = !inside;
      if (inside) p.SetPixel(x, y, c);
    }
}

// Samples every 0.3 px along the line. A half width under 0.75 plots single pixels for a 1-pixel
// line; wider ones stamp discs. A zero-length line still plots its start point.
void ThickLine(Picture& p, double x0, double y0, double x1, double y1, double halfWidth, Colour c) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  const int steps = std::max(1, static_cast<int>(std::ceil(len / 0.3)));
  for (int s = 0; s <= steps; ++s) {
    const double t = static_cast<double>(s) / steps;
    const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    if (halfWidth < 0.75)
      p.SetPixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), c);
    else
      FillDisc(p, x, y, halfWidth, c);
  }
}

// Layers an outline ring one pixel wider, the glow[2] base, a glow[3] highlight up and to the
// left, a glow[4] pupil shifted by look (only when r >= 2), and a near-white glint.
void GlowEye(Picture& p, double cx, double cy, double r, const Ramp& glow, double look) {
  FillDisc(p, cx, cy, r + 1, kOutline);
  FillDisc(p, cx, cy, r, glow[2]);
  FillDisc(p, cx - r * 0.15, cy - r * 0.15, r * 0.7, glow[3]);
  if (r >= 2) FillDisc(p, cx + look, cy, std::max(0.7, r * 0.35), glow[4]);
  p.SetPixel(static_cast<int>(std::floor(cx - r * 0.45)), static_cast<int>(std::floor(cy - r * 0.45)),
             Rgb(255, 255, 245));
}

// Tapering wedge from root to tip whose width shrinks linearly to zero, sampled about three times
// per pixel of length. Pixels past 20% of the half width on one side take shade, the centre line
// turns shade after 60% of the way, and zero length draws nothing.
void Fang(Picture& p, double x, double y, double tipX, double tipY, double width, Colour light,
          Colour shade) {
  const double dx = tipX - x, dy = tipY - y;
  const double len = std::hypot(dx, dy);
  if (len <= 0) return;
  const double nx = -dy / len, ny = dx / len;
  const int steps = static_cast<int>(std::ceil(len * 3));
  for (int s = 0; s <= steps; ++s) {
    const double t = static_cast<double>(s) / steps;
    const double half = width * 0.5 * (1 - t);
    const double cx = x + dx * t, cy = y + dy * t;
    for (double w = -half; w <= half; w += 0.3) {
      const Colour c = w > half * 0.2 ? shade : light;
      p.SetPixel(static_cast<int>(std::floor(cx + nx * w)), static_cast<int>(std::floor(cy + ny * w)), c);
    }
    p.SetPixel(static_cast<int>(std::floor(cx)), static_cast<int>(std::floor(cy)), t > 0.6 ? shade : light);
  }
}

// Plus-shaped star: with arm 7, steps 1-3 use core and 4-7 use edge, since i*2 > arm from i = 4
// on.
void Sparkle(Picture& p, int cx, int cy, int arm, Colour core, Colour edge) {
  for (int i = 1; i <= arm; ++i) {
    const Colour c = i * 2 > arm ? edge : core;
    p.SetPixel(cx + i, cy, c), p.SetPixel(cx - i, cy, c), p.SetPixel(cx, cy + i, c),
        p.SetPixel(cx, cy - i, c);
  }
  p.SetPixel(cx, cy, Rgb(255, 255, 250));
}

// Sine with a period of frames, with phase in fractions of a cycle: frames 9, phase 0.25 gives 1
// at frame 0.
double Wave(int frame, int frames, double phase) {
  return std::sin(2 * kPi * (static_cast<double>(frame) / frames + phase));
}

}  // namespace nw::picgen::beasts
