// Stand-ins of the report and of the foundation summary until the calculation of the column
// base and of the foundation replaces them: they write nothing and report success.
#include "colbase/frame/column_base_report.h"

int Run_Column_Base_Report(Column_Base_Record*, Foundation_Record*, int) { return 0; }

int Write_OLI_Foundation_Summary(int, Foundation_Record*) { return 0; }
