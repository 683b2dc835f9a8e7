// Load-case envelope: combines n load cases of m result values each into 2*m extreme rows,
// for every component k the combination that makes k largest and the one that makes it
// smallest, each row holding all m concurrent values of that combination.
//
// Combination types of a load case:
//   0       stands alone, takes no part (as does every type not named below)
//   1       always acts
//   2       acts where it is unfavourable
//   20..29  acts by the sign of each component
//   30..39  one group of alternatives per code, of which one acts
//
// The work data is one array of doubles and one array of ints, addressed by 1-based
// indices that the caller passes (index p is element p - 1), so the same routine serves
// any layout of rows, factors, envelope block, group rows, types and leading cases.
#pragma once

namespace thinwall {

// Largest user: the stress check of thin-walled sections, 50 load cases of seven internal
// forces (N, Q1, Q2, T, M1, M2, Mw).
constexpr int kMax_Envelope_Load_Cases = 50;
constexpr int kEnvelope_Forces = 7;
constexpr int kEnvelope_Rows = 2 * kEnvelope_Forces;  // 14 extreme rows

// Layout of the stress check for n load cases (1-based indices):
// rows from 1, factors from 7n + 1, envelope block from 8n + 1 (98 values), group rows from
// 8n + 99 (14 values); types from 1, leads from n + 1 (14 ints).
constexpr int Envelope_First_Row_15() { return 1; }
constexpr int Envelope_Factor_Index_15(int n) { return kEnvelope_Forces * n + 1; }
constexpr int Envelope_Block_Index_15(int n) { return 8 * n + 1; }
constexpr int Envelope_Group_Index_15(int n) { return 8 * n + 99; }
constexpr int Envelope_Types_Index_15() { return 1; }
constexpr int Envelope_Lead_Index_15(int n) { return n + 1; }

// Load_Case_Envelope. Invariant: sized for the stress-check layout above with up to
// kMax_Envelope_Load_Cases load cases; values[p - 1] and ints[p - 1] hold 1-based index p.
struct Load_Case_Envelope {
  double values[8 * kMax_Envelope_Load_Cases + 2 * kEnvelope_Forces * kEnvelope_Forces +
                2 * kEnvelope_Forces];
  int ints[kMax_Envelope_Load_Cases + 2 * kEnvelope_Forces];
};

// Add_Scaled_Rows: for count elements (nothing when count <= 0), element i of the source
// (index source_index + i*source_step) and of the target (target_index + i*target_step):
// mode 0 sets target = factor*source, mode 2 adds factor*source to the target, any other
// mode leaves the target unchanged. Indices are 1-based. Writes array.
void Add_Scaled_Rows(double array[], int source_index, int source_step, int target_index,
                     int target_step, int count, double factor, int mode);

// Fill_Int_Strided: sets count ints from 1-based index on, in steps of step, to value.
void Fill_Int_Strided(int ints[], int index, int step, int count, int value);

// Fill_Pair_Strided: sets count doubles from 1-based index on, in steps of step, to value.
void Fill_Pair_Strided(double array[], int index, int step, int count, double value);

// Fill_Pair_Strided, bit-pattern form: each double receives the 64-bit pattern with
// high_word in the upper and low_word in the lower 32 bits (0, 0 gives 0.0).
void Fill_Pair_Strided(double array[], int index, int step, int count, int low_word,
                       int high_word);

// Build_Load_Case_Envelope: the envelope of n load cases of m values each.
//   types[]           read: type of load case i at types_index + (i - 1)
//   array[]           read: load case i's m values at first_row + (i - 1)*m, its factor at
//                     factor_index + (i - 1) (0 = not given, the row acts as it stands);
//                     written: the envelope block at envelope_index, 2*m rows of m values:
//                     component k's max row at envelope_index + (k - 1)*2*m, its min row
//                     m values further; the running group max / min rows at group_index
//                     (2*m values). The load-case rows and factors are left untouched.
//   types[] (written) the leading load case (1-based) of each component's group maximum at
//                     lead_index + (k - 1) and of its group minimum at lead_index + m + (k - 1),
//                     for the last group of alternatives that had members; 0 when none had.
//   group_code        with min_leads / max_leads (m ints each, either may be null): set to -1,
//                     then, for the group whose code is group_code only, the leading load case
//                     of each component's minimum (min_leads) and maximum (max_leads).
// Envelope rows are sums of factored rows. A component that nothing makes larger (smaller)
// keeps the row of the combination "nothing acts" there, 0.0.
// Returns 0; 1 when n < 0, m < 0 or an index below 1 (nothing written).
int Build_Load_Case_Envelope(int types[], double array[], int first_row, int m, int n,
                             int types_index, int factor_index, int envelope_index,
                             int group_index, int lead_index, int group_code = 0,
                             int min_leads[] = nullptr, int max_leads[] = nullptr);

// Build_Load_Case_Envelope_15: the stress check's envelope of n load cases (0..50) in the
// layout above: copies the n rows of seven forces (rows[i][k]) and the types into env,
// sets the factors to 1.0 and builds the envelope; env's envelope block then holds the 14
// rows (largest N, smallest N, largest Q1, ... smallest Mw). Returns 0; 1 when n is out of
// range (env unchanged).
int Build_Load_Case_Envelope_15(Load_Case_Envelope &env, const double rows[][kEnvelope_Forces],
                                const int types[], int n);

// Envelope_Row_15: pointer to the 7 values of extreme row j (0..13: 2k is component k's max,
// 2k + 1 its min) of env after Build_Load_Case_Envelope_15 with n load cases.
const double *Envelope_Row_15(const Load_Case_Envelope &env, int n, int j);

}  // namespace thinwall
