// Design check of the hinged column base: the stops with their error lines, the flush and the
// projecting plate in both calculation modes with their type designations, the existing plate,
// the welds, the defaulted yield strengths and the bounded designation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/support/temp_files.h"
#include "typcheck/columnbases/hinged_column_base.h"

namespace {

// Errors lines of the check, as the error file holds them (table head stripped).
std::string Lines_Of(FILE* file) {
  std::string text = Contents(file);
  const std::string head = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
  return text.rfind(head, 0) == 0 ? text.substr(head.size()) : text;
}

class Hinged_Column_Base_Check : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("hinged_column_base_check", 5, "1", "Stütze"); }

  // A record that computes: both steels S235, B25 with γ_B 2.1, γ_M 1.1, 25 mm plate.
  static Nachweis_Record_25 Record(const char* profile, int plate_type, int mode, float N_d, float V_d) {
    Nachweis_Record_25 r = kDefault_Nachweis_Record_25;
    Set_Geometry_25(&r, profile, kPrintDetailed, plate_type, mode, 1, 1, 2, 0, 0, kMethodElEl, 3, 2.1f);
    r.material.mode = 2;
    r.material.main.grade = 5;
    for (Material_Entry* e : {&r.material.entry1, &r.material.entry2}) {
      Material_Entry m = *e;
      m.grade = 5;
      m.fy = 240.0f;
      m.fy_thick = 215.0f;
      m.E = 210000.0f;
      m.G = 81000.0f;
      *e = m;
    }
    Set_Loads_25(&r.loads, 1.1f, N_d, V_d);
    return r;
  }

  // Runs the check; returns its status and its error lines.
  static int Check(Nachweis_Record_25* r, std::string* lines) {
    FILE* error_file = tmpfile();
    const int status = Nachweis_25(r, error_file, nullptr);
    *lines = Lines_Of(error_file);
    fclose(error_file);
    return status;
  }
};

TEST_F(Hinged_Column_Base_Check, InputThatCannotBeComputedStopsWithItsLine) {
  const struct {
    const char* what;
    const char* profile;
    int plate_type, mode;
    float N_d, V_d, gamma_M, gamma_B;
    const char* lines;
  } cases[] = {
      {"no load in mode 0", "IPE300", 1, 0, 0, 0, 1.1f, 2.1f, " keine Belastung für diese Kombination\n"},
      {"tension in mode 0", "IPE300", 1, 0, -50, 10, 1.1f, 2.1f, "  Zugkraft nicht zugelassen\n"},
      {"tension without shear", "IPE300", 1, 0, -50, 0, 1.1f, 2.1f,
       " keine Belastung für diese Kombination\n  Zugkraft nicht zugelassen\n"},
      {"no steel factor, no concrete factor", "IPE300", 1, 0, 100, 10, 0.0f, 0.0f,
       " Materialsicherheitbeiwert gM <= 0\n Materialsicherheitbeiwert gM Beton <= 0\n"},
      {"unknown profile", "IPE999", 1, 0, 100, 10, 1.1f, 2.1f, " Profil nicht bekannt\n"},
      {"a channel", "U240", 1, 0, 100, 10, 1.1f, 2.1f,
       " Profiltyp nicht zugelassen (nur I und H-Profile zulässig)\n"},
      {"an existing 200 mm plate under an HE220A", "HE220A", 2, 0, 100, 10, 1.1f, 2.1f,
       "  Länge der Fußplatte < Profilhöhe\n"},
      {"more than the section carries", "IPE300", 0, 0, 1200, 10, 1.1f, 2.1f, "  Normalkraft Nd > NPld\n"},
      {"more friction than the load gives", "IPE300", 0, 0, 300, 101, 1.1f, 2.1f,
       " Horizontalkraft kann nicht über Reibung aufgenommen werden\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_25 r = Record(c.profile, c.plate_type, c.mode, c.N_d, c.V_d);
    r.loads.gamma_M = c.gamma_M;
    r.geometry.gamma_B = c.gamma_B;
    std::string lines;
    EXPECT_EQ(Check(&r, &lines), 1);
    EXPECT_EQ(lines, c.lines);
  }
  // the same load in mode 1 computes: the largest load is sought
  Nachweis_Record_25 r = Record("IPE300", 1, kModeLargestLoad, 0, 0);
  std::string lines;
  EXPECT_EQ(Check(&r, &lines), 0) << lines;
}

TEST_F(Hinged_Column_Base_Check, DefaultsStopAtTheConcreteFactor) {
  Nachweis_Record_25 r = kDefault_Nachweis_Record_25;
  std::string lines;
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_EQ(lines, " Materialsicherheitbeiwert gM Beton <= 0\n");
  EXPECT_STREQ(r.results.designation, "nicht typisiert");
  EXPECT_EQ(+r.results.max_utilisation, 0.0f);
}

TEST_F(Hinged_Column_Base_Check, FlushPlateOfTheGivenLoad) {
  // IPE300, 300 kN on B25: l_y/l_x = 7.5/28.93 and m_1 = 8.83, t_req 21.6 mm takes 25 mm
  Nachweis_Record_25 r = Record("IPE300", kPlateFlush, kModeGivenLoad, 300, 20);
  std::string lines;
  ASSERT_EQ(Check(&r, &lines), 0) << lines;
  const Results_Part_25 out = r.results;
  EXPECT_EQ(+out.plate_kind, 2);
  EXPECT_EQ(+out.sketch_type, 25);
  EXPECT_STREQ(out.designation, "SF B E 30");
  EXPECT_NEAR(+out.ly_lx, 0.2592, 1e-4);
  EXPECT_NEAR(+out.m_1, 8.834, 1e-3);
  EXPECT_NEAR(+out.max_M, 16.98, 0.01);
  EXPECT_FLOAT_EQ(+out.d_p, 25.0f);
  EXPECT_FLOAT_EQ(+out.l_p, 300.0f);
  EXPECT_FLOAT_EQ(+out.b_p, 150.0f);
  EXPECT_NEAR(+out.f_cd, 1.75 / 2.1, 1e-6);
  EXPECT_NEAR(+out.u_plate, 6.0 * 16.98 / 6.25 / (24.0 / 1.1), 1e-3);
  EXPECT_NEAR(+out.u_bearing, 300.0 / 450.0 / (1.75 / 2.1), 1e-5);
  EXPECT_NEAR(+out.u_friction, 20.0 / (300.0 / 3.0), 1e-6);
  EXPECT_NEAR(+out.max_utilisation, +out.u_bearing, 1e-6);
  // the flange welds carry the factor 10 of mm (2.4 mm computed), the web welds need 0.17 mm;
  // both take the least thickness of DIN 18800-1 El. 519 for the 25 mm plate, sqrt(25) - 0.5
  EXPECT_FLOAT_EQ(+out.aw_F, 4.5f);
  EXPECT_FLOAT_EQ(+out.aw_S, 4.5f);
  // 1500 kN on an HE300B with a 60 mm plate: 10 F / (4 b σ_w) = 6.03 mm stays below the
  // El. 519 minimum sqrt(60) - 0.5 = 7.25 mm
  r = Record("HE300B", kPlateFlush, kModeGivenLoad, 1500, 20);
  r.geometry.concrete_grade = 16;  // C50/60
  r.geometry.thickness_index = 6;
  ASSERT_EQ(Check(&r, &lines), 0) << lines;
  EXPECT_NEAR(+r.results.aw_F, std::sqrt(60.0) - 0.5, 1e-3);
  EXPECT_EQ(+r.results.thick_plate, 1);

}

TEST_F(Hinged_Column_Base_Check, ProjectingPlateOfTheLargestLoad) {
  Nachweis_Record_25 r = Record("IPE300", kPlateProjecting, kModeLargestLoad, 100, 10);
  std::string lines;
  ASSERT_EQ(Check(&r, &lines), 0) << lines;
  const Results_Part_25 out = r.results;
  EXPECT_EQ(+out.plate_kind, 1);
  EXPECT_EQ(+out.sketch_type, 125);
  EXPECT_GT(+out.max_projection, 0.0f);
  EXPECT_EQ(std::string(out.designation).rfind("SF \x9A 28 E 30 ", 0), 0u) << out.designation;
  // the force is the capacity of the bearing area less the holes, for el-el the share
  // M_el / M_pl,d = 1 / 1.25 of it (the strip's plastic moment 1.25 f_y,d t² / 6, DIN 18800-1
  // El. 755), its friction is used in full
  EXPECT_NEAR(+out.F, out.A_net * out.f_cd / 1.25, 0.01);
  EXPECT_NEAR(+out.V_R, out.F / 3.0, 0.01);
  EXPECT_FLOAT_EQ(+out.u_friction, 1.0f);
  EXPECT_GE(+out.max_utilisation, 1.0f);
  EXPECT_LE(+out.u_plate, 1.0001f);
  EXPECT_NEAR(+out.A_hole, M_PI * 2.8 * 2.8 / 4.0, 1e-5);
  EXPECT_GT(+out.l_p, 300.0f);
}

TEST_F(Hinged_Column_Base_Check, InnerStripsToMidHeightLeaveNoWebStrip) {
  // HE300B on B5 with a 40 mm plate: the inner projection reaches mid-height
  Nachweis_Record_25 r = Record("HE300B", kPlateProjecting, kModeLargestLoad, 100, 10);
  r.geometry.concrete_grade = 0;
  r.geometry.thickness_index = 4;
  std::string lines;
  ASSERT_EQ(Check(&r, &lines), 0) << lines;
  EXPECT_NEAR(+r.results.a_F_i, 15.0 - 1.9, 1e-4);
  EXPECT_EQ(+r.results.a_s, 0.0f);
}

TEST_F(Hinged_Column_Base_Check, ExistingPlateKeepsItsThickness) {
  // an existing 15 mm plate as long as an IPE300 is too thin for 300 kN: it is judged as it is
  Nachweis_Record_25 r = Record("IPE300", kPlateExisting, kModeGivenLoad, 300, 20);
  r.geometry.length_index = 2;  // 300 mm
  r.geometry.thickness_index = 0;
  std::string lines;
  ASSERT_EQ(Check(&r, &lines), 0) << lines;
  EXPECT_FLOAT_EQ(+r.results.d_p, 15.0f);
  EXPECT_NEAR(+r.results.u_plate, 6.0 * r.results.max_M / (1.5 * 1.5) / (24.0 / 1.1), 1e-4);
  EXPECT_GT(+r.results.u_plate, 1.0f);
  EXPECT_GT(+r.results.max_utilisation, 1.0f);
  // a 60 mm one is thicker than needed: still 60 mm, with the reduced yield strength
  r.geometry.thickness_index = 6;
  ASSERT_EQ(Check(&r, &lines), 0) << lines;
  EXPECT_FLOAT_EQ(+r.results.d_p, 60.0f);
  EXPECT_EQ(+r.results.thick_plate, 1);
  EXPECT_NEAR(+r.results.u_plate, 6.0 * r.results.max_M / 36.0 / (21.5 / 1.1), 1e-4);
}

TEST_F(Hinged_Column_Base_Check, FlushPlateTooThinForTheLoadStops) {
  // a flush 15 mm plate under 300 kN
  Nachweis_Record_25 r = Record("IPE300", kPlateFlush, kModeGivenLoad, 300, 20);
  r.geometry.thickness_index = 0;
  std::string lines;
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_EQ(lines, " Fußplatte kann Last nicht aufnehmen (Nd >zul N)\n");
  EXPECT_EQ(NT25_Failure_Marks.thickness, 1);
  EXPECT_FLOAT_EQ(+r.results.d_p, 15.0f);
  EXPECT_GT(+r.results.u_plate, 1.0f);
  // the next check clears the mark
  r.geometry.thickness_index = 2;
  EXPECT_EQ(Check(&r, &lines), 0);
  EXPECT_EQ(NT25_Failure_Marks.thickness, 0);
}

TEST_F(Hinged_Column_Base_Check, FlushPlateThatTheConcreteCannotCarryStopsWithThePressureLine) {
  Nachweis_Record_25 r = Record("IPE300", kPlateFlush, kModeGivenLoad, 400, 20);
  std::string lines;
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_EQ(lines, " Fußplatte kann Last nicht aufnehmen (sigb > zul sigB)\n");
  EXPECT_EQ(NT25_Failure_Marks.overload, 1);
  r.geometry.concrete_grade = 8;  // C12/15: its own line
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_EQ(lines, " Fußplatte kann Last nicht aufnehmen (sigb > fc,d)\n");
  // a projecting plate carries it on B25 (el-pl)
  r.geometry.concrete_grade = 3;
  r.geometry.plate_type = kPlateProjecting;
  r.geometry.method = 2;
  EXPECT_EQ(Check(&r, &lines), 0) << lines;
  EXPECT_EQ(+r.results.plate_kind, 1);
}

TEST_F(Hinged_Column_Base_Check, FlushPlateJustAboveThePressureGoesOnWithAProjectingPlate) {
  // 375 kN bring h b f_cd onto an IPE300 on B25; 0.05 % more goes on with a projecting plate,
  // 0.3 % more stops
  Nachweis_Record_25 r = Record("IPE300", kPlateFlush, kModeGivenLoad, 375.19f, 20);
  r.geometry.method = 2;
  std::string lines;
  EXPECT_EQ(Check(&r, &lines), 0) << lines;
  EXPECT_EQ(+r.results.plate_kind, 1);
  EXPECT_EQ(+r.results.sketch_type, 125);
  r.loads.N_d = 376.0f;
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_EQ(lines, " Fußplatte kann Last nicht aufnehmen (sigb > zul sigB)\n");
}

TEST_F(Hinged_Column_Base_Check, PanelCoefficientsAndTheirEnds) {
  EXPECT_DOUBLE_EQ(Plate_Moment_Coefficient_25(0.55), 6.8);
  EXPECT_DOUBLE_EQ(Plate_Moment_Coefficient_25(2.0), 12.1);
  EXPECT_DOUBLE_EQ(Plate_Moment_Coefficient_25(0.1), 9.0);
  EXPECT_NEAR(Plate_Moment_Coefficient_25(1.05), 8.8, 1e-12);
}

TEST_F(Hinged_Column_Base_Check, EmptyMaterialTakesTheDefaultYieldStrengths) {
  Nachweis_Record_25 r = Record("IPE300", kPlateFlush, kModeGivenLoad, 300, 20);
  r.material = kDefault_Nachweis_Record_25.material;
  std::string lines;
  ASSERT_EQ(Check(&r, &lines), 0) << lines;
  EXPECT_FLOAT_EQ(+r.material.entry1.fy, 240.0f);
  EXPECT_FLOAT_EQ(+r.material.entry1.fy_thick, 240.0f);
  EXPECT_FLOAT_EQ(+r.material.entry2.fy, 240.0f);
  EXPECT_FLOAT_EQ(+r.material.entry2.fy_thick, 240.0f);
  EXPECT_NEAR(+r.results.N_pl_d, r.results.A * 24.0 / 1.1, 0.01);
  // a thick-plate value alone gives the strength of both
  r.material.entry1.fy = 0.0f;
  r.material.entry1.fy_thick = 215.0f;
  ASSERT_EQ(Check(&r, &lines), 0) << lines;
  EXPECT_FLOAT_EQ(+r.material.entry1.fy, 215.0f);
  // a negative one is refused
  r.material.entry2.fy = -240.0f;
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_EQ(lines, " Streckgrenze <= 0; Stahlsorte wählen!\n");
}

TEST_F(Hinged_Column_Base_Check, IndexesOutsideTheTablesAreNotComputed) {
  Nachweis_Record_25 r = Record("IPE300", kPlateFlush, kModeGivenLoad, 300, 20);
  r.geometry.length_index = 14;
  std::string lines;
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_STREQ(r.results.designation, "nicht typisiert");
}

TEST_F(Hinged_Column_Base_Check, DesignationIsBoundedToItsField) {
  char text[kDesignationSize25];
  // the longest the tables allow fits exactly
  Form_Designation_25(text, 1, "AA", 1.0, 59.0, 140.0, 35.0, 6.0, 70.0);
  EXPECT_STREQ(text, "SF \x9A 70 AA 59 14 4 6");
  EXPECT_EQ(strlen(text), static_cast<size_t>(kDesignationSize25 - 1));
  // one more digit does not fit
  Form_Designation_25(text, 1, "AA", 1.0, 59.0, 1400.0, 35.0, 6.0, 70.0);
  EXPECT_STREQ(text, "nicht typisiert");
  Form_Designation_25(text, 1, "B", 0.0, 30.0, 30.0, 30.0, 2.0, 23.0);
  EXPECT_STREQ(text, "SF B B 30");
  Form_Designation_25(text, 1, nullptr, 0.0, 30.0, 30.0, 30.0, 2.0, 23.0);
  EXPECT_STREQ(text, "SF B  30");
  // too high and too long for the typified bases, or no section
  Form_Designation_25(text, 1, "A", 3.0, 69.0, 90.0, 35.0, 2.0, 23.0);
  EXPECT_STREQ(text, "nicht typisiert");
  Form_Designation_25(text, 0, "A", 0.0, 30.0, 30.0, 30.0, 2.0, 23.0);
  EXPECT_STREQ(text, "nicht typisiert");
}

}  // namespace
