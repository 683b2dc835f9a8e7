// Stand-in of the results viewer while it is being built: it shows nothing. This file goes when
// the output library has its own.
#include "cranebeam/output/results_viewer.h"

int View_Results_32(Nachweis_Record_32*, FILE*) { return 0; }
