# cmake -DCOMPILER=<c++> -DSOURCE_DIR=<tree> -DCP850_FLAGS=<flags> -DUTF8_FLAGS=<flags> -P code_page.cmake
#
# The check of the execution character set (common/oli/code_page.h) at work: a unit that includes
# the headers of the output lists builds with the flags of the system's targets and fails to
# build in any other set, unless its target declares UTF-8 (the platform layer, our tools, the
# screen tests), which still may not take the glyphs and labels of code page 850. Each case only
# compiles an empty unit with the header included (-fsyntax-only), so the whole check is cheap.

cmake_minimum_required(VERSION 3.25)

foreach(variable COMPILER SOURCE_DIR CP850_FLAGS UTF8_FLAGS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "code_page: -D${variable}=... missing")
  endif()
endforeach()
separate_arguments(cp850 UNIX_COMMAND "${CP850_FLAGS}")
separate_arguments(utf8 UNIX_COMMAND "${UTF8_FLAGS}")

set(failures 0)
# check_unit(<name> BUILDS|FAILS <header> <flag>...): compiles an empty unit that includes the
# header and compares the outcome; a unit that fails must fail on the code-page check.
function(check_unit name expected header)
  execute_process(
    COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${SOURCE_DIR} ${ARGN} -include ${header}
            -x c++ /dev/null
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "BUILDS" AND result EQUAL 0)
    message(STATUS "builds as it should: ${name}")
  elseif(expected STREQUAL "FAILS" AND NOT result EQUAL 0 AND output MATCHES "fexec-charset=CP850")
    message(STATUS "fails as it should: ${name}")
  else()
    message(STATUS "WRONG: ${name} (expected: ${expected}, compiler status ${result})\n${output}")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()

# 1. the system's flags: every header that writes or declares list text builds
foreach(header common/oli/glyphs.h common/oli/report_frame.h common/oli/error_list.h
        common/frame/file_names.h)
  check_unit("${header}, code page 850" BUILDS ${header} ${cp850})
endforeach()
# 2. the same headers in a unit compiled in UTF-8, or with no set given (the compiler's UTF-8)
foreach(header common/oli/glyphs.h common/oli/report_frame.h common/oli/error_list.h
        common/frame/file_names.h)
  check_unit("${header}, -fexec-charset=UTF-8" FAILS ${header} -finput-charset=UTF-8 -fexec-charset=UTF-8)
endforeach()
check_unit("common/oli/report_frame.h, no set given" FAILS common/oli/report_frame.h)
# 3. a unit that declares UTF-8 takes the frame's declarations, never the code page 850 labels
check_unit("common/frame/file_names.h, declared UTF-8" BUILDS common/frame/file_names.h ${utf8}
           -DZORB_EXEC_CHARSET_UTF8)
check_unit("common/oli/glyphs.h, declared UTF-8" FAILS common/oli/glyphs.h ${utf8}
           -DZORB_EXEC_CHARSET_UTF8)

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the code-page check went wrong")
endif()
