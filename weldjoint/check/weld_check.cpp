#include "weldjoint/check/weld_check.h"

Weld_Check_Status_27 Weld_Check_Status;

// Placeholder until the weld check is built: computes nothing.
int Nachweis_27(Nachweis_Record_27*, FILE*, FILE*) { return 0; }
