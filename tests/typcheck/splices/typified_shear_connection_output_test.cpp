// Output list of the typified shear connection: two reviewed lists compared byte for byte (angle
// cleats and end plate), the short list, the sketches by bolt layout, the problem report and a
// list that cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/typified_end_plate_writer.h"
#include "typcheck/splices/typified_shear_connection.h"
#include "tests/support/component_folder.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("typified_shear_connection", name); }

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Each test works in a fresh component folder: component 0001, process number 5.
class Typified_Shear_Connection_Output : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("typified_shear_output", 5, "7", "Nebenträger an HT");
  }

  Nachweis_Record_23 Example(const char* name) {
    return Read_Record_File(Read_Record_23, kDefault_Nachweis_Record_23, Fixture(name));
  }

  std::string List_Of(Nachweis_Record_23* record) {
    EXPECT_EQ(Write_OLI_23(record), 0);
    return Read_Whole(folder_ + "/0001_05.OLI");
  }

  // The list of the example against its reviewed copy; a differing list is written beside the
  // test's temporary files for review.
  void Expect_Reviewed(const char* input, const char* reviewed) {
    Nachweis_Record_23 r = Example(input);
    const std::string list = List_Of(&r);
    Expect_Bytes_Of_Reviewed_List(list, Fixture(reviewed), std::string(reviewed) + ".actual");
  }
};

TEST_F(Typified_Shear_Connection_Output, ReviewedListWithAngleCleats) {
  Expect_Reviewed("angles_05.INP", "angles_05.OLI");
  EXPECT_TRUE(Exists(folder_ + "/0001_05.ERR"));  // the list's error file stays
}

TEST_F(Typified_Shear_Connection_Output, ReviewedListWithEndPlate) {
  Expect_Reviewed("end_plate_05.INP", "end_plate_05.OLI");
}

TEST_F(Typified_Shear_Connection_Output, ShortListEndsWithTheDataPage) {
  Nachweis_Record_23 r = Example("angles_05.INP");
  r.geometry.print_extent = kShortList_23;
  r.loads.V_d = -150.0f;  // counts by its magnitude
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Contains(list, "#OLIFLAGS 896 1\n")) << list;
  EXPECT_FALSE(Contains(list, " Nachweise")) << list;
  EXPECT_FALSE(Contains(list, "Materialdaten")) << list;
  const std::string tail =
      " \n \xCEH\x88 V\xCE\\R,d\xCEr\xCEH = 177.9 kN\n"
      " \xCE" "bAusnutzung  V\xCE\\d\xCEr\xCE" "b/V\xCE\\R,d\xCEr\xCE" "b = 0.843 < 1\xCEr\n"
      "#END_OF_TEXT\n";
  EXPECT_TRUE(Contains(list, tail)) << list;
  EXPECT_TRUE(Contains(list, " \xCE" "bQuerkraft:\xCEr V\xCE\\d\xCEr = -150.0 kN\n")) << list;
}

TEST_F(Typified_Shear_Connection_Output, SketchesFollowTheBoltLayout) {
  struct Case {
    const char* angle;
    float V_d;
    const char* secondary;
    const char* main;
  } const cases[] = {
      {"L100X10", 150.0f, "TRMOW523.OCM", "TRMOW223.OCM"},      // one line
      {"L150X100X10", 150.0f, "TRMOW423.OCM", "TRMOW223.OCM"},  // two lines of several bolts
      {"L150X100X10", 20.0f, "TRMOW323.OCM", "TRMOW123.OCM"},   // two lines of one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    Nachweis_Record_23 r = Example("angles_05.INP");
    Set_Geometry_23(&r, "IPE500", "IPE400", c.angle, 0, 0, kFullList_23, 0, 110, 40, 5);
    r.bolts.size = 1;  // M16, the pair of L150 in the series
    ASSERT_EQ(Derive_Bolt_Part(&r.bolts), 0);
    r.loads.V_d = c.V_d;
    const std::string list = List_Of(&r);
    EXPECT_TRUE(Contains(list, std::string("%FONT%\\") + c.secondary)) << list;
    EXPECT_TRUE(Contains(list, std::string("%FONT%\\") + c.main)) << list;
    EXPECT_TRUE(Contains(list, "%FONT%\\TRMO_023.OCM")) << list;
  }
  // two lines of one bolt: e1 is half the angle length
  Nachweis_Record_23 r = Example("angles_05.INP");
  Set_Geometry_23(&r, "IPE500", "IPE400", "L150X100X10", 0, 0, kFullList_23, 0, 110, 40, 5);
  r.bolts.size = 1;
  ASSERT_EQ(Derive_Bolt_Part(&r.bolts), 0);
  r.loads.V_d = 20.0f;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Contains(list, "   Schraubenanzahl 2 - Schrauben, zweireihig mit e\xCE\\x\xCEr = 60 mm\n"))
      << list;
  EXPECT_TRUE(Contains(list, "   w\xCE\\1\xCEr = 50 mm   e\xCE\\1\xCEr = 35 mm \n")) << list;
}

TEST_F(Typified_Shear_Connection_Output, EndPlateWithOneRowPrintsHalfThePlateHeight) {
  // The writer of the end-plate block on its own, with a crafted result part.
  Nachweis_Record_23 r = kDefault_Nachweis_Record_23;
  r.results.s_QT = 0.86f;
  r.results.s_HT = 1.02f;
  r.results.a_w = 4.0f;
  r.results.h_p = 250.0f;
  r.results.sigma_w = 9.5f;
  r.results.sigma_w_R_d = 20.73f;
  r.results.e1 = 50.0f;
  r.results.w = 50.0f;
  r.results.a_r = 120.0f;
  r.results.n = 1;
  FILE* file = tmpfile();
  EXPECT_EQ(Write_OLI_Endplate_Connection_23(file, &r), 0);
  std::string text = Contents(file);
  fclose(file);
  EXPECT_TRUE(Contains(text, "   Schraubenanzahl 2x1-Schrauben mit\n   e\xCE\\1\xCEr = 125 mm   "
                             "e\xCE\\2\xCEr = 50 mm   e\xCE\\3\xCEr = 120 mm\n"))
      << text;
  EXPECT_TRUE(Contains(text, "   \x88 \xD6\xCE\\w\xCEr = 9.50 < \xCC\xCE\\w,R,d\xCEr = 20.73 kN/cm\xCE/2\xCEr"))
      << text;

  r.results.n = 3;
  file = tmpfile();
  Write_OLI_Endplate_Connection_23(file, &r);
  text = Contents(file);
  fclose(file);
  EXPECT_TRUE(Contains(text, "   e\xCE\\1\xCEr = 50 mm   e\xCE\\2\xCEr = 50 mm   e\xCE\\3\xCEr = 120 mm"
                             "   e = 75 mm\n"))
      << text;
}

TEST_F(Typified_Shear_Connection_Output, ProblemReportWhenTheCheckStops) {
  // The built-in defaults hold no material values: the full list carries the check's reasons.
  Nachweis_Record_23 r = kDefault_Nachweis_Record_23;
  r.geometry.print_extent = kFullList_23;
  ASSERT_EQ(Check_Record_23(&r), 0);
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Contains(list, " \xCE" "bEs ist folgendes Problem aufgetreten: \xCEr\n#END_OF_TEXT\n"
                             "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Materialdaten Hauptträger ungültig"))
      << list;
  EXPECT_FALSE(Contains(list, "Materialdaten\n")) << list;
  EXPECT_EQ(list.substr(list.size() - 26), "#END_OF_TEXT\n#END_OF_TEXT\n");

  // The short list of a stopped check is its header page alone.
  r.geometry.print_extent = kShortList_23;
  const std::string short_list = List_Of(&r);
  EXPECT_FALSE(Contains(short_list, "Problem")) << short_list;
}

TEST_F(Typified_Shear_Connection_Output, ListThatCannotBeOpenedOrWrittenIsReported) {
  ASSERT_EQ(mkdir((folder_ + "/0001_05.OLI").c_str(), 0755), 0);
  Nachweis_Record_23 r = Example("angles_05.INP");
  EXPECT_EQ(Write_OLI_23(&r), 1);
  EXPECT_EQ(Make_OLI_23(&r, "ignored"), 1);
  EXPECT_FALSE(Exists(folder_ + "/0001_05.ERR"));  // nothing else happened
  ASSERT_EQ(rmdir((folder_ + "/0001_05.OLI").c_str()), 0);

  // A file-size limit the list passes: it cannot be written whole.
  const File_Size_Limit limit(16);
  EXPECT_EQ(Write_OLI_23(&r), 1);
}

}  // namespace
