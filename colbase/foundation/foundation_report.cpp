// The foundation calculation and its output list (stand-ins until the checks are built: the
// calculation clears the results, the writers write nothing).
#include "colbase/foundation/foundation_report.h"

Foundation_Loads_Writer g_foundation_loads_writer = nullptr;

int Calc_Foundation(int, Foundation_Record* record, FILE*) {
  record->results = Foundation_Result_Part{};
  return 1;
}

int Write_OLI_Foundation_Design(int, FILE*, const Foundation_Record*, int, int, int) { return 0; }

int Write_OLI_Foundation_Summary(int, Foundation_Record*) { return 0; }
