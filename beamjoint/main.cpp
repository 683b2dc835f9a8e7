// beamjoint: the hinged connection of secondary beams to a main beam.
#include "beamjoint/frame/beamjoint_program.h"

int main(int argument_count, char* arguments[]) { Start_Program_16(argument_count, arguments); }
