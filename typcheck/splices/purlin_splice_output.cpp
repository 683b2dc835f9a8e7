// Purlin splice: the output list.
#include <cstdio>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "common/steel/buckling.h"
#include "common/steel/oli_steel_lines.h"
#include "common/steel/steel_grades.h"
#include "typcheck/splices/purlin_splice.h"

int Make_OLI_21(Nachweis_Record_21* record, const char* name) { return Write_OLI_21(record); }

// Header page of the list, one row for a moment joint and one for a shear joint; the check
// chooses the sketch.
constexpr OLI_Header_Row kHeader_Row_Moment = {
    .title = "PFETTENSTOSS - Momentenbeansprucht -", .type_code = 21, .sketch_width = 7.5f,
    .sketch_height = 3.0f, .y_position = 1.1f, .data_page_writer = Write_OLI_Data_Page_21};
constexpr OLI_Header_Row kHeader_Row_Shear = {
    .title = "PFETTENSTOSS - Querkraftbeansprucht -", .type_code = 21, .sketch_width = 7.5f,
    .sketch_height = 3.0f, .y_position = 1.1f, .data_page_writer = Write_OLI_Data_Page_21};

int Write_OLI_21(Nachweis_Record_21* record) {
  const Geometry_Part_21& g = record->geometry;

  // 1. the list (the short list has its own layout flag), 2. an error file of its own
  OLI_List_Files files;
  if (Open_OLI_List_Files(&files, g.print_extent == 0 ? 1 : 0) != 0) return 1;

  // 3. the check again, 4. the material's name
  const int status = Nachweis_21(record, files.error_file, nullptr);
  Material_Entry& steel = record->material.entry1;
  Name_OLI_Entry(&steel);

  // 5. header; the data page carries the summary with the utilisation line
  OLI_Header header;
  Start_OLI_Header(&header, Is_Shear_Joint_21(g.kind) ? &kHeader_Row_Shear : &kHeader_Row_Moment,
                   record);
  Set_OLI_Steel_Lines(&header, &record->material, &record->bolts, record->loads.gamma_M);
  header.type_code = record->results.sketch_code;
  header.grade_name = steel.name;
  header.table_flag = g.print_extent != 0 ? 1 : 0;

  // 6. the detailed list adds the results or the problem report to the header page; both close
  // with the verdict of the utilisation, as far as the check formed one (a stopped check that
  // found it above 1 fails)
  const float u = record->results.utilisation;
  const bool formed = u != kFailedUtilisation;
  if (Write_OLI_Header_Page(files.list, &header) != 0) {
    if (status != 0) {
      Write_OLI_Problem_Report(files.list, files.error_file);
      if (formed) Write_OLI_Stopped_Verdict(files.list, u);
    } else {
      Write_OLI_Results_21(files.list, record, 1);
      Write_OLI_Verdict(files.list, u);
    }
    fputs("#END_OF_TEXT\n", files.list);
  } else if (status == 0) {
    Open_OLI_Text_Block(files.list);
    Write_OLI_Verdict(files.list, u);
    fputs("#END_OF_TEXT\n", files.list);
  } else if (formed && Write_OLI_Stopped_Verdict(files.list, u) != 0) {
    fputs("#END_OF_TEXT\n", files.list);
  }

  // 7. the error file stays for the user
  return Close_OLI_List_Files(&files);
}

int Write_OLI_Data_Page_21(FILE* file, void* user_data) {
  const Nachweis_Record_21& record = *static_cast<const Nachweis_Record_21*>(user_data);
  const Geometry_Part_21& g = record.geometry;
  const Results_Part_21& out = record.results;
  const Material_Entry& steel = record.material.entry1;
  const bool shear = Is_Shear_Joint_21(g.kind);

  // 1.-3. purlin and load
  fprintf(file, " ╬bPfettenprofil:╬r %s\n", out.purlin_name);
  fputs(" \n ╬bSchnittgrößen: ╬r\n", file);
  if (shear) fprintf(file, "   V╬\\d╬r = %.1f kN\n", record.loads.load);
  else fprintf(file, "   M╬\\d╬r = %.1f kNm\n", record.loads.load);

  // 4.-5. designation and splice part
  fprintf(file, " \n ╬bTypbezeichnung %s\n", out.designation);
  if (!shear && !Uses_Channels_21(g.splice_part)) {
    fprintf(file, "   Stoßprofil:  %s %3.0fx%3.0f - %4.0f %4.0f %sx%2.0f\n", kGlyphTwoPlates,
            out.h_l, out.t_l, out.plate_length, out.a_chosen, record.bolts.name, out.bolt_length);
  } else if (!shear) {
    fprintf(file, "   Stoßprofil:  %s %s - %4.0f %4.0f %sx%2.0f\n", kGlyphTwoChannels,
            out.channel_name, out.plate_length, out.a_chosen, record.bolts.name,
            out.bolt_length);
  } else if (g.type == kLayoutA_21) {
    fprintf(file, "   Stoßprofil - %s 70x8 - 250 M16x50\n", kGlyphTwoPlates);
  } else if (g.type == kLayoutB_21) {
    fprintf(file, "   Stoßprofil - %s 110x8 - 130 M16x50\n", kGlyphTwoPlates);
  }

  // 6. edge distance (and the distance e of layout B) of the moment splice
  if (!shear && (out.sketch_code == kSketchMomentA_21 || out.sketch_code == kSketchMomentC_21)) {
    fprintf(file, "   Überstand ü = %.0f mm\n", out.overhang);
  } else if (!shear && out.sketch_code == kSketchMomentB_21) {
    fprintf(file, "   Überstand ü = %.0f mm  Abstand e = %.0f mm\n", out.overhang, out.e);
  }

  // 7. material
  fprintf(file, " ╬bMaterialdaten (Stahl, %s)\n", steel.name);
  fprintf(file, "   E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r\n", steel.E, steel.G);
  fprintf(file, "   f╬\\y,k╬r =%7.1f N/mm╬/2╬r", steel.fy);
  fprintf(file, "   f╬\\y,kt╬r =%7.1f N/mm╬/2╬r\n", steel.fy_thick);

  // 8. the utilisation
  if (shear) {
    fprintf(file, " ╬bQuerkraftausnutzung V╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f %s 1╬r\n", out.utilisation,
            Get_Relation_Sign_LE(out.utilisation, 1.0f));
  } else {
    fprintf(file, " ╬bMomentenausnutzung M╬\\d╬r╬b/M╬\\R,d╬r╬b = %.3f %s 1╬r\n", out.utilisation,
            Get_Relation_Sign_LE(out.utilisation, 1.0f));
  }
  return ferror(file) != 0 ? 1 : 0;
}

int Write_OLI_Results_21(FILE* file, const Nachweis_Record_21* record, int header_written) {
  if (file == nullptr) return header_written;
  const Geometry_Part_21& g = record->geometry;
  const Results_Part_21& out = record->results;
  if (header_written == 0) {
    Write_OLI_Data_Page_21(file, const_cast<Nachweis_Record_21*>(record));
    fputs("\n", file);
  }

  // 1. section values of the purlin
  fputs(" ╬bQuerschnittswerte Pfettenprofil\n", file);
  fprintf(file, "   h = %.1f mm  b = %.1f mm  t = %.1f mm  s = %.1f mm   r╬\\1╬r = %.1f mm\n",
          out.h, out.b, out.t, out.s, out.r);
  fprintf(file, "   W╬\\el╬r = %.1f cm╬/3╬r   I╬\\y╬r = %.1f cm╬/4╬r\n", out.W_el, out.I_y);
  fprintf(file, "   c = %.1f mm   %s = %.4f   %s = %.4f   S╬\\y,Fl╬r = %.2f cm╬/3\n", out.c,
          kGlyphAlpha, out.alpha, kGlyphBeta, out.beta, out.S_y_Fl);

  // 2. the splice part; the shear joint always has its two web plates
  if (Is_Shear_Joint_21(g.kind) || !Uses_Channels_21(g.splice_part)) {
    fputs(" \n ╬bQuerschnittswerte Lasche\n", file);
    fprintf(file, "   h╬\\l╬r = %.1f mm   t╬\\l╬r = %.1f mm   W╬\\la,el╬r = %.2f cm╬/3╬r\n",
            out.h_l, out.t_l, out.W_la_el);
  } else {
    fputs(" \n ╬bQuerschnittswerte U-Profil\n", file);
    fprintf(file, "   Stoßprofil: %s  mit W╬\\el╬r = %.1f cm╬/3\n", out.channel_name, out.W_el_U);
  }

  // 3. shear joint: the bolt forces and the resistance of the joint
  if (Is_Shear_Joint_21(g.kind)) {
    fputs(" \n", file);
    fputs(" ╬bBerechnung der zul. Schraubenkraft\n", file);
    fprintf(file, "   s╬\\min╬r = %.1f mm \n", out.s_min);
    fputs(" \n", file);
    fprintf(file,
            "   V╬\\a,R,d╬r = %.2f kN   V╬\\l,R,d╬r = %.2f kN   max R = %.2f kN  %s V╬\\R,d╬r = "
            "%.2f kN\n",
            out.V_a_R_d, out.V_l_R_d, out.R, kGlyphArrow, out.V_R_d);
    return ferror(file) != 0 ? 1 : 0;
  }

  // 4. moment splice: the bolt forces and the elastic moment
  fputs(" \n ╬bBerechnung der zul. Schraubenkraft\n", file);
  fprintf(file, "   s╬\\min╬r = %.1f mm ", out.s_min);
  fprintf(file, "   zul V╬\\PR╬r = %.2f kN\n", out.V_PR);
  fprintf(file, "   V╬\\a,R,d╬r = %.2f kN   V╬\\l,R,d╬r = %.2f kN   %s  V╬\\R,d╬r = %.2f kN",
          out.V_a_R_d, out.V_l_R_d, kGlyphArrow, out.V_R_d);
  fprintf(file, "   M╬\\R,d╬r = %.1f kNcm\n", out.M_R_d);
  fputs(" \n", file);

  // 5. bolt distances by layout (e_2 in mm is ü)
  fprintf(file, " ╬bSchraubenabstände\n   erf a = %.1f mm\n", out.a_required);
  if (g.type == kLayoutA_21) {
    fprintf(file, "   gewählt a = %.1f mm    ü = %.1f mm\n", out.a_chosen, out.e_2);
  } else if (g.type == kLayoutB_21) {
    fprintf(file, "   gewählt = %.1f mm    e = %.1f mm   ü = %.1f mm\n", out.a_chosen, out.e,
            out.e_2);
  } else if (g.type == kLayoutC_21) {
    fprintf(file, "   gewählt = %.1f mm    ü = %.1f mm\n", out.a_chosen, out.e_2);
  }
  return ferror(file) != 0 ? 1 : 0;
}
