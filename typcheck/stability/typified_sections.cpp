#include "typcheck/stability/typified_sections.h"

#include <ctype.h>

#include "common/oli/error_list.h"

void Get_Profile_Shape(const char* name, int* shape) {
  if (shape == nullptr) return;
  *shape = kShapeNotAllowed;
  if (name == nullptr || name[0] == '\0') return;
  const int c = toupper(static_cast<unsigned char>(name[0]));
  const int next = toupper(static_cast<unsigned char>(name[1]));
  switch (c) {
    case 'D': case 'H': case 'I': case 'W': *shape = kShapeI; break;
    case 'T': *shape = kShapeT; break;
    case '1': if (next == '/') *shape = kShapeT; break;
    case 'U': case 'C': *shape = kShapeChannel; break;
    case 'L': *shape = kShapeAngle; break;
    case 'R': *shape = kShapeCircularHollow; break;
    case 'M': if (next == 'S') *shape = kShapeRectangularHollow; break;
    default: break;
  }
}

namespace {

// One rule of the plate check: writes the message when the rule does not hold (also for a
// value that is not a number) and counts it.
void Require(FILE* err, bool holds, const char* message, int* failures) {
  if (holds) return;
  Write_ERR_Line(err, 1, message);
  ++*failures;
}

}  // namespace

int Check_Welded_Section_Plates(FILE* err, int type, double b1, double b2, double b3, double t1,
                                double t2, double t3) {
  if (type < kSectionWeldedI || type > kSectionWeldedAngle) return 0;
  int failures = 0;
  // 1. the plates the type has must be positive
  Require(err, b1 > 0.0, "Breite b1 <= 0", &failures);
  Require(err, t1 > 0.0, "Dicke  t1 <= 0", &failures);
  if (type == kSectionWeldedI) {
    Require(err, b2 > 0.0, "Breite b2 <= 0", &failures);
    Require(err, t2 > 0.0, "Dicke  t2 <= 0", &failures);
  }
  if (type != kSectionWeldedAngle) {
    Require(err, b3 > 0.0, "Breite b3 <= 0", &failures);
    Require(err, t3 > 0.0, "Dicke  t3 <= 0", &failures);
  }
  // 2. a flange of an I or T must not be narrower than the web is thick
  if (type == kSectionWeldedI || type == kSectionWeldedT) {
    Require(err, b1 >= t3,
            "Unzulässige Geometrie: obere Flanschbreite b1 ist kleiner als t3", &failures);
  }
  if (type == kSectionWeldedI) {
    Require(err, b2 >= t3,
            "Unzulässige Geometrie: untere Flanschbreite b2 ist kleiner als t3", &failures);
  }
  return failures > 0 ? 1 : 0;
}
