// The XY plot blocks of the crane runway girder: each block is read back by the output-list
// library's plot reader; the interval lines carry the support numbers, the curves their axes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cranebeam/analysis/runway_check.h"
#include "cranebeam/output/result_plots.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "tests/cranebeam/output/two_span_girder.h"
#include "tests/support/temp_files.h"
#include "tests/support/text_lines.h"

namespace {

// What a writer puts into a file.
template <typename Write>
std::string Written(Write write) {
  FILE* file = tmpfile();
  write(file);
  const std::string text = Contents(file);
  fclose(file);
  return text;
}

// The number of curves of the block the text holds as the plot reader sees it; -1 when the
// reader refuses the block.
int Curves_Read_Back(const std::string& text) {
  FILE* file = File_With(text);
  XY_Plot* plot = readXYPlotFromFILE_(file);
  fclose(file);
  if (plot == nullptr) return -1;
  OLI_Display_Info area{5, 55, 1018, 762, 0, 0, 0, 0};
  const int status = getXYPlotInfo_(plot, kOLI_Plot_Layout, &area);
  deleteXYPlot_(plot);
  return status == 0 ? area.lines : -1;
}

// The lines of the text that begin with `start` (the axis lines " 61 2 lower upper"), in order.
std::vector<std::string> Lines_Starting(const std::string& text, const std::string& start) {
  std::vector<std::string> found;
  for (const std::string& line : Text_Lines(text))
    if (line.rfind(start, 0) == 0) found.push_back(line);
  return found;
}

TEST(Result_Plots, IntervalLinesNumberTheSupportsOfEverySpan) {
  auto r = Two_Span_Girder();
  const std::string text = Written([&](FILE* f) { Write_Deformation_Plot_32(r.get(), 21, f); });
  const std::vector<std::string> lines = Text_Lines(text);
  size_t at = 0;
  while (at < lines.size() && lines[at] != " 21 0.000 10.000") ++at;
  ASSERT_LT(at + 21, lines.size()) << text;
  // the support numbers 1, 2, 3 stand at x = 0, 6 and 10; the interval of length 0 between the
  // spans starts at support 2, every other end is -1
  struct Case {
    int interval;
    const char* line;
  };
  const Case cases[] = {
      {0, " 1 0.00 -1 0.60"},   {1, " -1 0.60 -1 1.20"},  {9, " -1 5.40 2 6.00"},
      {10, " 2 6.00 -1 6.00"},  {11, " -1 6.00 -1 6.40"}, {20, " -1 9.60 3 10.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(lines[at + 1 + c.interval], c.line) << c.interval;
  int numbered = 0;
  for (int k = 0; k < 21; ++k) {
    int start = 0, end = 0;
    double x0 = 0, x1 = 0;
    ASSERT_EQ(sscanf(lines[at + 1 + k].c_str(), "%d %lf %d %lf", &start, &x0, &end, &x1), 4);
    if (start >= 0 || end >= 0) ++numbered;
  }
  EXPECT_EQ(numbered, 4);  // intervals 0, 9, 10, 20
}

TEST(Result_Plots, SectionForcePlotHasEightCurvesWithTheirExtremesAsAxes) {
  auto r = Two_Span_Girder();
  Result_Part_32& res = r->results;
  for (int k = 0; k < 22; ++k) {
    res.force_max[3][k][0] = 10.0f + k;   // M_m of LK H: 10 .. 31
    res.force_min[3][k][0] = 5.0f - 2.5f * k;  // down to -47.5
    res.force_max[0][k][0] = 0.005f;      // V_m: within the least axis
    res.force_min[0][k][0] = -0.004f;
    res.force_max[3][k][1] = 99.0f;       // LK HZ only in its own plot
  }
  const std::string h = Written([&](FILE* f) { Write_Section_Force_Plot_32(r.get(), 0, f); });
  EXPECT_EQ(h.rfind("\n\n#SHOWXYPLOT\n 1 0 2\n Extremale Schnittgrößen LK H\n Die Querkräfte V", 0), 0u) << h;
  EXPECT_NE(h.find("\n 0 4.00 14.50 2.80\n 21 0 10.000\n 1 0.00 -1 0.60\n"), std::string::npos) << h;
  EXPECT_NE(h.find("\n 0 8\n 0 1 1\n extr. V╬\\m╬r\n in kN\n 61 2 -0.010 0.010\n 0 0 1\n min: -0.004\n 0\n"),
            std::string::npos);
  EXPECT_NE(h.find(" 0 1 1\n extr. M╬\\m╬r\n in kNm\n 61 2 -47.500 31.000\n 0 0 1\n min: -47.500\n 0\n"
                   " 5.000 2.500\n 2.500 0.000\n"),
            std::string::npos);
  EXPECT_NE(h.find(" 0 0 1\n max: 31.000\n 0\n 10.000 11.000\n"), std::string::npos);
  EXPECT_NE(h.find(" extr. M╬\\\xD0╬r\n in kNm╬/2╬r\n"), std::string::npos);
  EXPECT_EQ(Curves_Read_Back(h), 8);

  const std::string hz = Written([&](FILE* f) { Write_Section_Force_Plot_32(r.get(), 1, f); });
  EXPECT_NE(hz.find(" Extremale Schnittgrößen LK HZ\n"), std::string::npos);
  EXPECT_NE(hz.find(" extr. M╬\\m╬r\n in kNm\n 61 2 -0.010 99.000\n"), std::string::npos) << hz;
  EXPECT_EQ(Curves_Read_Back(hz), 8);
}

TEST(Result_Plots, StressPlotCurvesFollowTheLoadsAndFlatCurvesGetZero) {
  auto r = Two_Span_Girder();
  Result_Part_32& res = r->results;
  for (int k = 0; k < 22; ++k)
    for (int c = 0; c < 2; ++c) {
      res.stress[3][k][c] = 8.0f;       // sigma_x max
      res.stress[5][k][c] = -3.0f + k;  // sigma_x min, -3 first
      res.stress[4][k][c] = 2.0f;       // tau max
      res.stress[6][k][c] = -1.0f;      // tau min
      res.stress[2][k][c] = 5.0f;       // sigma_v the same everywhere: flat
      res.point_utilisation[k] = 0.5f;  // flat, yet kept
    }
  struct Case {
    int s_flag, m_flag, curves;
  };
  const Case cases[] = {{0, 0, 4}, {1, 0, 7}, {0, 1, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s_flag << " " << c.m_flag);
    r->crane.table.horizontal_s_flag = c.s_flag;
    r->crane.table.horizontal_m_flag = c.m_flag;
    const std::string text = Written([&](FILE* f) { Write_Stress_Plot_32(r.get(), 21, 7, f); });
    EXPECT_EQ(text.rfind("\n\n#SHOWXYPLOT\n 1 0 0\n Extremale Spannungen und Ausnutzung\n 0 4.00 14.50 2.80\n"
                         " 21 0.000 10.000\n 1 0.00 -1 0.60\n",
                         0),
              0u)
        << text;
    EXPECT_EQ(Curves_Read_Back(text), c.curves);
    EXPECT_NE(text.find("\n 0 " + std::to_string(c.curves) + "\n 0 1 1\n extr. \xCC╬\\x╬r LK H\n in kN/cm╬/2╬r\n"
                        " 61 2 -3.300 8.800\n 0 0 1\n min: -3.000\n"),
              std::string::npos);
    EXPECT_EQ(Count(text, " LK HZ\n"), c.curves == 7 ? 3 : 0);
    EXPECT_NE(text.find(" 0 1 0\n max. U aus \xCC\n 61 2 -0.010 0.550\n 0 0 1\n min: 0.500\n"), std::string::npos);
    const std::vector<std::string> stress_axes = {" 61 2 -3.300 8.800", " 61 2 -1.100 2.200", " 61 2 -0.010 0.010"};
    std::vector<std::string> expected_axes = stress_axes;
    if (c.curves == 7) expected_axes.insert(expected_axes.end(), stress_axes.begin(), stress_axes.end());
    expected_axes.push_back(" 61 2 -0.010 0.550");
    EXPECT_EQ(Lines_Starting(text, " 61 2 "), expected_axes);
    // the flat sigma_v reports 0 as its extremes, its values stay as stored
    EXPECT_NE(text.find(" extr. \xCC╬\\v╬r LK H\n in kN/cm╬/2╬r\n 61 2 -0.010 0.010\n 0 0 1\n min: 0.000\n 0\n"
                        " 5.000 5.000\n"),
              std::string::npos);
  }
  // fewer curves asked for: only the first of the seven are considered
  r->crane.table.horizontal_s_flag = 1;
  EXPECT_EQ(Curves_Read_Back(Written([&](FILE* f) { Write_Stress_Plot_32(r.get(), 21, 2, f); })), 2);
}

TEST(Result_Plots, DeformationPlotIsInMillimetresAndThousandthsOfARadian) {
  auto r = Two_Span_Girder();
  Result_Part_32& res = r->results;
  for (int k = 0; k < 22; ++k) {
    res.rail_top_service[0][k][0] = 0.001f * k;   // u_y max up to 21 mm
    res.rail_top_service[0][k][1] = -0.0005f;     // u_y min
    res.rail_top_service[2][k][0] = 0.002f;       // twist: the same everywhere
    res.rail_top_service[2][k][1] = 0.002f;
  }
  const std::string text = Written([&](FILE* f) { Write_Deformation_Plot_32(r.get(), 21, f); });
  EXPECT_EQ(text.rfind("\n\n#SHOWXYPLOT\n 1 0 1\n extremale Verformungen (Gebrauchszustand)\n"
                       " Die Verformungen beziehen sich auf die Oberkante der Schiene mit \xC0╬\\M,Emod╬r = 1.00, "
                       "\xDA = 1.00\n 0 4.00 14.50 2.80\n 21 0.000 10.000\n",
                       0),
            0u)
      << text;
  EXPECT_EQ(Curves_Read_Back(text), 3);
  EXPECT_EQ(Lines_Starting(text, " 61 2 "),
            (std::vector<std::string>{" 61 2 -0.550 23.100", " 61 2 -0.010 0.010", " 61 2 -0.010 0.010"}));
  EXPECT_NE(text.find(" 0 1 1\n extr. \xA9╬\\x╬r\n in \x89\n 61 2 -0.010 0.010\n 0 0 1\n min: 0.000\n 0\n"
                      " 2.000 2.000\n"),
            std::string::npos);
  EXPECT_NE(text.find(" 0 0 1\n max: 21.000\n 0\n 0.000 1.000\n"), std::string::npos);
}

TEST(Result_Plots, GirderWithoutSpansGivesBlocksWithoutCurves) {
  auto r = std::make_unique<Nachweis_Record_32>(kDefault_Nachweis_Record_32);
  r->span_count = 0;
  r->result_point_last = -1;
  const std::string blocks[] = {
      Written([&](FILE* f) { Write_Section_Force_Plot_32(r.get(), 0, f); }),
      Written([&](FILE* f) { Write_Stress_Plot_32(r.get(), -1, 7, f); }),
      Written([&](FILE* f) { Write_Deformation_Plot_32(r.get(), -1, f); }),
  };
  for (const std::string& text : blocks) {
    EXPECT_EQ(Curves_Read_Back(text), 0) << text;
    EXPECT_NE(text.find("\n 0 0\n"), std::string::npos) << text;
  }
}

TEST(Result_Plots, PlotsOfTheWholeGirderReadBackOneAfterTheOther) {
  setenv("ZORBWIN_QUIET", "1", 1);
  auto r = std::make_unique<Nachweis_Record_32>(kDefault_Nachweis_Record_32);
  const std::string path = std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/cranebeam/whole_girder.INP";
  FILE* input = fopen(path.c_str(), "r");
  ASSERT_NE(input, nullptr);
  ASSERT_EQ(Read_Record_32(input, r.get()), 0);
  fclose(input);
  FILE* errors = tmpfile();
  ASSERT_EQ(Nachweis_32(r.get(), errors, nullptr), 0) << Contents(errors);
  fclose(errors);
  // both directions with horizontal loads: every curve has values
  const std::string text = Written([&](FILE* f) {
    Write_Section_Force_Plot_32(r.get(), 0, f);
    Write_Section_Force_Plot_32(r.get(), 1, f);
    Write_Stress_Plot_32(r.get(), r->result_point_last, 7, f);
    Write_Deformation_Plot_32(r.get(), r->result_point_last, f);
  });
  FILE* file = File_With(text);
  const int expected[] = {8, 8, 7, 3};
  for (int curves : expected) {
    XY_Plot* plot = readXYPlotFromFILE_(file);
    ASSERT_NE(plot, nullptr);
    OLI_Display_Info area{5, 55, 1018, 762, 0, 0, 0, 0};
    ASSERT_EQ(getXYPlotInfo_(plot, kOLI_Plot_Layout, &area), 0);
    EXPECT_EQ(area.lines, curves);
    deleteXYPlot_(plot);
  }
  EXPECT_EQ(readXYPlotFromFILE_(file), nullptr);
  fclose(file);
  EXPECT_EQ(Count(text, " 1 0.00 -1 0.60\n"), 4);
  EXPECT_EQ(Count(text, " -1 5.40 2 6.00\n"), 4);
  EXPECT_EQ(Count(text, " -1 12.75 3 13.50\n"), 4);
}

}  // namespace
