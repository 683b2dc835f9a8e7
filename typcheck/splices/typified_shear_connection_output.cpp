// Typified shear connection: the output list.
#include <cmath>
#include <cstdio>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "common/steel/oli_steel_lines.h"
#include "common/steel/steel_grades.h"
#include "typcheck/splices/typified_end_plate_writer.h"
#include "typcheck/splices/typified_shear_connection.h"
#include "typcheck/splices/typified_shear_connection_work.h"

namespace {

constexpr double kToMm = 10.0;

// Header page of the list.
constexpr char kSubtitlePresent[] = "für vorhandene Querkraft";
constexpr char kSubtitleMaximum[] = "für max. zul. Querkraft";
// Sketches of the result blocks (cm).
constexpr double kSketchBlockWidth = 4.0;
constexpr double kAngleSketchHeight = 3.0;
constexpr double kPlateSketchHeight = 3.5;
constexpr double kSketchY = -0.5;
constexpr double kSketchYAfter = 0.0;

bool Angles(const Nachweis_Record_23& r) {
  return r.geometry.connection_kind != kConnectionEndPlate_23;
}
bool Basis_1(const Nachweis_Record_23& r) {
  return r.geometry.design_basis == kBasisMaximumForce_23;
}

// The strengths of one material after its E and G.
void Write_Strengths(FILE* oli, const Material_Entry& entry, const char* end) {
  fprintf(oli, "   f╬\\y,k╬r =%7.1f N/mm╬/2╬r", entry.fy);
  fprintf(oli, "   f╬\\y,kt╬r =%7.1f N/mm╬/2╬r%s", entry.fy_thick, end);
}

// The utilisation line of the beam in the result blocks.
void Write_Beam_Utilisation(FILE* oli, const Nachweis_Record_23& r) {
  const Results_Part_23& out = r.results;
  if (Basis_1(r)) {
    const float R1 = std::fmin(out.V_R_beam, out.V_R);
    fprintf(oli, " \n   ╬bzulV╬\\d╬r╬b = %.1f kN  %s  V╬\\R,d╬r╬b = %.1f kN╬r", R1,
            Get_Relation_Sign_LE(R1, out.V_R_beam), out.V_R_beam);
  } else {
    fprintf(oli, " \n   ╬bV╬\\d╬r╬b = %.1f kN  %s  V╬\\R,d╬r╬b = %.1f kN╬r", out.V_used,
            Get_Relation_Sign_LE(out.V_used, out.V_R_beam), out.V_R_beam);
  }
  fprintf(oli, "  %s ╬bAusnutzung V╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f  %s  1╬r\n", kGlyphArrow,
          out.beam_utilisation, Get_Relation_Sign_LE(out.beam_utilisation, 1.0f));
}

// After the problem report of a check that stopped with a utilisation above 1: the beam's
// utilisation when it is the one exceeded, then the failed verdict with the largest.
void Write_OLI_Overload_23(FILE* oli, const Nachweis_Record_23& r) {
  const float eta_max = r.results.eta_max;
  if (!Is_Failed_Utilisation(eta_max)) return;
  Open_OLI_Text_Block(oli);
  if (Is_Failed_Utilisation(r.results.beam_utilisation) && !Basis_1(r)) Write_Beam_Utilisation(oli, r);
  Write_OLI_Verdict(oli, eta_max);
}

// Adapters for the sketch blocks of the report frame.
int Secondary_Beam_Text(FILE* oli, void* record) {
  return Write_OLI_Angle_Secondary_Beam_23(oli, static_cast<const Nachweis_Record_23*>(record));
}
int Main_Beam_Text(FILE* oli, void* record) {
  return Write_OLI_Angle_Main_Beam_23(oli, static_cast<const Nachweis_Record_23*>(record));
}
int End_Plate_Text(FILE* oli, void* record) {
  return Write_OLI_Endplate_Connection_23(oli, static_cast<const Nachweis_Record_23*>(record));
}

}  // namespace

int Make_OLI_23(Nachweis_Record_23* record, const char* oli_name) { return Write_OLI_23(record); }

// Header page of the list, one row for angle cleats and one for an end plate; the check chooses
// the sketch.
constexpr OLI_Header_Row kHeader_Row_Angles = {
    .title = "GELENKIGER TRÄGERANSCHLUSS - mit Winkelprofil -", .type_code = 23,
    .sketch_width = 7.1f, .sketch_height = 4.0f, .y_position = 1.4f,
    .data_page_writer = Write_OLI_Data_Page_23};
constexpr OLI_Header_Row kHeader_Row_End_Plate = {
    .title = "GELENKIGER TRÄGERANSCHLUSS - mit Stirnplatte -", .type_code = 23,
    .sketch_width = 7.1f, .sketch_height = 4.0f, .y_position = 1.4f,
    .data_page_writer = Write_OLI_Data_Page_23};

int Write_OLI_23(Nachweis_Record_23* record) {
  // 1. the list (the short list with the flag argument 1)
  const bool short_list = record->geometry.print_extent == kShortList_23;
  OLI_List_Files files;
  if (Open_OLI_List_Files(&files, short_list ? 1 : 0) != 0) return 1;
  FILE* oli = files.list;

  // 2. an error file of its own (may be missing) and the check again
  const int status = Nachweis_23(record, files.error_file, nullptr);

  // 3. header
  Name_OLI_Entry(&record->material.entry1);
  Name_OLI_Entry(&record->material.entry2);
  Name_OLI_Entry(&record->material.entry3);
  OLI_Header header;
  Start_OLI_Header(&header, Angles(*record) ? &kHeader_Row_Angles : &kHeader_Row_End_Plate,
                   record);
  Set_OLI_Steel_Lines(&header, &record->material, &record->bolts, record->loads.gamma_M);
  header.subtitle = Basis_1(*record) ? kSubtitleMaximum : kSubtitlePresent;
  header.type_code = record->results.sketch_code;
  header.table_flag = record->geometry.print_extent;

  // 4. header page; the short list ends with it, 5. the full list goes on
  if (Write_OLI_Header_Page(oli, &header) != 0) {
    if (status != 0) {
      Write_OLI_Problem_Report(oli, files.error_file);
      Write_OLI_Overload_23(oli, *record);
    } else {
      Write_OLI_Results_23(oli, record, 1);
    }
    fputs("#END_OF_TEXT\n", oli);
  }

  // The error file stays for the user.
  return Close_OLI_List_Files(&files);
}

int Write_OLI_Data_Page_23(FILE* oli, void* user_data) {
  const Nachweis_Record_23& r = *static_cast<const Nachweis_Record_23*>(user_data);
  const Geometry_Part_23& g = r.geometry;
  const Results_Part_23& out = r.results;
  const bool notched = g.notch_type > 0;
  const double V_d = std::fabs(static_cast<double>(r.loads.V_d));

  // 1. sections
  fprintf(oli,
          " ╬bHauptträger:╬r %s    h = %5.1f mm    b = %5.1f mm\n ╬bQuerträger:╬r  %s    h = "
          "%5.1f mm╬r    s = %5.1f mm\n",
          g.ht_name, out.h_HT * kToMm, out.b_HT * kToMm, g.qt_name, out.h_QT * kToMm,
          out.s_QT * kToMm);
  // 2. notch
  if (notched) fprintf(oli, "   Ausklinkung   a = %.0f mm   e╬\\T╬r = %.0f mm\n", g.a, g.e);
  // 3. angles or plate, and the resistance R of the short list
  float R;
  if (Angles(r)) {
    if (notched) {
      fprintf(oli, " ╬bWinkel      Profil:╬r %s\n   Überstand     ü = %.0f mm\n", g.angle_name,
              g.ueberstand);
    } else {
      fprintf(oli, " ╬bWinkel      Profil:╬r %s\n   Abstand     ü = %.0f mm\n", g.angle_name,
              g.ueberstand);
    }
    R = std::fmin(out.V_R, out.V_R_beam);
  } else {
    fprintf(oli, " ╬bStirnplatte:╬r Blech %4.0fx%3.0fx%2.0f  (bp x hp x dp)\n   Überstand     ü = %.0f mm\n",
            out.b_p, out.h_p, out.t_p, g.ueberstand);
    R = std::fmin(out.V_R_plate_bolts, out.V_R_beam);
  }
  // 4. the force as entered
  if (!Basis_1(r)) fprintf(oli, " ╬bQuerkraft:╬r V╬\\d╬r = %.1f kN\n", r.loads.V_d);
  // 5. the beam
  fputs(" \n ╬bTragfähigkeitswerte Trägeranschluss", oli);
  if (notched) fprintf(oli, " \n ╬bAusklinkung, Typbez. %-10s", out.ik_designation);
  else fputs(" \n ╬bkeine Ausklinkung", oli);
  fprintf(oli, "  %s  V╬\\R,d╬r╬b = %.1f kN\n", kGlyphArrow, out.V_R_beam);
  const int bolt_check = g_shear_connection_flags_23.governing_bolt_check;
  if (Angles(r)) {
    // 6. the angle connection
    fprintf(oli, " ╬bAnschluss, Typbez. %-10s", out.iw_designation);
    fprintf(oli,
            bolt_check == 1
                ? " %s  V╬\\R,d╬r╬b = V╬\\a,R,d╬r╬b = %.1f kN \n   w╬\\t╬r = %.0f mm  h╬\\wi╬r = "
                  "%.0f mm  s╬\\w╬r = %.0f mm\n"
                : " %s  V╬\\R,d╬r╬b = V╬\\l,R,d╬r╬b = %.1f kN \n   w╬\\t╬r = %.0f mm  h╬\\wi╬r = "
                  "%.0f mm  s╬\\w╬r = %.0f mm\n",
            kGlyphArrow, out.V_R, out.g, out.h_wi, out.t_W);
  } else {
    // 7. the end plate
    fprintf(oli, " ╬bTypbez. des Stoßes  %-10s  mit", out.is_designation);
    fprintf(oli,
            bolt_check == 1
                ? " V╬\\a,R,d╬r╬b = %.1f kN \n ╬bDoppelkehlnaht  a╬\\w╬r╬b = %.0f mm   "
                  "l╬\\w╬r╬b = h╬\\p╬r╬b = %.0f mm\n"
                : " V╬\\l,R,d╬r╬b = %.1f kN \n ╬bDoppelkehlnaht  a╬\\w╬r╬b = %.0f mm   "
                  "l╬\\w╬r╬b = h╬\\p╬r╬b = %.0f mm\n",
            2.0 * out.n * out.R_min, out.a_w, out.h_p);
  }
  // 8. the admissible force, or the short list's resistance and utilisation
  if (Basis_1(r)) {
    fprintf(oli, " \n ╬H%s zul V╬\\d╬r╬H = %.1f kN\n", kGlyphArrow, R);
  } else if (g.print_extent == kShortList_23) {
    fprintf(oli, " \n ╬H%s V╬\\R,d╬r╬H = %.1f kN\n", kGlyphArrow, R);
    if (std::fabs(R) > 0.0001f) {
      // the force counts by its magnitude, as in the check
      const float u = static_cast<float>(V_d / R);
      fprintf(oli, " ╬bAusnutzung  V╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f %s 1╬r\n", u,
              Get_Relation_Sign_LE(u, 1.0f));
    }
  }
  return ferror(oli) != 0 ? 1 : 0;
}

int Write_OLI_Results_23(FILE* oli, const Nachweis_Record_23* record, int flag) {
  const Nachweis_Record_23& r = *record;
  const Geometry_Part_23& g = r.geometry;
  const Results_Part_23& out = r.results;
  const Material_Part& material = r.material;
  const int type = g.notch_type;
  int failures = 0;
  if (flag == 0) {
    Write_OLI_Data_Page_23(oli, const_cast<Nachweis_Record_23*>(record));
    fputs("\n", oli);
  }

  // 1. the unnotched beam
  if (type == 0) {
    if (out.beam_utilisation > 1.0f) ++failures;
    fprintf(oli, "   t╬\\F╬r = %.1f mm╬r    r╬\\1╬r = %.1f mm╬r", out.t_QT * kToMm,
            out.r_QT * kToMm);
    Write_Beam_Utilisation(oli, r);
  }

  // 2. materials
  fputs(" ╬bMaterialdaten\n", oli);
  fprintf(oli, " ╬bHauptträger: %s \n  ╬r E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r",
          material.entry1.name, material.entry1.E, material.entry1.G);
  Write_Strengths(oli, material.entry1, "\n");
  fprintf(oli, " ╬bQuerträger:  %s \n ╬r  E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r",
          material.entry2.name, material.entry2.E, material.entry2.G);
  Write_Strengths(oli, material.entry2, "\n");
  // the third material is the end plate's when there is one
  fprintf(oli,
          Angles(r) ? " ╬bWinkel:      %s \n ╬r  E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r"
                    : " ╬bStirnplatte: %s \n ╬r  E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r",
          material.entry3.name, material.entry3.E, material.entry3.G);
  Write_Strengths(oli, material.entry3, "\n\n");

  // 3. the notched section
  if (type > 0) {
    if (out.beam_utilisation > 1.0f) ++failures;
    fputs(" ╬bAusklinkung (Schnitt s - s)\n", oli);
    const float V = Basis_1(r) && !Angles(r) ? out.V_R : out.V_used;
    fprintf(oli, "   V╬\\d╬r = %.1f kN   M╬\\s╬r = %.1f kNcm╬r\n", V, out.M_s);
    if (type == 1) {
      fprintf(oli, "   h╬\\1╬r = %.1f mm   t╬\\s╬r = %.1f mm   A = %.1f cm╬/2╬r", out.h_s * kToMm,
              out.s_QT * kToMm, out.A);
    } else {
      fprintf(oli, "   h╬\\1╬r = %.1f mm   h╬\\s╬r = %.1f mm   t╬\\s╬r = %.1f mm   A = %.1f cm╬/2╬r",
              out.h_1 * kToMm, out.h_s * kToMm, out.s_QT * kToMm, out.A);
    }
    if (type == 1 || type == 3) {
      fprintf(oli,
              "\n   S╬\\y╬r = %.1f cm╬/3╬r   S╬\\y1╬r = %.1f cm╬/3╬r   I = %.1f cm╬/4╬r\n   "
              "z╬\\o╬r = %5.2f cm    z╬\\u╬r = %5.2f cm    %s╬\\o╬r = %5.2f kN/cm╬/2╬r    "
              "max%s = %5.2f kN/cm╬/2╬r\n",
              out.S_y, out.S_y1, out.I, out.z_o, out.z_u, kGlyphSigma, out.sigma_o, kGlyphTau,
              out.tau_max);
      fprintf(oli,
              "   %s╬\\1╬r = %6.2f kN/cm╬/2╬r   %s╬\\1╬r = %6.2f kN/cm╬/2╬r   %s╬\\v╬r = %6.2f "
              "kN/cm╬/2╬r",
              kGlyphSigma, out.sigma_1, kGlyphTau, out.tau_1, kGlyphSigma, out.sigma_v);
    } else {
      fprintf(oli,
              "   I = %.1f cm╬/4╬r\n   z╬\\o╬r = %5.2f cm    %s╬\\o╬r = %5.2f kN/cm╬/2╬r    "
              "max%s = %5.2f kN/cm╬/2╬r",
              out.I, out.z_o, kGlyphSigma, out.sigma_o, kGlyphTau, out.tau_max);
    }
    if (type == 1 || type == 3 || !Angles(r)) {
      fprintf(oli,
              "\n   Gemäß DIN 18800-1, El. 747 dürfen hier die zulässigen Grenzspannungen um "
              "10%s überschritten werden.",
              "%");
    }
    switch (g_shear_connection_flags_23.governing_notch_check) {
      case 1:
        fprintf(oli, " \n   ╬r%s Nachweis max%s╬r an der Stirnplatte wird maßgebend!\n",
                kGlyphArrow, kGlyphTau);
        break;
      case 2:
        fprintf(oli, " \n   ╬r%s Nachweis max%s╬r wird maßgebend!\n", kGlyphArrow, kGlyphTau);
        break;
      case 3:
        fprintf(oli, " \n   ╬r%s Nachweis %s╬\\o╬r wird maßgebend!\n", kGlyphArrow, kGlyphSigma);
        break;
      case 4:
        fprintf(oli, " \n   ╬r%s Nachweis Vergleichsspannung im Punkt 1 wird maßgebend!\n",
                kGlyphArrow);
        break;
      default: break;
    }
    Write_Beam_Utilisation(oli, r);
  }

  void* data = const_cast<Nachweis_Record_23*>(record);
  if (Angles(r)) {
    // 4. the two legs of the angles, then the verdict
    const char* secondary = out.bolt_lines == 1 ? "TRMOW523.OCM"
                            : out.n >= 2        ? "TRMOW423.OCM"
                                                : "TRMOW323.OCM";
    Write_OLI_Sketch_With_Text(oli, secondary, kSketchBlockWidth, kAngleSketchHeight, kSketchY,
                               kSketchYAfter, Secondary_Beam_Text, data);
    Write_OLI_Sketch_With_Text(oli, out.n >= 2 ? "TRMOW223.OCM" : "TRMOW123.OCM",
                               kSketchBlockWidth, kAngleSketchHeight, kSketchY, kSketchYAfter,
                               Main_Beam_Text, data);
    Write_OLI_Verdict(oli, out.eta_max);
  } else {
    // 5. the end plate, its bolts and the summary
    Write_OLI_Sketch_With_Text(oli, out.n >= 2 ? "TRMOS223.OCM" : "TRMOS123.OCM",
                               kSketchBlockWidth, kPlateSketchHeight, kSketchY, kSketchYAfter,
                               End_Plate_Text, data);
    failures += Write_OLI_Bolt_Capacity_23(oli, record);
    if (failures > 0) {
      fputs(" \n ╬bAchtung, einzelne Nachweise konnten nicht geführt werden!\n", oli);
      Write_OLI_Failed_Verdict(oli, out.eta_max);
    } else {
      fputs("  ╬bAlle Nachweise wurden erfolgreich geführt!\n", oli);
    }
  }
  return ferror(oli) != 0 ? 1 : 0;
}

int Write_OLI_Bolt_Capacity_23(FILE* oli, const Nachweis_Record_23* record) {
  const Results_Part_23& out = record->results;
  // 1. the bolt's resistances
  fputs("   Für die Belastbarkeit je Schraube gilt: \n", oli);
  fprintf(oli,
          "   V╬\\a,R,d╬r = %.1f kN   V╬\\ls,R,d╬r = %.1f kN   V╬\\lH,R,d╬r = %.1f kN  %s "
          "V╬\\R,d╬r = %.1f kN\n",
          out.V_a_single, out.V_l_plate, out.V_lH, kGlyphArrow, out.R_min);
  // 2. the force of one bolt: two bolt columns of n rows
  const double V = Basis_1(*record) ? out.V_R : out.V_used;
  const float S_d = out.n > 0 ? static_cast<float>(0.5 * V / out.n) : 0.0f;
  // 3. what governs
  switch (g_shear_connection_flags_23.governing_bolt_check) {
    case 1:
      fprintf(oli, " ╬r  %s Nachweis Abscheren wird maßgebend!\n\n", kGlyphArrow);
      break;
    case 2:
      fprintf(oli, " ╬r  %s Nachweis der Lochleibungsspannungen in der Stirnplatte wird maßgebend!\n\n",
              kGlyphArrow);
      break;
    default:
      fprintf(oli,
              " ╬r  %s Nachweis der Lochleibungsspannungen im Steg des Hauptträgers wird "
              "maßgebend!\n\n",
              kGlyphArrow);
      break;
  }
  // 4. the bolt against its resistance; none never passes
  fprintf(oli, "  ╬bmax. S╬\\d╬r╬b = %.1f kN %s V╬\\R,d╬r╬b = %.1f kN╬r", S_d,
          Get_Relation_Sign_LE(S_d, out.R_min), out.R_min);
  const float u = static_cast<float>(Utilisation_23(S_d, out.R_min));
  fprintf(oli, "   %s ╬bAusnutzung S╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f %s 1╬r\n\n", kGlyphArrow, u,
          Get_Relation_Sign_LE(u, 1.0f));
  return u > 1.0f ? 1 : 0;
}

int Write_OLI_Angle_Main_Beam_23(FILE* oli, const Nachweis_Record_23* record) {
  const Nachweis_Record_23& r = *record;
  const Results_Part_23& out = r.results;
  // 1. bolts of the two legs
  fputs(" ╬bAnschluss WINKEL - Hauptträger\n", oli);
  fprintf(oli, "   Schraubenanzahl 2x%d-Schraube(n)   ", out.n);
  if (out.n == 1) fprintf(oli, "   mit e╬\\1╬r = %.0f mm\n", 0.5 * out.h_wi);
  else fprintf(oli, "   mit e╬\\1╬r = %.0f mm   e = %.0f mm\n", out.e1, out.p);
  // 2. resistance of one bolt, 3. what governs
  fputs("   Für die Belastbarkeit je Schraube am Hauptträgersteg gilt: \n", oli);
  fprintf(oli,
          "   V╬\\a,R,d╬r = %.1f kN   V╬\\lw,R,d╬r = %.1f kN   V╬\\lH,R,d╬r = %.1f kN  %s "
          "V╬\\R,d╬r = %.1f kN\n",
          out.V_a_single, out.V_l_angle_HT, out.V_lH, kGlyphArrow, out.R_HT);
  switch (g_shear_connection_flags_23.governing_main_beam_check) {
    case 1: fputs("   Nachweis Abscheren maßgebend!\n", oli); break;
    case 2: fputs("   Nachweis Lochleibungsspannungen im Trägersteg maßgebend!\n", oli); break;
    case 3: fputs("   Nachweis Lochleibungsspannungen in den Winkelschenkeln maßgebend!\n", oli); break;
    default: break;
  }
  // 4. rotation pole and the forces of the bolt lines
  fprintf(oli, "   %s╬/*╬r = %.4f -/cm", kGlyphBeta, out.x);
  fprintf(oli, "   %sN╬\\V╬r = %.2f kN   %sN╬\\H╬r = %.2f kN\n", kGlyphSum, out.N_V, kGlyphSum,
          out.N_H);
  // 5. the force (by its magnitude) against the vertical force of the bolts
  float action;
  if (Basis_1(r)) {
    action = out.V_R;
    fprintf(oli, " ╬bV╬\\d╬r╬b = %.1f kN %s V╬\\R,d╬r╬b = %.1f kN╬r", action,
            Get_Relation_Sign_LE(action, out.N_V), out.N_V);
  } else {
    action = std::fabs(r.loads.V_d);
    fprintf(oli, " ╬bV╬\\d╬r╬b = %.2f kN %s V╬\\R,d╬r╬b = %.2f kN╬r", action,
            Get_Relation_Sign_LE(action, out.N_V), out.N_V);
  }
  const float u = static_cast<float>(Utilisation_23(action, out.N_V));
  fprintf(oli, "       %s ╬bAusnutzung V╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f %s 1╬r\n", kGlyphArrow, u,
          Get_Relation_Sign_LE(u, 1.0f));
  return 0;
}

int Write_OLI_Angle_Secondary_Beam_23(FILE* oli, const Nachweis_Record_23* record) {
  const Results_Part_23& out = record->results;
  const Shear_Connection_Flags_23& flags = g_shear_connection_flags_23;
  // 1. the angles
  fputs(" ╬bAnschluss Querträger - WINKEL\n", oli);
  fprintf(oli, "   Länge des Winkels h╬\\wi╬r = %.0f mm\n", out.h_wi);
  // 2. bolts, 3. their distances
  if (out.bolt_lines == 1) {
    fprintf(oli, "   Schraubenanzahl %d - Schrauben ", out.n);
    fputs("einreihig\n", oli);
  } else {
    fprintf(oli, "   Schraubenanzahl %d - Schrauben, ", 2 * out.n);
    fprintf(oli, "zweireihig mit e╬\\x╬r = %.0f mm\n", out.a_r);
  }
  if (out.n == 1) {
    fprintf(oli, "   w╬\\1╬r = %.0f mm   e╬\\1╬r = %.0f mm \n", out.w, 0.5 * out.h_wi);
  } else {
    fprintf(oli, "   w╬\\1╬r = %.0f mm   e╬\\1╬r = %.0f mm   e = %.0f mm\n", out.w, out.e1,
            out.p_angle);
  }
  // 4. the eccentric group and its largest bolt force
  fprintf(oli, "   Versatzmoment    M = %.1f kNcm     I╬\\p╬r = %6.2f cm╬/2╬r\n", out.M_b, out.I_p);
  fprintf(oli,
          "   Schraubenkaftkomponenten   S╬\\Vd╬r = %.1f kN    S╬\\Mvd╬r = %.1f kN    "
          "S╬\\Mhd╬r = %.1f kN\n ╬b   %s  max. S╬\\d╬r╬b = %.1f kN\n",
          out.S_V, out.S_Mv, out.S_Mh, kGlyphArrow, out.S_max);
  // 5. resistance of one bolt, 6. what governs
  fputs("   Für die Belastbarkeit je Schraube am Querträgersteg gilt: \n", oli);
  fprintf(oli,
          "   V╬\\a,R,d╬r = %.1f kN  V╬\\lw,R,d╬r = %.1f kN  V╬\\lQ,R,d╬r = %.1f kN  %s "
          "V╬\\R,d╬r = %.1f kN\n",
          out.V_a_double, out.V_l_angles, out.V_l_QT_web, kGlyphArrow, out.R_min);
  switch (flags.governing_bolt_check) {
    case 1: fputs("   Nachweis Abscheren maßgebend!\n", oli); break;
    case 2: {
      const int bearing = out.bearing_case >= 1 && out.bearing_case <= 7 ? out.bearing_case : 0;
      fprintf(oli, "   Lochleibungssp. im Querträger maßgebend, %s,  %s╬\\l╬r = %4.2f\n",
              flags.bearing_label != nullptr ? flags.bearing_label : "", kGlyphAlpha,
              flags.bearing_alpha[bearing]);
      break;
    }
    case 3: fputs("   Nachweis Lochleibungsspannungen in den Winkeln maßgebend!\n", oli); break;
    default: break;
  }
  // 7. the largest bolt force against the resistance
  fprintf(oli, " ╬bS╬\\d╬r╬b = %.1f kN %s V╬\\R,d╬r╬b = %.1f kN╬r", out.S_max,
          Get_Relation_Sign_LE(out.S_max, out.R_min), out.R_min);
  const float u = static_cast<float>(Utilisation_23(out.S_max, out.R_min));
  fprintf(oli, "  %s ╬bAusnutzung S╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f %s 1╬r\n", kGlyphArrow, u,
          Get_Relation_Sign_LE(u, 1.0f));
  return 0;
}
