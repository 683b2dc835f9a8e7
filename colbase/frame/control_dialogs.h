// The calculation control and the print settings of the column base: two dialogs on the
// control record.
#pragma once

#include "colbase/frame/column_base_record.h"

// "PARAMETER": element divisions of the plate model, the limit of the concrete pressure and the
// check limits of the output list, the plate method, the weld's share of N and the foundation
// switch. 1 when confirmed (the control record holds the new values), 0 when cancelled. Changes
// of the element divisions, the pressure limit, the weld share and a confirmed change of the
// foundation switch mark the results stale.
int Edit_Calculation_Control(Column_Base_Control* control);

// Returns of Edit_Print_Settings.
constexpr int kPrint_Settings_Cancelled = 0;
constexpr int kPrint_Settings_Confirmed = 1;
constexpr int kPrint_Settings_Print = 2;
// "DRUCKEINSTELLUNGEN": the six print switches of the output list. The section description is
// always printed for a column that is not a rolled I, box or tube section taken by name, and the
// foundation's parts never while its design is off. 0 cancelled (nothing changed), 1 confirmed,
// 2 confirmed and print now.
int Edit_Print_Settings(const Column_Base_Record* record, Column_Base_Control* control);
