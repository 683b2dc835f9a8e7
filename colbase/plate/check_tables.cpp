/*
 * Writes the German check text of the column base to an OLI stream: column weld, concrete
 * pressure, plate, anchors, and friction or shear key. The three public writers take one set of
 * results r and a number k, where k from 1 names a load combination and k = 0 stands for the
 * governing values. For k = 0, Get_Envelope_Sources finds the combination behind each value, and
 * Envelope_As_Combination uses the same sources to build a result that the writers can print like
 * any other. Each writer prints and judges in one pass, and a failed check also goes through
 * Add_Problem into the caller's problem list.
 */
#include "colbase/plate/check_tables.h"

#include <stdarg.h>

#include <algorithm>
#include <cmath>

#include "colbase/frame/column_section.h"
#include "colbase/frame/helpers/decimal_rounding.h"
#include "colbase/plate/column_base_envelope.h"
#include "common/oli/glyphs.h"

namespace {

// One absolute tolerance serves forces, stresses, moments, thicknesses and percentages alike,
// whatever their unit.
constexpr double kZero = 1.0e-5;
constexpr double kCm_To_Mm = 10.0;
// Anchors below this share of their resistance are not listed.
constexpr double kAnchor_Listed_Share = 0.005;
// An anchor counts as overloaded above this utilisation (1.004 is still met).
constexpr double kAnchor_Overloaded = 1.0049;

bool Is_Zero(double v) { return std::fabs(v) < kZero; }

// The value of larger magnitude, with its sign.
double Larger_Magnitude(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// A weld is within its limit when its thickness in whole millimetres does not exceed
// 0.7 min t itself (DIN 18800-1 El. 519); a limit of 7.7 mm admits 7 mm, not 8.
bool Weld_Within_Limit(double a, double a_max) { return Round_Decimals(a, 1) <= a_max + 1.0e-9; }

// "%.0f" of the thickness in mm, underlined where it governs.
void Write_Thickness(FILE* oli, double a_cm, bool governs) {
  // Both formats take exactly one double; the choice only adds the markup that starts and ends the
  // underline. A thickness of 0.5 cm prints as 5 either way.
  fprintf(oli, governs ? "╬u%.0f╬r" : "%.0f", a_cm * kCm_To_Mm);
}

// " (LK n)" after a governing value (k = 0) with its source combination; nothing for a
// combination's own values.
void Write_Source(FILE* oli, int k, int source) {
  // Source 0 means that no combination was found, so it prints nothing even for k = 0.
  if (k == 0 && source > 0) fprintf(oli, " (LK %d)", source);
}

// The first combination (1-based) with the largest value, 0 without combinations.
template <class Value>
int Largest_Of(const Column_Base_Record* record, Value value) {
  // The load count is clamped to the result slots, so a larger count cannot read past the
  // combinations array and a negative one gives an empty loop.
  const int n = std::clamp(record->loads.count, 0, kColumn_Base_Result_Slots);
  int best = 0;
  double kept = 0.0;
  for (int k = 0; k < n; ++k) {
    const double v = value(record->results.combinations[k]);
    // The test for best == 0 accepts the first combination whatever its value, so a result that is
    // zero or negative throughout still names combination 1. The strict comparison keeps the
    // earliest of equal values: 3, 5, 5 gives 2.
    if (best == 0 || v > kept) {
      best = k + 1;
      kept = v;
    }
  }
  return best;
}

bool Closed_Tube_Weld(const Column_Base_Record* record) {
  return record->block.section_kind == 1 || record->block.section_kind == 6;
}

// One problem of a kind per combination: the flags say what was collected already.
struct Problem_Once {
  // The caller owns the flags and passes the same object for every weld of a combination; a fresh
  // object per weld would repeat the same message in the problem list.
  bool thickness = false, stress = false;
};

// The thickness line and the stress line of one closed weld design.
void Write_Closed_Weld(FILE* oli, double a, double a_max, bool governs, double sigma, double tau, double sigma_v,
                       double sigma_wRd, int k, int thickness_source, int source, Problem_List* problems,
                       Problem_Once* once) {
  // Thickness and limit are in centimetres. With a = 0.7 and a_max = 0.77 the line reads 7 mm <
  // 7.7 mm; with a = 0.8 it turns bold and the relation is reversed.
  if (Weld_Within_Limit(a, a_max)) {
    fputs(" a╬\\w╬r = ", oli);
    Write_Thickness(oli, a, governs);
    fputs(" mm", oli);
    // The combination that sets the thickness can differ from the one with the largest stress, so
    // each of the two lines names its own source.
    Write_Source(oli, k, thickness_source);
    fprintf(oli, " < 0.7 min t = %.1f mm\n", a_max * kCm_To_Mm);
  } else {
    fputs(" ╬ba╬\\w╬r╬b = ", oli);
    Write_Thickness(oli, a, governs);
    fputs(" mm", oli);
    Write_Source(oli, k, thickness_source);
    fprintf(oli, " > 0.7 min t = %.1f mm\n", a_max * kCm_To_Mm);
    // Only the message is held back after the first excess; the bold line itself is printed for
    // each weld that fails.
    if (!once->thickness)
      Add_Problem(problems, "  LK %d: Nahtdickenbegrenzung der Kehlnaht zwischen Stützenschaft und Fußplatte überschritten\n", k);
    once->thickness = true;
  }
  fprintf(oli, "   %s╬\\w╬r = %.2f kN/cm╬/2╬r  %s╬\\w╬r = %.2f kN/cm╬/2╬r ", kGlyphSigma, sigma, kGlyphTau, tau);
  // Equality counts as met. The limit appears by its symbol only, without its number.
  if (sigma_v <= sigma_wRd) {
    fprintf(oli, " %s╬\\w,v╬r = %.2f kN/cm╬/2╬r < %s╬\\w,R,d,St╬r", kGlyphSigma, sigma_v, kGlyphSigma);
  } else {
    fprintf(oli, " ╬b%s╬\\w,v╬r╬b = %.2f kN/cm╬/2╬r╬b > %s╬\\w,R,d,St╬r╬b", kGlyphSigma, sigma_v, kGlyphSigma);
    if (!once->stress)
      Add_Problem(problems, "  LK %d: Grenzschweißnahtspannung der Kehlnaht zwischen Stützenschaft und Fußplatte überschritten\n", k);
    once->stress = true;
  }
  Write_Source(oli, k, source);
  fputs("\n", oli);
}

// The line-wise weld table of a section of at most one closed cell.
void Write_Weld_Line_Table(FILE* oli, const Column_Base_Record* record, const Column_Cells& cells,
                           const Column_Base_Combination_Result& r, int k, Problem_List* problems) {
  const Weld_Line_Result& w = r.weld_lines;
  const Column_Base_Envelope& env = record->results.envelope;
  const double sigma_wRd = env.sigma_wRd;
  fputs(" (Vereinfachte Bemessung)\n", oli);
  fprintf(oli, "  Linienelem. Kehlnaht  0.7 min t   a╬\\w╬r        %s          %s          %s╬\\v╬r\n", kGlyphSigma,
          kGlyphTau, kGlyphSigma);
  fputs("                          mm        mm      kN/cm╬/2╬r    kN/cm╬/2╬r    kN/cm╬/2╬r\n", oli);
  // One pair of flags covers the whole table, so ten overstressed lines give ten bold rows but a
  // single stress message.
  Problem_Once once;
  // Finding the sources walks through all combinations for every quantity, so it is done once
  // before the loop, and only for k = 0, where they are printed.
  const Envelope_Sources sources = k == 0 ? Get_Envelope_Sources(record) : Envelope_Sources{};
  const int lines = std::clamp(record->results.fe_geometry.line_count, 0, kColumn_Base_Max_Nodes);
  for (int i = 0; i < lines; ++i) {
    // For the governing values every thickness is underlined; for a single combination only those
    // lines whose thickness it determined.
    const bool governs = k == 0 || env.weld_lines_combination[i] == k;
    fprintf(oli, "      %2d", i + 1);
    fputs(cells.line_value[i] != 0.0f ? "       einfach" : "       doppelt", oli);
    const double a_mm = w.a[i] * kCm_To_Mm, a_max_mm = w.a_max[i] * kCm_To_Mm;
    if (Weld_Within_Limit(w.a[i], w.a_max[i])) {
      fprintf(oli, "   %4.0f", a_max_mm);
      fprintf(oli, governs ? "     ╬u%4.0f╬r" : "     %4.0f╬r", a_mm);
    } else {
      // Bold starts with the limit column and is ended by the markup behind the thickness in the
      // next call. The relation reads "limit < thickness" here because the limit stands in the
      // left column.
      fprintf(oli, "╬b   %4.0f", a_max_mm);
      fprintf(oli, governs ? "  <  ╬u%4.0f╬r" : "  <  %4.0f╬r", a_mm);
      if (!once.thickness)
        Add_Problem(problems, "  LK %d: Nahtdickenbegrenzung der Kehlnaht zwischen Stützenschaft und Fußplatte überschritten\n", k);
      once.thickness = true;
    }
    fprintf(oli, "   %8.2f   %8.2f", w.sigma_perp[i], w.tau[i]);
    if (w.sigma_v[i] <= sigma_wRd) {
      fprintf(oli, "   %8.2f", w.sigma_v[i]);
      // The sources are filled for kWeld_Max_Lines lines only; a row beyond them passes 0, and
      // Write_Source then prints nothing.
      Write_Source(oli, k, i < kWeld_Max_Lines ? sources.weld_line[i] : 0);
      fputs("\n", oli);
    } else {
      fprintf(oli, "╬b   %8.2f > %s╬\\w,R,d,St╬r", w.sigma_v[i], kGlyphSigma);
      Write_Source(oli, k, i < kWeld_Max_Lines ? sources.weld_line[i] : 0);
      fputs("\n", oli);
      if (!once.stress)
        Add_Problem(problems, "  LK %d: Grenzschweißnahtspannung der Kehlnaht zwischen Stützenschaft und Fußplatte überschritten\n", k);
      once.stress = true;
    }
  }
}

// The anchors with a tension worth listing, two per row.
void Write_Anchor_Checks(FILE* oli, const Column_Base_Combination_Result& r, int anchor_count, int k,
                         const Envelope_Sources& sources, Problem_List* problems) {
  const int n = std::clamp(anchor_count, 0, kColumn_Base_Anchor_Slots);
  // The product form avoids a division by the resistance. An anchor with Z_Rd = 100 kN is listed
  // above 0.5 kN; one with neither force nor resistance stays out because the comparison is
  // strict.
  const auto listed = [&](int i) { return std::fabs(r.anchor_force[i]) > kAnchor_Listed_Share * r.Z_Rd[i]; };
  int shown = 0;
  // The rows are counted before anything is printed, since the heading and the column titles
  // depend on whether there are any.
  for (int i = 0; i < n; ++i) shown += listed(i) ? 1 : 0;
  if (shown == 0) {
    fputs(" ╬bAnkerzugkräfte ╬r\n", oli);
    fprintf(oli, "  für alle Anker gilt Z╬\\d╬r/Z╬\\R,d╬r < 5%s\n", kGlyphPerMille);
    return;
  }
  fprintf(oli, " ╬bAnkerzugkräfte╬r ( Z╬\\d╬r/Z╬\\R,d╬r > 5%s )\n", kGlyphPerMille);
  if (k == 0) {
    // the governing values name their combination: one anchor a row
    fputs("  Nr    Z╬\\d╬r       Z╬\\R,d╬r      U      LK\n", oli);
    fputs("   -     kN         kN        -       -\n", oli);
  } else {
    fputs("  Nr    Z╬\\d╬r       Z╬\\R,d╬r      U      Nr    Z╬\\d╬r       Z╬\\R,d╬r      U\n", oli);
    fputs("   -     kN         kN        -       -     kN         kN        -\n", oli);
  }
  int in_row = 0;
  for (int i = 0; i < n; ++i) {
    if (!listed(i)) continue;
    const double Z = std::fabs(r.anchor_force[i]);
    // The threshold follows the two printed decimals: 1.004 prints as 1.00 and is met, 1.006
    // prints as 1.01 and is marked. Each overloaded anchor gets its own message, with its number
    // counted from 1.
    if (r.utilisation[i] > kAnchor_Overloaded) {
      fprintf(oli, "  ╬b%2d   %6.1f   %6.1f   %5.2f  ╬r", i + 1, Z, r.Z_Rd[i], r.utilisation[i]);
      Add_Problem(problems, "  LK %d: zulässige Zugkraft in Anker %d überschritten\n", k, i + 1);
    } else {
      fprintf(oli, "  %2d   %6.1f   %6.1f   %5.2f  ", i + 1, Z, r.Z_Rd[i], r.utilisation[i]);
    }
    if (k == 0) fprintf(oli, "  %2d", sources.anchor[i]);
    // A row is full after one anchor for the governing values and after two otherwise, which must
    // match the column titles above.
    if (++in_row == (k == 0 ? 1 : 2)) {
      fputs("\n", oli);
      in_row = 0;
    }
  }
  // Ends a half-filled row: with three listed anchors the third stands alone and the loop has not
  // yet written its line end.
  if (in_row != 0) fputs("\n", oli);
}

// The details of the shear key under a force: bearing, flange, connection section, weld.
void Write_Shear_Key_Details(FILE* oli, const Column_Base_Combination_Result& r, bool weld_governs, int k,
                             const Envelope_Sources& sources, Problem_List* problems) {
  const Shear_Key_Result& s = r.shear_key;
  // The limits come from the result itself and not from the envelope, so a combination is compared
  // with the values stored for it.
  const double f_yd = r.shear_key_f_yd, zul = r.zul_sigma_B;
  // 1. bearing pressures
  fputs("  Betonpressungen:", oli);
  // The x part never ends the line. The y part below does so in each of its branches, even when
  // there is no pressure in y, so both directions share one line.
  if (!Is_Zero(s.sigma_Bx)) {
    if (std::fabs(s.sigma_Bx) > zul) {
      fprintf(oli, " ╬b%s╬\\B,x╬r╬b = %.2f kN/cm╬/2╬r╬b > zul %s╬\\B╬r", kGlyphSigma, std::fabs(s.sigma_Bx), kGlyphSigma);
      Write_Source(oli, k, sources.key_Bx);
      fputs(" ", oli);
      Add_Problem(problems, "  LK %d: Betonpressung infolge Horizontalkrafteinleitung in x-Richtung größer als zulässig\n", k);
    } else {
      fprintf(oli, " %s╬\\B,x╬r = %.2f kN/cm╬/2╬r < zul %s╬\\B╬r", kGlyphSigma, std::fabs(s.sigma_Bx), kGlyphSigma);
      Write_Source(oli, k, sources.key_Bx);
      fputs("  ", oli);
    }
  }
  if (!Is_Zero(s.sigma_By)) {
    if (std::fabs(s.sigma_By) > zul) {
      fprintf(oli, " ╬b%s╬\\B,y╬r╬b = %.2f kN/cm╬/2╬r╬b > zul %s╬\\B╬r╬b", kGlyphSigma, std::fabs(s.sigma_By),
              kGlyphSigma);
      Write_Source(oli, k, sources.key_By);
      fputs("\n", oli);
      Add_Problem(problems, "  LK %d: Betonpressung infolge Horizontalkrafteinleitung in y-Richtung größer als zulässig\n", k);
    } else {
      fprintf(oli, " %s╬\\B,y╬r = %.2f kN/cm╬/2╬r < zul %s╬\\B╬r", kGlyphSigma, std::fabs(s.sigma_By), kGlyphSigma);
      Write_Source(oli, k, sources.key_By);
      fputs("\n", oli);
    }
  } else {
    fputs("\n", oli);
  }
  // 2. the flange of an I profile
  if (s.m_Fl != 0.0) {
    fprintf(oli, "  Dübelflansch: m╬\\Fl,Dü╬r = %.2f kNcm/cm ", s.m_Fl);
    // The result is kept in a variable because the source and the line end have to be written
    // before the problem is recorded, and both branches below share that ending.
    bool failed;
    // Without shear the normal stress alone is compared, by magnitude. With shear both stresses
    // are printed first and the equivalent stress decides.
    if (Is_Zero(s.tau_Fl)) {
      failed = std::fabs(s.sigma_Fl) > f_yd;
      fprintf(oli, failed ? " ╬b%s = %.2f kN/cm╬/2╬r╬b > %s╬\\R,d,Dü╬r" : " %s = %.2f kN/cm╬/2╬r < %s╬\\R,d,Dü╬r",
              kGlyphSigma, s.sigma_Fl, kGlyphSigma);
    } else {
      fprintf(oli, " %s = %.2f kN/cm╬/2╬r  %s = %.2f kN/cm╬/2╬r ", kGlyphSigma, s.sigma_Fl, kGlyphTau, s.tau_Fl);
      failed = s.sigma_v_Fl > f_yd;
      // The two alternatives must take the same arguments in the same order, here symbol, value,
      // symbol, because one argument list serves both.
      fprintf(oli,
              failed ? " ╬b%s╬\\V╬r╬b = %.2f kN/cm╬/2╬r╬b > %s╬\\R,d,Dü╬r" : " %s╬\\V╬r = %.2f kN/cm╬/2╬r < %s╬\\R,d,Dü╬r",
              kGlyphSigma, s.sigma_v_Fl, kGlyphSigma);
    }
    Write_Source(oli, k, sources.key_flange);
    fputs("\n", oli);
    if (failed) Add_Problem(problems, "  LK %d: zulässige Spannung im Flansch des Schubdübels überschritten\n", k);
  }
  // 3. the connection section
  fprintf(oli, "  Anschluß: M╬\\y,Dü╬r = %.2f kNcm   M╬\\z,Dü╬r = %.2f kNcm\n", s.M_y, s.M_z);
  fprintf(oli, "   %s = %.2f kN/cm╬/2╬r  %s = %.2f kN/cm╬/2╬r ", kGlyphSigma, s.sigma, kGlyphTau, s.tau);
  // The equivalent stress alone decides; the normal and shear stress before it are printed for
  // information.
  if (s.sigma_v > f_yd) {
    fprintf(oli, " ╬b%s╬\\v╬r╬b = %.2f > %s╬\\R,d,Dü╬r╬b", kGlyphSigma, s.sigma_v, kGlyphSigma);
    Add_Problem(problems, "  LK %d: Grenzspannung im Schubduebel im Anschlußquerschnitt überschritten\n", k);
  } else {
    fprintf(oli, " %s╬\\v╬r = %.2f < %s╬\\R,d,Dü╬r", kGlyphSigma, s.sigma_v, kGlyphSigma);
  }
  Write_Source(oli, k, sources.key_connection);
  fputs("\n", oli);
  // 4. the all-round weld between key and plate
  fputs("  Schweißnaht: Umlaufende Kehlnaht", oli);
  const double a_mm = s.a * kCm_To_Mm;
  if (s.a > s.a_max) {
    fputs(" ╬ba╬\\w╬r╬b = ", oli);
    fprintf(oli, weld_governs ? "╬u%.0f╬r╬b" : "%.0f", a_mm);
    fprintf(oli, " mm > 0.7 min t = %.1f mm\n", s.a_max * kCm_To_Mm);
    Add_Problem(problems, "  LK %d: Nahtdickenbegrenzung der Kehlnaht zwischen Schubdübel und Fußplatte überschritten\n", k);
  } else {
    fputs(" a╬\\w╬r = ", oli);
    fprintf(oli, weld_governs ? "╬u%.0f╬r" : "%.0f", a_mm);
    fprintf(oli, " mm < 0.7 min t = %.1f mm\n", s.a_max * kCm_To_Mm);
  }
  // The weld has results at two points, and each maximum is taken on its own. The printed normal,
  // shear and equivalent stress may therefore come from different points and need not combine into
  // each other.
  const double sigma_w = std::max(std::fabs(s.sigma_w_1), std::fabs(s.sigma_w_2));
  const double tau_w = std::max(std::fabs(s.tau_w_1), std::fabs(s.tau_w_2));
  const double sigma_v_w = std::max(s.sigma_v_w_1, s.sigma_v_w_2);
  fprintf(oli, "   %s╬\\w╬r = %.2f kN/cm╬/2╬r  %s╬\\w╬r = %.2f kN/cm╬/2╬r ", kGlyphSigma, sigma_w, kGlyphTau, tau_w);
  if (sigma_v_w > r.shear_key_weld_strength) {
    fprintf(oli, " ╬b%s╬\\w,v╬r╬b = %.2f kN/cm╬/2╬r╬b > %s╬\\w,R,d,Dü╬r╬b", kGlyphSigma, sigma_v_w, kGlyphSigma);
    Add_Problem(problems, "  LK %d: Grenzschweißnahtspannung der Kehlnaht zwischen Schubdübel und Fußplatte überschritten\n", k);
  } else {
    fprintf(oli, " %s╬\\w,v╬r = %.2f kN/cm╬/2╬r < %s╬\\w,R,d,Dü╬r", kGlyphSigma, sigma_v_w, kGlyphSigma);
  }
  Write_Source(oli, k, sources.key_weld);
  fputs("\n", oli);
}

// A plate stress (symbol with its subscript markup) against the plate's limit of that symbol.
constexpr char kPlate_Stress_Problem[] = "  LK %d: zulässige Spannung in der Fußplatte überschritten\n";
// Like the text above it, this is used as a format with k as its only argument, so it must hold
// exactly one integer placeholder.
constexpr char kPlate_Shear_Problem[] = "  LK %d: zulässige Schubspannung in der Fußplatte überschritten\n";
// Continues a line that the caller has begun and ends it in both outcomes; a caller that skips
// this function has to write the line end itself.
void Write_Plate_Stress(FILE* oli, const char* symbol, const char* subscript, double value, double limit,
                        const char* problem, int k, int source, Problem_List* problems) {
  if (value <= limit) {
    fprintf(oli, "  %s%s = %.2f kN/cm╬/2╬r < %s╬\\R,d,Fp╬r", symbol, subscript, value, symbol);
  } else {
    fprintf(oli, "  ╬b%s%s╬b = %.2f kN/cm╬/2╬r╬b > %s╬\\R,d,Fp╬r╬b", symbol, subscript, value, symbol);
    Add_Problem(problems, problem, k);
  }
  Write_Source(oli, k, source);
  fputs("\n", oli);
}

}  // namespace

void Add_Problem(Problem_List* list, const char* format, ...) {
  // A null list switches the collecting off, so callers need not test for it. Once the list is
  // full, further problems are dropped silently and the earlier ones stay.
  if (list == nullptr || list->count >= Problem_List::kCapacity) return;
  va_list args;
  va_start(args, format);
  // The size limit cuts a long message and keeps it terminated. The count is raised only
  // afterwards, so the text goes into the first free entry.
  vsnprintf(list->text[list->count], Problem_List::kSize, format, args);
  va_end(args);
  ++list->count;
}

Column_Cells Column_Cells_Of_Solver() {
  Column_Cells cells{};
  // This is a copy of global values at the time of the call, so it has to be taken while they
  // still belong to the section being printed. A negative cell count becomes 0, which the weld
  // check treats like an open section.
  cells.count = std::max(g_column_section_values.cell_count, 0);
  // A value other than zero makes the weld table call the line a single fillet weld, zero a double
  // one.
  for (int i = 0; i < kWeld_Max_Lines; ++i) cells.line_value[i] = g_column_section_values.results.line_psi[i];
  return cells;
}

Envelope_Sources Get_Envelope_Sources(const Column_Base_Record* record) {
  using Result = const Column_Base_Combination_Result&;
  // Every entry is a combination number counted from 1, or 0 when the record has no combinations.
  // Nothing is cached, so a call after a change of the results sees the new values.
  Envelope_Sources s{};
  const bool tube = Closed_Tube_Weld(record);
  // For an all-round weld the larger of the two equivalent stresses ranks the combinations. With 8
  // and 12 in one combination and 10 and 9 in the next, the first one governs through its 12.
  s.weld[0] = Largest_Of(record, [&](Result c) {
    return tube ? std::max(c.welds.sigma_v_1, c.welds.sigma_v_2) : c.welds.sigma_v_1;
  });
  s.weld[1] = Largest_Of(record, [](Result c) { return c.welds.sigma_v_2; });
  for (int i = 0; i < kWeld_Max_Lines; ++i)
    s.weld_line[i] = Largest_Of(record, [i](Result c) { return c.weld_lines.sigma_v[i]; });
  s.bedded_area = Largest_Of(record, [](Result c) { return c.bedded_area; });
  s.p_max = Largest_Of(record, [](Result c) { return c.p_max; });
  s.sigma_B_mean = Largest_Of(record, [](Result c) { return c.sigma_B_mean; });
  s.share_over_B = Largest_Of(record, [](Result c) { return c.share_over_B; });
  s.share_over_BT = Largest_Of(record, [](Result c) { return c.share_over_BT; });
  s.max_m = Largest_Of(record, [](Result c) { return c.max_m; });
  s.max_q = Largest_Of(record, [](Result c) { return c.max_q; });
  s.interaction = Largest_Of(record, [](Result c) { return c.sigma_gov; });
  for (int i = 0; i < kColumn_Base_Anchor_Slots; ++i)
    s.anchor[i] = Largest_Of(record, [i](Result c) { return c.utilisation[i]; });
  // The ratio of force to resistance ranks the combinations, not the force: 30 of 60 kN (0.50)
  // governs over 40 of 100 kN (0.40). A resistance of zero gives 0 and avoids the division.
  s.friction = Largest_Of(record, [](Result c) { return c.H_R_d != 0.0 ? c.H_d_res / c.H_R_d : 0.0; });
  s.key_Bx = Largest_Of(record, [](Result c) { return std::fabs(c.shear_key.sigma_Bx); });
  s.key_By = Largest_Of(record, [](Result c) { return std::fabs(c.shear_key.sigma_By); });
  // The flange check uses the normal stress when there is no shear and the equivalent stress
  // otherwise; the larger of the two covers both cases.
  s.key_flange = Largest_Of(record, [](Result c) {
    return std::max(std::fabs(c.shear_key.sigma_Fl), c.shear_key.sigma_v_Fl);
  });
  s.key_connection = Largest_Of(record, [](Result c) { return c.shear_key.sigma_v; });
  s.key_weld = Largest_Of(record, [](Result c) { return std::max(c.shear_key.sigma_v_w_1, c.shear_key.sigma_v_w_2); });
  return s;
}

Column_Base_Combination_Result Envelope_As_Combination(const Column_Base_Record* record) {
  const Column_Base_Results& results = record->results;
  const Column_Base_Envelope& e = results.envelope;
  // The copy supplies every field that nothing below replaces, so such a field shows the value of
  // the first slot.
  Column_Base_Combination_Result r = results.combinations[0];
  r.anchor_count = e.anchor_count;
  r.zul_sigma_B = e.zul_sigma_B;
  r.zul_sigma_BT = e.zul_sigma_BT;
  r.sigma_Rd_plate = e.sigma_Rd_plate;
  r.tau_Rd_plate = e.tau_Rd_plate;
  r.bedded_area = e.bedded_area;
  r.p_max = e.p_max;
  r.sigma_B_mean = e.sigma_B_mean;
  r.share_over_B = e.share_over_B;
  r.share_over_BT = e.share_over_BT;
  r.sigma_plate_M = e.sigma_plate_M;
  r.sigma_plate_Q = e.sigma_plate_Q;
  r.max_m = e.max_m;
  r.q_at_max_m = e.q_at_max_m;
  r.max_q = e.max_q;
  r.m_gov = e.m_gov;
  r.q_gov = e.q_gov;
  r.w_red_gov = e.w_red_gov;
  r.sigma_gov = e.sigma_gov;
  // The steps below replace single stresses, so they have to come after this call; in the reverse
  // order it could overwrite them.
  Copy_Envelope_Groups(e, &r);
  r.H_d_res = e.H_d_res;
  r.H_R_d = e.H_R_d;
  // the stresses of each comparison from the combination that governs it
  const Envelope_Sources src = Get_Envelope_Sources(record);
  // Turns a number counted from 1 into a pointer to the stored combination, or null for 0, in
  // which case the value set so far is kept. The pointer refers into the record and is not a copy.
  const auto from = [&](int source) { return source > 0 ? &results.combinations[source - 1] : nullptr; };
  if (const auto* c = from(src.weld[0])) {
    const Weld_Design_Result& w = c->welds;
    r.welds.sigma_perp_1 = w.sigma_perp_1, r.welds.tau_1 = w.tau_1, r.welds.sigma_v_1 = w.sigma_v_1;
    // For an all-round weld both sets come from the same combination, since the writer takes the
    // larger of them and names one source.
    if (Closed_Tube_Weld(record)) r.welds.sigma_perp_2 = w.sigma_perp_2, r.welds.tau_2 = w.tau_2, r.welds.sigma_v_2 = w.sigma_v_2;
  }
  // The second weld has a source of its own only where it is a separate weld; without the tube
  // test this would overwrite the set copied just above.
  if (const auto* c = from(src.weld[1]); c != nullptr && !Closed_Tube_Weld(record)) {
    const Weld_Design_Result& w = c->welds;
    r.welds.sigma_perp_2 = w.sigma_perp_2, r.welds.tau_2 = w.tau_2, r.welds.sigma_v_2 = w.sigma_v_2;
  }
  for (int i = 0; i < kWeld_Max_Lines; ++i)
    if (const auto* c = from(src.weld_line[i])) {
      r.weld_lines.sigma_perp[i] = c->weld_lines.sigma_perp[i];
      r.weld_lines.tau[i] = c->weld_lines.tau[i];
      r.weld_lines.sigma_v[i] = c->weld_lines.sigma_v[i];
    }
  // Replaces the envelope's stress by that of the combination with the largest moment, so that the
  // printed moment, stress and source belong together. The shear stress follows the largest shear
  // force in the same way.
  if (const auto* c = from(src.max_m)) r.sigma_plate_M = c->sigma_plate_M;
  if (const auto* c = from(src.max_q)) r.sigma_plate_Q = c->sigma_plate_Q;
  for (int i = 0; i < kColumn_Base_Anchor_Slots; ++i)
    if (const auto* c = from(src.anchor[i])) Copy_Anchor_Values(*c, i, &r);
  Shear_Key_Result& k = r.shear_key;
  if (const auto* c = from(src.key_Bx)) k.sigma_Bx = c->shear_key.sigma_Bx;
  if (const auto* c = from(src.key_By)) k.sigma_By = c->shear_key.sigma_By;
  if (const auto* c = from(src.key_flange)) {
    const Shear_Key_Result& g = c->shear_key;
    // Moment and stresses are taken as a group from one combination; picking each maximum
    // separately would print a moment beside stresses it did not cause.
    k.m_Fl = g.m_Fl, k.sigma_Fl = g.sigma_Fl, k.tau_Fl = g.tau_Fl, k.sigma_v_Fl = g.sigma_v_Fl;
  }
  if (const auto* c = from(src.key_connection)) {
    const Shear_Key_Result& g = c->shear_key;
    k.M_y = g.M_y, k.M_z = g.M_z, k.sigma = g.sigma, k.tau = g.tau, k.sigma_v = g.sigma_v;
  }
  if (const auto* c = from(src.key_weld)) {
    // The source was chosen by the larger of the two points, but both points are copied, because
    // the writer forms its maxima from the pair.
    const Shear_Key_Result& g = c->shear_key;
    k.sigma_w_1 = g.sigma_w_1, k.tau_w_1 = g.tau_w_1, k.sigma_v_w_1 = g.sigma_v_w_1;
    k.sigma_w_2 = g.sigma_w_2, k.tau_w_2 = g.tau_w_2, k.sigma_v_w_2 = g.sigma_v_w_2;
  }
  // what the envelope keeps no value of
  const int n = std::clamp(record->loads.count, 1, kColumn_Base_Result_Slots);
  r.shear_present = 0;
  r.shear_key_status = kShear_Key_Met;
  // This k is the loop index and hides the reference to the shear key above.
  for (int k = 0; k < n; ++k) {
    const Column_Base_Combination_Result& c = results.combinations[k];
    if (c.shear_present != 0) r.shear_present = 1;
    Shear_Key_Failure_Texts texts;
    // The first status that has a failure text is kept and later ones do not replace it. A status
    // without such a text is passed over.
    if (r.shear_key_status == kShear_Key_Met && Get_Shear_Key_Failure_Texts(c.shear_key_status, &texts) == 1)
      r.shear_key_status = c.shear_key_status;
  }
  return r;
}

void Write_OLI_Weld_Checks(FILE* oli, const Column_Base_Record* record, const Column_Cells& cells,
                           const Column_Base_Combination_Result& r, int k, Problem_List* problems) {
  // Without a stream the function leaves before any check, so no problems are collected either.
  if (oli == nullptr) return;
  const Column_Base_Envelope& env = record->results.envelope;
  const Weld_Design_Result& w = r.welds;
  const double sigma_wRd = env.sigma_wRd;
  fputs(" ╬bAnschluß des Stützenschaftes an die Fußplatte", oli);
  Problem_Once once;
  const Envelope_Sources sources = k == 0 ? Get_Envelope_Sources(record) : Envelope_Sources{};
  // The heading above is left without a line end; each case finishes that line in its own way.
  switch (record->block.section_kind) {
    case 0: {  // 1. flange and web welds of a rolled I section
      fputs(" \n", oli);
      const struct {
        const char* label;
        const char* kind;
        double a, a_max, sigma, tau, sigma_v;
        int combination, source;
      } welds[] = {{"  Flanschnähte: ", "Doppelkehlnähte", w.a_1, w.a_1_max, w.sigma_perp_1, w.tau_1, w.sigma_v_1,
                    env.welds_combination[0], sources.weld[0]},
                   {"  Stegnaht: ", "Doppelkehlnaht", w.a_2, w.a_2_max, w.sigma_perp_2, w.tau_2, w.sigma_v_2,
                    env.welds_combination[1], sources.weld[1]}};
      for (const auto& weld : welds) {
        fputs(weld.label, oli);
        // A thickness of zero means that this weld is not needed; its stresses are neither printed
        // nor checked.
        if (Is_Zero(weld.a)) {
          fputs("nicht erforderlich\n", oli);
          continue;
        }
        fputs(weld.kind, oli);
        // The two combination numbers serve different purposes: one gave the thickness and decides
        // the underline, the other gave the largest stress.
        Write_Closed_Weld(oli, weld.a, weld.a_max, k == 0 || weld.combination == k, std::fabs(weld.sigma),
                          std::fabs(weld.tau), weld.sigma_v, sigma_wRd, k, weld.combination, weld.source, problems, &once);
      }
      break;
    }
    case 1:
    case 6:  // 2. one all-round weld of a hollow section or tube
      fputs(" \n", oli);
      fputs("  Umlaufende Kehlnaht: ", oli);
      Write_Closed_Weld(oli, w.a_1, w.a_1_max, k == 0 || env.welds_combination[0] == k,
                        Larger_Magnitude(w.sigma_perp_1, w.sigma_perp_2), Larger_Magnitude(w.tau_1, w.tau_2),
                        std::max(w.sigma_v_1, w.sigma_v_2), sigma_wRd, k, env.welds_combination[0], sources.weld[0], problems,
                        &once);
      break;
    default:  // 3. the other sections wall by wall
      // The table by lines handles at most one closed cell. From two cells on, only the notice is
      // printed that the check cannot be made.
      if (cells.count >= 2) {
        fputs("  Schweißnahtbemessung bei mehrzelligen Querschnitten nicht möglich!\n", oli);
        fprintf(oli, "  ╬b%s Nachweis kann vom Programm nicht geführt werden!\n", kGlyphArrow);
      } else {
        Write_Weld_Line_Table(oli, record, cells, r, k, problems);
      }
      break;
  }
}

void Write_OLI_Pressure_Checks(FILE* oli, const Column_Base_Record* record, const Column_Base_Combination_Result& r,
                               int k, Problem_List* problems) {
  if (oli == nullptr) return;
  const Column_Base_Control& control = record->control;
  const Envelope_Sources src = k == 0 ? Get_Envelope_Sources(record) : Envelope_Sources{};
  fputs(" ╬bBetonpressung unter der Fußplatte\n", oli);
  // 1. to 4. the pressed area
  if (r.bedded_area <= 0.0f) {
    // Without a pressed area the pressure checks are left out, but the plate and the anchors below
    // are still written.
    fputs("  A╬\\d╬r = 0.0 cm╬/2╬r\n", oli);
  } else {
    fprintf(oli, "  A╬\\d╬r = %.1f cm╬/2╬r", r.bedded_area);
    Write_Source(oli, k, src.bedded_area);
    fprintf(oli, "  max %s╬\\B╬r = %.2f kN/cm╬/2╬r", kGlyphSigma, r.p_max);
    Write_Source(oli, k, src.p_max);
    fputs("\n", oli);
    // Without the limit check the mean pressure is printed as a plain value and cannot become a
    // problem.
    if (control.check_limits != 0) {
      // Reaching the permissible pressure exactly already counts as exceeding it.
      if (r.sigma_B_mean < r.zul_sigma_B) {
        fprintf(oli, "  %s╬\\B,m╬r = %.2f kN/cm╬/2╬r < zul %s╬\\B╬r", kGlyphSigma, r.sigma_B_mean, kGlyphSigma);
      } else {
        fprintf(oli, "  ╬b%s╬\\B,m╬r╬b = %.2f kN/cm╬/2╬r╬b > zul %s╬\\B╬r╬b", kGlyphSigma, r.sigma_B_mean, kGlyphSigma);
        Add_Problem(problems, "  LK %d: mittlere Betonspannung größer als zulässig\n", k);
      }
    } else {
      fprintf(oli, "  %s╬\\B,m╬r = %.2f kN/cm╬/2╬r", kGlyphSigma, r.sigma_B_mean);
    }
    Write_Source(oli, k, src.sigma_B_mean);
    fputs("\n", oli);
    // Both shares are percentages of the pressed area. The excess must reach the tolerance: with
    // 25 allowed, 25.000001 is still met and 26 is not.
    if (r.share_over_B - control.area_share >= kZero) {
      fprintf(oli, "  ╬b%s╬\\B╬r╬b(%.f%% A╬\\d╬r╬b) > zul %s╬\\B╬r", kGlyphSigma, r.share_over_B, kGlyphSigma);
      Add_Problem(problems, "  LK %d: Anteil von A╬\\d╬r mit %s╬\\B╬r > zul %s╬\\B╬r größer als zulässig\n", k, kGlyphSigma,
                  kGlyphSigma);
    } else {
      fprintf(oli, "  %s╬\\B╬r(%.f%% A╬\\d╬r) > zul %s╬\\B╬r", kGlyphSigma, r.share_over_B, kGlyphSigma);
    }
    Write_Source(oli, k, src.share_over_B);
    // The share above the second limit is printed and judged only when some area lies above the
    // first.
    if (r.share_over_B > kZero) {
      if (r.share_over_BT - control.pressure_share >= kZero) {
        fprintf(oli, ", ╬b%s╬\\B╬r╬b(%.f%% A╬\\d╬r╬b) > zul %s╬\\B,T╬r", kGlyphSigma, r.share_over_BT, kGlyphSigma);
        Add_Problem(problems, "  LK %d: Anteil von A╬\\d╬r mit %s╬\\B╬r > zul %s╬\\B,T╬r größer als zulässig\n", k,
                    kGlyphSigma, kGlyphSigma);
      } else {
        fprintf(oli, ", %s╬\\B╬r(%.f%% A╬\\d╬r) > zul %s╬\\B,T╬r", kGlyphSigma, r.share_over_BT, kGlyphSigma);
      }
      Write_Source(oli, k, src.share_over_BT);
    }
    fputs("\n", oli);
  }
  // 5. the plate
  if (control.plate_method == 1) {
    fputs(" ╬bSchnittgrößen und Spannungen in der Fußplatte (N.w. El.-Pl.)\n", oli);
    // A reduced modulus of zero stands for a shear force above v,Pl. No stress can be formed from
    // it, so the largest shear force is reported instead.
    if (Is_Zero(r.w_red_gov)) {
      fprintf(oli, "  ╬bmax v = %.2f kN/cm > v,╬\\Pl╬r", r.max_q);
      Write_Source(oli, k, src.max_q);
      fputs("\n", oli);
      Add_Problem(problems, "  LK %d: Interaktion beim Nachweis der Fußplatte verletzt: v > v,╬\\Pl╬r\n", k);
    } else {
      fprintf(oli, "  m╬\\1╬r = %.2f kNcm/cm  zugehörig v = %.2f kN/cm", r.m_gov, r.q_gov);
      Write_Source(oli, k, src.interaction);
      fputs("\n", oli);
      // The line with the moment is already complete here, so nothing has to be closed when the
      // moment is zero and the stress is skipped.
      if (!Is_Zero(r.m_gov)) {
        fprintf(oli, "  W╬\\Pl,M/Q╬r = %.2f cm╬/3╬r/cm", r.w_red_gov);
        Write_Plate_Stress(oli, kGlyphSigma, "╬\\E-P╬r", r.sigma_gov, r.sigma_Rd_plate, kPlate_Stress_Problem, k,
                           src.interaction, problems);
      }
    }
  } else {
    fputs(" ╬bSchnittgrößen und Spannungen in der Fußplatte (N.w. El.-El.)\n", oli);
    fprintf(oli, "  max m╬\\1╬r = %.2f kNcm/cm", r.max_m);
    if (!Is_Zero(r.max_m)) {
      Write_Plate_Stress(oli, kGlyphSigma, "╬\\E-E╬r", r.sigma_plate_M, r.sigma_Rd_plate, kPlate_Stress_Problem, k,
                         src.max_m, problems);
    } else {
      // Ends the moment line, which Write_Plate_Stress would otherwise have done.
      fputs("\n", oli);
    }
    fprintf(oli, "  max v = %.2f kN/cm", r.max_q);
    if (!Is_Zero(r.max_q)) {
      Write_Plate_Stress(oli, kGlyphTau, "", r.sigma_plate_Q, r.tau_Rd_plate, kPlate_Shear_Problem, k, src.max_q,
                         problems);
    } else {
      fputs("\n", oli);
    }
  }
  // 6. the anchors
  Write_Anchor_Checks(oli, r, record->anchor_count, k, src, problems);
}

void Write_OLI_Shear_Checks(FILE* oli, const Column_Base_Record* record, const Column_Base_Combination_Result& r,
                            int k, Problem_List* problems) {
  if (oli == nullptr) return;
  const Column_Base_Block& block = record->block;
  // 1. friction
  if (block.shear_transfer != 1) {
    // Without a horizontal force the whole section is omitted, including its heading.
    if (Is_Zero(r.H_d_res)) return;
    fputs(" ╬bNachweis gegen Gleiten╬r (Fuge Stahl/Beton)\n", oli);
    if (r.H_d_res < r.H_R_d) {
      fprintf(oli, "  H╬\\d,res╬r = %.2f kN < H╬\\R,d╬r = %.2f kN", r.H_d_res, r.H_R_d);
    } else {
      fprintf(oli, "  ╬bH╬\\d,res╬r╬b = %.2f kN > H╬\\R,d╬r╬b = %.2f kN", r.H_d_res, r.H_R_d);
      Add_Problem(problems, "  LK %d: Horizontalkraft größer als Reibungswiderstand unter der Fußplatte\n", k);
    }
    Write_Source(oli, k, k == 0 ? Get_Envelope_Sources(record).friction : 0);
    fputs("\n", oli);
    return;
  }
  // 2. the shear key: first a key that carries nothing (unknown profile, too short, no length)
  fputs(" ╬bSchubdübel╬r", oli);
  int status = r.shear_key_status;
  // An unknown profile or a key that is too short keeps its own status. Any other status gives way
  // to "no length" when the length has reached the limit, because such a value is no usable
  // length.
  if (status != kShear_Key_Unknown_Profile && status != kShear_Key_Too_Short &&
      r.shear_key.l >= kShear_Key_Length_Limit)
    status = kShear_Key_No_Length;
  Shear_Key_Failure_Texts texts;
  // This comes before the question whether a key is needed at all, so a failed key is reported
  // even where no shear is present.
  if (Get_Shear_Key_Failure_Texts(status, &texts) == 1) {
    fputs(texts.bold_lines, oli);
    Add_Problem(problems, texts.problem_format, k);
    return;
  }
  if (r.shear_present == 0) {
    fputs(k == 0 ? " für alle LK statisch nicht erforderlich\n" : " für diese LK statisch nicht erforderlich\n", oli);
    return;
  }
  const Column_Base_Envelope& env = record->results.envelope;
  fputs(" ╬bzur Einleitung der Horizontalkraft╬r  ", oli);
  // A length of zero in the input means that it was to be determined, so the required length is
  // printed, underlined where this combination set it. A given length is not repeated.
  if (block.shear_key_length == 0.0) {
    const bool governs = k == 0 || env.shear_key_length_combination == k;
    fprintf(oli, governs ? "l╬\\erf╬r = ╬u%.1f╬r mm\n" : "l╬\\erf╬r = %.1f mm\n", r.shear_key.l * kCm_To_Mm);
  } else {
    fputs("\n", oli);
  }
  // a combination with the horizontal forces of an earlier one refers to it
  const Column_Base_Loads& loads = record->loads;
  // k counts from 1 and the load arrays from 0, so k - 1 is the combination itself. For k = 4 the
  // entries 0 to 2 are compared with entry 3, and a match at entry 1 prints "siehe LK 2". The
  // governing values (k = 0) never enter the loop.
  for (int j = 0; k > 0 && j < k - 1; ++j) {
    if (Is_Zero(loads.H_x[j] - loads.H_x[k - 1]) && Is_Zero(loads.H_y[j] - loads.H_y[k - 1])) {
      fprintf(oli, "  siehe LK %d\n", j + 1);
      return;
    }
  }
  // For a single combination an empty set of sources is passed, as Write_Source prints none for it
  // and the search through all combinations is saved.
  Write_Shear_Key_Details(oli, r, k == 0 || env.shear_key_weld_combination == k, k,
                          k == 0 ? Get_Envelope_Sources(record) : Envelope_Sources{}, problems);
}
