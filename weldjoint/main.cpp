// weldjoint: the welded end-plate connection.
#include "weldjoint/frame/weld_program.h"

int main(int argument_count, char* arguments[]) { Start_Weld_Program(argument_count, arguments); }
