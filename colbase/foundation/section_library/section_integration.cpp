#include "colbase/foundation/section_library/section_integration.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "colbase/foundation/section_library/stress_strain_laws.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Three-point Gauss-Legendre rule on [0, 1] (edges and lines) and five-point rule (circles).
constexpr double kGauss3_Point[3] = {0.11270166537926, 0.5, 0.88729833462074};
constexpr double kGauss3_Weight[3] = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};
constexpr double kGauss5_Point[5] = {0.046910077030668, 0.2307653449471585, 0.5,
                                     0.7692346550528415, 0.953089922969332};
constexpr double kGauss5_Weight[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                      0.239314335249683, 0.1184634425280945};

// The working plane of one group: strain = eps0 + k u in the integration frame.
struct Working_Plane {
  double eps0;
  double k;
};

// The sums of one edge or line: I0, I1, I2 of the stresses and the nine derivative sums.
struct Piece_Sums {
  double I0, I1, I2;
  double D0, D0v, D0u, Du, Duv, Duu, Dv, Dvv, Dvu;
};

void Add_Scaled(Piece_Sums& to, const Piece_Sums& from, double scale) {
  to.I0 += scale * from.I0;
  to.I1 += scale * from.I1;
  to.I2 += scale * from.I2;
  to.D0 += scale * from.D0;
  to.D0v += scale * from.D0v;
  to.D0u += scale * from.D0u;
  to.Du += scale * from.Du;
  to.Duv += scale * from.Duv;
  to.Duu += scale * from.Duu;
  to.Dv += scale * from.Dv;
  to.Dvv += scale * from.Dvv;
  to.Dvu += scale * from.Dvu;
}

// Walks the law's segments from strain e_cur up to e_end. For every piece, piece(segment, frac)
// is called with the fraction of the rest of the way at which the piece ends (1 for the last);
// a segment whose upper end is not above the current strain is skipped, so a piece that starts
// exactly at an upper end takes the following segment.
template <typename Piece>
void Walk_Law_Pieces(const Spannungsdehnungslinie* law, double e_cur, double e_end,
                     Piece&& piece) {
  for (int i = 0; i < law->segment_count; ++i) {
    const Law_Segment& segment = law->segments[i];
    if (segment.hi <= e_cur) continue;
    if (e_end <= segment.hi) {
      piece(segment, 1.0);
      return;
    }
    piece(segment, (segment.hi - e_cur) / (e_end - e_cur));
    e_cur = segment.hi;
  }
}

// Adds one contribution, times g: the forces (N, My, Mz) with flags bit 0, the nine derivatives
// (by eps0, by the gradient along u, by the gradient along v; N, My, Mz each) with bit 1.
void Add_Contribution(Section_Forces* out, int flags, double g, double N, double My, double Mz,
                      const double (&d)[9]) {
  if (flags & kIntegrate_Forces) {
    out->N += g * N;
    out->My += g * My;
    out->Mz += g * Mz;
  }
  if (flags & kIntegrate_Derivatives) {
    out->dN_deps0 += g * d[0];
    out->dMy_deps0 += g * d[1];
    out->dMz_deps0 += g * d[2];
    out->dN_dgy += g * d[3];
    out->dMy_dgy += g * d[4];
    out->dMz_dgy += g * d[5];
    out->dN_dgz += g * d[6];
    out->dMy_dgz += g * d[7];
    out->dMz_dgz += g * d[8];
  }
}

// Points: N += σ g, My += σ g v, Mz -= σ g u with g = f A.
void Integrate_Points(const Querschnittsgruppe* group, const Working_Plane& wp, double f,
                      Section_Forces* out, int flags) {
  const int count = Ptr_Array_Count(group->members);
  for (int i = 0; i < count; ++i) {
    const auto* member = static_cast<const Gruppe_Member*>(Ptr_Array_Get(group->members, i));
    if (member == nullptr || member->object == nullptr) continue;
    const auto* node = static_cast<const Querschnittsknoten*>(member->object);
    const double u = node->yf, v = node->zf, g = f * member->value;
    const Law_Segment* segment = Find_Law_Segment(group->law, wp.eps0 + wp.k * u);
    double sigma = 0.0, e = 0.0;
    if (segment == nullptr || !Eval_Law_Segment(*segment, wp.eps0 + wp.k * u, &sigma, &e)) continue;
    Add_Contribution(out, flags, g, sigma, sigma * v, -sigma * u,
                     {e, e * v, -e * u, e * u, e * u * v, -e * u * u, e * v, e * v * v,
                      -e * u * v});
  }
}

// The three-point rule over one piece from (ua, va) to (ub, vb); weight_times_v selects the
// boundary integral of an area (w = weight v) or the line integral (w = weight).
Piece_Sums Gauss_Piece(const Law_Segment& segment, const Working_Plane& wp, double ua, double va,
                       double ub, double vb, bool weight_times_v) {
  Piece_Sums s{};
  for (int i = 0; i < 3; ++i) {
    const double u = ua + kGauss3_Point[i] * (ub - ua);
    const double v = va + kGauss3_Point[i] * (vb - va);
    const double w = weight_times_v ? kGauss3_Weight[i] * v : kGauss3_Weight[i];
    double sigma = 0.0, e = 0.0;
    Eval_Law_Segment(segment, wp.eps0 + wp.k * u, &sigma, &e);
    s.I0 += sigma * w;
    s.I1 += sigma * w * v;
    s.I2 += sigma * w * u;
    s.D0 += e * w;
    s.D0v += e * w * v;
    s.D0u += e * w * u;
    s.Du += e * w * u;
    s.Duv += e * w * u * v;
    s.Duu += e * w * u * u;
    s.Dv += e * w * v;
    s.Dvv += e * w * v * v;
    s.Dvu += e * w * v * u;
  }
  return s;
}

// Walks one straight piece of material from (ua, va) to (ub, vb), ub >= ua, through the law's
// segments; piece_sums(segment, ua, va, ub, vb) gives the sums of one piece, scale(Δu, length)
// the factor they are added with.
template <typename Sums, typename Scale>
Piece_Sums Walk_Chord(const Spannungsdehnungslinie* law, const Working_Plane& wp, double ua,
                      double va, double ub, double vb, Sums&& piece_sums, Scale&& scale) {
  Piece_Sums total{};
  double u = ua, v = va;
  Walk_Law_Pieces(law, wp.eps0 + wp.k * ua, wp.eps0 + wp.k * ub,
                  [&](const Law_Segment& segment, double frac) {
                    const double un = frac == 1.0 ? ub : u + frac * (ub - u);
                    const double vn = frac == 1.0 ? vb : v + frac * (vb - v);
                    if (segment.kind != -1) {
                      const double du = un - u, dv = vn - v;
                      Add_Scaled(total, piece_sums(segment, u, v, un, vn),
                                 scale(du, std::sqrt(du * du + dv * dv)));
                    }
                    u = un;
                    v = vn;
                  });
  return total;
}

// Area bounded by edges: N = -∮σ v du, My = -∮σ v²/2 du, Mz = ∮σ u v du, every edge as its
// chord, walked so that the strain rises (a swapped edge counts negated).
void Integrate_Area(const Querschnittsgruppe* group, const Working_Plane& wp, double f,
                    Section_Forces* out, int flags) {
  const int count = Ptr_Array_Count(group->members);
  for (int i = 0; i < count; ++i) {
    const auto* edge = static_cast<const Querschnittskante*>(Ptr_Array_Get(group->members, i));
    if (edge == nullptr || edge->start == nullptr || edge->end == nullptr) continue;
    double ua = edge->start->yf, va = edge->start->zf;
    double ub = edge->end->yf, vb = edge->end->zf;
    // 1. direction of rising strain
    if (ua == ub) continue;
    double sign = 1.0;
    if (ub < ua) {
      std::swap(ua, ub);
      std::swap(va, vb);
      sign = -1.0;
    }
    // 2.-4. pieces through the law's segments, each times -Δu
    const Piece_Sums s = Walk_Chord(
        group->law, wp, ua, va, ub, vb,
        [&](const Law_Segment& segment, double pa, double qa, double pb, double qb) {
          if (segment.kind != 0) return Gauss_Piece(segment, wp, pa, qa, pb, qb, true);
          Piece_Sums c{};
          c.I0 = segment.c0 * (qa + qb) / 2.0;
          c.I1 = segment.c0 * (qa * qa + qa * qb + qb * qb) / 3.0;
          c.I2 = segment.c0 * (pa * qa + pb * qb + (pa + pb) * (qa + qb)) / 6.0;
          return c;
        },
        [](double du, double) { return -du; });
    // 5. the edge's share
    const double g = f * sign;
    Add_Contribution(out, flags, g, s.I0, s.I1 / 2.0, -s.I2,
                     {s.D0, s.D0v / 2.0, -s.D0u, s.Du, s.Duv / 2.0, -s.Duu, s.Dv / 2.0,
                      s.Dvv / 3.0, -s.Dvu / 2.0});
  }
}

// Lines: N = ∫σ t ds, My = ∫σ v t ds, Mz = -∫σ u t ds, each line walked with rising u.
void Integrate_Lines(const Querschnittsgruppe* group, const Working_Plane& wp, double f,
                     Section_Forces* out, int flags) {
  const int count = Ptr_Array_Count(group->members);
  for (int i = 0; i < count; ++i) {
    const auto* member = static_cast<const Gruppe_Member*>(Ptr_Array_Get(group->members, i));
    if (member == nullptr || member->object == nullptr) continue;
    const auto* edge = static_cast<const Querschnittskante*>(member->object);
    if (edge->start == nullptr || edge->end == nullptr) continue;
    double ua = edge->start->yf, va = edge->start->zf;
    double ub = edge->end->yf, vb = edge->end->zf;
    if (ub < ua) {
      std::swap(ua, ub);
      std::swap(va, vb);
    }
    const Piece_Sums s = Walk_Chord(
        group->law, wp, ua, va, ub, vb,
        [&](const Law_Segment& segment, double pa, double qa, double pb, double qb) {
          if (segment.kind != 0) return Gauss_Piece(segment, wp, pa, qa, pb, qb, false);
          Piece_Sums c{};
          c.I0 = segment.c0;
          c.I1 = segment.c0 * (qa + qb) / 2.0;
          c.I2 = segment.c0 * (pa + pb) / 2.0;
          return c;
        },
        [](double, double length) { return length; });
    const double g = f * member->value;
    Add_Contribution(out, flags, g, s.I0, s.I1, -s.I2,
                     {s.D0, s.D0v, -s.D0u, s.Du, s.Duv, -s.Duu, s.Dv, s.Dvv, -s.Dvu});
  }
}

// Circle: by φ from 0 to π with u = uc - r cos φ and the area element 2 r² sin²φ dφ; a negative
// radius is a hole (its share negated), a zero radius adds nothing.
void Integrate_Circle(const Querschnittsgruppe* group, const Working_Plane& wp, double f,
                      Section_Forces* out, int flags) {
  if (group->centre == nullptr || group->radius == 0.0) return;
  const double uc = group->centre->yf, vc = group->centre->zf;
  const double r = std::fabs(group->radius);
  const double g = group->radius < 0.0 ? -f : f;
  double u = uc - r, phi = 0.0;
  // 1.-2. pieces between the strains at uc - r and uc + r
  Walk_Law_Pieces(group->law, wp.eps0 + wp.k * (uc - r), wp.eps0 + wp.k * (uc + r),
                  [&](const Law_Segment& segment, double frac) {
    double phi_b = kPi, u_b = uc + r;
    if (frac != 1.0) {
      u_b = u + frac * (uc + r - u);
      phi_b = std::acos(std::fmax(-1.0, std::fmin(1.0, (uc - u_b) / r)));
    }
    const double pa = phi, pb = phi_b;
    u = u_b;
    phi = phi_b;
    if (segment.kind == -1) return;
    double SN = 0.0, SNu = 0.0, SE = 0.0, SEu = 0.0, SEuu = 0.0, SEhh = 0.0;
    if (segment.kind == 0) {
      // 3. constant piece, exact
      const double A = (pb - pa) - std::sin(pb - pa) * std::cos(pa + pb);
      const double sa = std::sin(pa), sb = std::sin(pb);
      const double B = uc * A - (2.0 / 3.0) * r * (sb * sb * sb - sa * sa * sa);
      SN = segment.c0 * r * r * A;
      SNu = segment.c0 * r * r * B;
    } else {
      // 4. five-point rule
      for (int i = 0; i < 5; ++i) {
        const double p = pa + kGauss5_Point[i] * (pb - pa);
        const double uu = uc - r * std::cos(p);
        const double h2 = (uc + r - uu) * (uu - uc + r);
        const double a = kGauss5_Weight[i] * h2;
        double sigma = 0.0, e = 0.0;
        Eval_Law_Segment(segment, wp.eps0 + wp.k * uu, &sigma, &e);
        SN += sigma * a;
        SNu += sigma * a * uu;
        SE += e * a;
        SEu += e * a * uu;
        SEuu += e * a * uu * uu;
        SEhh += e * a * h2;
      }
      const double span = 2.0 * (pb - pa);
      SN *= span;
      SNu *= span;
      SE *= span;
      SEu *= span;
      SEuu *= span;
      SEhh *= span;
    }
    Add_Contribution(out, flags, g, SN, vc * SN, -SNu,
                     {SE, vc * SE, -SEu, SEu, vc * SEu, -SEuu, vc * SE,
                      vc * vc * SE + SEhh / 3.0, -vc * SEu});
  });
}

// One group: the law's working plane, the group factor, then by group type. 0 for an unknown
// type.
int Integrate_Gruppe(const Strain_Plane* plane, Querschnittsgruppe* group, double factor,
                     Section_Forces* out, int flags) {
  if (group == nullptr || group->law == nullptr) return 0;
  // 1. the working plane
  Spannungsdehnungslinie* law = group->law;
  law->working_plane[0] = plane->angle;
  law->working_plane[1] = plane->eps0 + law->values.epsV;
  law->working_plane[2] = std::fabs(plane->kappa);
  const Working_Plane wp = {law->working_plane[1], law->working_plane[2]};
  // 2. the group factor
  const bool steel = (law->type & ~kLaw_Predefined_Bit) == kLaw_Type_Steel;
  const double f = (steel && group->factor_flag ? factor : 1.0) * group->factor;
  if (f == 0.0) return 1;
  if (group->type < kGruppe_Points || group->type > kGruppe_Lines) return 0;
  // 3. by type
  switch (group->type) {
    case kGruppe_Points:
      Integrate_Points(group, wp, f, out, flags);
      break;
    case kGruppe_Area:
      Integrate_Area(group, wp, f, out, flags);
      break;
    case kGruppe_Circle:
      Integrate_Circle(group, wp, f, out, flags);
      break;
    default:
      Integrate_Lines(group, wp, f, out, flags);
      break;
  }
  return 1;
}

// (a, b) turned by the angle with cosine c and sine s back into the section's frame.
void Turn_Back(double& a, double& b, double c, double s) {
  const double ta = a * c - b * s;
  const double tb = b * c + a * s;
  a = ta;
  b = tb;
}

}  // namespace

int Integrate_Querschnitt(Querschnitt* q, const Strain_Plane* plane, double factor,
                          Section_Forces* out, int flags) {
  if (q == nullptr || plane == nullptr || out == nullptr) return 0;
  // 1. zero result, keep the transform
  *out = Section_Forces{};
  double kept[3];
  std::memcpy(kept, q->transform, sizeof kept);
  // 2. integration frame turned by the plane's angle
  const double theta = plane->angle;
  if (theta != 0.0) q->transform[2] = kept[2] + theta;
  // 3. caches
  int ok = Prepare_Querschnitt(q, 0);
  // 4. every group; a failing one does not stop the others
  for (int i = 0; i < Count_Querschnittsgruppen(q); ++i)
    ok &= Integrate_Gruppe(plane, Get_Querschnittsgruppe(q, i), factor, out, flags);
  // 5. moments and derivatives back into the section's frame
  if (theta != 0.0) {
    const double c = std::cos(theta), s = std::sin(theta);
    Turn_Back(out->My, out->Mz, c, s);
    if (flags & kIntegrate_Derivatives) {
      Turn_Back(out->dMy_deps0, out->dMz_deps0, c, s);
      Turn_Back(out->dMy_dgy, out->dMz_dgy, c, s);
      Turn_Back(out->dMy_dgz, out->dMz_dgz, c, s);
      Turn_Back(out->dN_dgy, out->dN_dgz, c, s);
      Turn_Back(out->dMy_dgy, out->dMy_dgz, c, s);
      Turn_Back(out->dMz_dgy, out->dMz_dgz, c, s);
    }
    std::memcpy(q->transform, kept, sizeof kept);
  }
  return ok;
}

int Calc_VLN_Querschnitt_Schnittgroessen(Querschnitt* q, const Strain_Plane* plane,
                                         double factor, double* out) {
  if (out == nullptr) return 0;
  Section_Forces forces;
  if (!Integrate_Querschnitt(q, plane, factor, &forces, kIntegrate_Forces)) return 0;
  out[0] = forces.N;
  out[1] = forces.My;
  out[2] = forces.Mz;
  return 1;
}

int Calc_Querschnitt_Tangent(Querschnitt* q, const Strain_Plane* plane, double factor,
                             Section_Forces* out) {
  return Integrate_Querschnitt(q, plane, factor, out, 0xFF);
}

int Prepare_Querschnitt(Querschnitt* q, int invalidate) {
  if (q == nullptr) return 0;
  q->flags &= ~invalidate;
  int ok = 1;
  if (!(q->flags & kQuerschnitt_Nodes_Valid) ||
      std::memcmp(q->transform, q->node_frame, sizeof q->transform) != 0)
    ok &= Transform_Querschnittsknoten(q);
  if (!(q->flags & kQuerschnitt_Limits_Valid)) ok &= Calc_Limit_Strains(q);
  if (!(q->flags & kQuerschnitt_Laws_Compiled)) ok &= Compile_All_Laws(q);
  return ok;
}

int Transform_Querschnittsknoten(Querschnitt* q) {
  if (q == nullptr) return 0;
  const double y0 = q->transform[0], z0 = q->transform[1];
  const double c = std::cos(q->transform[2]), s = std::sin(q->transform[2]);
  for (int i = 0; i < Count_Querschnittsknoten(q); ++i) {
    Querschnittsknoten* node = Get_Querschnittsknoten(q, i);
    if (node == nullptr) continue;
    node->yf = c * (node->y - y0) + s * (node->z - z0);
    node->zf = c * (node->z - z0) - s * (node->y - y0);
  }
  std::memcpy(q->node_frame, q->transform, sizeof q->node_frame);
  q->flags |= kQuerschnitt_Nodes_Valid;
  return 1;
}

void Invert_Transform(const double from[3], double to[3], int invert) {
  const double y0 = from[0], z0 = from[1], a = from[2];
  if (invert & 1) {
    to[0] = -(y0 * std::cos(a) + z0 * std::sin(a));
    to[1] = -(z0 * std::cos(a) - y0 * std::sin(a));
    to[2] = -a;
  } else {
    to[0] = y0;
    to[1] = z0;
    to[2] = a;
  }
}

int Set_Querschnitt_Transform(Querschnitt* q, const double transform[3], int invert) {
  if (q == nullptr || transform == nullptr) return 0;
  Invert_Transform(transform, q->transform, invert);
  return 1;
}

int Set_Querschnitt_Transform_Values(Querschnitt* q, double y0, double z0, double angle,
                                     int invert) {
  const double transform[3] = {y0, z0, angle};
  return Set_Querschnitt_Transform(q, transform, invert);
}

int Calc_Querschnitt_Bounds(const Querschnitt* q, Section_Bounds* out, int frame) {
  if (q == nullptr || out == nullptr) return 0;
  bool first = true;
  for (int i = 0; i < Count_Querschnittsknoten(q); ++i) {
    const Querschnittsknoten* node = Get_Querschnittsknoten(q, i);
    if (node == nullptr) continue;
    const double y = frame ? node->yf : node->y, z = frame ? node->zf : node->z;
    if (first) {
      *out = {y, y, z, z};
      first = false;
      continue;
    }
    out->ymin = std::fmin(out->ymin, y);
    out->ymax = std::fmax(out->ymax, y);
    out->zmin = std::fmin(out->zmin, z);
    out->zmax = std::fmax(out->zmax, z);
  }
  return 1;
}
