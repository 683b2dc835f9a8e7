// End-plate frame corner: the output list (header page, data page, results text) and the
// text blocks of the end-plate connection.
//
// Everything written is code page 850 with the markup escapes of the report font (0xCE);
// lengths in mm, forces in kN, moments in kNm or kNcm as each line says.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "common/steel/oli_steel_lines.h"
#include "common/steel/steel_grades.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/framecorners/end_plate_frame_corner.h"
#include "typcheck/framecorners/end_plate_frame_corner_output.h"
#include "typcheck/framecorners/end_plate_frame_corner_state.h"
#include "typcheck/framecorners/end_plate_general_pattern.h"

// Writes the printed list of an end-plate frame corner: it reruns the design check, then writes a
// header page with the input data beside it, and the results text or a problem report. The text is
// formatted straight from the record and the NT13_ globals that the design run fills, so the check
// has to come first. Write_OLI_Section_Forces_13 is handed over as the text callback of the
// connection sketch; it sets NT13_Plate_Wider and NT13_e3_State, which the verdict at the end of
// Write_OLI_Results_13 reads. That function also gathers the utilisations into max_ratio as it
// prints, so the order of its steps affects the verdict.
int NT13_Plate_Wider = 0;
// Three states: 0 when the bolt spacing e3 is within its limits, 1 when it exceeds 20 times the
// plate thickness, -1 when it is below 2.2 hole diameters. It is rewritten on each full pass of
// Write_OLI_Section_Forces_13 and keeps its value between lists, so read it only after that pass.
int NT13_e3_State = 0;

namespace {

constexpr char kSubtitleStiffener[] = "              ";  // 14 blanks
constexpr char kSubtitlePlain[] = "             ";      // 13 blanks
// Used as a snprintf format with two values, the actual e3 first and the required minimum second.
// The text goes to a message box and not to the list, hence no report markup in it.
constexpr char kHeightWarning[] = "Schraubenabstand e3 =  %6.2f mm < min_e3 = %6.2f mm";

// Utilisations in (1.0, 1.005) count as 1.0: the method's tolerance for the rounding of the
// tabulated plate dimensions and forces.
constexpr float kUtilisationTolerance = 1.005f;

const char* Arrow() { return OLI_Symbol(0x88); }
const char* LE(float a, float b) { return Get_Relation_Sign_LE(a, b); }
const char* GE(float a, float b) { return Get_Relation_Sign_GE(a, b); }

// Picks the result block that belongs to the connection kind and returns a reference into the
// record, so nothing is copied and the record must outlive it. Dimensions, capacities and
// utilisations of the plate are all read through this one choice; reading a block directly could
// mix typified and general figures within one list.
const End_Plate_Results& Block(const Nachweis_Record_13& r) {
  return r.geometry.connection_kind == kConnectionTypified_13 ? r.results.typified_plate
                                                               : r.results.general_plate;
}

// Compares grades only, in the order rafter, column, end plate. Two entries with the same grade
// but different names or strengths count as equal, and then the results print entry1 for all
// three.
bool Grades_All_Equal(const Material_Part& m) {
  return m.entry1.grade == m.entry2.grade && m.entry2.grade == m.entry3.grade;
}

// Both dimensions have to be positive: a length of 500 mm with a height of 0 counts as no haunch.
// It decides about the weld sketch and the rafter ribs, while the header page and the data page's
// haunch line look at the height alone.
bool Has_Haunch(const Geometry_Part_13& g) { return g.haunch_length > 0.0f && g.haunch_height > 0.0f; }

// The e4/a2 lines of a flush end and the e1/e2/a1/a2 lines of a projecting end.
constexpr char kTopE4A2_IH1[] = " ╬nAbstände oben   e╬\\4╬r =%4.0f mm   a╬\\2╬r =%4.0f mm\n";
constexpr char kBottomE4A2_IH1[] = " ╬nAbstände unten  e╬\\4╬r =%4.0f mm   a╬\\2╬r =%4.0f mm\n";
// Same two values as the IH1 variants above, e4 then a2; only the blanks differ, so that the
// columns line up with the projecting-end lines below.
constexpr char kTopE4A2[] = " ╬nAbstände oben    e╬\\4╬r =%4.0f mm   a╬\\2╬r =%4.0f mm\n";
constexpr char kBottomE4A2[] = " ╬nAbstände unten   e╬\\4╬r =%4.0f mm   a╬\\2╬r =%4.0f mm\n";
// Takes four values in the order e1, e2, a1, a2. The second line is indented by hand to stand
// under the first, so a change of the label text needs the blanks adjusted too.
constexpr char kTopProjecting[] =
    " ╬nAbstände oben    e╬\\1╬r =%4.0f mm   e╬\\2╬r =%4.0f mm    \n"
    "                  a╬\\1╬r =%4.0f mm   a╬\\2╬r =%4.0f mm\n";
constexpr char kBottomProjecting[] =
    " ╬nAbstände unten   e╬\\1╬r =%4.0f mm   e╬\\2╬r =%4.0f mm    \n"
    "                  a╬\\1╬r =%4.0f mm   a╬\\2╬r =%4.0f mm\n";
constexpr char kE3Line[] = " Abstand e╬\\3╬r =%4.0f mm,   ╬nKonstr. Mindestüberstand ü =%4.0f mm\n";

// The IH type fixes which measures exist, the overhang position which ends project. Types 0 and 1
// print the flush lines e4/a2 at both ends whatever the overhang position; types 2 and 3 choose
// for each end separately. The gauge w2 appears only for types 1 and 3.
void Write_Distances(FILE* oli, const Nachweis_Record_13& r, const End_Plate_Results& b) {
  const int p = r.geometry.overhang_position;
  const bool top_projects = p == kOverhangTop_13 || p == kOverhangBoth_13;
  const bool bottom_projects = p == kOverhangBottom_13 || p == kOverhangBoth_13;
  switch (r.geometry.ih_type) {
    case 0:
      fprintf(oli, kTopE4A2_IH1, b.e4_top, b.a2_top);
      fprintf(oli, kBottomE4A2_IH1, b.e4_bottom, b.a2_bottom);
      fprintf(oli, kE3Line, b.e3, b.min_overhang);
      fprintf(oli,
              " ╬nWurzelmaße  w╬\\1╬r =%4.0f mm   w╬\\3╬r =%4.0f mm,   Scheibendurchm. D = %3.0f "
              "mm\n",
              b.w1, b.w3, b.washer_diameter);
      break;
    case 1:
      fprintf(oli, kTopE4A2, b.e4_top, b.a2_top);
      fprintf(oli, kBottomE4A2, b.e4_bottom, b.a2_bottom);
      fprintf(oli, kE3Line, b.e3, b.min_overhang);
      fprintf(oli,
              " ╬nWurzelmaße  w╬\\1╬r =%4.0f mm   w╬\\2╬r =%4.0f mm   w╬\\3╬r =%4.0f mm, "
              "Scheibendurchm. D =%3.0f mm\n",
              b.w1, b.w2, b.w3, b.washer_diameter);
      break;
    case 2:
      // Each end is decided on its own: with a top overhang only, the top prints e1, e2, a1, a2
      // while the bottom keeps the flush pair e4, a2. With overhangs at both ends both tests hold
      // and the four-value form appears twice.
      if (top_projects) fprintf(oli, kTopProjecting, b.e1_top, b.e2_top, b.a1_top, b.a2_top);
      else fprintf(oli, kTopE4A2, b.e4_top, b.a2_top);
      if (bottom_projects)
        fprintf(oli, kBottomProjecting, b.e1_bottom, b.e2_bottom, b.a1_bottom, b.a2_bottom);
      else fprintf(oli, kBottomE4A2, b.e4_bottom, b.a2_bottom);
      fprintf(oli, " Abstand e╬\\3╬r =%4.0f mm,   ╬nKonstruktiver Mindestüberstand ü =%4.0f mm\n",
              b.e3, b.min_overhang);
      fprintf(oli,
              " ╬nWurzelmaße  w╬\\1╬r =%4.0f mm   w╬\\3╬r =%4.0f mm, Scheibendurchm. D =%3.0f mm\n",
              b.w1, b.w3, b.washer_diameter);
      break;
    default:  // IH4 (the record check keeps the type within 0..3)
      if (top_projects) fprintf(oli, kTopProjecting, b.e1_top, b.e2_top, b.a1_top, b.a2_top);
      else
        fprintf(oli,
                " ╬nAbstände oben    e╬\\3╬r =%4.0f mm   e╬\\4╬r =%4.0f mm   a╬\\2╬r =%4.0f mm\n",
                b.e3, b.e4_top, b.a2_top);
      if (bottom_projects)
        fprintf(oli, kBottomProjecting, b.e1_bottom, b.e2_bottom, b.a1_bottom, b.a2_bottom);
      else fprintf(oli, kBottomE4A2, b.e4_bottom, b.a2_bottom);
      fprintf(oli, kE3Line, b.e3, b.min_overhang);
      fprintf(oli,
              " ╬nWurzelmaße  w╬\\1╬r =%4.0f mm   w╬\\2╬r =%4.0f mm   w╬\\3╬r =%4.0f mm,\n "
              "Scheibendurchm. D =%3.0f mm\n",
              b.w1, b.w2, b.w3, b.washer_diameter);
      break;
  }
}

// The T-stub block of one end.
int Write_Moment_End(FILE* oli, const Nachweis_Record_13& r, bool top) {
  // Shared by the top and bottom writers, which have already turned away a null record. The `top`
  // flag selects the end's capacities, its failure state and the name of the resulting moment; the
  // remaining figures come from the common block.
  if (oli == nullptr) return 1;
  const End_Plate_Results& b = Block(r);
  const End_Plate_End_13& e = top ? b.top : b.bottom;
  const int p = r.geometry.overhang_position;
  // An end is flush when nothing projects at all or when only the opposite end projects. With a
  // bottom overhang the top end is therefore flush and the bottom end is not. This flag steers the
  // heading, the meaning of the failure state, the printed levers and which flange force N is
  // used.
  const bool flush = p == kOverhangNone_13 || (top ? p == kOverhangBottom_13 : p == kOverhangTop_13);
  const int state = top ? r.results.corner.failure_state_top : r.results.corner.failure_state_bottom;
  // 1. heading
  fprintf(oli, " ╬bBerechnung des rechnerisch aufnehmbaren Momentes (%s Überstand, %s)\n",
          flush ? "ohne" : "mit", top ? "oben" : "unten");
  // 2. failure state
  fprintf(oli, " ╬bVersagenszustand %d ", state);
  // The same state number means something different for the two kinds of end: state 2 is plate and
  // tension flange yielding at a flush end, but plate failure in both sections at a projecting
  // one. Flush ends know states 1 to 4, projecting ends 1 and 2; other numbers print an error text
  // instead of a failure mode.
  if (flush) {
    if (state == 1 || state == 3)
      fputs("(Schrauben versagen und Zugfl. plastiziert im Schnitt I-I)\n", oli);
    else if (state == 2)
      fputs("(Stirnpl. im Schnitt II-II und Zugfl. im Schnitt I-I plast.)\n", oli);
    else if (state == 4)
      fputs("(Stirnplatte versagt im Schnitt II-II\n ╬bund Zugflansch im Schnitt I-I)\n", oli);
    else fputs("Achtung, Fehler bei der Berechnung des Versagenszustandes\n", oli);
  } else {
    if (state == 1) fputs("(Schrauben versagen und Stirnpl. plastiziert im Schnitt I-I)\n", oli);
    else if (state == 2) fputs("(Stirnplatte versagt in den Schnitten I-I und II-II)\n", oli);
    else fputs("-- Fehler\n", oli);
  }
  // 3. levers
  const float N = flush ? b.N_d_flush : b.N_d_projecting;
  // The lever c3 is printed for a flush end only. N was chosen just above by the same flag, so the
  // printed force always belongs to the kind of end named in the heading.
  if (flush)
    fprintf(oli,
            " c╬\\1╬r = %.1f mm   c╬\\3╬r = %.1f mm   h╬\\s╬r = %.1f mm   N╬\\d,Fl╬r = %.1f kN\n",
            e.c1, e.c3, b.rafter_hs, N);
  else
    fprintf(oli, " c╬\\1╬r = %.1f mm   h╬\\s╬r = %.1f mm   N╬\\d,Fl╬r = %.1f kN\n", e.c1,
            b.rafter_hs, N);
  // 4., 5. resistances
  fprintf(oli,
          " Z╬\\pl,d╬r = %.1f kN  Z╬\\pl,q╬r = %.1f kN  Z╬\\t%d╬r = %.1f kN  Z╬\\R,d╬r = %.1f kN\n",
          e.Z_pl_d, e.Z_pl_q, state, e.Z_t, e.Z_R_d);
  fprintf(oli, " M╬\\1,pl,d╬r = %.1f kNcm   M╬\\2,pl,d╬r = %.1f kNcm   (Vorwerte)\n", e.M1_pl_d,
          e.M2_pl_d);
  // 6. moment of the end
  const char* name = top ? " M╬\\yA1r" : "  M╬\\yA2r";
  // The formula is printed as Z_R,d minus or plus the amount of N: a positive N gives a minus
  // sign, zero or a negative N a plus, and fabsf keeps a second sign out. With N = -35 the bracket
  // reads Z_R,d+35.0, with N = 35 it reads Z_R,d-35.0. The product is not recomputed here; e.M_yr
  // is the stored result in kNcm.
  fprintf(oli,
          " \n ╬b %s%s╬r╬b = (Z╬\\R,d╬r╬b%sN╬\\d,Fl╬r╬b)*h╬\\s╬r╬b = (Z╬\\R,d╬r╬b%s%.1f)*h╬\\s╬r╬b "
          "= %.1f kNcm",
          Arrow(), name, N > 0.0f ? "-" : "+", N > 0.0f ? "-" : "+", fabsf(N), e.M_yr);
  // 7.
  fputs(" \n", oli);
  return 0;
}

}  // namespace

// Write_OLI_Section_Forces_13: the forces at the column face, the end-plate dimensions, its
// utilisations and the column-flange rule of the connection block (typified_plate for the
// typified kind, general_plate otherwise) of `record` (a Nachweis_Record_13). Shows the e3 box
// once per design run (NT13_Height_Warning) and sets NT13_Plate_Wider and NT13_e3_State.
// Returns 1 without file or record, else 0.
int Write_OLI_Section_Forces_13(FILE* oli, void* record) {
  // The signature with a void pointer is the one the sketch writer takes as a callback. The
  // pointer must really be a Nachweis_Record_13, since the cast below checks nothing. On the early
  // return the two NT13_ globals stay as they were.
  if (oli == nullptr || record == nullptr) return 1;
  const Nachweis_Record_13& r = *static_cast<const Nachweis_Record_13*>(record);
  const Geometry_Part_13& g = r.geometry;
  const End_Plate_Results& b = Block(r);
  const int p = g.overhang_position;
  const bool projecting_type = g.ih_type == 2 || g.ih_type == 3;
  // 1., 2.
  fputs(" ╬bSchnittgrößen am Anschnitt\n", oli);
  // The eight forces are two sets of four, min M from index 0 and max M from index 4, each in the
  // order moment, V_z, N bottom, N top. Only the moments are stored in kNcm: 0.01 turns 25000 kNcm
  // into 250.0 kNm, while the forces are printed as they are.
  fprintf(oli,
          " min: ╬bvorh M╬\\y1╬r╬b = %.1f kNm  V╬\\z╬r╬b = %.1f kN\n      ╬bN╬\\unten╬r╬b = %.1f "
          "kN  N╬\\oben╬r╬b = %.1f kN\n",
          0.01f * b.forces[0], b.forces[1], b.forces[2], b.forces[3]);
  fprintf(oli,
          " max: ╬bvorh M╬\\y2╬r╬b = %.1f kNm  V╬\\z╬r╬b = %.1f kN\n      ╬bN╬\\unten╬r╬b = %.1f "
          "kN  N╬\\oben╬r╬b = %.1f kN\n",
          0.01f * b.forces[4], b.forces[5], b.forces[6], b.forces[7]);
  // 3.
  fputs(" ╬n╬bVermaßung der Stirnplatte", oli);
  // The typified kind takes the bottom overhang from typified_overhang_side, where 0 means bottom,
  // and the other kinds take it from overhang_position. Only IH types 2 and 3 can project, so the
  // remark is left out for 0 and 1. The typified kind also ends its heading with the type
  // designation.
  if (g.connection_kind != kConnectionTypified_13) {
    if (p == kOverhangBottom_13 && projecting_type) fputs(" ╬n╬b (Überstand unten)\n", oli);
    if (p == kOverhangTop_13 && projecting_type) fputs(" ╬n╬b (Überstand oben)\n", oli);
  } else {
    if (g.typified_overhang_side == 0 && projecting_type) fputs("  ╬n╬b(Überstand unten)", oli);
    if (p == kOverhangTop_13 && projecting_type) fputs(" ╬n╬b (Überstand oben)", oli);
    fprintf(oli, " ╬n Typbezeichnung %s\n", r.results.designation);
  }
  // 4.
  fprintf(oli, " ╬nh╬\\p╬r =%4.0f mm   b╬\\p╬r =%4.0f mm   t╬\\K╬r =%4.0f mm\n", b.plate_height,
          b.plate_width, b.plate_thickness);
  // 5. inner bolt rows too close: the box once per design run
  const float e3_min = 2.2f * b.bolt_hole_diameter;
  // The minimum is 2.2 hole diameters: a 20 mm hole asks for 44 mm, so e3 = 40 mm raises the
  // message and e3 = 44 mm or more does not. The same e3_min is used again for the warning line at
  // the end of this function.
  if (b.e3 < e3_min) {
    // The flag is tested before the box and set after it, so repeated calls in one design run show
    // a single box. Setting it also makes Write_OLI_Results_13 print the beam-height defect at the
    // end of the list.
    if (NT13_Height_Warning == 0) {
      // snprintf cuts off at the buffer size and still terminates the text, so unusually wide
      // numbers shorten the message and do not overrun the 120 characters.
      char text[120];
      snprintf(text, sizeof text, kHeightWarning, b.e3, e3_min);
      PrintMessage_(text);
    }
    NT13_Height_Warning = 1;
  }
  // 6.
  Write_Distances(oli, r, b);
  // 7.
  fputs(" ╬bBelastung und Ausnutzung der Stirnplatte", oli);
  fprintf(oli,
          " \n ╬bM╬\\y,A1╬r╬b = %.1f kNm  M╬\\y,A2╬r╬b = %.1f kNm  V╬\\z,A╬r╬b = %.1f kN\n",
          b.M_yA1, b.M_yA2, b.V_zA);
  fprintf(oli, " ╬bAusn╬\\y,A1╬r╬b = %.3f  Ausn╬\\y,A2╬r╬b = %.3f  AusnV╬\\z,A╬r╬b = %.3f",
          b.ratio_MyA1, b.ratio_MyA2, b.ratio_VzA);
  // The marker uses the plain limit 1.0, without the tolerance applied to the overall maximum. A
  // ratio of 1.003 is marked here, yet as the largest of the list it is set back to 1.0 before the
  // verdict.
  if (b.ratio_MyA1 > 1.0f || b.ratio_MyA2 > 1.0f || b.ratio_VzA > 1.0f)
    fputs(" ╬b  <===== Ausnutzung > 1!", oli);
  // 8.
  if (!Grades_All_Equal(r.material)) fputs(" \n", oli);
  // 9. column flange
  const float t1 = g.column_t1;
  fputs(" \n ╬bAnschluss an Stütze: ", oli);
  // The design's case number selects the wording: 0 no rib, 1 a rib, 2 rib and fill plates,
  // anything else the remark about plate and column flange of nearly equal thickness. Nothing is
  // decided here; the relation signs come from comparing the printed thicknesses.
  switch (b.column_flange_case) {
    case 0:
      fprintf(oli, " Keine Rippe erforderlich, da\n ╬bmin t╬\\1╬r╬b = %.1f mm %s t╬\\1S╬r╬b = %.1f mm\n",
              b.min_t1, GE(b.min_t1 - 0.001f, t1), t1);
      break;
    case 1:
      fprintf(oli,
              " Rippe erforderlich, da\n ╬bmin t╬\\1╬r╬b = %.1f mm %s t╬\\1s╬r╬b = %.1f mm %s min "
              "t╬\\2╬r╬b = %.1f mm\n",
              b.min_t1, GE(b.min_t1, t1), t1, GE(t1, b.min_t2), b.min_t2);
      break;
    case 2:
      fprintf(oli,
              " Rippe + Futterbleche erforderlich, da\n ╬bmin t╬\\1s╬r╬b = %.1f mm %s t╬\\1s╬r╬b = "
              "%.1f mm  ╬r(im Zugbereich)\n",
              b.min_t2, GE(b.min_t2, t1), t1);
      // The fill plate is given the thickness of the end plate itself; only its width and height
      // are separate results.
      fprintf(oli,
              " Futterblechdicke = %.0f mm   Futterbreite = %.0f mm   Futterhöhe = %.0f mm\n",
              b.plate_thickness, b.fill_width, b.fill_height);
      break;
    default:
      fputs(" ╬rKeine Futterbleche erforderlich, da\n Stirnplatte und Stützenflansch annähernd "
            "gleich dick sind\n",
            oli);
      break;
  }
  // 10. closing values
  NT13_Plate_Wider = b.plate_width > g.column_b1 ? 1 : 0;
  // Reset before the two tests so that a state from an earlier list cannot survive. If both
  // conditions hold, both warnings are printed and the later assignment, -1, is what remains.
  NT13_e3_State = 0;
  // The corner's plate thickness is kept in cm, so 10 converts it to mm. A value of 2.5 gives 25
  // mm and an upper limit of 20 * 25 = 500 mm for e3; exactly 500 mm still passes.
  const double t_K = 10.0 * r.results.corner.plate_thickness_cm;
  if (b.e3 > 20.0 * t_K) {
    fprintf(oli,
            " \n ╬bAchtung, der Schraubenabstand e╬\\3╬r╬b = %5.0f mm ist zu groß!\n "
            "(max_e╬\\3 ╬r= 20*t╬\\K╬r = %4.0f mm)\n",
            b.e3, 20.0 * t_K);
    NT13_e3_State = 1;
  }
  if (b.e3 < e3_min) {
    fprintf(oli, " \n ╬bAchtung, Schraubenabstand e3 =%5.1f mm < min_e3 =%5.1f mm <====\n", b.e3,
            e3_min);
    NT13_e3_State = -1;
  }
  return 0;
}

// Write_OLI_Moment_Top_13 / Write_OLI_Moment_Bottom_13: the T-stub capacity of the top (bottom)
// end of the connection block. Returns 1 without file or record, else 0.
int Write_OLI_Moment_Top_13(FILE* oli, const Nachweis_Record_13* record) {
  // The null test has to stand here because Write_Moment_End takes the record by reference. A
  // missing file is caught there, with the same return value 1.
  return record == nullptr ? 1 : Write_Moment_End(oli, *record, true);
}
int Write_OLI_Moment_Bottom_13(FILE* oli, const Nachweis_Record_13* record) {
  return record == nullptr ? 1 : Write_Moment_End(oli, *record, false);
}

// Write_OLI_Typified_Moments_13: one line comparing the end moment M_yAr (value1), the elastic
// limit M_el,d (value2) and the serviceability moment M_yA,g (value3), kNm, in ascending order;
// of equal values the later one comes first. end: 1 top, 2 bottom, 0 both alike; count_mode 0
// compares values 1 and 2 only. Returns 0 (1 without a file).
int Write_OLI_Typified_Moments_13(float value1, float value2, float value3, int end,
                                  int count_mode, FILE* oli) {
  // The line opens with M_y,A and an equals sign, so the smallest value, printed first, reads as
  // the governing moment, and the larger ones follow behind "<" signs. All three values must
  // arrive in kNm, since nothing is converted here.
  if (oli == nullptr) return 1;
  const bool one = end == 1;
  const char* names[3] = {one ? "M╬\\yA1r╬r╬b" : "M╬\\yA2r╬r╬b", "M╬\\el,d╬r╬b",
                          one ? "M╬\\yA1,g╬r╬b" : "M╬\\yA2,g╬r╬b"};
  const float values[3] = {value1, value2, value3};
  // 1.
  fprintf(oli, "  ╬b    %s   M╬\\y,A%d╬r╬b = ", Arrow(), end == 0 ? 1 : end);
  // With end 0 the line names both ends, M_y,A1 = M_y,A2 = ..., as one comparison then stands for
  // both.
  if (end == 0) fputs("M╬\\y,A2╬r╬b = ", oli);
  // 2. ascending; a later index first among equals
  const int n = count_mode == 0 ? 2 : 3;
  // The array holds indices into values and names, so a name stays with its number while sorting.
  // The start order runs from the last index down, which is what puts the later one first among
  // equals. With two values the start order is 1, 0 and the third entry is not used.
  int order[3] = {2, 1, 0};
  if (n == 2) {
    order[0] = 1;
    order[1] = 0;
  }
  // The strict "<" moves an entry forward only when it is really smaller. For 250, 200, 220 the
  // order 2, 1, 0 becomes 1, 2, 0 and the line reads M_el,d = 200.0 < M_yA,g = 220.0 < M_yAr =
  // 250.0. Using "<=" would swap equal values and undo the tie rule.
  for (int i = 1; i < n; ++i)  // insertion sort from "later first": stable keeps it for ties
    for (int j = i; j > 0 && values[order[j]] < values[order[j - 1]]; --j) {
      const int swap = order[j];
      order[j] = order[j - 1];
      order[j - 1] = swap;
    }
  fprintf(oli, "%s = %.1f ", names[order[0]], values[order[0]]);
  fprintf(oli, " < %s = %.1f ", names[order[1]], values[order[1]]);
  if (n == 3) fprintf(oli, " < %s = %.1f", names[order[2]], values[order[2]]);
  // 3.
  fputs(" kNm\n", oli);
  return 0;
}

// Write_OLI_Data_Page_13: the input data beside the header sketch: both sections, haunch, end
// plate and bolt distances, ribs. `record` is a Nachweis_Record_13. Returns 1 without file or
// record, else 0.
int Write_OLI_Data_Page_13(FILE* file, void* record) {
  // Entered in kHeader_Row as the data page writer, hence the void pointer, which must be a
  // Nachweis_Record_13. Most lines repeat input, but the plate thickness and the 40 mm remark may
  // come from the results, so the design check has to have run before.
  if (file == nullptr || record == nullptr) return 1;
  const Nachweis_Record_13& r = *static_cast<const Nachweis_Record_13*>(record);
  const Geometry_Part_13& g = r.geometry;
  // 1.-3. sections
  fputs(" ╬bRiegelquerschnitt", file);
  // Both forms print the same four dimensions; a rolled section has its profile name added, a
  // built-up one is labelled as a typical I-section. The column below is handled the same way.
  if (g.rafter_type == kSectionRolled_13)
    fprintf(file,
            " ╬bProfil:╬r %s  \n   b╬\\1R╬r= %4.0f mm   t╬\\1R╬r= %4.1f mm\n   b╬\\3R╬r= %4.0f mm  "
            " t╬\\3R╬r= %4.1f mm\n",
            g.rafter_name, g.rafter_b1, g.rafter_t1, g.rafter_b3, g.rafter_t3);
  else
    fprintf(file,
            " ╬btyp. I-Querschnitt:\n   b╬\\1R╬r= %4.0f mm   t╬\\1R╬r= %4.1f mm\n   b╬\\3R╬r= "
            "%4.0f mm   t╬\\3R╬r= %4.1f mm\n",
            g.rafter_b1, g.rafter_t1, g.rafter_b3, g.rafter_t3);
  fprintf(file, "   Riegelneigung = %.2f Grad\n", g.rafter_slope);
  fputs(" ╬bStützenquerschnitt", file);
  if (g.column_type == kSectionRolled_13)
    fprintf(file,
            " ╬bProfil:╬r %s  \n   b╬\\1S╬r= %4.0f mm   t╬\\1S╬r= %4.1f mm\n   b╬\\3S╬r= %4.0f mm  "
            " t╬\\3S╬r= %4.1f mm\n",
            g.column_name, g.column_b1, g.column_t1, g.column_b3, g.column_t3);
  else
    fprintf(file,
            "   ╬btyp. I-Querschnitt:\n   b╬\\1S╬r= %4.0f mm   t╬\\1S╬r= %4.1f mm\n   b╬\\3S╬r= "
            "%4.0f mm   t╬\\3S╬r= %4.1f mm\n",
            g.column_b1, g.column_t1, g.column_b3, g.column_t3);
  // 4. haunch
  if (g.haunch_height > 0.0f)
    fprintf(file, " ╬bVoutenverstärkung\n   l╬\\V╬r  = %4.0f mm     h╬\\V╬r = %4.0f mm\n",
            g.haunch_length, g.haunch_height);
  // 5.-7. end plate
  switch (g.overhang_position) {
    case kOverhangBottom_13: fputs(" ╬bStirnplatte mit unterem Überstand\n", file); break;
    case kOverhangTop_13: fputs(" ╬bStirnplatte mit oberem Überstand\n", file); break;
    case kOverhangBoth_13: fputs(" ╬bStirnplatte mit unterem + oberem Überstand\n", file); break;
    default: fputs(" ╬bStirnplatte mit konstr. Mindestüberst. ü\n", file); break;
  }
  // An entered thickness of at least 0.01 mm is printed as it is; below that it counts as not
  // entered and the designed one is used, converted from cm. An entry of 0 with a result of 2.5 cm
  // prints 25 mm.
  fprintf(file, "   t╬\\K╬r = %.0f mm",
          g.end_plate_thickness >= 0.01f ? static_cast<double>(g.end_plate_thickness)
                                         : 10.0 * r.results.corner.plate_thickness_cm);
  // The comparison relies on the enum order: the three projecting positions must have smaller
  // values than kOverhangNone_13. Only without a projection is the minimum overhang ü shown; a new
  // position added behind kOverhangNone_13 would fall into that branch.
  if (g.overhang_position < kOverhangNone_13) fputs(" \n", file);
  else fprintf(file, "    ü = %.0f mm\n", NT13_Overhang_mm);
  // 8., 9. bolt distances
  if (g.connection_kind != kConnectionTypified_13) {
    // Each case prints both bolt distances c1, and the overhang ü only for the ends that project.
    // The order follows the projecting end: the bottom case starts with the lower distance, the
    // others with the upper one.
    switch (g.overhang_position) {
      case kOverhangBottom_13:
        fprintf(file, "   c╬\\1u╬r = %.0f mm    ü╬\\u╬r = %.0f mm", g.c1u, g.overhang_bottom);
        fprintf(file, " \n   c╬\\1o╬r = %.0f mm", g.c1o);
        break;
      case kOverhangTop_13:
        fprintf(file, "   c╬\\1o╬r = %.0f mm    ü╬\\o╬r = %.0f mm", g.c1o, g.overhang_top);
        fprintf(file, " \n   c╬\\1u╬r = %.0f mm", g.c1u);
        break;
      case kOverhangBoth_13:
        fprintf(file, "   c╬\\1o╬r = %.0f mm    ü╬\\o╬r = %.0f mm", g.c1o, g.overhang_top);
        fprintf(file, " \n   c╬\\1u╬r = %.0f mm    ü╬\\u╬r = %.0f mm", g.c1u, g.overhang_bottom);
        break;
      default:
        fprintf(file, "   c╬\\1o╬r = %.0f mm", g.c1o);
        fprintf(file, "   c╬\\1u╬r = %.0f mm", g.c1u);
        break;
    }
  } else {
    // For the typified kind c1 is not taken from the input but derived from the tabulated a2 less
    // the rafter flange thickness: a2 = 60 mm and t1 = 14 mm give c1 = 46.0 mm. The same value
    // serves both ends.
    const double c = NT13_Typified_a2_mm - g.rafter_t1;
    if (g.overhang_position == kOverhangTop_13)
      fprintf(file, "   c╬\\1o╬r = %.1f mm  ü╬\\o╬r = %.0f mm ", c, g.overhang_top);
    else fprintf(file, "   c╬\\1o╬r = %.1f mm", c);
    if (g.overhang_position == kOverhangBottom_13)
      fprintf(file, "\n   c╬\\1u╬r = %.1f mm  ü╬\\u╬r = %.0f mm ", c, g.overhang_bottom);
    else fprintf(file, "\n   c╬\\1u╬r = %.1f mm", c);
  }
  // 10. ribs
  if (g.haunch_height <= 0.0f || g.haunch_length <= 0.0f)
    fprintf(file, " \n ╬bStützenrippen\n   t╬\\SR╬r = %4.1f mm", g.column_rib_thickness);
  else
    fprintf(file, " \n ╬bRippen\n   t╬\\RR╬r = %4.1f mm     t╬\\SR╬r = %4.1f mm",
            g.rafter_rib_thickness, g.column_rib_thickness);
  // 11. reduced yield strength
  const Corner_Results_13& c = r.results.corner;
  // One flag is enough for the remark: it is written once for plate, rafter and column together,
  // without saying which part is thicker than 40 mm.
  if (c.plate_thick == 1 || c.rafter_thick == 1 || c.column_thick == 1)
    fputs(" \n   Da die Blechstärke t teilweise > 40 mm \n   ist, wird dort mit einer "
          "abgeminderten \n   Streckgrenze gearbeitet!",
          file);
  // 12. loads
  const Loads_Part_13& l = r.loads;
  fputs(" \n ╬bSchnittgrößen    min M       max M\n", file);
  // Index 0 is the min M load case and index 1 the max M case, matching the column titles above.
  // These are the entered design forces in kN and kNm, so no conversion is needed, unlike for the
  // forces of the end-plate block.
  fprintf(file, "   ╬bStütze╬r  N╬\\d╬r %7.1f kN  %7.1f kN\n", l.column_N[0], l.column_N[1]);
  fprintf(file, "           V╬\\d╬r %7.1f kN  %7.1f kN\n", l.column_V[0], l.column_V[1]);
  fprintf(file, "           M╬\\d╬r %7.1f kNm %7.1f kNm\n", l.column_M[0], l.column_M[1]);
  fprintf(file, "   ╬bRiegel╬r  N╬\\d╬r %7.1f kN  %7.1f kN\n", l.rafter_N[0], l.rafter_N[1]);
  fprintf(file, "           V╬\\d╬r %7.1f kN  %7.1f kN\n", l.rafter_V[0], l.rafter_V[1]);
  fprintf(file, "           M╬\\d╬r %7.1f kNm %7.1f kNm\n", l.rafter_M[0], l.rafter_M[1]);
  // 13., 14. serviceability and elastic limit factor
  const bool preloaded = r.bolts.state == kBoltStateSLV || r.bolts.state == kBoltStateGV;
  // The serviceability check is announced only if it was requested and the bolts are in state SLV
  // or GV. If it was requested with the value 1 but the bolts are in another state, the second
  // line below gives the reason.
  if (g.serviceability_check != 0 && preloaded) {
    fprintf(file, " ╬bMit Gebrauchsfähigkeitsnachweis %s╬\\F╬r=1.35\n", kGlyphGamma);
  } else {
    fputs(" ╬bKein Gebrauchsfähigkeitsnachweis\n", file);
    if (g.serviceability_check == 1) fputs(" ╬b(Schrauben nicht vorgespannt)\n", file);
  }
  fprintf(file, " ╬bFaktor für aufn. el. Grenzmoment %.2f\n", g.elastic_limit_factor);
  return 0;
}

// Make_OLI_13: the output list for the print button and compute-and-view (as Write_OLI_13).
int Make_OLI_13(Nachweis_Record_13* record) { return Write_OLI_13(record); }

// Write_OLI_13: runs the design check again with an error file of its own, writes the header
// page with the data page, then the results text (check status 0) or the problem report.
// Returns 1 when the output list cannot be opened or written completely, else 0.
// Header page of the list; without a haunch the sketch is the one of type 713.
constexpr OLI_Header_Row kHeader_Row = {
    .title = "Rahmenecke mit Stirnplatte", .type_code = 13, .sketch_width = 10.5f,
    .sketch_height = 7.5f, .y_position = 1.4f, .data_page_writer = Write_OLI_Data_Page_13};

// The return value tells only whether the list could be produced. A design check that ends with a
// nonzero status still gives a list, with the problem report in place of the results, and the
// function returns what closing the files reports.
int Write_OLI_13(Nachweis_Record_13* record) {
  if (record == nullptr) return 1;
  // 1.-3.
  OLI_List_Files files;
  if (Open_OLI_List_Files(&files, 0) != 0) return 1;
  // Has to precede everything below: the header reads stiffener and overhang results, the data
  // page may need the designed plate thickness, and the results text reads the warnings left in
  // the NT13_ globals. The run works on the caller's record, so its results change.
  const int status = Nachweis_13(record, files.error_file, nullptr);
  // 4. header
  Name_OLI_Entry(&record->material.entry1);
  // All three entries are named before the header's steel lines and the results text, which both
  // work on the same material part.
  Name_OLI_Entry(&record->material.entry2);
  Name_OLI_Entry(&record->material.entry3);
  const Corner_Results_13& c = record->results.corner;
  OLI_Header header;
  Start_OLI_Header(&header, &kHeader_Row, record);
  Set_OLI_Steel_Lines(&header, &record->material, &record->bolts, record->loads.gamma_M);
  header.subtitle = c.stiffener_needed == 1 ? kSubtitleStiffener : kSubtitlePlain;
  // Written as a negated comparison so that a height that is not a number also selects the sketch
  // without haunch. The type code set from kHeader_Row is overwritten, so this must stay after
  // Start_OLI_Header.
  if (!(record->geometry.haunch_height > 0.0f)) header.type_code = 713;
  header.table_flag = 1;
  header.stiffener_flag = c.stiffener_needed;
  header.projection = c.overhang_position_used;
  Write_OLI_Header_Page(files.list, &header);
  // 5., 6.
  if (status != 0) Write_OLI_Problem_Report(files.list, files.error_file);
  else Write_OLI_Results_13(files.list, record);
  // Closes the text section still open at this point: Write_OLI_Results_13 starts its last section
  // with #SHOWTABLE and leaves the end mark to its caller.
  fputs("#END_OF_TEXT\n", files.list);
  return Close_OLI_List_Files(&files);
}

namespace {

// One material block: heading with name, E and G, then the two yield strengths.
void Write_Material(FILE* file, const char* heading, const Material_Entry& e) {
  // The heading is itself the format string, so each one passed in must hold exactly one %s and
  // two floating-point fields, in the order name, E, G. It ends without a line break; the break
  // follows the second yield strength.
  fprintf(file, heading, e.name, e.E, e.G);
  fprintf(file, "   f╬\\y,k╬r =%7.1f N/mm╬/2╬r", e.fy);
  fprintf(file, "   f╬\\y,kt╬r =%7.1f N/mm╬/2╬r\n", e.fy_thick);
}

constexpr char kHeadSteel[] = " ╬bStahl:           %s \n  ╬r E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r";
constexpr char kHeadRafterColumn[] =
    " ╬bRiegel/Stütze:    %s \n  ╬r E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r";
constexpr char kHeadPlate[] = " ╬bStirnplatte:      %s \n ╬r  E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r";
constexpr char kHeadRafter[] = " ╬bRiegel:           %s \n  ╬r E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r";
constexpr char kHeadColumn[] = " ╬bStütze:           %s \n ╬r  E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r";

// Weld lines of the results: ≥, a (mm), arrow, stress glyph, stress, sign, σ, limit; then the
// utilisation line, which raises max_ratio.
constexpr char kWeldTau[] =
    "   a╬\\w╬r  %s %2.0f mm  %s   ╬b%s╬\\w╬r╬b = %5.2f╬r╬b kN/cm╬/2╬r╬b %s %s╬\\w,R,d╬r╬b = %5.2f "
    "kN/cm╬/2╬r";
constexpr char kWeldW1V[] =
    "   a╬\\w1╬r %s %2.0f mm  %s ╬b%s╬\\w,v╬r╬b = %5.2f kN/cm╬/2╬r╬b %s %s╬\\w,R,d╬r╬b = %5.2f "
    "kN/cm╬/2╬r";
constexpr char kWeldW2V[] =
    "   a╬\\w2╬r %s %2.0f mm  %s ╬b%s╬\\w,v╬r╬b = %5.2f kN/cm╬/2╬r╬b %s %s╬\\w,R,d╬r╬b = %5.2f "
    "kN/cm╬/2╬r";
constexpr char kWeldWeb[] =
    "   a╬\\s╬r  %s %2.0f mm  %s   ╬b%s╬\\w╬r╬b = %5.2f kN/cm╬/2╬r╬b %s %s╬\\w,R,d╬r╬b = %5.2f "
    "kN/cm╬/2╬r";
constexpr char kWeldFlange[] =
    "   a╬\\F╬r  %s %2.0f mm  %s ╬b%s╬\\w,v╬r╬b = %5.2f kN/cm╬/2╬r╬b %s %s╬\\w,R,d╬r╬b = %5.2f "
    "kN/cm╬/2╬r";
constexpr char kWeldColumnRibW2[] =
    "   a╬\\w2╬r %s %2.0f mm  %s ╬b%s╬\\w╬r╬b = %5.2f kN/cm╬/2╬r╬b %s %s╬\\w,R,d╬r╬b = %5.2f "
    "kN/cm╬/2  ╬r";
constexpr char kWeldW2[] =
    "   a╬\\w2╬r %s %2.0f mm  %s ╬b%s╬\\w╬r╬b = %5.2f kN/cm╬/2╬r╬b %s %s╬\\w,R,d╬r╬b = %5.2f "
    "kN/cm╬/2╬r";
constexpr char kWeldW3[] =
    "   a╬\\w3╬r %s %2.0f mm  %s ╬b%s╬\\w╬r╬b = %5.2f kN/cm╬/2╬r╬b %s %s╬\\w,R,d╬r╬b = %5.2f "
    "kN/cm╬/2╬r";

// Every format passed here must take the same eight arguments in the same order: sign, a, arrow,
// glyph, stress, relation sign, sigma, limit. A text with a different field order would make
// fprintf read the wrong types. The call also updates max_ratio, so all weld lines have to be
// written before the maximum is printed.
void Weld(FILE* file, Corner_Results_13& c, const char* format, float a, const char* glyph,
          float stress, float limit) {
  fprintf(file, format, kGlyphGreaterEqual, a, Arrow(), glyph, stress, LE(stress, limit),
          kGlyphSigma, limit);
  Write_OLI_Utilisation_Line(file, &c.max_ratio, stress, limit);
}

// The warning lines of the corner's load cases whose given forces do not balance: the panel
// shear from the rafter's forces and the one from the column shear entered (NT13_Panel_Balance),
// the larger of which the panel was checked with.
void Write_Balance_Warnings(FILE* file) {
  // Index 0 is min M, index 1 max M, in step with the arrays of NT13_Panel_Balance. Amounts are
  // printed without sign, so two forces of opposite direction show up as equal numbers here.
  static constexpr const char* kCaseName[2] = {"min M", "max M"};
  for (int k = 0; k < 2; ++k) {
    if (NT13_Panel_Balance.unbalanced[k] != 1) continue;
    fprintf(file,
            "   ╬bAchtung, Schnittgrößen (%s) nicht im Gleichgewicht!╬r\n"
            "   T aus Riegel = %.1f kN, T aus Stützenquerkraft = %.1f kN\n",
            kCaseName[k], fabs(NT13_Panel_Balance.T_rafter[k]),
            fabs(NT13_Panel_Balance.T_column[k]));
  }
}

// The second test lets a value that is not a number through, which the plain comparison would
// drop. Once stored it stays, because no number compares greater than it, and the verdict can then
// treat the run as not fulfilled. A build option that assumes there are no such values would
// remove this protection.
void Raise(float* maximum, float value) {
  if (value > *maximum || value != value) *maximum = value;
}

// Only prints: unlike Weld, it leaves max_ratio untouched. Both format strings take thickness and
// ratio in the same order and differ in the closing sign.
void Rib_Line(FILE* file, float thickness, float ratio) {
  fprintf(file,
          ratio > 1.0f ? "   Rippenblech mit t =%3.0f mm ╬b                                 ==> "
                         "Ausnutzung = %4.3f > 1\n"
                       : "   Rippenblech mit t =%3.0f mm ╬b                                 ==> "
                         "Ausnutzung = %4.3f < 1\n",
          thickness, ratio);
}

// One weld-problem line by the slot's value.
void Problem(FILE* file, int value, const char* limit_text, const char* design_text) {
  // Slot value 1 means the limiting weld size was exceeded, 2 that the weld could not be designed.
  // Any other value, 0 included, prints nothing.
  if (value == 1) fputs(limit_text, file);
  else if (value == 2) fputs(design_text, file);
}

}  // namespace

// Write_OLI_Results_13: everything after the header page: materials, column web panel, the
// end-plate connection with its blocks, the serviceability comparison, the weld sketch and
// the weld checks, the warnings and weld problems of the run, the maximum utilisation, the
// verdict and the construction defects. Raises (and may clamp) max_ratio of the record.
// Returns 1 without file or record, else 0.
int Write_OLI_Results_13(FILE* file, Nachweis_Record_13* record) {
  // The record must be the one the latest design run worked on, because the warnings, weld
  // problems and panel balance come from globals and not from the record. max_ratio enters with
  // the value that run left and is only raised until step 9, where it may be clamped.
  if (file == nullptr || record == nullptr) return 1;
  Nachweis_Record_13& r = *record;
  const Geometry_Part_13& g = r.geometry;
  const Material_Part& m = r.material;
  Corner_Results_13& c = r.results.corner;
  const int p = g.overhang_position;

  // 1. Materials.
  fputs(" ╬bMaterialdaten\n", file);
  const bool one_steel = Grades_All_Equal(m);
  // Equal grades are merged into fewer blocks: one for all three, or rafter and column together
  // with the plate apart. Where only the plate shares a grade with the rafter or the column, three
  // separate blocks are still printed.
  if (one_steel) {
    Write_Material(file, kHeadSteel, m.entry1);
  } else if (m.entry1.grade == m.entry2.grade) {
    Write_Material(file, kHeadRafterColumn, m.entry1);
    Write_Material(file, kHeadPlate, m.entry3);
  } else {
    Write_Material(file, kHeadRafter, m.entry1);
    Write_Material(file, kHeadColumn, m.entry2);
    Write_Material(file, kHeadPlate, m.entry3);
  }

  // 2. Column web panel.
  if (c.stiffener_needed == 1) {
    fputs(" ╬bBeulsteife\n", file);
    fprintf(file,
            "   Schubkraft T = %.1f kN  %s (abzgl. zul. Schubfeldkraft) Steifendruckkraft D = %.1f "
            "kN\n",
            c.panel_force, Arrow(), c.stiffener_force);
    float b_t = c.stiffener_b_t;
    // Half of flange width less web thickness is the room on one side of the web. With b1 = 300
    // and t3 = 10 that is 145 mm, so a required width of 200 mm is shared by both sides as 100 mm
    // each.
    if (c.stiffener_width > (g.column_b1 - g.column_t3) / 2.0f) {
      fprintf(file, "   Breite der Steifen  %s %.1f mm (beidseitig)", kGlyphGreaterEqual,
              c.stiffener_width / 2.0f);
      fprintf(file, "   erf. Dicke der Steifen %s %.1f mm\n", kGlyphGreaterEqual,
              c.stiffener_thickness);
      // The slenderness shown has to match the halved width: 100 mm by 10 mm gives b/t = 10. A
      // thickness of 0 would divide by zero, so 999 stands in and lies far above any practical
      // limit.
      b_t = c.stiffener_thickness > 0.0f ? (c.stiffener_width / 2.0f) / c.stiffener_thickness
                                         : 999.0f;
    } else {
      fprintf(file, "   Breite der Steife = %.1f mm", c.stiffener_width);
      fprintf(file, "   erf. Dicke der Steife %s %.1f mm\n", kGlyphGreaterEqual,
              c.stiffener_thickness);
    }
    fprintf(file, "   vorh(b/t) = %.2f %s grenz(b/t) = %.2f", b_t, LE(b_t, c.stiffener_b_t_limit),
            c.stiffener_b_t_limit);
    fprintf(file, "                    %s  ╬b%s = %.2f  %s  %s╬\\R,d╬r╬b = %.2f kN/cm╬/2\n",
            Arrow(), kGlyphSigma, c.stiffener_stress, kGlyphLessEqual, kGlyphSigma,
            c.stiffener_fyd);
    if (c.stiffener_b_t > c.stiffener_b_t_limit)
      fputs("   Achtung, das zulässige b/t-Verhältnis wird überschritten\n", file);
    Write_Balance_Warnings(file);
  } else {
    fputs(" ╬bSchubfeld\n", file);
    fprintf(file, "   Geometrie: a = %.0f mm   b = %.0f mm   ", c.panel_width, c.panel_height);
    // A larger thickness used than present means that the web needs a doubler plate. The web
    // thicknesses are in mm, the doubler's in cm, hence the factor 10 in its line only.
    if (c.web_thickness_used > c.web_thickness) {
      fputs("\n", file);
      fprintf(file,
              "   ╬bAchtung, Stegdicke im Schubfeld nicht ausreichend! (erf. t = %.1f > vorh. t = "
              "%.1f mm) <=====╬r",
              c.web_thickness_used, c.web_thickness);
      fprintf(file, "\n   gew. Zusatzblech mit t >= %.1f mm", 10.0f * c.doubler_thickness);
    } else {
      fprintf(file, "╬rvorh. t = %.1f mm╬r ", c.web_thickness);
    }
    fputs(" \n", file);
    fprintf(file, "   Schubfeldbelastung T = %.1f kN   %s  %s = %.2f kN/cm╬/2╬r", c.panel_force,
            Arrow(), kGlyphTau, c.tau_panel);
    // This flag selects the longer proof by plate buckling: k_tau and sigma_e give the ideal shear
    // stress, followed by slenderness, reduction factor and resistance. With k_tau = 8.00 and
    // sigma_e = 20.0 the product is 160.00 kN/cm². All values are printed as stored. Without the
    // flag only the plain ratio against tau_R,d appears.
    if (c.panel_overloaded == 1) {
      fputs(" \n", file);
      fprintf(file,
              "   k╬\\%s╬r  = %5.2f  %s╬\\e╬r = %.1f kN/cm╬/2╬r  %s %s╬\\Pi╬r = k╬\\%s╬r*%s╬\\e╬r "
              "=%8.2f kN/cm╬/2\n",
              kGlyphTau, c.k_tau, kGlyphSigma, c.sigma_e, Arrow(), kGlyphTau, kGlyphTau,
              kGlyphSigma, c.tau_PI);
      fprintf(file,
              "   ╬^%s╬r╬\\P%s╬r = %5.2f    %s   %s╬\\%s╬r  = %4.2f   %s   %s╬\\P,R,d╬r = %5.2f "
              "kN/cm╬/2╬r",
              kGlyphLambda, kGlyphTau, c.lambda_P, Arrow(), kGlyphKappa, kGlyphTau, c.kappa_tau,
              Arrow(), kGlyphTau, c.tau_resistance);
      fprintf(file, "  %s  ╬bAusnutzung %s/%s╬\\P,R,d╬r╬b = %.3f %s 1╬r\n", Arrow(), kGlyphTau,
              kGlyphTau, c.panel_ratio, LE(c.panel_ratio, 1.0f));
    } else {
      fprintf(file, "                  ╬bAusnutzung %s/%s╬\\R,d╬r╬b = %.3f %s 1╬r\n", kGlyphTau,
              kGlyphTau, c.panel_ratio, LE(c.panel_ratio, 1.0f));
      if (g.buckling_stiffener == 1)
        fprintf(file, "    %s  ╬bkeine zusätzliche Aussteifung des Stützenstegs erforderlich\n",
                Arrow());
    }
    Write_Balance_Warnings(file);
    if (!one_steel) fputs(" \n \n \n \n \n \n \n \n \n \n \n \n \n", file);
  }

  // 3. End-plate connection.
  fputs(" \n ╬bStirnplattenstoß\n", file);
  const bool four = g.four_bolts_per_row == 1;
  const char* sketch;
  // The file name encodes bolts per row and overhang: 313 for four bolts and 213 otherwise, with u
  // for bottom and b for both. The case without overhang does not follow this pattern and uses 113
  // and 413.
  switch (p) {
    case kOverhangBottom_13: sketch = four ? "TRMOI313u.OCM" : "TRMOI213u.OCM"; break;
    case kOverhangTop_13: sketch = four ? "TRMOI313.OCM" : "TRMOI213.OCM"; break;
    case kOverhangBoth_13: sketch = four ? "TRMOI313b.OCM" : "TRMOI213b.OCM"; break;
    default: sketch = four ? "TRMOI113.OCM" : "TRMOI413.OCM"; break;
  }
  const End_Plate_Results& b = Block(r);
  // The plate utilisations go in through Raise because the callback below only prints them.
  // Leaving these calls out would let an overloaded plate pass the verdict at the end.
  Raise(&c.max_ratio, b.ratio_MyA1);
  Raise(&c.max_ratio, b.ratio_MyA2);
  Raise(&c.max_ratio, b.ratio_VzA);
  // The callback sets NT13_Plate_Wider and NT13_e3_State, which steps 11 and 12 read. The sketch
  // therefore cannot be moved behind the verdict without that step seeing the values of an earlier
  // list.
  Write_OLI_Sketch_With_Text(file, sketch, 5.0, 5.0, -0.35, -0.35, Write_OLI_Section_Forces_13,
                             record);
  constexpr char kProjecting[] = "TRMOS624.OCM";
  constexpr char kFlush[] = "TRMOS724.OCM";
  constexpr char kBlank[] = "       \n\n";
  // Sketch first, then the text that stands beside it. The two lambdas differ only in the end they
  // describe and capture the file and record by reference, so they are usable only inside this
  // function.
  auto top = [&](const char* picture, double height, double y_after) {
    Write_OLI_Sketch_At(file, picture, 4.5, height, 0.0, -0.5, y_after);
    Write_OLI_Moment_Top_13(file, record);
  };
  auto bottom = [&](const char* picture, double height, double y_after) {
    Write_OLI_Sketch_At(file, picture, 4.5, height, 0.0, -0.5, y_after);
    Write_OLI_Moment_Bottom_13(file, record);
  };
  // Both ends look alike when both or neither project, so one picture serves twice. With a single
  // overhang the projecting picture goes to the projecting end and the flush one to the other, in
  // line with the flush test in Write_Moment_End.
  if (p == kOverhangBoth_13 || p == kOverhangNone_13) {
    const char* picture = p == kOverhangBoth_13 ? kProjecting : kFlush;
    fputs(kBlank, file);
    top(picture, 2.6, 0.0);
    bottom(picture, 2.6, 0.0);
    fputs(kBlank, file);
  } else if (p == kOverhangTop_13) {
    top(kProjecting, 2.8, 0.0);
    bottom(kFlush, 2.6, 0.0);
  } else {
    top(kFlush, 2.8, -1.0);
    fputs(kBlank, file);
    bottom(kProjecting, 2.6, 0.0);
    fputs(kBlank, file);
  }

  // 4. Serviceability comparison.
  const int s = r.bolts.state != kBoltStateSL ? g.serviceability_check : 0;
  // The capacities are in kNcm and need 0.01, while the typified moments are already in kNm and go
  // in unchanged. With bolts in state SL the mode s is 0, so the serviceability moment is left out
  // of the line and cannot become governing below.
  Write_OLI_Typified_Moments_13(0.01f * b.top.M_yr, 0.01f * b.M_el_d, b.typified_moment_top, 1, s,
                                file);
  Write_OLI_Typified_Moments_13(0.01f * b.bottom.M_yr, 0.01f * b.M_el_d, b.typified_moment_bottom,
                                2, s, file);
  if (s == 1 && (b.typified_moment_top < 0.01f * b.top.M_yr ||
                 b.typified_moment_bottom < 0.01f * b.bottom.M_yr))
    fputs("\n      ╬bGebrauchsfähigkeitsnachweis wird maßgebend!\n", file);

  // 5. Weld sketch.
  int k;
  // k picks the additional weld sketch and the weld checks: 1 none, 2 and 3 a doubler plate, 4 and
  // 5 a diagonal stiffener, the first of each pair with haunch. The stiffener takes precedence and
  // needs both the option and a first panel ratio above 1. The thickness test is exact, so for k =
  // 1 the used thickness must be an unchanged copy of the present one.
  if (g.buckling_stiffener != 0 && c.panel_ratio_first > 1.0f) k = g.haunch_length > 0.0f ? 4 : 5;
  else if (c.web_thickness == c.web_thickness_used) k = 1;
  else k = g.haunch_length > 0.0f ? 2 : 3;
  const bool haunch = Has_Haunch(g);
  // Indexed by the overhang position, so the letters must follow the enum values: bottom, top,
  // both, none. The range test on the next line keeps any other value from reading outside the
  // array and gives it the letter k.
  const char kSuffix[4] = {'u', 'o', 'b', 'k'};
  const char suffix = p >= 0 && p <= 3 ? kSuffix[p] : 'k';
  // The running text section has to be closed before the graphic block starts. The lines that
  // follow are commands to the list viewer, so their blanks and line breaks are part of the
  // format.
  fputs("#END_OF_TEXT\n#SHOWGRAFIC\n", file);
  fputs(" 1 1 0\n Schweißnähte\n  ╬S(Prinzipskizze)  alle Nähte nicht durchgeschweißt╬r\n 0 0 0\n",
        file);
  fputs("-1\n", file);
  const double y = haunch ? 8.0 : 7.0;
  fputs(haunch ? "0 21.0 0 8.0\n" : "0 21.0 0 7.0\n", file);
  // The first digit is 1 with a haunch and 2 without: a haunched corner with bottom overhang loads
  // TRMO_113u.OCM. The doubled percent signs leave a literal %FONT% in the list.
  fprintf(file, "27 0 %.1f %%FONT%%\\TRMO_%d13%c.OCM\n", y, haunch ? 1 : 2, suffix);
  if (k > 1) {
    const double x = k == 2 ? 11.25 : (k == 4 ? 12.0 : 10.0);
    // The second picture's number follows from k: 2 gives 313, 3 gives 413, 4 gives 513 and 5
    // gives 613. It is placed beside the first one at the same height y, with x chosen per k.
    // Renumbering k would therefore also change which files are loaded.
    fprintf(file, "27 %.1f %.1f %%FONT%%\\TRMO_%3d%c.OCM\n", x, y, 100 * k + 113, suffix);
  }
  fputs("-1\n", file);
  fputs("\n#SHOWTABLE\n 1 0 0\n Nachweis\n 0 0 -1 -1\n", file);

  // 6. Weld checks.
  fprintf(file, " ╬bSchweißnahtgüten\n   Stirnplatte/Riegel     %s        Stütze %s \n",
          c.weld_material == 1 ? m.entry1.name : m.entry3.name, m.entry2.name);
  if (k == 2 || k == 3) {
    // A second weld size above zero means doubler plates on both sides. Each then carries half the
    // force, so 400 kN is printed as T = 200.0 kN, while the thickness applies to each plate.
    const bool both = c.panel_weld_a[1] > 0.0f;
    fprintf(file, " ╬bAnschluss Schubblech%smit umlaufender Kehlnaht\n", both ? " (beidseitig) " : " ");
    fprintf(file, "   Bemessungsgröße   T = %.1f kN", c.doubler_force * (both ? 0.5f : 1.0f));
    fprintf(file, "   Blechdicke Zusatzblech d >= %.1f mm\n", 10.0f * c.doubler_thickness);
    Weld(file, c, kWeldTau, c.panel_weld_a[0], kGlyphTau, c.panel_weld_stress[0],
         c.weld_limit_column);
  } else if (k == 4 || k == 5) {
    fputs(" ╬bAnschluss Beulfelddiagonale mit Kehlnaht\n", file);
    // The factor 0.05 combines one half with the change from mm to cm: b1 = 300 and t3 = 10 give
    // 0.05 * 250 = 12.5 cm of weld.
    const double l_w1 = 0.05 * (g.column_b1 - 5.0 * g.column_t3);
    // The diagonal of the panel by Pythagoras, with rafter depth plus haunch as one side and
    // column depth as the other. Sides of 400 and 300 mm give 500 mm; less twice a 5 mm weld and
    // converted to cm, l_w2 is 49.0 cm. Without a haunch the height must be 0 for this to hold.
    const double diagonal = sqrt(pow(g.rafter_b3 + g.haunch_height, 2.0) + pow(g.column_b3, 2.0));
    const double l_w2 = 0.1 * (diagonal - 2.0 * c.panel_weld_a[1]);
    fprintf(file,
            "   Bemessungsgrößen D = %.1f kN   F╬\\1╬r = %.1f kN   l╬\\w1╬r = %.1f cm   F╬\\2╬r = "
            "%.1f kN   l╬\\w2╬r = %.1f cm\n",
            c.stiffener_force, c.stiffener_weld_values[0], l_w1, c.stiffener_weld_values[1], l_w2);
    Weld(file, c, kWeldW1V, c.panel_weld_a[0], kGlyphSigma, c.panel_weld_stress[0],
         c.weld_limit_column);
    Weld(file, c, kWeldW2V, c.panel_weld_a[1], kGlyphTau, c.panel_weld_stress[1],
         c.weld_limit_column);
  }
  fputs(" ╬bAnschluss Riegelsteg - Stirnplatte mit Doppelkehlnaht\n", file);
  fprintf(file, "   Bemessungsgröße   V = %.1f kN\n", c.rafter_V_min);
  // Welds on the rafter side are checked against weld_limit_rafter, those on the column side
  // against weld_limit_column. The two can differ when the steels differ, so a new weld line needs
  // the limit of the part it joins.
  Weld(file, c, kWeldWeb, c.web_weld_a, kGlyphTau, c.web_weld_stress, c.weld_limit_rafter);
  fputs(" ╬bAnschluss Riegelflansche - Stirnplatte mit Doppelkehlnähten\n", file);
  fprintf(file, "   Bemessungsgrößen F╬\\d╬r = %.1f kN    F╬\\z╬r = %.1f kN",
          fabsf(c.flange_force_bottom), fabsf(c.flange_force_top_signed));
  // The deviation force U exists only with a haunch force; a value of zero drops it from the line,
  // and the line break follows in either case.
  if (fabsf(c.haunch_force_min) > 0.0f) fprintf(file, "   U = %.1f kN", fabsf(c.haunch_force_min));
  fputs("\n", file);
  Weld(file, c, kWeldFlange, c.flange_weld_a, kGlyphSigma, c.flange_weld_stress,
       c.weld_limit_rafter);
  fputs(" ╬bAbmessung der Stielrippen / Anschluss mit Doppelkehlnähten\n", file);
  fprintf(file,
          "   Bemessungsgrößen: F╬\\d╬r = %5.1f kN   F╬\\z╬r = %5.1f kN   redF = %5.1f kN\n      "
          "               F╬\\1╬r = %5.1f kN   F╬\\2╬r = %5.1f kN   F╬\\3╬r   = %5.1f kN\n",
          fabsf(c.flange_force_bottom), fabsf(c.flange_force_top_signed), c.column_rib_force,
          c.column_rib_weld_force[0], c.column_rib_weld_force[1], c.column_rib_weld_force[2]);
  Rib_Line(file, c.column_rib_thickness_used, c.column_rib_ratio);
  Weld(file, c, kWeldW1V, c.column_rib_weld_a[0], kGlyphSigma, c.column_rib_weld_stress[0],
       c.weld_limit_column);
  Weld(file, c, kWeldColumnRibW2, c.column_rib_weld_a[1], kGlyphTau, c.column_rib_weld_stress[1],
       c.weld_limit_column);
  // Rafter ribs are reported only with a complete haunch. They have three weld lines against the
  // column rib's two, each raising max_ratio, so skipping the block also keeps stale rib values
  // out of the maximum.
  if (haunch) {
    fputs(" ╬bAbmessung der Riegelrippen / Anschluss mit Doppelkehlnähten\n", file);
    fprintf(file,
            "   Bemessungsgrößen: F  = %5.1f kN   redF = %5.1f kN\n                     F╬\\1╬r = "
            "%5.1f kN   F╬\\2╬r   = %5.1f kN   F╬\\3╬r = %5.1f kN\n",
            fabsf(c.haunch_force_max), c.rafter_rib_force, c.rafter_rib_weld_force[0],
            c.rafter_rib_weld_force[1], c.rafter_rib_weld_force[2]);
    Rib_Line(file, c.rafter_rib_thickness_used, c.rafter_rib_ratio);
    Weld(file, c, kWeldW1V, c.rafter_rib_weld_a[0], kGlyphSigma, c.rafter_rib_weld_stress[0],
         c.weld_limit_rafter);
    Weld(file, c, kWeldW2, c.rafter_rib_weld_a[1], kGlyphTau, c.rafter_rib_weld_stress[1],
         c.weld_limit_rafter);
    Weld(file, c, kWeldW3, c.rafter_rib_weld_a[2], kGlyphTau, c.rafter_rib_weld_stress[2],
         c.weld_limit_rafter);
  }

  // 7. Warnings of the design run.
  const NT13_Warnings_Record& w = NT13_Warnings;
  // This warning is advice about the construction rule only: it is not among the causes collected
  // in `flag` further down and does not affect the verdict.
  if (w.flange_too_thin == 1)
    fprintf(file,
            "\n ╬bAchtung, Stützenflansch ist zu dünn (Konstruktionsrichtlinie gemäß DASt-Ringbuch "
            "wird verletzt)!\n ╬bDie Flanschdicke (t1s = %.1f mm) sollte größer als die halbe "
            "Stirnplattendicke sein (tK = %.1f mm)!\n",
            g.column_t1, g.end_plate_thickness);
  if (w.plate_at_maximum == 1) {
    fputs("\n ╬bAchtung, die Schnittgrößen können von der Rahmenecke nicht aufgenommen werden. \n "
          "╬bDie maximale Stirnplattendicke von 60 mm wurde erreicht.",
          file);
    fputs("\n ╬bEventuell liegt ein Versagen der Schrauben oder des Riegelflansches vor!\n", file);
  }
  if (w.c1_too_small == 1)
    fputs("\n ╬bAchtung, die Schnittgrößen können von der Rahmenecke nicht aufgenommen werden (Maß "
          "c1 zu klein)! \n",
          file);
  if (w.top_flange_overloaded == 1)
    fputs("\n ╬bAchtung, die Kraft im oberen Riegelflansch ist zu groß ! \n", file);
  if (w.bottom_flange_overloaded == 1)
    fputs("\n ╬bAchtung, die Kraft im unteren Riegelflansch ist zu groß ! \n", file);

  // 8. Weld-design problems.
  const int* slot = NT13_Weld_Problems;
  int weld_problem = 0;
  // Slot 0 is not looked at, and the second bound keeps the loop inside the array if it is
  // shorter. Any nonzero slot counts, including those without a text of their own below, and
  // suppresses both the maximum utilisation and the positive verdict.
  for (int i = 1; i <= 24 && i < kWeldProblemSlots_13; ++i)
    if (slot[i] != 0) weld_problem = 1;
  if (weld_problem == 1) {
    fputs("\n ╬bAchtung, es traten an folgenden Punkten Probleme bei der Schweißnahtberechnung "
          "auf: \n\n",
          file);
    if (slot[1] + slot[2] + slot[3] > 0)
      for (int i = 1; i <= 3; ++i)
        Problem(file, slot[i], "  ╬bGrenznahtdicke am Schubfeld überschritten\n",
                "  ╬bSchweißnaht am Schubfeld nicht bemessbar\n");
    Problem(file, slot[4], "  ╬bGrenznahtdicke am Riegelsteg überschritten\n",
            "  ╬bSchweißnaht am Riegelsteg nicht bemessbar\n");
    Problem(file, slot[5], "  ╬bGrenznahtdicke am Obergurt des Riegels überschritten\n",
            "  ╬bObergurtnaht am Riegel nicht bemessbar\n");
    Problem(file, slot[6], "  ╬bGrenznahtdicke am Untergurt des Riegels überschritten\n",
            "  ╬bUntergurtnaht am Riegel nicht bemessbar\n");
    // Slots 6 and 7 share the same texts for the bottom flange, so the second is reported only if
    // the first is clear. In the same way the general flange slots 8 and 9 give way to the more
    // specific messages of 5 and 6.
    if (slot[6] == 0)
      Problem(file, slot[7], "  ╬bGrenznahtdicke am Untergurt des Riegels überschritten\n",
              "  ╬bUntergurtnaht am Riegel nicht bemessbar\n");
    if (slot[5] == 0 && slot[6] == 0)
      for (int i = 8; i <= 9; ++i)
        Problem(file, slot[i], "  ╬bGrenznahtdicke am Riegelflansch überschritten\n",
                "  ╬bSchweißnaht am Riegelflansch nicht bemessbar\n");
    Problem(file, slot[11], "  ╬bGrenznahtdicke an Beulsteife überschritten\n",
            "  ╬bNaht an Beulsteife nicht bemessbar\n");
    if (slot[12] + slot[13] + slot[14] + slot[15] > 0)
      for (int i = 12; i <= 15; ++i)
        Problem(file, slot[i], "  ╬bGrenznahtdicke bei Rippenbemessung überschritten\n",
                "  ╬bSchweißnaht bei Rippenbemessung nicht bemessbar\n");
    Problem(file, slot[16], "  ╬bGrenznahtdicke Stützenrippe überschritten\n",
            "  ╬bNaht an Stützenrippe nicht bemessbar\n");
    Problem(file, slot[17], "  ╬bGrenznahtdicke Riegelrippe überschritten\n",
            "  ╬bNaht an Riegelrippe nicht bemessbar\n");
  }

  // 9. Maximum utilisation.
  if (c.max_ratio > 1.0f && c.max_ratio < kUtilisationTolerance) c.max_ratio = 1.0f;
  // Collects the causes that make the maximum utilisation meaningless, in which case its line is
  // left out. The clamp just above must come first: 1.003 becomes 1.0 in the record and is printed
  // as 1.00, while 1.005 stays and fails.
  const bool flag = w.plate_at_maximum == 1 || w.c1_too_small == 1 ||
                    w.top_flange_overloaded == 1 || w.bottom_flange_overloaded == 1 ||
                    weld_problem == 1;
  if (!flag)
    fprintf(file, " \n ╬bMaximale Ausnutzung = %5.2f  %s  1 ", c.max_ratio, LE(c.max_ratio, 1.0f));

  // 10. Load-case warnings.
  if (c.min_case_tension == 1 || c.max_case_tension == 1) {
    fputs(" \n", file);
    if (c.min_case_tension == 1)
      fputs(" \n ╬bAchtung, unzulässiger Lastfall minM!  ╬bDer Riegelquerschnitt ist überzogen.\n",
            file);
    if (c.max_case_tension == 1)
      fputs(" \n ╬bAchtung, unzulässiger Lastfall maxM!  ╬bDer Riegelquerschnitt ist überzogen.\n",
            file);
    fputs(" \n", file);
  }

  // 11. Verdict. A utilisation that is not a number counts as not fulfilled.
  const bool not_a_number = c.max_ratio != c.max_ratio;
  // With a plate wider than the column flange no positive verdict is given; only a failed
  // utilisation is reported in the last branch, and the defect itself follows in step 12. That
  // branch can test against 1.0 because the clamp has already removed the values within the
  // tolerance.
  if (NT13_Plate_Wider == 0) {
    // The extra test is needed because a value that is not a number fails every comparison and
    // would otherwise run on to the positive verdict. The shorter wording is for flagged runs,
    // where no utilisation stands in front for the arrow to refer to.
    if (c.max_ratio >= kUtilisationTolerance || not_a_number) {
      fputs(flag ? " \n ╬b Nachweis nicht erfüllt!" : " ╬b ==> Nachweis nicht erfüllt!", file);
    } else if (flag) {
      // Here the utilisation is within the limit but a warning is set. An overloaded flange still
      // gives a negative verdict; for the other causes the line ends without one and the warnings
      // above stand for themselves.
      fputs(w.top_flange_overloaded == 1 || w.bottom_flange_overloaded == 1
                ? " ╬b ==> Nachweis nicht erfüllt!"
                : " \n",
            file);
    } else if (c.min_case_tension != 1 && c.max_case_tension != 1) {
      fputs(" ╬b ==> Nachweis erfüllt!", file);
    }
    // The remark limits the verdict to a corner with the doubler plate added. It needs a maximum
    // strictly below 1, so a value clamped to exactly 1.0 does not get it.
    if (c.web_thickness_used > c.web_thickness && c.max_ratio < 1.0f && c.stiffener_needed == 0 &&
        weld_problem == 0)
      fputs("\n (unter Berücksichtigung der Stegblechverstärkung am Stützenkopf)\n", file);
    else fputs(" \n", file);
  } else if (c.max_ratio > 1.0f || not_a_number) {
    fputs(" ╬b ==> Nachweis nicht erfüllt!", file);
  }

  // 12. Construction defects.
  if (NT13_Plate_Wider != 0 || NT13_e3_State != 0)
    fputs(" \n\n ╬bAchtung, es treten folgende konstruktive Mängel auf:", file);
  if (NT13_Plate_Wider != 0)
    fputs(" \n ╬bDie Stützenflanschbreite ist zu klein ╬b  ==>  Vermaßung und Breite der "
          "Stirnplatte prüfen!\n",
          file);
  // Matches the upper limit of 20 plate thicknesses set in Write_OLI_Section_Forces_13, which has
  // already printed the actual figures; here the defect is stated with its remedy, a further bolt
  // row.
  if (NT13_e3_State == 1) {
    fputs(" \n ╬bGemäß DIN 18800, Teil 1, Tabelle 7 ist der Schraubenabstand e3 (ez) zu groß! Zur "
          "Sicherstellung",
          file);
    fputs(" \n ╬bdes Korrosionsschutzes ist eine zusätzliche horizontale Schraubenreihe "
          "einzubauen.\n",
          file);
  }
  if (NT13_e3_State == -1 && NT13_Height_Warning == 0)
    fputs(" \n ╬bDer Schraubenabstand e3 ist zu klein!\n", file);
  // Depends on the flag that also holds back the message box, not on NT13_e3_State. The flag lasts
  // for the design run, so the defect appears even if the box was shown in an earlier call.
  if (NT13_Height_Warning > 0)
    fputs(" \n ╬bDie Trägerhöhe ist zu klein für den gewählten Schraubendurchmesser bzw. "
          "Randabstand!\n",
          file);
  return 0;
}
