// Unstiffened beam connection: the output list.
#include <cmath>
#include <cstdio>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "common/steel/oli_steel_lines.h"
#include "common/steel/steel_grades.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "typcheck/splices/unstiffened_beam_connection.h"

namespace {

constexpr int kShortListFlag = 1;      // argument of Open_OLI_File

// A stored length equals a limit of k flange thicknesses when they differ by less than this, mm.
constexpr float kLimitTolerance = 0.001f;
constexpr float kSupportWidthLimit = 3.0f;
constexpr float kLoadWidthLimit = 8.0f;
constexpr float kCrossingLimit = 7.0f;

// What the header page hands the data page.
struct Data_Page_Call {
  const Nachweis_Record_22* record;
  int flag;
};

int Write_Data_Page_Of_Header(FILE* file, void* user_data) {
  const Data_Page_Call& call = *static_cast<const Data_Page_Call*>(user_data);
  return Write_OLI_Data_Page_22(file, call.record, call.flag);
}

bool Near(float value, float limit) { return std::fabs(value - limit) < kLimitTolerance; }

// From here on the check lines form the table "Nachweise" (header form only).
void Write_Table_Break(FILE* oli, int flag) {
  if (flag == kDataPagePlain_22) return;
  fputs("#END_OF_TEXT\n", oli);
  OLI_setMarginsCM_(oli, 1, 0, 0);
  fputs("#SHOWTABLE\n1 0 0\n", oli);
  fputs(" ╬BNachweise\n", oli);
  fputs("\n0 0 -1 -1\n", oli);
}

// The web resistances take no reduction for a longitudinal stress in the web (DIN 18800-1
// El. 744 reduces them where |sigma_x| exceeds 0.5 f_y,d); the component holds no such stress,
// so the list states what the check assumes.
void Write_Web_Stress_Assumption(FILE* oli) {
  fprintf(oli,
          "   Vorausgesetzt: |%s╬\\x╬r| %s 0,5 f╬\\y,d╬r im Steg an der Laststelle "
          "(DIN 18800-1 El. 744)\n",
          kGlyphSigma, kGlyphLessEqual);
}

// Beam A on a support.
void Write_Support_Block(FILE* oli, const Nachweis_Record_22& r, int flag) {
  const Results_Part_22& out = r.results;
  // 1. support force, 2. a bearing width taken at its limit
  fputs(" \n ╬bAuflagerkraft╬r\n", oli);
  fprintf(oli, " \n   F╬\\A,d╬r = %.1f kN  mit c╬\\A╬r = %.0f mm\n", r.loads.v_d, r.geometry.width_c);
  if (Near(out.c_a_eff, kSupportWidthLimit * out.t_a)) {
    fprintf(oli, "   c╬\\A╬r wird mit maximal 3*t╬\\A╬r = %4.0f mm angesetzt\n",
            kSupportWidthLimit * out.t_a);
  }
  // 3. beam
  fputs(" \n ╬bTrägerabmessungen\n", oli);
  fprintf(oli,
          "   h╬\\A╬r = %.1f mm   b╬\\A╬r = %.1f mm   s╬\\A╬r = %.1f mm   t╬\\A╬r = %.1f mm   \n"
          "   r╬\\1,A╬r = %.1f mm\n\n",
          out.h_a, out.b_a, out.s_a, out.t_a, out.r_a);
  // 4. the checks
  Write_Table_Break(oli, flag);
  // 5. bearing pressure
  fputs(" ╬bLagerpressungen ╬r(rechnerische Auflagerfläche = c╬\\A╬r x a╬\\y╬r)╬b\n", oli);
  fprintf(oli,
          "   a╬\\y╬r = %.1f mm   ╬b%s  %s╬\\A,d╬r╬b = F╬\\A,d╬r╬b/c╬\\A╬r╬b/a╬\\y╬r╬b = %.2f "
          "kN/cm╬/2╬r╬b %s f╬\\y,d╬r╬b = %.2f kN/cm╬/2\n\n",
          out.a_y, kGlyphArrow, kGlyphSigma, out.sigma, Get_Relation_Sign_LE(out.sigma, out.f_yd),
          out.f_yd);
  // 6. load introduction into the web
  fputs(" ╬bLasteintrag in den Steg  ╬r(rechnerische Fläche für Lasteintrag = l╬\\A╬r x s╬\\A╬r)╬b\n",
        oli);
  fprintf(oli, "   l╬\\A╬r = %.1f mm   ╬b%s  F╬\\A,R,d╬r╬b = s╬\\A╬r*l╬\\A╬r╬b*f╬\\y,d╬r╬b = %.2f kN\n",
          out.l_a, kGlyphArrow, out.f_rd);
  // 7. utilisation
  fprintf(oli, " \n ╬bAusnutzung    F╬\\A,d╬r╬b/F╬\\A,R,d╬r╬b = %.3f %s 1\n", out.eta_web,
          Get_Relation_Sign_LE(out.eta_web, 1.0f));
  Write_Web_Stress_Assumption(oli);
}

// Beam B crossing beam A.
void Write_Crossing_Block(FILE* oli, const Nachweis_Record_22& r, int flag) {
  const Results_Part_22& out = r.results;
  // 1. load, 2. both beams
  fprintf(oli, " \n ╬bTrägerlast╬r  F╬\\B,d╬r = %.1f kN", r.loads.v_d);
  fputs(" \n ╬bTrägerabmessungen\n", oli);
  fprintf(oli,
          "   h╬\\A╬r = %.1f mm   b╬\\A╬r = %.1f mm   s╬\\A╬r = %4.1f mm   t╬\\A╬r = %.1f mm\n"
          "   r╬\\1,A╬r = %.1f mm\n",
          out.h_a, out.b_a, out.s_a, out.t_a, out.r_a);
  fprintf(oli,
          "   h╬\\B╬r = %.1f mm   b╬\\B╬r = %.1f mm   s╬\\B╬r = %4.1f mm   t╬\\B╬r = %.1f mm\n"
          "   r╬\\1,B╬r = %.1f mm\n",
          out.h_b, out.b_b, out.s_b, out.t_b, out.r_b);
  // 3. the checks
  Write_Table_Break(oli, flag);
  // 4.-6. lengths on the flanges, each limited by the other beam's flange
  fputs(" \n ╬bLasteinleitungslängen am Flansch\n", oli);
  fprintf(oli, "   c╬\\A╬r = %5.1f mm", out.c_a_eff);
  if (Near(out.c_a_eff, kCrossingLimit * out.t_b)) {
    fprintf(oli, "   ╬r(Die Länge c╬\\A╬r wurde automatisch auf 7*t╬\\B╬r = %.1f mm begrenzt)\n",
            kCrossingLimit * out.t_b);
  } else {
    fputs(" \n", oli);
  }
  fprintf(oli, "   c╬\\B╬r = %5.1f mm", out.c_b);
  if (Near(out.c_b, kCrossingLimit * out.t_a)) {
    fprintf(oli, "   ╬r(Die Länge c╬\\B╬r wurde automatisch auf 7*t╬\\A╬r = %.1f mm begrenzt)\n",
            kCrossingLimit * out.t_a);
  } else {
    fputs(" \n", oli);
  }
  // 7. lengths and resistances of both webs
  fputs(" \n ╬bLasteinleitungslängen am Steg\n", oli);
  fprintf(oli,
          "   l╬\\A╬r = %.1f mm   ╬b%s  F╬\\A,R,d╬r╬b = s╬\\A╬r╬b*l╬\\A╬r╬b*f╬\\y,d╬r╬b = %.2f kN\n",
          out.l_a, kGlyphArrow, out.f_a_rd);
  fprintf(oli,
          "   l╬\\B╬r = %.1f mm   ╬b%s  F╬\\B,R,d╬r╬b = s╬\\B╬r╬b*l╬\\B╬r╬b*f╬\\y,d╬r╬b = %.2f kN\n",
          out.l_b, kGlyphArrow, out.f_b_rd);
  // 8. the governing web
  fprintf(oli,
          " \n   F╬\\K,R,d╬r = %.1f kN   %s  ╬bAusnutzung F╬\\B,d╬r╬b/F╬\\K,R,d╬r╬b = %.3f %s 1╬r\n",
          out.f_rd, kGlyphArrow, out.eta_web, Get_Relation_Sign_LE(out.eta_web, 1.0f));
  Write_Web_Stress_Assumption(oli);
}

// Point load on beam A.
void Write_Point_Load_Block(FILE* oli, const Nachweis_Record_22& r, int flag) {
  const Results_Part_22& out = r.results;
  // 1. load, 2. a load width above its limit
  fprintf(oli, " \n ╬bSchnittgrößen:╬r  F╬\\K,d╬r = %.1f kN  mit c╬\\K╬r = %.0f mm\n", r.loads.v_d,
          r.geometry.width_c);
  if (r.geometry.width_c > kLoadWidthLimit * out.t_a) {
    fprintf(oli, "   c╬\\K╬r wird mit maximal 8*t╬\\A╬r = %4.0f mm angesetzt\n",
            kLoadWidthLimit * out.t_a);
  }
  // 3. beam
  fputs(" \n ╬bTrägerabmessungen\n", oli);
  fprintf(oli,
          "   h╬\\A╬r = %.1f mm   b╬\\A╬r = %.1f mm   s╬\\A╬r = %.1f mm   t╬\\A╬r = %.1f mm   \n"
          "   r╬\\1,A╬r = %.1f mm\n\n\n",
          out.h_a, out.b_a, out.s_a, out.t_a, out.r_a);
  // 4. the checks
  Write_Table_Break(oli, flag);
  // 5. pressure under the load
  fputs(" \n ╬bPressungen  ╬r(rechnerische Auflagerfläche = c╬\\K╬r x a╬\\y╬r)╬b\n", oli);
  fprintf(oli,
          "   a╬\\y╬r = %.1f mm   ╬b%s  %s╬\\K,d╬r╬b = F╬\\K,d╬r╬b/a╬\\y╬r╬b/c╬\\K╬r╬b = %.2f "
          "kN/cm╬/2╬r╬b %s f╬\\y,d╬r╬b = %.2f kN/cm╬/2\n\n",
          out.a_y, kGlyphArrow, kGlyphSigma, out.sigma, Get_Relation_Sign_LE(out.sigma, out.f_yd),
          out.f_yd);
  // 6. load introduction into the web
  fputs(" ╬bLasteintrag in den Steg   ╬r(rechnerische Fläche für Lasteintrag = l╬\\A╬r x s╬\\A╬r)╬b\n",
        oli);
  fprintf(oli, "   l╬\\A╬r = %.1f mm   ╬b%s  F╬\\K,R,d╬r╬b = s╬\\A╬r*l╬\\A╬r╬b*f╬\\y,d╬r╬b = %.2f kN\n",
          out.l_a, kGlyphArrow, out.f_rd);
  // 7. utilisation
  fprintf(oli, " \n ╬bAusnutzung F╬\\K,d╬r╬b/F╬\\K,R,d╬r╬b = %.3f %s 1╬r\n", out.eta_web,
          Get_Relation_Sign_LE(out.eta_web, 1.0f));
  Write_Web_Stress_Assumption(oli);
}

}  // namespace

int Make_OLI_22(Nachweis_Record_22* record, const char* oli_name) {
  (void)oli_name;
  return Write_OLI_22(record);
}

namespace {

// Header page of the list: the title and the sketch (TRMO_022/122/222.OCM) by arrangement.
constexpr OLI_Header_Row kHeader_Row_Support = {
    .title = "RIPPENLOSE TRÄGERVERBINDUNG - Auflager -", .type_code = 22, .sketch_width = 7.5f,
    .sketch_height = 3.1f, .y_position = 1.1f, .data_page_writer = Write_Data_Page_Of_Header};
constexpr OLI_Header_Row kHeader_Row_Crossing = {
    .title = "RIPPENLOSE TRÄGERVERBINDUNG - Kreuzung -", .type_code = 122, .sketch_width = 7.5f,
    .sketch_height = 3.1f, .y_position = 1.1f, .data_page_writer = Write_Data_Page_Of_Header};
constexpr OLI_Header_Row kHeader_Row_Load = {
    .title = "RIPPENLOSE TRÄGERVERBINDUNG - Einzellast -", .type_code = 222, .sketch_width = 7.5f,
    .sketch_height = 3.1f, .y_position = 1.1f, .data_page_writer = Write_Data_Page_Of_Header};

const OLI_Header_Row* Header_Row_22(int arrangement) {
  switch (arrangement) {
    case kArrangementCrossing_22: return &kHeader_Row_Crossing;
    case kArrangementLoad_22: return &kHeader_Row_Load;
    default: return &kHeader_Row_Support;
  }
}

}  // namespace

int Write_OLI_22(Nachweis_Record_22* record) {
  // 1. the list, 2. an error file of its own (may be missing)
  OLI_List_Files files;
  if (Open_OLI_List_Files(&files, kShortListFlag) != 0) return 1;
  FILE* oli = files.list;

  // 3. the check again
  const int status = Nachweis_22(record, files.error_file, nullptr);

  // 4. header; the material entry carries the grade name the list prints. The check lines and
  // the verdict stand once, in the table of the data page; after a check that could not be made
  // the data page keeps to the input and the reasons follow.
  Material_Entry& steel = record->material.entry1;
  Name_OLI_Entry(&steel);
  Data_Page_Call call = {record, status == 0 ? kDataPageTable_22 : kDataPageInputsOnly_22};
  OLI_Header header;
  Start_OLI_Header(&header, Header_Row_22(record->geometry.arrangement), &call);
  header.grade_name = steel.name;
  header.gamma_M = record->loads.gamma_m;

  // 5. header page, 6. the end of the results or the problem report, 7. end
  Write_OLI_Header_Page(oli, &header);
  if (status != 0) {
    Write_OLI_Problem_Report(oli, files.error_file);
    Write_OLI_Stopped_Verdict(oli, record->results.eta_max);
  } else {
    Write_OLI_Results_22(oli, record, status);
  }
  fputs("#END_OF_TEXT\n", oli);

  // The error file stays for the user.
  return Close_OLI_List_Files(&files);
}

int Write_OLI_Data_Page_22(FILE* oli, const Nachweis_Record_22* record, int flag) {
  const Nachweis_Record_22& r = *record;
  const Material_Entry& steel = r.material.entry1;
  const bool crossing = r.geometry.arrangement == kArrangementCrossing_22 && r.results.crossing == 1;

  // 1. profiles, 2. designation
  fprintf(oli, " ╬bTräger A Profil:╬r %s", r.geometry.profile_a);
  if (crossing) fprintf(oli, "   ╬bTräger B Profil:╬r %s", r.geometry.profile_b);
  fputs("\n", oli);
  fprintf(oli, " ╬bTypbezeichnung:╬r %s\n\n", r.results.designation);
  // 3. material
  fprintf(oli, " ╬bMaterialdaten (Stahl, %s)\n", steel.name);
  fprintf(oli, "   E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r\n", steel.E, steel.G);
  fprintf(oli, "   f╬\\y,k╬r =%7.1f N/mm╬/2╬r", steel.fy);
  fprintf(oli, "   f╬\\y,kt╬r =%7.1f N/mm╬/2╬r\n", steel.fy_thick);
  if (flag == kDataPageInputsOnly_22) return ferror(oli) != 0 ? 1 : 0;

  // 4. the block of the arrangement, 5. verdict
  if (r.geometry.arrangement == kArrangementSupport_22) Write_Support_Block(oli, r, flag);
  else if (r.results.crossing == 1) Write_Crossing_Block(oli, r, flag);
  else Write_Point_Load_Block(oli, r, flag);
  Write_OLI_Verdict(oli, r.results.eta_max);
  return ferror(oli) != 0 ? 1 : 0;
}

int Write_OLI_Results_22(FILE* oli, const Nachweis_Record_22* record, int status) {
  (void)record;
  if (oli == nullptr || status != 0) return 0;
  fputs("\n", oli);
  return ferror(oli) != 0 ? 1 : 0;
}
