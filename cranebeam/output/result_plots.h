// The XY plot blocks of the crane runway girder's results: extreme section forces of one load
// combination, the stresses with the utilisation, and the deformations at service level. They
// go into the output list and into the viewer's plot work files alike.
#pragma once

#include <stdio.h>

#include "cranebeam/record/crane_record.h"

// One "#SHOWXYPLOT" block of the extreme section forces; combination 0 is LK H, 1 is LK HZ.
void Write_Section_Force_Plot_32(const Nachweis_Record_32* record, int combination, FILE* file);

// One "#SHOWXYPLOT" block of the extreme stresses of both combinations and the utilisation, over
// interval_count intervals (11 × span count − 1) with at most curve_count curves.
void Write_Stress_Plot_32(const Nachweis_Record_32* record, int interval_count, int curve_count, FILE* file);

// One "#SHOWXYPLOT" block of the extreme deformations of the rail top at service level.
void Write_Deformation_Plot_32(const Nachweis_Record_32* record, int interval_count, FILE* file);
