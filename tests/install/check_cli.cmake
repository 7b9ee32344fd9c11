# The installed kalvero-cli runs from the prefix: it computes, and it refuses an unknown command
# as a usage error.
set(cli ${PREFIX}/${BINDIR}/kalvero-cli)
execute_process(COMMAND ${cli} calc 1+2 RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT out MATCHES "\"value\":3(\\.0)?[,}]")
  message(FATAL_ERROR "kalvero-cli calc 1+2 gave ${result}: ${out}${err}")
endif()
execute_process(COMMAND ${cli} no-such-command RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 2 OR NOT out STREQUAL "" OR err STREQUAL "")
  message(FATAL_ERROR "an unknown command gave ${result}: '${out}' '${err}'")
endif()
