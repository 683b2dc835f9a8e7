// typcheck: the typified connections and member checks.
#include "common/frame/start_up.h"

int main(int argument_count, char* arguments[]) { Start_Module_Program(argument_count, arguments); }
