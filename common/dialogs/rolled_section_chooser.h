// The sheet "RINGBUCH-PROFILE": the engineer picks a rolled section of the families of the
// typified connection tables (wide-flange HE…A, HE…AA, HE…B, HE…M; IPE, IPEa, IPEo, IPEv; or
// the two angle families) instead of typing its name.
#pragma once

// Room the chooser needs for a composed name: the longest, "L200x100x12", and the terminator.
constexpr int kChosenProfileNameSize = 12;

// Shows the sheet on the caller's section: *family and *size_index as Parse_Rolled_Profile_Name
// gives them (family codes of profile_names.h, index into that family's size list).
// angles_only 1 offers only the angle families 9 and 10, 0 only the wide-flange and IPE
// families.
// On OK with a family and a size chosen, writes the chosen family and index and composes the
// name into name[kChosenProfileNameSize] with Compose_Rolled_Profile_Name; returns 0. OK with a
// family but no size chosen keeps the sheet open with a message. OK without any family chosen
// (a family outside 1..10 was passed and none picked) changes nothing and returns 1, as Cancel
// does, so that the caller keeps its section.
// Returns 0 after a choice, 1 after Cancel or without a choice.
int Choose_Rolled_Profile(char* name, int* family, int* size_index, int angles_only);
