# Runs levelcheck on one template and expects it to fail with output matching EXPECT.
# cmake -DLEVELCHECK=<exe> -DTEMPLATE=<json> -DEXPECT=<regex> -P ExpectRejected.cmake
execute_process(COMMAND ${LEVELCHECK} ${TEMPLATE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(rc EQUAL 0)
  message(FATAL_ERROR "levelcheck accepted ${TEMPLATE}")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "levelcheck's report on ${TEMPLATE} does not match: ${EXPECT}")
endif()
