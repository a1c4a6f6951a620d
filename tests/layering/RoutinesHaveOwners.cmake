# Builds the routine probes of tests/CMakeLists.txt: the owned starts must compile, the start
# with no owner and the start whose handle is dropped must not.
foreach(probe owned unowned discarded)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target routine_probe_${probe}
        RESULT_VARIABLE code_${probe} OUTPUT_VARIABLE output_${probe}
        ERROR_VARIABLE output_${probe})
endforeach()
if(NOT code_owned EQUAL 0)
    message(FATAL_ERROR "A routine started through its owner does not compile:\n${output_owned}")
endif()
if(code_unowned EQUAL 0)
    message(FATAL_ERROR "A routine started with no owner compiles")
endif()
if(code_discarded EQUAL 0)
    message(FATAL_ERROR "A routine start whose handle is dropped compiles")
endif()
