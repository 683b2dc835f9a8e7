// Program-wide record of the welded connection and the working values of its weld layout.
#include "weldjoint/frame/weld_record.h"

Nachweis_Record_27 g_nachweis_record_27;
double Weld_Dimension_Table[kWeld_Table_Slots_27];
int Rolled_Profile_Flag;
int All_Round_Welds_Flag;
char Profile_Series_Letter;
Profile_Dimensions_27 Profile_Dimensions;
