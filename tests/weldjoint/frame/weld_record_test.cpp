// The input file of the welded connection: its twelve lines byte for byte, the reader's edge
// cases, the default image, and the reader on damaged files (under the sanitizers).
#include "weldjoint/frame/weld_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/temp_files.h"
#include "weldjoint/check/weld_check.h"
#include "weldjoint/drawing/connection_drawing.h"

namespace {

// A rolled I section with a padded name and single welds (code page 850 guillemets).
Nachweis_Record_27 Sample_Record() {
  Nachweis_Record_27 r = kDefault_Record_27;
  snprintf(r.profile_name, sizeof r.profile_name, "%-16s", "HEA200");
  snprintf(r.profile_name_2, sizeof r.profile_name_2, "St\x81tze A");
  r.dim_h = 190;
  r.dim_b = 200;
  r.dim_tf = 10;
  r.dim_tw = 6.5;
  r.dim_r = 18;
  Weld_Layout_Block& s = r.layout_saved;
  s.profile_kind = kKind_I_27;
  s.rolled = 1;
  s.calc_mode = 1;
  s.plate_thickness = 12.5f;
  s.weld_arrangement = 1;
  s.end_craters = 2;
  s.aw_start = 4;
  for (int k = 1; k <= kWelds_27; ++k) {
    s.lw[k] = 10.0f * static_cast<float>(k);
    s.aw[k] = 3.0f + 0.5f * static_cast<float>(k);
  }
  return r;
}

const char kSampleFile[] =
    "V1.1/2002\n"
    "  0\n"
    "  1\n"
    "    \xAEHEA200          \xAF \xAESt\x81tze A\xAF 190.00 200.00 10.00 6.50 18.00\n"
    "   1.10 60.00 150.00 100.00 45.00 25.00 1.50 75.00\n"
    "  6 7 210000.00 240.00 215.00 210000.00 240.00 0.95\n"
    "  1\n"
    "  12.500000\n"
    "  1 2\n"
    "  4.000000\n"
    " 10.00 20.00 30.00 40.00 50.00 60.00 70.00 80.00\n"
    " 3.50 4.00 4.50 5.00 5.50 6.00 6.50 7.00\n";

std::string Written(const Nachweis_Record_27& record) {
  FILE* file = tmpfile();
  EXPECT_EQ(Write_Record_27(file, &record), 0);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

int Read(const std::string& content, Nachweis_Record_27* record) {
  FILE* file = File_With(content);
  int result = Read_Record_27(file, record);
  fclose(file);
  return result;
}

bool Same_Layout(const Weld_Layout_Block& a, const Weld_Layout_Block& b) { return memcmp(&a, &b, sizeof a) == 0; }

TEST(Weld_Input_File, TwelveLinesByteForByte) {
  EXPECT_EQ(Written(Sample_Record()), kSampleFile);
}

TEST(Weld_Input_File, ReadsBackWhatWasWritten) {
  Nachweis_Record_27 record{};
  ASSERT_EQ(Read(kSampleFile, &record), 1);
  EXPECT_STREQ(record.profile_name, "HEA200          ");  // the padding survives
  EXPECT_STREQ(record.profile_name_2, "St\x81tze A");
  EXPECT_STREQ(record.layout_saved.name, "HEA200          ");
  EXPECT_EQ(Profile_Series_Letter, 'H');
  EXPECT_FLOAT_EQ(record.layout_saved.h, 190.0f);
  EXPECT_FLOAT_EQ(record.layout_saved.tw, 6.5f);
  EXPECT_FLOAT_EQ(record.layout_saved.plate_thickness, 12.5f);
  EXPECT_FLOAT_EQ(record.layout_saved.aw[8], 7.0f);
  EXPECT_FLOAT_EQ(record.layout_saved.lw[1], 10.0f);
  EXPECT_EQ(record.grade_weld, 7);
  EXPECT_FLOAT_EQ(record.alpha_w_user, 0.95f);
  EXPECT_TRUE(Same_Layout(record.layout, record.layout_saved));
  EXPECT_EQ(Written(record), kSampleFile);  // a second save gives the same bytes
}

TEST(Weld_Input_File, DimensionIsKeptInSinglePrecisionInTheLayout) {
  std::string text = kSampleFile;
  text.replace(text.find("190.00"), 6, "190.123456789");
  Nachweis_Record_27 record{};
  ASSERT_EQ(Read(text, &record), 1);
  EXPECT_DOUBLE_EQ(record.dim_h, 190.123456789);
  EXPECT_EQ(record.layout_saved.h, static_cast<float>(190.123456789));
}

TEST(Weld_Input_File, ValuesSpreadOverOtherLinesAreRead) {
  std::string text = kSampleFile;
  text.replace(text.find(" 100.00 45.00"), 1, "\n\n");  // line 5 on two lines
  text.replace(text.find("  1 2\n"), 6, "  1\n 2 ");    // arrangement and craters apart
  Nachweis_Record_27 record{};
  ASSERT_EQ(Read(text, &record), 1);
  EXPECT_FLOAT_EQ(record.Vy_d, 100.0f);
  EXPECT_EQ(record.layout_saved.end_craters, 2);
  EXPECT_EQ(Written(record), kSampleFile);
}

// An empty name is written as «» and read back as empty (a new component, a plate girder);
// a missing guillemet is still a read error.
TEST(Weld_Input_File, EmptyNamesReadBackAndMissingGuillemetFails) {
  Nachweis_Record_27 zero{};
  const std::string saved = Written(zero);
  EXPECT_NE(saved.find("    \xAE\xAF \xAE\xAF 0.00"), std::string::npos) << saved;
  Nachweis_Record_27 record = kDefault_Record_27;
  ASSERT_EQ(Read(saved, &record), 1);
  EXPECT_STREQ(record.profile_name, "");
  EXPECT_EQ(Written(record), saved);

  std::string open_missing = kSampleFile;
  open_missing.erase(open_missing.find('\xAE'), 1);
  EXPECT_EQ(Read(open_missing, &record), 0);
  std::string close_missing = kSampleFile;
  close_missing.erase(close_missing.find('\xAF'), 1);
  EXPECT_EQ(Read(close_missing, &record), 0);
}

// Names longer than their fields are cut (16 and 32 characters); beyond the reader's 100 the
// file is unreadable.
TEST(Weld_Input_File, LongNamesAreCutToTheirFields) {
  std::string text = kSampleFile;
  text.replace(text.find("HEA200          "), 16, std::string(40, 'N'));
  text.replace(text.find("St\x81tze A"), 8, std::string(100, 'Z'));
  Nachweis_Record_27 record{};
  ASSERT_EQ(Read(text, &record), 1);
  EXPECT_EQ(std::string(record.profile_name), std::string(16, 'N'));
  EXPECT_EQ(std::string(record.profile_name_2), std::string(32, 'Z'));
  text.replace(text.find(std::string(100, 'Z')), 100, std::string(101, 'Z'));
  EXPECT_EQ(Read(text, &record), 0);
}

TEST(Weld_Input_File, WrongVersionOrMissingValuesFail) {
  struct Case {
    const char* name;
    std::string text;
  };
  std::string base = kSampleFile;
  const std::vector<Case> cases = {
      {"older version", "V1.0/2002" + base.substr(9)},
      {"empty file", ""},
      {"version only", "V1.1/2002\n"},
      {"last line missing", base.substr(0, base.rfind(" 3.50"))},
      {"last value missing", base.substr(0, base.rfind(" 7.00")) + "\n"},
      {"word for a number", std::string(base).replace(base.find("150.00"), 6, "viel")},
  };
  for (const Case& c : cases) {
    Nachweis_Record_27 record{};
    EXPECT_EQ(Read(c.text, &record), 0) << c.name;
  }
  // What follows the nine characters of the version line is not examined.
  Nachweis_Record_27 record{};
  EXPECT_EQ(Read("V1.1/2002 Kopfplatte" + base.substr(9), &record), 1);
}

// The places of the real numbers in kSampleFile: the five dimensions, the eight loads, the six
// user-material values, the plate, a_w and the sixteen weld sizes (counted after the version
// line, the two kind lines, and the names).
std::vector<std::pair<size_t, size_t>> Real_Number_Places(const std::string& text) {
  std::vector<std::pair<size_t, size_t>> places;
  for (size_t at = text.find('\n'); at < text.size();) {
    const size_t start = text.find_first_of("-0123456789", at);
    if (start == std::string::npos) break;
    const size_t end = text.find_first_not_of("-0123456789.", start);
    if (text.compare(start, end - start, "V1.1") != 0 && text.substr(start, end - start).find('.') != std::string::npos)
      places.push_back({start, end - start});
    at = end;
  }
  return places;
}

// A real number the record cannot hold in single precision (or no number at all) makes the file
// unreadable, wherever it stands; the largest and smallest that fit, zero and -1 are read, and
// the file written from them reads back to the same bytes.
TEST(Weld_Input_File, NumbersOutsideTheSinglePrecisionRangeAreRefused) {
  const std::string base = kSampleFile;
  const auto places = Real_Number_Places(base);
  ASSERT_EQ(places.size(), 5u + 8u + 6u + 2u + 16u);
  for (size_t p = 0; p < places.size(); ++p) {
    for (const char* value : {"1e39", "-1e39", "1e308", "-1e308", "inf", "-inf", "nan"}) {
      std::string text = base;
      text.replace(places[p].first, places[p].second, value);
      Nachweis_Record_27 record{};
      EXPECT_EQ(Read(text, &record), 0) << "number " << p << " = " << value;
    }
    for (const char* value : {"3.4e38", "-3.4e38", "1e-45", "0", "-1"}) {
      std::string text = base;
      text.replace(places[p].first, places[p].second, value);
      Nachweis_Record_27 record{};
      ASSERT_EQ(Read(text, &record), 1) << "number " << p << " = " << value;
      const std::string saved = Written(record);
      Nachweis_Record_27 again{};
      ASSERT_EQ(Read(saved, &again), 1) << saved;
      EXPECT_EQ(Written(again), saved) << "number " << p << " = " << value;
    }
  }
}

// Every name a field can hold survives writing and reading unchanged, and a second save gives
// the same bytes: empty, blanks, padded, full fields, format characters, code page 850 letters.
TEST(Weld_Input_File, EveryNameSurvivesTheRoundTrip) {
  const char* const names[] = {"", " ", "  I 100  ", "HEA200          ", "%s%n%d", "Tr\x84ger \x9A\x81\xE1",
                               "BT (h=340000000000000000000000000", "1234567890123456",
                               "12345678901234567890123456789012"};
  for (const char* first : names)
    for (const char* second : names) {
      Nachweis_Record_27 record = Sample_Record();
      snprintf(record.profile_name, sizeof record.profile_name, "%s", first);
      snprintf(record.profile_name_2, sizeof record.profile_name_2, "%s", second);
      const std::string expected_first = record.profile_name, expected_second = record.profile_name_2;
      const std::string saved = Written(record);
      Nachweis_Record_27 read{};
      ASSERT_EQ(Read(saved, &read), 1) << saved;
      EXPECT_EQ(read.profile_name, expected_first);
      EXPECT_EQ(read.profile_name_2, expected_second);
      EXPECT_EQ(Written(read), saved);
    }
}

TEST(Weld_Input_File, KindsAndGradesOutsideTheirRangesAreTakenUnchanged) {
  std::string text = kSampleFile;
  text.replace(text.find("  0\n"), 4, "  -3\n");
  text.replace(text.find("  6 7 "), 6, "  99 0 ");
  Nachweis_Record_27 record{};
  ASSERT_EQ(Read(text, &record), 1);
  EXPECT_EQ(record.layout.profile_kind, -3);
  EXPECT_EQ(record.grade_profile, 99);
  EXPECT_EQ(record.grade_weld, 0);
}

TEST(Weld_Default_Image, HoldsTheIpea400AndTheLoads) {
  const Nachweis_Record_27& d = kDefault_Record_27;
  EXPECT_STREQ(d.profile_name, "IPEA400         ");
  EXPECT_STREQ(d.profile_name_2, "IPEA400");
  EXPECT_EQ(d.grade_profile, 6);
  EXPECT_EQ(d.grade_weld, 7);
  const float loads[8] = {d.gamma_M, d.N_d, d.Vz_d, d.Vy_d, d.Mz_d, d.My_d, d.Mx_d, d.contact_percent};
  const float expected[8] = {1.1f, 60, 150, 100, 45, 25, 1.5f, 75};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(loads[i], expected[i]) << i;
  EXPECT_STREQ(d.material_grade_name_2, "S235JR (St37-2)");
  const Weld_Layout_Block zero{};
  EXPECT_TRUE(Same_Layout(d.layout, zero));
  EXPECT_TRUE(Same_Layout(d.layout_saved, zero));
}

// Draws the record read, as the main loop does, and runs the weld check on it: the check either
// stops with an error line and a non-zero result, or gives utilisations that are numbers. Each
// drawing starts on a cleared screen: the virtual screen keeps every item drawn, and each text
// drawn looks through all of them, so a thousand drawings piled up would cost minutes.
void Expect_Check_Ends_Soundly(Nachweis_Record_27* record) {
  for (int k = 1; k <= kWelds_27; ++k) {
    Weld_Table_Lw(k) = record->layout.lw[k];
    Weld_Table_Aw(k) = record->layout.aw[k];
  }
  All_Round_Welds_Flag = record->layout.weld_arrangement == 2 ? 1 : 0;
  Rolled_Profile_Flag = record->layout.rolled;
  Profile_Dimensions = {record->dim_h, record->dim_r, record->dim_b, record->dim_tf, record->dim_tw};
  Drawing_OLI_File = nullptr;
  pxCls_();
  Draw_Weld_Connection(record, 0, 0, 400, 400, 2, 0, 0, record->layout.profile_kind + 1, record->layout.rolled,
                       record->layout.name);
  FILE* error_file = tmpfile();
  const int result = Nachweis_27(record, error_file, error_file);
  const std::string errors = Contents(error_file);
  fclose(error_file);
  if (result != 0) {
    EXPECT_FALSE(errors.empty());
    return;
  }
  EXPECT_TRUE(errors.empty());
  for (float u : {record->util_sigma, record->util_tau, record->util_sigma_v, record->util_w_sigma,
                  record->util_w_tau, record->util_w_v, record->aw})
    EXPECT_TRUE(std::isfinite(u));
}

// Truncated copies, changed bytes and lines of 5000 characters: every read ends with 1 and a
// record whose names are terminated and whose two layouts agree, or with 0; never a crash or a
// write outside the record (the sanitizers watch it). Every record read is drawn and checked;
// many damaged copies read to the same record, and a record already checked is not checked again.
TEST(Weld_Input_File, DamagedFilesEndInARecordOrTheReadError) {
  const std::string saved = kSampleFile;
  std::vector<std::string> variants;
  size_t start = 0;
  std::vector<std::string> lines;
  while (start < saved.size()) {
    size_t end = saved.find('\n', start);
    lines.push_back(saved.substr(start, end - start + 1));
    start = end + 1;
  }
  for (size_t n = 0; n < lines.size(); ++n) {
    std::string head;
    for (size_t k = 0; k < n; ++k) head += lines[k];
    variants.push_back(head);
    variants.push_back(head + lines[n].substr(0, lines[n].size() / 2));
    std::string longer = head + lines[n].substr(0, lines[n].size() - 1) + std::string(5000, lines[n][lines[n].size() - 2]) + "\n";
    for (size_t k = n + 1; k < lines.size(); ++k) longer += lines[k];
    variants.push_back(longer);
  }
  static const char kReplacements[] = {'9', '-', 'x', '\n', ' ', '\0', '\xAE', '\xAF', '\xFF', '.'};
  for (size_t i = 0; i < saved.size(); ++i)
    for (char c : kReplacements)
      if (saved[i] != c) {
        std::string changed = saved;
        changed[i] = c;
        variants.push_back(changed);
      }
  setenv("ZORBWIN_QUIET", "1", 1);
  setenv("DATA", ZORB_BUILD_DIR "/data", 1);
  snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
  Init_Grafik_Mode_();
  int read = 0;
  std::set<std::string> checked;  // the bytes of each record drawn and checked
  for (const std::string& content : variants) {
    Nachweis_Record_27 record;
    memset(&record, 0, sizeof record);  // the padding too, so that equal records have equal bytes
    const int result = Read(content, &record);
    ASSERT_TRUE(result == 0 || result == 1);
    EXPECT_LT(strnlen(record.profile_name, sizeof record.profile_name), sizeof record.profile_name);
    EXPECT_LT(strnlen(record.profile_name_2, sizeof record.profile_name_2), sizeof record.profile_name_2);
    EXPECT_LT(strnlen(record.layout_saved.name, sizeof record.layout_saved.name), sizeof record.layout_saved.name);
    if (result == 1) {
      ++read;
      EXPECT_TRUE(Same_Layout(record.layout, record.layout_saved));
      if (!checked.insert(std::string(reinterpret_cast<const char*>(&record), sizeof record)).second) continue;
      Expect_Check_Ends_Soundly(&record);
      record.layout.rolled = 0;  // and the same as a shape given by its dimensions
      Expect_Check_Ends_Soundly(&record);
    }
  }
  EXPECT_GT(read, 0);
}

}  // namespace

namespace {

// The example component of the demonstration reads, and writing it back gives its bytes.
TEST(Weld_Input_File, ExampleComponentReadsAndWritesBackUnchanged) {
  const std::string example = Read_Whole(std::string(ZORB_SOURCE_DIR) + "/data/example/0027/0027_05.INP");
  ASSERT_FALSE(example.empty());
  Nachweis_Record_27 record{};
  ASSERT_EQ(Read(example, &record), 1);
  EXPECT_STREQ(record.profile_name, "HE200A          ");
  EXPECT_EQ(record.layout_saved.weld_arrangement, 1);
  EXPECT_EQ(Written(record), example);
}

}  // namespace
