/*
 * Intersection, closest-point and overlap tests on plain vectors, with no state between calls. The
 * ray tests report entry from outside only: a start inside a sphere, capsule or box is a miss.
 * RayCapsule builds on ClosestPointOnSegment and RaySphere, and SegmentBoxDistance2 on
 * ClosestPointOnBox. RaySphere and RayCapsule need a unit direction, and the box functions need
 * unit, mutually perpendicular axes.
 */
#include "engine/physics/ShapeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// Lets a ray through a shared edge or vertex hit one of the faces that meet there.
constexpr float kEdgeSlack = 1e-6f;
}  // namespace

// The Möller–Trumbore test. `u` and `v` are the weights of b and c at the hit, with 1 - u - v left
// for a. The outputs may already be written when it returns false.
bool ShapeMath::RayTriangleFront(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a,
                                 const glm::vec3& b, const glm::vec3& c, float& t, float& u,
                                 float& v) {
  const glm::vec3 e1 = b - a, e2 = c - a;
  const glm::vec3 p = glm::cross(d, e2);
  const float det = glm::dot(e1, p);
  // det = -dot(d, cross(e1, e2)): positive exactly when the ray meets the face from the front.
  if (!(det > 0.0f)) return false;
  const float inv = 1.0f / det;
  // Example: a (0,0,0), b (1,0,0), c (0,1,0) and a ray from (0.25, 0.25, 5) along (0,0,-1) give
  // det 1, u 0.25, v 0.25 and t 5.
  const glm::vec3 s = o - a;
  u = glm::dot(s, p) * inv;
  if (u < -kEdgeSlack || u > 1.0f + kEdgeSlack) return false;
  const glm::vec3 q = glm::cross(s, e1);
  v = glm::dot(d, q) * inv;
  if (v < -kEdgeSlack || u + v > 1.0f + kEdgeSlack) return false;
  t = glm::dot(e2, q) * inv;
  return t >= 0.0f;
}

bool ShapeMath::RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& centre,
                          float radius, float& t) {
  const glm::vec3 m = o - centre;
  const float c = glm::dot(m, m) - radius * radius;
  if (c < 0.0f) return false;  // starts inside
  const float b = glm::dot(m, d);
  if (b > 0.0f) return false;  // outside and heading away
  // The quadratic with its leading term taken as 1, which is why d must be a unit vector. Radius 1
  // at the origin, from (0,0,-5) along +z: c 24, b -5, disc 1, t 4.
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  t = std::max(-b - std::sqrt(disc), 0.0f);
  return true;
}

bool ShapeMath::RayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& p0,
                           const glm::vec3& p1, float radius, float& t) {
  const glm::vec3 nearest = ClosestPointOnSegment(o, p0, p1);
  // Squared distance to the axis segment decides whether the start is inside.
  if (glm::dot(o - nearest, o - nearest) < radius * radius) return false;
  // From outside, the capsule is entered where the first of its pieces is: the side of the
  // cylinder between the end points, or one of the two end spheres.
  bool found = false;
  float best = 0.0f;
  const glm::vec3 ba = p1 - p0, oa = o - p0;
  const float baba = glm::dot(ba, ba);
  if (baba > 1e-12f) {
    const float bard = glm::dot(ba, d), baoa = glm::dot(ba, oa);
    // This shrinks to zero as the ray becomes parallel to the axis. The side then gives no usable
    // root, and the end spheres alone decide.
    const float a = baba - bard * bard;
    if (a > 1e-9f * baba) {
      const float b = baba * glm::dot(d, oa) - baoa * bard;
      const float c = baba * glm::dot(oa, oa) - baoa * baoa - radius * radius * baba;
      const float h = b * b - a * c;
      if (h >= 0.0f) {
        const float tc = (-b - std::sqrt(h)) / a;
        // The hit's position along the axis, scaled by baba, so 0..baba means between the end
        // points. Axis (0,0,0) to (0,2,0), radius 1, from (-5,1,0) along +x: a 4, b -20, c 96, h
        // 16, tc 4, y 2 of 4.
        const float y = baoa + tc * bard;
        if (tc >= 0.0f && y >= 0.0f && y <= baba) {
          found = true;
          best = tc;
        }
      }
    }
  }
  float ts;
  if (RaySphere(o, d, p0, radius, ts) && (!found || ts < best)) {
    found = true;
    best = ts;
  }
  if (RaySphere(o, d, p1, radius, ts) && (!found || ts < best)) {
    found = true;
    best = ts;
  }
  // `t` is written only on a hit.
  if (found) t = best;
  return found;
}

bool ShapeMath::RayBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& min,
                       const glm::vec3& max, float& t, int& axis) {
  // Intersects the ray's intervals inside the three slabs: the latest entry and the earliest exit
  // bound the part within the box.
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int enterAxis = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this slab never crosses its planes: it is either between them all along or
    // misses. Skipping also avoids dividing by zero.
    if (std::fabs(d[i]) < 1e-20f) {
      if (o[i] < min[i] || o[i] > max[i]) return false;
      continue;
    }
    float t0 = (min[i] - o[i]) / d[i], t1 = (max[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    // Example: from the origin along (0.6, 0.8, 0), a box with x 3..6, y 0..8, z -1..1 gives x
    // 5..10 and y 0..10, so it enters at 5 through axis 0.
    if (t0 > enter) {
      enter = t0;
      enterAxis = i;
    }
    exit = std::min(exit, t1);
  }
  if (enter > exit || enter < 0.0f) return false;  // missed, behind, or starting inside
  t = enter;
  axis = enterAxis;
  return true;
}

glm::vec3 ShapeMath::ClosestPointOnSegment(const glm::vec3& p, const glm::vec3& a,
                                           const glm::vec3& b) {
  const glm::vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // Coincident end points would divide by zero; either one is the answer.
  if (len2 <= 1e-20f) return a;
  return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

glm::vec3 ShapeMath::ClosestPointOnTriangle(const glm::vec3& p, const glm::vec3& a,
                                            const glm::vec3& b, const glm::vec3& c) {
  // By the Voronoi regions of the triangle's vertices, edges and face.
  const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  const glm::vec3 bp = p - b;
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  // vc, vb and va are unnormalised weights of c, b and a. One at or below zero puts p on or beyond
  // the opposite edge, and the sign checks beside it confirm that p projects between that edge's
  // ends.
  const float vc = d1 * d4 - d3 * d2;
  // Example: a (0,0,0), b (4,0,0), c (0,4,0), p (1,-2,0) give d1 4 and d3 -12, so the point lies
  // 4/16 along ab, at (1,0,0).
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  const glm::vec3 cp = p - c;
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const float sum = va + vb + vc;
  if (!(std::fabs(sum) > 1e-30f)) return a;  // degenerate triangle
  const float denom = 1.0f / sum;
  return a + ab * (vb * denom) + ac * (vc * denom);
}

float ShapeMath::SegmentSegmentDistance2(const glm::vec3& p0, const glm::vec3& p1,
                                         const glm::vec3& q0, const glm::vec3& q1) {
  // `s` runs along p0-p1 and `t` along q0-q1, both in 0..1. A segment shrunk to a point keeps its
  // parameter at 0. The result is a squared distance.
  const glm::vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  constexpr float kTiny = 1e-20f;
  float s = 0.0f, t = 0.0f;
  if (a <= kTiny && e <= kTiny) {
    // both points
  } else if (a <= kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // For parallel segments any s can start the search, so 0 is taken and t follows from it.
      s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Once t is clamped to an end of the second segment, the old s no longer belongs to it, so
      // the nearest s to that end is worked out afresh.
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const glm::vec3 diff = (p0 + d1 * s) - (q0 + d2 * t);
  return glm::dot(diff, diff);
}

glm::vec3 ShapeMath::ClosestPointOnBox(const glm::vec3& p, const glm::vec3& centre,
                                       const glm::vec3 axes[3], const glm::vec3& half) {
  const glm::vec3 d = p - centre;
  glm::vec3 q = centre;
  // Clamps p's offset along each box axis to the half size, so a point already inside comes back
  // as itself, up to rounding.
  for (int i = 0; i < 3; ++i) q += axes[i] * std::clamp(glm::dot(d, axes[i]), -half[i], half[i]);
  return q;
}

float ShapeMath::SegmentBoxDistance2(const glm::vec3& a, const glm::vec3& b,
                                     const glm::vec3& centre, const glm::vec3 axes[3],
                                     const glm::vec3& half) {
  // The distance to a convex solid is convex along a segment: a golden-section search finds
  // its least value.
  auto at = [&](float s) {
    const glm::vec3 p = a + (b - a) * s;
    const glm::vec3 q = ClosestPointOnBox(p, centre, axes, half);
    return glm::dot(p - q, p - q);
  };
  constexpr float kGold = 0.6180339887f;
  float lo = 0.0f, hi = 1.0f;
  float x1 = hi - kGold * (hi - lo), x2 = lo + kGold * (hi - lo);
  float f1 = at(x1), f2 = at(x2);
  for (int i = 0; i < 40 && hi - lo > 1e-6f; ++i) {
    // The golden ratio lets one of the two inner samples be reused, so a round costs one new
    // evaluation. Each keeps about 0.618 of the interval, reaching 1e-6 after about 29 rounds,
    // within the cap of 40.
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kGold * (hi - lo);
      f1 = at(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kGold * (hi - lo);
      f2 = at(x2);
    }
  }
  // The search only closes in on the ends without sampling them, so they are tested outright.
  return std::min({f1, f2, at(0.0f), at(1.0f)});
}

bool ShapeMath::BoxesOverlap(const glm::vec3& ca, const glm::vec3 aa[3], const glm::vec3& ha,
                             const glm::vec3& cb, const glm::vec3 ab[3], const glm::vec3& hb) {
  // Separating axes: the 3 + 3 face normals and the 9 edge cross products.
  float r[3][3], absR[3][3];
  constexpr float kParallel = 1e-6f;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(aa[i], ab[j]);
      // Nearly parallel edges have a cross product close to zero, where rounding alone could look
      // like a gap. The slack tips such cases towards overlap.
      absR[i][j] = std::fabs(r[i][j]) + kParallel;
    }
  const glm::vec3 tw = cb - ca;
  const glm::vec3 t(glm::dot(tw, aa[0]), glm::dot(tw, aa[1]), glm::dot(tw, aa[2]));
  for (int i = 0; i < 3; ++i) {
    const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
    // Example: aligned boxes of half size 1 with centres 3 apart on x give 3 > 1 + 1, a gap. At
    // exactly 2 apart they count as overlapping.
    if (std::fabs(t[i]) > ha[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
    const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(tj) > ra + hb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
      const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
      // The centre offset along cross(aa[i], ab[j]), written in a's frame. The axis need not be
      // normalised, since its length scales both sides of the comparison alike.
      const float d = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::fabs(d) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace engine
