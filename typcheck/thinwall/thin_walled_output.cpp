// Proof type 15: the output list, its frame, the order of its blocks and the table of the
// internal forces and maximum stresses with the verdict.
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "common/steel/buckling.h"
#include "common/steel/steel_grades.h"
#include "typcheck/thinwall/thin_walled_output.h"
#include "typcheck/thinwall/thin_walled_stress.h"

namespace {

// Symbols of the output font: σ, τ, ω, γ and the principal axes η, ζ.
constexpr const char* kSig = kGlyphSigma;
constexpr const char* kTau = kGlyphTau;
constexpr const char* kOmega = kGlyphOmega;
constexpr const char* kGamma = kGlyphGamma;
constexpr const char* kEta = kGlyphEta;
constexpr const char* kZeta = kGlyphZeta;
constexpr char kUserDefinedGrade[] = "benutzerdefiniert";

// Unit lines of the load-case table and of the envelope table, by unit system 1..4; index 0
// serves 0 and every other value.
constexpr const char* kUnitLines[5] = {
    "   -   kN      kN      kN     kNm     kNm     kNm     kNm╬/2╬r   kN/cm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r    -\n",
    "   -   kN      kN      kN     kNcm    kNcm    kNcm    kNcm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r    -\n",
    "   -   MN      MN      MN     MNm     MNm     MNm     MNm╬/2╬r   kN/cm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r    -\n",
    "   -   MN      MN      MN     MNcm    MNcm    MNcm    MNcm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r    -\n",
    "   -   MN      MN      MN     MNmm    MNmm    MNmm    MNmm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r    -\n",
};
constexpr const char* kEnvelopeUnitLines[5] = {
    "   -     kN      kN      kN     kNm     kNm     kNm    kNm╬/2╬r   kN/cm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r    -\n",
    "   -     kN      kN      kN     kNcm    kNcm    kNcm   kNcm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r    -\n",
    "   -     MN      MN      MN     MNm     MNm     MNm    MNm╬/2╬r   kN/cm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r    -\n",
    "   -     MN      MN      MN     MNcm    MNcm    MNcm   MNcm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r    -\n",
    "   -     MN      MN      MN     MNmm    MNmm    MNmm   MNmm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r  kN/cm╬/2╬r    -\n",
};

// Labels of the envelope rows, 10 bytes each: largest and smallest N, Qm, Qn, T, Mm, Mn, Mω.
constexpr const char* kEnvelopeLabels[kEnvelope_Rows_15] = {
    " ╬bN╬r+",   " ╬bN-╬r",   "╬bQ╬\\m╬r+", "╬bQ╬\\m╬r-", "╬bQ╬\\n╬r+", "╬bQ╬\\n╬r-",
    " ╬bT╬r+",   " ╬bT-╬r",   "╬bM╬\\m╬r+", "╬bM╬\\m╬r-", "╬bM╬\\n╬r+", "╬bM╬\\n╬r-",
    "╬bM╬\\ð╬r+", "╬bM╬\\ð╬r-",
};

constexpr char kTableHead[] = "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 5\n3.8 27.5 50.0 58.50 82.5\n";

int Unit_Index(int unit_system) { return unit_system >= 1 && unit_system <= 4 ? unit_system : 0; }

const char* Point_Text(int point) {
  return point == 0 ? " Schwerpunkt" : point == 1 ? " Schubmittelpunkt" : " ????punkt";
}

// The axes part of a reference sentence: 0 reads as m,n like 1 (the loads sheet shows it so).
void Write_Axes_Text(FILE* list, int axes) {
  if (Axes_Are_m_n_15(axes)) fputs(" im m,n-System.\n", list);
  else if (axes == 2) fprintf(list, " im %s,%s-System.\n", kEta, kZeta);
  else fputs(" im ?,?-System.\n", list);
}

}  // namespace

int Make_OLI_15(Nachweis_Record_15* record) { return Write_OLI_15(record); }

// Write_OLI_15: the output list of `record` (rerunning the check with an error file of its
// own): the body, or the problem report when the check fails. Returns 1 when the list cannot
// be opened or was not written completely, else 0.
int Write_OLI_15(Nachweis_Record_15* record) {
  // 1.
  OLI_List_Files files;
  if (Open_OLI_List_Files(&files, 0) != 0) return 1;
  // 2.
  const int status = Nachweis_15(record, files.error_file, nullptr);
  // 3.
  if (status != 0) Write_OLI_Problem_Report(files.list, files.error_file);
  else Write_OLI_Body_15(files.list, record, 1);
  // 4.
  fputs("#END_OF_TEXT\n", files.list);
  return Close_OLI_List_Files(&files);
}

void Write_OLI_Body_15(FILE* list, Nachweis_Record_15* record, int n) {
  if (list == nullptr) return;
  const Section_Part_15& s = record->section;
  int choice[kList_Layout_Choices_15];  // copied: the record is packed
  for (int i = 0; i < kList_Layout_Choices_15; ++i) choice[i] = s.list_layout[i];
  const int cells = thinwall::g_dwqb.number_of_cells;

  // 1. symbol library, heading, section type
  fputs("\n#LIBMASK\n", list);
  fprintf(list, "%%FONT%%\\MASKEN.OLI\n\n");
  fputs("#CONTENTS\n", list);
  fprintf(list, " Querschnitt: %s\n\n", s.name);
  fputs("#SHOWTABLE\n", list);
  fputs(" 0 1 0\n", list);
  fputs(" Typ: dünnwandig, ", list);
  if (cells > 0) fprintf(list, "%d-zellig\n", cells);
  else fputs("offen\n", list);
  fputs(" 0 0 0 0 0\n", list);

  // 2. graphic pages of the list layout
  if (choice[kLayoutDescription_15]) Write_OLI_Nodes_Lines(list);
  if (choice[kLayoutValues_15]) Write_OLI_Section_Values(list);
  if (choice[kLayoutFlowQm_15]) Write_OLI_Line_Results(list, 1);
  if (choice[kLayoutFlowQn_15]) Write_OLI_Line_Results(list, 2);
  if (choice[kLayoutFlowMt_15] && cells > 0) Write_OLI_Line_Results(list, 3);
  if (choice[kLayoutTauQm_15]) Write_OLI_Line_Results(list, 4);
  if (choice[kLayoutTauQn_15]) Write_OLI_Line_Results(list, 5);
  if (choice[kLayoutTauMt_15]) Write_OLI_Line_Results(list, 6);
  if (choice[kLayoutOmega_15]) Write_OLI_Line_Results(list, 7);

  // 3. with load cases: table and verdict, then the extreme diagrams
  if (record->loads.count < 1) return;
  if (choice[kLayoutTable_15]) {
    double maximum = 0.0;
    Write_OLI_Stress_Table_15(record, list, &maximum, n);
    Write_OLI_Verdict(list, static_cast<float>(maximum));
    fputs("#END_OF_TEXT\n", list);
  }
  if (choice[kLayoutSigma_15]) Write_OLI_Line_Results(list, -1);
  if (choice[kLayoutTau_15]) Write_OLI_Line_Results(list, -2);
  if (choice[kLayoutSigmaV_15]) Write_OLI_Line_Results(list, -3);
  if (choice[kLayoutUtilisation_15]) Write_OLI_Line_Results(list, -4);
}

void Write_OLI_Stress_Table_15(Nachweis_Record_15* record, FILE* list, double* max_utilisation,
                               int n) {
  if (list == nullptr || n < 1) return;
  const Material_Entry& steel = record->material.entry1;
  const Load_Case_Table& loads = record->loads;
  Results_Part_15& r = record->results;
  const int envelope = record->section.envelope_rows > 0;
  const int entered = loads.count;  // copied: the record is packed
  const int count = entered < 0 ? 0 : (entered > kMax_Load_Cases_15 ? kMax_Load_Cases_15 : entered);
  const int unit = Unit_Index(loads.unit_system);
  double maximum = 0.0;

  // 1.-4. material data
  fputs("\n#SHOWTABLE\n 1 6 0\n Materialdaten ╬S\n", list);
  const char* grade =
      steel.grade >= 0 && steel.grade < kSteelGradeCount ? Get_Steel_Grade_Name(steel.grade)
                                                         : kUserDefinedGrade;
  fprintf(list, "   Stahlgüte %s, Materialsicherheitsbeiwert %s╬\\M╬r = %.2f\n", grade, kGamma,
          loads.gamma_M);
  fprintf(list, "   E =%9.1f N/mm╬/2╬r    G =%9.1f N/mm╬/2╬r\n", steel.E, steel.G);
  fprintf(list, "   f╬\\y,k╬r =%7.1f N/mm╬/2╬r", steel.fy);
  fprintf(list, "   f╬\\y,kt╬r =%7.1f N/mm╬/2╬r\n", steel.fy_thick);
  fprintf(list, "   %s╬\\R,d╬r = %.1f N/mm╬/2╬r, %s╬\\R,d╬r = %.1f N/mm╬/2╬r\n\n\n", kSig,
          r.sigma_Rd * 10.0, kTau, r.tau_Rd * 10.0);
  fputs(" 0 0 0 0\n", list);

  // 5.-7. heading and the reference of the forces
  fprintf(list, "\n#SHOWTABLE\n 1 0 %d\n Schnittgrößen und maximale Spannungen\n", envelope ? 6 : 5);
  fprintf(list, "\n Die %s╬\\x╬r erzeugenden Kraftgrößen N, M╬\\1╬r und M╬\\2╬r beziehen sich auf den",
          kSig);
  fputs(Point_Text(loads.point_NM), list);
  Write_Axes_Text(list, loads.axes_NM);
  fprintf(list, " Die %s erzeugenden Kraftgrößen Q╬\\1╬r, Q╬\\2╬r und T beziehen sich auf den", kTau);
  fputs(Point_Text(loads.point_QT), list);
  Write_Axes_Text(list, loads.axes_QT);
  fprintf(list, " Die Nachweiskraftgrößen N, M╬\\%s╬r und M╬\\%s╬r beziehen sich auf den", kEta, kZeta);
  fprintf(list, " Schwerpunkt im %s,%s-System.\n", kEta, kZeta);
  fprintf(list, " Die Kraftgrößen Q╬\\%s╬r, Q╬\\%s╬r und T beziehen sich auf den", kEta, kZeta);
  fprintf(list, " Schubmittelpunkt im %s,%s-System.\n", kEta, kZeta);
  if (envelope)
    fputs(" Lasttypen: 0: wird nicht extremiert, 1: ständige Last, 2: Verkehr additiv, 30-39: "
          "Gruppe alternativ\n",
          list);

  // 8.-10. table head
  fputs(" 0 0 0 0\n", list);
  fputs(kTableHead, list);
  fprintf(list,
          "  ╬bLf╬r   N       Q╬\\1╬r      Q╬\\2╬r      T       M╬\\1╬r      M╬\\2╬r      M╬\\%s╬r\n",
          kOmega);
  fprintf(list,
          " %s   N       Q╬\\%s╬r      Q╬\\%s╬r      T       M╬\\%s╬r      M╬\\%s╬r      M╬\\%s╬r      "
          "%s╬\\x╬r      %s       %s╬\\v╬r     U\n",
          envelope ? "Typ" : "   ", kEta, kZeta, kEta, kZeta, kOmega, kSig, kTau, kSig);
  fputs(kUnitLines[unit], list);

  // 11. two lines per load case: as entered, and as the check took it with its stresses
  for (int i = 0; i < count; ++i) {
    fprintf(list, " ╬b%3d╬r", i + 1);
    fprintf(list, " %5.2f", loads.N[i]);
    for (float v : {loads.Q1[i], loads.Q2[i], loads.T[i], loads.M1[i], loads.M2[i]})
      fprintf(list, " %7.2f", v);
    fprintf(list, " %7.2f\n", loads.Mw[i]);
    if (envelope) fprintf(list, " %3d", loads.type[i]);
    else fputs("    ", list);
    fprintf(list, " %5.2f", r.N[i]);
    for (float v : {r.Q1[i], r.Q2[i], r.T[i], r.M1[i], r.M2[i], r.Mw[i], r.row_sigma[i],
                    r.row_tau[i], r.row_sigma_v[i]})
      fprintf(list, " %7.2f", v);
    const float u = Row_Utilisation_15(r, i);
    if (u > r.row_utilisation[i]) r.row_utilisation[i] = u;
    if (u > maximum || std::isnan(u)) maximum = u;
    fprintf(list, " ╬b %.3f %s 1\n", u, Get_Relation_Sign_LE(u, 1.0f));
  }

  // 12. the envelope rows, the column of each row's component underlined
  if (envelope) {
    fputs("#END_OF_TEXT\n", list);
    fputs(kTableHead, list);
    fprintf(list,
            "  ╬bEx╬r     N       Q╬\\%s╬r      Q╬\\%s╬r      T       M╬\\%s╬r      M╬\\%s╬r      "
            "M╬\\%s╬r      %s╬\\x╬r      %s       %s╬\\v╬r     U\n",
            kEta, kZeta, kEta, kZeta, kOmega, kSig, kTau, kSig);
    fputs(kEnvelopeUnitLines[unit], list);
    for (int j = 0; j < kEnvelope_Rows_15; ++j) {
      const int row = count + j;
      const double x = 4.0 + 8.0 * (j / 2);
      fprintf(list, " ╬{U%.1f %.1f}", x, x + 7.2);
      fputs(kEnvelopeLabels[j], list);
      for (float v : {r.N[row], r.Q1[row], r.Q2[row], r.T[row], r.M1[row], r.M2[row], r.Mw[row],
                      r.row_sigma[row], r.row_tau[row], r.row_sigma_v[row]})
        fprintf(list, " %7.2f", v);
      const float u = Row_Utilisation_15(r, row);
      if (u > r.row_utilisation[row]) r.row_utilisation[row] = u;
      if (u > maximum || std::isnan(u)) maximum = u;
      fprintf(list, " ╬b %5.2f %s 1\n", u, Get_Relation_Sign_LE(u, 1.0f));
    }
  }

  // 13.-14. end of the table, the note on thick walls
  fputs("#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n", list);
  if (r.thick_flag == 1)
    fputs(" Da einzelne Querschnittsteile eine Dicke > 40 mm haben, werden alle Nachweise mit \n"
          " reduzierter Streckgrenze geführt!\n",
          list);
  if (max_utilisation != nullptr) *max_utilisation = maximum;
}
