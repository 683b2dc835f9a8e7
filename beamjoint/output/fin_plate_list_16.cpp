#include "beamjoint/output/fin_plate_list_16.h"

#include <cstdarg>
#include <cstdio>

#include "beamjoint/design/fin_plate_design_16.h"
#include "beamjoint/output/oli_list_frame_16.h"
#include "common/frame/file_names.h"
#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"

namespace {

// Lines of one list: every fprintf joins the verdict, so that one failed line fails the list.
struct List_Lines {
  FILE* file;
  bool sound = true;
  void Put(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list arguments;
    va_start(arguments, format);
    if (vfprintf(file, format, arguments) < 0) sound = false;
    va_end(arguments);
  }
};

// The final statement with the largest utilisation: fulfilled up to 1, else not fulfilled.
void Write_Fin_Plate_Verdict(List_Lines* out, float u_max) {
  out->Put(u_max > 1.0f ? "   ╬bMaximale Ausnutzung  %.2f  %s  1╬r  ╬b%s Nachweis nicht erfüllt!\n"
                        : "   ╬bMaximale Ausnutzung  %.2f  %s  1╬r  ╬b%s Nachweis erfüllt!\n",
           static_cast<double>(u_max), Get_Relation_Sign_LE(u_max, 1.0f), kGlyphArrow);
}

}  // namespace

int Write_OLI_Data_Page_16_Fahnenblech(FILE* list, const Nachweis_Record_16* record) {
  List_Lines out{list};
  const Nachweis_Record_16& r = *record;
  const Cleat_Block_16& plate = r.right_cleat;
  out.Put(" ╬bHauptträger: %s╬r    h = %5.1f mm    b = %5.1f mm\n"
          " ╬bQuerträger:  %s╬r    h = %5.1f mm    b = %5.1f mm\n\n",
          List_Beam_Name_16(r.main_beam), r.main_beam.h, r.main_beam.b, List_Beam_Name_16(r.right_beam),
          r.right_beam.h, r.right_beam.b);
  out.Put(" ╬bFahnenblechabmessungen\n");
  out.Put("   h╬\\F╬r = %.1f mm  b╬\\F╬r = %.1f mm  t╬\\F╬r = %.1f mm\n", plate.l, plate.b_f,
          plate.t_f);
  out.Put(" ╬bFahnenblechausrichtung\n");
  out.Put("   s = %.1f mm  ü = %.1f mm  h╬\\o╬r = %.1f mm\n", r.right_notch.s, r.right_notch.ue,
          r.right_notch.h_o);
  out.Put(" ╬bAnzahl und Ausrichtung der Schrauben (horizontal)\n");
  out.Put("   n╬\\x╬r = %d  e╬\\1x╬r = %.1f mm  e╬\\x╬r = %.1f mm\n", static_cast<int>(plate.n_x),
          plate.e_1x, plate.e_x);
  out.Put(" ╬bAnzahl und Ausrichtung der Schrauben (vertikal)\n");
  out.Put("   n╬\\z╬r = %d  e╬\\1╬r = %.1f mm  e╬\\╬r = %.1f mm\n", static_cast<int>(r.bolt_layout.n),
          r.bolt_layout.e_1, r.bolt_layout.e);
  out.Put(" ╬bQuerkraft:╬r V╬\\d╬r = %.1f kN\n", static_cast<double>(r.v_right));
  return out.sound ? 0 : 1;
}

int Write_OLI_Results_16_Fahnenblech(FILE* list, const Nachweis_Record_16* record) {
  List_Lines out{list};
  const Fin_Plate_Results f = record->results.fin_plate;  // a copy: the record is packed
  const char* sigma = kGlyphSigma;
  const char* tau = kGlyphTau;
  const char* arrow = kGlyphArrow;
  auto d = [](float value) { return static_cast<double>(value); };

  // 1. the net plate section and its forces
  out.Put("   ╬bQuerschnittswerte Fahnenblech (Schnitt Schraubenreihe %d)\n",
          static_cast<int>(f.net_column));
  out.Put("     A╬\\n╬r = %.1f cm╬/2╬r   W╬\\yn╬r = %.1f cm╬/3╬r   W╬\\T╬r = %.1f cm╬/3╬r\n",
          d(f.a_net), d(f.w_y_net), d(f.w_t));
  out.Put("   ╬bSchnittgrößen\n");
  out.Put("     V = %.1f kN   M╬\\y╬r = %.1f kNcm   M╬\\T╬r = %.1f kNcm╬r", d(f.v_d), d(f.m_y),
          d(f.m_t));

  // 2. stresses and the stress check that governs (none named when the web governs)
  out.Put(" \n   ╬bSpannungen\n");
  out.Put("     %s╬\\B╬r = %5.2f kN/cm╬/2╬r    %s╬\\V╬r = %5.2f kN/cm╬/2╬r   %s╬\\T╬r = %5.2f "
          "kN/cm╬/2╬r   %s = %5.2f kN/cm╬/2╬r\n",
          sigma, d(f.sigma_b), tau, d(f.tau_v), tau, d(f.tau_t), tau, d(f.tau_sum));
  out.Put("     ╬b%s maßgebend wird Nachweis der", arrow);
  switch (f.stress_governing) {
    case 1:
      out.Put(" ╬r╬bBiegespannungen mit  ╬b%s╬\\B,d╬r╬b / %s╬\\R,d╬r╬b = %.2f\n", sigma, sigma,
              d(f.u_m));
      break;
    case 2:
      out.Put(" ╬r╬bSchubspannungen aus V mit  ╬b%s╬\\V,d╬r╬b / %s╬\\R,d╬r╬b = %.2f\n", tau, tau,
              d(f.u_q));
      break;
    case 3:
      out.Put(" ╬r╬bTorsionsspannungen mit  ╬b%s╬\\T,d╬r╬b / %s╬\\R,d╬r╬b = %.2f\n", tau, tau,
              d(f.u_t));
      break;
    case 4:
      out.Put(" ╬r╬bSchubspannungen aus V + M╬\\T╬r╬b mit  ╬b%s / %s╬\\R,d╬r╬b = %.2f\n", tau, tau,
              d(f.u_tau));
      break;
    default: break;
  }

  // 3. the bolts
  out.Put(" \n   ╬bSchraubenanschluß Querträger - Fahnenblech\n");
  out.Put("   ╬bMaximale Schraubenkraft\n     S╬\\d╬r = %.2f kN\n", d(f.s_max));
  out.Put("   ╬bFür die Belastbarkeit je Schraube gilt: \n");
  out.Put("   ╬bAbscheren (einschnittig)\n     V╬\\a,R,d╬r = %.2f kN\n", d(f.v_a_r_d));
  out.Put("   ╬bLochleibungsdruck (zul. Kräfte für Querträgersteg (T) und Fahnenblech(F))\n"
          "     V╬\\lT,R,d╬r = %.2f kN   V╬\\lF,R,d╬r = %.2f kN   %s V╬\\R,d╬r = %.2f kN\n",
          d(f.v_lt_r_d), d(f.v_lf_r_d), arrow, d(f.v_r_web_bolt));
  out.Put("   ╬b  %s Ausnutzung    ╬r S╬\\d╬r/V╬\\R,d╬r = %.2f\n", arrow, d(f.u_bolt_web));

  // 4. the weld: two fillet welds along the plate height
  out.Put("   ╬bSchweißnaht\n");
  out.Put("     V = %.1f kN   M╬\\T╬r = %.1f kNcm╬r\n", d(f.v_d), d(f.m_t));
  out.Put("     l╬\\w╬r = 2 * h╬\\p╬r = %.1f mm   %s   erforderlich a╬\\w╬r = %.1f mm,   A╬\\w╬r = "
          "%.1f cm╬/2╬r   W╬\\wT╬r = %.1f cm╬/3╬r\n\n",
          2.0 * record->right_cleat.l, arrow, d(f.a_req), d(f.a_w_area), d(f.w_wt));
  out.Put("     ╬bgewählt: umlaufende Kehlnaht mit a╬\\w╬r╬b = %.1f mm\n\n", d(f.a_w));
  out.Put("     %s╬\\w╬r = %s╬\\V╬r + %s╬\\T╬r = %4.1f +%4.1f = %4.1f kN/cm╬/2╬r      %s    "
          "Ausnutzung %s╬\\w╬r / %s╬\\R,d╬r = %.2f\n\n",
          tau, tau, tau, d(f.sigma_wv), d(f.sigma_wt), d(f.sigma_w), arrow, tau, tau,
          d(f.u_weld));

  // 5. the notes on lateral restraint and the final statement
  out.Put("   ╬bEs ist zu beachten, daß ein Fahnenblechanschluß für den Querträger keine "
          "Gabellagerung bietet.\n");
  out.Put("   ╬bDer oben geführte Nachweis setzt voraus, daß Biegedrillknicken des Querträgers "
          "durch geeignete \n   ╬bMaßnahmen (seitliche Abstützung, Trapezbleche) verhindert "
          "wird.\n\n");
  const bool exceeded = f.u_max > 1.0f;
  Write_Fin_Plate_Verdict(&out, f.u_max);

  // 6. distances the bearing rule refused, in the web (cases 1-4) and in the plate (5-8)
  if (f.bearing_flags[0] != 0) {
    bool web = false, plate = false;
    for (int i = 1; i <= 8; ++i)
      if (f.bearing_flags[i] > 0) (i <= 4 ? web : plate) = true;
    out.Put("\n");
    if (web) out.Put("\n   ╬bAchtung, unzulässige Schrauben-/ Randabstände im Querträger!");
    if (plate) out.Put("\n   ╬bAchtung, unzulässige Schrauben-/ Randabstände im Fahnenblech!");
    out.Put("\n");
  }
  return exceeded || !out.sound ? 1 : 0;
}

namespace {

// The header values of the fin plate: title, the shear force in the subtitle, the sketch of
// type code 17 in a frame of 7.0 × 4.7 cm, the right-hand side only.
void Fill_Header(OLI_Header_16* header, const Nachweis_Record_16* record) {
  header->title = "GELENKIGER TRÄGERANSCHLUSS - mit Fahnenblech -";
  header->subtitle = Right_Shear_Subtitle_16(record);
  header->type_code = 17;
  header->width = 7.0f;
  header->height = 4.7f;
  header->y_after = 1.4f;
  header->left_present = 0;
  header->right_present = 1;
  header->left_notch_type = record->left_notch.type;
  header->right_notch_type = record->right_notch.type;
}

int Data_Page(FILE* file, void* record) {
  return Write_OLI_Data_Page_16_Fahnenblech(file, static_cast<const Nachweis_Record_16*>(record));
}

int Results(FILE* list, Nachweis_Record_16* record) {
  return Write_OLI_Results_16_Fahnenblech(list, record);
}

// The drawing follows the result blocks when the largest utilisation is at most 1.
int Drawing_Condition(const Nachweis_Record_16* record, int results_written, int) {
  const float u_max = record->results.fin_plate.u_max;
  return results_written == 1 && u_max <= 1.0f ? 1 : 0;
}

// After the problem report of an overloaded web of the secondary beam: the final statement with
// the web's utilisation. Nothing when the check stopped without a utilisation above 1.
void Write_Overload(FILE* list, const Nachweis_Record_16* record) {
  const float u_max = record->results.fin_plate.u_max;
  if (!Is_Failed_Utilisation(u_max)) return;
  Open_OLI_Text_Block(list);
  List_Lines out{list};
  out.Put(" \n");
  // The web's shear resistance is 0.9 V_z,pl,d of its net section: the force against it.
  if (record->results.fin_plate.governing == kFinPlateCaseWeb_16) {
    const double v_d = record->results.fin_plate.v_d;
    const double v_r_web = v_d / u_max;
    out.Put("   Querkraft V╬\\d╬r = %.1f kN > 0.9 V╬\\z,pl,d╬r = 0.9 x %.1f kN = %.1f kN\n", v_d,
            v_r_web / 0.9, v_r_web);
  }
  Write_Fin_Plate_Verdict(&out, u_max);
}

constexpr OLI_List_Type_16 kFin_Plate_List = {Nachweis_16_Fahnenblech, Fill_Header, Data_Page,
                                              Results, Drawing_Condition, Write_Overload};

}  // namespace

int Write_OLI_16_Fahnenblech(Nachweis_Record_16* record) {
  return Write_OLI_List_16(record, &kFin_Plate_List);
}

int Make_OLI_16_Fahnenblech(Nachweis_Record_16* record) { return Write_OLI_16_Fahnenblech(record); }
