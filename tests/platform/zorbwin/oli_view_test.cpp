// The output-list viewer: a list of code-page-850 lines with commands, markup escapes and glyph
// bytes shown as readable text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/run_program.h"
#include "tests/support/text_lines.h"
#include "tests/support/xy_plot_block.h"

namespace {

// A tension splice list as the report frame writes it (0xCE markup escapes, 0xC0 gamma, 0xA3
// Delta, 0xCC sigma, 0xF3 less-or-equal, 0xC5 lambda, 0xD5 kappa, 0x88 arrow, 0x94 0xE1 "öß").
const char kList[] =
    "#OLIFLAGS 896 0\n"
    "#OLILAYOUT 4115\n"
    "#CONTENTS\n"
    " POS. 12: Zugstab Achse B\n"
    "#OLISTOREY 0\n"
    "\n"
    "#SHOWGRAFIC\n"
    "1 1 0\n"
    " Geometrie, Belastung und Materialkennwerte\n"
    " ZUGSTOSS  \xCES(1.0)\xCEr\xCES (Prinzipskizze)\xCEr\n"
    "0 2 0\n"
    "  Material-Sicherheitsbeiwert Stahl:    \xC0\xCE\\M\xCEr = 1.10\n"
    "  Schrauben: M20,  FK 10.9,  \xA3" "d 2.0 mm\n"
    "-1\n"
    "0 9.4 0 4.5\n"
    "27 0 4.5 %FONT%\\TRMO_001.OCM\n"
    "-1\n"
    "#OLIRESTOREY 0\n"
    "#OLIYPOS 1 1.30\n"
    "#OLIMARGINS 1 9.90 0.00\n"
    "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
    " \xCE" "bSchnittgr\x94\xE1" "en\n"
    "   E = 210000.0 N/mm\xCE/2\xCEr    G =  81000.0 N/mm\xCE/2\xCEr\n"
    "   N\xCE\\d\xCEr =    500.0 kN\n"
    "#END_OF_TEXT\n"
    "#OLIYPOS 4 0.00\n"
    "#OLIMARGINS 1 0.00 0.00\n"
    "#SHOWTABLE\n 1 0 0\n Nachweise\n0 0 -1 -1\n"
    "   \xCC\xCE\\S,d\xCEr = 125.00 N/mm\xCE/2\xCEr\n"
    " \xCE{-} \xCE" "bSteg\n"
    " \xCE" "b==> \xCE" "bAusnutzung = 0.512 \xF3 1\xCEr\n"
    "   \xCE^\xC5\xCEr\xCE\\K,z\xCEr = 0.85  \xD5 = 0.70\n"
    " \xCE" "bMaximale Ausnutzung  0.512  \xF3  1   \x88  Nachweis \xCE_nicht erf\x81llt\xCEr\xCE" "B !\n"
    "#END_OF_TEXT\n"
    "#END_OF_TEXT\n";

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

class Oli_View : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = Make_Test_Folder("oli_view");
    Use_Event_Script("");
  }
  std::string folder_;
};

TEST_F(Oli_View, ShowsHeadingsTablesPicturesAndSymbols) {
  std::string path = folder_ + "/0001_05.OLI";
  Write_File(path, kList);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_View_("0001", path.c_str()), 0);
  std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_EQ(screen,
            "--- Ausgabeliste " + path + " ---\n"
            " POS. 12: Zugstab Achse B\n"
            "\n"
            "Geometrie, Belastung und Materialkennwerte\n"
            "==========================================\n"
            " ZUGSTOSS  (1.0) (Prinzipskizze)\n"
            "  Material-Sicherheitsbeiwert Stahl:    γ_M = 1.10\n"
            "  Schrauben: M20,  FK 10.9,  Δd 2.0 mm\n"
            "[Bild: TRMO_001.OCM]\n"
            " Schnittgrößen\n"
            "   E = 210000.0 N/mm^2    G =  81000.0 N/mm^2\n"
            "   N_d =    500.0 kN\n"
            "Nachweise\n"
            "=========\n"
            "   σ_S,d = 125.00 N/mm^2\n"
            "----------------------------------------\n"
            "  Steg\n"
            " ==> Ausnutzung = 0.512 ≤ 1\n"
            "   λ\u0304_K,z = 0.85  κ = 0.70\n"
            " Maximale Ausnutzung  0.512  ≤  1   →  Nachweis nicht erfüllt !\n"
            "--- Ende der Ausgabeliste ---\n");
}

TEST_F(Oli_View, EmphasisReachesOnlyATerminal) {
  std::vector<std::string> lines = Text_Lines(kList);
  std::string plain = Joined(zw_render_oli(lines, false));
  EXPECT_EQ(plain.find('\x1b'), std::string::npos);
  std::string terminal = Joined(zw_render_oli(lines, true));
  for (const char* shown : {
           "\x1b[0;1mGeometrie, Belastung und Materialkennwerte\x1b[0m\n",  // title
           "\x1b[0;1m ZUGSTOSS  \x1b[0;2m(1.0) (Prinzipskizze)\x1b[0m\n",  // small notes
           "   N_d =    500.0 kN\n",  // a subscript is no emphasis
           " \x1b[0;1m==> Ausnutzung = 0.512 ≤ 1\x1b[0m\n",
           "Nachweis \x1b[0;1;4mnicht erfüllt\x1b[0;1m !\x1b[0m\n",  // underlined inside bold
       })
    EXPECT_NE(terminal.find(shown), std::string::npos) << shown << "\n" << terminal;
}

// The underline escape of the later programs is underlined on a terminal like the verdict's:
// colbase's governing values of the envelope and weldjoint's closing warning.
TEST_F(Oli_View, TheUnderlineEscapeUnderlinesOnATerminal) {
  struct Underline_Case {
    const char* fixture;
    const char* shown;
  } const cases[] = {
      {"colbase/welded_box.OLI", "l_erf = \x1b[0;4m120.0\x1b[0m mm\n"},
      {"weld_output/girder_i_design_all_round.OLI",
       " \x1b[0;1;4m  Achtung, einzelne Nachweise sind nicht erfüllt!\x1b[0m\n"},
  };
  for (const Underline_Case& c : cases) {
    const std::string list = Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/" + c.fixture);
    ASSERT_FALSE(list.empty()) << c.fixture;
    const std::string terminal = Joined(zw_render_oli(Text_Lines(list), true));
    EXPECT_NE(terminal.find(c.shown), std::string::npos) << c.fixture << "\n" << terminal;
  }
}

TEST_F(Oli_View, DamagedListsShowWhatCanBeRead) {
  struct Case {
    const char* list;
    const char* shown;
  } const cases[] = {
      // a count line promising more lines than there are: the next command is still a command
      {"#SHOWGRAFIC\n0 0 0\n0 50 0\n Kopfzeile\n#END_OF_TEXT\n danach\n", " Kopfzeile\n danach\n"},
      // a graphic block cut before its frame, then text
      {"#SHOWGRAFIC\n1 1 0\n Titel\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Text\n", "Titel\n=====\n Text\n"},
      // a table head without its columns line; unknown and mask commands pass
      {"#SHOWTABLE\n0 0 0\n Text\n#NEUES 1 2\n#LIBMASK\n%FONT%\\MASKEN.OLI\n\n#SETYPOS\n3 1\n weiter\n",
       " Text\n weiter\n"},
      // control bytes would be terminal commands: shown as '?'; CR line ends dropped
      {" rot\x1b[31m\x07\r\n", " rot?[31m?\n"},
      // numbers out of every range in the argument lines
      {"#SHOWGRAFIC\n1e300 0 0\n T\n0 1e300 0\n K\n-1\n0 nan 0 1e999\n27 inf 1 %FONT%\\X.OCM\n-1\n"
       "#OLIYPOS 1e300 1\n weiter\n",
       "T\n=\n K\n weiter\n"},
      // a plot block cut off in its head: the table after it still shows
      {"#SHOWXYPLOT\n 1 0 0\n Titel\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Text\n", " Text\n"},
      // a lone escape at the end of a line, and a form in braces that never closes
      {" Ende\xCE\n \xCE{U1.0 2.0\n", " Ende\n \n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Joined(zw_render_oli(Text_Lines(c.list), false)), c.shown) << c.list;
  // every prefix of a whole list renders (the sanitizers watch the reads)
  std::vector<std::string> lines = Text_Lines(kList);
  for (size_t n = 0; n <= lines.size(); ++n)
    zw_render_oli(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(n)), true);
}

TEST_F(Oli_View, ShowsAnXYPlotAsItsTitleRangeAndCurves) {
  const std::string list = std::string("#CONTENTS\n POS. 3: Kranbahn\n") + kXY_Plot_Block +
                           "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n danach\n#END_OF_TEXT\n";
  EXPECT_EQ(Joined(zw_render_oli(Text_Lines(list), false)),
            " POS. 3: Kranbahn\n"
            "some line before\n\n\n"
            "Extremale Spannungen und Ausnutzung\n"
            "===================================\n"
            " Mit Kommentar\n"
            " x von 0.000 bis 6.000, 2 Intervalle; Auflager 1 bei 0.00, 2 bei 6.00\n"
            "   extr. σ_x LK H in kN/cm^2: min -1.000 bei x = 0.00, max 2.000 bei x = 3.00 (Achse -1.100 bis 2.200)\n"
            "   max. U aus σ: min 0.200 bei x = 0.00, max 0.900 bei x = 3.00 (Achse -0.010 bis 0.950)\n"
            " danach\n");
}

TEST_F(Oli_View, AListThatCannotBeReadFails) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_View_("0001", (folder_ + "/fehlt.OLI").c_str()), 1);
  EXPECT_EQ(Quick_OLI_View_("0001", folder_.c_str()), 1);  // a folder is no list
  EXPECT_EQ(Quick_OLI_View_("0001", nullptr), 1);
  std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_NE(screen.find("Ausgabeliste " + folder_ + "/fehlt.OLI nicht lesbar\n"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("--- Ausgabeliste"), std::string::npos) << screen;
}

TEST_F(Oli_View, ReservedSpaceIsALayoutCallTheTextPassesOver) {
  FILE* file = tmpfile();
  ASSERT_NE(file, nullptr);
  fputs(" davor\n", file);
  OLI_reserveSpaceCM_(file, 3);
  OLI_reserveSpaceCM_(nullptr, 3);
  fputs(" danach\n", file);
  rewind(file);
  std::string written;
  for (int c; (c = fgetc(file)) != EOF;) written += static_cast<char>(c);
  fclose(file);
  EXPECT_EQ(written, " davor\n#OLIRESERVE 3.00\n danach\n");
  EXPECT_EQ(Joined(zw_render_oli(Text_Lines(written), false)), " davor\n danach\n");
}

}  // namespace
