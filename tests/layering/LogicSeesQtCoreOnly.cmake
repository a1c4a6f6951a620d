# Builds the probes of tests/CMakeLists.txt: the QtCore one must compile, every other one must
# not. The Qt include root comes with QtCore, so a module-prefixed include (<QtQuick/QQuickItem>)
# would still compile; the logic's sources are searched for those instead.
function(build_probe module result)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target logic_probe_${module}
        RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${result} ${code} PARENT_SCOPE)
    set(probe_output "${output}" PARENT_SCOPE)
endfunction()

build_probe(QtCore code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "The logic cannot even compile a QtCore header:\n${probe_output}")
endif()

set(faults "")
string(REPLACE "|" ";" modules "${FORBIDDEN_MODULES}")
foreach(module IN LISTS modules)
    build_probe(${module} code)
    if(code EQUAL 0)
        list(APPEND faults "a ${module} header compiles in the logic")
    endif()
endforeach()

string(REPLACE "|" ";" sources "${LOGIC_SOURCES}")
list(FILTER sources INCLUDE REGEX "^${SOURCE_DIR}/")
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Qt[A-Za-z0-9]+/")
    foreach(line IN LISTS includes)
        if(NOT line MATCHES "<QtCore/")
            list(APPEND faults "${source}: ${line}")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "The logic reaches past QtCore:\n${report}")
endif()
