// End-plate splice: the output list.
#include <cstdio>
#include <cstring>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "common/steel/oli_steel_lines.h"
#include "common/steel/steel_grades.h"
#include "typcheck/splices/end_plate_capacities.h"
#include "typcheck/splices/end_plate_splice.h"

namespace {

// Header page of the list.
constexpr char kSubtitlePresentLoads[] = "für vorhandene Belastung";
constexpr char kSubtitleResistible[] = "für max. Schnittgrößen";
constexpr float kSketchHeightColumn = 6.1f;   // cm, connection to a column
// Column dimensions from this value (mm) up count as given. It matches the limit under which the
// geometry sheet opens with the column connection switched on.
constexpr float kColumnGivenMm = 0.01f;

// Sketches of the results: the rib (open, closed), and the two T-stubs with their texts.
constexpr char kOpenRibSketch[] = "TRMO_824.OCM";
constexpr char kClosedRibSketch[] = "TRMO_924.OCM";
constexpr double kRibSketchSize = 1.8;
constexpr double kRibSketchLeftFull = 2.0;
// The short list places the rib sketch further right than the full list, 3.4 instead of 2.0.
// Write_OLI_Results_24 picks between them by its print_extent argument.
constexpr double kRibSketchLeftShort = 3.4;
constexpr double kRibSketchYFlush = -1.4;
constexpr double kRibSketchYProjecting = -1.7;
constexpr double kRibSketchYAfter = -0.8;
constexpr char kFlushSketch[] = "TRMOS724.OCM";
constexpr char kProjectingSketch[] = "TRMOS624.OCM";

constexpr char kFlushHeading[] =
    " ╬bBerechnung des aufnehmbaren Momentes (ohne Stirnplattenüberstand)\n";
constexpr char kProjectingHeading[] =
    " ╬bBerechnung des aufnehmbaren Momentes (mit Stirnplattenüberstand)\n";
// Written by the T-stub writers where the text of the state would stand. kFailureStateLine belongs
// to the end of the list, where in mode 0 it replaces the verdict.
constexpr char kStateError[] = "\n  Achtung, Fehler bei der Ermittlung des Versagenszustandes\n";
constexpr char kFailureStateLine[] =
    "\n ╬b   Achtung, es trat ein Fehler bei der Berechnung des Versagenszustandes auf!\n";
// The text states the rule behind the column_flange flag: with an end plate of 25 mm the column
// flange must have at least 12.5 mm.
constexpr char kColumnFlangeLines[] =
    "\n ╬b   Achtung, es liegt eine unzulässige Stützenflanschdicke vor."
    "\n ╬b   Der Stützenflansch muss mindestens halb so dick sein wie die Stirnplatte!\n";

// The lines of the rib beside the minimum thickness.
constexpr char kOpenRibLine[] =
    " offene Rippe  h╬\\R╬r = %.1f mm b╬\\R╬r = %.1f mm t╬\\R╬r = %.0f mm\n";
constexpr char kClosedRibLine[] =
    " geschl. Rippe h╬\\R╬r = %.1f mm b╬\\R╬r = %.1f mm t╬\\R╬r = %.0f mm\n";
constexpr char kThreeRibWelds[] =
    " ╬bKehlnähte╬r  a╬\\w1╬r = %.0f mm   a╬\\w2╬r = %.0f mm   a╬\\w3╬r = %.0f mm\n";

// The height alone decides here. The flange thickness may still be 0 although a column is given,
// and Column_Flange_Used covers that case.
bool Column_Given(const Geometry_Part_24& g) { return g.h_Pr > kColumnGivenMm; }

// The flange thickness the check compared with the minimum: a thickness of 0 is taken as
// min t_1.
float Column_Flange_Used(const Nachweis_Record_24& r) {
  // The comparison is exact: a thickness of 0 is replaced, any other value is printed as entered.
  // With t_Pr = 0 and min t_1 = 12.5 both sides of the printed relation read 12.5 mm.
  return r.geometry.t_Pr == 0.0f ? r.results.min_t_1 : r.geometry.t_Pr;
}

// One candidate of a moment capacity on the typified line.
struct Candidate {
  // Points to a buffer of the caller and does not own it. Sorting moves the pointer and the value
  // together, so the buffers must live until the line is written.
  const char* name;
  double value;
};

}  // namespace

// The suffix has no effect; the result is that of Write_OLI_24.
int Make_OLI_24(Nachweis_Record_24* record, const char* suffix) {
  (void)suffix;
  return Write_OLI_24(record);
}

// Header page of the list; the check chooses the sketch (24, 124, 224, 324), and a connection
// to a column has a taller one.
constexpr OLI_Header_Row kHeader_Row = {
    .title = "Stirnplattenstoß", .type_code = 24, .sketch_width = 8.5f, .sketch_height = 5.8f,
    .y_position = 0.8f, .data_page_writer = Write_OLI_Data_Page_24};

// Runs the check and writes the whole list from its results. Returns 1 if the files cannot be
// opened, in which case the check is not run; otherwise the result of closing the files. A failed
// check does not show in the return value: it leads to the problem report in the list instead of
// the results.
int Write_OLI_24(Nachweis_Record_24* record) {
  const Geometry_Part_24& g = record->geometry;
  // 1. the list (the short list with the flag argument 1), 2. an error file of its own
  OLI_List_Files files;
  // The flag is the reverse of print_extent: 0, the short list, gives 1, and any other value gives
  // 0.
  if (Open_OLI_List_Files(&files, g.print_extent == 0 ? 1 : 0) != 0) return 1;
  // The check has to run before the header is filled, since the sketch code and the rib selectors
  // below are read from its results. Its messages go to the error file, which the problem report
  // takes up if the status is not 0.
  const int status = Nachweis_24(record, files.error_file, nullptr);

  // 3. material names, 4. header
  Material_Part& material = record->material;
  // entry1 is the beam and entry2 the end plate, as Write_OLI_Results_24 prints them.
  Name_OLI_Entry(&material.entry1);
  Name_OLI_Entry(&material.entry2);
  const Results_Part_24& out = record->results;
  OLI_Header header;
  // The record goes along as user data for the data page writer of kHeader_Row, which casts it
  // back to Nachweis_Record_24. The fields set below come after this call so that they replace
  // what it has put there.
  Start_OLI_Header(&header, &kHeader_Row, record);
  Set_OLI_Steel_Lines(&header, &material, &record->bolts, record->loads.gamma_M);
  header.subtitle = g.mode == 0 ? kSubtitlePresentLoads : kSubtitleResistible;
  // Replaces the plain type code 24 of kHeader_Row by the sketch variant found by the check.
  header.type_code = out.sketch_code;
  // Both the height and the flange thickness are needed for the taller sketch. With one of them
  // missing the height stays as Start_OLI_Header left it.
  if (g.h_Pr >= kColumnGivenMm && g.t_Pr >= kColumnGivenMm)
    header.sketch_height = kSketchHeightColumn;
  header.grade_name = material.main.name;
  header.table_flag = g.print_extent;
  header.first_selector_24 = out.rib_flag;
  header.second_selector_24 = out.rib_case;
  Write_OLI_Header_Page(files.list, &header);

  // 5. results or the problem report, 6. end; the error file stays for the user
  if (status == 0) Write_OLI_Results_24(files.list, record, 1, g.print_extent);
  else Write_OLI_Problem_Report(files.list, files.error_file);
  // Written after the results and after the problem report alike, so a list of a failed check is
  // ended in the same way.
  fputs("#END_OF_TEXT\n", files.list);
  return Close_OLI_List_Files(&files);
}

// Writes the page of input data and main results. It serves as the data page writer of the header
// and is called directly by Write_OLI_Results_24 when from_report is 0. user_data must point to a
// Nachweis_Record_24, and it must be writable because the section name is cut in place.
int Write_OLI_Data_Page_24(FILE* file, void* user_data) {
  Nachweis_Record_24& r = *static_cast<Nachweis_Record_24*>(user_data);
  const Geometry_Part_24& g = r.geometry;
  const Results_Part_24& out = r.results;

  // 1.-2. section and designation; the name is cut at its first blank in the record
  char* blank = strchr(r.geometry.profile_name, ' ');
  // The cut changes the record itself, and g refers to the same record, so the line below prints
  // the short name. "HEB300   " becomes "HEB300"; a second call finds no blank and changes
  // nothing.
  if (blank != nullptr) *blank = '\0';
  fprintf(file, " ╬bProfil:╬r %s", g.profile_name);
  fprintf(file, "   ╬bTypbezeichnung:  %s╬r\n", out.designation);
  // 3. loads
  if (g.mode == 0) {
    fputs(" ╬bSchnittgrößen\n", file);
    fprintf(file, " V╬\\d╬r = %.1f kN max.M╬\\d╬r = %.1f kNm min.M╬\\d╬r = %.1f kNm\n", r.loads.V_d,
            r.loads.max_M_d, r.loads.min_M_d);
  }
  // 4. end plate, with the note of the minimum thickness
  fprintf(file,
          " ╬n╬bStirnplatte\n  ╬rh╬\\p╬r =%4.0f mm   b╬\\p╬r =%4.0f mm   d╬\\p╬r =%4.0f mm",
          out.h_p, out.b_p, out.d_p);
  // The note depends on the global flags and not on the record, so the same record can print with
  // or without it according to their state at this moment.
  fputs(g_end_plate_splice_flags.plate_raised != 0 ? "  (min d╬\\p╬r) \n" : "\n", file);
  // 5. distances by type
  switch (g.type) {
    // IH1 has no w_2 line entry; IH2 differs from it by that distance.
    case kIH1:
      fprintf(file, " ╬bAbstände und Wurzelmaße\n  ╬re╬\\3╬r =%4.0f mm   e╬\\4╬r =%4.0f mm\n",
              out.e_3, out.e_4);
      fprintf(file, " ╬n a╬\\2╬r =%4.0f mm   ü  =%4.0f mm \n", out.a_2, out.overhang);
      fprintf(file, " ╬n w╬\\1╬r =%4.0f mm   w╬\\3╬r =%4.0f mm\n", out.w_1, out.w_3);
      break;
    case kIH2:
      fprintf(file, " ╬n╬bAbstände und Wurzelmaße\n  ╬re╬\\3╬r =%4.0f mm   e╬\\4╬r =%4.0f mm\n",
              out.e_3, out.e_4);
      fprintf(file, " ╬n a╬\\2╬r =%4.0f mm   ü  =%4.0f mm \n", out.a_2, out.overhang);
      fprintf(file, " ╬n w╬\\1╬r =%4.0f mm   w╬\\2╬r =%4.0f mm   w╬\\3╬r =%4.0f mm\n", out.w_1,
              out.w_2, out.w_3);
      break;
    // Takes IH3 and IH4, and also any type value outside the four. Unlike the cases above it
    // prints e_1, e_2 and a_1 as well.
    default:
      fprintf(file,
              " ╬n╬bAbstände und Wurzelmaße\n  ╬re╬\\1╬r =%4.0f mm   e╬\\2╬r =%4.0f mm   "
              "e╬\\3╬r =%4.0f mm\n",
              out.e_1, out.e_2, out.e_3);
      fprintf(file, " ╬n a╬\\1╬r =%4.0f mm   a╬\\2╬r =%4.0f mm   ü  =%4.0f mm \n", out.a_1,
              out.a_2, out.overhang);
      // Of the types handled here, IH4 alone gets w_2.
      if (g.type == kIH4)
        fprintf(file, " ╬n w╬\\1╬r =%4.0f mm   w╬\\2╬r =%4.0f mm   w╬\\3╬r =%4.0f mm\n",
                out.w_1, out.w_2, out.w_3);
      else
        fprintf(file, " ╬n w╬\\1╬r =%4.0f mm   w╬\\3╬r =%4.0f mm\n", out.w_1, out.w_3);
      break;
  }
  // 6. welds of the beam
  fprintf(file, " ╬bKehlnähte╬r  a╬\\F╬r = %.0f mm  a╬\\S╬r = %.0f mm\n", out.a_F, out.a_S);
  // 7. serviceability, as the check made it
  if (Serviceability_Applied_24(&r) != 0) {
    fprintf(file, " ╬bGebrauchsfähigkeitsnachweis mit %s╬\\F╬r=1.35\n", kGlyphGamma);
  } else {
    fputs(" ╬bKein Gebrauchsfähigkeitsnachweis\n", file);
    // The check was asked for but Serviceability_Applied_24 says it was not made; this line gives
    // the reason. With the request switched off, the line above stands alone.
    if (g.serviceability == 1) fputs(" ╬b(Schrauben nicht vorgespannt)\n", file);
  }
  // 8. capacities
  fprintf(file,
          " ╬bM╬\\y,A1╬r╬b = %.1f kNm  M╬\\y,A2╬r╬b = %.1f kNm  \n ╬bV╬\\z,A╬r╬b = %.1f kN\n",
          out.M_y_A1, out.M_y_A2, out.V_z_A);
  // 9. connection to a column: ribs by the minimum flange thickness
  if (Column_Given(g)) {
    fputs(" ╬bAnschluss an Stütze\n", file);
    // Used in all three rib cases, so that a column without a flange thickness does not print as
    // 0.0 mm.
    const float t_Pr = Column_Flange_Used(r);
    // The value 1 means an open rib; every other value prints as a closed one, which has a third
    // weld a_w3.
    const bool open = out.open_rib == 1;
    // Case 0 needs no ribs and case 1 needs ribs, both explained by min t_1. The remaining case
    // adds filler plates and is explained by the other limit, min t_2.
    switch (out.rib_case) {
      case 0:
        fprintf(file,
                " Keine Rippen erforderlich, da die Mindest-\n flanschdicke min t╬\\1╬r = %.1f mm "
                "%s t╬\\Pr╬r = %.1f mm ist.\n",
                out.min_t_1, Get_Relation_Sign_GE(out.min_t_1, t_Pr), t_Pr);
        break;
      case 1:
        fprintf(file,
                " Rippen erforderlich, da die Mindestflansch-\n dicke min t╬\\1╬r = %.1f mm %s "
                "t╬\\Pr╬r = %.1f mm ist.\n",
                out.min_t_1, Get_Relation_Sign_GE(out.min_t_1, t_Pr), t_Pr);
        if (open) {
          fprintf(file, kOpenRibLine, out.h_R, out.b_R, out.t_R);
          fprintf(file, " ╬bKehlnähte╬r  a╬\\w1╬r = %.0f mm   a╬\\w2╬r = %.0f mm\n", out.a_w1,
                  out.a_w2);
        } else {
          fprintf(file, kClosedRibLine, out.h_R, out.b_R, out.t_R);
          fprintf(file, kThreeRibWelds, out.a_w1, out.a_w2, out.a_w3);
        }
        break;
      default:
        fprintf(file,
                " Rippen und Futterbleche erforderlich, da die Mindest-\n flanschdicke min "
                "t╬\\2╬r = %.1f mm %s t╬\\Pr╬r = %.1f mm ist.╬r\n",
                out.min_t_2, Get_Relation_Sign_GE(out.min_t_2, t_Pr), t_Pr);
        if (open) {
          fprintf(file, kOpenRibLine, out.h_R, out.b_R, out.t_R);
          fprintf(file, " ╬bKehlnähte╬r  a╬\\w1╬r = %.0f mm a╬\\w2╬r = %.0f mm \n", out.a_w1,
                  out.a_w2);
        } else {
          fprintf(file, kClosedRibLine, out.h_R, out.b_R, out.t_R);
          fprintf(file, kThreeRibWelds, out.a_w1, out.a_w2, out.a_w3);
        }
        break;
    }
  }
  // 10. utilisations for the present loads
  if (g.mode == 0) {
    // Each load is set against its own capacity: the shear against V_z,A, the minimum moment
    // against M_y,A1 and the maximum moment against M_y,A2. In the other mode there are no loads
    // to compare, so the block is left out.
    fprintf(file,
            " ╬bAusnutzung                       V╬\\d╬r╬b/V╬\\z,A╬r╬b  = %5.3f %s 1╬r\n",
            out.util_V, Get_Relation_Sign_LE(out.util_V, 1.0f));
    fprintf(file, " ╬bmin. M╬\\d╬r╬b/M╬\\y,A1╬r╬b = %5.3f %s 1╬r  ", out.util_min_M,
            Get_Relation_Sign_LE(out.util_min_M, 1.0f));
    fprintf(file, " ╬bmax. M╬\\d╬r╬b/M╬\\y,A2╬r╬b = %5.3f %s 1╬r  \n", out.util_max_M,
            Get_Relation_Sign_LE(out.util_max_M, 1.0f));
  }
  // The error indicator of a stream stays set once a write has failed, so one test at the end
  // covers all the writes above. The other writers with a return value rely on the same.
  return ferror(file) != 0 ? 1 : 0;
}

// Writes the results after the header page. from_report is 0 if the data page has not been written
// yet; Write_OLI_24 passes 1 because its header carries that page. The extent of the list follows
// the print_extent argument, not the field in the record. Returns 1 after a write error, otherwise
// 0.
int Write_OLI_Results_24(FILE* file, Nachweis_Record_24* record, int from_report,
                         int print_extent) {
  Nachweis_Record_24& r = *record;
  const Geometry_Part_24& g = r.geometry;
  const Results_Part_24& out = r.results;
  const bool projecting = g.type == kIH3 || g.type == kIH4;
  if (from_report == 0) {
    Write_OLI_Data_Page_24(file, record);
    fputs("\n", file);
  }

  // 1. the rib sketch, 2. the short list ends here
  if (g.h_Pr != 0.0f && out.rib_case > 0) {
    // Reached only with a column and a rib case above 0. The vertical position depends on whether
    // the end plate projects (IH3, IH4), the left one on the extent of the list.
    Write_OLI_Sketch_At(file, out.open_rib == 1 ? kOpenRibSketch : kClosedRibSketch,
                        kRibSketchSize, kRibSketchSize,
                        print_extent != 0 ? kRibSketchLeftFull : kRibSketchLeftShort,
                        projecting ? kRibSketchYProjecting : kRibSketchYFlush, kRibSketchYAfter);
  }
  // A short list therefore ends without materials, T-stubs and verdict, and the T-stub writers do
  // not get to set the failure flag.
  if (print_extent == 0) return ferror(file) != 0 ? 1 : 0;

  // 3. the loads the joint can carry
  if (g.mode != 0) {
    // M_y_A1 is held as a positive amount but resists the minimum moment, hence the sign: 85.0 is
    // printed as min M_d = -85.0 kNm.
    fprintf(file,
            "  ╬bmin M╬\\d╬r╬b = %.1f kNm  max M╬\\d╬r╬b = %.1f kNm  ╬bV╬\\d╬r╬b = %.1f kN\n\n",
            -out.M_y_A1, out.M_y_A2, out.V_z_A);
  }

  // 4. materials
  const Material_Entry& beam = r.material.entry1;
  const Material_Entry& plate = r.material.entry2;
  fputs(" ╬b Materialdaten\n", file);
  fprintf(file, " ╬b Profil:                %s \n  ╬r E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r",
          beam.name, beam.E, beam.G);
  fprintf(file, "   f╬\\y,k╬r =%7.1f N/mm╬/2╬r", beam.fy);
  fprintf(file, "   f╬\\y,kt╬r =%7.1f N/mm╬/2╬r\n", beam.fy_thick);
  fprintf(file, " ╬b Stirnplatte:           %s \n ╬r  E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r",
          plate.name, plate.E, plate.G);
  fprintf(file, "   f╬\\y,k╬r =%7.1f N/mm╬/2╬r", plate.fy);
  fprintf(file, "   f╬\\y,kt╬r =%7.1f N/mm╬/2╬r\n", plate.fy_thick);

  // 5. section values and the resistances of one bolt
  fputs("  ╬bMaßgebende Querschnittswerte und Bemessungsgrößen\n", file);
  fprintf(file,
          "   h = %.1f mm   b = %.1f mm   t = %.1f mm   s = %.1f mm   h╬\\t╬r = h - t = %.1f mm   "
          "r╬\\1╬r = %.1f mm\n",
          out.h, out.b, out.t, out.s, out.h_t, out.r);
  fprintf(file,
          "   A = %.1f cm╬/2╬r   W╬\\el,y╬r = %.1f cm╬/3╬r   I╬\\y╬r = %.0f cm╬/4╬r   "
          "I╬\\Flansch╬r = %.0f cm╬/4╬r   I╬\\Steg╬r = %.0f cm╬/4╬r\n",
          out.A, out.W_el_y, out.I_y, out.I_flange, out.I_web);
  fprintf(file,
          "   M╬\\Flansch,d╬r = %.0f kNcm   M╬\\Steg,d╬r = %.0f kNcm   V╬\\pl,d╬r = "
          "0.9*V╬\\pl,z,d╬r = %.1f kN\n",
          out.M_flange_d, out.M_web_d, out.V_pl_d);
  fprintf(file,
          "   N╬\\R,d╬r = %.1f kN    V╬\\l,R,d╬r = %.1f kN   V╬\\a,R,d╬r = %.1f kN  (je "
          "Schraube)\n",
          out.N_R_d, out.V_l_R_d, out.V_a_R_d);

  // 6. limits of the moments
  const double M_el_d = out.M_el_d * 0.01;  // kNm
  // Tests the request in the record, whereas the candidate lines further down follow
  // Serviceability_Applied_24.
  if (g.serviceability == 1) {
    fprintf(file,
            "   Grenzschnittgrößen: M╬\\el,d╬r = 1.1*M╬\\el,y,d╬r = %.1f kNm   M╬\\yA1,g╬r = %.1f "
            "kNm   M╬\\yA2,g╬r = %.1f kNm\n",
            M_el_d, out.M_yA1_g, out.M_yA2_g);
  } else {
    fprintf(file, "   Grenzschnittgrößen: M╬\\el,d╬r = 1.1*M╬\\el,y,d╬r = %.1f kNm\n", M_el_d);
  }

  // 7.-8. the T-stubs with their sketches
  Write_OLI_Sketch_With_Text(file, kFlushSketch, 4.5, 3.2, -0.1, 0.0, Write_OLI_Moment_Flush_24,
                             record);
  // For IH1 and IH2 the one T-stub without projection serves both directions of the moment, so the
  // second sketch is left out. Both text writers may set failure_state_error and must have run
  // before the verdict is chosen.
  if (projecting) {
    Write_OLI_Sketch_With_Text(file, kProjectingSketch, 4.5, 2.8, -0.9, -0.4,
                               Write_OLI_Moment_Projecting_24, record);
  }

  // 9. the candidates of the capacities
  const int with_limit = Serviceability_Applied_24(record);
  // The T-stub moments are in kNcm and become kNm by the factor 0.01: 11520 kNcm gives 115.2 kNm.
  // M_el_d has been converted already and the M_g limits are in kNm.
  if (projecting) {
    Write_OLI_Typified_Moments_24(out.projecting.M_y_r * 0.01, M_el_d, out.M_yA1_g, 1, with_limit,
                                  file);
    // With a projecting plate the two directions differ: the projecting T-stub gives M_y,A1 and
    // the flush one gives M_y,A2, so two lines are written.
    Write_OLI_Typified_Moments_24(out.flush.M_y_r * 0.01, M_el_d, out.M_yA2_g, 2, with_limit,
                                  file);
  } else {
    // Side 0 writes one line that names both capacities, since both rest on the flush T-stub.
    Write_OLI_Typified_Moments_24(out.flush.M_y_r * 0.01, M_el_d, out.M_yA2_g, 0, with_limit,
                                  file);
  }

  // 10. forces and stresses of the rib welds
  if (g.h_Pr != 0.0f) {
    // Rib case 0 has no rib welds, so neither this heading nor a line of forces is written.
    if (out.rib_case > 0) fputs(" \n ╬bAnschluss an Stütze\n", file);
    const bool open = out.open_rib == 1;
    if (out.rib_case == 1 && open) {
      fprintf(file,
              "   F╬\\1╬r = %.1f kN   F╬\\2╬r = %.1f kN   %s╬\\w1╬r = %.2f kN/cm╬/2╬r   "
              "%s╬\\w2╬r = %.2f kN/cm╬/2╬r\n",
              out.F_1, out.F_2, kGlyphSigma, out.sigma_w1, kGlyphSigma, out.sigma_w2);
    } else if (out.rib_case == 1) {
      // The closed rib adds the third force and the third weld stress to the values of the open
      // one. Cases 1 and 2 print the same values and differ in spacing.
      fprintf(file,
              "   F╬\\1╬r = %.1f kN   F╬\\2╬r = %.1f kN   F╬\\3╬r = %.1f kN   %s╬\\w1╬r = %.2f "
              "kN/cm╬/2╬r   %s╬\\w2╬r = %.2f kN/cm╬/2╬r  %s╬\\w3╬r = %.2f kN/cm╬/2╬r\n",
              out.F_1, out.F_2, out.F_3, kGlyphSigma, out.sigma_w1, kGlyphSigma, out.sigma_w2,
              kGlyphSigma, out.sigma_w3);
    } else if (out.rib_case == 2 && open) {
      fprintf(file,
              "   F╬\\1╬r = %.1f kN  F╬\\2╬r = %.1f kN  %s╬\\w1╬r = %.2f kN/cm╬/2╬r  %s╬\\w2╬r = "
              "%.2f kN/cm╬/2╬r\n",
              out.F_1, out.F_2, kGlyphSigma, out.sigma_w1, kGlyphSigma, out.sigma_w2);
    } else if (out.rib_case == 2) {
      fprintf(file,
              "   F╬\\1╬r = %.1f kN  F╬\\2╬r = %.1f kN  F╬\\3╬r = %.1f kN  %s╬\\w1╬r = %.2f "
              "kN/cm╬/2╬r  %s╬\\w2╬r = %.2f kN/cm╬/2╬r  %s╬\\w3╬r = %.2f kN/cm╬/2╬r\n",
              out.F_1, out.F_2, out.F_3, kGlyphSigma, out.sigma_w1, kGlyphSigma, out.sigma_w2,
              kGlyphSigma, out.sigma_w3);
    }
  }

  // 11. the verdict, unless a failure state or the column flange is in doubt; a too thin column
  //     flange leaves the checks made, so a utilisation above 1 follows its lines with the
  //     failed verdict
  const End_Plate_Splice_Flags_24& flags = g_end_plate_splice_flags;
  // The regular verdict needs both flags at 0. With column_flange set and a utilisation of 0.80
  // the list shows the flange lines and then the failed verdict, although 0.80 is below 1.
  if (g.mode == 0 && flags.failure_state_error == 0 && flags.column_flange == 0) {
    Write_OLI_Verdict(file, out.max_utilisation);
  } else if (g.mode == 0) {
    // A failure state error takes precedence: its line appears alone, without flange lines or a
    // verdict, because the capacities behind the utilisation are in doubt.
    fputs(flags.failure_state_error != 0 ? kFailureStateLine : kColumnFlangeLines, file);
    if (flags.failure_state_error == 0) Write_OLI_Failed_Verdict(file, out.max_utilisation);
  } else {
    // Without present loads there is no verdict to withhold, so the two messages are independent
    // and may both appear.
    if (flags.failure_state_error != 0) fputs(kFailureStateLine, file);
    if (flags.column_flange != 0) fputs(kColumnFlangeLines, file);
  }
  return ferror(file) != 0 ? 1 : 0;
}

// Writes the text beside the sketch of the T-stub without projection. user_data must point to a
// Nachweis_Record_24; the record is only read, but an unknown failure state is noted in the global
// flags.
int Write_OLI_Moment_Flush_24(FILE* file, void* user_data) {
  const Nachweis_Record_24& r = *static_cast<const Nachweis_Record_24*>(user_data);
  const Results_Part_24& out = r.results;
  const TStub_Results_24& z = out.flush;

  // 1. heading with the failure state, 2. its text
  fputs(kFlushHeading, file);
  // state_flag governs the number of the state alone; the explaining text follows in either case.
  if (out.state_flag == 1) fprintf(file, "  Versagenszustand %d", out.state_flush);
  switch (out.state_flush) {
    case kTStubBoltsWithPrying:
    case kTStubBoltsReducedFlange:
      fputs(" (Schrauben versagen und Zugfl. plast. im Schnitt I-I)\n", file);
      break;
    case kTStubPlateMechanism:
      fputs(" (Stirnpl. im Schnitt II-II und Zugfl. im Schnitt I-I plast.)\n", file);
      break;
    case kTStubPlateReducedFlange:
      fputs(" (Stirnpl. versagt im Schnitt II-II und Zugfl. im Schn. I-I)\n", file);
      break;
    default:
      fputs(kStateError, file);
      // This is how an unknown state reaches Write_OLI_Results_24, which then withholds the
      // verdict. A known state does not clear the flag again.
      g_end_plate_splice_flags.failure_state_error = 1;
      break;
  }
  // 3.-6. levers, forces, moments and the capacity
  fprintf(file, "  c╬\\1╬r = %.1f mm   c╬\\3╬r = %.1f mm   h╬\\s╬r = h - t/2 - a╬\\2╬r = %.1f mm\n",
          z.c1, z.c3, out.h - out.t / 2.0f - out.a_2);
  fprintf(file, "  Z╬\\R,d,0╬r = %.1f kN  Z╬\\pl,d╬r = %.1f kN  Z╬\\pl,q╬r = %.1f kN  %s Z╬\\R,d╬r = %.1f kN\n",
          z.Z_R_d_0, z.Z_pl_d, z.Z_pl_q, kGlyphArrow, z.Z_R_d);
  fprintf(file, "  M╬\\I,pl╬r = %.1f kNcm   M╬\\II,0╬r = %.1f kNcm   M╬\\II,1╬r = %.1f kNcm\n",
          z.M_I_pl, z.M_II_0, z.M_II_1);
  fprintf(file, "  M╬\\II,2╬r = %.1f kNcm   M╬\\II╬r = %.1f kNcm", z.M_II_2, z.M_II);
  // The formula as printed mixes units: with Z_R,d = 400 kN and h_t = 288 mm, that is 28.8 cm, it
  // gives 11520 kNcm.
  fprintf(file, " \n ╬b %s  M╬\\y,A2r╬r╬b = Z╬\\R,d╬r╬b*h╬\\t╬r╬b = %.1f kNcm", kGlyphArrow,
          z.M_y_r);
  fputs(" \n", file);
  return ferror(file) != 0 ? 1 : 0;
}

// Counterpart of Write_OLI_Moment_Flush_24 for the projecting side, with the same demands on
// user_data and the same flag for an unknown state. Its lever is h - t, so neither c_3 nor a_2
// appears.
int Write_OLI_Moment_Projecting_24(FILE* file, void* user_data) {
  const Nachweis_Record_24& r = *static_cast<const Nachweis_Record_24*>(user_data);
  const Results_Part_24& out = r.results;
  const TStub_Results_24& z = out.projecting;
  const bool projecting = r.geometry.type == kIH3 || r.geometry.type == kIH4;

  // 1. heading with the failure state, 2. its text (IH1 and IH2 have no projecting T-stub; their
  //    states read as those of the side without projection)
  fputs(kProjectingHeading, file);
  if (out.state_flag == 1) fprintf(file, "  Versagenszustand %d", out.state_projecting);
  const int state = out.state_projecting;
  // A projecting T-stub knows two states here. The two states with a reduced flange have no text
  // for IH3 and IH4 and end in the error branch.
  if (projecting && state == kTStubBoltsWithPrying) {
    fputs(" (Schrauben versagen und Stirnpl. plast. im Schnitt I-I)\n", file);
  } else if (projecting && state == kTStubPlateMechanism) {
    fputs(" (Stirnplatte versagt in den Schnitten I-I und II-II)\n", file);
  } else if (!projecting &&
             (state == kTStubBoltsWithPrying || state == kTStubBoltsReducedFlange)) {
    fputs(" (Schrauben versagen und Zugfl. plast. im Schnitt I-I)\n", file);
  } else if (!projecting && state == kTStubPlateMechanism) {
    fputs(" (Stirnpl. im Schnitt II-II und Zugfl. im Schnitt I-I plast.)\n", file);
  } else if (!projecting && state == kTStubPlateReducedFlange) {
    fputs(" (Stirnpl. versagt im Schnitt II-II und Zugfl. im Schn. I-I)\n", file);
  } else {
    fputs(kStateError, file);
    g_end_plate_splice_flags.failure_state_error = 1;
  }
  // 3.-6.
  fprintf(file, "  c╬\\1╬r = %.1f mm   h╬\\s╬r = h - t = %.1f mm\n", z.c1, out.h - out.t);
  fprintf(file, "  Z╬\\R,d,0╬r = %.1f kN  Z╬\\pl,d╬r = %.1f kN  Z╬\\pl,q╬r = %.1f kN  %s Z╬\\R,d╬r = %.1f kN\n",
          z.Z_R_d_0, z.Z_pl_d, z.Z_pl_q, kGlyphArrow, z.Z_R_d);
  fprintf(file, "  M╬\\I,pl╬r = %.1f kNcm   M╬\\II,0╬r = %.1f kNcm   M╬\\II,1╬r = %.1f kNcm\n",
          z.M_I_pl, z.M_II_0, z.M_II_1);
  fprintf(file, "  M╬\\II,2╬r = %.1f kNcm   M╬\\II╬r = %.1f kNcm", z.M_II_2, z.M_II);
  fprintf(file, " \n ╬b %s M╬\\y,A1r╬r╬b = Z╬\\R,d╬r╬b*h╬\\t╬r╬b = %.1f kNcm", kGlyphArrow, z.M_y_r);
  fputs(" \n", file);
  return ferror(file) != 0 ? 1 : 0;
}

// Writes the line that shows which candidate governs a moment capacity. All values are in kNm.
// side is 1 for M_y,A1, 2 for M_y,A2 and 0 for both in one line; with_limit other than 0 lets the
// serviceability limit M_g take part.
void Write_OLI_Typified_Moments_24(double M_r, double M_el_d, double M_g, int side,
                                   int with_limit, FILE* file) {
  // Names of the candidates; the side of the maximum moment (0 and 2) reads 2 for 1.
  const char digit = side == 1 ? '1' : '2';
  char name_r[14], name_el[14], name_g[14];
  snprintf(name_r, sizeof name_r, "M╬\\yA%cr╬r╬b", digit);
  snprintf(name_el, sizeof name_el, "M╬\\el,d╬r╬b");
  snprintf(name_g, sizeof name_g, "M╬\\yA%c,g╬r╬b", digit);

  // Side 0 starts with M_y,A1 and gets M_y,A2 from the next line, while its candidates carry the
  // digit 2.
  fprintf(file, "  ╬b    %s   M╬\\y,A%d╬r╬b = ", kGlyphArrow, side == 2 ? 2 : 1);
  if (side == 0) fputs("M╬\\y,A2╬r╬b = ", file);

  // Ascending, the governing capacity first; of equal values the later candidate comes first.
  Candidate c[3] = {{name_r, M_r}, {name_el, M_el_d}, {name_g, M_g}};
  // Without the limit, M_g stays in the third place of the array and is neither sorted nor
  // printed, whatever its value.
  const int count = with_limit != 0 ? 3 : 2;
  // Insertion sort. With M_r = 120, M_el_d = 95 and M_g = 95 the first pass gives 95 (el), 120;
  // the second moves M_g past 120 and, because of <=, past the equal 95. The line then starts with
  // M_g.
  for (int i = 1; i < count; ++i) {
    for (int j = i; j > 0 && c[j].value <= c[j - 1].value; --j) {
      const Candidate swap = c[j];
      c[j] = c[j - 1];
      c[j - 1] = swap;
    }
  }
  fprintf(file, "%s = %.1f ", c[0].name, c[0].value);
  fprintf(file, " < %s = %.1f ", c[1].name, c[1].value);
  if (count == 3) fprintf(file, " < %s = %.1f", c[2].name, c[2].value);
  fputs(" kNm\n", file);
}
