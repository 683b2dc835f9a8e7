// The foundation's share of the column-base output list: the stability checks and the
// reinforced-concrete design of the footing as the calculation left them in the record's
// results, and the summary with the verdict of the notes.
#include <cmath>
#include <cstring>

#include "colbase/foundation/bearing_capacity.h"
#include "colbase/foundation/foundation_report.h"
#include "colbase/frame/column_base_record.h"
#include "colbase/frame/note_lists.h"
#include "colbase/frame/output_list_helpers.h"
#include "colbase/plate/input_echo.h"
#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/oli/glyphs.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

// Prints the results of the footing calculation as OLI text and derives the summary's verdict from
// the notes collected on the way. Write_OLI_Foundation_Design clears the notes, writes the head,
// stops at a lift-off and otherwise calls a writer for each check switched on. The writers take
// their verdicts from the record and mainly choose wording; a limit that cannot be met also adds a
// note to list 0. Write_OLI_Foundation_Summary therefore has to calculate first, print the design
// second and count the notes last, since a single note makes the verdict negative.
constexpr double kNear_Zero = 1e-5;

const char* const kArrow = kGlyphArrow;
const char* const kLe = kGlyphLessEqual;
const char* const kGe = kGlyphGreaterEqual;
const char* const kEta = kGlyphEta;
const char* const kMu = kGlyphMu;
const char* const kNu = kGlyphNu;
const char* const kAngle = kGlyphVartheta;      // byte 0xCA
const char* const kSigma = kGlyphSigma;
const char* const kInclination = kGlyphKappa;   // byte 0xD5
const char* const kTau = kGlyphTau;
const char* const kPhi = kGlyphPhi;

// The sign does not matter: -0.5 is outside zero, 0.000004 is not. The writers use it to decide
// whether a share, force or steel area is worth printing.
bool Outside_Zero(double x) { return std::fabs(x) >= kNear_Zero; }

// Opens a text block that End_Table closes. A writer that returns early has to call End_Table
// first, or the text after it would run on inside the open block.
void Begin_Table(FILE* f) {
  OLI_setYPositionCM_(f, 1, -0.4);
  fputs("#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n", f);
}
void End_Table(FILE* f) { fputs("#END_OF_TEXT\n", f); }

// One switch is enough; with all four off the stability part is passed over as a whole.
bool Stability_Options_On(const Foundation_Option_Part& o) {
  return o.overturning_check != 0 || o.soil_pressure_check != 0 || o.stability_checks != 0 || o.sliding_check != 0;
}

// 2. The headings and the governing loads. The loads are the column-base record's, divided by
// their factors as the foundation received them; the summary written on saving and the
// column-base list print the same table. Under the stability heading a line names the checks
// made and those switched off, so that the heading never stands for checks not made.
void Write_Head(FILE* f, const Foundation_Record& record, int stability, int concrete) {
  OLI_setYPositionCM_(f, 4, 0.0);
  OLI_setMarginsCM_(f, 1, 0.0, 0.0);
  OLI_reserveSpaceCM_(f, 6.0);
  const Stability_Scope scope = Get_Stability_Scope(record.options, stability);
  // Two cases end in the else branch: stability was not asked for, or all four checks are off. The
  // heading then speaks of the concrete design alone.
  if (scope.state == kScope_Made) {
    fputs(concrete != 0 ? "#SHOWTABLE\n1 0 2\n Standsicherheit (DIN 1054, DIN 4017) und Stahlbetonbemessung (DIN 1045)\n"
                        : "#SHOWTABLE\n1 0 1\n Standsicherheit (DIN 1054, DIN 4017)\n",
          f);
    fprintf(f, " Geführte Standsicherheitsnachweise: %s", scope.made);
    // With all four checks on, the second list is empty and its half of the line is left out.
    if (scope.off[0] != '\0') fprintf(f, "; abgeschaltet: %s", scope.off);
    fputs("\n", f);
  } else {
    fputs("#SHOWTABLE\n1 0 1\n Stahlbetonbemessung (DIN 1045)\n", f);
  }
  if (concrete != 0) fputs(" Hinweis: Die Bemessung erfolgt grundsätzlich für ein zu bewehrendes Fundament\n", f);
  fputs("0 0 -1 -1 0\n", f);
  fputs("#END_OF_TEXT\n", f);
  OLI_setYPositionCM_(f, 1, -0.5);
  // The loads come from the global column-base record and not from the record passed in, so both
  // must describe the same base or the table will not fit the checks below it. Only h_a and the
  // options are the foundation's own.
  const Column_Base_Record& column_base = g_column_base_record;
  Write_OLI_Foundation_Loads(f, &column_base.loads, &column_base.control, record.loads.h_a, &record.options,
                             Is_Pedestal(column_base.block) ? 1 : 0);
  OLI_setYPositionCM_(f, 1, -0.1);
  fputs("#SHOWTABLE\n0 1 0\n NACHWEISE DER MASSGEBENDEN LASTKOMBINATIONEN\n", f);
  fputs("0 0 -1 -1 0\n", f);
  fputs("#END_OF_TEXT\n", f);
  OLI_setYPositionCM_(f, 1, -0.2);
}

// 4.1 Overturning.
void Write_Overturning(FILE* f, const Foundation_Result_Part& r) {
  Begin_Table(f);
  fputs(" ╬bKippnachweis\n", f);
  fprintf(f, " ständige Last (LK %d):", r.core_combination_1);
  // A verdict other than 1 counts as failed. Verdict and ratio come from the calculation, while
  // the limit 1/6 is mere text here, so a change of the limit has to be made in both places.
  if (r.core.verdict_1 == 1) {
    fprintf(f, " e╬\\x╬r/b╬\\x╬r   + e╬\\y╬r/b╬\\y╬r  = %.3f %s 1/6 %s R innerhalb der 1.Kernfläche\n", r.core.ratio_1, kLe,
            kArrow);
  } else {
    fprintf(f, " e╬\\x╬r/b╬\\x╬r   + e╬\\y╬r/b╬\\y╬r  = ╬b%.3f > 1/6╬r %s R außerhalb der 1.Kernfläche !\n", r.core.ratio_1,
            kArrow);
    // Repeats the finding in words for the summary, where the presence of the note alone is enough
    // to turn the verdict.
    Add_Note_Fmt(0, "Kippnachweis (LK %d): Resultierende Kraft aus ständiger Last in der Sohlfläche ausserhalb der 1.Kernfläche",
                 r.core_combination_1);
  }
  // The second core takes the sum of squares. With e_x/b_x = 0.20 and e_y/b_y = 0.10 it is 0.04 +
  // 0.01 = 0.050, below 1/9 = 0.111, although the plain sum of 0.300 would lie beyond the 1/6 of
  // the first core.
  fprintf(f, " Gesamtlast    (LK %d):", r.core_combination_2);
  if (r.core.verdict_2 == 1) {
    fprintf(f, " (e╬\\x╬r/b╬\\x╬r)╬/2╬r+(e╬\\y╬r/b╬\\y╬r)╬/2╬r= %.3f %s 1/9 %s R innerhalb der 2.Kernfläche\n", r.core.ratio_2,
            kLe, kArrow);
  } else {
    fprintf(f, " (e╬\\x╬r/b╬\\x╬r)╬/2╬r+(e╬\\y╬r/b╬\\y╬r)╬/2╬r= ╬b%.3f > 1/9╬r %s R außerhalb der 2.Kernfläche !\n",
            r.core.ratio_2, kArrow);
    Add_Note_Fmt(0, "Kippnachweis (LK %d): Resultierende Kraft aus Gesamtlast in der Sohlfläche ausserhalb der 2.Kernfläche",
                 r.core_combination_2);
  }
  End_Table(f);
}

// 4.2 Soil pressure; a pressure that could not be determined is reported without a number.
void Write_Soil_Pressure(FILE* f, const Foundation_Record& record) {
  const Soil_Pressure_Result& s = record.results.soil;
  const Foundation_Geometry_Part& g = record.geometry;
  Begin_Table(f);
  fprintf(f, " ╬bSohlnormalspannungen ╬r(LK %d)\n", s.combination);
  // Without a pressure there is nothing to compare, so the writer leaves before sigma_max and the
  // verdict are read.
  if (s.found == 0) {
    fprintf(f, " Die Sohlnormalspannung konnte nicht ermittelt werden %s Resultierende außerhalb der Sohlfläche !\n",
            kArrow);
    Add_Note_Fmt(0, "Sohlnormalspannungen (LK %d): Sohldruck nicht ermittelbar", s.combination);
    End_Table(f);
    return;
  }
  if (record.options.gaping_joint_solver != 0) {
    fprintf(f, " Ausmittigkeit e╬\\x╬r/b╬\\x╬r + e╬\\y╬r/b╬\\y╬r = %.3f", s.eccentricity);
    // An eccentricity of 0.200 prints the gaping joint with its factor; 0.150 only confirms the
    // limit.
    if (s.eccentricity > 1.0 / 6.0) {
      fprintf(f, " > 1/6 %s klaffende Fuge, Faktor nach Hülsdünker %s = %.2f\n", kArrow, kMu, s.factor);
    } else {
      fprintf(f, " %s 1/6\n", kLe);
    }
  } else if (g.b_x * g.b_y + kNear_Zero > s.A_red) {
    fprintf(f, " Ersatzfläche infolge Exzentrizität A'= %.2f m╬/2╬r\n", s.A_red);
  }
  const double allowed = record.material.max_sigma_0;
  // The comparison has been made in the calculation; the allowed value is fetched for the text
  // only.
  if (s.verdict == 1) {
    fprintf(f, " %s╬\\0,max╬r = %.2f %s %.2f kN/m╬/2╬r\n", kSigma, s.sigma_max, kLe, allowed);
  } else {
    fprintf(f, " %s╬\\0,max╬r = ╬b%.2f > %.2f╬r kN/m╬/2╬r %s Sohldruck zu hoch !\n", kSigma, s.sigma_max, allowed, kArrow);
    Add_Note_Fmt(0, "Sohlnormalspannungen (LK %d): Sohldruck zu hoch", s.combination);
  }
  End_Table(f);
}

// 4.3 Bearing capacity.
void Write_Bearing(FILE* f, const Foundation_Record& record) {
  const Foundation_Option_Part& o = record.options;
  const Foundation_Bearing_Block& b = record.results.bearing;
  const Bearing_Result& r = b.result;
  Begin_Table(f);
  fprintf(f, " ╬bGrundbruchnachweis ╬r(LK %d)", b.combination);
  // All three conditions are needed: the shortcut is chosen, the soil pressure check is on, and it
  // passed. A verdict left in the record by a check that is switched off does not count.
  if (o.bearing_by_soil_pressure != 0 && o.soil_pressure_check != 0 && record.results.soil.verdict == 1) {
    fprintf(f, "\n  Die zulässige Bodenpressung wird eingehalten %s Nachweis nicht erforderlich\n", kArrow);
    End_Table(f);
    return;
  }
  // Method 2 together with this flag means that the iteration on the load failed; the user is told
  // that the result rests on the shear values instead.
  if (b.method == 2 && b.not_converged == 1)
    PrintMessage_("Achtung: Grundbruchnachweis mit Bezugsgröße 'Last' konvergiert nicht!\n--> Nachweis mit "
                  "Bezugsgröße 'Scherbeiwerte' geführt.");
  // Direction and reference are left out for this failure. The writer still goes on, because the
  // bearing factors are printed before the failure is explained further down.
  if (r.failure == kBearing_Width_Too_Small) {
    fputs("\n", f);
  } else {
    if (b.direction == 1) fputs(" in x-Richtung", f);
    if (b.direction == 2) fputs(" in y-Richtung", f);
    fputs(" mit der Bezugsgröße", f);
    fputs(b.method == 1 ? " Last\n" : " Scherbeiwerte\n", f);
  }
  // Failures that leave no bearing load to print.
  if (r.failure == kBearing_No_Vertical_Load || r.failure == kBearing_Outside_Footing) {
    // Both cases leave before the widths, the coefficients and V_b are printed, and both add a
    // note.
    if (r.failure == kBearing_No_Vertical_Load) {
      fprintf(f, " Keine vertikale Last in der Fundamentsohle %s Nachweis nicht führbar !\n", kArrow);
      Add_Note_Fmt(0, "Grundbruchnachweis (LK %d): keine vertikale Last in der Sohlfläche", b.combination);
    } else {
      fprintf(f, " Resultierende außerhalb der Sohlfläche %s Nachweis nicht führbar !\n", kArrow);
      Add_Note_Fmt(0, "Grundbruchnachweis (LK %d): Resultierende außerhalb der Sohlfläche", b.combination);
    }
    End_Table(f);
    return;
  }
  const double required = o.eta_p_required;
  if (Outside_Zero(o.bearing_earth_share) && (Outside_Zero(r.E_ph) || Outside_Zero(r.E_pv))) {
    // With the load as reference, ratio * required is the safety eta_p printed further down, and
    // E_p is shown multiplied by it because the loads were reduced by E_p/eta_p. With ratio 1.2
    // and 2.0 required, a stored E_ph of 10 kN appears as 24 kN. With the shear values as
    // reference it is shown unscaled.
    const double scale = b.method == 1 ? b.ratio * required : 1.0;
    fprintf(f, " Berücksichtigter Erdwiderstand E╬\\p,h╬r = %.2f kN  E╬\\p,v╬r = %.2f kN  \n", r.E_ph * scale, r.E_pv * scale);
    if (b.method == 1) {
      fprintf(f, " Vorh. Belastung in der Fudamentsohle (um E╬\\p╬r/%s╬\\p╬r reduziert) H╬\\res╬r = %.2f kN  V = %.2f kN \n",
              kEta, r.H, r.V);
    } else {
      fprintf(f, " Vorh. Belastung in der Fudamentsohle (um E╬\\p╬r reduziert) H╬\\res╬r = %.2f kN  V = %.2f kN \n", r.H, r.V);
    }
  } else if (b.direction == 0) {
    fprintf(f, " Vorhandenen Belastung in der Fundamentsohle  H╬\\res╬r = %.2f kN   V = %.2f kN \n", r.H, r.V);
  } else {
    fprintf(f, " Vorhandenen vertikale Belastung in der Fundamentsohle  V = %.2f kN \n", r.V);
  }
  const Foundation_Geometry_Part& g = record.geometry;
  const double b_x_red = r.b_x_red, b_y_red = r.b_y_red;
  // Combinations count from 1 and rows from 0, so combination 3 reads row 2. A combination of 0
  // falls back to row 0 and does not read before the table.
  const double* t = record.loads.total[b.combination > 0 ? b.combination - 1 : 0];
  // Asking for both components also keeps the division by H_x below away from zero.
  if (o.din_v_4017_inclination != 0 && Outside_Zero(t[kSet_H_x]) && Outside_Zero(t[kSet_H_y])) {
    // The absolute values keep the angle between 0 and 90 degrees: H_x = 20 and H_y = -10 give
    // atan(0.5), printed as 26.6.
    const double angle = std::atan(std::fabs(t[kSet_H_y]) / std::fabs(t[kSet_H_x])) * 180.0 / 3.14159265358979323846;
    fprintf(f, " Winkel zwischen kurzer Fudamentachse und resultierender Horizontallast %s = %.1f ░\n", kAngle, angle);
  }
  if (b_x_red < g.b_x || b_y_red < g.b_y)
    fprintf(f, " Ersatzbreiten infolge Exzentrizität b╬\\x╬r' = %.2f m   b╬\\y╬r' = %.2f m\n", b_x_red, b_y_red);
  fprintf(f, " Tragfähigkeitsbeiwerte: N╬\\b╬r = %6.3f   N╬\\d╬r = %6.3f   N╬\\c╬r = %6.3f \n", r.N_b0, r.N_d0, r.N_c0);
  // Left without a line end: the next block either breaks the line to explain a failure or goes on
  // with the three coefficients.
  fputs(" Lastneigungsbeiwerte  :", f);
  if (r.failure == kBearing_Width_Too_Small) {
    // Sets H against the reduced cohesion force on the remaining area: H = 60, A_red = 2, c = 20
    // and eta_c = 2 give 60 / (2 * 20 / 2) = 3.00. The condition avoids a division by zero when
    // the area or the cohesion is zero.
    const double ratio = r.A_red > 0.0 && record.material.c > 0.0
                             ? r.H / (r.A_red * record.material.c / o.eta_c)
                             : 0.0;
    fprintf(f, "\n  H╬\\b╬r/(b╬\\x'╬r b╬\\y'╬r c) = ╬b%.2f > 1╬r %s Die Fundamentbreite ist zu klein !\n", ratio, kArrow);
    Add_Note_Fmt(0, "Grundbruchnachweis (LK %d): Nachweis für %s=0 und c>0 nicht führbar (Breite zu klein)", b.combination,
                 kPhi);
    End_Table(f);
    return;
  }
  fprintf(f, " %s╬\\b╬r = %6.3f   %s╬\\d╬r = %6.3f   %s╬\\c╬r = %6.3f ", kInclination, r.i_b, kInclination, r.i_d,
          kInclination, r.i_c);
  fputs(o.din_v_4017_inclination != 0 ? " (nach DIN V 4017-100)\n" : "\n", f);
  fprintf(f, " Formbeiwerte          : %s╬\\b╬r = %6.3f   %s╬\\d╬r = %6.3f   %s╬\\c╬r = %6.3f \n", kNu, r.nu_b, kNu, r.nu_d,
          kNu, r.nu_c);
  fputs(" Grundbruchlast ", f);
  // Method 1 compares safeties, the other method loads. A ratio of 1.1 with 2.0 required is
  // printed as 2.20 against 2.00, while method 2 sets V_b directly against V.
  if (b.verdict == 1) {
    if (b.method == 1) {
      fprintf(f, "V╬\\b╬r = %.2f kN  %s %s╬\\p╬r = V╬\\b╬r / V╬\\vorh╬r = %.2f %s %.2f = %s╬\\p,erf\n", r.V_b, kArrow, kEta,
              b.ratio * required, kGe, required, kEta);
    } else {
      fprintf(f, "V╬\\b╬r = %.2f kN  %s %.2f kN\n", r.V_b, kGe, r.V);
    }
  } else {
    // These two lines end without a line break, because the shared remark on the insufficient
    // safety follows on the same line.
    if (b.method == 1) {
      fprintf(f, "V╬\\b╬r = %.2f kN  %s %s╬\\p╬r = V╬\\b╬r / V╬\\vorh╬r = ╬b%.2f < %.2f╬r = %s╬\\p,erf╬r", r.V_b, kArrow, kEta,
              b.ratio * required, required, kEta);
    } else {
      fprintf(f, "V╬\\b╬r = ╬b%.2f < %.2f╬r kN", r.V_b, r.V);
    }
    fprintf(f, " %s Grundbruchsicherheit nicht ausreichend !\n", kArrow);
    Add_Note_Fmt(0, "Grundbruchnachweis (LK %d): keine ausreichende Sicherheit vorhanden", b.combination);
  }
  End_Table(f);
}

// 4.4 Sliding. The list says which soil the check assumes: drained, the base friction N tan delta,
// or undrained (pore-water overpressure), the cohesion A' c_u; then V, H and the resistance.
// Undrained without cohesion there is no base resistance: the check cannot be made.
void Write_Sliding(FILE* f, const Foundation_Record& record) {
  const Foundation_Option_Part& o = record.options;
  const Sliding_Result& s = record.results.sliding;
  const Foundation_Geometry_Part& g = record.geometry;
  const Foundation_Material_Part& m = record.material;
  Begin_Table(f);
  fputs(" ╬bGleitensicherheitsnachweis", f);
  // Without horizontal loads the heading names no combination, and no note is added, so this exit
  // leaves the summary's verdict as it is.
  if (record.results.horizontal_loads == 0) {
    fprintf(f, "\n  keine Horizontallasten %s Nachweis nicht erforderlich.\n", kArrow);
    End_Table(f);
    return;
  }
  fprintf(f, " ╬r(LK %d)\n", s.combination);
  // The flag picks the soil model and is tested again for the resistance line, so that both lines
  // speak of the same model. In the undrained case the cohesion c of the material is printed as
  // c_u.
  if (s.cohesion == 1) {
    fprintf(f, " undränierter Boden (Porenwasserüberdruck): Sohlwiderstand aus der Kohäsion c╬\\u╬r = %.1f kN/m╬/2╬r\n",
            m.c);
  } else {
    // Only the size of delta is printed; a negative angle in the record appears without its sign.
    fprintf(f, " dränierter Boden: Sohlwiderstand aus Reibung mit dem Sohlreibungswinkel %s = %.1f°\n", kGlyphDelta,
            std::fabs(m.delta));
  }
  fprintf(f, " Vorh. Belastung in der Fundamentsohle  V = %.2f kN  H╬\\res╬r = %.2f kN\n", s.V, s.H_res);
  // Leaves before the resistance and eta_g are printed; the note still carries the failure into
  // the summary.
  if (s.no_resistance == 1) {
    fprintf(f, " ╬bc╬\\u╬r╬b = 0 %s kein Sohlwiderstand, Nachweis mit c╬\\u╬r = 0 nicht führbar !╬r\n", kArrow);
    Add_Note_Fmt(0, "Gleitensicherheitsnachweis (LK %d): mit c_u = 0 (Porenwasserüberdruck) nicht führbar", s.combination);
    End_Table(f);
    return;
  }
  const bool earth = Outside_Zero(o.sliding_earth_share);
  // e_pr is multiplied by the width b_omega to give a force: 12.5 times 2.0 is shown as 25.00 kN.
  if (earth) fprintf(f, " Berücksichtigter Erdwiderstand E╬\\pr╬r = %.2f kN\n", s.e_pr * s.b_omega);
  if (s.cohesion == 1) {
    if (g.b_x * g.b_y + kNear_Zero > s.A_red) {
      fprintf(f, " exzentrisch angreifende Horizontallasten %s Ersatzfläche A' = %.2f m╬/2╬r\n", kArrow, s.A_red);
      fprintf(f, " Sohlwiderstand H╬\\s╬r = A' c╬\\u╬r = %.2f kN\n", s.H_s);
    } else {
      fprintf(f, " Sohlwiderstand H╬\\s╬r = A c╬\\u╬r = %.2f kN\n", s.H_s);
    }
  } else {
    fprintf(f, " Sohlwiderstand H╬\\s╬r = V tan %s = %.2f kN\n", kGlyphDelta, s.H_s);
  }
  // The numerator named here depends on the same test as the E_pr line above; with separate tests
  // the quotient could name a force that the list does not show.
  fputs(earth ? " (E╬\\pr╬r + H╬\\s╬r) / H╬\\res╬r:" : " H╬\\s╬r / H╬\\res╬r:", f);
  if (s.verdict == 1) {
    fprintf(f, " %s╬\\g╬r = %.2f %s %.2f╬r \n", kEta, s.eta_g, kGe, o.eta_g_required);
  } else {
    fprintf(f, " %s╬\\g╬r = ╬b%.2f < %.2f╬r ", kEta, s.eta_g, o.eta_g_required);
    fprintf(f, " %s Gleitsicherheit nicht ausreichend !\n", kArrow);
    Add_Note_Fmt(0, "Gleitensicherheitsnachweis (LK %d): Sicherheit nicht ausreichend", s.combination);
  }
  End_Table(f);
}

// 5. Bending, one bar direction. A strip without a valid design prints no area.
void Write_Bending_Direction(FILE* f, const Foundation_Bending_Block& b, char axis, char moment) {
  // A positive code means that no design was possible. The moment and its combination are still
  // printed, but the areas are not read.
  if (b.code > 0) {
    fprintf(f, " Bewehrung in %c-Richtung: M╬\\%c╬r = %.2f kNm (LK %d) %s keine Bemessung möglich !\n", axis, moment, b.M,
            b.combination, kArrow);
    Add_Note_Fmt(0, "Biegebemessung (LK %d): keine Bemessung möglich", b.combination);
  } else if (Outside_Zero(b.A_so)) {
    // Two lines are needed when there is compression steel as well. With A_so at zero the last
    // branch prints A_su alone and calls it simply A_s.
    fprintf(f, " Bewehrung in %c-Richtung: M╬\\%c╬r = %.2f kNm (LK %d) %s A╬\\su,%c╬r = ╬u%.2f╬r cm╬/2╬r (Zug)\n", axis, moment,
            b.M, b.combination, kArrow, axis, b.A_su);
    fprintf(f, "                                                    A╬\\so,%c╬r = ╬u%.2f╬r cm╬/2╬r (Druck)\n", axis, b.A_so);
  } else {
    fprintf(f, " Bewehrung in %c-Richtung: M╬\\%c╬r = %.2f kNm (LK %d) %s A╬\\s,%c╬r = ╬u%.2f╬r cm╬/2╬r \n", axis, moment, b.M,
            b.combination, kArrow, axis, b.A_su);
  }
}

void Write_Bending(FILE* f, const Foundation_Record& record) {
  Begin_Table(f);
  fputs(" ╬bBiegebemessung", f);
  fputs(record.options.bending_sections != 0 ? "╬r (Schnitt im Stützenschwerpunkt)\n" : "╬r (am Stützenanschnitt)\n", f);
  // The letters cross because bars along x carry the moment M_y and bars along y the moment M_x.
  // Both directions are written even if one has no design.
  Write_Bending_Direction(f, record.results.bending_x, 'x', 'y');
  Write_Bending_Direction(f, record.results.bending_y, 'y', 'x');
  End_Table(f);
}

// 6. Punching.
void Write_Punching(FILE* f, const Foundation_Record& record) {
  const Foundation_Option_Part& o = record.options;
  const Punching_Result& p = record.results.punching;
  Begin_Table(f);
  fputs(" ╬bDurchstanznachweis", f);
  // A critical section that takes in the whole footing leaves no punching load to check, so the
  // stresses and limits in p are not read.
  if (p.state == 3) {
    fputs("\n", f);
    fprintf(f, " der Rundschnitt umfaßt die gesamte Fundamentfläche %s Nachweis nicht erforderlich\n", kArrow);
    End_Table(f);
    return;
  }
  // When the soil pressure carries the whole punching load, tau_r is zero or below. As in the exit
  // above, no note is added.
  if (p.tau_r <= 0.0) {
    fputs("\n", f);
    fprintf(f, " die Bodenpressung kann die Durchstanzlast vollständig aufnehmen %s Nachweis nicht erforderlich\n", kArrow);
    End_Table(f);
    return;
  }
  // Finishes the heading line begun before the two exits, which close it without a combination.
  fprintf(f, " ╬r(LK %d)\n", p.combination);
  // The header's rule keeps v and v_1 (kN/m) as stresses over h_m, so the lines below show them
  // in MN/m² like the other methods.
  if (p.erection == 1)
    fprintf(f, " Durchstanzregel für den Bauzustand: kritischer Rundschnitt im Abstand h╬\\m╬r = %.2f m um die Stütze\n", p.h_m);
  if (p.state == 1)
    fprintf(f, " der Fußkreis des Schubkegels schneidet den Fundamentrand %s Reduzierter Rundschnitt mit u╬\\red╬r = %.2f m\n",
            kArrow, p.u);
  fprintf(f, " abzugsfähiger Lastanteil aus Bodenpressung Q╬\\b╬r = %.2f kN", p.Q_b);
  fprintf(f, " %s %s╬\\r╬r = %.3f MN/m╬/2 \n", kArrow, kTau, p.tau_r);
  fprintf(f, " Bewehrungsgrad aus Biegebemessung %s╬\\k╬r = %.3f%%", kMu, p.mu_g);
  // The ratio from the bending design is printed in full, with a remark when it is capped: 1.800%
  // against a maximum of 1.50% is shown as 1.800% with 1.50% taken into account.
  if (p.mu_g > p.mu_max) {
    fprintf(f, " (max. %.2f%% wird berücksichtigt) \n", p.mu_max);
  } else {
    fputs("\n", f);
  }
  fputs(" zulässige Schubspannung ohne Schubbewehrung", f);
  // The source of the chosen method is named only when the erection rule is not in use; method 0
  // gets no addition, as the heading already names DIN 1045.
  if (p.erection == 0 && o.punching_method == 1) fputs(" (nach Heft 326 DAfStb)", f);
  if (p.erection == 0 && o.punching_method == 2) fputs(" (nach Heft 399 DAfStb)", f);
  // Under an eccentric load the DIN 1045 rule compares the first limit with 1.4 tau_r: the line
  // names the value compared.
  char compared[64];
  if (p.raised == 1)
    snprintf(compared, sizeof compared, "1.4 %s╬\\r╬r = %.3f", kTau, p.tau_compared);
  else
    snprintf(compared, sizeof compared, "%.3f", p.tau_r);
  // Three outcomes are possible: the first limit suffices, it is negative and the method cannot be
  // applied, or steel has to be added. Only the last goes on to the reinforcement lines.
  if (p.verdict_1 == 1) {
    fprintf(f, " %s╬\\r,zul╬r = %.3f %s %s MN/m╬/2 \n", kTau, p.limit_1, kGe, compared);
  } else if (p.limit_1 < 0.0) {
    fprintf(f, " ╬b%s╬\\r,zul╬r╬b < 0.0 ╬r%s Nachweis nicht Anwendbar !\n", kTau, kArrow);
    Add_Note_Fmt(0, "Durchstanznachweis (LK %d): Schubspannungen negative, gewählte Nachweisart nicht Anwendbar",
                 p.combination);
  } else {
    fprintf(f, " %s╬\\r,zul╬r = %.3f < %s MN/m╬/2 \n", kTau, p.limit_1, compared);
    fprintf(f, " %s Nachweis ohne Schubbewehrung mit der vorhandenen Längsbewehrung nicht erbracht.\n", kArrow);
    // More longitudinal steel is proposed if shear reinforcement is to be avoided and the ratio
    // needed stays within mu_max. With a maximum of 1.50, a need of 1.20 raises the bars, while
    // 1.80 leads to shear reinforcement and prints the reason.
    const bool raise = o.avoid_shear_reinforcement != 0 && p.mu_req <= p.mu_max;
    if (raise) {
      fprintf(f, " %s Erhöhung des Längsbewehrungsgrades im Bruchkegel╬r auf %s╬\\k,erf╬r = %.3f%% \n", kArrow, kMu, p.mu_req);
      fprintf(f, "   mit zusätzlich╬r A╬\\s,x╬r = A╬\\s,y╬r = ╬u%.2f╬r cm╬/2╬r \n", p.A_s_extra);
    } else if (o.avoid_shear_reinforcement != 0) {
      fprintf(f, " %s╬\\k,erf╬r = %.3f > %.2f%% %s Anordnung einer Schubbewehrung╬r A╬\\s,r╬r = ╬u%.2f╬r cm╬/2 \n", kMu,
              p.mu_req, p.mu_max, kArrow, p.A_s_r);
    } else {
      fprintf(f, " %s Anordnung einer Schubbewehrung A╬\\s,r╬r = ╬u%.2f╬r cm╬/2 \n", kArrow, p.A_s_r);
    }
    // The second limit matters only with shear reinforcement. Neither raising the bars nor meeting
    // this limit adds a note, so both count as fulfilled in the summary.
    if (!raise) {
      if (p.verdict_2 == 1) {
        fprintf(f, " zulässige Schubspannung mit Schubbewehrung %s╬\\r,zul╬r = %.3f %s %.3f MN/m╬/2 \n", kTau, p.limit_2, kGe,
                p.tau_r);
      } else {
        fprintf(f, " zulässige Schubspannung mit Schubbewehrung %s╬\\r,zul╬r = ╬b%.3f < %.3f╬r MN/m╬/2╬r \n", kTau, p.limit_2,
                p.tau_r);
        Add_Note_Fmt(0, "Durchstanznachweis (LK %d): zulässige Schubspannung überschritten", p.combination);
      }
    }
  }
  End_Table(f);
}

}  // namespace

// Sorts the four checks into two lists of names and reports the state. With overturning and
// sliding on, made reads "Kippen, Gleiten" and off "Sohlnormalspannungen, Grundbruch". The scope
// has to start zeroed, because the names are appended to what are at first empty strings.
Stability_Scope Get_Stability_Scope(const Foundation_Option_Part& o, int stability) {
  Stability_Scope scope{};
  const struct {
    int32_t on;
    const char* name;
  } checks[] = {{o.overturning_check, "Kippen"},
                {o.soil_pressure_check, "Sohlnormalspannungen"},
                {o.stability_checks, "Grundbruch"},
                {o.sliding_check, "Gleiten"}};
  for (const auto& c : checks) {
    char* list = c.on != 0 ? scope.made : scope.off;
    const size_t used = strlen(list);
    // Writes behind the text so far and puts a comma before every name but the first. The size of
    // made bounds both lists, so off must not be the shorter one.
    snprintf(list + used, sizeof scope.made - used, "%s%s", used > 0 ? ", " : "", c.name);
  }
  // The order of the tests matters: a part not asked for is reported as not printed even when all
  // four checks are off.
  scope.state = stability == 0 ? kScope_Not_Printed : scope.made[0] == '\0' ? kScope_All_Off : kScope_Made;
  return scope;
}

int Write_OLI_Foundation_Design(int kind, FILE* file, const Foundation_Record* record, int head, int stability,
                                int concrete) {
  (void)kind;
  const Foundation_Result_Part& r = record->results;
  const Foundation_Option_Part& o = record->options;
  // 1. Layout, empty notes and literature.
  OLI_setLayout_(file, 4115);
  OLI_setFlags_(file, 896, 0);
  // Must come before the writers, so that the notes present afterwards belong to this run alone;
  // the summary's count depends on it.
  Clear_Notes(0);
  Clear_Literature_List();
  // 2. Head.
  if (head != 0) Write_Head(file, *record, stability, concrete);
  // 3. Lift-off ends the list of the foundation.
  if (r.lift_off != 0) {
    Begin_Table(file);
    fprintf(file, " Fundament hebt ab infolge LK %d %s keine Bemessung möglich!\n", r.lift_off_combination, kArrow);
    // lift_off_N is negative for tension and is printed with its sign turned: -120 appears as
    // 120.00 beside the weight that could not hold it.
    fprintf(file, " (haltende Kraft aus Erdauflast und Fundamentgewicht N╬\\Eigen╬r = ╬b%.2f < %.2f╬r kN)\n", r.W[kSet_N],
            -r.lift_off_N);
    // The function returns 0 here as after a full list, so the note is what tells the summary of
    // the lift-off.
    Add_Note_Fmt(0, "LK %d: Zuglast zu groß", r.lift_off_combination);
    End_Table(file);
    return 0;
  }
  // A combination refused for its load factor is named; the others are designed.
  if (r.refused_combination != 0) {
    // There is no return in this block: the note makes the summary negative, but the checks below
    // are still printed.
    Begin_Table(file);
    fprintf(file, " LK %d: Lastfaktor %s 0 %s Lastkombination nicht nachgewiesen !\n", r.refused_combination, kLe, kArrow);
    Add_Note_Fmt(0, "LK %d: Lastfaktor <= 0, keine Bemessung möglich", r.refused_combination);
    End_Table(file);
  }
  // 4. Stability.
  if (stability != 0 && Stability_Options_On(o)) {
    // The switch of each check decides whether its result is printed, so results kept in the
    // record for a check that is off stay out of the list.
    if (o.overturning_check != 0) Write_Overturning(file, r);
    if (o.soil_pressure_check != 0) Write_Soil_Pressure(file, *record);
    if (o.stability_checks != 0) Write_Bearing(file, *record);
    if (o.sliding_check != 0) Write_Sliding(file, *record);
  }
  // 5.-6. Reinforced concrete.
  if (concrete != 0) {
    // Bending is written whenever the concrete part is asked for; punching can be left out with
    // method 3, the entry Kein NW of the option dialog.
    Write_Bending(file, *record);
    if (o.punching_method != 3) Write_Punching(file, *record);
  }
  return 0;
}

int Write_OLI_Foundation_Summary(int kind, Foundation_Record* record) {
  // 1. The list.
  FILE* file = Append_OLI_Page_Opt_Title(Position_Number(), Position_Text_Part(), 1);
  // Leaves before the calculation, so that a list that cannot be opened leaves the record's
  // results as they were and creates no error file.
  if (file == nullptr) return 1;
  // 2. The calculation.
  FILE* error_file = Create_ERR_File(g_frame.err_suffix);
  // Fills the results that the design writer below only reads, so it cannot be moved behind it.
  Calc_Foundation(kind, record, error_file);
  // 3. The design.
  Write_OLI_Foundation_Design(kind, file, record, 1, 1, 1);
  // 4.-5. The summary and its verdict.
  fputs("#SHOWTABLE\n1 0 0\n Zusammenfassung Fundamentbemessung\n", file);
  fputs("0 0 -1 -1 0\n", file);
  // Prints the notes gathered by the design writer just before; placed earlier, it would miss
  // them.
  Print_Notes(0, 0, file);
  // The checks made and those switched off, so that the verdict never reads as covering more.
  const Stability_Scope scope = Get_Stability_Scope(record->options, 1);
  // With stability passed as 1 the state can only be made or all off, so two branches are enough.
  if (scope.state == kScope_Made) {
    fprintf(file, " Geführte Standsicherheitsnachweise: %s\n", scope.made);
    if (scope.off[0] != '\0') fprintf(file, " Nicht geführt (abgeschaltet): %s\n", scope.off);
  } else {
    fputs(" Standsicherheitsnachweise nicht geführt (alle abgeschaltet)\n", file);
  }
  // One note is enough for the negative verdict, even if it comes from a refused combination while
  // the checks of the others passed.
  if (Count_Notes(0) > 0) {
    fprintf(file, " ╬b%s  Bemessung ╬_nicht╬r╬b erfolgreich!\n \n", kArrow);
  } else {
    fputs(" Alle Nachweisgrenzen konnten eingehalten werden.\n", file);
    fprintf(file, " ╬b%s  Bemessung erfolgreich.\n", kArrow);
  }
  // 6. The end.
  fputs("#END_OF_TEXT\n", file);
  OLI_setYPositionCM_(file, 4, -0.2);
  // Stands after the closing mark of the summary's text block; with no entries nothing is written.
  if (g_literature_list.count > 0) Print_Literature_List(file);
  // The error file holds nothing the list shows: it goes with the run.
  if (error_file != nullptr) {
    // Closed before the removal, since some systems refuse to delete an open file. The path may
    // come back null, in which case nothing is removed.
    fclose(error_file);
    if (const char* path = Get_Prefixed_Path(g_frame.err_suffix)) remove(path);
  }
  fclose(file);
  return 0;
}
