// Banded Cholesky factorisation of LAPACK (dpbtrf, dpbtrs) behind Solve_Profile_System, for the
// plate system, whose profile is nearly a band: the same equations, the same numbering, the band
// kept in the work array in the place of the profile, so that the memory limit bounds it as it
// bounds the profile.
//
// Once selected, every Solve_Profile_System with mode >= 0 whose band fits works like this:
//   1. the profile at reals[a ..] is rewritten in place as the upper band of LAPACK, kd = the
//      longest column - 1, (kd + 1) n doubles from the matrix index, which must lie within the
//      real region and clear of the vector; otherwise the profile factorisation runs as always;
//   2. dpbtrf factors it; when every pivot (the square of a Cholesky diagonal) is clearly above
//      1.0e-15, dpbtrs solves and *bad is 0;
//   3. when dpbtrf meets a non-positive pivot, or a pivot lies near 1.0e-15, the restore routine
//      puts the unfactored profile matrix back at reals[a ..] and the profile factorisation runs
//      on it, so that the reported equation and the vector are exactly those of the profile
//      solver. If the restore routine fails, *bad is the equation at which LAPACK stopped and the
//      vector is left alone.
// Mode < 0 solves with the factors of the last factorisation, band or profile.
#pragma once

#include <stddef.h>

#include "colbase/plate/fem/work_memory.h"

// LAPACK's banded Cholesky factorisation and substitutions (Fortran names, every argument by
// address, the text length last).
extern "C" {
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info,
             size_t uplo_length);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab,
             const int* ldab, double* b, const int* ldb, int* info, size_t uplo_length);
// Present when the LAPACK in use is OpenBLAS.
void openblas_set_num_threads(int threads) __attribute__((weak));
}

// Puts the system matrix back at its index in profile form as it stood before the factorisation
// (the plate analysis reads the unbedded matrix back and adds the springs). 0 when it did.
typedef int (*Plate_Matrix_Restore)(void* context);

// The one call that switches the band factorisation on (restore not null) or off (null). The
// selection holds for the process until it is switched off; the caller switches it off before
// the state that restore uses goes away. The first selection loads LAPACK, set to run on one
// thread; when it cannot be loaded nothing is selected and the profile factorisation solves.
void Select_Band_Factorisation(Plate_Matrix_Restore restore, void* context);

// 1 when the band factorisation is selected.
int Band_Factorisation_Selected();

// Used by Solve_Profile_System: steps 1 to 3 above for mode >= 0, the band substitutions for
// mode < 0 after a band factorisation. Returns 1 when it has solved (or reported a bad equation),
// 0 when the profile solver is to run as always.
int Solve_Band_System(Work_Array& wa, long a, long jd, long v, int n, int mode, int* bad);

// The band of the system at reals[a ..] for the profile pointers at ints[jd ..]: 1 with its
// half-bandwidth in *kd when the band factorisation is selected and the band fits there as in
// step 1 (clear of the vector at v), else 0.
int Band_Fits(const Work_Array& wa, long a, long jd, long v, int n, int* kd);

// Steps 2 and 3 above for a band that the caller has put at reals[a ..] itself (LAPACK's upper
// band, ldab = kd + 1, kd from Band_Fits): the same solution and the same reported equation as
// Solve_Profile_System on the same matrix in profile form; the restore routine puts that profile
// matrix back when the profile factorisation has to decide.
void Solve_Assembled_Band(Work_Array& wa, long a, long jd, long v, int n, int kd, int* bad);

// Used by Factor_Profile_Matrix: the matrix now holds profile factors.
void Forget_Band_Factors();
