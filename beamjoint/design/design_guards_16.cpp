#include "beamjoint/design/design_guards_16.h"

#include <cmath>
#include <cstring>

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

bool Floats_Finite_16(const void* block, size_t first, size_t end, std::initializer_list<size_t> skip) {
  const char* bytes = static_cast<const char*>(block);
  for (size_t at = first; at + sizeof(float) <= end; at += sizeof(float)) {
    bool skipped = false;
    for (size_t word : skip) skipped = skipped || word == at;
    if (skipped) continue;
    float value;
    memcpy(&value, bytes + at, sizeof value);
    if (!std::isfinite(value)) return false;
  }
  return true;
}
