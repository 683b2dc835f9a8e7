// The fatigue run of the crane runway girder: at the 11 result points of every span the girder
// under its permanent load and then under the crane in every position and travel direction;
// the stress range at every stress point of the section folded into the fatigue values of the
// point (stress ratio and permissible stress ranges of the notch classes).
#pragma once

#include <stdio.h>

#include "cranebeam/record/crane_record.h"

// Runs the fatigue check over the first `positions` crane positions. Writes the fatigue values
// of every result point and fatigue_status. Returns 0 when done, 1 when cancelled in the
// progress window (the current point stays partial), 99 when a run cannot be solved.
int Check_Fatigue_32(Nachweis_Record_32* record, int positions, FILE* trace);
