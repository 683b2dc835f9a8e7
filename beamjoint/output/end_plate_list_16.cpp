/*
 * Prints the result list of a beam joint with an end plate as text with embedded format marks. The
 * list frame drives it through the function table at the bottom: the design runs first and fills
 * record.results.end_plate, then the header and data page are written, then either the result
 * blocks or, after a design that returned non-zero, the overload lines. The writers here only read
 * the record, so none of them may run before the design. Several pieces leave their last line open
 * and rely on the next piece to begin with the line break, so their order matters.
 */
#include "beamjoint/output/end_plate_list_16.h"

#include <cstdio>
#include <initializer_list>

#include "beamjoint/design/end_plate_design_16.h"
#include "beamjoint/design/typified_beam_end_16.h"
#include "beamjoint/output/oli_header_16.h"
#include "beamjoint/output/oli_list_frame_16.h"
#include "common/frame/file_names.h"
#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "common/steel/units.h"

namespace {


// The notch heading of the data page.
void Write_Notch_Heading(FILE* file, int type) {
  // Type 0 would also fall into the second form; the data page calls this only for a type other
  // than 0.
  if (type == 1 || type == 2) fprintf(file, " ╬bAusklinkung: Typ IK %d ╬r d = 17.0 mm\n", type);
  else fprintf(file, " ╬bAusklinkung: Typ IK %d ╬r r = 8.5 mm\n", type);
}

// V_d against V_R,d and the utilisation of the beam end.
void Write_Beam_End_Utilisation(FILE* file, const End_Plate_Results& r) {
  Write_Beam_End_Utilisation_16(file, r.v_d, r.v_r_notch, r.u_notch);
}

// The line of the governing limit of a notched beam end.
void Write_Governing_Limit(FILE* file, int governing) {
  // Each text begins with the line break that ends the open line before it. An unlisted value
  // prints nothing, and the utilisation line that follows then supplies the break itself.
  switch (governing) {
    case kBeamEndShear_16:
      fprintf(file, " \n   ╬r%s Nachweis max%s╬r an der Stirnplatte wird maßgebend!\n", kGlyphArrow,
              kGlyphTau);
      break;
    case kBeamEndShearStress_16:
      fprintf(file, " \n   ╬r%s Nachweis max%s╬r wird maßgebend!\n", kGlyphArrow, kGlyphTau);
      break;
    case kBeamEndBending_16:
      fprintf(file, " \n   ╬r%s Nachweis %s╬\\o╬r wird maßgebend!\n", kGlyphArrow, kGlyphSigma);
      break;
    case kBeamEndEquivalent_16:
      fprintf(file, " \n   ╬r%s Nachweis Vergleichsspannung im Punkt 1 wird maßgebend!\n", kGlyphArrow);
      break;
    default:
      break;
  }
}

// The bolt's share of the shear, 0.5 |V| per row, and its utilisation against V_R,d.
float Bolt_Force(const End_Plate_Results& r) { return r.rows > 0 ? 0.5f * r.v_d / r.rows : 0.0f; }
float Bolt_Utilisation(const End_Plate_Results& r) {
  // Without a positive resistance the result is 0, so no division by zero reaches the list. With
  // v_d = 120 kN, 2 rows and v_r_d = 60 kN, the bolt force is 0.5 * 120 / 2 = 30 kN and the
  // utilisation 0.5.
  return r.v_r_d > 0.0f ? Bolt_Force(r) / r.v_r_d : 0.0f;
}

// The larger of the beam end's and the bolts' utilisation, as the list prints them; a value
// that is no number is passed over (an infinite one is the larger).
float Largest_Utilisation(const End_Plate_Results& r) {
  // Starting at 0 keeps the result from being negative or NaN, because a comparison with NaN is
  // false.
  float largest = 0.0f;
  for (float u : {static_cast<float>(r.u_notch), Bolt_Utilisation(r)})
    if (u > largest) largest = u;
  return largest;
}

// The largest bolt force against V_R,d, and its utilisation.
void Write_Bolt_Utilisation(FILE* file, const End_Plate_Results& r) {
  const float s_d = Bolt_Force(r);
  const float u_bolt = Bolt_Utilisation(r);
  // Leaves the line open; the utilisation printed next continues it and closes it with a blank
  // line.
  fprintf(file, "  ╬bmax. S╬\\d╬r╬b = %.1f kN %s V╬\\R,d╬r╬b = %.1f kN╬r", s_d, Get_Relation_Sign_LE(s_d, r.v_r_d),
          r.v_r_d);
  fprintf(file, "   %s ╬bAusnutzung S╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f %s 1╬r\n\n", kGlyphArrow, u_bolt,
          Get_Relation_Sign_LE(u_bolt, 1.0f));
}

// The bolt-layout sketch of the rows found.
struct Sketch {
  const char* ocm_name;
  double width, height;
};
Sketch Sketch_Of(const End_Plate_Results& r) {
  // A row count of 0 also takes the one-row sketch, matching the branch in Write_Sketch_Text.
  if (r.rows <= 1) return {"TRMOS123.OCM", 3.5, 2.5};
  return {"TRMOS223.OCM", 4.0, 3.0};
}

void Write_Beam_End(FILE* file, const Nachweis_Record_16& record);
void Write_Sketch_Text(FILE* file, const Nachweis_Record_16& record);
bool Write_Bolts_And_Closing(FILE* file, const Nachweis_Record_16& record);
// After the problem report of a check that stopped: the beam end's and the bolts' utilisation
// that exceed 1, then the failed verdict with the larger; nothing when neither exceeds 1.
void Write_Overload(FILE* file, const Nachweis_Record_16* record);

}  // namespace

void Write_End_Plate_Data_Page_16(FILE* file, const Nachweis_Record_16& record) {
  const End_Plate_Results& r = record.results.end_plate;
  const Notch_Block_16& notch = record.right_notch;
  fprintf(file, " ╬bHauptträger:╬r %s    h = %5.1f mm    b = %5.1f mm\n ╬bQuerträger:╬r  %s    h = %5.1f mm\n",
          List_Beam_Name_16(record.main_beam), record.main_beam.h, record.main_beam.b,
          List_Beam_Name_16(record.right_beam), record.right_beam.h);
  // Without a notch only ü is printed; the notch dimensions appear in the other branch alone.
  if (notch.type == 0) {
    fprintf(file, " ╬bKeine Ausklinkung vorhanden╬r\n");
    fprintf(file, "   ü = %.1f mm \n", notch.ue);
  } else {
    Write_Notch_Heading(file, notch.type);
    fprintf(file, "   e╬\\T╬r = %.1f mm  a = %.1f mm\n", notch.e_o, notch.a);
    fprintf(file, "   d╬\\p╬r = %.1f mm  ü = %.1f mm h╬\\o╬r = %.1f mm\n", notch.s, notch.ue, notch.h_o);
  }
  fprintf(file, " ╬bStirnplatte:╬r Blech %4.0fx%3.0fx%2.0f\n", r.b_p_mm, r.h_p_mm, r.t_p_mm);
  // This is the record's own shear force, whereas the result blocks print v_d from the design
  // results.
  fprintf(file, " \n ╬bQuerkraft:╬r V╬\\d╬r = %.1f kN\n", static_cast<double>(record.v_right));
}

namespace {

void Write_Beam_End(FILE* file, const Nachweis_Record_16& record) {
  const End_Plate_Results& r = record.results.end_plate;
  const int type = record.right_notch.type;
  // An unnotched end has no section s - s to report, so flange thickness and root radius lead
  // straight to the utilisation.
  if (type == 0) {
    fprintf(file, "   t╬\\F╬r = %.1f mm╬r    r╬\\1╬r = %.1f mm╬r", record.right_beam.t, record.right_beam.r);
    Write_Beam_End_Utilisation(file, r);
    return;
  }
  fprintf(file, " ╬bAusklinkung (Schnitt s - s)\n");
  // h_1 is held in cm and converted for print, so 20.5 becomes 205.0 mm; the web thickness beside
  // it comes from the record in mm already.
  fprintf(file, "   h╬\\1╬r = %.1f mm   t╬\\s╬r = %.1f mm   A = %.1f cm╬/2╬r", r.h_1 * kCmToMm,
          record.right_beam.s, r.area);
  // Types 1 and 3 also list the static moments, z_u and the stresses at point 1 with the
  // equivalent stress; the other notch types get only I, z_o, the bending stress and the largest
  // shear stress.
  if (type == 1 || type == 3) {
    fprintf(file,
            "   S╬\\y╬r = %.1f cm╬/3╬r   S╬\\y1╬r = %.1f cm╬/3╬r   I = %.1f cm╬/4╬r\n   z╬\\o╬r = %5.2f cm    "
            "z╬\\u╬r = %5.2f cm    %s╬\\o╬r = %5.2f kN/cm╬/2╬r    max%s = %5.2f kN/cm╬/2╬r\n",
            r.s_y, r.s_y1, r.i_y, r.z_o, r.z_u, kGlyphSigma, r.sigma_o, kGlyphTau, r.tau_max);
    fprintf(file, "   %s╬\\1╬r = %6.2f kN/cm╬/2╬r   %s╬\\1╬r = %6.2f kN/cm╬/2╬r   %s╬\\v╬r = %6.2f kN/cm╬/2╬r",
            kGlyphSigma, r.sigma_1, kGlyphTau, r.tau_1, kGlyphSigma, r.sigma_v);
  } else {
    fprintf(file, "   I = %.1f cm╬/4╬r\n   z╬\\o╬r = %5.2f cm    %s╬\\o╬r = %5.2f kN/cm╬/2╬r    max%s = %5.2f kN/cm╬/2╬r",
            r.i_y, r.z_o, kGlyphSigma, r.sigma_o, kGlyphTau, r.tau_max);
  }
  // The percent sign is passed as an argument so that it is not read as a format directive. The
  // line stays open for the next writer.
  fprintf(file, "\n   Gemäß DIN 18800-1/A1(2.96) dürfen hier die zulässigen Grenzspannungen um 10%s überschritten werden.", "%");
  Write_Governing_Limit(file, r.notch_governing);
  Write_Beam_End_Utilisation(file, r);
}

void Write_Sketch_Text(FILE* file, const Nachweis_Record_16& record) {
  const End_Plate_Results& r = record.results.end_plate;
  fprintf(file, " ╬bAnschluß QT - Stirnplatte\n");
  fprintf(file, " ╬r  Stegdicke QT: t╬\\s╬r = %4.1f mm\n", record.right_beam.s);
  fprintf(file, "   Doppelkehlnaht a╬\\w╬r = %.0f mm   l╬\\w╬r = h╬\\p╬r = %.0f mm\n", r.a_w, r.h_p_mm);
  // The field sigma_w is printed under the τ sign and compared with the limit sigma_w_rd. The
  // heading that follows starts with the missing line break.
  fprintf(file, "   %s %s╬\\w╬r = %.2f %s %s╬\\w,R,d╬r = %.2f kN/cm╬/2╬r", kGlyphArrow, kGlyphTau, r.sigma_w,
          Get_Relation_Sign_LE(r.sigma_w, r.sigma_w_rd), kGlyphSigma, r.sigma_w_rd);
  fprintf(file, " \n ╬bAnschluß Stirnplatte - HT\n");
  fprintf(file, " ╬r  Stegdicke HT: t╬\\s╬r = %4.1f mm\n", record.main_beam.s);
  // Two bolts sit in each row, which is why Bolt_Force takes half the shear per row.
  fprintf(file, "   Schraubenanzahl 2x%d-Schrauben (horizontal x vertikal) mit\n", static_cast<int>(r.rows));
  if (r.rows <= 1) {
    fprintf(file, "   e╬\\1╬r = %.0f mm   e╬\\2╬r = %.0f mm   e╬\\3╬r = %.0f mm\n", r.h_p_mm / 2.0, r.e_2_mm,
            r.w_mm);
  } else {
    // The pitch divides the height between the outer rows by the gaps: 200 mm high, 40 mm at each
    // end and 3 rows give (200 - 80) / 2 = 60 mm. The branch guarantees at least one gap.
    fprintf(file, "   e╬\\1╬r = %.0f mm   e╬\\2╬r = %.0f mm   e╬\\3╬r = %.0f mm   e = %.0f mm\n", r.e_2_mm,
            r.e_1_mm, r.w_mm, (r.h_p_mm - 2.0 * r.e_1_mm) / (r.rows - 1));
  }
}

bool Write_Bolts_And_Closing(FILE* file, const Nachweis_Record_16& record) {
  const End_Plate_Results& r = record.results.end_plate;
  fprintf(file, "   Für die Belastbarkeit je Schraube gilt: \n");
  fprintf(file, "   V╬\\a,R,d╬r = %.1f kN   V╬\\ls,R,d╬r = %.1f kN   V╬\\lH,R,d╬r = %.1f kN  %s V╬\\R,d╬r = %.1f kN\n",
          r.v_a_r_d, r.v_l_plate, r.v_l_ht, kGlyphArrow, r.v_r_d);
  // The codes 1 to 3 follow the order of the three resistances printed above; another value names
  // no governing check.
  switch (r.bolt_governing) {
    case 1:
      fprintf(file, " ╬r  %s Nachweis Abscheren wird maßgebend!\n\n", kGlyphArrow);
      break;
    case 2:
      fprintf(file, " ╬r  %s Nachweis der Lochleibungsspannungen in der Stirnplatte wird maßgebend!\n\n", kGlyphArrow);
      break;
    case 3:
      fprintf(file, " ╬r  %s Nachweis der Lochleibungsspannungen im Steg des Hauptträgers wird maßgebend!\n\n",
              kGlyphArrow);
      break;
    default:
      break;
  }
  Write_Bolt_Utilisation(file, r);
  // Exactly 1 still holds. With 0.85 at the beam end and 1.04 at the bolts the larger is 1.04, so
  // the failed verdict is written and the false result suppresses the drawing.
  const bool held = !(Largest_Utilisation(r) > 1.0f);
  if (held) {
    fprintf(file, "  ╬bAlle Nachweise wurden erfolgreich geführt!\n");
  } else {
    fprintf(file, " \n ╬bAchtung, einzelne Nachweise konnten nicht geführt werden!\n");
    Write_OLI_Failed_Verdict(file, Largest_Utilisation(r));
  }
  return held;
}

void Write_Overload(FILE* file, const Nachweis_Record_16* record) {
  const End_Plate_Results& r = record->results.end_plate;
  // Leaves before the text block is opened, so a design that stopped without an overload adds
  // nothing to the problem report.
  if (!Is_Failed_Utilisation(Largest_Utilisation(r))) return;
  Open_OLI_Text_Block(file);
  if (Is_Failed_Utilisation(r.u_notch)) Write_Beam_End_Utilisation(file, r);
  if (Is_Failed_Utilisation(Bolt_Utilisation(r))) {
    // The bolt lines, unlike the beam end's, do not begin with a line break of their own.
    fputs(" \n", file);
    Write_Bolt_Utilisation(file, r);
  }
  Write_OLI_Verdict(file, Largest_Utilisation(r));
}

// The pieces of the list frame.
int Sketch_Text(FILE* file, void* record) {
  // The pointer must be the record that Write_End_Plate_Results_16 hands over as text data; the
  // cast cannot check it.
  Write_Sketch_Text(file, *static_cast<const Nachweis_Record_16*>(record));
  return 0;
}

int Data_Page(FILE* file, void* record) {
  Write_End_Plate_Data_Page_16(file, *static_cast<const Nachweis_Record_16*>(record));
  return 0;
}

// Runs after the frame has set material, bolts and data page in a zeroed header, so only the
// values of this connection type are set here.
void Fill_Header(OLI_Header_16* header, const Nachweis_Record_16* record) {
  header->title = "GELENKIGER TRÄGERANSCHLUSS - mit Stirnplatte -";
  // Points into a static buffer that the next call of the same function overwrites.
  header->subtitle = Right_Shear_Subtitle_16(record);
  // Notch type 0 gives 523 and type 2 gives 723, from which the header page builds the picture
  // name TRMO_723.OCM.
  header->type_code = 100 * record->right_notch.type + 523;
  header->width = 6.3f;
  header->height = 4.0f;
  header->y_after = 0.0f;
  header->left_present = 0;
  header->right_present = 1;
  header->left_notch_type = record->left_notch.type;
  header->right_notch_type = record->right_notch.type;
}

// The entries are positional. The null drawing condition selects the frame's default: draw only if
// the result blocks were written and returned 0.
constexpr OLI_List_Type_16 kEndPlateList = {Nachweis_16_Stirnplatte_IS, Fill_Header, Data_Page,
                                            Write_End_Plate_Results_16, nullptr, Write_Overload};

}  // namespace

int Write_End_Plate_Results_16(FILE* file, Nachweis_Record_16* record) {
  Write_Beam_End(file, *record);
  const Sketch sketch = Sketch_Of(record->results.end_plate);
  // Calls Sketch_Text while placing the picture, so the weld and bolt-layout text lands between
  // the beam end and the bolt resistances.
  Write_OLI_Sketch_With_Text_16(file, sketch.ocm_name, sketch.width, sketch.height, 0.0, 0.0, Sketch_Text,
                                record);
  return Write_Bolts_And_Closing(file, *record) ? 0 : 1;
}

// An overloaded joint still returns 0 here, since the frame passes on only failures to open or
// close the list files.
int Write_OLI_16_Stirnplatte_IS(Nachweis_Record_16* record) { return Write_OLI_List_16(record, &kEndPlateList); }

int Make_OLI_16_Stirnplatte_IS(Nachweis_Record_16* record) { return Write_OLI_16_Stirnplatte_IS(record); }
