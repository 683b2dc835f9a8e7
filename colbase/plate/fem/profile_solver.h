// Symmetric profile (skyline) equation solver of the plate analysis, with its set-up and vector
// routines. Everything works in place in the caller's work array (work_memory.h): integer
// arguments that name arrays are 0-based indexes into the integer region (wa.ints), real ones
// into the real region (wa.reals). Nothing is allocated.
//
// Storage (equations numbered 1..n):
//   - column heights H(1..n) at ints[h .. h+n-1]: entries stored above the diagonal of column j;
//   - column pointers JD(1..n+1) at ints[jd .. jd+n]: JD(1) = 1, JD(2) = 2,
//     JD(j+1) = JD(j) + H(j) + 1 for j >= 2; profile length nprof = JD(n+1) - JD(1);
//   - the matrix at reals[a ..]: profile position p (1-based) is reals[a + p - 1]; column j holds
//     its diagonal at JD(j) and the entry of row j - m (m = 1..H(j)) at JD(j) + m;
//   - vectors b(1..n) at reals[v .. v+n-1];
//   - element equation lists: m equation numbers at ints[e .. e+m-1]; 0 or less means the degree
//     of freedom takes no part;
//   - element matrices: the upper triangle packed row by row, entry (i, j), i <= j, of order m at
//     offset (i-1) m - (i-1) i / 2 + j (1-based) from its index.
#pragma once

#include "colbase/plate/fem/work_memory.h"

// A pivot at or below this ends the factorisation's trust in an equation.
constexpr double kProfile_Pivot_Tolerance = 1.0e-15;

// Sets count integers ints[start + k stride] = value, k = 0..count-1; nothing when stride <= 0.
void Fill_Int_Array(Work_Array& wa, long start, long stride, long count, int value);

// Sets count doubles reals[start + k stride] = value; nothing when stride <= 0.
void Fill_Real_Array(Work_Array& wa, long start, long stride, long count, double value);

// reals[target .. target+count-1] = reals[source ..]; nothing when source == target. The ranges
// may overlap (copied as by memmove).
void Copy_Real_Array(Work_Array& wa, long source, long target, long count);

// For k = 0..count-1 with x = reals[xi + k xs], y = reals[yi + k ys] (strides may be negative
// or 0) and t = alpha x: mode 0 y = t; 1 y = t and x = old y; 2 y = old y + t; 4 y = old y - t;
// 8 y = t - old y; 16 y = alpha / x; any other mode leaves y.
void Vector_Op(Work_Array& wa, long xi, long xs, long yi, long ys, long count, double alpha,
               int mode);

// -1, 0 or 1.
int Sign_Of(int value);

// Raises the column heights for one element: with mn the smallest positive equation of the m at
// ints[e ..], H(q) = max(H(q), q - mn) for each of its positive equations q.
void Update_Column_Heights(Work_Array& wa, long h, int m, long e);

// Raises every height 0 to 1 (each column from the second on stores at least one entry), then
// builds JD(1..n+1) from H(1..n). *longest = 1 + max H(j) over j >= 2 (1 when n < 2);
// *nprof = JD(n+1) - 1.
void Build_Column_Pointers(Work_Array& wa, long jd, long h, int n, int* longest, long* nprof);

// Column-packed upper triangle of order m at reals[source ..] ((1,1), (1,2), (2,2), (1,3) ...)
// becomes the row-packed upper triangle at reals[target ..] ((1,1), (1,2) ... (1,m), (2,2) ...).
// The two must not overlap.
void Unpack_Packed_Matrix(Work_Array& wa, long source, long target, int m);

// Adds the row-packed element matrix of order m at reals[k ..] with equations ints[e ..] into
// the profile at reals[a ..]: for every local pair with global equations r, c both > 0 and
// r <= c, its entry is added at JD(c) + (c - r).
void Assemble_Element_Matrix(Work_Array& wa, long a, long jd, long k, long e, int m);

// Adds every spring value reals[s + q - 1] > 0 to the diagonal of equation q, q = 1..n; values of
// 0 or less are skipped; nothing for n < 0.
void Add_Diagonal_Springs(Work_Array& wa, long a, long s, long jd, int n);

// In-place LDL^T decomposition by columns (active-column form). A column whose diagonal is exactly
// zero is skipped; afterwards column j holds d_j and the multipliers l_rj = u_rj / d_r. With
// report != 0, *bad is set to 0 first and then to every equation whose pivot d_j - 1.0e-15 <= 0,
// so that it ends as the last bad one; with report == 0, *bad is not touched.
void Factor_Profile_Matrix(Work_Array& wa, long a, long jd, int n, int report, int* bad);

// b_j -= sum of the stored entries above the diagonal of column j times b_row, j = 1..n.
void Forward_Reduce_Profile(Work_Array& wa, long a, long jd, long v, int n);

// b_j = b_j / d_j when d_j > 0, else b_j d_j (a skipped column solves to 0); then for j = n down
// to 2, b_row -= entry b_j over column j.
void Back_Substitute_Profile(Work_Array& wa, long a, long jd, long v, int n);

// mode >= 0: factor (reporting on), and when *bad is non-zero stop with the vector untouched;
// then forward reduction and back substitution leave the solution in the vector. mode < 0:
// solve with the factors already in the matrix (*bad set to 0). With the band factorisation of
// band_solver.h selected, the factorisation may run there instead: same solution, same reported
// equation; the real region from a to its end may then be used for the band.
void Solve_Profile_System(Work_Array& wa, long a, long jd, long v, int n, int mode, int* bad);

// mode 0: reals[l + i - 1] = reals[g + q_i - 1] for i = 1..m with q_i = ints[e + i - 1]
// (0 for q_i <= 0). Another mode: Vector_Op(local -> global, alpha 1, mode) for each positive
// q_i, e.g. mode 2 adds the local values into the global vector.
void Gather_Element_Vector(Work_Array& wa, long e, long l, int m, long g, int mode);
