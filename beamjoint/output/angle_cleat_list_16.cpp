/*
 * Writes the printed list for a secondary beam joined on the right of the main beam by angle
 * cleats. A constant description ties together the check, the header values, the data page, the
 * results page and the closing lines for an overload, and the entry functions hand it with the
 * record to the common list writer. The data page prints input from the record, while the results
 * page prints what the check stored in record->results.angle_cleats, so the check must have run
 * before it. The two bolt connections are written through callbacks that receive their data as an
 * untyped pointer.
 */
#include "beamjoint/output/angle_cleat_list_16.h"

#include <cstdio>

#include "beamjoint/design/angle_cleat_design_16.h"
#include "beamjoint/design/typified_beam_end_16.h"
#include "beamjoint/output/oli_header_16.h"
#include "beamjoint/output/oli_list_frame_16.h"
#include "common/frame/file_names.h"
#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "common/steel/units.h"

namespace {

// Size of the header sketch, passed on through Fill_Angle_IW_Header; the two bolt sketches have
// their own size below.
constexpr float kSketchWidth = 6.3f;   // header sketch
constexpr float kSketchHeight = 4.0f;
constexpr double kBoltSketchWidth = 4.0;
constexpr double kBoltSketchHeight = 3.0;
// Stands in place of a profile name when the angle is not a rolled one; the data page prints the
// dimensions right behind it, which the trailing blanks keep apart.
constexpr char kUserAngle[] = "benutzerdef.    ";

// The lines of a notch: its type, depth and length, then the gap, ü and h_o.
void Write_Notch_Lines(FILE* f, const Notch_Block_16& n) {
  // Without a notch, depth and length have no meaning, so only h_o, ü and the gap s are printed
  // and the function ends here.
  if (n.type == 0) {
    fputs(" ╬bKeine Ausklinkung vorhanden╬r\n", f);
    fprintf(f, "   h╬\\o╬r = %.1f mm  ü = %.1f mm  s╬\\W╬r = %.1f mm\n", n.h_o, n.ue, n.s);
    return;
  }
  // Types 1 and 2 are labelled with a diameter and the higher types with a radius. Both values are
  // fixed text, not read from the record, and 8.5 mm is half of 17.0 mm.
  if (n.type <= 2) {
    fprintf(f, " ╬bAusklinkung: Typ IK %d ╬r d = 17.0 mm\n", n.type);
  } else {
    fprintf(f, " ╬bAusklinkung: Typ IK %d ╬r r = 8.5 mm\n", n.type);
  }
  fprintf(f, "   e╬\\T╬r = %.1f mm  a = %.1f mm\n", n.e_o, n.a);
  fprintf(f, "   s╬\\W╬r = %.1f mm  ü = %.1f mm h╬\\o╬r = %.1f mm\n", n.s, n.ue, n.h_o);
}

// The beam end: the notch section with its stresses (or the flange of an unnotched beam), the
// governing limit, and V_d against V_R,d.
void Write_Beam_End(FILE* f, int notch_type, const Angle_IW_Results& o) {
  // These dimensions are held in cm, hence the factor kCmToMm wherever they are printed. Their
  // positions in dims must match the order in which the check fills the array.
  const float t_f = o.dims[5], r_1 = o.dims[7], s = o.dims[6];
  if (notch_type == 0) {
    fprintf(f, "   t╬\\F╬r = %.1f mm╬r    r╬\\1╬r = %.1f mm╬r", kCmToMm * t_f, kCmToMm * r_1);
  } else {
    fputs(" ╬bAusklinkung (Schnitt s - s)\n", f);
    fprintf(f, "   h╬\\1╬r = %.1f mm   t╬\\s╬r = %.1f mm   A = %.1f cm╬/2╬r", kCmToMm * o.h_1,
            kCmToMm * s, o.area);
    // Notch types 1 and 3 leave a T-section, the other types a rectangle. This selects which
    // section values and stresses are printed below.
    const bool t_section = notch_type == 1 || notch_type == 3;
    if (t_section) {
      // The T-section has two different edge distances z_o and z_u and a second static moment for
      // point 1, so it needs more values than the rectangle.
      fprintf(f,
              "   S╬\\y╬r = %.1f cm╬/3╬r   S╬\\y1╬r = %.1f cm╬/3╬r   I = %.1f cm╬/4╬r\n   "
              "z╬\\o╬r = %5.2f cm    z╬\\u╬r = %5.2f cm    %s╬\\o╬r = %5.2f kN/cm╬/2╬r    "
              "max%s = %5.2f kN/cm╬/2╬r\n",
              o.s_y, o.s_y1, o.i_y, o.z_o, o.z_u, kGlyphSigma, o.sigma_o, kGlyphTau, o.tau_max);
      fprintf(f,
              "   %s╬\\1╬r = %6.2f kN/cm╬/2╬r   %s╬\\1╬r = %6.2f kN/cm╬/2╬r   %s╬\\v╬r = %6.2f "
              "kN/cm╬/2╬r",
              kGlyphSigma, o.sigma_1, kGlyphTau, o.tau_1, kGlyphSigma, o.sigma_v);
      // the T-sections' limit stresses carry the raise of 10 %; the rectangles do not
      fprintf(f,
              "\n   Gemäß DIN 18800-1/A1(2.96) dürfen hier die zulässigen Grenzspannungen um "
              "10%s überschritten werden.",
              "%");
    } else {
      // A rectangle has no junction of flange and web, so the stresses at point 1 and the note on
      // the raised limits are left out.
      fprintf(f,
              "   I = %.1f cm╬/4╬r\n   z╬\\o╬r = %5.2f cm    %s╬\\o╬r = %5.2f kN/cm╬/2╬r    "
              "max%s = %5.2f kN/cm╬/2╬r",
              o.i_y, o.z_o, kGlyphSigma, o.sigma_o, kGlyphTau, o.tau_max);
    }
    switch (o.notch_governing) {
      case kBeamEndShearStress_16:
        fprintf(f, " \n   ╬r%s Nachweis max%s╬r wird maßgebend!\n", kGlyphArrow, kGlyphTau);
        break;
      case kBeamEndBending_16:
        fprintf(f, " \n   ╬r%s Nachweis %s╬\\o╬r wird maßgebend!\n", kGlyphArrow, kGlyphSigma);
        break;
      case kBeamEndEquivalent_16:
        fprintf(f, " \n   ╬r%s Nachweis Vergleichsspannung im Punkt 1 wird maßgebend!\n",
                kGlyphArrow);
        break;
      default:
        fprintf(f, " \n   ╬r%s Nachweis max%s╬r an der Stirnplatte wird maßgebend!\n", kGlyphArrow,
                kGlyphTau);
        break;
    }
  }
  // Reached with and without a notch: both cases end with the comparison of the shear force with
  // the resistance of the beam end.
  Write_Beam_End_Utilisation_16(f, o.v_d, o.v_r_notch, o.u_notch);
}

// The text beside the sketch of the connection of the secondary beam to the angles.
int Write_Secondary_Side(FILE* f, void* data) {
  // The pointer must be the Angle_IW_Results given to Write_OLI_Sketch_With_Text_16; the cast
  // cannot detect another type.
  const Angle_IW_Results& o = *static_cast<const Angle_IW_Results*>(data);
  fputs(" ╬bAnschluß Querträger - WINKEL\n", f);
  fprintf(f, "   Länge des Winkels h╬\\wi╬r = %.0f mm\n", o.l_mm);
  // Any column count other than 1 is printed as two columns, and only then is there a horizontal
  // spacing e_x to show.
  if (o.columns == 1) {
    fprintf(f, "   Schraubenanzahl 1x%d  Schrauben (horizontal x vertikal)\n", o.bolts_per_column);
  } else {
    fprintf(f, "   Schraubenanzahl 2x%d  Schrauben (horizontal x vertikal) ", o.bolts_per_column);
    fprintf(f, "mit e╬\\x╬r = %.0f mm\n", o.e_x_mm);
  }
  // A single bolt in the column has no vertical spacing, and its edge distance is half the length
  // of the angle: 80 mm of length gives e_1 = 40 mm.
  if (o.bolts_per_column == 1) {
    fprintf(f, "   w╬\\1╬r = %.0f mm   e╬\\1╬r = %.0f mm \n", o.w_1_mm, 0.5 * o.l_mm);
  } else {
    fprintf(f, "   w╬\\1╬r = %.0f mm   e╬\\1╬r = %.0f mm   e = %.0f mm\n", o.w_1_mm, o.first_row_mm,
            o.e_z_mm);
  }
  fprintf(f, "   Versatzmoment    M = %.1f kNcm\n", o.offset_moment);
  fputs("   Für die Belastbarkeit je Schraube des Winkels gilt: \n", f);
  fprintf(f,
          "   V╬\\a,R,d╬r = %.1f kN   V╬\\lw,R,d╬r = %.1f kN   V╬\\lQ,R,d╬r = %.1f kN  \n    %s "
          "V╬\\R,d╬r = %.1f kN\n",
          o.v_a_qt, o.v_lw_qt, o.v_lq_qt, kGlyphArrow, o.v_r_d_qt);
  // The governing code selects the sentence for the smallest resistance; a code other than the two
  // bearing cases is reported as bolt shear.
  switch (o.qt_governing) {
    case kIwBearingBeamWeb: fputs("   Nachweis Lochleibungsspannungen im Querträger maßgebend!\n", f); break;
    case kIwBearingAngles: fputs("   Nachweis Lochleibungsspannungen in den Winkeln maßgebend!\n", f); break;
    default: fputs("   Nachweis Abscheren maßgebend!\n", f); break;
  }
  // Ratio for one bolt, formed here from the force and the resistance per bolt: 45 kN against 60
  // kN gives 0.750.
  const float u = o.s_d / o.v_r_d_qt;
  // The relation sign is chosen from the unrounded values, so two numbers that look equal at one
  // decimal can still be printed with the sign for exceeded.
  fprintf(f, " ╬bS╬\\d╬r╬b = %.1f kN %s V╬\\R,d╬r╬b = %.1f kN╬r", o.s_d,
          Get_Relation_Sign_LE(o.s_d, o.v_r_d_qt), o.v_r_d_qt);
  fprintf(f, "  %s ╬bAusnutzung S╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f %s 1╬r\n", kGlyphArrow, u,
          Get_Relation_Sign_LE(u, 1.0f));
  return 0;
}

// The text beside the sketch of the connection of the angles to the main beam.
struct Main_Side_Text {
  // Borrowed, not owned. The callback takes a single pointer, and the shear force is in the record
  // and not in the results, so the two are bundled here.
  const Angle_IW_Results* o;
  float v_right;
};
int Write_Main_Side(FILE* f, void* data) {
  const Main_Side_Text& text = *static_cast<const Main_Side_Text*>(data);
  const Angle_IW_Results& o = *text.o;
  fputs(" ╬bAnschluß WINKEL - Hauptträger\n", f);
  // The main beam side has two columns whatever o.columns says, because that count belongs to the
  // secondary beam side.
  fprintf(f, "   Schraubenanzahl 2x%d-Schrauben (horizontal x vertikal)\n", o.bolts_per_column);
  fprintf(f, "   mit w╬\\t╬r = %.0f mm\n", o.w_t_mm);
  fputs("   Für die Belastbarkeit je Schraube am Hauptträgersteg gilt: \n", f);
  fprintf(f,
          "   V╬\\a,R,d╬r = %.1f kN   V╬\\lw,R,d╬r = %.1f kN   V╬\\lH,R,d╬r = %.1f kN  \n    %s "
          "V╬\\R,d╬r = %.1f kN\n",
          o.v_a_ht, o.v_lw_ht, o.v_l_ht, kGlyphArrow, o.v_r_d_ht);
  switch (o.ht_governing) {
    case kIwBearingBeamWeb: fputs("   Nachweis Lochleibungsspannungen im Trägersteg maßgebend!\n", f); break;
    case kIwBearingAngles:
      fputs("   Nachweis Lochleibungsspannungen in den Winkelschenkeln maßgebend!\n", f);
      break;
    default: fputs("   Nachweis Abscheren maßgebend!\n", f); break;
  }
  fprintf(f, "   %s╬/*╬r = %.4f -/cm", kGlyphBeta, o.x_rot);
  fprintf(f, "   %sN╬\\V╬r = %.2f kN   %sN╬\\H╬r = %.2f kN\n", kGlyphSum, o.n_v, kGlyphSum, o.n_h);
  // Here the whole shear force is set against the resistance v_r_ht of the connection, not against
  // the value per bolt printed above as v_r_d_ht. The utilisation is the one stored by the check.
  fprintf(f, " ╬bV╬\\d╬r╬b = %.1f kN %s V╬\\R,d╬r╬b = %.1f kN╬r", text.v_right,
          Get_Relation_Sign_LE(text.v_right, o.v_r_ht), o.v_r_ht);
  fprintf(f, "       %s ╬bAusnutzung V╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f %s 1╬r\n", kGlyphArrow, o.u_ht,
          Get_Relation_Sign_LE(o.u_ht, 1.0f));
  return 0;
}

// Header values of the angle cleats.
void Fill_Angle_IW_Header(OLI_Header_16* h, const Nachweis_Record_16* record) {
  h->title = "GELENKIGER TRÄGERANSCHLUSS - mit Winkelprofil -";
  h->subtitle = Right_Shear_Subtitle_16(record);
  // The notch type forms the hundreds: 23 without a notch, 223 for type 2.
  h->type_code = 100 * record->right_notch.type + 23;
  h->width = kSketchWidth;
  h->height = kSketchHeight;
  h->y_after = 0.0f;  // the data page beside the sketch from its top, as in the end plate's list
  // This list covers a connection on the right only, so the notch type is set for that side alone.
  h->left_present = 0;
  h->right_present = 1;
  h->right_notch_type = record->right_notch.type;
}

// After the problem report of a check that stopped with a utilisation above 1 (the beam end,
// or the bolts that cannot carry the shear): the beam end's utilisation when it is the one
// exceeded, then the failed verdict with the largest utilisation. Nothing when the check found
// none above 1 (the largest is cleared on entry to the check).
void Write_Angle_IW_Overload(FILE* list, const Nachweis_Record_16* record) {
  const Angle_IW_Results& o = record->results.angle_cleats;
  // Leaves before a text block is opened, so a stop for another reason adds nothing to the list.
  if (!Is_Failed_Utilisation(o.max_utilisation)) return;
  Open_OLI_Text_Block(list);
  // With 1.12 at the beam end both this line and the verdict are written. With 0.80 at the beam
  // end and 1.30 elsewhere only the verdict follows, as the beam end is not what failed.
  if (Is_Failed_Utilisation(o.u_notch)) Write_Beam_End_Utilisation_16(list, o.v_d, o.v_r_notch, o.u_notch);
  Write_OLI_Verdict(list, o.max_utilisation);
}

// The entries are positional and must follow the field order of OLI_List_Type_16.
constexpr OLI_List_Type_16 kAngle_IW_List = {
    Nachweis_16_Winkel_IW,         Fill_Angle_IW_Header, Write_OLI_Angle_IW_Data_Page_16,
    Write_OLI_Angle_IW_Results_16, nullptr,              Write_Angle_IW_Overload,
};

}  // namespace

int Write_OLI_Angle_IW_Data_Page_16(FILE* f, void* user_data) {
  // The callback signature is untyped; the caller must pass the complete record, since beams,
  // notch, angle and shear force are all read from it.
  const Nachweis_Record_16& r = *static_cast<const Nachweis_Record_16*>(user_data);
  fprintf(f, " ╬bHauptträger:╬r %s    h = %5.1f mm    b = %5.1f mm\n ╬bQuerträger:╬r  %s    h = %5.1f mm\n",
          List_Beam_Name_16(r.main_beam), r.main_beam.h, r.main_beam.b, List_Beam_Name_16(r.right_beam),
          r.right_beam.h);
  Write_Notch_Lines(f, r.right_notch);
  const Cleat_Block_16& w = r.right_cleat;
  // A rolled angle is identified by its name alone. Other angles get the fixed label and their
  // three dimensions, padded to three places: 100, 65 and 9 appear as L100x 65x  9.
  if (w.kind == kAngleRolled_16) {
    fprintf(f, " ╬bWinkel      Profil:╬r %s", w.name);
  } else {
    fprintf(f, " ╬bWinkel      Profil:╬r %s", kUserAngle);
    fprintf(f, "L%3.0fx%3.0fx%3.0f\n", w.a, w.b, w.s);
  }
  fprintf(f, " \n ╬bQuerkraft:╬r V╬\\d╬r = %.1f kN\n", r.v_right);
  return 0;
}

int Write_OLI_Angle_IW_Results_16(FILE* list, Nachweis_Record_16* record) {
  // A reference into the record, not a copy, so the callbacks below see the values of the check
  // directly.
  const Angle_IW_Results& o = record->results.angle_cleats;
  // 2. the beam end
  Write_Beam_End(list, record->right_notch.type, o);
  // 3. the two bolt connections, each a sketch with its text
  const char* first = o.columns == 1          ? "TRMOW523.OCM"
                      : o.bolts_per_column < 2 ? "TRMOW323.OCM"
                                               : "TRMOW423.OCM";
  // One column has a sketch of its own; with two columns the choice depends on whether there is
  // more than one bolt in each. The const_cast only satisfies the untyped parameter, as
  // Write_Secondary_Side casts back to const and just reads.
  Write_OLI_Sketch_With_Text_16(list, first, kBoltSketchWidth, kBoltSketchHeight, 0, 0,
                                Write_Secondary_Side, const_cast<Angle_IW_Results*>(&o));
  Main_Side_Text main_side{&o, record->v_right};
  // The column count plays no part here, because this side has two columns in both sketches.
  // main_side is a local variable, so the pointer to it is valid only until this function returns.
  Write_OLI_Sketch_With_Text_16(list, o.bolts_per_column < 2 ? "TRMOW123.OCM" : "TRMOW223.OCM",
                                kBoltSketchWidth, kBoltSketchHeight, 0, 0, Write_Main_Side,
                                &main_side);
  // 4. tight edge distances of the layout search
  if (o.edge_notes != 0)
    fputs(" ╬bAchtung, bitte Randabstände am Querträger und Winkelschenkel prüfen!\n", list);
  // 5. verdict
  Write_OLI_Verdict(list, o.max_utilisation);
  // A utilisation of exactly 1.0 still counts as passed. The comparison is written so that a value
  // that is not a number gives 1, the result for failed.
  return o.max_utilisation <= 1.0f ? 0 : 1;
}

// Hands over the record together with the description above, and returns the result of the common
// writer unchanged.
int Write_OLI_16_Winkel_IW(Nachweis_Record_16* record) {
  return Write_OLI_List_16(record, &kAngle_IW_List);
}

int Make_OLI_16_Winkel_IW(Nachweis_Record_16* record) { return Write_OLI_16_Winkel_IW(record); }
