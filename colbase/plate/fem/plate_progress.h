// The progress displays the plate analysis calls once per iteration. The program points them at
// its progress window; null (the default, as in tests and benchmarks) shows nothing. Nothing they
// do is read back by the analysis.
#pragma once

// Shows the number of the iteration that starts.
extern void (*Plate_Iteration_Display)(const int& iteration);
// Shows how close the iteration is to convergence: the largest change of deflection and the
// tolerance it must reach (cm).
extern void (*Plate_Convergence_Display)(const float& error, const float& tolerance);
