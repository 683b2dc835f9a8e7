// cranebeam: the crane runway girder over up to ten spans.
#include "common/frame/start_up.h"
#include "cranebeam/frame/crane_program.h"

int main(int argument_count, char* arguments[]) { End_Program(Start_Program_32(argument_count, arguments)); }
