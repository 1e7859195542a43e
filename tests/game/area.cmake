# The controllers are played on real boards, through the boards' own fixture.
target_sources(test_game PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gameplay/BoardTest.cpp)
# The level's road is played with the host player's reading of scenes and boards.
target_link_libraries(test_game PRIVATE host_player)
