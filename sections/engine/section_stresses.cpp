// Stress points of the engine's model, the stresses of a set of forces at them, and the
// transformation and moving of internal forces.
#include "sections/engine/section_stresses.h"

#include <cmath>
#include <cstring>

#include "sections/engine/section_engine.h"
#include "sections/solver/section_model.h"

Section_Stress_Points g_Section_Stress_Points;
Section_Stress_Extremes g_Section_Stress_Extremes;

namespace {

constexpr int kStations = sections::kDWQB_Points;  // 11 stations a line, 0 at node A

double Inverse(double x) { return x != 0 ? 1 / x : 0.0; }

// The eight internal forces of one calculation.
struct Forces {
  double N, Vy, Vz, Mx, My, Mz, Mw, B;
};

// Turns shear forces and moments by the principal angle (modes 2 and 6).
void Turn_Into_Principal_Axes(Forces* f, double c, double s) {
  const double Vy = f->Vy, Vz = f->Vz, My = f->My, Mz = f->Mz;
  f->Vy = c * Vy + s * Vz;
  f->Vz = c * Vz - s * Vy;
  f->My = c * My + s * Mz;
  f->Mz = c * Mz - s * My;
}

// A solid section carries the resultant shear force on its Vz coefficient; the sense of the
// torsion moment does not change the shear stress there.
void Take_Solid_Section_Resultants(Forces* f) {
  f->Mx = std::fabs(f->Mx);
  f->Vz = std::sqrt(f->Vy * f->Vy + f->Vz * f->Vz);
  f->Vy = 0.0;
}

// The forces in the stress system `mode`; mode 4 is handled by the caller. False (forces 0)
// for a mode outside 1..6.
bool Transform_By_Mode(Forces* f, int mode, double c, double s) {
  switch (mode) {
    case 1: case 3: return true;
    case 2: Turn_Into_Principal_Axes(f, c, s); return true;
    case 5: Take_Solid_Section_Resultants(f); return true;
    case 6:
      Turn_Into_Principal_Axes(f, c, s);
      Take_Solid_Section_Resultants(f);
      return true;
    default:
      *f = Forces{};
      return false;
  }
}

// Minimum and maximum of values[0..n-1] from point 0 on: a value strictly below the minimum
// replaces it, otherwise one strictly above the maximum; then the larger magnitude, the
// maximum winning a tie.
void Find_Extremes(const double values[], int n, double* min, int* min_point, double* max,
                   int* max_point, double* abs_max, int* abs_max_point) {
  *min = *max = values[0];
  *min_point = *max_point = 0;
  for (int i = 1; i < n; ++i) {
    if (values[i] < *min) {
      *min = values[i];
      *min_point = i;
    } else if (values[i] > *max) {
      *max = values[i];
      *max_point = i;
    }
  }
  if (std::fabs(*min) > std::fabs(*max)) {
    *abs_max = std::fabs(*min);
    *abs_max_point = *min_point;
  } else {
    *abs_max = std::fabs(*max);
    *abs_max_point = *max_point;
  }
}

}  // namespace

void Reset_Section_Stress_Tables() {
  Section_Model_Mode = 0;
  memset(&g_Section_Stress_Points, 0, sizeof g_Section_Stress_Points);
  g_Section_Stress_Points.cos_alpha = 1.0;
  g_Section_Stress_Points.sin_alpha = 0.0;
  g_Section_Stress_Extremes = Section_Stress_Extremes{};
}

int Fill_Thin_Walled_Stress_Points() {
  const sections::DWQB_Results& r = sections::g_DWQB_Results;
  const sections::Flat_Section_Arrays& flat = sections::g_Flat_Section_Arrays;
  Section_Stress_Points& p = g_Section_Stress_Points;

  // 1. inverses of the section values
  const double iA = Inverse(r.A), i1 = Inverse(r.I1), i2 = Inverse(r.I2), iT = Inverse(r.It);
  const double iC = std::fabs(r.Cm) > 1e-10 ? 1 / r.Cm : 0.0;

  // 2. counts and the principal angle
  const int lines = flat.line_count < 0 ? 0 : flat.line_count;
  p.line_count = lines;
  p.station_count = kStations * lines;
  p.point_count = 3 * kStations * lines;
  p.alpha = r.alpha;
  p.cos_alpha = std::cos(r.alpha);
  p.sin_alpha = std::sin(r.alpha);
  const double ca = p.cos_alpha, sa = p.sin_alpha;

  for (int j = 0; j < lines; ++j) {
    // 3. thickness and line results
    const double t = flat.line_t[j];
    const double iTj = t > 0 ? 1 / t : 0.0;
    double omega_a = 0, omega_e = 0, q_T = 0;
    const double *q_vy = nullptr, *q_vz = nullptr, *q_omega = nullptr;
    if (sections::Get_DWQB_Line_Results(flat.line_numbers[j], &omega_a, &omega_e, &q_T, &q_vy,
                                        &q_vz, &q_omega) == 0)
      return 10;
    const int a = flat.line_node_a[j], e = flat.line_node_e[j];
    if (a < 0 || a >= flat.node_count || e < 0 || e >= flat.node_count) return 10;
    for (int k = 0; k < kStations; ++k) {
      p.station_q_vy[kStations * j + k] = -q_vy[k];
      p.station_q_vz[kStations * j + k] = -q_vz[k];
      p.station_q_omega[kStations * j + k] = -q_omega[k];
    }

    // 4. direction of the line and the offset of its faces
    const double yA = flat.node_y[a], zA = flat.node_z[a];
    const double dy = flat.node_y[e] - yA, dz = flat.node_z[e] - zA;
    const double L = std::sqrt(dy * dy + dz * dz);
    const double iL = L > 0 ? 1 / L : 0.0;
    const double oy = -t / 2 * dz * iL, oz = t / 2 * dy * iL;

    // 5. coefficients of the three points of each station
    for (int k = 0; k < kStations; ++k) {
      const int station = kStations * j + k;
      const double yc = yA + 0.1 * k * dy, zc = zA + 0.1 * k * dz;
      const double c_B = (omega_a + 0.1 * k * (omega_e - omega_a)) * iC;
      const double sq_vy = p.station_q_vy[station], sq_vz = p.station_q_vz[station];
      const double c_Vy = (sq_vz * sa + sq_vy * ca) * iTj;
      const double c_Vz = (sq_vz * ca - sq_vy * sa) * iTj;
      const double c_Mw = p.station_q_omega[station] * iTj;
      const double face_y[3] = {yc, yc + oy, yc - oy};
      const double face_z[3] = {zc, zc + oz, zc - oz};
      const double c_Mx[3] = {q_T * iTj, q_T * iTj - t * iT, q_T * iTj + t * iT};
      for (int rr = 0; rr < 3; ++rr) {
        const int i = 3 * station + rr;
        const double y = face_y[rr] - r.ys, z = face_z[rr] - r.zs;
        const double eta = z * ca - y * sa, zeta = y * ca + z * sa;
        p.c_N[i] = iA;
        p.c_My[i] = eta * i1;
        p.c_Mz[i] = -zeta * i2;
        p.c_B[i] = c_B;
        p.c_Vy[i] = c_Vy;
        p.c_Vz[i] = c_Vz;
        p.c_Mx[i] = c_Mx[rr];
        p.c_Mw[i] = c_Mw;
      }
    }
  }
  return 0;
}

void Fill_Closed_Form_Stress_Points(const float v[], int mode) {
  sections::DWQB_Results& r = sections::g_DWQB_Results;
  Section_Stress_Points& p = g_Section_Stress_Points;
  r.A = v[0];
  r.Iy0 = r.Iy = r.I1 = v[1];
  r.zs = v[12];
  r.zmin = v[15];
  r.zmax = v[16];
  r.W1_pos = v[2];
  r.W1_neg = v[3];
  p.line_count = 0;
  p.station_count = 1;
  if (mode == 1 || mode == 2 || mode == 5 || mode == 6) {
    // solid section: four corner points
    r.Iz0 = r.Iz = r.I2 = v[5];
    r.It = v[10];
    r.ys = v[11];
    r.ymin = v[13];
    r.ymax = v[14];
    r.W2_pos = v[6];
    r.W2_neg = v[7];
    r.t_max = std::fmin(r.ymax - r.ymin, r.zmax - r.zmin);
    p.point_count = 4;
    const double c_My[4] = {Inverse(v[2]), Inverse(v[3]), Inverse(v[2]), Inverse(v[3])};
    const double c_Mz[4] = {Inverse(v[6]), Inverse(v[6]), Inverse(v[7]), Inverse(v[7])};
    const bool solid = mode == 5 || mode == 6;
    for (int i = 0; i < 4; ++i) {
      p.c_N[i] = Inverse(v[0]);
      p.c_My[i] = c_My[i];
      p.c_Mz[i] = c_Mz[i];
      p.c_Vy[i] = solid ? 1.5 * Inverse(v[0]) : Inverse(v[8]);
      p.c_Vz[i] = solid ? 1.5 * Inverse(v[0]) : Inverse(v[4]);
      p.c_Mx[i] = Inverse(v[9]);
      p.c_B[i] = p.c_Mw[i] = 0.0;
    }
    return;
  }
  // bending in the first plane only: the two extreme fibres
  p.point_count = 2;
  for (int i = 0; i < 2; ++i) {
    p.c_N[i] = Inverse(v[0]);
    p.c_My[i] = Inverse(v[2 + i]);
    p.c_Vz[i] = Inverse(v[4]);
    p.c_Mz[i] = p.c_B[i] = p.c_Vy[i] = p.c_Mx[i] = p.c_Mw[i] = 0.0;
  }
}

int Calc_Section_Point_Stresses(double N, double Vy, double Vz, double Mx, double My, double Mz,
                                double Mw, double B) {
  Section_Stress_Points& p = g_Section_Stress_Points;
  Section_Stress_Extremes& x = g_Section_Stress_Extremes;

  // 1. no points: no extremes
  x = Section_Stress_Extremes{};
  if (p.point_count < 1) return 0;
  const int n = p.point_count < kMax_Stress_Points ? p.point_count : kMax_Stress_Points;

  // 2. the forces in the stress system of the model
  Forces f{N, Vy, Vz, Mx, My, Mz, Mw, B};
  const double c = p.cos_alpha, s = p.sin_alpha;
  if (Section_Model_Mode == 4) {
    if (std::fabs(p.alpha) > 0.001) {
      const sections::DWQB_Results& r = sections::g_DWQB_Results;
      const double k = r.Iy != 0 ? r.Iyz / r.Iy : 0.0;
      const double My0 = f.My, Vz0 = f.Vz;
      f.My = My0 * (c - k * s);
      f.Mz = -My0 * (k * c + s);
      f.Vz = Vz0 * (c - k * s);
      f.Vy = Vz0 * (k * c + s);
    }
  } else {
    Transform_By_Mode(&f, Section_Model_Mode, c, s);
  }

  // 3. stresses at every point
  for (int i = 0; i < n; ++i) {
    p.sigma[i] = f.N * p.c_N[i] + f.My * p.c_My[i] + f.Mz * p.c_Mz[i] + f.B * p.c_B[i];
    p.tau[i] = f.Vy * p.c_Vy[i] + f.Vz * p.c_Vz[i] + f.Mx * p.c_Mx[i] + f.Mw * p.c_Mw[i];
    p.sigma_v[i] = std::sqrt(p.sigma[i] * p.sigma[i] + 3 * p.tau[i] * p.tau[i]);
  }

  // 4. extremes
  Find_Extremes(p.sigma, n, &x.sigma_min, &x.sigma_min_point, &x.sigma_max, &x.sigma_max_point,
                &x.sigma_abs_max, &x.sigma_abs_max_point);
  Find_Extremes(p.tau, n, &x.tau_min, &x.tau_min_point, &x.tau_max, &x.tau_max_point,
                &x.tau_abs_max, &x.tau_abs_max_point);
  Find_Extremes(p.sigma_v, n, &x.sigma_v_min, &x.sigma_v_min_point, &x.sigma_v_max,
                &x.sigma_v_max_point, &x.sigma_v_abs_max, &x.sigma_v_abs_max_point);
  return 0;
}

int Calc_Section_Point_Stresses_No_Mw(double N, double Vy, double Vz, double Mx, double My,
                                      double Mz, double B) {
  return Calc_Section_Point_Stresses(N, Vy, Vz, Mx, My, Mz, 0.0, B);
}

int Transform_Section_Forces(double* N, double* Vy, double* Vz, double* Mx, double* My,
                             double* Mz, double* Mw, double* B, double angle, int mode) {
  Forces f{*N, *Vy, *Vz, *Mx, *My, *Mz, *Mw, *B};
  if (mode == 4) f = Forces{};
  else Transform_By_Mode(&f, mode, std::cos(angle), std::sin(angle));
  *N = f.N; *Vy = f.Vy; *Vz = f.Vz; *Mx = f.Mx;
  *My = f.My; *Mz = f.Mz; *Mw = f.Mw; *B = f.B;
  return 1;
}

int Move_Section_Forces(double /*unused*/, double a, double b, double c, double angle, double e,
                        double f, double g, double h, double* N, double* Vy, double* Vz,
                        double* /*Mx*/, double* My, double* Mz, double* Mw, double* B) {
  // 1. turn into the section's directions
  if (angle != 0) {
    const double cc = std::cos(angle), ss = std::sin(angle);
    const double vy = *Vy, vz = *Vz, my = *My, mz = *Mz;
    *Vy = cc * vy - ss * vz;
    *Vz = cc * vz + ss * vy;
    *My = cc * my - ss * mz;
    *Mz = cc * mz + ss * my;
  }
  // 2. moments of the normal force about the moved centroid
  if (f - b != 0) *My += *N * (f - b);
  if (e - a != 0) *Mz -= *N * (e - a);
  if (c != 0) *B -= *N * c;
  // 3. bimoment and warping moment about the moved shear centre
  if (h - b != 0) {
    *B += (h - b) * *Mz;
    *Mw -= (h - b) * *Vy;
  }
  if (g - a != 0) {
    *B += (g - a) * *My;
    *Mw += (g - a) * *Vz;
  }
  return 0;
}

int Move_Section_Forces_Back(double /*unused*/, double a, double b, double c, double angle,
                             double e, double f, double g, double h, double* N, double* Vy,
                             double* Vz, double* /*Mx*/, double* My, double* Mz, double* Mw,
                             double* B) {
  // 3. back: the shear-centre terms, with the moments before their own change
  if (g - a != 0) {
    *B -= (g - a) * *My;
    *Mw -= (g - a) * *Vz;
  }
  if (h - b != 0) {
    *B -= (h - b) * *Mz;
    *Mw += (h - b) * *Vy;
  }
  // 2. back: the moments of the normal force
  if (c != 0) *B += *N * c;
  if (e - a != 0) *Mz += *N * (e - a);
  if (f - b != 0) *My -= *N * (f - b);
  // 1. back: the turn
  if (angle != 0) {
    const double cc = std::cos(angle), ss = std::sin(angle);
    const double vy = *Vy, vz = *Vz, my = *My, mz = *Mz;
    *Vy = cc * vy + ss * vz;
    *Vz = cc * vz - ss * vy;
    *My = cc * my + ss * mz;
    *Mz = cc * mz - ss * my;
  }
  return 0;
}
