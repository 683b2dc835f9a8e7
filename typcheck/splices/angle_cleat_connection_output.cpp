// Angle-cleat beam connection: the output list.
#include <cstdio>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "common/steel/buckling.h"
#include "common/steel/oli_steel_lines.h"
#include "common/steel/steel_grades.h"
#include "typcheck/splices/angle_cleat_connection.h"

namespace {

constexpr float kCmToMm = 10.0f;

// The section lines of one beam on the data page: h, b, t, s, r in mm.
void Write_Section(FILE* file, const char* format, const char* name, Section_Values_2 v) {
  fprintf(file, format, name, v.h * kCmToMm, v.b * kCmToMm, v.t * kCmToMm, v.s * kCmToMm,
          v.r * kCmToMm);
}

// The two lines of one material: its name, then E, G, f_y,k and f_y,k above 40 mm.
void Write_Material(FILE* file, const char* head, const Material_Entry& entry, const char* end) {
  fprintf(file, head, entry.name, entry.E, entry.G);
  fprintf(file, "   f╬\\y,k╬r =%7.1f N/mm╬/2╬r", entry.fy);
  fprintf(file, "   f╬\\y,kt╬r =%7.1f N/mm╬/2╬r%s", entry.fy_thick, end);
}

// What governs a bolt, by the code of the check.
const char* Governing_Text(int code, const char* bearing_beam) {
  switch (code) {
    case 0: return "   Abscheren maßgebend\n";
    case 1: return bearing_beam;
    default: return "   Lochleibung Winkel maßgebend\n";
  }
}

// F / R, a resistance of zero or less being a failed check.
float Ratio(float action, float resistance) {
  return resistance > 0.0f ? action / resistance : kFailedUtilisation;
}

}  // namespace

int Make_OLI_2(Nachweis_Record_2* record, const char* name) { return Write_OLI_2(record); }

// Header page of the list.
constexpr OLI_Header_Row kHeader_Row = {
    .title = "GELENKIGER TRÄGERANSCHLUSS", .type_code = 2, .sketch_width = 9.5f,
    .sketch_height = 5.2f, .y_position = 1.4f, .data_page_writer = Write_OLI_Data_Page_2};

int Write_OLI_2(Nachweis_Record_2* record) {
  // 1. the list, 2. an error file of its own (may be missing)
  OLI_List_Files files;
  if (Open_OLI_List_Files(&files, 0) != 0) return 1;

  // 3. the check again: it refreshes the results and the geometry it fills in
  const int status = Nachweis_2(record, files.error_file, nullptr);

  // 4. header
  Name_OLI_Entry(&record->material.entry1);
  Name_OLI_Entry(&record->material.entry2);
  Name_OLI_Entry(&record->material.entry3);
  OLI_Header header;
  Start_OLI_Header(&header, &kHeader_Row, record);
  Set_OLI_Steel_Lines(&header, &record->material, &record->bolts, record->loads.gamma_M);
  header.table_flag = 1;
  header.variant_2 = record->geometry.channel_flag;  // the channel variant of the sketch

  // 5. header page, 6. results or the problem report, 7. end; the error file stays for the user
  Write_OLI_Header_Page(files.list, &header);
  if (status != 0) Write_OLI_Problem_Report(files.list, files.error_file);
  else Write_OLI_Results_2(files.list, record);
  fputs("#END_OF_TEXT\n", files.list);
  return Close_OLI_List_Files(&files);
}

int Write_OLI_Data_Page_2(FILE* file, void* user_data) {
  const Nachweis_Record_2& r = *static_cast<const Nachweis_Record_2*>(user_data);
  const Geometry_Part_2& g = r.geometry;

  // 1.-3. sections
  fputs(" ╬bQuerschnittswerte\n", file);
  Write_Section(file,
                "   ╬bHauptträger:╬r %s  \n   h = %5.1f mm   b = %5.1f mm\n   t = %5.1f mm   "
                "s = %5.1f mm   r = %5.1f mm\n",
                g.ht_name, r.results.ht_values);
  Write_Section(file,
                "   ╬bQuerträger: ╬r %s  \n   h = %5.1f mm   b = %5.1f mm\n   t = %5.1f mm   "
                "s = %5.1f mm   r = %5.1f mm\n",
                g.qt_name, r.results.qt_values);
  // 4. notch, 5. angle and gap
  fprintf(file, "   Ausklinkung   e╬\\A╬r = %4.0f mm\n", g.e_A);
  fprintf(file, "   ╬bWinkel:      ╬r %s\n   e╬\\W╬r = %4.0f mm\n", g.angle_name, g.e_W);
  // 6. load as entered
  fputs(" ╬bSchnittgrößen\n", file);
  fprintf(file, "   V╬\\d╬r = %7.1f kN\n", r.loads.V_d);
  // 7. the angles were cut to the main beam's clear web
  if (r.results.height_flag == 1) {
    fputs("\n\n   ╬bHauptträger  <  Querträger\n", file);
    fputs("   ╬bBeachte Geometrie !!!\n", file);
  }
  return ferror(file) != 0 ? 1 : 0;
}

int Write_OLI_Results_2(FILE* file, const Nachweis_Record_2* record) {
  if (file == nullptr) return 1;
  const Results_Part_2& out = record->results;
  const Material_Part& material = record->material;

  // 1. materials
  fputs(" ╬bMaterialdaten\n", file);
  Write_Material(file, " ╬bHauptträger: %s \n  ╬r E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r",
                 material.entry1, "\n");
  Write_Material(file, " ╬bQuerträger:  %s \n ╬r  E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r",
                 material.entry2, "\n");
  Write_Material(file, " ╬bWinkel:      %s \n ╬r  E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r",
                 material.entry3, "\n\n");

  // 2. the (notched) beam end; the signs compare the values as printed
  const float u_V = Ratio(out.V, out.V_R);
  fputs(" ╬bAusklinkung\n", file);
  fprintf(file, "   ╬bV╬\\d╬r╬b = %7.1f kN %s V╬\\R,d╬r╬b = %7.1f kN╬r", out.V,
          Get_Relation_Sign_LE(out.V, out.V_R), out.V_R);
  fprintf(file, "    ==> ╬bAusnutzung V╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f %s 1╬r\n", u_V,
          Get_Relation_Sign_LE(u_V, 1.0f));

  // 3. angle on the secondary beam: length, 4. bolts, 5. distances
  fputs(" ╬{-}\n ╬bAnschluss Querträger - WINKEL\n", file);
  fprintf(file, "   Länge des Winkels L╬\\w╬r = %.0f mm\n", kCmToMm * out.angle_length_cm);
  if (out.columns == 2) {
    fprintf(file, "   Schraubenanzahl: %d Schrauben (2x%d),", out.bolts, out.bolts / 2);
    fprintf(file, " vertikal zweireihig im Abstand e╬\\x╬r =%4.0f mm nebeneinander\n", out.e_x);
  } else {
    fprintf(file, "   Schraubenanzahl: %d Schrauben (%dx1),", out.bolts, out.bolts);
    fputs(" vertikal einreihig\n", file);
  }
  if (out.e == 0.0f) {
    fprintf(file, "   mit w╬\\1╬r = %4.0f mm    e╬\\1╬r = %4.0f mm\n", out.w_1, out.e_1);
  } else {
    fprintf(file, "   mit w╬\\1╬r = %4.0f mm    e╬\\1╬r = %4.0f mm     e = %4.0f mm\n", out.w_1,
            out.e_1, out.e);
  }
  // 6. moment and what governs, 7. largest bolt force against the resistance
  fprintf(file, "   Versatzmoment    M = %8.1f kNcm\n", out.moment);
  fputs(Governing_Text(out.qt_code, "   Lochleibung Querträger maßgebend\n"), file);
  const float u_Q = Ratio(out.qt_force, out.qt_resistance);
  fprintf(file, "   ╬bmax. S╬\\d╬r╬b = %6.1f kN %s S╬\\R,d╬r╬b = %6.1f kN╬r", out.qt_force,
          Get_Relation_Sign_LE(out.qt_force, out.qt_resistance), out.qt_resistance);
  fprintf(file, "   ==> ╬bAusnutzung S╬\\d╬r╬b/S╬\\R,d╬r╬b = %.3f %s 1╬r\n", u_Q,
          Get_Relation_Sign_LE(u_Q, 1.0f));

  // 8. angles on the main beam: bolts, 9. distances
  fputs(" ╬{-}\n ╬bAnschluss WINKEL - Hauptträger\n", file);
  fprintf(file, "   Schraubenanzahl: 2 x %d Schrauben, %d je Winkelschenkel\n", out.main_rows,
          out.main_rows);
  if (out.main_rows == 1) {
    fprintf(file, "   mit e╬\\1╬r = %4.0f mm\n", record->geometry.e_1h);
  } else {
    fprintf(file, "   mit e╬\\1╬r = %4.0f mm   e = %4.0f mm\n", record->geometry.e_1h,
            out.main_pitch);
  }
  // 10. β of the bolt line, continued by 11. what governs
  fprintf(file, "   %s╬/*╬r = %.4f -", kGlyphBeta, out.beta);
  fputs(Governing_Text(out.ht_code, "   Lochleibung Hauptträger maßgebend\n"), file);
  // 12. contact area, 13. the bolt force against the resistance; after the last row the
  // utilisation may stay above 1, and the signs say so
  fprintf(file, "   erf. Kontaktfläche = %.2f cm╬/2\n", out.contact_area);
  fprintf(file, "   ╬bmax. S╬\\d╬r╬b = %6.1f kN %s S╬\\R,d╬r╬b = %6.1f kN╬r", out.ht_force,
          Get_Relation_Sign_LE(out.ht_force, out.ht_resistance), out.ht_resistance);
  fprintf(file, "        ==> ╬bAusnutzung S╬\\d╬r╬b/S╬\\R,d╬r╬b = %.3f %s 1╬r\n",
          out.ht_utilisation, Get_Relation_Sign_LE(out.ht_utilisation, 1.0f));

  // 14. verdict
  Write_OLI_Verdict(file, out.max_utilisation);
  return ferror(file) != 0 ? 1 : 0;
}
