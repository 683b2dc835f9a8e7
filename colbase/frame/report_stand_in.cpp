// Stand-in of the report until the calculation of the column base replaces it: it writes nothing
// and reports success.
#include "colbase/frame/column_base_report.h"

int Run_Column_Base_Report(Column_Base_Record*, Foundation_Record*, int) { return 0; }
