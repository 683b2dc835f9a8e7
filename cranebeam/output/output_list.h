// The output list file of the crane runway girder: head, title graphic, the result list in
// output-list form or the problem note of a failed analysis.
#pragma once

#include <stdio.h>

#include "cranebeam/record/crane_record.h"

// Writes the component's output list (file prefix + the frame's list suffix, created anew):
// the head with "#NEWPAGE" before "#CONTENTS", the title graphic, and the result list in
// output-list form, or the problem note with the error lines when the analysis fails. Runs the
// analysis first (it returns at once when nothing changed) with the component's error file,
// which stays in the folder. Returns 0 when the file was written (also with the problem note),
// 1 when it cannot be created or not be written completely.
int Write_OLI_32(Nachweis_Record_32* record);

// The print button's entry: the same as Write_OLI_32.
int Make_OLI_32(Nachweis_Record_32* record);

// Creates the output list ("w"), writes "#NEWPAGE", the flags 896 and layout 4115, "#CONTENTS"
// and " POS. %s: %s" (null texts written empty). Null when it cannot be created.
FILE* Open_OLI_File_32(const char* position_number, const char* position_text);

// Keeps the vertical position and writes the title graphic of width x height (cm) with the
// sketch of the proof type. Returns 1.
int Write_OLI_Title_Graphic_32(FILE* file, float width, float height, int proof_type);

// The verdict line "maximale Ausnutzung ..." of the list form: "erfüllt." when the utilisation
// is at most 1 in single precision, else "nicht erfüllt" (a utilisation that is not a number
// included). 1 with a null file, else 0.
int Write_OLI_Verdict_32(FILE* file, float utilisation);

// The problem note " Der Nachweis kann nicht geführt werden ==>" in bold, the end of its text
// block, then the error file's lines (none when error_file is null). 1 with a null file, else 0.
int Write_OLI_Problem_Note_32(FILE* file, FILE* error_file);
