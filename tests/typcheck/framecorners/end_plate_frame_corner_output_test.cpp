// Output list of the end-plate frame corner: the end-plate blocks (forces and dimensions, the
// T-stub blocks of both ends, the moment comparison line), and the rules of the results text
// (maximum utilisation with its tolerance, verdict, warnings, weld problems) on records
// filled by hand; two reviewed whole lists (a typified and a general corner) and the problem
// report of a stopped design, through the design check.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/frame/frame_context.h"
#include "common/steel/tables.h"
#include "tests/support/component_folder.h"
#include "tests/support/temp_files.h"
#include "typcheck/framecorners/end_plate_frame_corner.h"
#include "typcheck/framecorners/end_plate_frame_corner_output.h"
#include "typcheck/framecorners/end_plate_frame_corner_state.h"
#include "typcheck/framecorners/end_plate_general_pattern.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

constexpr Material_Entry kS235 = {5, 240, 0, 215, 210000, 81000, 0, "S235 (St37)"};

class End_Plate_Frame_Corner_Output : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    setenv("ZORBWIN_EVENTS", "/dev/null", 1);
    NT13_Warnings = NT13_Warnings_Record{};
    memset(NT13_Weld_Problems, 0, sizeof NT13_Weld_Problems);
    NT13_Height_Warning = 0;
    NT13_Plate_Wider = 0;
    NT13_e3_State = 0;
  }
};

// A typified IH3 corner with the projection at the top, results filled as a design leaves them.
Nachweis_Record_13 Typified_Record() {
  Nachweis_Record_13 r = kDefault_Nachweis_Record_13;
  r.material.mode = 3;
  r.material.main.grade = 5;
  r.material.entry1 = r.material.entry2 = r.material.entry3 = kS235;
  Geometry_Part_13& g = r.geometry;
  g.connection_kind = kConnectionTypified_13;
  g.ih_type = 2;
  g.typified_overhang_side = 1;
  g.overhang_position = kOverhangTop_13;
  g.column_b1 = 300.0f;
  g.column_t1 = 19.0f;
  g.haunch_height = 0.0f;
  snprintf(r.results.designation, sizeof r.results.designation, "IH 3E 40 24");
  r.results.corner.plate_thickness_cm = 2.5;
  r.results.corner.failure_state_top = 1;
  r.results.corner.failure_state_bottom = 2;
  End_Plate_Results& b = r.results.typified_plate;
  const float forces[8] = {15000, 100, 388, -388, 5000, 50, 129, -129};
  memcpy(b.forces, forces, sizeof forces);
  b.plate_height = 515;
  b.plate_width = 180;
  b.plate_thickness = 25;
  b.e3 = 260;
  b.min_overhang = 30;
  b.w1 = 110;
  b.w3 = 35;
  b.washer_diameter = 44;
  b.bolt_hole_diameter = 25;
  b.a1_top = b.a1_bottom = 50;
  b.a2_top = b.a2_bottom = 70;
  b.e1_top = b.e1_bottom = 35;
  b.e2_top = b.e2_bottom = 120;
  b.e4_top = b.e4_bottom = 100;
  b.M_yA1 = 210.0f;
  b.M_yA2 = 180.0f;
  b.V_zA = 300.0f;
  b.ratio_MyA1 = 0.714f;
  b.ratio_MyA2 = 0.278f;
  b.ratio_VzA = 0.333f;
  b.column_flange_case = 3;
  b.min_t1 = 26.4f;
  b.min_t2 = 19.2f;
  b.rafter_hs = 386.5f;
  b.N_d_flush = 0.0f;
  b.N_d_projecting = 12.5f;
  b.top.c1 = 31.6f;
  b.top.c3 = 35.0f;
  b.bottom.c1 = 29.0f;
  b.bottom.c3 = 47.0f;
  b.M_el_d = 27840.0f;
  b.top.M_yr = 21000.0f;
  b.bottom.M_yr = 18000.0f;
  // Weld limits of S235 (σ_w,R,d = 0.95 x 24 / 1.1) so that every weld line has a resistance.
  r.results.corner.weld_limit_column = 20.73f;
  r.results.corner.weld_limit_rafter = 20.73f;
  return r;
}

std::string Written(int (*writer)(FILE*, const Nachweis_Record_13*), const Nachweis_Record_13& r) {
  FILE* file = tmpfile();
  EXPECT_EQ(writer(file, &r), 0);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

std::string Section_Forces(Nachweis_Record_13& r) {
  FILE* file = tmpfile();
  EXPECT_EQ(Write_OLI_Section_Forces_13(file, &r), 0);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

std::string Results(Nachweis_Record_13& r) {
  FILE* file = tmpfile();
  EXPECT_EQ(Write_OLI_Results_13(file, &r), 0);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(End_Plate_Frame_Corner_Output, TypifiedIH3WithTopProjection) {
  Nachweis_Record_13 r = Typified_Record();
  const std::string text = Section_Forces(r);
  EXPECT_TRUE(Has(text, " ╬n╬bVermaßung der Stirnplatte ╬n╬b (Überstand oben) ╬n Typbezeichnung "
                        "IH 3E 40 24\n"))
      << text;
  EXPECT_TRUE(Has(text, " min: ╬bvorh M╬\\y1╬r╬b = 150.0 kNm  V╬\\z╬r╬b = 100.0 kN\n"));
  EXPECT_TRUE(Has(text, " ╬nh╬\\p╬r = 515 mm   b╬\\p╬r = 180 mm   t╬\\K╬r =  25 mm\n"));
  // The top end projects (e1, e2, a1, a2), the bottom end is flush (e4, a2).
  EXPECT_TRUE(Has(text,
                  " ╬nAbstände oben    e╬\\1╬r =  35 mm   e╬\\2╬r = 120 mm    \n"
                  "                  a╬\\1╬r =  50 mm   a╬\\2╬r =  70 mm\n"
                  " ╬nAbstände unten   e╬\\4╬r = 100 mm   a╬\\2╬r =  70 mm\n"));
  EXPECT_TRUE(Has(text, "Konstruktiver Mindestüberstand ü =  30 mm\n"));
  EXPECT_FALSE(Has(text, "<===== Ausnutzung > 1!"));
  // Column flange case 3: only the equal-thickness text.
  EXPECT_TRUE(Has(text, " \n ╬bAnschluss an Stütze:  ╬rKeine Futterbleche erforderlich, da\n"));
  EXPECT_FALSE(Has(text, "min t"));
  EXPECT_EQ(NT13_Plate_Wider, 0);
  EXPECT_EQ(NT13_e3_State, 0);
}

TEST_F(End_Plate_Frame_Corner_Output, InnerBoltRowsTooCloseWarnOnceAndWriteTheLineEachTime) {
  Nachweis_Record_13 r = Typified_Record();
  r.results.typified_plate.e3 = 50.0f;  // < 2.2 x 25 mm
  r.results.typified_plate.ratio_VzA = 1.2f;
  const std::string warning =
      " \n ╬bAchtung, Schraubenabstand e3 = 50.0 mm < min_e3 = 55.0 mm <====\n";
  EXPECT_TRUE(Has(Section_Forces(r), warning));
  EXPECT_EQ(NT13_Height_Warning, 1);
  EXPECT_EQ(NT13_e3_State, -1);
  const std::string again = Section_Forces(r);
  EXPECT_TRUE(Has(again, warning));
  EXPECT_TRUE(Has(again, "AusnV╬\\z,A╬r╬b = 1.200 ╬b  <===== Ausnutzung > 1!"));
  // e3 above 20 t_K.
  r.results.typified_plate.e3 = 600.0f;
  EXPECT_TRUE(Has(Section_Forces(r), "e╬\\3╬r╬b =   600 mm ist zu groß!\n (max_e╬\\3 ╬r= 20*t╬\\K╬r "
                                     "=  500 mm)\n"));
  EXPECT_EQ(NT13_e3_State, 1);
  // A plate wider than the column flange.
  r.geometry.column_b1 = 170.0f;
  Section_Forces(r);
  EXPECT_EQ(NT13_Plate_Wider, 1);
}

TEST_F(End_Plate_Frame_Corner_Output, ColumnFlangeCases) {
  struct Case {
    int flange_case;
    const char* line;
  } cases[] = {
      {0, " Keine Rippe erforderlich, da\n ╬bmin t╬\\1╬r╬b = 26.4 mm > t╬\\1S╬r╬b = 19.0 mm\n"},
      {1, " Rippe erforderlich, da\n ╬bmin t╬\\1╬r╬b = 26.4 mm > t╬\\1s╬r╬b = 19.0 mm < min "
          "t╬\\2╬r╬b = 19.2 mm\n"},
      {2, " Rippe + Futterbleche erforderlich, da\n ╬bmin t╬\\1s╬r╬b = 19.2 mm > t╬\\1s╬r╬b = "
          "19.0 mm  ╬r(im Zugbereich)\n Futterblechdicke = 25 mm   Futterbreite = 60 mm   "
          "Futterhöhe = 44 mm\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flange_case);
    Nachweis_Record_13 r = Typified_Record();
    r.results.typified_plate.column_flange_case = c.flange_case;
    r.results.typified_plate.fill_width = 60.0f;
    r.results.typified_plate.fill_height = 44.0f;
    EXPECT_TRUE(Has(Section_Forces(r), c.line)) << Section_Forces(r);
  }
}

TEST_F(End_Plate_Frame_Corner_Output, MomentBlocksOfBothEnds) {
  Nachweis_Record_13 r = Typified_Record();
  const std::string top = Written(Write_OLI_Moment_Top_13, r);
  EXPECT_EQ(top,
            " ╬bBerechnung des rechnerisch aufnehmbaren Momentes (mit Überstand, oben)\n"
            " ╬bVersagenszustand 1 (Schrauben versagen und Stirnpl. plastiziert im Schnitt I-I)\n"
            " c╬\\1╬r = 31.6 mm   h╬\\s╬r = 386.5 mm   N╬\\d,Fl╬r = 12.5 kN\n"
            " Z╬\\pl,d╬r = 0.0 kN  Z╬\\pl,q╬r = 0.0 kN  Z╬\\t1╬r = 0.0 kN  Z╬\\R,d╬r = 0.0 kN\n"
            " M╬\\1,pl,d╬r = 0.0 kNcm   M╬\\2,pl,d╬r = 0.0 kNcm   (Vorwerte)\n"
            " \n ╬b \x88 M╬\\yA1r╬r╬b = (Z╬\\R,d╬r╬b-N╬\\d,Fl╬r╬b)*h╬\\s╬r╬b = "
            "(Z╬\\R,d╬r╬b-12.5)*h╬\\s╬r╬b = 21000.0 kNcm \n");
  // The flush bottom end with no flange force: the "+" form with 0.0.
  const std::string bottom = Written(Write_OLI_Moment_Bottom_13, r);
  EXPECT_TRUE(Has(bottom, "(ohne Überstand, unten)\n ╬bVersagenszustand 2 (Stirnpl. im Schnitt "
                          "II-II und Zugfl. im Schnitt I-I plast.)\n c╬\\1╬r = 29.0 mm   "
                          "c╬\\3╬r = 47.0 mm"))
      << bottom;
  EXPECT_TRUE(Has(bottom, " \n ╬b \x88  M╬\\yA2r╬r╬b = (Z╬\\R,d╬r╬b+N╬\\d,Fl╬r╬b)*h╬\\s╬r╬b = "
                          "(Z╬\\R,d╬r╬b+0.0)*h╬\\s╬r╬b = 18000.0 kNcm"));
  // An unknown failure state of a projecting end.
  r.results.corner.failure_state_top = 0;
  EXPECT_TRUE(Has(Written(Write_OLI_Moment_Top_13, r), " ╬bVersagenszustand 0 -- Fehler\n"));
}

TEST_F(End_Plate_Frame_Corner_Output, MomentComparisonInAscendingOrder) {
  struct Case {
    float v1, v2, v3;
    int end, count;
    const char* line;
  } cases[] = {
      {150.0f, 150.0f, 0.0f, 1, 0,
       "  ╬b    \x88   M╬\\y,A1╬r╬b = M╬\\el,d╬r╬b = 150.0  < M╬\\yA1r╬r╬b = 150.0  kNm\n"},
      {210.0f, 278.4f, 0.0f, 2, 0,
       "  ╬b    \x88   M╬\\y,A2╬r╬b = M╬\\yA2r╬r╬b = 210.0  < M╬\\el,d╬r╬b = 278.4  kNm\n"},
      {210.0f, 278.4f, 120.0f, 1, 1,
       "  ╬b    \x88   M╬\\y,A1╬r╬b = M╬\\yA1,g╬r╬b = 120.0  < M╬\\yA1r╬r╬b = 210.0  < "
       "M╬\\el,d╬r╬b = 278.4 kNm\n"},
      {100.0f, 100.0f, 100.0f, 0, 1,
       "  ╬b    \x88   M╬\\y,A1╬r╬b = M╬\\y,A2╬r╬b = M╬\\yA2,g╬r╬b = 100.0  < M╬\\el,d╬r╬b = "
       "100.0  < M╬\\yA2r╬r╬b = 100.0 kNm\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    FILE* file = tmpfile();
    EXPECT_EQ(Write_OLI_Typified_Moments_13(c.v1, c.v2, c.v3, c.end, c.count, file), 0);
    EXPECT_EQ(Contents(file), c.line);
    fclose(file);
  }
}

// The closing part of the results text, from the maximum utilisation on.
std::string Verdict_Part(const std::string& text) {
  const size_t at = text.find("Stielrippen");
  return at == std::string::npos ? text : text.substr(at);
}

TEST_F(End_Plate_Frame_Corner_Output, VerdictRules) {
  // The tolerance of the method: 1.0 < u < 1.005 counts as 1.0.
  Nachweis_Record_13 r = Typified_Record();
  r.results.corner.max_ratio = 1.004f;
  std::string text = Verdict_Part(Results(r));
  EXPECT_TRUE(Has(text, " \n ╬bMaximale Ausnutzung =  1.00  \xF3  1  ╬b ==> Nachweis erfüllt! \n"))
      << text;
  EXPECT_FLOAT_EQ(r.results.corner.max_ratio, 1.0f);

  r = Typified_Record();
  r.results.corner.max_ratio = 1.005f;
  text = Verdict_Part(Results(r));
  EXPECT_TRUE(Has(text, "Maximale Ausnutzung =  1.00  >  1  ╬b ==> Nachweis nicht erfüllt! \n"))
      << text;

  // An end-plate utilisation raises the maximum.
  r = Typified_Record();
  r.results.typified_plate.ratio_MyA2 = 1.3f;
  text = Verdict_Part(Results(r));
  EXPECT_TRUE(Has(text, "Maximale Ausnutzung =  1.30  >  1  ╬b ==> Nachweis nicht erfüllt!"));

  // The plate at its maximum thickness: no maximum line, the warning instead.
  r = Typified_Record();
  r.results.corner.max_ratio = 0.5f;
  NT13_Warnings.plate_at_maximum = 1;
  text = Verdict_Part(Results(r));
  EXPECT_FALSE(Has(text, "Maximale Ausnutzung"));
  EXPECT_TRUE(Has(text, "Die maximale Stirnplattendicke von 60 mm wurde erreicht."));
  EXPECT_FALSE(Has(text, "Nachweis erfüllt"));
  NT13_Warnings.plate_at_maximum = 0;

  // An overloaded flange fails.
  NT13_Warnings.top_flange_overloaded = 1;
  r = Typified_Record();
  r.results.corner.max_ratio = 0.5f;
  text = Verdict_Part(Results(r));
  EXPECT_TRUE(Has(text, "oberen Riegelflansch ist zu groß ! \n ╬b ==> Nachweis nicht erfüllt!"))
      << text;
  NT13_Warnings.top_flange_overloaded = 0;

  // Both flanges in tension in the min case: the warning, no verdict line.
  r = Typified_Record();
  r.results.corner.max_ratio = 0.8f;
  r.results.corner.min_case_tension = 1;
  text = Verdict_Part(Results(r));
  EXPECT_TRUE(Has(text, "unzulässiger Lastfall minM!"));
  EXPECT_FALSE(Has(text, "Nachweis erfüllt"));
  EXPECT_FALSE(Has(text, "nicht erfüllt"));

  // A plate wider than the column flange: not fulfilled above 1.0, with the defect remark.
  r = Typified_Record();
  r.geometry.column_b1 = 170.0f;
  r.results.corner.max_ratio = 0.8f;
  text = Verdict_Part(Results(r));
  EXPECT_FALSE(Has(text, "Nachweis"));
  EXPECT_TRUE(Has(text, "Die Stützenflanschbreite ist zu klein"));
}

TEST_F(End_Plate_Frame_Corner_Output, WeldProblemLines) {
  struct Case {
    int slots[25];
    const char* present;
    const char* absent;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 1, 1}, "  ╬bGrenznahtdicke am Untergurt des Riegels überschritten\n",
       "überschritten\n  ╬bGrenznahtdicke am Untergurt"},
      {{0, 0, 0, 0, 0, 1, 0, 0, 2}, "  ╬bGrenznahtdicke am Obergurt des Riegels überschritten\n",
       "Riegelflansch nicht bemessbar"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, "Grenznahtdicke bei Rippenbemessung", "Stützenrippe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.present);
    memcpy(NT13_Weld_Problems, c.slots, sizeof NT13_Weld_Problems);
    Nachweis_Record_13 r = Typified_Record();
    r.results.corner.max_ratio = 0.5f;
    const std::string text = Verdict_Part(Results(r));
    EXPECT_TRUE(Has(text, "Probleme bei der Schweißnahtberechnung auf: \n\n"));
    EXPECT_TRUE(Has(text, c.present)) << text;
    EXPECT_FALSE(Has(text, c.absent));
    EXPECT_FALSE(Has(text, "Maximale Ausnutzung"));
    EXPECT_TRUE(Has(text, "  ╬bGrenz") || Has(text, "bemessbar"));
  }
}

TEST_F(End_Plate_Frame_Corner_Output, SketchesFollowTheOverhang) {
  Nachweis_Record_13 r = Typified_Record();
  r.geometry.overhang_position = kOverhangNone_13;
  r.geometry.four_bolts_per_row = 1;
  const std::string text = Results(r);
  EXPECT_TRUE(Has(text, "TRMOI113.OCM"));
  EXPECT_TRUE(Has(text, "TRMOS724.OCM"));
  EXPECT_FALSE(Has(text, "TRMOS624.OCM"));
  // No haunch: the weld sketch 7.0 high and no rafter-rib block.
  EXPECT_TRUE(Has(text, "0 21.0 0 7.0\n27 0 7.0 %FONT%\\TRMO_213k.OCM\n"));
  EXPECT_FALSE(Has(text, "Riegelrippen"));
  // One grade: one "Stahl" block.
  EXPECT_TRUE(Has(text, " ╬bStahl:           S235 (St37) \n"));
}

TEST_F(End_Plate_Frame_Corner_Output, DataPageOfTheTypifiedConnection) {
  Nachweis_Record_13 r = Typified_Record();
  r.geometry.rafter_t1 = 13.5f;
  r.geometry.end_plate_thickness = 0.0f;  // designed: the thickness of the design is printed
  NT13_Typified_a2_mm = 70.0;
  r.geometry.overhang_top = 85.0f;
  r.geometry.serviceability_check = 1;
  r.bolts.state = kBoltStateSL;
  FILE* file = tmpfile();
  EXPECT_EQ(Write_OLI_Data_Page_13(file, &r), 0);
  const std::string text = Contents(file);
  fclose(file);
  EXPECT_TRUE(Has(text, " ╬bStirnplatte mit oberem Überstand\n   t╬\\K╬r = 25 mm \n"
                        "   c╬\\1o╬r = 56.5 mm  ü╬\\o╬r = 85 mm \n   c╬\\1u╬r = 56.5 mm"))
      << text;
  EXPECT_TRUE(Has(text, " ╬bKein Gebrauchsfähigkeitsnachweis\n ╬b(Schrauben nicht vorgespannt)\n"));
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("end_plate_frame_corner", name); }

// Whole lists, through the design check, in a fresh component folder (component 0001,
// process number 5).
class End_Plate_Frame_Corner_List : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("end_plate_frame_corner_output", 5, "7", "Rahmenecke Achse C");
    ASSERT_EQ(Load_Typified_IH_Table(Fixture("typified_ih_table.txt").c_str(), nullptr), 0);
  }
  void TearDown() override {
    Restore_Builtin_Typified_IH_Table();
    g_frame.data_folder[0] = '\0';
    Component_Folder_Test::TearDown();
  }

  // Writes the list of `record` and compares it with the reviewed fixture `golden`; a list that
  // differs is left beside the test's temporary files for review.
  void Compare(Nachweis_Record_13* record, const char* golden_name) {
    ASSERT_EQ(Write_OLI_13(record), 0);
    const std::string list = Read_Whole(folder_ + "/0001_05.OLI");
    Expect_Bytes_Of_Reviewed_List(list, Fixture(golden_name), std::string(golden_name) + ".actual");
  }
};

// The typified corner of the reference case: IPE400 rafter with IH3 (projection at the top) and
// M24 10.9 bolts on an HE400A column, S235, the plate taken from the table.
Nachweis_Record_13 Typified_Corner() {
  Nachweis_Record_13 r = kDefault_Nachweis_Record_13;
  snprintf(r.geometry.rafter_name, sizeof r.geometry.rafter_name, "%-16s", "IPE400");
  r.geometry.rafter_b1 = 180.0f;
  r.geometry.rafter_t1 = 13.5f;
  r.geometry.rafter_b3 = 373.0f;
  r.geometry.rafter_t3 = 8.6f;
  r.geometry.column_b1 = 300.0f;
  r.geometry.column_t1 = 19.0f;
  r.geometry.column_b3 = 352.0f;
  r.geometry.column_t3 = 11.0f;
  r.geometry.connection_kind = kConnectionTypified_13;
  r.geometry.ih_type = 2;
  r.geometry.typified_overhang_side = 1;
  r.geometry.overhang_position = kOverhangTop_13;
  r.geometry.end_plate_thickness = 0.0f;
  r.material.mode = 3;
  r.material.main.grade = 5;
  r.material.entry1 = r.material.entry2 = r.material.entry3 = kS235;
  r.bolts.size = 4;
  r.bolts.bolt_class = 3;
  r.bolts.state = kBoltStateSL;
  r.bolts.clearance = 1.0f;
  // The max-M case of the defaults with a smaller moment, which the flush bottom end carries.
  r.loads.column_M[1] = 50.0f;
  r.loads.rafter_M[1] = 50.0f;
  EXPECT_EQ(Check_Record_13(&r), 0);
  return r;
}

TEST_F(End_Plate_Frame_Corner_List, TypifiedGoldenList) {
  Nachweis_Record_13 r = Typified_Corner();
  Compare(&r, "output_typified.OLI");
  // the driver's second name of the writer (a library entry no driver takes) writes the same
  // list
  const std::string written = Read_Whole(folder_ + "/0001_05.OLI");
  ASSERT_EQ(remove((folder_ + "/0001_05.OLI").c_str()), 0);
  ASSERT_EQ(Make_OLI_13(&r), 0);
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.OLI"), written);
}

TEST_F(End_Plate_Frame_Corner_List, GeneralGoldenList) {
  // The saved corner of the input-file fixtures: a general bolt pattern with a haunch.
  Nachweis_Record_13 r = kDefault_Nachweis_Record_13;
  FILE* file = fopen((std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/input_files/typcheck_13.INP").c_str(), "r");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(Read_Record_13(file, &r), 0);
  fclose(file);
  Compare(&r, "output_general.OLI");
}

TEST_F(End_Plate_Frame_Corner_List, StoppedDesignGivesTheProblemReport) {
  // A channel as rafter: no typified connection exists for it.
  Nachweis_Record_13 r = Typified_Corner();
  snprintf(r.geometry.rafter_name, sizeof r.geometry.rafter_name, "%-16s", "U300");
  ASSERT_EQ(Write_OLI_13(&r), 0);
  const std::string list = Read_Whole(folder_ + "/0001_05.OLI");
  EXPECT_TRUE(Has(list, "Es ist folgendes Problem aufgetreten"));
  EXPECT_FALSE(Has(list, "Nachweis erf"));
  EXPECT_TRUE(Has(list, "#END_OF_TEXT\n"));
}

}  // namespace
