#include "typcheck/framecorners/panel_buckling.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <ostream>
#include <string>

#include "platform/zorbwin/zorbwin.h"

namespace {

struct Panel_Case {
  const char* name;
  double a, b, t, E, G, f_y1, f_y2, gamma_M, sigma_A, sigma_B, tau;
  double expected;  // worked by hand from the rules of DIN 18800 Teil 3
};

void PrintTo(const Panel_Case& c, std::ostream* os) { *os << c.name; }

double Panel_Ratio(const Panel_Case& c) {
  double r = -1.0;
  Calc_Beulfeld_Panel(c.a, c.b, c.t, c.E, c.G, c.f_y1, c.f_y2, c.gamma_M, c.sigma_A, c.sigma_B,
                      c.tau, &r);
  return r;
}

double Ratio(double a, double b, double t, double E, double G, double f_y1, double f_y2,
             double sigma_A, double sigma_B, double tau) {
  double r = -1.0;
  Calc_Beulfeld_Panel(a, b, t, E, G, f_y1, f_y2, 1.1, sigma_A, sigma_B, tau, &r);
  return r;
}

// The window layer writes its screen text to standard output (or to its own copy of it, made
// when it first prints). The screen is sent to a scratch file for the whole run, so that the
// notices of a call can be counted whichever handle the layer writes through.
class Screen_Capture : public testing::Environment {
 public:
  void SetUp() override {
    unsetenv("ZORBWIN_QUIET");
    file_ = tmpfile();
    ASSERT_NE(file_, nullptr);
    Redirected([] { PrintMessage_("Test"); });
  }
  void TearDown() override { fclose(file_); }

  // Runs `run` with standard output on the scratch file; returns what was written meanwhile.
  template <typename F>
  std::string Redirected(F run) {
    fflush(stdout);
    const off_t start = lseek(fileno(file_), 0, SEEK_END);
    const int saved = dup(1);
    dup2(fileno(file_), 1);
    run();
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
    const off_t end = lseek(fileno(file_), 0, SEEK_END);
    std::string text(static_cast<size_t>(end - start), '\0');
    if (end > start && pread(fileno(file_), text.data(), text.size(), start) < 0) text.clear();
    return text;
  }

 private:
  FILE* file_ = nullptr;
};

Screen_Capture* g_screen =
    static_cast<Screen_Capture*>(testing::AddGlobalTestEnvironment(new Screen_Capture));

// Counts the notices of implausible moduli shown while `run` runs.
template <typename F>
int Count_Modulus_Notices(F run) {
  const std::string out = g_screen->Redirected(run);
  int count = 0;
  for (size_t at = out.find("mechanisch nicht sinnvollen Wert"); at != std::string::npos;
       at = out.find("mechanisch nicht sinnvollen Wert", at + 1))
    ++count;
  return count;
}

class PanelBucklingTest : public testing::TestWithParam<Panel_Case> {};

// Each case governed by another term of the check: width-to-thickness, compression, shear,
// thick plate (f_y2), and the interaction with the exponents of the plate factor.
TEST_P(PanelBucklingTest, WorkedCases) {
  const Panel_Case& c = GetParam();
  EXPECT_NEAR(Panel_Ratio(c), c.expected, 1e-9 * c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelBucklingTest,
    testing::Values(Panel_Case{"bt_of_first_edge_governs", 300, 150, 10, 210000, 81000, 240, 215,
                               1.1, 120, 80, 40, 0.86234866129},
                    Panel_Case{"compression_governs", 200, 100, 15, 210000, 81000, 240, 215, 1.1,
                               150, 150, 0, 0.690566631159},
                    Panel_Case{"shear_governs", 400, 200, 12, 210000, 81000, 360, 335, 1.1, 10, 10,
                               150, 0.793856620136},
                    Panel_Case{"thick_plate_uses_fy2", 600, 300, 45, 210000, 81000, 355, 335, 1.1,
                               180, 180, 60, 0.594847947133},
                    Panel_Case{"slender_bt_governs", 500, 250, 8, 210000, 81000, 240, 215, 1.1, 30,
                               30, 0, 0.898279855511},
                    Panel_Case{"interaction_governs", 600, 300, 5, 210000, 81000, 240, 215, 1.1, 1,
                               60, 50, 1.37330649092}),
    [](const testing::TestParamInfo<Panel_Case>& info) { return std::string(info.param.name); });

TEST(PanelBuckling, YieldStrengthSwitchesAbove40mm) {
  // 40.0 mm takes f_y1: the value given for thick plates does not matter.
  EXPECT_DOUBLE_EQ(Ratio(600, 300, 40.0, 210000, 81000, 240, 100, 150, 150, 50),
                   Ratio(600, 300, 40.0, 210000, 81000, 240, 240, 150, 150, 50));
  // 40.1 mm takes f_y2.
  EXPECT_DOUBLE_EQ(Ratio(600, 300, 40.1, 210000, 81000, 240, 215, 150, 150, 50),
                   Ratio(600, 300, 40.1, 210000, 81000, 215, 215, 150, 150, 50));
  EXPECT_NE(Ratio(600, 300, 40.1, 210000, 81000, 240, 215, 150, 150, 50),
            Ratio(600, 300, 40.1, 210000, 81000, 240, 240, 150, 150, 50));
}

TEST(PanelBuckling, ImplausibleModuliWarnOncePerCallAndUsePoisson02) {
  double plausible = 0.0;
  EXPECT_EQ(Count_Modulus_Notices(
                [&] { plausible = Ratio(500, 250, 8, 210000, 81000, 240, 215, 30, 30, 20); }),
            0);
  EXPECT_GT(plausible, 0.0);

  // G > E gives a negative Poisson's ratio; G = E / 2.4 is the pair for nu = 0.2.
  double replaced = 0.0, nu_02 = 0.0, zero_moduli = 0.0;
  EXPECT_EQ(Count_Modulus_Notices(
                [&] { replaced = Ratio(500, 250, 8, 210000, 250000, 240, 215, 30, 30, 20); }),
            1);
  EXPECT_EQ(Count_Modulus_Notices(
                [&] { nu_02 = Ratio(500, 250, 8, 210000, 87500, 240, 215, 30, 30, 20); }),
            0);
  EXPECT_DOUBLE_EQ(replaced, nu_02);
  // Poisson's ratio above 0.5, and a pair that gives no number at all, are replaced as well.
  EXPECT_EQ(Count_Modulus_Notices([&] { Ratio(500, 250, 8, 210000, 60000, 240, 215, 30, 30, 20); }),
            1);
  EXPECT_EQ(Count_Modulus_Notices(
                [&] { zero_moduli = Ratio(500, 250, 8, 0.0, 0.0, 240, 215, 30, 30, 20); }),
            1);
  EXPECT_EQ(zero_moduli, kFailedUtilisation);  // E = 0: no buckling resistance
}

TEST(PanelBuckling, UnloadedPanelAndStressConventions) {
  // No stress: nothing used; the width-to-thickness term counts only for sigma_A > 0.
  EXPECT_EQ(Ratio(500, 250, 8, 210000, 81000, 240, 215, 0, 0, 0), 0.0);
  // The panel takes the mean of both edges; the width-to-thickness term takes sigma_A alone.
  // Here the width-to-thickness term governs, so only sigma_A matters.
  EXPECT_DOUBLE_EQ(Ratio(500, 250, 8, 210000, 81000, 240, 215, 30, 10, 0),
                   Ratio(500, 250, 8, 210000, 81000, 240, 215, 30, 50, 0));
  // With sigma_A = 0 the mean governs: swapping the edges changes the result.
  EXPECT_NE(Ratio(500, 250, 8, 210000, 81000, 240, 215, 0, 60, 0),
            Ratio(500, 250, 8, 210000, 81000, 240, 215, 60, 0, 0));
  // Tension counts by its magnitude for buckling, without the width-to-thickness term.
  EXPECT_DOUBLE_EQ(Ratio(500, 250, 8, 210000, 81000, 240, 215, -60, -60, 0),
                   Ratio(500, 250, 8, 210000, 81000, 240, 215, 0, 120, 0));
  // tau = 0 makes both exponents 1: the result is the compression ratio, linear in the stress.
  EXPECT_NEAR(Ratio(500, 250, 8, 210000, 81000, 240, 215, 0, 120, 0), 0.68576854001, 1e-10);
  EXPECT_NEAR(Ratio(500, 250, 8, 210000, 81000, 240, 215, 0, 240, 0), 2 * 0.68576854001, 1e-10);
  // A negative shear stress counts like the positive one.
  EXPECT_DOUBLE_EQ(Ratio(600, 300, 5, 210000, 81000, 240, 215, 1, 60, -50),
                   Ratio(600, 300, 5, 210000, 81000, 240, 215, 1, 60, 50));
}

TEST(PanelBuckling, NonPositiveBucklingResistanceFails) {
  // A short wide panel (a/b = 0.1, lambda_sigma = 1.30): rho = 1.83 drives the combined
  // factor to -0.076. Taken as it comes, the compression ratio is negative and only the
  // width-to-thickness term (0.40) would remain, so the panel would pass.
  EXPECT_EQ(Ratio(24, 240, 10, 210000, 81000, 240, 215, 10, 10, 0), kFailedUtilisation);
  // A zero partial factor leaves no design strength.
  double r = 0.0;
  Calc_Beulfeld_Panel(500, 250, 8, 210000, 81000, 240, 215, 0.0, 30, 30, 0, &r);
  EXPECT_EQ(r, kFailedUtilisation);
  // A negative modulus gives a slenderness that is no number, not a plate without buckling.
  EXPECT_EQ(Count_Modulus_Notices([&] {
              r = Ratio(1000, 250, 8, -210000, 81000, 240, 215, 30, 30, 0);
            }),
            1);
  EXPECT_EQ(r, kFailedUtilisation);
  // A stress that is not a number never passes.
  EXPECT_EQ(Ratio(500, 250, 8, 210000, 81000, 240, 215, 30, __builtin_nan(""), 0),
            kFailedUtilisation);
  EXPECT_EQ(Ratio(500, 250, 8, 210000, 81000, 240, 215, 30, 30, __builtin_nan("")),
            kFailedUtilisation);
  // Short but positive: the combined factor drops below the column factor, yet stays usable.
  EXPECT_NEAR(Ratio(180, 240, 10, 210000, 81000, 240, 215, 10, 10, 0), 0.643686673176, 1e-11);
}

}  // namespace
