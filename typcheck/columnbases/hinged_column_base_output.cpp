// Hinged column base: the output list.
#include <cstdio>

#include "common/frame/file_names.h"
#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "common/steel/oli_steel_lines.h"
#include "typcheck/columnbases/concrete_grades.h"
#include "typcheck/columnbases/column_base_welds.h"
#include "typcheck/columnbases/hinged_column_base.h"
#include "typcheck/columnbases/printed_comparison.h"

namespace {

// Signs of the output font used here: the diameter, Δ and the arrow.
constexpr char kDiameter[] = "\x8C";
constexpr double kNoProjection = 0.001;  // cm, a largest projection that counts as none

// Header page of the list; the type code is the sketch of the result (25 or 125).
constexpr OLI_Header_Row kHeader_Row = {
    .title = "GELENKIGER STÜTZENFUSS", .type_code = 25, .sketch_width = 7.7f,
    .sketch_height = 6.1f, .y_position = 1.0f, .data_page_writer = Write_OLI_Data_Page_25};

// The last check's status, for the data page: a failed check prints no utilisations and no
// weld sizes, whatever an earlier check left in the record.
int g_list_status = 0;

bool Flush_Result(const Nachweis_Record_25& r) {
  return r.geometry.plate_type == kPlateFlush || !(r.results.max_projection > kNoProjection);
}

// The material block of one entry.
void Write_Material(FILE* file, const char* heading, const Material_Entry& e) {
  fprintf(file, " ╬bMaterialdaten %s %s\n", heading, e.name);
  fprintf(file, "   E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r\n", e.E, e.G);
  fprintf(file, "   f╬\\y,k╬r =%7.1f N/mm╬/2╬r", e.fy);
  fprintf(file, "   f╬\\y,kt╬r =%7.1f N/mm╬/2╬r\n", e.fy_thick);
}

// A utilisation beside "1" with two decimals, or as many more as its relation to 1 needs
// (0.9998 is not printed "1.00 < 1"). The text stays valid until the next call.
const char* Ratio_2(float u) {
  static char text[24];
  return Agreeing_Text(text, sizeof text, u, 1.0, 2);
}

}  // namespace

int Make_OLI_25(Nachweis_Record_25* record) { return Write_OLI_25(record); }

int Write_OLI_25(Nachweis_Record_25* record) {
  // 1. the list (short print: the list's short flag), 2. an error file of its own, the check
  OLI_List_Files files;
  if (Open_OLI_List_Files(&files, record->geometry.print_extent == kPrintShort ? 1 : 0) != 0) return 1;
  const int status = Nachweis_25(record, files.error_file, nullptr);
  g_list_status = status;

  // 3. names of the two materials
  Name_OLI_Entry(&record->material.entry1);
  Name_OLI_Entry(&record->material.entry2);

  // 4. header
  const Results_Part_25 out = record->results;
  OLI_Header header;
  Start_OLI_Header(&header, &kHeader_Row, record);
  header.subtitle = record->geometry.calculation_mode == kModeGivenLoad
                        ? "für vorhandene Belastung"
                        : Format_Static_Text("für max. Pressung/Stützenlast %.1f kN", out.F);
  header.welds_flag = 1;
  header.type_code = out.sketch_type;
  header.grade_name = OLI_Main_Grade_Name(&record->material);
  header.concrete_name = Concrete_Output_Name(record->geometry.concrete_grade);
  header.concrete_index = record->geometry.concrete_grade;
  header.gamma_M = record->loads.gamma_M;
  header.gamma_B = record->geometry.gamma_B;
  // a failed check always shows its problem report, also in the short print
  header.table_flag = record->geometry.print_extent != kPrintShort || status != 0 ? 1 : 0;

  // 5. header page; then the results or the problem report, closed by the failed verdict when
  //    the plate was refused for a utilisation above 1
  if (Write_OLI_Header_Page(files.list, &header) != 0) {
    if (status != 0) {
      Write_OLI_Problem_Report(files.list, files.error_file);
      Write_OLI_Stopped_Verdict(files.list, record->results.max_utilisation);
    } else {
      Write_OLI_Results_25(files.list, record);
    }
    fputs("#END_OF_TEXT\n", files.list);
  }
  // 6. both files closed; the error file stays for the user
  return Close_OLI_List_Files(&files);
}

int Write_OLI_Results_25(FILE* file, const Nachweis_Record_25* record) {
  if (file == nullptr) return 1;
  const Results_Part_25 out = record->results;
  // 1.-3. section
  fputs(" ╬bQuerschnittswerte Stützenprofil\n", file);
  fprintf(file, "   b = %.1f mm    h = %.1f mm   t = %.1f mm   s = %.1f mm\n", out.b, out.h, out.t, out.s);
  fprintf(file, "   A = %.2f cm╬/2╬r  N╬\\pl,d╬r = %.2f kN\n", out.A, out.N_pl_d);
  // 4. calculation model of the plate
  if (Flush_Result(*record)) {
    fputs(" \n ╬bRechenmodell Fußplatte: \n   dreiseitig gelagerte Platte, Betonpressungen konstant\n", file);
    fputs(record->geometry.method != kMethodElEl ? "   Nachweisverfahren el - pl\n" : "   Nachweisverfahren el - el\n", file);
  } else {
    Write_OLI_Sketch_With_Text(file, "TRMO_225.OCM", 6.0, 4.5, 0.0, 0.0, Write_OLI_Projection_Model_25,
                               const_cast<Nachweis_Record_25*>(record));
  }
  // 5. verdict
  return Write_OLI_Verdict(file, out.max_utilisation);
}

int Write_OLI_Projection_Model_25(FILE* file, void* user_data) {
  const Nachweis_Record_25& r = *static_cast<const Nachweis_Record_25*>(user_data);
  const Results_Part_25 out = r.results;
  const bool el_pl = r.geometry.method != kMethodElEl;
  // 1. model, 2. anchors, 3. projections, 4. areas
  fputs(el_pl ? " ╬bRechenmodell: Fußplatte mit Überstand\n ╬bNachweisverfahren el - pl\n\n"
              : " ╬bRechenmodell: Fußplatte mit Überstand\n ╬bNachweisverfahren el - el\n\n",
        file);
  fprintf(file, " Anker %s %.0f mm  Ankerloch %s %.0f mm  Fläche = %.1f cm╬/2╬r\n", kDiameter,
          out.anchor_diameter, kDiameter, out.hole_diameter, out.A_hole);
  fprintf(file, " a╬\\F,a╬r = %.0f mm   a╬\\F,i╬r  = %.0f mm   a╬\\s╬r  = %.0f mm\n", 10.0 * out.a_F_a,
          10.0 * out.a_F_i, 10.0 * out.a_s);
  fprintf(file, " max A = %.1f cm╬/2╬r - 2*%sF = %.1f cm╬/2╬r %s A╬\\eff╬r = %.1f cm╬/2╬r\n\n", out.A_eff,
          kGlyphCapitalDelta, out.delta_A / 2.0, kGlyphArrow, out.A_net);
  // 5. the plate strip
  const char* sign = Get_Relation_Sign_LE(out.M, out.red_M);
  const int decimals = Agreeing_Decimals(out.M, out.red_M, 3);
  if (!el_pl) {
    fprintf(file, " max M = %.3f kNcm/cm   M╬\\el,p╬r = %.3f kNcm/cm\n", out.M, out.M_p);
    fprintf(file, " max V = %.3f kN/cm\n", out.V);
    fprintf(file, " \n ╬bmax M = %.*f kNcm/cm  %s  M╬\\el,p╬r╬b = %.*f kNcm/cm\n", decimals, out.M, sign,
            decimals, out.red_M);
  } else {
    fprintf(file, " max M = %.3f kNcm/cm   M╬\\pl,p╬r = %.3f kNcm/cm\n", out.M, out.M_p);
    fprintf(file, " max V = %.3f kN/cm     V╬\\pl,p╬r = %.3f kN/cm", out.V, out.V_pl);
    fprintf(file, " \n\n ╬bmax M = %.*f kNcm/cm  %s  red M╬\\pl,p╬r╬b = %.*f kNcm/cm\n", decimals, out.M,
            sign, decimals, out.red_M);
  }
  return 0;
}

int Write_OLI_Data_Page_25(FILE* file, void* user_data) {
  Nachweis_Record_25& r = *static_cast<Nachweis_Record_25*>(user_data);
  const Geometry_Part_25 g = r.geometry;
  const Results_Part_25 out = r.results;
  const Loads_Part_25 loads = r.loads;
  const bool failed = g_list_status != 0;
  const bool section_mark = NT25_Failure_Marks.section != 0;

  // 1. profile and designation
  fprintf(file, " ╬bProfil:╬r %s \n", g.Profile_Name);
  fprintf(file, " ╬bTypbezeichnung: %s╬r\n\n", out.designation);
  // 2. forces
  if (g.calculation_mode == kModeLargestLoad) {
    fputs(" ╬baufnehmbare Schnittgrößen\n", file);
    fprintf(file, "   N╬\\d╬r = zul N╬\\d╬r = %8.1f kN\n   V╬\\d╬r = zul V╬\\d╬r = %8.1f kN\n", out.F, out.V_R);
  } else {
    fputs(" ╬bvorh. Schnittgrößen\n", file);
    fprintf(file, "   N╬\\d╬r = %8.1f kN\n   V╬\\d╬r = %8.1f kN\n", loads.N_d, loads.V_d);
  }
  // 3. plate by the entered plate type
  if (g.plate_type == kPlateFlush) {
    fputs("\n ╬bFußplatte (bündig):╬r\n", file);
    fprintf(file, "   ╬rl╬\\p╬r =  %.0f mm   b╬\\p╬r = %.0f mm   d╬\\p╬r = %.0f mm\n", out.l_p, out.b_p, out.d_p);
    if (!section_mark) {
      fprintf(file, "   l╬\\y╬r/l╬\\x╬r = %.2f   m╬\\1╬r = %.2f     max M = %.1f kNcm/cm\n", out.ly_lx, out.m_1,
              out.max_M);
    }
  } else if (g.plate_type == kPlateProjecting) {
    fputs(" ╬bAbmessungen Fußplatte (überstehend):╬r\n", file);
    fprintf(file, "   ╬bl╬\\p╬r╬b =  %.0f mm   b╬\\p╬r╬b = %.0f mm   d╬\\p╬r╬b = %.0f mm\n", out.l_p, out.b_p,
            out.d_p);
  } else {
    fputs("\n ╬bFußplattenabmessungen:╬r\n", file);
    fprintf(file, "   ╬bl╬\\p╬r╬b = %.0f mm    b╬\\p╬r╬b = %.0f mm    d╬\\p╬r╬b = %.0f mm\n", out.l_p, out.b_p,
            out.d_p);
  }
  // 4. materials of the column and the plate
  Write_Material(file, "Stütze   ", r.material.entry1);
  Write_Material(file, "Fußplatte", r.material.entry2);
  // 5. concrete
  if (g.concrete_grade > kConcreteHeading) {
    fprintf(file, " ╬bBeton╬r f╬\\c,d╬r╬b = %5.2f kN/cm╬/2╬r\n", out.f_cd);
  } else {
    fprintf(file, " ╬bBeton╬r zul %s╬\\B╬r╬b = %5.2f kN/cm╬/2╬r\n", kGlyphSigma, out.f_cd);
  }
  // 6. welds, only of a check that reached them
  const bool marked = section_mark || NT25_Failure_Marks.overload != 0 || NT25_Failure_Marks.thickness != 0;
  if (!marked && !failed) {
    fprintf(file, " ╬bKehlnähte   ╬raw╬\\F╬r = %.0f mm     aw╬\\S╬r = %.0f mm",
            Printed_Weld_Thickness(out.aw_F), Printed_Weld_Thickness(out.aw_S));
  }
  // 7. anchors by the record's indexes
  fprintf(file, " \n ╬bAnker-%s = %.0f mm  Ankerloch-%s = %.0f mm\n", kDiameter,
          Base_Plate_Tables_25.anchor_diameter[g.anchor_index], kDiameter,
          Base_Plate_Tables_25.hole_diameter[g.hole_index]);
  // 8. thick plate
  if (out.thick_plate == 1) fputs(" \n Da d╬\\p╬r > 40 mm ist, gilt eine reduzierte Streckgrenze! \n", file);
  // 9. utilisations, only of a check that ran to its end
  if (section_mark || failed) {
    fputs(" \n", file);
  } else {
    if (out.max_projection != 0.0f) {
      fprintf(file,
              g.method == kMethodElEl
                  ? " \n ╬bAusnutzung (Fußplatte)     M╬\\d╬r╬b/M╬\\el,d╬r╬b = %s %s 1\n"
                  : " \n ╬bAusnutzung (Fußplatte)     M╬\\d╬r╬b/red M╬\\pl,d╬r╬b = %s %s 1\n",
              Ratio_2(out.u_plate), Get_Relation_Sign_LE(out.u_plate, 1.0f));
    } else {
      fprintf(file, " \n ╬bAusnutzung (Fußplatte)     %s╬\\p╬r╬b/f╬\\y,d╬r╬b = %s %s 1\n", kGlyphSigma,
              Ratio_2(out.u_plate), Get_Relation_Sign_LE(out.u_plate, 1.0f));
    }
    if (g.concrete_grade > kConcreteHeading) {
      fprintf(file, " ╬bAusnutzung (Betonpressung) %s╬\\c╬r╬b/f╬\\c,d╬r╬b = %s %s 1\n", kGlyphSigma,
              Ratio_2(out.u_bearing), Get_Relation_Sign_LE(out.u_bearing, 1.0f));
    } else {
      fprintf(file, " ╬bAusnutzung (Betonpressung) %s╬\\B╬r╬b/zul %s╬\\B╬r╬b = %s %s 1\n", kGlyphSigma,
              kGlyphSigma, Ratio_2(out.u_bearing), Get_Relation_Sign_LE(out.u_bearing, 1.0f));
    }
    fprintf(file, " ╬bAusnutzung (Reibungskraft) V╬\\d╬r╬b/R╬r╬b = %s %s 1", Ratio_2(out.u_friction),
            Get_Relation_Sign_LE(out.u_friction, 1.0f));
  }
  // 10. end
  fputs(" \n", file);
  return ferror(file) != 0 ? 1 : 0;
}
