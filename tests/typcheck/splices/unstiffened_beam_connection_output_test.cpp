// Output list of the unstiffened beam connection: one reviewed list compared byte for byte, the
// blocks of the crossing and the point load, the limitation lines, the data page written once,
// the problem report and a list that cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/unstiffened_beam_connection.h"
#include "tests/support/component_folder.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("unstiffened_beam_connection", name); }

size_t Count(const std::string& text, const std::string& needle) {
  size_t count = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
  return count;
}

// Each test works in a fresh component folder: component 0001, process number 5.
class Unstiffened_Beam_Connection_Output : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("ubc_output", 5, "7", "Auflager Unterzug");
  }

  // The example component of the fixtures (an IPE500 on a support), read as the driver reads it.
  Nachweis_Record_22 Example() {
    return Read_Record_File(Read_Record_22, kDefault_Nachweis_Record_22, Fixture("example_05.INP"));
  }

  // Writes the list of `record` and returns it.
  std::string List_Of(Nachweis_Record_22* record) {
    EXPECT_EQ(Write_OLI_22(record), 0);
    return Read_Whole(folder_ + "/0001_05.OLI");
  }
};

// The data page of a record as it stands (no check run), in the given form.
std::string Data_Page_Of(const Nachweis_Record_22& record, int flag) {
  FILE* file = tmpfile();
  EXPECT_EQ(Write_OLI_Data_Page_22(file, &record, flag), 0);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

TEST_F(Unstiffened_Beam_Connection_Output, ReviewedListOfTheExample) {
  Nachweis_Record_22 r = Example();
  const std::string list = List_Of(&r);
  Expect_Bytes_Of_Reviewed_List(list, Fixture("example_05.OLI"), "ubc_example_05.OLI.actual");
  // The list's error file stays; the material entry carries the grade name.
  EXPECT_TRUE(Exists(folder_ + "/0001_05.ERR"));
  EXPECT_STREQ(r.material.entry1.name, "S235 (St37)");
  EXPECT_EQ(Make_OLI_22(&r, "ignored"), 0);
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.OLI"), Read_Whole(Fixture("example_05.OLI")));
}

TEST_F(Unstiffened_Beam_Connection_Output, DataChecksAndVerdictStandOnce) {
  for (int arrangement : {1, 2, 3}) {
    SCOPED_TRACE(arrangement);
    Nachweis_Record_22 r = Example();
    r.geometry.arrangement = arrangement;
    const std::string list = List_Of(&r);
    EXPECT_EQ(Count(list, "Typbezeichnung"), 1u) << list;
    EXPECT_EQ(Count(list, "Materialdaten"), 1u) << list;
    EXPECT_EQ(Count(list, "Trägerabmessungen"), 1u) << list;
    EXPECT_EQ(Count(list, " \xCE" "BNachweise\n"), 1u) << list;
    EXPECT_EQ(Count(list, "Maximale Ausnutzung"), 1u) << list;
    EXPECT_EQ(Count(list, "Nachweis erfüllt."), 1u) << list;
    // a pressure worked from the acting force is no resistance: no ",R,d" label equals a force
    EXPECT_EQ(list.find("R,d\xCE" "r\xCE" "b = F"), std::string::npos) << list;
    // the list ends with the verdict, the closing line and the end marks
    EXPECT_NE(list.find("Nachweis erfüllt.\n#END_OF_TEXT\n"), std::string::npos) << list;
    EXPECT_EQ(list.substr(list.size() - 15), "\n\n#END_OF_TEXT\n") << list;
  }
}

TEST_F(Unstiffened_Beam_Connection_Output, TitlesAndSketchesFollowTheArrangement) {
  struct Case {
    int arrangement;
    const char* title;
    const char* sketch;
  } const cases[] = {
      {1, " RIPPENLOSE TRÄGERVERBINDUNG - Auflager -", "%FONT%\\TRMO_022.OCM"},
      {2, " RIPPENLOSE TRÄGERVERBINDUNG - Kreuzung -", "%FONT%\\TRMO_122.OCM"},
      {3, " RIPPENLOSE TRÄGERVERBINDUNG - Einzellast -", "%FONT%\\TRMO_222.OCM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrangement);
    Nachweis_Record_22 r = Example();
    r.geometry.arrangement = c.arrangement;
    const std::string list = List_Of(&r);
    EXPECT_NE(list.find(c.title), std::string::npos) << list;
    EXPECT_NE(list.find(std::string("27 0 3.1 ") + c.sketch), std::string::npos) << list;
  }
}

TEST_F(Unstiffened_Beam_Connection_Output, CrossingBlock) {
  Nachweis_Record_22 r = Example();
  ASSERT_EQ(Set_Geometry_22(&r, "IPE500", "IPE400", 2, 0), 0);
  r.loads.v_d = 150.0f;
  const std::string list = List_Of(&r);
  const std::string block =
      " \xCE" "bTräger A Profil:\xCE" "r IPE500             \xCE" "bTräger B Profil:\xCE" "r IPE400          \n"
      " \xCE" "bTypbezeichnung:\xCE" "r IR E 40 E 50\n\n";
  EXPECT_NE(list.find(block), std::string::npos) << list;
  const std::string checks =
      " \n \xCE" "bTrägerlast\xCE" "r  F\xCE\\B,d\xCE" "r = 150.0 kN \n \xCE" "bTrägerabmessungen\n"
      "   h\xCE\\A\xCE" "r = 500.0 mm   b\xCE\\A\xCE" "r = 200.0 mm   s\xCE\\A\xCE" "r = 10.2 mm   t\xCE\\A\xCE"
      "r = 16.0 mm\n   r\xCE\\1,A\xCE" "r = 21.0 mm\n"
      "   h\xCE\\B\xCE" "r = 400.0 mm   b\xCE\\B\xCE" "r = 180.0 mm   s\xCE\\B\xCE" "r =  8.6 mm   t\xCE\\B\xCE"
      "r = 13.5 mm\n   r\xCE\\1,B\xCE" "r = 21.0 mm\n"
      "#END_OF_TEXT\n#OLIMARGINS 1 0.00 0.00\n#SHOWTABLE\n1 0 0\n \xCE" "BNachweise\n\n0 0 -1 -1\n"
      " \n \xCE" "bLasteinleitungslängen am Flansch\n"
      "   c\xCE\\A\xCE" "r =  94.5 mm   \xCE" "r(Die Länge c\xCE\\A\xCE" "r wurde automatisch auf 7*t\xCE\\B\xCE"
      "r = 94.5 mm begrenzt)\n"
      "   c\xCE\\B\xCE" "r = 109.9 mm \n"
      " \n \xCE" "bLasteinleitungslängen am Steg\n"
      "   l\xCE\\A\xCE" "r = 294.9 mm   \xCE" "b\x88  F\xCE\\A,R,d\xCE" "r\xCE" "b = s\xCE\\A\xCE" "r\xCE" "b*l\xCE\\A\xCE"
      "r\xCE" "b*f\xCE\\y,d\xCE" "r\xCE" "b = 656.31 kN\n"
      "   l\xCE\\B\xCE" "r = 267.0 mm   \xCE" "b\x88  F\xCE\\B,R,d\xCE" "r\xCE" "b = s\xCE\\B\xCE" "r\xCE" "b*l\xCE\\B\xCE"
      "r\xCE" "b*f\xCE\\y,d\xCE" "r\xCE" "b = 500.99 kN\n"
      " \n   F\xCE\\K,R,d\xCE" "r = 501.0 kN   \x88  \xCE" "bAusnutzung F\xCE\\B,d\xCE" "r\xCE" "b/F\xCE\\K,R,d\xCE"
      "r\xCE" "b = 0.299 < 1\xCE" "r\n"
      "   Vorausgesetzt: |\xCC\xCE\\x\xCE" "r| \xF3 0,5 f\xCE\\y,d\xCE" "r im Steg an der Laststelle "
      "(DIN 18800-1 El. 744)\n"
      " \n \xCE" "bMaximale Ausnutzung  0.299  <  1   \x88  Nachweis erfüllt.\n";
  EXPECT_NE(list.find(checks), std::string::npos) << list;
}

TEST_F(Unstiffened_Beam_Connection_Output, PointLoadBlock) {
  Nachweis_Record_22 r = Example();
  ASSERT_EQ(Set_Geometry_22(&r, "IPE500", "IPE400", 3, 200), 0);
  r.loads.v_d = 250.0f;
  const std::string list = List_Of(&r);
  const std::string checks =
      " \n \xCE" "bSchnittgrößen:\xCE" "r  F\xCE\\K,d\xCE" "r = 250.0 kN  mit c\xCE\\K\xCE" "r = 200 mm\n"
      "   c\xCE\\K\xCE" "r wird mit maximal 8*t\xCE\\A\xCE" "r =  128 mm angesetzt\n"
      " \n \xCE" "bTrägerabmessungen\n"
      "   h\xCE\\A\xCE" "r = 500.0 mm   b\xCE\\A\xCE" "r = 200.0 mm   s\xCE\\A\xCE" "r = 10.2 mm   t\xCE\\A\xCE"
      "r = 16.0 mm   \n   r\xCE\\1,A\xCE" "r = 21.0 mm\n\n\n"
      "#END_OF_TEXT\n#OLIMARGINS 1 0.00 0.00\n#SHOWTABLE\n1 0 0\n \xCE" "BNachweise\n\n0 0 -1 -1\n"
      " \n \xCE" "bPressungen  \xCE" "r(rechnerische Auflagerfläche = c\xCE\\K\xCE" "r x a\xCE\\y\xCE" "r)\xCE" "b\n"
      "   a\xCE\\y\xCE" "r = 124.0 mm   \xCE" "b\x88  \xCC\xCE\\K,d\xCE" "r\xCE" "b = F\xCE\\K,d\xCE" "r\xCE"
      "b/a\xCE\\y\xCE" "r\xCE" "b/c\xCE\\K\xCE" "r\xCE" "b = 1.57 kN/cm\xCE/2\xCE" "r\xCE" "b < f\xCE\\y,d\xCE"
      "r\xCE" "b = 21.82 kN/cm\xCE/2\n\n"
      " \xCE" "bLasteintrag in den Steg   \xCE" "r(rechnerische Fläche für Lasteintrag = l\xCE\\A\xCE"
      "r x s\xCE\\A\xCE" "r)\xCE" "b\n"
      "   l\xCE\\A\xCE" "r = 313.0 mm   \xCE" "b\x88  F\xCE\\K,R,d\xCE" "r\xCE" "b = s\xCE\\A\xCE" "r*l\xCE\\A\xCE"
      "r\xCE" "b*f\xCE\\y,d\xCE" "r\xCE" "b = 696.57 kN\n"
      " \n \xCE" "bAusnutzung F\xCE\\K,d\xCE" "r\xCE" "b/F\xCE\\K,R,d\xCE" "r\xCE" "b = 0.359 < 1\xCE" "r\n"
      "   Vorausgesetzt: |\xCC\xCE\\x\xCE" "r| \xF3 0,5 f\xCE\\y,d\xCE" "r im Steg an der Laststelle "
      "(DIN 18800-1 El. 744)\n"
      " \n \xCE" "bMaximale Ausnutzung  0.359  <  1   \x88  Nachweis erfüllt.\n";
  EXPECT_NE(list.find(checks), std::string::npos) << list;
  EXPECT_EQ(list.find("Träger B Profil"), std::string::npos);
}

// The web resistances carry no reduction for a longitudinal stress in the web (DIN 18800-1
// El. 744 reduces them above 0.5 f_y,d), and the component holds no such stress: every
// arrangement says once, under its utilisation, what its check assumes.
TEST_F(Unstiffened_Beam_Connection_Output, EveryArrangementStatesTheWebStressItAssumes) {
  const std::string assumption =
      "   Vorausgesetzt: |\xCC\xCE\\x\xCE" "r| \xF3 0,5 f\xCE\\y,d\xCE" "r im Steg an der Laststelle "
      "(DIN 18800-1 El. 744)\n";
  for (const int arrangement : {1, 2, 3}) {
    Nachweis_Record_22 r = Example();
    ASSERT_EQ(Set_Geometry_22(&r, "IPE500", "IPE400", arrangement, 200), 0);
    r.loads.v_d = 150.0f;
    const std::string list = List_Of(&r);
    EXPECT_EQ(Count(list, assumption), 1u) << "arrangement " << arrangement << "\n" << list;
    EXPECT_LT(list.find("\xCE" "bAusnutzung"), list.find(assumption)) << "arrangement " << arrangement;
  }
}

TEST_F(Unstiffened_Beam_Connection_Output, LimitationLines) {
  const std::string support_line = "   c\xCE\\A\xCE" "r wird mit maximal 3*t\xCE\\A\xCE" "r =   48 mm angesetzt\n";
  const std::string load_line = "   c\xCE\\K\xCE" "r wird mit maximal 8*t\xCE\\A\xCE" "r =  128 mm angesetzt\n";
  // The support compares the effective width with 3 t_A: c = 3 t_A itself prints the line.
  struct Support_Case {
    float c;
    bool line;
  } const support[] = {{47.9f, false}, {48.0f, true}, {100.0f, true}};
  for (const Support_Case& c : support) {
    SCOPED_TRACE(c.c);
    Nachweis_Record_22 r = Example();
    r.geometry.width_c = c.c;
    const std::string list = List_Of(&r);
    EXPECT_EQ(list.find(support_line) != std::string::npos, c.line) << list;
  }
  // The point load compares the input width with 8 t_A.
  struct Load_Case {
    float c;
    bool line;
  } const load[] = {{128.0f, false}, {128.5f, true}};
  for (const Load_Case& c : load) {
    SCOPED_TRACE(c.c);
    Nachweis_Record_22 r = Example();
    r.geometry.arrangement = 3;
    r.geometry.width_c = c.c;
    const std::string list = List_Of(&r);
    EXPECT_EQ(list.find(load_line) != std::string::npos, c.line) << list;
  }
  // The crossing compares the stored lengths with 7 t of the other beam within 0.001 mm.
  Nachweis_Record_22 r = Example();
  r.geometry.arrangement = 2;
  r.results.crossing = 1;
  r.results.t_a = 16.0f;
  r.results.t_b = 13.5f;
  r.results.c_a_eff = 94.5009f;
  r.results.c_b = 112.0011f;
  std::string text = Data_Page_Of(r, kDataPagePlain_22);
  EXPECT_NE(text.find("   c\xCE\\A\xCE" "r =  94.5 mm   \xCE" "r(Die Länge"), std::string::npos) << text;
  EXPECT_NE(text.find("   c\xCE\\B\xCE" "r = 112.0 mm \n"), std::string::npos) << text;
}

TEST_F(Unstiffened_Beam_Connection_Output, RelationSignsOfTheChecks) {
  // An exact 1 reads less-or-equal, above 1 greater (a list of crafted results).
  Nachweis_Record_22 r = Example();
  r.results.eta_web = 1.0f;
  r.results.sigma = 21.82f;
  r.results.f_yd = 21.82f;
  r.results.eta_max = 1.0f;
  std::string text = Data_Page_Of(r, kDataPagePlain_22);
  EXPECT_NE(text.find("b = 1.000 \xF3 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("r\xCE" "b \xF3 f\xCE\\y,d"), std::string::npos) << text;
  EXPECT_NE(text.find("Maximale Ausnutzung  1.000  \xF3  1   \x88  Nachweis erfüllt."), std::string::npos)
      << text;
  EXPECT_EQ(text.find("#SHOWTABLE"), std::string::npos) << text;  // the plain form has no table
  r.results.eta_web = 1.2f;
  r.results.eta_max = 1.2f;
  text = Data_Page_Of(r, kDataPagePlain_22);
  EXPECT_NE(text.find("b = 1.200 > 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Nachweis \xCE_nicht erfüllt"), std::string::npos) << text;
}

// A check that stops lists its reasons after the data page's material; one that stopped on a
// limit it had computed closes with the failed verdict of that utilisation, one that computed
// nothing has no verdict at all (it would read "erfüllt").
TEST_F(Unstiffened_Beam_Connection_Output, FailedCheckListsItsReasonsAndOnlyAComputedOverloadItsVerdict) {
  struct Case {
    const char* name;
    void (*spoil)(Nachweis_Record_22*);
    const char* reason;
    const char* verdict;  // the failed verdict, or none
  } const cases[] = {
      // nothing computed
      {"unknown profile", [](Nachweis_Record_22* r) { Set_Geometry_22(r, "IPE999", "IPE400", 1, 100); },
       " Profil des Trägers A nicht bekannt\n", nullptr},
      {"no steel", [](Nachweis_Record_22* r) { r->material = kDefault_Nachweis_Record_22.material; },
       " Streckgrenze <= 0; Stahlsorte wählen!\n", nullptr},
      {"no bearing width", [](Nachweis_Record_22* r) { r->geometry.width_c = 0; },
       " Auflagerbreite cA <= 0\n", nullptr},
      // a check that failed on its limit: V = 400 kN against max F,R,d of the support web
      {"web too weak", [](Nachweis_Record_22* r) { r->loads.v_d = 400; },
       "  keine rippenlose Lasteinleitung am Träger A möglich da Q > max F,R,d\n",
       " \n \xCE" "bMaximale Ausnutzung  1.279  >  1   \x88  Nachweis \xCE_nicht erfüllt\xCEr\xCE" "B !\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Nachweis_Record_22 r = Example();
    // an earlier check that ran through must not show through
    ASSERT_EQ(Nachweis_22(&r, nullptr, nullptr), 0);
    c.spoil(&r);
    const std::string list = List_Of(&r);
    EXPECT_EQ(list.find("Maximale Ausnutzung") != std::string::npos, c.verdict != nullptr) << list;
    EXPECT_EQ(list.find("Nachweis erfüllt"), std::string::npos) << list;
    EXPECT_EQ(list.find("Nachweise\n"), std::string::npos) << list;
    EXPECT_EQ(list.find("Trägerabmessungen"), std::string::npos) << list;
    // the material lines end the data page; the frame closes its block, the reasons follow, then
    // the block of the failed verdict
    std::string tail = std::string("N/mm\xCE/2\xCE" "r\n") +
                       "#END_OF_TEXT\n#OLIYPOS 4 0.00\n#OLIMARGINS 1 0.00 0.00\n"
                       " \xCE" "bEs ist folgendes Problem aufgetreten: \xCE" "r\n"
                       "#END_OF_TEXT\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n" +
                       c.reason + "#END_OF_TEXT\n";
    if (c.verdict != nullptr) tail += std::string("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n") + c.verdict;
    tail += "#END_OF_TEXT\n";
    ASSERT_GE(list.size(), tail.size());
    EXPECT_EQ(list.substr(list.size() - tail.size()), tail) << list;
    EXPECT_NE(list.find(" \xCE" "bMaterialdaten (Stahl, "), std::string::npos) << list;
    EXPECT_NE(Read_Whole(folder_ + "/0001_05.ERR").find(c.reason + 1), std::string::npos);
  }
}

TEST_F(Unstiffened_Beam_Connection_Output, SpecialMaterialIsNamedSo) {
  Nachweis_Record_22 r = Example();
  r.material.entry1.grade = 14;
  const std::string list = List_Of(&r);
  EXPECT_NE(list.find(" \xCE" "bMaterialdaten (Stahl, Sondermaterial)\n"), std::string::npos) << list;
  EXPECT_STREQ(r.material.entry1.name, "Sondermaterial");
}

TEST_F(Unstiffened_Beam_Connection_Output, ListThatCannotBeOpenedIsReported) {
  // A folder standing where the list goes.
  ASSERT_EQ(mkdir((folder_ + "/0001_05.OLI").c_str(), 0755), 0);
  Nachweis_Record_22 r = Example();
  EXPECT_EQ(Write_OLI_22(&r), 1);
  EXPECT_EQ(Make_OLI_22(&r, nullptr), 1);
  EXPECT_FALSE(Exists(folder_ + "/0001_05.ERR"));  // nothing else happened
  EXPECT_STREQ(r.results.designation, "");         // the check did not run
}

TEST_F(Unstiffened_Beam_Connection_Output, ListThatCannotBeWrittenIsReported) {
  // A file-size limit the list passes: it cannot be written whole.
  const File_Size_Limit limit(16);
  Nachweis_Record_22 r = Example();
  EXPECT_EQ(Write_OLI_22(&r), 1);
}

}  // namespace
