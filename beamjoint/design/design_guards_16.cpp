#include "beamjoint/design/design_guards_16.h"

#include "common/oli/error_list.h"

namespace {

constexpr char kBadGamma[] =
    "Materialsicherheitsbeiwert \xC0╬\\M╬r <= 0; bitte einen Wert größer als 0 eingeben!";
constexpr char kNoStrength[] = "Streckgrenze <= 0; Stahlsorte wählen!";

}  // namespace

int Check_Design_Material_16(double gamma_m, double f_y_k, FILE* error_file) {
  if (!(gamma_m > 0.0)) return Write_ERR_Line(error_file, 1, kBadGamma);
  if (!(f_y_k > 0.0)) return Write_ERR_Line(error_file, 1, kNoStrength);
  return 0;
}
