execute_process(COMMAND ${BENCH} --size 135x240 OUTPUT_VARIABLE figures COMMAND_ERROR_IS_FATAL ANY)

# Reading a figure that is missing is an error.
foreach(name frame_ms frame_p99_ms floor_ms cpu_frame_ms draw_calls links_in_play move_ms first_frame_ms
             rss_mb rss_growth_mb)
  string(JSON ${name} GET ${figures} ${name})
endforeach()

if(draw_calls LESS 1 OR draw_calls GREATER 30)
  message(SEND_ERROR "The board at rest takes ${draw_calls} draw calls")
endif()
if(NOT links_in_play EQUAL 0)
  message(SEND_ERROR "${links_in_play} programs are linked in mid-play")
endif()
