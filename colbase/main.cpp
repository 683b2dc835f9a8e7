// colbase: the steel column base on a single foundation.
#include "colbase/frame/program_frame.h"

int main(int argument_count, char* arguments[]) { Start_Column_Base_Program(argument_count, arguments); }
