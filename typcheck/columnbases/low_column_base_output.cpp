// Pinned column base with low section: the output list.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/frame/file_names.h"
#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "common/steel/oli_steel_lines.h"
#include "typcheck/columnbases/column_base_profiles.h"
#include "typcheck/columnbases/concrete_grades.h"
#include "typcheck/columnbases/low_column_base.h"
#include "typcheck/columnbases/printed_comparison.h"

namespace {

// Lengths in the geometry and results are in mm. This factor brings them to cm for the cantilever
// lengths, so a plate length of 340 mm becomes 34 cm.
constexpr double kToCm = 0.1;
// Stresses in kN/cm2 become N/mm2: 1 kN/cm2 is 1000 N on 100 mm2, which is 10 N/mm2.
constexpr double kToNmm2 = 10.0;

// Header page of the list.
constexpr OLI_Header_Row kHeader_Row = {
    .title = "GELENKIGER STÜTZENFUSS mit geringer PROFILHÖHE", .type_code = 4, .sketch_width = 7.7f,
    .sketch_height = 6.9f, .y_position = 1.4f, .data_page_writer = Write_OLI_Data_Page_4};

// The section lines of the data page by kind and shape.
void Write_Section(FILE* file, const Geometry_Part_4& g, int shape) {
  // Kind 1 prints the profile name, every other kind a general term for the shape. The chain below
  // has no final else, so a shape outside the three adds no line at all.
  const bool rolled = g.kind == 1;
  if (shape == kColumnShapeOpen && rolled) {
    // b3 is the clear height between the flanges, so the full height adds both flange thicknesses:
    // b3 = 262 and t1 = 19 give h = 262 + 2 * 19 = 300 mm.
    fprintf(file,
            "   ╬bProfil:╬r %s\n   h = %0.f mm   b╬\\1╬r = %0.f mm   t╬\\1╬r = %4.1f mm   "
            "t╬\\3╬r = %4.1f mm\n",
            g.Profile_Name, g.b3 + 2.0 * g.t1, g.b1, g.t1, g.t3);
  } else if (shape == kColumnShapeOpen) {
    fprintf(file, "   ╬btypisierter I-Querschnitt:╬r\n     b╬\\1╬r =%5.0f mm    t╬\\1╬r =%5.1f mm\n",
            g.b1, g.t1);
    fprintf(file, "     b╬\\3╬r =%5.0f mm    t╬\\3╬r =%5.1f mm\n", g.b3, g.t3);
  } else if (shape == kColumnShapeRectHollow) {
    if (rolled) fprintf(file, "   ╬bProfil:╬r %s\n", g.Profile_Name);
    else fputs("   ╬bProfil:╬r Rechteckrohr\n", file);
    // The hollow section reuses the plate fields: b1 holds the width, b3 the height and t1 the
    // wall thickness. t3 has no meaning here and is not printed.
    fprintf(file, "   b = %5.1f mm   h╬r = %5.1f mm   s╬r = %5.1f mm\n", g.b1, g.b3, g.t1);
  } else if (shape == kColumnShapeRoundTube) {
    if (rolled) fprintf(file, "   ╬bProfil:╬r %s\n", g.Profile_Name);
    else fputs("   ╬bProfil:╬r Rundrohr\n", file);
    // For a round tube b1 is the outer dimension D and t1 the wall. b3 and t3 stay unprinted.
    fprintf(file, "   D = %5.1f mm    s╬r = %5.1f mm\n", g.b1, g.t1);
  }
}

// The three lines of one material.
void Write_Material(FILE* file, const Material_Entry& m) {
  fprintf(file, "   E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r\n", m.E, m.G);
  // No line end here: the value for thick parts follows on the same line of the list.
  fprintf(file, "   f╬\\y,k╬r =%7.1f N/mm╬/2╬r", m.fy);
  fprintf(file, "   f╬\\y,kt╬r =%7.1f N/mm╬/2╬r\n", m.fy_thick);
}

// The cantilever lines of the plate moments: along the length for projection cases 2 and 3,
// across the width for cases 1 and 3; each with its moment and cantilever length (cm).
void Write_Cantilevers(FILE* file, int projection, const char* along_length, float m3, double l3,
                       const char* along_width, float m4, double l4) {
  // The text passed in is itself the format, so it must take exactly two floating point values,
  // first the moment and then the length; the float moment is widened to double in the variadic
  // call. Case 3 prints both lines, case 0 neither.
  if (projection == 2 || projection == 3) fprintf(file, along_length, m3, l3);
  if (projection == 1 || projection == 3) fprintf(file, along_width, m4, l4);
}

}  // namespace

int Make_OLI_4(Nachweis_Record_4* record) { return Write_OLI_4(record); }

// Runs the check afresh and writes the whole list from what it leaves in the record. The check has
// to come before the header, because the data page prints the plate as the check left it. A failed
// check is no failure of this function: the list then carries the problem report instead of the
// results, and the return value is that of closing the files, or 1 when they could not be opened.
int Write_OLI_4(Nachweis_Record_4* record) {
  // 1. the list, 2. an error file of its own and the check again
  OLI_List_Files files;
  if (Open_OLI_List_Files(&files, 0) != 0) return 1;
  // The status is kept until the header page is written and then chooses between results and
  // problem report. The messages for that report are collected in the error file passed here.
  const int status = Nachweis_4(record, files.error_file, nullptr);

  // 3. header: steel, concrete and the sketch of the section's shape
  const Geometry_Part_4& g = record->geometry;
  OLI_Header header;
  // Write_OLI_Data_Page_4, named in kHeader_Row, takes a void pointer and casts it to
  // Nachweis_Record_4 without a check, so the record handed over has to be of that type.
  Start_OLI_Header(&header, &kHeader_Row, record);
  Set_OLI_Steel_Lines(&header, &record->material, &record->bolts, record->loads.gamma_M);
  header.welds_flag = 1;
  header.concrete_name = Concrete_Output_Name(g.concrete_grade);
  header.concrete_index = g.concrete_grade;
  header.gamma_B = g.gamma_B;
  header.table_flag = 1;
  // the shape by the name, as the check finds it, also when the check stopped before that
  header.variant_4 = Column_Section_Shape(g.Profile_Name);

  // 4. the names of both materials, 5. the header page
  Name_OLI_Entry(&record->material.entry1);
  Name_OLI_Entry(&record->material.entry2);
  // Both material entries must have their names by now, because the data page prints entry1.name
  // and entry2.name.
  Write_OLI_Header_Page(files.list, &header);

  // 6. results or the problem report, 7. end; the error file stays for the user
  if (status != 0) Write_OLI_Problem_Report(files.list, files.error_file);
  else Write_OLI_Results_4(files.list, record);
  // The end mark closes the list after either branch, so new output belongs above it.
  fputs("#END_OF_TEXT\n", files.list);
  return Close_OLI_List_Files(&files);
}

// Writes the input side of the list: section, plate, materials and loads. It needs no results and
// takes the shape from the profile name, so it also works when the check stopped early. user_data
// must point to a Nachweis_Record_4.
int Write_OLI_Data_Page_4(FILE* file, void* user_data) {
  const Nachweis_Record_4& r = *static_cast<const Nachweis_Record_4*>(user_data);
  const Geometry_Part_4 g = r.geometry;
  // contact_share is a percentage of N_d: 400 kN with a share of 25 is printed below as 400 * 25 *
  // 0.01 = 100 kN.
  const Loads_Part_4 l = r.loads;

  // 1.-2. column section
  fputs(" ╬bStützenquerschnitt\n", file);
  Write_Section(file, g, Column_Section_Shape(g.Profile_Name));

  // 3. base plate as the check left it
  fputs(" ╬bFußplatte:╬r\n", file);
  // A thickness of up to 0.1 mm counts as not given, and the line then says that it will be
  // calculated.
  if (g.t <= 0.1f) fprintf(file, "   a =  %.0f mm     d = %.0f mm\n   t (wird berechnet)\n", g.a, g.d);
  else fprintf(file, "   a =  %.0f mm     d = %.0f mm\n   t = %.1f mm\n", g.a, g.d, g.t);

  // 4.-5. materials of column and plate
  fprintf(file, " \n ╬bMaterialdaten Stütze    %s\n", r.material.entry1.name);
  Write_Material(file, r.material.entry1);
  fprintf(file, " ╬bMaterialdaten Fußplatte %s\n", r.material.entry2.name);
  Write_Material(file, r.material.entry2);

  // 6. loads
  fprintf(file,
          " \n ╬bSchnittgrößen\n   N╬\\d╬r = %6.1f kN \n   (Kontaktabtrag Stütze/Fußplatte %4.1f Proz. "
          "= %6.2f kN)\n   V╬\\d╬r = %6.1f kN\n",
          l.N_d, l.contact_share, l.N_d * l.contact_share * 0.01, l.V_d);
  // The error mark of a stream stays set until it is cleared, so this one test covers all the
  // writes above.
  return ferror(file) != 0 ? 1 : 0;
}

// Writes the results part from the stored values, recalculating only ratios, cantilever lengths
// and the required thickness. It expects the results of a check that returned 0, since it divides
// by the concrete and steel strengths found there. Without a file it writes nothing and reports
// success.
int Write_OLI_Results_4(FILE* file, const Nachweis_Record_4* record) {
  if (file == nullptr) return 0;
  const Results_Part_4 o = record->results;
  const Geometry_Part_4 g = record->geometry;
  const int shape = o.shape;
  // A working copy, raised below by the plate and weld ratios and then given to the verdict; the
  // record stays unchanged. The concrete and friction ratios are only printed here, so they reach
  // the verdict solely through the stored maximum.
  float max_utilisation = o.max_utilisation;

  // 1. pressed area
  fputs(" ╬bBetonspannung\n", file);
  // The area is in mm2, and the factor 0.01 makes it cm2: 300 x 200 = 60000 mm2 = 600 cm2.
  fprintf(file, "   Druckfläche A = a x d = %.0f x %.0f  = %.0f mm╬/2╬r  = %.0f cm╬/2╬r\n",
          o.plate_length, o.plate_width, o.plate_length * o.plate_width,
          o.plate_length * o.plate_width * 0.01);

  // 2. concrete pressure against the DIN 1045 or the DIN 1045-1 value, the numbers with the
  //    digits their relation needs
  const float concrete_ratio = o.sigma_c / o.sigma_c_R;
  // Stress and limit share one number of decimals. With two fixed decimals, 1.304 and 1.301 would
  // both read 1.30 beside a sign that says greater.
  const int c_decimals = Agreeing_Decimals(o.sigma_c, o.sigma_c_R, 2);
  char ratio_text[24];
  Agreeing_Text(ratio_text, sizeof ratio_text, concrete_ratio, 1.0, 3);
  // Both branches print the same two numbers; only the symbols change with the standard of the
  // grade. sigma_c_R must therefore already be the limit of the matching standard.
  if (Concrete_Grade_Uses_Gamma_B(g.concrete_grade)) {
    // Each %.*f takes two arguments, the int for the decimals and then the value, so the order of
    // the list below matters.
    fprintf(file,
            "   ╬b%s╬\\b╬r╬b = N╬\\d╬r╬b/A = %.*f kN/cm╬/2╬r╬b  %s  zul. %s╬\\B╬r╬b = %.*f kN/cm╬/2╬r",
            kGlyphSigma, c_decimals, o.sigma_c, Get_Relation_Sign_LE(o.sigma_c, o.sigma_c_R), kGlyphSigma,
            c_decimals, o.sigma_c_R);
    fprintf(file, "     %s   ╬bAusnutzung %s╬\\B╬r╬b/zul.%s╬\\B╬r╬b = %s %s 1╬r\n", kGlyphArrow,
            kGlyphSigma, kGlyphSigma, ratio_text, Get_Relation_Sign_LE(concrete_ratio, 1.0f));
  } else {
    fprintf(file,
            "   ╬b%s╬\\c╬r╬b = N╬\\d╬r╬b/A = %.*f kN/cm╬/2╬r╬b  %s  f╬\\c,d╬r╬b = %.*f kN/cm╬/2╬r",
            kGlyphSigma, c_decimals, o.sigma_c, Get_Relation_Sign_LE(o.sigma_c, o.sigma_c_R), c_decimals,
            o.sigma_c_R);
    fprintf(file, "     %s   ╬bAusnutzung %s╬\\c╬r╬b/f╬\\c,d╬r╬b = %s %s 1╬r\n", kGlyphArrow,
            kGlyphSigma, ratio_text, Get_Relation_Sign_LE(concrete_ratio, 1.0f));
  }

  // 3. projection, 4. model, 5. method as the check computes it
  fputs(o.projection == 0   ? " \n ╬bBündige Fußplatte"
        : o.projection == 3 ? " \n ╬bFußplatte mit beidseitigem Überstand"
                            : " \n ╬bFußplatte mit einseitigem Überstand",
        file);
  // These texts begin with a line end that closes the line before, so the heading above has none
  // of its own.
  fputs(" \n   Rechenmodell:", file);
  fputs(" \n   - Gleichmäßige Verteilung der Betonpressung über die Fläche a x d", file);
  // A flush plate has no cantilever, so case 0 names only the plate supported on three sides. This
  // agrees with Write_Cantilevers, which prints nothing for case 0.
  if (shape == kColumnShapeOpen)
    fputs(o.projection == 0 ? " \n   - dreiseitig gelagerte Platte als stat. System"
                            : " \n   - Kragarm bzw. dreiseitig gelagerte Platte als stat. System",
          file);
  if (shape == kColumnShapeRectHollow)
    fputs(" \n   - Kragarm bzw. vierseitig gelagerte Rechteckplatte als stat. System", file);
  if (shape == kColumnShapeRoundTube) fputs(" \n   - Kragarm bzw. Kreisplatte als stat. System", file);
  // This text alone also ends with a line end and so closes the block of the model.
  fputs(g.method == 1 ? " \n   - Nachweisverfahren el - pl\n" : " \n   - Nachweisverfahren el - el\n", file);

  // 6. plate moments with the cantilever lengths (cm)
  const double a = kToCm * o.plate_length, d = kToCm * o.plate_width;
  const double b1 = kToCm * g.b1, t1 = kToCm * g.t1, b3 = kToCm * g.b3;
  fputs(" ╬bBiegemomente in der Fußplatte:\n", file);
  if (shape == kColumnShapeOpen) {
    fprintf(file,
            "   Me  = %.2f kNcm/cm   (Stützmoment unter Stützensteg)   \n   Mr  = %.2f kNcm/cm   "
            "(Moment am freien Rand der dreiseitig gelagerten Platte)\n",
            o.m1, o.m2);
    // h is the full section height in cm. Along a the cantilever reaches to the middle of the
    // flange: a = 34, h = 30 and t1 = 2 give (34 - 30 + 2) / 2 = 3.0 cm. Across the width it ends
    // at the flange edge, so no thickness is added there.
    const double h = b3 + 2.0 * t1;
    Write_Cantilevers(file, o.projection,
                      "   Mka = %.2f kNcm/cm   (Kragmoment für Kragarm in Richtung a, l╬\\k╬r = "
                      "(a-h+t╬\\1╬r)/2 = %5.1f cm)\n",
                      o.m3, 0.5 * (a - h + t1),
                      "   Mkd = %.2f kNcm/cm   (Kragmoment für Kragarm in Richtung d, l╬\\k╬r = "
                      "(d-b╬\\1╬r)/2 = %5.1f cm)\n",
                      o.m4, 0.5 * (d - b1));
  } else {
    fprintf(file, "   Mm  = %.2f kNcm/cm   (Feldmoment im Stützenschwerpunkt)   \n", o.m_hollow);
    // Hollow sections measure to the middle of the wall in both directions: a = 30, b3 = 20 and t1
    // = 1 give 5.5 cm. The round tube uses its diameter b1 for both, as it has no b3.
    if (shape == kColumnShapeRectHollow)
      Write_Cantilevers(file, o.projection,
                        "   Mka = %.2f kNcm/cm   (Kragmoment für Kragarm in Richtung a, l╬\\k╬r = "
                        "(a-h+s╬r)/2 = %5.2f cm)\n",
                        o.m3, 0.5 * (a - b3 + t1),
                        "   Mkd = %.2f kNcm/cm   (Kragmoment für Kragarm in Richtung d, l╬\\k╬r = "
                        "(d-b+s╬r)/2 = %5.2f cm)\n",
                        o.m4, 0.5 * (d - b1 + t1));
    else
      Write_Cantilevers(file, o.projection,
                        "   Mka = %.2f kNcm/cm   (Kragmoment für Kragarm in Richtung a, l╬\\ka╬r = "
                        "(a-D+s╬r)/2 = %5.1f cm)\n",
                        o.m3, 0.5 * (a - b1 + t1),
                        "   Mkd = %.2f kNcm/cm   (Kragmoment für Kragarm in Richtung d, l╬\\kd╬r = "
                        "(d-D+s╬r)/2 = %5.1f cm)\n",
                        o.m4, 0.5 * (d - b1 + t1));
  }

  // 7. governing moment and plate thickness; 8. plate stress
  const float sigma_plate = static_cast<float>(kToNmm2 * o.sigma_plate);
  // The thick_plate flag picks the reduced strength here and also prints the note on it further
  // down, so number and note agree.
  const float f_y_d = static_cast<float>(kToNmm2 * (o.thick_plate != 0 ? o.f_y_d_thick : o.f_y_d));
  const float plate_ratio = sigma_plate / f_y_d;
  fprintf(file, "   max. M = %.2f kNcm/cm", o.M);
  // With no thickness given, the line shows the required and the chosen one from the results. Both
  // branches finish the line begun with max. M.
  if (g.t < 0.01f) {
    fprintf(file, "   %s erf. t = %.1f mm    %s  ╬bgew.╬r t = %.0f mm\n", kGlyphArrow, o.t_req,
            kGlyphArrow, o.t_chosen);
  } else {
    // The plate stress goes with the square of the thickness: t_req = t (sigma / f_y,d)^(1/2).
    // The line reads as the plate ratio decides, the plate as given.
    const double t_used = o.t_given > 1.0f ? o.t_given : o.t_chosen;
    // For example, 20 mm at 160 N/mm2 against 250 N/mm2 gives 20 * sqrt(0.64) = 16 mm. Where no
    // thickness above 1 mm was given, the chosen one is the basis.
    const double t_required = t_used * std::sqrt(static_cast<double>(sigma_plate) / f_y_d);
    char required[24], provided[24];
    const char* sign = nullptr;
    // One size is passed for both buffers, so they must stay equally long. The sign starts as null
    // and has to be set by this call before it is printed.
    Requirement_Texts(t_required, o.t_given, plate_ratio <= 1.0f, required, provided,
                      sizeof required, &sign);
    fprintf(file, "   %s erf. t = %s mm   %s  ╬bvorh.╬r t = %s mm\n", kGlyphArrow, required, sign,
            provided);
  }
  const int stress_decimals = Agreeing_Decimals(sigma_plate, f_y_d, 2);
  fprintf(file, "   ╬b%s = %.*f N/mm╬/2╬r╬b  %s  %s╬\\R,d╬r╬b = %.*f N/mm╬/2╬r", kGlyphSigma,
          stress_decimals, sigma_plate, Get_Relation_Sign_LE(sigma_plate, f_y_d), kGlyphSigma,
          stress_decimals, f_y_d);
  // ratio_text still holds the concrete ratio and is overwritten here, which is fine since that
  // was printed above.
  fprintf(file, "     %s   ╬bAusnutzung %s/%s╬\\R,d╬r╬b = %s %s 1╬r\n", kGlyphArrow, kGlyphSigma,
          kGlyphSigma, Agreeing_Text(ratio_text, sizeof ratio_text, plate_ratio, 1.0, 3),
          Get_Relation_Sign_LE(plate_ratio, 1.0f));
  if (plate_ratio > max_utilisation) max_utilisation = plate_ratio;
  if (o.thick_plate != 0) fputs("   Da t > 40 mm ist, gilt eine reduzierte Streckgrenze!\n", file);

  // 9. fillet weld
  fprintf(file, " \n ╬bKehlnaht ╬r(%s╬\\w╬r = %4.2f  %s╬\\w,R,d╬r =  %5.2f N/mm╬/2╬r)", kGlyphAlpha,
          o.alpha_w, kGlyphSigma, o.sigma_w_R_d);
  fprintf(file, "   Nahtdicke a╬\\w╬r %s %3.1f mm\n", kGlyphGreaterEqual, o.a_w);
  // Weld length and areas are stored in cm and cm2: 50 cm prints as 500 mm, 30 cm2 as 3000 mm2.
  // The weld stresses below need no factor, unlike the plate stress.
  fprintf(file, "   l╬\\w╬r = %7.2f mm        A╬\\w╬r = %7.2f mm╬/2╬r        A╬\\w%s╬r = %7.2f mm╬/2╬r\n",
          10.0 * o.L_w, 100.0 * o.A_w, kGlyphTau, 100.0 * o.A_w_V);
  fprintf(file, "   a╬\\w_min╬r = %5.1f mm      a╬\\w_max╬r = %5.1f mm╬r\n", o.a_w_min, o.a_w_max);
  fprintf(file, "   %s╬\\w╬r = %7.2f N/mm╬/2╬r", kGlyphSigma, o.sigma_w);
  fprintf(file, "     %s╬\\w╬r = %7.2f N/mm╬/2╬r", kGlyphTau, o.tau_w);
  fprintf(file, "      %s╬\\w,v╬r = %7.2f N/mm╬/2╬r", kGlyphSigma, o.sigma_w_v);
  char weld_text[24];
  fprintf(file, "       %s╬\\w,v╬r/%s╬\\w,R,d╬r = %5s  %s  1╬r\n", kGlyphSigma, kGlyphSigma,
          Agreeing_Text(weld_text, sizeof weld_text, o.weld_utilisation, 1.0, 2),
          Get_Relation_Sign_LE(o.weld_utilisation, 1.0f));
  if (o.weld_utilisation > max_utilisation) max_utilisation = o.weld_utilisation;

  // 10. friction
  fputs(" \n ╬bHorizontalkraft ╬r(Abtrag erfolgt ausschließlich über Reibung)\n", file);
  // The coefficient 0.5 and the divisor 1.5 are fixed text, not values from the record, so they
  // must be kept in step with the check. By this formula N_d = 300 kN gives 0.5 * 300 / 1.5 = 100
  // kN.
  fprintf(file,
          " ╬bV╬\\d╬r╬b/V╬\\R,d╬r╬b %s 1 mit V╬\\R,d╬r╬b = %s╬\\d╬r╬b*N╬\\d╬r╬b/1.5  (mit %s╬\\d╬r╬b = 0.5)",
          kGlyphLessEqual, kGlyphMu, kGlyphMu);
  // The exact comparison with zero suits a force entered as 0. Either branch ends the line left
  // open above.
  if (record->loads.V_d != 0.0f)
    fprintf(file, "       %s   ╬bAusnutzung V╬\\d╬r╬b/V╬\\R,d╬r╬b = %s %s 1╬r\n", kGlyphArrow,
            Agreeing_Text(weld_text, sizeof weld_text, o.friction_ratio, 1.0, 3),
            Get_Relation_Sign_LE(o.friction_ratio, 1.0f));
  else
    fputs("   Die Horizontalkraft ist Null.\n", file);

  // 11. verdict, 12. the notes of an inadmissible weld and a very thick plate
  Write_OLI_Verdict(file, max_utilisation);
  // The two notes come after the verdict and do not alter the utilisation it was given.
  if (o.weld_too_weak != 0.0f) fputs(" \n ╬b*** Zulässige maximale Nahtdicke 0.7t überschritten!\n", file);
  if (o.too_thick != 0) fputs(" \n\n ╬b*** Achtung, die Fußplattendicke erf. t ist > 80 mm!\n", file);
  return ferror(file) != 0 ? 1 : 0;
}
