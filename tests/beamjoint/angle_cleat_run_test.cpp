// beamjoint with typified angle cleats on the built program: compute and view shows the list of
// the IWH connection, print puts its PDF beside it, saving writes the input file and the list,
// and a session that reopens the saved file and saves again leaves it unchanged; a beam end that
// fails shows the error table instead.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unistd.h>

#include "tests/beamjoint/beamjoint_run_support.h"

namespace {

// The steel grade is chosen first: it puts the grade's values into the material.
const std::string kChooseGrade = "2\nStahlauswahl = S235 (St37)\nok\n";

class Angle_Cleat_Run : public Beamjoint_Program_Run {};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(Angle_Cleat_Run, ComputeViewPrintSaveAndReopen) {
  Prepare("angle_cleat_run", "angle_cleats_iwh.INP");
  Run_Result run = Run(kChooseGrade + "5\n\n6\n\n8\nspeichern = ja\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_FALSE(Has(run.output, "nicht verfügbar")) << run.output;
  // the list on the screen: the designed connection, the verdict and the drawing after it
  EXPECT_TRUE(Has(run.output, "--- Ausgabeliste 0016_05.OLI ---")) << run.output;
  EXPECT_TRUE(Has(run.output, " GELENKIGER TRÄGERANSCHLUSS - mit Winkelprofil -")) << run.output;
  EXPECT_TRUE(Has(run.output, "Schraubenanzahl 2x2  Schrauben (horizontal x vertikal) mit e_x = 60 mm"))
      << run.output;
  EXPECT_TRUE(Has(run.output, "Maximale Ausnutzung  0.913  <  1   →  Nachweis erfüllt.")) << run.output;
  EXPECT_TRUE(Has(run.output, "Maßstäbliche Darstellung")) << run.output;
  // printed beside the list, and the list written on saving
  EXPECT_TRUE(Has(run.output, "Gedruckt: 0016_05.pdf\n")) << run.output;
  EXPECT_EQ(File("0016_05.pdf").substr(0, 5), "%PDF-");
  const std::string list = File("0016_05.OLI");
  EXPECT_TRUE(Has(list, "%FONT%\\TRMOW423.OCM\n")) << list;
  EXPECT_TRUE(Has(list, "#SETFLAGS\n")) << list;

  // reopened and saved again without a change: the same input file
  const std::string saved = File("0016_05.INP");
  run = Run("8\nspeichern = ja\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(File("0016_05.INP"), saved);
}

TEST_F(Angle_Cleat_Run, FailingBeamEndShowsTheErrorTable) {
  Prepare("angle_cleat_run", "angle_cleats_failing.INP");
  const Run_Result run = Run(kChooseGrade + "5\nok\n8\nspeichern = nein\nok\n");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Has(run.output, "Fehlermeldungen")) << run.output;
  EXPECT_TRUE(Has(run.output, "Querkraft im ausgeklinkten Träger > als zul Q (Nachweis Schubspannungen)"))
      << run.output;
  EXPECT_FALSE(Has(run.output, "--- Ausgabeliste")) << run.output;
}

}  // namespace
