// Temporary stand-ins of the column-base sheet and the footing's dialogs: each answers "cancelled".
#include "colbase/foundation/foundation_dialogs.h"
#include "colbase/foundation/foundation_material_dialog.h"
#include "colbase/frame/column_base_dialog.h"

int Edit_Foundation_Geometry(Foundation_Geometry_Part*) { return 0; }
int Edit_Foundation_Options(int, Foundation_Option_Part*, Foundation_Geometry_Part*, Foundation_Material_Part*,
                            Foundation_Load_Part*) {
  return 0;
}
int Edit_Soil_Parameters(int, Foundation_Material_Part*, Foundation_Geometry_Part*, Foundation_Load_Part*,
                         Foundation_Option_Part*) {
  return 0;
}
