// The support reactions of the girder: the permanent load and every crane position of both
// travel directions with maximum and minimum wheel loads and every horizontal load case, and
// their extremes with the concurrent values and the governing crane position for the vertical
// ("H") and the horizontal ("HZ") crane cases.
#pragma once

#include <stdio.h>

#include "cranebeam/record/crane_record.h"

constexpr int kReactionValues_32 = 7;  // N, Vy, Vz, Mx, My, Mz, Mw of a support
constexpr int kRowPermanent_32 = 1;
constexpr int kRowVertical_32 = 30;
constexpr int kRowHorizontal_32 = 31;

// Grows the envelope work arrays to at least codes ints and doubles doubles (with spare room
// of 1000 and 10000); out of memory ends the program.
void Ensure_Envelope_Capacity(int codes, int doubles);

// The envelope of n rows of m values (1-based offsets into the work arrays, as the
// thin-walled load-case envelope takes them); every row factor is taken as 1.0. The out lists
// receive the governing rows of exclusive group G (-1 where none governs). Returns 0.
int Build_Load_Case_Envelope_32(FILE* trace, int codes[], double W[], int first_row, int m,
                                int n, int code_offset, int factor_offset, int accumulation,
                                int extreme_vector, int extreme_rows, int group, int min_rows[],
                                int max_rows[]);

// Runs the permanent load and the p crane positions and forms the extremes into the record.
// Returns 0; 1 when cancelled in the progress window; 99 when a run cannot be solved.
int Calc_Support_Reactions_32(Nachweis_Record_32* record, int positions, FILE* trace);

// The extremes of the row table already in the work arrays: supports blocks of block_length
// doubles from first_row, n rows each, the row codes from code_offset, free doubles from
// free_offset. Returns 0.
int Envelope_Support_Reactions_32(Nachweis_Record_32* record, int first_row, int code_offset,
                                  int free_offset, int supports, int block_length, int n,
                                  FILE* trace);
