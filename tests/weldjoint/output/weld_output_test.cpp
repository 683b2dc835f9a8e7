// The output list of the welded connection: the utilisation signs and the closing verdict (with
// the failed verdict of the largest utilisation when a check is not met), the thickness
// warnings and the block of a serious input error on records whose results are filled
// by hand; the data page's forces and weld sizes; the header page and its weld sketches; and
// the whole list with its drawing block after the end mark.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "tests/support/component_folder.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "weldjoint/check/weld_check.h"
#include "weldjoint/drawing/connection_drawing.h"
#include "weldjoint/output/weld_header_page.h"
#include "weldjoint/output/weld_output.h"

namespace {

size_t Count(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// An I section with single welds whose member and weld utilisations are all `u`.
Nachweis_Record_27 Record_With_Utilisations(float u) {
  Nachweis_Record_27 r{};
  r.layout.profile_kind = kKind_I_27;
  r.layout.weld_arrangement = 1;
  r.util_sigma = r.util_tau = r.util_sigma_v = u;
  r.util_w_sigma = r.util_w_tau = r.util_w_v = u;
  r.alpha_w = 0.95f;
  r.sigma_w_R_d = 237.5f;
  return r;
}

std::string Results_Of(const Nachweis_Record_27& r) {
  FILE* file = tmpfile();
  Exceeded_Check_Count = 0;
  Unmade_Check_Count = 0;
  Write_OLI_Results_27(file, &r);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

std::string Data_Page_Of(Nachweis_Record_27 r) {
  FILE* file = tmpfile();
  EXPECT_EQ(Write_OLI_Data_Page_27(file, &r), 0);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

const std::string kSuccess = "\n \xCE" "bAlle erforderlichen Spannungsnachweise wurden erfolgreich geführt!\xCE" "r\n";
const std::string kNotMet = "\n \xCE" "b\xCE" "u  Achtung, einzelne Nachweise konnten nicht geführt werden!\n";
const std::string kFailed = "\n \xCE" "b\xCE" "u  Achtung, einzelne Nachweise sind nicht erfüllt!\n";
// The failed verdict with the largest utilisation u (printed with three decimals).
std::string Failed_Verdict(const char* u) {
  return std::string(" \n \xCE" "bMaximale Ausnutzung  ") + u + "  >  1   \x88  Nachweis \xCE_nicht erfüllt\xCEr\xCE" "B !\n";
}

struct Verdict_Case {
  const char* name;
  float member_sigma;  // util_sigma; the other five utilisations are 0.5
  float weld_v;        // util_w_v
  Weld_Check_Status_27 status;  // warning, 30 mm, plate, profile, web, input error, no V_z, no V_y weld
  int exceeded;        // lines with ">  1"
  bool success;        // the success verdict
  bool not_met;        // the line of a check that could not be made
  bool failed;         // the line of a check made and exceeded
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

const Verdict_Case kVerdicts[] = {
    {"AllMet", 0.5f, 0.5f, {}, 0, true, false, false, {" 0.50  <  1"}, {">  1", "Maximale Ausnutzung"}},
    // exactly 1.00 is met; 1.001 prints 1.00 too but is not
    {"ExactlyOneIsMet", 1.0f, 1.0f, {}, 0, true, false, false, {"R,d\xCE" "r =  1.00  <  1"}, {">  1"}},
    // a check made and exceeded says it failed and closes with the failed verdict of the largest
    // utilisation
    {"AboveOneIsNotMet", 1.001f, 0.5f, {}, 1, false, false, true, {"R,d\xCE" "r =  1.00  >  1", kFailed + Failed_Verdict("1.001")}, {}},
    {"WeldAboveOne", 0.5f, 1.2f, {}, 1, false, false, true, {"w,R,d\xCE" "r =  1.20  >  1\xCE" "r\n", Failed_Verdict("1.200")}, {}},
    // no number: a check that could not be made, and there is no utilisation for a verdict
    {"NoNumberIsNotMet", 0.5f, NAN, {}, 1, false, true, false, {"nan  >  1"}, {"Maximale Ausnutzung"}},
    {"InfiniteIsNotMade", 0.5f, INFINITY, {}, 1, false, true, false, {"inf  >  1"}, {"Maximale Ausnutzung"}},
    // one not made beside one exceeded: both lines, and the verdict of the exceeded one
    {"NotMadeBesideFailed", 1.25f, NAN, {}, 2, false, true, true, {kNotMet + kFailed + Failed_Verdict("1.250")}, {}},
    // a thickness warning alone gives no verdict at all
    {"PlateWarningAlone", 0.5f, 0.5f, {1, 0, 1, 0, 0, 0, 0, 0}, 0, false, false, false,
     {"\n \xCE" "b\xCE" "u  Zulässige Nahtdicke 0.7t überschritten! (Anschlussplatte)\n"}, {}},
    {"FlangeAndWebWarnings", 0.5f, 0.5f, {1, 0, 0, 1, 1, 0, 0, 0}, 0, false, false, false,
     {"0.7t überschritten! (Flansch)\n", "0.7t überschritten! (Steg)\n"}, {"Anschlussplatte"}},
    // the largest thickness reached replaces every other warning
    {"LargestThicknessReached", 1.5f, 0.5f, {1, 1, 1, 0, 0, 0, 0, 0}, 1, false, false, true,
     {"\n \xCE" "b\xCE" "u Achtung, maximal  ausführbare Nahtdicke von 30mm erreicht! \n \xCE" "b\xCE" "u  Lastabtrag nicht möglich!\n",
      Failed_Verdict("1.500")},
     {"0.7t"}},
    // a serious input error: no weld stresses, no utilisations of the welds, no verdict
    {"InputErrorWithoutShearWeld", 0.5f, 0.5f, {0, 0, 0, 0, 0, 1, 1, 0}, 0, false, false, false,
     {"\n \xCE" "b\xCE" "u  Achtung, schwerer Eingabefehler! \n \xCE" "b\xCE" "u  Ergebnisse nicht brauchbar!\n"
      "\n \xCE" "b\xCE" "u  Es gibt keine nutzbaren Schweißnähte zur Aufnahme der Querkraft Vz,d!\n"},
     {"Schweißnaht-Spannungen", "w,R,d", "Vy,d!"}},
};

class Weld_Output_Verdict : public testing::TestWithParam<Verdict_Case> {};

TEST_P(Weld_Output_Verdict, SignsCountAndVerdict) {
  const Verdict_Case& c = GetParam();
  Nachweis_Record_27 r = Record_With_Utilisations(0.5f);
  r.util_sigma = c.member_sigma;
  r.util_w_v = c.weld_v;
  Weld_Check_Status = c.status;
  const std::string list = Results_Of(r);
  EXPECT_EQ(Exceeded_Check_Count, c.exceeded) << list;
  EXPECT_EQ(Count(list, ">  1\xCE" "r"), static_cast<size_t>(c.exceeded)) << list;  // utilisation lines
  EXPECT_EQ(list.find(kSuccess) != std::string::npos, c.success) << list;
  EXPECT_EQ(list.find(kNotMet) != std::string::npos, c.not_met) << list;
  EXPECT_EQ(list.find(kFailed) != std::string::npos, c.failed) << list;
  for (const std::string& text : c.present) EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list;
  for (const std::string& text : c.absent) EXPECT_EQ(list.find(text), std::string::npos) << text << "\n" << list;
  Weld_Check_Status = {};
}

INSTANTIATE_TEST_SUITE_P(Cases, Weld_Output_Verdict, testing::ValuesIn(kVerdicts),
                         [](const testing::TestParamInfo<Verdict_Case>& info) { return std::string(info.param.name); });

// The three utilisations of the member and of the welds each share one line; only the third
// ends it.
TEST(Weld_Output, ThreeUtilisationsShareOneLine) {
  Weld_Check_Status = {};
  const std::string list = Results_Of(Record_With_Utilisations(0.25f));
  EXPECT_NE(list.find("   \xCC/\xCC\xCE\\R,d\xCE" "r =  0.25  <  1\xCE" "r              \xD6/\xD6\xCE\\R,d\xCE" "r =  0.25  <  1\xCE"
                      "r              \xCC\xCE\\v\xCE" "r/\xCC\xCE\\R,d\xCE" "r =  0.25  <  1\xCE" "r\n"),
            std::string::npos) << list;
  EXPECT_NE(list.find("   \xCC\xCE\\w\xCE" "r/\xCC\xCE\\w,R,d\xCE" "r =  0.25  <  1\xCE" "r            \xD6\xCE\\w\xCE" "r/\xCC\xCE\\w,R,d\xCE"
                      "r =  0.25  <  1\xCE" "r           \xCC\xCE\\w,v\xCE" "r/\xCC\xCE\\w,R,d\xCE" "r =  0.25  <  1\xCE" "r\n"),
            std::string::npos) << list;
}

// The weld values of flat steel leave out the two moduli when one is the mark of none, and
// all-round welds of flat steel and MSH end with I_Tw and W_Tw; an I section never prints them.
TEST(Weld_Output, WeldGroupLinesByKindAndArrangement) {
  Weld_Check_Status = {};
  Nachweis_Record_27 r = Record_With_Utilisations(0.5f);
  r.W_yw = 12.5f;
  r.W_zw = 3.25f;
  r.layout.profile_kind = kKind_Flat_27;
  EXPECT_NE(Results_Of(r).find("   W\xCE\\yw\xCE" "r =   12.5 cm\xCE/3\xCE" "r   W\xCE\\zw\xCE" "r =    3.2 cm\xCE/3\xCE" "r\n"),
            std::string::npos);
  r.W_zw = -1000.0f;
  std::string list = Results_Of(r);
  EXPECT_EQ(list.find("W\xCE\\yw"), std::string::npos) << list;
  EXPECT_EQ(list.find("I\xCE\\Tw"), std::string::npos) << list;
  r.layout.weld_arrangement = 2;
  r.I_Tw = 8.0f;
  r.W_Tw = 4.0f;
  EXPECT_NE(Results_Of(r).find("   I\xCE\\Tw\xCE" "r =    8.0 cm\xCE/4\xCE" "r   W\xCE\\Tw\xCE" "r =    4.0 cm\xCE/3\xCE" "r\n"),
            std::string::npos);
  r.layout.profile_kind = kKind_MSH_27;
  EXPECT_NE(Results_Of(r).find("   I\xCE\\Tw\xCE" "r = 8.0 cm\xCE/4\xCE" "r   W\xCE\\Tw\xCE" "r = 4.0 cm\xCE/3\xCE" "r\n"), std::string::npos);
  r.layout.profile_kind = kKind_I_27;
  EXPECT_EQ(Results_Of(r).find("I\xCE\\Tw"), std::string::npos);
  // The centroid and the axis angle of a symmetric group come out as tiny negative numbers:
  // they are shown as 0.0.
  r.y_sw = -1e-6f;
  r.alpha_axes_w = -0.04f;
  list = Results_Of(r);
  EXPECT_NE(list.find("y\xCE\\sw\xCE" "r =   0.0 cm"), std::string::npos) << list;
  EXPECT_EQ(list.find("-0.0"), std::string::npos) << list;
}

// The weld stress points are printed from the reference point: the stored point plus the
// centroid of the weld group.
TEST(Weld_Output, StressPointsMeasuredFromTheReferencePoint) {
  Weld_Check_Status = {};
  Nachweis_Record_27 r = Record_With_Utilisations(0.5f);
  r.sigma_w_max = 123.456f;
  r.sigma_w_max_y = -4.5f;
  r.sigma_w_max_z = 1.25f;
  r.y_sw = 0.5f;
  r.z_sw = 10.0f;
  EXPECT_NE(Results_Of(r).find("   \xCC\xCE\\wmax\xCE" "r =  123.46 N/mm\xCE/2\xCE" "r     y = -4.00 cm    z = 11.25 cm         "
                               "Koordinatenbezugspunkt:  \n"),
            std::string::npos);
}

// The data page: the contact transfer of a compressed all-round weld, the weld sizes of single
// and all-round welds, M_x,d only where the check takes it.
TEST(Weld_Output, DataPageForcesAndWeldSizes) {
  Nachweis_Record_27 r{};
  r.layout.profile_kind = kKind_I_27;
  r.layout.weld_arrangement = 2;
  r.N_d = -100.0f;
  r.contact_percent = 40.0f;
  r.Mx_d = 1.5f;
  r.aw = 4.0f;
  std::string page = Data_Page_Of(r);
  EXPECT_NE(page.find("     N = -100.0 kN (Kontaktabtrag -40.0 kN) \n"), std::string::npos) << page;
  EXPECT_NE(page.find("     M\xCE\\x,d\xCE" "r =   0.00 kNm\n"), std::string::npos) << page;
  EXPECT_NE(page.find("     umlaufende Kehlnaht mit a\xCE\\w\xCE" "r =   4.0 mm\n"), std::string::npos) << page;
  EXPECT_EQ(page.find("a\xCE\\w1"), std::string::npos) << page;
  EXPECT_NE(page.find("   \xCE" "bProfil \xCE" "rBlechträger \n   \xCE" "bStirnplatte"), std::string::npos) << page;

  // tension, or single welds: the fixed text
  r.N_d = 100.0f;
  EXPECT_NE(Data_Page_Of(r).find("     N = 100.0 kN (Kontaktabtrag 0.0 kN) \n"), std::string::npos);
  r.N_d = -100.0f;
  r.layout.weld_arrangement = 1;
  for (int k = 1; k <= kWelds_27; ++k) {
    r.layout_saved.aw[k] = 3.0f + 0.5f * k;
    r.layout_saved.lw[k] = 10.0f * k;
  }
  page = Data_Page_Of(r);
  EXPECT_NE(page.find("     N = -100.0 kN (Kontaktabtrag 0.0 kN) \n"), std::string::npos) << page;
  EXPECT_NE(page.find(" \xCE" "b  Schweißnahtabmessungen (keine Endkrater vorhanden)\n"
                      "     a\xCE\\w1\xCE" "r =  3.5 mm     a\xCE\\w2\xCE" "r =  4.0 mm     a\xCE\\w3\xCE" "r =  4.5 mm\n"
                      "     a\xCE\\w4\xCE" "r =  5.0 mm     a\xCE\\w5\xCE" "r =  5.5 mm     a\xCE\\w6\xCE" "r =  6.0 mm\n"
                      "     a\xCE\\w7\xCE" "r =  6.5 mm     a\xCE\\w8\xCE" "r =  7.0 mm\n"
                      "     l\xCE\\w1\xCE" "r =  10.0 mm    l\xCE\\w2\xCE" "r =  20.0 mm    l\xCE\\w3\xCE" "r =  30.0 mm\n"
                      "     l\xCE\\w4\xCE" "r =  40.0 mm    l\xCE\\w5\xCE" "r =  50.0 mm    l\xCE\\w6\xCE" "r =  60.0 mm\n"
                      "     l\xCE\\w7\xCE" "r =  70.0 mm    l\xCE\\w8\xCE" "r =  80.0 mm\n"),
            std::string::npos) << page;

  // a T section lists five welds, an MSH four
  r.layout.profile_kind = kKind_T_27;
  page = Data_Page_Of(r);
  EXPECT_NE(page.find("     a\xCE\\w4\xCE" "r =  5.0 mm     a\xCE\\w5\xCE" "r =  5.5 mm\n     l\xCE\\w1"), std::string::npos) << page;
  r.layout.profile_kind = kKind_MSH_27;
  page = Data_Page_Of(r);
  EXPECT_NE(page.find("     a\xCE\\w4\xCE" "r =  5.0 mm\n     l\xCE\\w1"), std::string::npos) << page;
  EXPECT_NE(page.find("     l\xCE\\w4\xCE" "r =  40.0 mm\n"), std::string::npos) << page;
  EXPECT_NE(page.find("     M\xCE\\x,d\xCE" "r =   0.00 kNm\n"), std::string::npos) << page;  // single welds
  r.layout.weld_arrangement = 2;
  EXPECT_NE(Data_Page_Of(r).find("     M\xCE\\x,d\xCE" "r =   1.50 kNm\n"), std::string::npos);

  // round tube: the all-round thickness with the weld length whatever the arrangement
  r.layout.profile_kind = kKind_Tube_27;
  r.layout.weld_arrangement = 1;
  r.l_w = 314.16f;
  r.Vz_d = 3.0f;
  r.Vy_d = 4.0f;
  page = Data_Page_Of(r);
  EXPECT_NE(page.find("     umlaufende Kehlnaht mit a\xCE\\w\xCE" "r =   4.0 mm\n     l\xCE\\w\xCE" "r = 314.2 mm\n"), std::string::npos) << page;
  EXPECT_NE(page.find("V\xCE\\,d\xCE" "r =   5.0 kN \n"), std::string::npos) << page;
  EXPECT_NE(page.find("     M\xCE\\x,d\xCE" "r =   1.5 kNm\n"), std::string::npos) << page;
}

std::string Header_Page_Of(const OLI_Header_Weld& header, int* result) {
  FILE* file = tmpfile();
  *result = Write_OLI_Header_Page_Weld(file, &header);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

TEST(Weld_Header_Page, SketchOfEachKind) {
  struct Sketch_Case {
    int kind, rolled;
    const char* picture;
  };
  const Sketch_Case cases[] = {{1, 1, "SCHWEIS1_Profil.OCM"}, {1, 0, "SCHWEIS1_Blechtrager.OCM"},
                               {2, 1, "SCHWEIS2_Profil.OCM"}, {5, 2, "SCHWEIS5_Blechtrager.OCM"},
                               {6, 1, "SCHWEIS6.OCM"},        {7, 0, "SCHWEIS7.OCM"},
                               {8, 1, "SCHWEIS8.OCM"},        {9, 1, "SCHWEIS8.OCM"},
                               {0, 1, "SCHWEIS8.OCM"}};
  for (const Sketch_Case& c : cases) {
    OLI_Header_Weld header{};
    header.type_code = 27;
    header.sketch_height = 4.8f;
    header.profile_kind = c.kind;
    header.rolled_flag = c.rolled;
    int result = -1;
    const std::string page = Header_Page_Of(header, &result);
    EXPECT_NE(page.find(std::string("-1\n0 -0.5 0 4.8\n27 0 4.8 %FONT%\\") + c.picture + "\n-1\n"), std::string::npos)
        << c.kind << " " << c.rolled << "\n" << page;
  }
}

// Type 27 declares and prints three text lines; a table flag of 0 ends after the data page;
// bolts of type 27 give only an empty line. Another type has one steel line (ended even without
// bolts), its bolt text and its own sketch.
TEST(Weld_Header_Page, SteelBlockBoltsAndTable) {
  OLI_Header_Weld header{};
  header.title = "Geschweißter Anschluss Rundrohr/Stirnplatte";
  header.type_code = 27;
  header.sketch_width = 7.65f;
  header.sketch_height = 4.8f;
  header.grade_name = "S275 (St44)";
  header.weld_grade_name = "benutzerdef.";
  header.fy_steel = 275.0f;
  header.fy_weld = 240.0f;
  header.alpha_w = 0.95f;
  header.gamma_M = 1.1f;
  header.table_flag = 1;
  int result = -1;
  std::string page = Header_Page_Of(header, &result);
  EXPECT_EQ(result, 1);
  EXPECT_NE(page.find(" Geometrie, Belastung und Materialkennwerte\n Geschweißter Anschluss Rundrohr/Stirnplatte\xCES (Prinzipskizze)"),
            std::string::npos) << page;
  const std::string block =
      "\xCES (Prinzipskizze)\xCEr\n0 3 0\n"
      "  Stahlsorte:            S275 (St44), fy,k = 275.0 N/mm\xCE/2\xCEr\n"
      "  Schweißnähte:     benutzerdef., fy,k = 240.0 N/mm\xCE/2\xCEr\n"
      "                               \xBA\xCE\\w\xCEr = 0.95        \xC0\xCE\\M\xCEr = 1.10\n-1\n0 7.2 0 4.8\n";
  EXPECT_NE(page.find(block), std::string::npos) << page;
  EXPECT_NE(page.find("#END_OF_TEXT\n"), std::string::npos);
  const std::string head = "#SHOWTABLE\n 1 0 0\n Nachweise\n0 0 -1 -1\n";
  EXPECT_EQ(page.rfind(head), page.size() - head.size()) << page;

  header.bolt_name = "M20";
  header.bolt_class = "10.9";
  page = Header_Page_Of(header, &result);
  EXPECT_NE(page.find("\xC0\xCE\\M\xCEr = 1.10\n\n-1\n"), std::string::npos) << page;
  EXPECT_EQ(page.find("M20"), std::string::npos);

  header.table_flag = 0;
  page = Header_Page_Of(header, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(page.find("Nachweise"), std::string::npos);

  header.type_code = 13;
  page = Header_Page_Of(header, &result);
  EXPECT_NE(page.find("0 1 0\n  Stahlsorte S275 (St44),  \xC0\xCE\\M\xCEr = 1.10  Schraube M20,  FK 10.9\n-1\n"), std::string::npos) << page;
  EXPECT_NE(page.find("27 0 4.8 %FONT%\\TRMO_013.OCM\n"), std::string::npos) << page;
  header.bolt_name = nullptr;
  page = Header_Page_Of(header, &result);
  EXPECT_NE(page.find("\xC0\xCE\\M\xCEr = 1.10\n-1\n"), std::string::npos) << page;
  EXPECT_EQ(Write_OLI_Header_Page_Weld(nullptr, &header), 0);
}

// The trace file as the table "Ergebnisse": the end mark appended, the file left open at its
// start; no file shows nothing. The message box shows its one line.
TEST(Weld_Header_Page, TraceTableAndMessageBox) {
  FILE* trace = File_With("0 0 0\n0 0 -1 -1\n erste Zeile\n zweite Zeile\n");
  fseek(trace, 0, SEEK_END);
  Use_Event_Script("");
  testing::internal::CaptureStdout();
  Show_ERG_List(trace);
  Show_ERG_List(nullptr);
  Show_Message_Text("Profil nicht gefunden");
  const std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_NE(screen.find("=== Ergebnisse ==="), std::string::npos) << screen;
  EXPECT_EQ(screen.find("=== Ergebnisse ===", screen.find("=== Ergebnisse ===") + 1), std::string::npos) << screen;
  EXPECT_NE(screen.find("| Profil nicht gefunden |"), std::string::npos) << screen;
  EXPECT_EQ(ftell(trace), 0);
  EXPECT_EQ(Rest_Of(trace), "0 0 0\n0 0 -1 -1\n erste Zeile\n zweite Zeile\n#END_OF_TEXT\n");
  fclose(trace);
}

class Weld_Output_List : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("weld_output_list", 5, "12", "Anschluss"); }
};

// The whole list of a flat steel with all-round welds: position, header page with its sketch
// and grades, the results in the table, the end mark, then the drawing block; the error file
// stays in the folder.
TEST_F(Weld_Output_List, DrawingBlockFollowsTheEndMark) {
  Nachweis_Record_27& r = g_nachweis_record_27;
  r = Nachweis_Record_27{};
  r.dim_h = 100.0;
  r.dim_tf = 20.0;
  r.grade_profile = 14;
  r.grade_weld = 6;
  r.fy_profile_user = 240.0f;
  r.gamma_M = 1.1f;
  r.N_d = 50.0f;
  r.layout.profile_kind = kKind_Flat_27;
  r.layout.h = 100.0f;
  r.layout.tf = 20.0f;
  r.layout.weld_arrangement = 2;
  r.layout.end_craters = 2;
  r.layout.plate_thickness = 20.0f;
  r.layout.aw_start = 5.0f;
  r.layout_saved = r.layout;
  Rolled_Profile_Flag = 0;
  ASSERT_EQ(Write_OLI_27(&r), 0);
  const std::string list = Read_Whole(folder_ + "/0001_05.OLI");
  EXPECT_NE(list.find("#CONTENTS\n POS. 12: Anschluss\n"), std::string::npos) << list;
  EXPECT_NE(list.find(" Geometrie, Belastung und Materialkennwerte\n Geschweißter Anschluss Flachstahl/Stirnplatte"), std::string::npos);
  EXPECT_NE(list.find("  Stahlsorte:            benutzerdef., fy,k = "), std::string::npos) << list;
  EXPECT_NE(list.find("  Schweißnähte:     S275 (St44), fy,k = "), std::string::npos) << list;
  EXPECT_NE(list.find("%FONT%\\SCHWEIS7.OCM\n"), std::string::npos);
  EXPECT_NE(list.find("   \xCE" "bProfil \xCE" "r Flachstahl 100.0 x 20.0\n\n"), std::string::npos) << list;
  const size_t table = list.find(" Nachweise\n0 0 -1 -1\n");
  const size_t results = list.find(" \xCE" "b\xCE" "uStahlprofil\n", table);
  const size_t end = list.find("#END_OF_TEXT\n", results);
  const size_t drawing = list.find("Maßstäbliche Darstellung Kehlnahtanschluss", end);
  ASSERT_NE(table, std::string::npos) << list;
  ASSERT_NE(results, std::string::npos) << list;
  ASSERT_NE(end, std::string::npos) << list;
  EXPECT_NE(drawing, std::string::npos) << list;
  EXPECT_EQ(list.find("#END_OF_TEXT", end + 1), std::string::npos) << "the drawing block is the last";
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.ERR"), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  EXPECT_EQ(Drawing_OLI_File, nullptr);
}

// A small member keeps its section values readable: the flat 20 x 4 has A = 2.0 x 0.4 = 0.8 cm²,
// I_y = 0.4 x 2.0³ / 12 = 0.267 cm⁴ and I_z = 2.0 x 0.4³ / 12 = 0.0107 cm⁴, printed with three
// significant digits instead of 0.0.
TEST_F(Weld_Output_List, SmallMemberSectionValuesKeepTheirDigits) {
  Nachweis_Record_27& r = g_nachweis_record_27;
  r = Nachweis_Record_27{};
  r.dim_h = 20.0;
  r.dim_tf = 4.0;
  r.grade_profile = 5;
  r.grade_weld = 5;
  r.gamma_M = 1.1f;
  r.N_d = 5.0f;
  r.layout.profile_kind = kKind_Flat_27;
  r.layout.h = 20.0f;
  r.layout.tf = 4.0f;
  r.layout.weld_arrangement = 2;
  r.layout.end_craters = 2;
  r.layout.plate_thickness = 10.0f;
  r.layout.aw_start = 3.0f;
  r.layout_saved = r.layout;
  Rolled_Profile_Flag = 0;
  ASSERT_EQ(Write_OLI_27(&r), 0);
  const std::string list = Read_Whole(folder_ + "/0001_05.OLI");
  EXPECT_NE(list.find("   A = 0.800 cm\xCE/2\xCEr      I\xCE\\y\xCEr =  0.267 cm\xCE/4\xCEr    I\xCE\\z\xCEr = 0.0107 cm\xCE/4"),
            std::string::npos)
      << list;
  // no section value of the member reads as zero
  const size_t from = list.find("uStahlprofil\n");
  const std::string member = list.substr(from, list.find("bSpannungen\n", from) - from);
  EXPECT_FALSE(std::regex_search(member, std::regex("= +0\\.0+ cm"))) << member;
}

// A member of given dimensions is named by its kind; only the I of plates is a plate girder.
TEST(Weld_Output, DataPageNamesTheMemberByItsKind) {
  const struct {
    int kind;
    const char* name;
  } cases[] = {{kKind_I_27, "Blechträger \n"},          {kKind_MSH_27, "Allgemeines Hohlprofil \n\n"},
               {kKind_U_27, "Allgemeines U-Profil \n\n"}, {kKind_T_27, "Allgemeines T-Profil \n\n"},
               {kKind_Angle_27, "Allgemeiner Winkel \n\n"}};
  for (const auto& c : cases) {
    Nachweis_Record_27 r{};
    r.layout.profile_kind = c.kind;
    const std::string page = Data_Page_Of(r);
    EXPECT_NE(page.find(std::string("   \xCE" "bProfil \xCE" "r") + c.name + "   \xCE" "bStirnplatte"), std::string::npos)
        << c.kind << "\n" << page;
  }
}

// A list that cannot be created: 1, and neither an error file nor a list.
TEST_F(Weld_Output_List, AListThatCannotBeCreatedReportsOne) {
  ASSERT_EQ(mkdir((folder_ + "/0001_05.OLI").c_str(), 0777), 0);
  g_nachweis_record_27 = Nachweis_Record_27{};
  EXPECT_EQ(Make_OLI_27(&g_nachweis_record_27), 1);
  struct stat st;
  EXPECT_NE(stat((folder_ + "/0001_05.ERR").c_str(), &st), 0);
}

}  // namespace
