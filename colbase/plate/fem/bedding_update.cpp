#include "colbase/plate/fem/bedding_update.h"

#include <math.h>

#include <vector>

namespace {

// Steps 3 to 6 of the update once the settlement s[e] of every element centre is known: the new
// moduli, the damped mean ratio for the new contacts, the cap; returns the contact area.
double Finish_Moduli(int nele, const double w_mean[], const double s[], const double k_prev[], double k_new[],
                     double element_area, float cap, int iteration) {
  double contact_area = 0.0, sum_k = 0.0, sum_s = 0.0;
  for (int e = 0; e < nele; ++e) {
    const double w_m = w_mean[e];
    if (w_m <= 0.0) {
      k_new[e] = 0.0;  // lifted: no bedding
      continue;
    }
    if (s[e] > 0.0 && k_prev[e] > 0.0) {
      k_new[e] = w_m * k_prev[e] / s[e];
      sum_k += k_prev[e];
      sum_s += s[e];
    } else {
      k_new[e] = -w_m;
    }
    contact_area += element_area;
  }
  double k_mean = sum_s > 0.0 ? sum_k / sum_s : 0.0;
  if (iteration > 40)
    k_mean *= 0.001;
  else if (iteration > 30)
    k_mean *= 0.01;
  else if (iteration > 20)
    k_mean *= 0.1;
  for (int e = 0; e < nele; ++e) {
    if (k_new[e] < 0.0) k_new[e] = k_mean * -k_new[e];
    if (cap > 0.0f && k_new[e] > cap) k_new[e] = cap;
  }
  return contact_area;
}

}  // namespace

void Update_Bedding_Moduli(int mode, const double coordinates[], int nkoor, const double springs[], const double w[],
                           const int corners[], int nele, const double k_prev[], double k_new[], double bett,
                           double dx, double dy, float& area, float cap, int iteration) {
  // 1. start
  double contact_area = 0.0;
  const double element_area = dx * dy;
  if (mode != 2) {
    // contact switch: full bedding under a pressed element, none under a lifted one
    for (int e = 0; e < nele; ++e) {
      const int* c = corners + 4 * e;
      const double sum = w[c[0]] + w[c[1]] + w[c[2]] + w[c[3]];
      k_new[e] = sum > 0.0 ? bett : 0.0;
      if (sum > 0.0) contact_area += element_area;
    }
    area = static_cast<float>(contact_area);
    return;
  }
  // the contact forces K_k w_k of the pressed nodes, gathered once for all element centres
  static std::vector<double> pressed;
  pressed.clear();
  for (int k = 0; k < nkoor; ++k)
    if (w[k] > 0.0 && springs[k] != 0.0) {
      pressed.push_back(coordinates[2 * k]);
      pressed.push_back(coordinates[2 * k + 1]);
      pressed.push_back(springs[k] * w[k]);
    }
  const double c_half_space = 1.0 / (M_PI * bett);
  static std::vector<double> w_mean, settlement;
  w_mean.assign(static_cast<size_t>(nele), 0.0);
  settlement.assign(static_cast<size_t>(nele), 0.0);
  for (int e = 0; e < nele; ++e) {
    // 2. the element centre and the half-space settlement there
    const int* c = corners + 4 * e;
    double w_m = 0.0, x_m = 0.0, y_m = 0.0;
    for (int i = 0; i < 4; ++i) {
      w_m += w[c[i]];
      x_m += coordinates[2 * c[i]];
      y_m += coordinates[2 * c[i] + 1];
    }
    w_m /= 4.0;
    x_m /= 4.0;
    y_m /= 4.0;
    w_mean[e] = w_m;
    if (w_m <= 0.0) continue;  // lifted: no settlement needed
    double s = 0.0;
    for (size_t k = 0; k < pressed.size(); k += 3) {
      const double rx = pressed[k] - x_m, ry = pressed[k + 1] - y_m;
      s += pressed[k + 2] / sqrt(rx * rx + ry * ry);
    }
    settlement[e] = s * c_half_space;
  }
  // 3. to 6. the moduli, the mean ratio for the new contacts, the cap
  area = static_cast<float>(Finish_Moduli(nele, w_mean.data(), settlement.data(), k_prev, k_new, element_area, cap,
                                          iteration));
}

void Update_Bedding_Moduli_On_Grid(int ndx, int ndy, double dx, double dy, const double springs[], const double w[],
                                   const double k_prev[], double k_new[], double bett, float& area, float cap,
                                   int iteration) {
  const int nele = ndx * ndy, rows = ndy + 1;
  static std::vector<double> inverse_r, settlement, w_mean, force;
  // 1/r for a node p - i columns and q - j rows away from the centre of element (i, j), kept as
  // inverse_r[(p - i + ndx - 1) 2 ndy + (j - q + ndy)] so that a row of elements reads it forwards
  inverse_r.resize(static_cast<size_t>(2 * ndx) * (2 * ndy));
  for (int a = 0; a < 2 * ndx; ++a) {
    const double rx = (a - (ndx - 1) - 0.5) * dx;
    for (int r = 0; r < 2 * ndy; ++r) {
      const double ry = ((ndy - r) - 0.5) * dy;
      inverse_r[static_cast<size_t>(a) * (2 * ndy) + r] = 1.0 / sqrt(rx * rx + ry * ry);
    }
  }
  // the contact forces K_k w_k of the pressed nodes (0 elsewhere) and the mean deflections
  force.assign(static_cast<size_t>(ndx + 1) * rows, 0.0);
  for (size_t k = 0; k < force.size(); ++k)
    if (w[k] > 0.0 && springs[k] != 0.0) force[k] = springs[k] * w[k];
  w_mean.resize(nele);
  for (int i = 0; i < ndx; ++i)
    for (int j = 0; j < ndy; ++j) {
      const int k = i * rows + j;
      w_mean[i * ndy + j] = (w[k] + w[k + rows] + w[k + rows + 1] + w[k + 1]) / 4.0;
    }
  // 2. the settlements: node by node in node order, each adding into every element centre
  settlement.assign(nele, 0.0);
  for (int p = 0; p <= ndx; ++p)
    for (int q = 0; q <= ndy; ++q) {
      const double f = force[static_cast<size_t>(p) * rows + q];
      if (f == 0.0) continue;
      for (int i = 0; i < ndx; ++i) {
        const double* __restrict row = inverse_r.data() + static_cast<size_t>(p - i + ndx - 1) * (2 * ndy) + (ndy - q);
        double* __restrict s = settlement.data() + static_cast<size_t>(i) * ndy;
        for (int j = 0; j < ndy; ++j) s[j] += f * row[j];
      }
    }
  const double c_half_space = 1.0 / (M_PI * bett);
  for (double& s : settlement) s *= c_half_space;
  // 3. to 6.
  area = static_cast<float>(
      Finish_Moduli(nele, w_mean.data(), settlement.data(), k_prev, k_new, dx * dy, cap, iteration));
}

void Eval_Element_Forces(const double forces[], int components, int ncorners, float t, double tau_r, float& max_m,
                         float& q_at_max_m, float& max_q, float& m_at_max_q, float& m_gov, float& q_gov,
                         float& w_red_gov, float& sigma_gov) {
  // 1. means over the corners
  double mean[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  for (int i = 0; i < ncorners; ++i)
    for (int j = 0; j < 5; ++j) mean[j] += forces[i * components + j];
  for (double& value : mean) value /= ncorners;
  const double mx = mean[0], my = mean[1], mxy = mean[2], qx = mean[3], qy = mean[4];
  // 2. the moment of the check and the resultant shear. The larger principal moment alone
  // misses the yield condition where the principal moments have opposite signs: the comparison
  // moment sqrt(mx² + my² - mx my + 3 mxy²) = sqrt(m1² + m2² - m1 m2) is that of the comparison
  // stress (DIN 18800-1 El. 746, Gl. 35; the same ellipse bounds the plastic moments). Where
  // both principal moments have one sign it stays below the principal moment, which is kept.
  const double m_principal = 0.5 * (fabs(mx + my) + sqrt((mx - my) * (mx - my) + 4.0 * mxy * mxy));
  const double m_comparison = sqrt(mx * mx + my * my - mx * my + 3.0 * mxy * mxy);
  const double m = m_comparison > m_principal ? m_comparison : m_principal;
  const double q = sqrt(qx * qx + qy * qy);
  // 3. the largest shear, then the largest moment
  if (q > max_q) {
    max_q = static_cast<float>(q);
    m_at_max_q = static_cast<float>(m);
  }
  if (m > max_m) {
    max_m = static_cast<float>(m);
    q_at_max_m = static_cast<float>(q);
  }
  // 4., 5. plastic capacities of a strip of unit width and the shear-reduced section modulus:
  // the plastic shape factor 1.5 of the rectangle counts with at most 1.25 (DIN 18800-1
  // El. 755), the strip carries at most its area t times tau_R,d in shear (yield condition),
  // and the shear leaves sqrt(1 - (Q/V_pl)²) of the yield stress to the moment
  const double w_pl = 1.25 * static_cast<double>(t) * t / 6.0;
  const double v_pl = tau_r * t;
  double w_red = 0.0, sigma = 1.0e10;
  if (q < v_pl) {
    w_red = w_pl * sqrt(1.0 - (q / v_pl) * (q / v_pl));
    sigma = m / w_red;
  }
  // 6. the governing interaction
  if (sigma > sigma_gov) {
    m_gov = static_cast<float>(m);
    q_gov = static_cast<float>(q);
    w_red_gov = static_cast<float>(w_red);
    sigma_gov = static_cast<float>(sigma);
  }
}
