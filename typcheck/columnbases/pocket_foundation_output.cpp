// Pocket foundation: the output list.
#include <cstdio>

#include "common/frame/file_names.h"
#include "common/oli/report_frame.h"
#include "common/steel/oli_steel_lines.h"
#include "typcheck/columnbases/concrete_grades.h"
#include "typcheck/columnbases/pocket_foundation.h"
#include "typcheck/columnbases/printed_comparison.h"

namespace {

// Signs of the output font.
constexpr char kSigma[] = "\xCC";
constexpr char kTau[] = "\xD6";
constexpr char kArrow[] = "\x88";
constexpr char kAlpha[] = "\xBA";
constexpr char kBeta[] = "\xBB";

// What the data page finds and the results read after it: the method, the method-3 mark, the
// failure mark (a utilisation above its limit, or a present depth that is too small) and the
// largest utilisation found above its limit, for the failed verdict.
struct NT26_Output_Marks {
  int method;
  int mang;
  // Raised by Judged on the data page and by the depth comparison of method 1 in the results. Once
  // it is 1, neither of the two success verdicts can be printed.
  int failure;
  // Holds the utilisation itself, not its quotient with the limit: 1.15 judged against 1.1 is kept
  // as 1.15. It stays 0 while no utilisation exceeds its limit.
  float largest;
};
// Shared by the data page, which resets it, and the results, which add to it and read it for the
// verdict. One list has to be finished before the data page of another is written, or the marks of
// the two mix.
NT26_Output_Marks g_marks = {};

// Method 1 is the fallback: a record whose method_used is neither Kindmann nor Mang, for example
// one still at another value after a failed check, is printed as DASt. The writers below all
// choose their branches through this function, so that they agree with each other.
int Method_Of(const Nachweis_Record_26& r) {
  const int m = r.results.method_used;
  return m == kPocketMethodKindmann || m == kPocketMethodMang ? m : kPocketMethodDASt;
}

// A utilisation above its limit raises the largest one.
void Note_Exceeded(float value) {
  // The limit is not tested here; callers pass only values they have already found too large. The
  // order of the calls does not matter: 1.05, 1.20, 1.10 leaves 1.20.
  if (value > g_marks.largest) g_marks.largest = value;
}

// The relation sign of a utilisation against its limit, marking a failure when it exceeds it.
const char* Judged(float value, float limit) {
  // A value equal to its limit is held. The marks are set as a side effect while the arguments of
  // an fprintf are evaluated, so dropping a printed sign also drops its check from the verdict.
  if (value > limit) {
    g_marks.failure = 1;
    Note_Exceeded(value);
  }
  return Get_Relation_Sign_LE(value, limit);
}

// A utilisation beside its limit with two decimals, or as many more as its relation to the
// limit needs (0.9998 is not printed "1.00 < 1"), right-aligned in five characters as the lists
// print it. The text stays valid until the next call.
const char* Ratio_Text(float value, float limit) {
  // One static buffer serves all calls, so an fprintf may contain a single Ratio_Text; a second
  // one in the same call would make both places print the same text.
  static char text[24];
  char digits[20];
  Agreeing_Text(digits, sizeof digits, value, limit, 2);
  snprintf(text, sizeof text, "%5s", digits);
  return text;
}

}  // namespace

int Make_OLI_26(Nachweis_Record_26* record) { return Write_OLI_26(record); }

// Returns 1 if the files cannot be opened, otherwise the result of closing them. A failed check
// does not show in the return value; its status decides between problem report and results. The
// check runs before the header is built, because the header already depends on the method in the
// results.
int Write_OLI_26(Nachweis_Record_26* record) {
  // 1. the list, 2. an error file of its own and the check again
  OLI_List_Files files;
  if (Open_OLI_List_Files(&files, record->geometry.print_extent == 0 ? 1 : 0) != 0) return 1;
  const int status = Nachweis_26(record, files.error_file, nullptr);

  // 3. names of the materials
  Name_OLI_Entry(&record->material.entry1);
  Name_OLI_Entry(&record->material.entry2);

  // 4. header: the sketch of the method; a failed check opens the result table in either print
  //    extent, so that its problem report is never left out
  const int method = Method_Of(*record);
  // The row carries the data page writer as a callback, and Start_OLI_Header receives the record
  // that belongs to it. The writer casts its user data back to Nachweis_Record_26, so the two have
  // to be changed together.
  const OLI_Header_Row row = {
      .title = "KÖCHERFUNDAMENT", .type_code = 26,
      .sketch_width = method == kPocketMethodDASt ? 8.9f : method == kPocketMethodKindmann ? 9.8f : 10.0f,
      .sketch_height = method == kPocketMethodDASt ? 6.0f : 6.2f, .y_position = 1.4f,
      .data_page_writer = Write_OLI_Data_Page_26};
  OLI_Header header;
  Start_OLI_Header(&header, &row, record);
  header.welds_flag = 1;
  header.variant_26 = method;
  header.grade_name = OLI_Main_Grade_Name(&record->material);
  header.concrete_name = Concrete_Output_Name(record->geometry.concrete);
  header.concrete_index = record->geometry.concrete;
  header.gamma_M = record->loads.gamma_M;
  header.gamma_B = record->geometry.gamma_B;
  // The flag is 0 only for print extent 0 with a successful check. Extent 0 with status 1 gives 1,
  // as does any other extent.
  header.table_flag = record->geometry.print_extent != 0 || status != 0 ? 1 : 0;

  // 5. results or the problem report, 6. end; the error file stays for the user
  if (Write_OLI_Header_Page(files.list, &header) != 0) {
    // The results are written only after a check with status 0; otherwise the messages collected
    // in the error file take their place. Both ways end with the same end mark.
    if (status != 0) Write_OLI_Problem_Report(files.list, files.error_file);
    else Write_OLI_Results_26(files.list, record);
    fputs("#END_OF_TEXT\n", files.list);
  }
  return Close_OLI_List_Files(&files);
}

// Expects a Nachweis_Record_26 behind user_data, with the check already run. Besides printing, it
// judges the utilisations and leaves the marks for Write_OLI_Results_26, so it has to come first.
// Returns 1 if the stream reports a write error, else 0.
int Write_OLI_Data_Page_26(FILE* file, void* user_data) {
  Nachweis_Record_26& r = *static_cast<Nachweis_Record_26*>(user_data);
  const Results_Part_26& out = r.results;
  const Loads_Part_26& loads = r.loads;
  const int method = Method_Of(r);

  // 1. marks
  g_marks = {method, method == kPocketMethodMang ? 1 : 0, 0, 0.0f};

  // 2. section and designation
  fprintf(file, " ╬bProfil:╬r %s\n", r.geometry.profile_name);
  if (method == kPocketMethodDASt) fprintf(file, " ╬bTypbezeichnung %s\n", out.designation);

  // 3. forces
  fputs(method == kPocketMethodDASt ? " ╬bSchnittgrößen\n" : " \n ╬bSchnittgrößen\n", file);
  if (method == kPocketMethodMang) {
    fprintf(file, "   N╬\\d╬r = %6.2f kN    V╬\\d╬r = %6.2f kN\n   M╬\\d╬r = %6.2f kNm\n", loads.N_d,
            loads.V_d, loads.M_d);
    // M_pl_d is kept in kNcm and divided by 100 for kNm: 25000 is printed as 250.00. The shear
    // ratio is set to 0 when V_pl_d is not positive, which avoids a division by zero.
    fprintf(file,
            "   N╬\\pl,d╬r = %6.2f kN    M╬\\pl,d╬r = %6.2f kNm\n   V╬\\pl,d╬r = %6.2f kN     "
            "V╬\\d╬r/V╬\\pl,d╬r = %6.2f\n",
            out.N_pl_d, out.M_pl_d / 100.0f, out.V_pl_d,
            out.V_pl_d > 0.0f ? loads.V_d / out.V_pl_d : 0.0f);
  } else {
    fprintf(file, "   N╬\\d╬r = %6.2f kN    V╬\\d╬r = %6.2f kN\n   M╬\\d╬r = %6.2f kNm   V╬\\pl,d╬r = %6.2f kN\n",
            loads.N_d, loads.V_d, loads.M_d, out.V_pl_d);
  }

  // 4. concrete forces
  if (method == kPocketMethodDASt) {
    fprintf(file, "   D╬\\O,R╬r = %5.1f kN   D╬\\O,L╬r = %5.1f kN\n", out.dast.D_OR, out.dast.D_OL);
    fprintf(file, "   D╬\\U,R╬r = %5.1f kN   D╬\\U,L╬r = %5.1f kN\n", out.dast.D_UR, out.dast.D_UL);
  } else if (method == kPocketMethodKindmann) {
    const Kindmann_Block_26& k = out.kindmann;
    fprintf(file, "   D╬\\O╬r = %5.1f kN     a╬\\O╬r = %5.1f cm\n", k.D_O, k.a_O);
    fprintf(file, "   D╬\\U╬r = %5.1f kN     a╬\\U╬r = %5.1f cm\n", k.D_U, k.a_U);
    fprintf(file, "   x╬\\M╬r = %5.1f cm     x╬\\V╬r   = %5.1f cm\n", k.x_M, k.x_V);
  }

  // 5. material of the column
  const Material_Entry& steel = r.material.entry1;
  fprintf(file, " ╬bMaterialdaten Stütze    %s\n", steel.name);
  fprintf(file, "   E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r\n", steel.E, steel.G);
  fprintf(file, "   f╬\\y,k╬r =%7.1f N/mm╬/2╬r", steel.fy);
  fprintf(file, "   f╬\\y,kt╬r =%7.1f N/mm╬/2╬r", steel.fy_thick);

  // 6. a failed check shows no utilisations
  if (out.error_mark != 0) {
    // Leaving here keeps failure at 0 and largest at 0, although the check failed. The verdict
    // therefore has to look at error_mark before it looks at the marks.
    fputs(" \n", file);
    return ferror(file) != 0 ? 1 : 0;
  }

  // 7. steel section of method 1
  if (method == kPocketMethodDASt) {
    fputs(" \n ╬bAusnutzung Stahlprofil", file);
    // The wider limit needs both the mark and a ratio above 1. With the mark, 1.05 is printed
    // against 1.1 and held, while 1.12 fails; without the mark, 1.05 is judged against 1 and
    // fails. Ratios up to 1 are shown against 1 in either case.
    if (out.comparison_mark != 0 && out.max_sigma_ratio > 1.0f) {
      // DIN 18800-1 El. 749: the comparison stress may exceed sigma_R,d by 10 % in small areas
      fprintf(file, " \n   max %s/%s╬\\R,d╬r = %s %s 1.1 (El. 749)  ", kSigma, kSigma,
              Ratio_Text(out.max_sigma_ratio, 1.1f), Judged(out.max_sigma_ratio, 1.1f));
    } else {
      fprintf(file, " \n   max %s/%s╬\\R,d╬r = %s %s 1  ", kSigma, kSigma,
              Ratio_Text(out.max_sigma_ratio, 1.0f), Judged(out.max_sigma_ratio, 1.0f));
    }
    fprintf(file, " max %s/%s╬\\R,d╬r = %s %s 1\n", kTau, kTau, Ratio_Text(out.max_tau_ratio, 1.0f),
            Judged(out.max_tau_ratio, 1.0f));
  } else {
    fputs(" \n", file);
  }

  // 8. concrete
  const Plate_Block_26& plate = out.plate;
  fputs(" ╬bAusnutzung Betondruckspannungen \n", file);
  // The horizontal concrete utilisation is expressed through depths: the depth f_p that follows
  // from the pressure p, divided by the depth f. With f_p = 40 cm and f = 50 cm it is 0.80.
  // Without a positive f it is 0; only method 1 prints it.
  const float f_ratio = out.dast.f > 0.0f ? out.dast.f_p / out.dast.f : 0.0f;
  // The concrete index only selects the notation, zul with index B below 7 and f with index c,d
  // from 7 on; the values are the same. The base plate block of the results uses the same bound,
  // and the two have to stay in step.
  if (r.geometry.concrete < 7) {
    fprintf(file, "   zul%s╬\\B╬r = %6.2f kN/cm╬/2╬r\n", kSigma, plate.f_cd);
    // Printed for every method, plate or not. For methods 2 and 3 this vertical pressure, here or
    // in the other notation, is the one utilisation that can raise the failure mark, so their
    // verdict depends on Judged being called here.
    fprintf(file,
            method == kPocketMethodKindmann
                ? "   ╬rvertikal aus N╬\\d╬r:   max %s╬\\B╬r/zul%s╬\\B╬r = %s %s 1\n"
                : "   ╬rvertikal aus N╬\\d╬r:         max %s╬\\B╬r/zul%s╬\\B╬r = %s %s 1\n",
            kSigma, kSigma, Ratio_Text(plate.sigma_ratio, 1.0f), Judged(plate.sigma_ratio, 1.0f));
    if (method == kPocketMethodDASt) {
      fprintf(file, "   ╬rhorizontal aus M╬\\d╬r, V╬\\d╬r:   max %s╬\\B╬r/zul%s╬\\B╬r = %s %s 1\n",
              kSigma, kSigma, Ratio_Text(f_ratio, 1.0f), Judged(f_ratio, 1.0f));
    }
  } else {
    fprintf(file, "   f╬\\c,d╬r = %6.2f kN/cm╬/2╬r\n", plate.f_cd);
    fprintf(file,
            method == kPocketMethodDASt
                ? "   ╬rvertikal aus N╬\\d╬r:         max %s╬\\c╬r/f╬\\c,d╬r = %s %s 1\n"
                : "   ╬rvertikal aus N╬\\d╬r:      max %s╬\\c╬r/f╬\\c,d╬r = %s %s 1\n",
            kSigma, Ratio_Text(plate.sigma_ratio, 1.0f), Judged(plate.sigma_ratio, 1.0f));
    if (method == kPocketMethodDASt) {
      fprintf(file, "   ╬rhorizontal aus M╬\\d╬r, V╬\\d╬r:   max %s╬\\c╬r/f╬\\c,d╬r = %s %s 1\n",
              kSigma, Ratio_Text(f_ratio, 1.0f), Judged(f_ratio, 1.0f));
    }
  }

  // 9. plate and welds
  if (plate.b_p > 0.01f) {
    fprintf(file, " ╬bFußplatte╬r   l╬\\p╬r  =%4.0f mm   b╬\\p╬r =%4.0f mm\n   d╬\\p╬r = %4.1f mm\n",
            plate.l_p, plate.b_p, plate.d_p);
    fprintf(file, " ╬bKehlnähte╬r   aw╬\\F╬r = %3.0f mm  aw╬\\S╬r = %3.0f mm\n", plate.aw_F, plate.aw_S);
  } else {
    // Without a plate width the list states that no plate is needed and that the normal force goes
    // through the end face of the column profile.
    fputs(" \n ╬bFußplatte nicht erforderlich\n ╬bLastabtragung der Normalkraft erfolgt\n"
          " ╬büber Stirnfläche des Stützenprofils\n",
          file);
  }
  return ferror(file) != 0 ? 1 : 0;
}

// Callback for the text beside a sketch, called with the record as user data. The moment is
// converted from kNcm to kNm, while the stresses stay in kN/cm², unlike those of method 2, which
// are printed in N/mm².
int Write_OLI_Section_a_26(FILE* file, void* user_data) {
  const DASt_Block_26& d = static_cast<const Nachweis_Record_26*>(user_data)->results.dast;
  const DASt_Section_26& s = d.a;
  fputs(" ╬bSchnitt a :", file);
  fprintf(file, " M╬\\a╬r╬b = %.2f kNm   V╬\\a╬r╬b = %.1f kN\n\n", d.M_a / 100.0f, d.V_a);
  fprintf(file, " %s╬\\x,ar╬r  = %6.2f kN/cm╬/2╬r   %s╬\\x,al╬r  = %6.2f kN/cm╬/2╬r\n", kSigma,
          s.sigma_x_r, kSigma, s.sigma_x_l);
  fprintf(file,
          " %s╬\\x,a,ür╬r= %6.2f kN/cm╬/2╬r   %s╬\\x,a,ül╬r= %6.2f kN/cm╬/2╬r  %s╬\\a,ü╬r= %6.2f kN/cm╬/2╬r\n",
          kSigma, s.sigma_x_ur, kSigma, s.sigma_x_ul, kTau, s.tau_u);
  fprintf(file, " %s╬\\y,ar╬r  = %6.2f kN/cm╬/2╬r   %s╬\\y,al╬r  = %6.2f kN/cm╬/2╬r\n", kSigma,
          s.sigma_y_r, kSigma, s.sigma_y_l);
  fprintf(file, " %s╬\\v,a,ür╬r= %6.2f kN/cm╬/2╬r   %s╬\\v,a,ül╬r= %6.2f kN/cm╬/2╬r\n", kSigma,
          s.sigma_v_ur, kSigma, s.sigma_v_ul);
  return ferror(file) != 0 ? 1 : 0;
}

// Counterpart for section b, reading b_section, M_b and V_b; the line layout matches section a, so
// a change to one usually belongs in both.
int Write_OLI_Section_b_26(FILE* file, void* user_data) {
  const DASt_Block_26& d = static_cast<const Nachweis_Record_26*>(user_data)->results.dast;
  const DASt_Section_26& s = d.b_section;
  fputs(" ╬bSchnitt b :", file);
  fprintf(file, " M╬\\b╬r╬b = %.2f kNm   V╬\\b╬r╬b = %.1f kN\n\n", d.M_b / 100.0f, d.V_b);
  fprintf(file, " %s╬\\x,br╬r  = %6.2f kN/cm╬/2╬r   %s╬\\x,bl╬r  = %6.2f kN/cm╬/2╬r\n", kSigma,
          s.sigma_x_r, kSigma, s.sigma_x_l);
  fprintf(file,
          " %s╬\\x,b,ür╬r= %6.2f kN/cm╬/2╬r   %s╬\\x,b,ül╬r= %6.2f kN/cm╬/2╬r  %s╬\\b,ü╬r= %6.2f kN/cm╬/2╬r\n",
          kSigma, s.sigma_x_ur, kSigma, s.sigma_x_ul, kTau, s.tau_u);
  fprintf(file, " %s╬\\y,br╬r  = %6.2f kN/cm╬/2╬r   %s╬\\y,bl╬r  = %6.2f kN/cm╬/2╬r\n", kSigma,
          s.sigma_y_r, kSigma, s.sigma_y_l);
  fprintf(file, " %s╬\\v,b,ür╬r= %6.2f kN/cm╬/2╬r   %s╬\\v,b,ül╬r= %6.2f kN/cm╬/2╬r\n", kSigma,
          s.sigma_v_ur, kSigma, s.sigma_v_ul);
  return ferror(file) != 0 ? 1 : 0;
}

// Needs the marks of the data page written before it for the same record. It adds its own findings
// to them and closes with the verdict. A null file is accepted and gives 0 without any output.
int Write_OLI_Results_26(FILE* file, const Nachweis_Record_26* record) {
  if (file == nullptr) return 0;
  const Nachweis_Record_26& r = *record;
  const Results_Part_26& out = r.results;
  const int method = Method_Of(r);

  // 1. section values
  fputs(" ╬bQuerschnittswerte Stützenprofil\n", file);
  fprintf(file, "   h = %.1f mm     b = %.1f mm       s = %.1f mm       t = %.1f mm    r╬\\1╬r = %.1f mm\n",
          out.h, out.b, out.s, out.t, out.r);
  // The line is left open here. Methods 1 and 3 begin their own values with a line break, and for
  // method 2 the heading of the embedment depth supplies it.
  fprintf(file, "   A = %.1f cm╬/2╬r    W╬\\y╬r = %.1f cm╬/3╬r    I╬\\y╬r = %.1f cm╬/4╬r   ", out.A,
          out.W_y, out.I_y);

  // 2. values of the method
  if (method == kPocketMethodMang) {
    const Mang_Block_26& m = out.mang;
    fprintf(file, " \n   p = %.2f cm     bs = %.2f cm     L╬\\E╬r = %.2f cm     r = %.2f    %s = %1.0f", m.p,
            m.b_s, m.L_E, m.M_ratio, kAlpha, m.k);
    // k is a float, so the bound 3.01 leaves room above 3 instead of testing for equality: 3 is
    // reported as uncoated, 4 as coated.
    fputs(m.k < 3.01f ? " (Oberfläche unbeschichtet)\n" : " (Oberfläche beschichtet)\n", file);
  } else if (method == kPocketMethodDASt) {
    fprintf(file, " \n   %s = %.4f       %s = %.4f         S╬\\y,Fl╬r = %.2f cm╬/3", kAlpha,
            out.shear_factor, kBeta, out.web_ratio, out.S_Fl);
  }
  if (method == kPocketMethodMang) fputs(" \n", file);

  // 3. method
  fputs(" \n ╬bBerechnung der Einspanntiefe\n", file);
  if (method == kPocketMethodDASt) {
    fputs("   Rechenverfahren:  DASt-Ringbuch\n", file);
  } else if (method == kPocketMethodKindmann) {
    fputs("   Rechenverfahren:  Kindmann/Stracke, Verbindungen im Stahl- und Verbundbau, S. 177 ff\n"
          "                     Verlag Ernst & Sohn, Berlin 2003\n",
          file);
  } else {
    fputs("   Rechenverfahren:  Mang/Koch/Stiglat/Seiler\n   In Betonfundamente eingespannte "
          "Stahlstützen aus I-Profilen, Stahlbau 71 (2002), Heft 9\n",
          file);
  }

  // 4. method 1: depth
  int exceeded = 0;  // method 2: section utilisations above 1
  if (method == kPocketMethodDASt) {
    const DASt_Block_26& d = out.dast;
    fprintf(file, "   Verteilungsbreite b = %.1f mm", 10.0f * d.b);
    fprintf(file, " rechnerische Verteilungsbreite ╬^b╬r = %.1f mm\n", 10.0f * d.b_hat);
    fprintf(file, "   aus p = %.2f kN/cm  %s f╬\\p╬r = %.1f cm,   ", d.p, kArrow, d.f_p);
    fprintf(file, " aus max V╬\\R,d╬r = %.1f kN  %s f╬\\VR,d╬r = %.1f cm\n", out.V_pl_d, kArrow, d.f_VRd);
    if (out.error_mark == 0 && out.failed_check == 0) {
      // The larger of the two depths governs. With f_VRd = 45 cm and f_p = 38 cm it is the steel
      // section; equal depths are attributed to the concrete.
      fputs(d.f_VRd > d.f_p ? "   ╬bmaßgebend werden die Nachweise für das Stahlprofil\n"
                            : "   ╬bmaßgebend wird der Nachweis der Betonspannungen \n",
            file);
      if (out.f_present > 0.01f) {
        // The present depth is stored in mm, the required one in cm: 600 mm becomes 60.0 cm, and a
        // required 62.4 cm then fails.
        const float present = out.f_present / 10.0f;
        if (out.f_required > present) {
          // A missing depth is not a utilisation, so only the failure mark is set. If everything
          // else holds, the failed verdict is called with a largest value of 0.
          g_marks.failure = 1;
          fprintf(file, "    %s   erf. f = %.1f cm  >  vorh. f = %.1f cm\n", kArrow, out.f_required, present);
        } else {
          fprintf(file, "    %s   erf. f = %.1f cm  <= vorh. f = %.1f cm\n", kArrow, out.f_required, present);
        }
      } else {
        // Reached when no present depth is given; the chosen depth is then reported and nothing is
        // compared.
        fprintf(file, "    %s   erf. f = %.1f cm   gew. f = %.1f cm   %s   x = %.1f cm\n", kArrow,
                out.f_required, out.f_chosen, kArrow, d.x);
      }
    }
  }

  // 5. method 2: stresses of the three sections
  if (method == kPocketMethodKindmann) {
    fputs(" ╬bNachweis Stahlspannungen:\n", file);
    const Kindmann_Block_26& k = out.kindmann;
    // The index follows Run_Kindmann_26, which stores section 1 to 3 at 0 to 2: first M with V,
    // then the largest moment with shear 0, last the shear D with the moment M_c. After a second
    // run the values are those of that run, since it overwrites the first.
    for (int i = 0; i < 3; ++i) {
      if (i == 0) {
        fputs(" ╬bSpannungen im Schnitt a (Oberkante Köcher)\n", file);
      } else if (i == 1) {
        fputs("\n ╬bSpannungen im Schnitt b (Stelle des maximalen Momentes im Köcher)\n", file);
        fprintf(file, "   maxM╬\\d╬r = %5.1f kNm╬r    x╬\\M╬r = %5.1f cm╬r         zugV╬\\d╬r = %5.1f kN╬r\n",
                k.max_M_d / 100.0f, k.x_M, out.tension_V_d);
      } else {
        fputs("\n ╬bSpannungen im Schnitt c (Stelle der maximalen Querkraft im Köcher)\n", file);
        fprintf(file, "   maxV╬\\d╬r = %5.1f kN╬r     x╬\\V╬r = %5.1f cm╬r         zugM╬\\d╬r = %5.1f kNm╬r\n",
                k.max_V_d, k.x_V, k.M_c / 100.0f);
      }
      fprintf(file,
              "   %s╬\\max╬r = %5.1f N/mm╬/2╬r   %s╬\\max╬r = %5.1f N/mm╬/2╬r    %s╬\\v,max╬r = %5.1f N/mm╬/2╬r\n",
              kSigma, out.maxima[i][0], kTau, out.maxima[i][1], kSigma, out.maxima[i][2]);
      // Strengths are stored in kN/cm² and need the factor 10, whereas the maxima were already
      // converted when stored: 21.82 is printed as 218.2 N/mm².
      fprintf(file, " ╬bAusnutzung    ╬r(%s╬\\R,d╬r = %5.1f N/mm╬/2╬r   %s╬\\R,d╬r = %5.1f N/mm╬/2╬r)\n",
              kSigma, 10.0f * out.f_y_d, kTau, 10.0f * out.tau_R_d);
      const float u[3] = {out.utilisation[i][0], out.utilisation[i][1], out.utilisation[i][2]};
      for (int j = 0; j < 3; ++j) {
        // Counts over all three sections and all three utilisations. A comparison stress within
        // the tolerance was stored as exactly 1.0, so it does not count here.
        exceeded += u[j] > 1.0f ? 1 : 0;
        if (u[j] > 1.0f) Note_Exceeded(u[j]);
      }
      fprintf(file, "   %s/%s╬\\R,d╬r = %s  %s  1╬r", kSigma, kSigma, Ratio_Text(u[0], 1.0f),
              Get_Relation_Sign_LE(u[0], 1.0f));
      fprintf(file, "              %s/%s╬\\R,d╬r = %s  %s  1╬r", kTau, kTau, Ratio_Text(u[1], 1.0f),
              Get_Relation_Sign_LE(u[1], 1.0f));
      // The method takes a comparison stress up to 1 % above sigma_R,d as 1.0; the list prints
      // the stress's own ratio beside the limit the method allows.
      const float v_ratio = out.f_y_d > 0.0f ? out.maxima[i][2] / (10.0f * out.f_y_d) : u[2];
      // True only for a stress inside the tolerance. With 219.3 N/mm² against 218.2 the own ratio
      // is about 1.005 while u[2] is 1.0, so 1.005 is shown beside 1.01. At 1.02 both values lie
      // above 1 and the normal line follows. If f_y_d is 0, both are equal and this branch cannot
      // be taken.
      if (v_ratio > 1.0f && u[2] <= 1.0f) {
        char digits[20];
        fprintf(file, "              %s╬\\v╬r/%s╬\\R,d╬r = %s  %s  1.01╬r", kSigma, kSigma,
                Agreeing_Text(digits, sizeof digits, v_ratio, 1.01, 3), Get_Relation_Sign_LE(v_ratio, 1.01f));
        fprintf(file, "\n   (%s╬\\v╬r bis 1.01 %s╬\\R,d╬r: 1 %% Toleranz des Verfahrens)", kSigma, kSigma);
      } else {
        fprintf(file, "              %s╬\\v╬r/%s╬\\R,d╬r = %s  %s  1╬r", kSigma, kSigma,
                Ratio_Text(u[2], 1.0f), Get_Relation_Sign_LE(u[2], 1.0f));
      }
    }
    fputs("  \n\n", file);
    fprintf(file, "   erf. f = %4.1f cm", k.f_required);
    fprintf(file, " ╬r  gew. Einspanntiefe f = %4.1f cm\n", k.f_chosen);
  }

  // 6. method 3: depths
  if (method == kPocketMethodMang) {
    const Mang_Block_26& m = out.mang;
    fprintf(file, "   Nachweis Betonversagen:           erf. f╬\\c╬r  = %5.1f cm\n", m.f_c);
    fprintf(file, "   Nachweis Stahlversagen:           erf. f╬\\St╬r = %5.1f cm\n", m.f_St);
    fprintf(file, "   Maximal wirksame Einspanntiefe:   max. f╬\\w╬r  = %5.1f cm\n\n", m.f_w);
    // -1 marks a depth that could not be determined. The value is exactly representable as a
    // float, so the direct comparison works; the verdict tests the same mark.
    if (m.f == -1.0f) {
      fputs("   Achtung, Einspanntiefe kann nicht ermittelt werden!\n   Die maximal wirksame "
            "Einspanntiefe wurde überschritten",
            file);
    } else if (m.f_St <= m.f_c) {
      // The concrete pocket governs when f_c is at least f_St, for example 42 cm against 38 cm,
      // and also when both are equal.
      fprintf(file, " ╬bMaßgebend werden die Nachweise für den Betonköcher; f╬\\c╬r = %.1f cm\n   gew. Einspanntiefe f = %5.1f cm",
              m.f_c, m.f);
    } else {
      fprintf(file, " ╬bMaßgebend werden die Nachweise für das Stahlprofil; f╬\\St╬r = %.1f cm\n   gew. Einspanntiefe f = %5.1f cm",
              m.f_St, m.f);
    }
  }

  // 7. method 1: steel stresses with the two sections beside their sketches
  if (method == kPocketMethodDASt) {
    const DASt_Block_26& d = out.dast;
    fputs(r.geometry.use_reduction != 0
              ? " ╬bSpannungsnachw. für Stützenprof. ╬r(mit Berücksichtig. der vertikalen Ausbr. der Flanschpressung)\n"
              : " ╬bSpannungsnachw. für Stützenprof. ╬r(ohne Berücksichtig. der vertikalen Ausbr. der Flanschpressung)\n",
          file);
    // The distance e is the amount of V_d over the line force D, so the sign of the shear has no
    // influence: V_d = -120 kN with D = 4 kN/cm gives 30 cm. A D below 0.01 gives 0 instead of a
    // division by nearly nothing.
    const float e = d.D >= 0.01f ? (r.loads.V_d < 0.0f ? -r.loads.V_d : r.loads.V_d) / d.D : 0.0f;
    fputs("   ╬bmax.M:  ", file);
    fprintf(file, " M╬\\e╬r = %.2f kNm   e = %5.1f cm", d.M_e / 100.0f, e);
    fprintf(file, "   %s╬\\x,e╬r = %5.2f kN/cm╬/2╬r", kSigma, d.sigma_xe);
    fprintf(file, "   %s╬\\x,e╬r/%s╬\\R,d╬r = %5.2f \n", kSigma, kSigma, d.sigma_xe_ratio);
    fputs("   ╬bmax.V:  ", file);
    fprintf(file, " V╬\\a╬r = %.1f kN", d.V_max);
    fprintf(file, "     %s╬\\a╬r = %5.2f kN/cm╬/2╬r\n", kTau, d.tau_a);
    void* data = const_cast<Nachweis_Record_26*>(record);
    // The sketch function hands the record on as a plain pointer, hence the const_cast above; both
    // section writers only read it.
    Write_OLI_Sketch_With_Text(file, "TRMO_126.OCM", 4.1, 2.0, -0.4, 0.0, Write_OLI_Section_a_26, data);
    Write_OLI_Sketch_With_Text(file, "TRMO_226.OCM", 4.1, 2.0, -0.9, -0.5, Write_OLI_Section_b_26, data);
  }

  // 8. base plate
  const Plate_Block_26& plate = out.plate;
  if (plate.b_p >= 0.001f) {
    fputs(method == kPocketMethodMang ? " \n\n ╬bNachweis der Fußplatte\n" : " \n ╬bNachweis der Fußplatte\n", file);
    fprintf(file, "   ╬rl╬\\p╬r╬r  = %4.0f mm   b╬\\p╬r╬r = %4.0f mm   d╬\\p╬r╬r = %4.1f mm\n", plate.l_p,
            plate.b_p, plate.d_p);
    // One number of decimals is determined from both moments and used for both, so that the
    // printed pair can be compared digit by digit.
    const int m_decimals = Agreeing_Decimals(plate.m, plate.M_pl_p, 2);
    fprintf(file, "   max M = %6.*f kNcm/cm   zulM = %6.*f kNcm/cm  %s  max M/zulM = %6s %s 1\n",
            m_decimals, plate.m, m_decimals, plate.M_pl_p, kArrow, Ratio_Text(plate.m_ratio, 1.0f),
            Get_Relation_Sign_LE(plate.m_ratio, 1.0f));
    const char* sign = Get_Relation_Sign_LE(plate.sigma_b, plate.f_cd);
    const int b_decimals = Agreeing_Decimals(plate.sigma_b, plate.f_cd, 2);
    if (r.geometry.concrete < 7) {
      fprintf(file,
              "   %s╬\\B╬r    = %6.*f kN/cm╬/2╬r %s zul%s╬\\B╬r = %6.*f kN/cm╬/2╬r   %s  %s╬\\B╬r/zul%s╬\\B╬r   = %6s %s 1\n",
              kSigma, b_decimals, plate.sigma_b, sign, kSigma, b_decimals, plate.f_cd, kArrow, kSigma, kSigma,
              Ratio_Text(plate.sigma_ratio, 1.0f), Get_Relation_Sign_LE(plate.sigma_ratio, 1.0f));
    } else {
      fprintf(file,
              "   %s╬\\c╬r    = %6.*f kN/cm╬/2╬r %s f╬\\c,d╬r = %6.*f kN/cm╬/2╬r   %s  %s╬\\c╬r/f╬\\c,d╬r   = %6s %s 1\n",
              kSigma, b_decimals, plate.sigma_b, sign, b_decimals, plate.f_cd, kArrow, kSigma,
              Ratio_Text(plate.sigma_ratio, 1.0f), Get_Relation_Sign_LE(plate.sigma_ratio, 1.0f));
    }
  }

  // 9. verdict; a check not met by a utilisation above its limit closes with the failed verdict
  //    of the largest
  constexpr char kNotAll[] = " \n ╬b----> Achtung, einzelne Nachweise konnten nicht geführt werden!\n";
  // The order of the branches matters. After an error the marks are still at their reset values,
  // and a later test would take failure == 0 for a success.
  if (out.error_mark != 0) {
    fputs(kNotAll, file);
  } else if (method == kPocketMethodDASt && out.dast.f > 199.0f) {
    // Depths are in cm here, so the bound of 199 lies just under the 2.0 m named in the text.
    fputs(" \n ╬bAchtung, es konnte keine sinnvolle Einspanntiefe errechnet werden (f > 2.0 m)!\n", file);
    if (out.failed_check == 1) fputs(" Die Stahlspannungen an der Einspannstelle e sind zu groß!", file);
    fputs(" \n", file);
  } else if (method == kPocketMethodKindmann && exceeded == 0 && g_marks.failure == 0) {
    // Both conditions are needed: exceeded covers the steel stresses of the three sections, the
    // failure mark the concrete pressure judged on the data page.
    fputs(" \n ╬bAlle Nachweise wurden erfolgreich geführt.\n", file);
  } else if (method != kPocketMethodKindmann && g_marks.failure == 0 &&
             (method != kPocketMethodMang || out.mang.f != -1.0f)) {
    fputs(" \n\n ╬bAlle Nachweise wurden erfolgreich geführt.\n", file);
  } else {
    fputs(kNotAll, file);
    // Reached by methods 1 and 3 with the failure mark set, by method 2 also through a section
    // utilisation above 1, and by method 3 also when its depth is -1, where largest may still be
    // 0.
    Write_OLI_Failed_Verdict(file, g_marks.largest);
  }
  return ferror(file) != 0 ? 1 : 0;
}
