// Shape codes of rolled profile names and the plate check of welded sections.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

#include "typcheck/stability/typified_sections.h"

namespace {

TEST(Get_Profile_Shape, Names_Resolve_By_Their_First_Characters) {
  const struct {
    const char* name;
    int shape;
  } cases[] = {
      {"HEB300", kShapeI},       {"IPE500", kShapeI},        {"hea200", kShapeI},
      {"D100", kShapeI},         {"W14X90", kShapeI},        {"1/2IPE400", kShapeT},
      {"T100", kShapeT},         {"U200", kShapeChannel},    {"C150", kShapeChannel},
      {"L100X10", kShapeAngle},  {"R168X5", kShapeCircularHollow},
      {"MSH200X100X8", kShapeRectangularHollow}, {"msh200x100x8", kShapeRectangularHollow},
      {"Z100", kShapeNotAllowed}, {"M30", kShapeNotAllowed}, {"M", kShapeNotAllowed},
      {"1", kShapeNotAllowed},   {"12", kShapeNotAllowed},   {"", kShapeNotAllowed},
  };
  for (const auto& c : cases) {
    int shape = -5;
    Get_Profile_Shape(c.name, &shape);
    EXPECT_EQ(shape, c.shape) << c.name;
  }
  int shape = -5;
  Get_Profile_Shape(nullptr, &shape);
  EXPECT_EQ(shape, kShapeNotAllowed);
}

// The lines a plate check writes into a fresh error file.
std::string Plate_Messages(int type, double b1, double b2, double b3, double t1, double t2,
                           double t3, int* result) {
  FILE* err = tmpfile();
  *result = Check_Welded_Section_Plates(err, type, b1, b2, b3, t1, t2, t3);
  std::string text;
  rewind(err);
  for (int c = fgetc(err); c != EOF; c = fgetc(err)) text += static_cast<char>(c);
  fclose(err);
  return text;
}

TEST(Check_Welded_Section_Plates, Every_Failed_Rule_Writes_Its_Line) {
  const std::string b1_zero = " Breite b1 <= 0\n";
  const std::string b1_narrow =
      " Unzulässige Geometrie: obere Flanschbreite b1 ist kleiner als t3\n";
  const std::string b2_narrow =
      " Unzulässige Geometrie: untere Flanschbreite b2 ist kleiner als t3\n";
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    int type;
    double b1, b2, b3, t1, t2, t3;
    std::string messages;
  } cases[] = {
      {"welded I, b1 = 0, t3 = 10 mm", 1, 0.0, 20.0, 30.0, 1.0, 1.0, 1.0, b1_zero + b1_narrow},
      {"welded I, lower flange narrower than the web", 1, 20.0, 0.5, 30.0, 1.0, 1.0, 0.6,
       b2_narrow},
      {"welded I, every plate zero", 1, 0, 0, 0, 0, 0, 0,
       b1_zero + " Dicke  t1 <= 0\n Breite b2 <= 0\n Dicke  t2 <= 0\n Breite b3 <= 0\n"
                 " Dicke  t3 <= 0\n"},
      {"welded I, flange exactly as wide as the web is thick", 1, 0.6, 0.6, 30.0, 1.0, 1.0, 0.6,
       ""},
      {"welded I, a thickness not a number", 1, 20.0, 20.0, 30.0, nan, 1.0, 0.6,
       " Dicke  t1 <= 0\n"},
      {"welded T without lower flange", 2, 20.0, 0.0, 30.0, 1.0, 0.0, 0.6, ""},
      {"welded T, flange narrower than the web", 2, 0.5, 0.0, 30.0, 1.0, 0.0, 0.6, b1_narrow},
      {"welded channel, no web", 3, 10.0, 10.0, 0.0, 1.0, 1.0, 0.0,
       " Breite b3 <= 0\n Dicke  t3 <= 0\n"},
      {"welded angle without web", 4, 10.0, 10.0, 0.0, 1.0, 1.0, 0.0, ""},
      {"welded angle, negative thickness", 4, 10.0, 10.0, 0.0, -1.0, 1.0, 0.0,
       " Dicke  t1 <= 0\n"},
      {"rolled profile: nothing to check", 5, 0, 0, 0, 0, 0, 0, ""},
      {"round tube: nothing to check", 6, 0, 0, 0, 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    int result = -1;
    EXPECT_EQ(Plate_Messages(c.type, c.b1, c.b2, c.b3, c.t1, c.t2, c.t3, &result), c.messages)
        << c.what;
    EXPECT_EQ(result, c.messages.empty() ? 0 : 1) << c.what;
  }
  // Without an error file the result still tells the caller to stop.
  EXPECT_EQ(Check_Welded_Section_Plates(nullptr, 1, 0.0, 20.0, 30.0, 1.0, 1.0, 1.0), 1);
}

}  // namespace
